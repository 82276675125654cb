#include "KDVexlor.h"
#include "QQuickPrint.h"
#include "Spooler.h"
#include "TransParam.h"
#include "VexlorMessage.h"
#include "support/FastVirtualPrinter.h"
#include "support/TestAppDir.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

#include <memory>

// The machine's pause button pressed while nothing prints, through the
// Spooler to the running window and the virtual printer: it is reported, and
// the page stays ready to print. Stop has nothing to stop, the machine still
// moves, and closing asks nothing.
class TestMachinePause : public QObject
{
    Q_OBJECT

    static constexpr int kTimeout = 20000;
    static constexpr int kTrapMachinePausePressed = 11;

    QTemporaryDir m_userSettings;

    static QString fileText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static QString messageLog(KDVexlor &window) { return window.form().q_textMessage->toPlainText(); }

    // The page as the operator sees it: state text, and whether Print and
    // Stop can be pressed.
    static QString pageState(KDVexlor &window)
    {
        return QStringLiteral("%1 print:%2 stop:%3")
            .arg(window.form().q_lbPrinterStatus->text())
            .arg(window.form().q_btnStartPrint->isEnabled())
            .arg(window.form().q_btnStopPrint->isEnabled());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_userSettings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
    }

    void pausePressedWithNothingPrinting()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const QString boardLog = appDir.filePath(QStringLiteral("board.log"));
        useFastVirtualPrinter("speed=1000;log=" + boardLog.toLocal8Bit());
        auto window = std::make_unique<KDVexlor>();
        window->show();
        const QString idle = QStringLiteral("Idle print:1 stop:0");
        QTRY_COMPARE_WITH_TIMEOUT(pageState(*window), idle, kTimeout);

        QVERIFY(QMetaObject::invokeMethod(g_pSpooler, "slot_trap", Qt::QueuedConnection,
            Q_ARG(int, kTrapMachinePausePressed), Q_ARG(_stuTransParam *, nullptr)));
        QTRY_VERIFY_WITH_TIMEOUT(
            messageLog(*window).contains(QLatin1String("Pause button on machine was pressed.")), kTimeout);
        QVERIFY(!messageLog(*window).contains(QLatin1String("Printing is paused.")));
        QCOMPARE(pageState(*window), idle);

        // What Stop would do if it could be pressed: nothing to stop.
        window->jobPage()->slot_StopPrint();
        QCOMPARE(pageState(*window), idle);

        window->findChild<QPushButton *>(QStringLiteral("q_btLeft"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(fileText(boardLog).contains(QLatin1String("MoveCmd(")), kTimeout);
        QVERIFY(!messageLog(*window).contains(QLatin1String("refused while a print is running")));
        const auto spoolerState = [&window] {
            int state = -1;
            emit window->signal_peekPrinterStatus(state);
            return state;
        };
        QTRY_COMPARE_WITH_TIMEOUT(spoolerState(), int(Spooler::STATE_IDLE), kTimeout);

        VexlorMessage::setNextAnswer(VexlorMessage::No);
        QCloseEvent close;
        QCoreApplication::sendEvent(window->windowHandle(), &close);
        QVERIFY(close.isAccepted());
        QCOMPARE(VexlorMessage::pendingAnswerCount(), 1);
        VexlorMessage::clearNextAnswers();
        window.reset();
        QVERIFY2(
            !fileText(boardLog).contains(QLatin1String("Printer_Abort")), qPrintable(fileText(boardLog)));
    }
};

QTEST_MAIN(TestMachinePause)
#include "tst_machinepause.moc"
