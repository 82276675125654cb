#include "QUpgradeBiosDlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

// The dialog's seconds are run a hundred times faster here.
class TestUpgradeBiosDlg : public QObject
{
    Q_OBJECT

private:
    static QProgressBar *bar(QUpgradeBiosDlg &dialog)
    {
        return dialog.findChild<QProgressBar *>(QStringLiteral("q_UpProcessBar"));
    }
    static QString info(QUpgradeBiosDlg &dialog)
    {
        return dialog.findChild<QLabel *>(QStringLiteral("q_lbBiosUpgradeInfo"))->text();
    }
    // Long enough for several scaled ticks (40 ms each).
    static void waitSomeTicks() { QTest::qWait(200); }

private slots:
    void initTestCase() { QUpgradeBiosDlg::setIntervalScale(0.01); }
    void cleanupTestCase() { QUpgradeBiosDlg::setIntervalScale(1.0); }

    // The job page owns the dialog: with a parent it must still be a window
    // of its own, not a widget drawn inside the page.
    void initializeMakesAModalDialogWithoutTitleButtons()
    {
        QWidget page;
        page.resize(400, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QUpgradeBiosDlg dialog(&page);
        QCOMPARE(dialog.Initialize(), 0);
        QVERIFY(dialog.isModal());
        QVERIFY(dialog.isWindow());
        QCOMPARE(dialog.windowType(), Qt::Dialog);
        QVERIFY(dialog.windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowTitleHint));
        dialog.start();
        QVERIFY(dialog.isVisible());
        // A window of its own above the shown page, not a child drawn on it.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.windowHandle());
        QVERIFY(dialog.windowHandle() != page.windowHandle());
        QCOMPARE(dialog.windowHandle()->transientParent(), page.windowHandle());
    }

    void barCreepsToNinetyNineAndWaits()
    {
        QUpgradeBiosDlg dialog(nullptr);
        dialog.Initialize();
        QList<int> values;
        connect(bar(dialog), &QProgressBar::valueChanged, this, [&values](int v) { values << v; });
        QCOMPARE(dialog.start(), 0);
        QVERIFY(dialog.isVisible());
        QTRY_COMPARE(bar(dialog)->value(), 99);
        waitSomeTicks();
        QCOMPARE(bar(dialog)->value(), 99);
        QVERIFY(dialog.isVisible());
        QCOMPARE(values, (QList<int> { 10, 20, 30, 40, 50, 60, 70, 80, 90, 99 }));
    }

    void completionShowsVersionThenClosesByTimer()
    {
        QUpgradeBiosDlg dialog(nullptr);
        dialog.Initialize();
        dialog.start();
        QTRY_VERIFY(bar(dialog)->value() >= 20);

        QCOMPARE(dialog.upgradeCompleted(QStringLiteral("V2.07")), 0);
        // Returned at once: the message is on screen, the dialog still open.
        QVERIFY(dialog.isVisible());
        QCOMPARE(info(dialog), QStringLiteral("BIOS Upgrade completed, current version: V2.07."));
        QCOMPARE(bar(dialog)->value(), 100);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The progress timer stopped: no tick pulls the bar back to 99.
        waitSomeTicks();
        QCOMPARE(bar(dialog)->value(), 100);
    }

    void failureShowsTextThenClosesByTimer()
    {
        QUpgradeBiosDlg dialog(nullptr);
        dialog.Initialize();
        dialog.start();
        QTRY_VERIFY(bar(dialog)->value() >= 10);

        QCOMPARE(dialog.upgradeFailed(QStringLiteral("BIOS Upgrade failed.")), 0);
        const int valueAtFailure = bar(dialog)->value();
        QVERIFY(dialog.isVisible());
        QCOMPARE(info(dialog), QStringLiteral("BIOS Upgrade failed."));
        QTRY_VERIFY(!dialog.isVisible());
        waitSomeTicks();
        QCOMPARE(bar(dialog)->value(), valueAtFailure);
    }

    void secondUpgradeStartsFromTheLastValue()
    {
        QUpgradeBiosDlg dialog(nullptr);
        dialog.Initialize();
        dialog.start();
        dialog.upgradeCompleted(QStringLiteral("1"));

        // Started again before the first run's close: that close must not
        // end the new run.
        dialog.start();
        QCOMPARE(bar(dialog)->value(), 100);
        QTRY_COMPARE(bar(dialog)->value(), 99);
        QTest::qWait(100); // past the first run's 30 ms close
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(TestUpgradeBiosDlg)
#include "tst_upgradebiosdlg.moc"
