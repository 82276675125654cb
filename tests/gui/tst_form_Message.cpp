#include "ui_BiosUpgradeDialog.h"
#include "ui_Message.h"

#include <QDialog>
#include <QTextDocument>
#include <QtTest>

// The two small dialog forms: what their owners and operators rely on.
class TestFormMessage : public QObject
{
    Q_OBJECT

private slots:
    void messageFormHasItsWidgets()
    {
        QDialog top;
        Ui_Message ui;
        ui.setupUi(&top);

        QCOMPARE(top.objectName(), QStringLiteral("Message"));
        QCOMPARE(top.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(top.size(), QSize(400, 172));
        QCOMPARE(top.maximumSize(), QSize(400, 200));
        QVERIFY(ui.q_lbmessage->text().isEmpty());
        QVERIFY(ui.q_lbmessage->wordWrap());
        QCOMPARE(ui.q_lbmessage->maximumSize(), QSize(360, 100));
        QCOMPARE(ui.q_lbmessage->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(ui.q_btnYes->text(), QStringLiteral("Yes"));
        QCOMPARE(ui.q_btnNo->text(), QStringLiteral("No"));
        QCOMPARE(ui.q_btnYes->minimumSize(), QSize(80, 25));
        QVERIFY(ui.q_btnNo->styleSheet().contains(QStringLiteral(":/background/bt2.png")));

        // Message centred between equal spacers, buttons right-aligned below.
        QCOMPARE(ui.verticalLayout->count(), 4);
        QCOMPARE(ui.verticalLayout->itemAt(1)->layout(), ui.horizontalLayout_2);
        QCOMPARE(ui.horizontalLayout_2->itemAt(1)->widget(), ui.q_lbmessage);
        QCOMPARE(ui.verticalLayout->itemAt(3)->layout(), ui.horizontalLayout);
        QVERIFY(ui.horizontalLayout->itemAt(0)->spacerItem());
        QCOMPARE(ui.horizontalLayout->itemAt(1)->widget(), ui.q_btnYes);
        QCOMPARE(ui.horizontalLayout->itemAt(2)->widget(), ui.q_btnNo);
    }

    void longMessageWrapsInsideTheBox()
    {
        QDialog top;
        Ui_Message ui;
        ui.setupUi(&top);
        ui.q_lbmessage->setText(
            QStringLiteral("The file cannot be printed because its resolution is not supported "
                           "by this printer; choose another file or change the RIP settings and "
                           "add the file to the job list again."));
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        top.adjustSize();

        QVERIFY(top.width() <= 400);
        QVERIFY(top.height() <= 200);
        QVERIFY(ui.q_lbmessage->width() <= 360);
        // Wrapped onto several lines rather than cut to one.
        QVERIFY(ui.q_lbmessage->height() > 2 * ui.q_lbmessage->fontMetrics().height());
    }

    void upgradeFormStartsAtZeroWithPercentage()
    {
        QDialog top;
        Ui_BiosUpgradeDialog ui;
        ui.setupUi(&top);

        QCOMPARE(top.objectName(), QStringLiteral("BiosUpgradeDialog"));
        QCOMPARE(top.windowTitle(), QStringLiteral("BiosUpgrade"));
        QCOMPARE(top.size(), QSize(438, 191));
        QCOMPARE(ui.q_lbBiosUpgradeInfo->geometry(), QRect(10, 40, 420, 71));
        QCOMPARE(ui.q_UpProcessBar->geometry(), QRect(10, 130, 421, 23));
        QCOMPARE(ui.q_UpProcessBar->value(), 0);
        QVERIFY(ui.q_UpProcessBar->isTextVisible());
        QCOMPARE(ui.q_UpProcessBar->text(), QStringLiteral("0%"));
        QVERIFY(ui.q_lbBiosUpgradeInfo->wordWrap());
        QVERIFY(!ui.q_lbBiosUpgradeInfo->openExternalLinks());
        QCOMPARE(ui.q_lbBiosUpgradeInfo->alignment(), Qt::AlignLeft | Qt::AlignTop);

        const QString text = ui.q_lbBiosUpgradeInfo->text();
        QVERIFY(Qt::mightBeRichText(text));
        QVERIFY(text.contains(
            QStringLiteral("<p>Upgrading the printer BIOS, it will take about 1 minute, please wait..</p>")));
    }
};

QTEST_MAIN(TestFormMessage)
#include "tst_form_Message.moc"
