/*
 * Drives the job page's Stop button in three situations and checks what follows. It checks the
 * status label and the Start and Stop buttons right after Stop, then again after the Spooler's
 * completed answer, and looks for the single "Printing was" message. Each row builds a fresh main
 * form and page, writes a 6000-line job, checks it in the file list and starts it through
 * StartPrint. The test itself answers the measure-height question and takes the print request.
 */
#include "JobInfo.h"
#include "PrinterVocabulary.h"
#include "QPrinterStatus.h"
#include "QQuickPrint.h"
#include "RasterFileWriter.h"
#include "TransParam.h"
#include "support/TestAppDir.h"
#include "ui_KDVexlorClass.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Stop on the job page, by what is under way when it is pressed: nothing, a
// print, or a print that has sent everything and is completing. The Spooler's
// answer that ends the print is given as the Spooler gives it.
class TestQuickPrintStop : public QObject
{
    Q_OBJECT

    enum Phase { NothingPrinting, Printing, Completing };

private slots:
    void stop_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("afterStop");
        QTest::addColumn<QString>("ended");
        QTest::newRow("nothing printing") << int(NothingPrinting) << "Idle print:1 stop:0" << QString();
        // At 50% of the 254 mm job, 127 mm has printed, shown as 0.13m. The completing row's 100%
        // gives 254 mm, shown as 0.25m.
        QTest::newRow("printing") << int(Printing) << "Terminating... print:0 stop:0"
                                  << "Printing was terminated(printed: 0.13m).";
        // Everything was sent: the completion on its way ends it as completed.
        QTest::newRow("completing") << int(Completing) << "Completing... print:0 stop:0"
                                    << "Printing was completed(printed: 0.25m).";
    }

    void stop()
    {
        QFETCH(int, phase);
        QFETCH(QString, afterStop);
        QFETCH(QString, ended);
        // A fresh temporary app directory for each row, so settings and the job file do not carry
        // over between rows.
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        QMainWindow window;
        Ui_KDVexlorClass ui;
        ui.setupUi(&window);
        auto page = std::make_unique<QQuickPrint>(&ui, &window);
        QCOMPARE(page->Initialize(), 0);
        QPrinterStatus *status = QPrinterStatus::getInstance();
        const auto shown = [&ui] {
            return QStringLiteral("%1 print:%2 stop:%3")
                .arg(ui.q_lbPrinterStatus->text())
                .arg(ui.q_btnStartPrint->isEnabled())
                .arg(ui.q_btnStopPrint->isEnabled());
        };

        // One job of 254 mm (6000 lines at 600 dpi).
        const QString path = appDir.filePath(QStringLiteral("job.prn"));
        RasterFormat format;
        format.height = 6000;
        format.yDpi = 600;
        QVERIFY(RasterFileWriter::write(path, format));
        QList<QFileInfo> files { QFileInfo(path) };
        page->addPrnFile(files);
        ui.q_tabWidtPrtFilesList->item(0, 0)->setCheckState(Qt::Checked);
        // Answers the measure-height question with yes in place, so StartPrint goes on without
        // showing a dialog.
        connect(
            page.get(), &QQuickPrint::signal_ShowMeasureHeightDlg, this, [](bool &print) { print = true; });
        // The test stands in for the receiver of the print request. It deletes the job info held
        // in the block's first pointer slot, then frees the block, so nothing leaks.
        connect(page.get(), &QQuickPrint::signal_printRequest, this, [](int, _stuTransParam *block) {
            delete static_cast<_JOB_INFO *>(transParamPointerAt(block, 0));
            freeTransParam(block);
        });
        page->updatePrinterStatus(KD_STATUS_IDLE);
        if (phase != NothingPrinting) {
            page->StartPrint(-1);
            // 100 marks every line as sent and 50 marks half; the printed length in the ending
            // message is worked out from this value.
            page->slot_SetFileProgressBarValue(QString(), phase == Completing ? 100 : 50, 0.0, 0);
        }
        if (phase == Completing)
            page->slot_printCompleting();
        // Made after setup, so only messages from Stop onwards are counted.
        QSignalSpy messages(page.get(), &QQuickPrint::signal_ErrorMessage);

        page->slot_StopPrint();
        QCOMPARE(shown(), afterStop);
        // Only a started print waits for the Spooler's answer; here a completed answer with an
        // empty block returns the page to Idle.
        if (phase != NothingPrinting)
            page->slot_printResponse(SPOOLER_CMD_COMPLETED, allocEmptyTransParam());
        QCOMPARE(shown(), QStringLiteral("Idle print:1 stop:0"));
        QStringList texts;
        for (const QList<QVariant> &args : messages)
            texts << args.at(1).toString();
        QCOMPARE(texts.filter(QStringLiteral("Printing was")),
            ended.isEmpty() ? QStringList() : QStringList { ended });
        // The page goes before the status instance is released, matching getInstance above.
        page.reset();
        status->release();
    }
};

// Generates main, which creates the application object and runs each private slot, once per _data
// row.
QTEST_MAIN(TestQuickPrintStop)
#include "tst_quickprintstop.moc"
