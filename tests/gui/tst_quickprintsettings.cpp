// The job page's print-settings panel, job details and side windows, on the
// main form in a fresh application directory without the printer core's
// threads: what each control stores in the settings file, what a bad entry
// leaves alone, and the estimated-ink and history windows it opens.
#include "GlobalTables.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "PrnFileInfo.h"
#include "QFolderView.h"
#include "QHistory.h"
#include "QPrnFileXMLParser.h"
#include "QQuickPrint.h"
#include "RasterFileWriter.h"
#include "ShowEstimatedInk.h"
#include "VexlorMessage.h"
#include "support/ShownText.h"
#include "support/TestAppDir.h"
#include "ui_KDVexlorClass.h"

#include <QApplication>
#include <QDomDocument>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

#include <sys/stat.h>

class tst_QuickPrintSettings : public QObject
{
    Q_OBJECT

    struct Page
    {
        // settings: section, key and value of keys rewritten before the page starts.
        explicit Page(const QList<_PRNFILE_INFO> &finished = {}, const QList<QStringList> &settings = {})
        {
            for (const QStringList &setting : settings)
                appDir.setSetting(setting.at(0), setting.at(1), setting.at(2));
            QPrnFileXMLParser jobFile;
            jobFile.Init();
            for (_PRNFILE_INFO job : finished)
                jobFile.addPrnFile(&job, QPrnFileXMLParser::FinishedList);
            ui.setupUi(&window);
            page = std::make_unique<QQuickPrint>(&ui, &window);
            status = page->Initialize();
        }
        QString setting(const char *section, const char *key) const
        {
            return appDir.setting(QLatin1String(section), QLatin1String(key));
        }
        void add(const QStringList &paths)
        {
            QList<QFileInfo> files;
            for (const QString &path : paths)
                files << QFileInfo(path);
            page->addPrnFile(files);
        }
        void check(int row) { ui.q_tabWidtPrtFilesList->item(row, 0)->setCheckState(Qt::Checked); }
        QString raster(const QString &name, int height = 1000, int yDpi = 600)
        {
            RasterFormat format;
            format.height = height;
            format.xDpi = 360;
            format.yDpi = yDpi;
            format.width = 64;
            const QString path = appDir.filePath(name);
            return RasterFileWriter::write(path, format) ? path : QString();
        }
        // Opens the history with its button and runs steps while it is open
        // (it is modal), then closes it.
        void withHistory(const std::function<void(QHistory &, QTableWidget &)> &steps)
        {
            QTimer::singleShot(0, [&steps] {
                auto *dialog = qobject_cast<QHistory *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                steps(*dialog, *dialog->findChild<QTableWidget *>(QStringLiteral("q_tbWgtHistoryList")));
                dialog->reject();
            });
            QTest::mouseClick(ui.q_btnPrintHistory, Qt::LeftButton);
        }
        ShowEstimatedInk *inkWindow() const
        {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *ink = qobject_cast<ShowEstimatedInk *>(w))
                    return ink;
            return nullptr;
        }

        TestAppDir appDir;
        QMainWindow window;
        Ui_KDVexlorClass ui;
        std::unique_ptr<QQuickPrint> page;
        int status = -1;
    };

    // Types into a line edit as an operator does and leaves it.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    static QStringList repeated(const QString &text)
    {
        QStringList list;
        for (int i = 0; i < ShowEstimatedInk::kChannels; ++i)
            list << text;
        return list;
    }

    QTemporaryDir m_userSettings;

private slots:
    void initTestCase()
    {
        QVERIFY(m_userSettings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
    }

    // Typed in millimetres, stored in inches, shown again with two decimals;
    // a text that is no number, or a length outside 0 to the model's limit,
    // leaves the file alone and gives way in the edit to the length in use.
    void lengthEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("inches"); // NaN: the file keeps its bytes
        const double kept = qQNaN();
        for (const char *edit : { "q_editMargin_Konica", "q_editPagerHeader" }) {
            const QString key
                = QLatin1String(edit) == QLatin1String("q_editMargin_Konica") ? "fXOrigin" : "fYOrigin";
            const auto row = [&](const char *name) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(key, QLatin1String(name))));
            };
            *row("25mm") << edit << key << "25mm"
                         << "25.00mm" << 25 / 25.4;
            *row("without unit") << edit << key << "12.7"
                                 << "12.70mm" << 0.5;
            *row("text after the unit") << edit << key << "10mm wide"
                                        << "10.00mm" << 10 / 25.4;
            *row("zero") << edit << key << "0mm"
                         << "0.00mm" << 0.0;
            // The shipped limits: maxmargin 2500 mm, maxheader 3000 mm.
            const bool margin = key == QLatin1String("fXOrigin");
            const QString limit = margin ? "2500" : "3000";
            *row("at the limit") << edit << key << limit << limit + ".00mm" << limit.toDouble() / 25.4;
            // Refused: the length in use (as the shipped file holds it) is shown again.
            const QString inUse = margin ? "12.70mm" : "0.00mm";
            *row("just beyond the limit") << edit << key << limit + ".01" << inUse << kept;
            *row("negative") << edit << key << "-5" << inUse << kept;
            *row("below zero by a little") << edit << key << "-0.001mm" << inUse << kept;
            *row("huge") << edit << key << "99999999" << inUse << kept;
            *row("letters") << edit << key << "abc" << inUse << kept;
            *row("letter O for a zero") << edit << key << "5O" << inUse << kept;
            *row("comma") << edit << key << "25,5" << inUse << kept;
            *row("empty") << edit << key << "" << inUse << kept;
            *row("unit only") << edit << key << "mm" << inUse << kept;
            *row("beyond double") << edit << key << "1e999mm" << inUse << kept;
        }
    }
    void lengthEdits()
    {
        QFETCH(QString, edit);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, inches);
        Page page;
        QCOMPARE(page.status, 0);
        page.window.show();
        auto *line = page.window.findChild<QLineEdit *>(edit);
        const QString section = key == QLatin1String("fXOrigin") ? "SFrequencySetting" : "SBaseSetting";
        const QByteArray before = page.appDir.settingsBytes();
        type(line, typed);
        if (qIsNaN(inches)) {
            QCOMPARE(page.appDir.settingsBytes(), before);
            QCOMPARE(line->text(), shown);
            return;
        }
        QCOMPARE(line->text(), shown);
        bool ok = false;
        // What the next start reads back.
        QCOMPARE(page.appDir.setting(section, key).toDouble(&ok), QString::number(inches, 'f', 4).toDouble());
        QVERIFY(ok);
    }

    // Shown rounded to two decimals of a millimetre: passing through the
    // edits leaves the lengths in use as they are.
    void untouchedLengthEditsWriteNothing()
    {
        Page page({}, { { "SFrequencySetting", "fXOrigin", "0.123456" }, { "SBaseSetting", "fYOrigin", "0.654321" } });
        QCOMPARE(page.status, 0);
        QCOMPARE(page.ui.q_editMargin_Konica->text(), QStringLiteral("3.14mm"));
        const QByteArray before = page.appDir.settingsBytes();
        for (QLineEdit *edit : { page.ui.q_editMargin_Konica, page.ui.q_editPagerHeader }) {
            const QString shown = edit->text();
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(edit->text(), shown);
        }
        QCOMPARE(page.appDir.settingsBytes(), before);
    }

    void centringTogglesTheMarginEdit()
    {
        Page page;
        page.window.show();
        QTest::mouseClick(page.ui.q_chkCentered, Qt::LeftButton);
        QVERIFY(!page.ui.q_editMargin_Konica->isEnabled());
        QCOMPARE(page.setting("ZR", "IsCenteredPrint"), QStringLiteral("1"));
        QTest::mouseClick(page.ui.q_chkCentered, Qt::LeftButton);
        QVERIFY(page.ui.q_editMargin_Konica->isEnabled());
        QCOMPARE(page.setting("ZR", "IsCenteredPrint"), QStringLiteral("0"));
    }

    // Check boxes store on every click: use-file settings inverted, return to
    // the Y origin as 1 or 2, automatic deletion as 1 or 0.
    void checkBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("whenChecked");
        QTest::addColumn<QString>("whenUnchecked");
        QTest::newRow("use file settings") << "q_chkIsUseFileSet"
                                           << "SFrequencySetting"
                                           << "bUsePrinterSetting"
                                           << "0"
                                           << "1";
        QTest::newRow("return to Y origin") << "q_chkIsReturnToYOrigin"
                                            << "SJobSetting"
                                            << "Yorg"
                                            << "1"
                                            << "2";
        QTest::newRow("automatic deletion") << "q_chkAutoDelete"
                                            << "ZR"
                                            << "autodeleteprn"
                                            << "1"
                                            << "0";
    }
    void checkBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, whenChecked);
        QFETCH(QString, whenUnchecked);
        Page page;
        page.window.show();
        auto *check = page.window.findChild<QCheckBox *>(box);
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(check, Qt::LeftButton);
            QCOMPARE(page.appDir.setting(section, key), check->isChecked() ? whenChecked : whenUnchecked);
        }
    }

    // Speed and direction store only a change within their range.
    void comboBoxes()
    {
        Page page;
        const QString speed = page.setting("SFrequencySetting", "nSpeed");
        QCOMPARE(page.ui.q_comBoxCarSpeed->currentIndex(), speed.toInt());
        QByteArray before = page.appDir.settingsBytes();
        page.page->slot_CarSpeedChange(speed.toInt());
        page.page->slot_CarSpeedChange(3);
        page.page->slot_CarSpeedChange(-1);
        page.page->slot_PrintDirectionChange(4);
        page.page->slot_PrintDirectionChange(page.ui.q_comBoxPrintDirection->currentIndex());
        QCOMPARE(page.appDir.settingsBytes(), before);

        const int otherSpeed = (speed.toInt() + 1) % 3;
        page.ui.q_comBoxCarSpeed->setCurrentIndex(otherSpeed);
        QCOMPARE(page.setting("SFrequencySetting", "nSpeed"), QString::number(otherSpeed));
        page.ui.q_comBoxPrintDirection->setCurrentIndex(3);
        QCOMPARE(page.setting("SFrequencySetting", "nBidirection"), QStringLiteral("3"));
        before = page.appDir.settingsBytes();
        page.ui.q_comBoxCarSpeed->setCurrentIndex(otherSpeed);
        QCOMPARE(page.appDir.settingsBytes(), before);
    }

    // The pass box stores the pass count and shows that pass's step; the
    // calibration page's pass moves the box; a step that is no whole number
    // gives the stored step back.
    void passAndStep()
    {
        Page page;
        page.window.show();
        QSignalSpy passes(page.page.get(), &QQuickPrint::signal_CurrentPassChange);
        page.ui.q_comBoxPass->setCurrentIndex(5);
        QCOMPARE(page.setting("SFrequencySetting", "nPass"), QStringLiteral("6"));
        QCOMPARE(page.ui.q_editStep->text(), page.setting("SCalibrationSetting", "nPassStepArray5"));
        QCOMPARE(passes.size(), 1);
        QCOMPARE(passes.at(0).at(0).toInt(), 5);

        page.page->slot_updateCurrentPass(2);
        QCOMPARE(page.ui.q_comBoxPass->currentIndex(), 2);
        QCOMPARE(page.setting("SFrequencySetting", "nPass"), QStringLiteral("3"));
        page.page->slot_updateCurrentPass(108);
        page.page->slot_updateCurrentPass(-1);
        QCOMPARE(page.ui.q_comBoxPass->currentIndex(), 2);

        page.ui.q_editStep->show();
        const QString stored = page.setting("SCalibrationSetting", "nPassStepArray2");
        const QByteArray before = page.appDir.settingsBytes();
        for (const QString &bad :
            { QStringLiteral("abc"), QString(), QStringLiteral("12.5"), QStringLiteral("99999999999") }) {
            type(page.ui.q_editStep, bad);
            QCOMPARE(page.ui.q_editStep->text(), stored);
        }
        QCOMPARE(page.appDir.settingsBytes(), before);
        passes.clear();
        type(page.ui.q_editStep, QStringLiteral("0123"));
        QCOMPARE(page.ui.q_editStep->text(), QStringLiteral("123"));
        QCOMPARE(page.setting("SCalibrationSetting", "nPassStepArray2"), QStringLiteral("123"));
        QCOMPARE(passes.size(), 1);
        QCOMPARE(passes.at(0).at(0).toInt(), 2);
    }

    // With no checked row the window opens empty with every total 0.00. The
    // shipped printer's drop sizes are unknown, so a checked job's estimate
    // is not available, rather than a 0.00 that reads as "no ink".
    void estimatedInk()
    {
        Page page;
        QCOMPARE(page.status, 0);
        ShowEstimatedInk *window = page.inkWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Edtimated Ink"));
        QVERIFY(window->autoFillBackground());
        QCOMPARE(window->palette().color(QPalette::Window), QColor(44, 44, 44));
        auto *table = window->findChild<QTableWidget *>(QStringLiteral("q_tabWidtFilesList"));
        const auto totals = [window] {
            QStringList texts;
            for (int i = 0; i < ShowEstimatedInk::kChannels; ++i)
                texts
                    << window->findChild<QLabel *>(QStringLiteral("q_lbestimatedInkCost_%1").arg(i))->text();
            return texts;
        };

        page.add({ page.raster(QStringLiteral("a.prn")), page.raster(QStringLiteral("b.prn")) });
        page.page->slot_showEstimatedInk();
        QVERIFY(window->isVisible());
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(totals(), repeated(QStringLiteral("0.00")));

        // The worker has read b, the job shown last, with a resolution the
        // printer offers: its ink was counted, with drop sizes unknown.
        QTRY_COMPARE(page.ui.q_FolderView->folderItem()->fileState(), int(PRN_STATE_PREVIEW_READY));
        page.check(1);
        page.page->slot_showEstimatedInk();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("b"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("0.04")); // 1000 lines at 600 dpi, one copy
        QCOMPARE(totals(), repeated(QStringLiteral("Not available")));
    }

    // With drop sizes known (a printer of the 7/14/21 pL class) the window
    // shows the worker's count: every set pixel of a 1-bit plane is one
    // 7 pL drop, in millilitres per channel.
    void estimatedInkFromTheWorkersCount()
    {
        Page page;
        QCOMPARE(page.status, 0);
        const int savedPrinterId = g_nPrinterId;
        g_nPrinterId = 3;
        RasterFormat format;
        format.width = 4096;
        format.height = 2400;
        format.xDpi = 360;
        format.yDpi = 600;
        const QString path = page.appDir.filePath(QStringLiteral("inked.prn"));
        QVERIFY(RasterFileWriter::write(path, format));
        page.add({ path });
        QTRY_COMPARE(page.ui.q_FolderView->folderItem()->fileState(), int(PRN_STATE_PREVIEW_READY));
        g_nPrinterId = savedPrinterId;

        quint64 drops[4] = {};
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        file.seek(RasterFileWriter::kHeaderSize);
        for (int line = 0; line < format.height; ++line) {
            for (int plane = 0; plane < format.planes; ++plane) {
                for (const char byte : file.read(format.bytesPerRow()))
                    drops[plane] += quint64(qPopulationCount(quint8(byte)));
            }
        }
        QStringList expected;
        for (int channel = 0; channel < ShowEstimatedInk::kChannels; ++channel)
            expected << QString::number(channel < 4 ? drops[channel] * 7 / 1e9 : 0.0, 'f', 2);
        QVERIFY(expected.at(0) != QStringLiteral("0.00"));

        page.check(0);
        page.page->slot_showEstimatedInk();
        QStringList shown;
        for (int i = 0; i < ShowEstimatedInk::kChannels; ++i)
            shown << page.inkWindow()
                         ->findChild<QLabel *>(QStringLiteral("q_lbestimatedInkCost_%1").arg(i))
                         ->text();
        QCOMPARE(shown, expected);
    }

    // The details show the selected job; a job whose file is gone keeps its
    // name and shows the missing-file tile.
    void jobDetails()
    {
        Page page;
        const QString path = page.raster(QStringLiteral("gone.prn"));
        page.add({ path });
        QCOMPARE(shownText(page.ui.q_lbPrnInfo), path);
        QVERIFY(QFile::remove(path));
        _PRNFILE_INFO job;
        job.file = QFileInfo(path);
        job.state = PRN_STATE_PREVIEW_READY;
        page.page->slot_ResetLabelPrnInfo(job);
        QCOMPARE(shownText(page.ui.q_lbPrnInfo), path);
        QCOMPARE(page.ui.q_FolderView->folderItem()->fileState(), int(PRN_STATE_FILE_MISSING));
        QVERIFY(page.ui.q_FolderView->folderItem()->imagePath().isEmpty());

        // A pipe in the job file's place is never opened: that would wait
        // for a writer, and the window with it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        page.page->slot_ResetLabelPrnInfo(job);
        QCOMPARE(shownText(page.ui.q_lbPrnInfo), path);
        QCOMPARE(page.ui.q_FolderView->folderItem()->fileState(), int(PRN_STATE_FILE_MISSING));

        page.page->ClearLabelPrnInfo(PRN_STATE_NO_FILE, false);
        QVERIFY(shownText(page.ui.q_lbPrnInfo).isEmpty());
        QCOMPARE(page.ui.q_FolderView->folderItem()->fileState(), int(PRN_STATE_NO_FILE));
    }

    // A file name is shown as it is, whatever markup, entities or runs of
    // blanks it holds: in the details, the estimated-ink window and the history.
    void fileNamesAreShownAsTheyAre()
    {
        const QString name = QStringLiteral("a & <b>b <test>  &lt;.v2"); // no '/' in a name
        _PRNFILE_INFO finished;
        finished.file = QFileInfo(QStringLiteral("/jobs/") + name + QStringLiteral(".prn"));
        finished.state = PRN_STATE_FILE_MISSING;
        Page page({ finished });
        QCOMPARE(page.status, 0);
        const QString path = page.raster(name + QStringLiteral(".prn"));
        QVERIFY(!path.isEmpty());
        page.add({ path });
        QCOMPARE(shownText(page.ui.q_lbPrnInfo), path);
        QCOMPARE(page.ui.q_tabWidtPrtFilesList->item(0, 1)->text(), name);

        page.check(0);
        page.page->slot_showEstimatedInk();
        QVERIFY(page.inkWindow());
        // The ink window names a job up to its first dot.
        QCOMPARE(page.inkWindow()->findChild<QTableWidget *>()->item(0, 0)->text(), name.section(QLatin1Char('.'), 0, 0));
        page.inkWindow()->close();

        QString inHistory;
        page.withHistory([&](QHistory &, QTableWidget &table) {
            inHistory = shownText(qobject_cast<QLabel *>(table.cellWidget(0, 1)));
        });
        QCOMPARE(inHistory, finished.file.absoluteFilePath());
    }

    // The history button opens the finished jobs newest first; activating
    // one puts it back in the job list (refused while its name is listed),
    // and clearing empties the finished list of the job-list file.
    void historyDialog()
    {
        QList<_PRNFILE_INFO> finished;
        for (const char *name : { "older", "newer" }) {
            _PRNFILE_INFO job;
            job.file = QFileInfo(QStringLiteral("/jobs/%1.prn").arg(QLatin1String(name)));
            job.state = PRN_STATE_FILE_MISSING;
            job.RIPSoft = -1;
            job.PrintDate = QStringLiteral("2026-12-12 ");
            job.PrintTime = QStringLiteral("10:00:00");
            job.LatestPrinted = 1.5;
            finished << job;
        }
        Page page(finished);
        QCOMPARE(page.status, 0);
        page.add({ QStringLiteral("/jobs/newer.prn") });
        page.window.show();

        QStringList shown;
        QStringList afterwards;
        int refusals = -1;
        page.withHistory([&](QHistory &dialog, QTableWidget &table) {
            for (int r = 0; r < table.rowCount(); ++r)
                shown << qobject_cast<QLabel *>(table.cellWidget(r, 1))->text();
            table.item(0, 0)->setCheckState(Qt::Checked);
            table.item(1, 0)->setCheckState(Qt::Checked);
            VexlorMessage::setNextAnswer(VexlorMessage::Yes);
            dialog.findChild<QPushButton *>(QStringLiteral("q_btnActivate"))->click();
            refusals = 1 - VexlorMessage::pendingAnswerCount();
            dialog.findChild<QPushButton *>(QStringLiteral("q_btnClear"))->click();
            afterwards << QString::number(table.rowCount());
        });

        QCOMPARE(shown, (QStringList { "/jobs/newer.prn", "/jobs/older.prn" }));
        QCOMPARE(refusals, 1);
        QCOMPARE(
            VexlorMessage::lastText(), QStringLiteral("A file with same name is already opened:\n\nnewer"));
        QCOMPARE(afterwards, QStringList { "2" });
        QCOMPARE(page.ui.q_tabWidtPrtFilesList->item(1, 1)->text(), QStringLiteral("older"));

        QFile file(page.appDir.filePath(QStringLiteral("PRNfile.xml")));
        QDomDocument document;
        QVERIFY(file.open(QIODevice::ReadOnly) && document.setContent(&file));
        const QDomElement list = document.documentElement().firstChildElement(QStringLiteral("FinishedList"));
        QCOMPARE(list.attribute(QStringLiteral("Count")), QStringLiteral("0"));
        QVERIFY(list.firstChildElement(QStringLiteral("Job")).isNull());
        QCOMPARE(document.documentElement()
                     .firstChildElement(QStringLiteral("PrintingList"))
                     .elementsByTagName(QStringLiteral("Job"))
                     .size(),
            2);
    }

    // The history dialog stays open while printing goes on: a print that
    // ends adds a finished job, a save that archives drops the oldest ones,
    // even the save of putting a job back. Every row the operator checks
    // puts back the job it shows, and archived jobs leave the dialog.
    void historyFollowsTheArchive_data()
    {
        QTest::addColumn<bool>("printEnds"); // before anything is archived
        QTest::addColumn<int>("archived");
        QTest::addColumn<bool>("whilePuttingBack"); // by the first job put back
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("shown"); // rows once archived
        QTest::addColumn<QStringList>("putBack");
        const QStringList all { "F4", "F3", "F2", "F1", "F0" };
        QTest::newRow("archived") << false << 2 << false << QStringList { "F3", "F2" }
                                  << QStringList { "F4", "F3", "F2" } << QStringList { "F3", "F2" };
        QTest::newRow("a print ends, then an archive")
            << true << 2 << false << QStringList { "F4", "F2" } << QStringList { "F4", "F3", "F2" }
            << QStringList { "F4", "F2" };
        QTest::newRow("a print ends")
            << true << 0 << false << QStringList { "F4", "F0" } << all << QStringList { "F4", "F0" };
        QTest::newRow("every shown job archived, and more")
            << true << 6 << false << QStringList() << QStringList() << QStringList();
        QTest::newRow("archived while putting back")
            << false << 2 << true << QStringList { "F4", "F2", "F1" } << QStringList { "F4", "F3", "F2" }
            << QStringList { "F4", "F2" };
    }
    void historyFollowsTheArchive()
    {
        QFETCH(bool, printEnds);
        QFETCH(int, archived);
        QFETCH(bool, whilePuttingBack);
        QFETCH(QStringList, checked);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, putBack);
        QList<_PRNFILE_INFO> finished;
        for (int i = 0; i < 5; ++i) {
            _PRNFILE_INFO job;
            job.file = QFileInfo(QStringLiteral("/jobs/F%1.prn").arg(i));
            job.state = PRN_STATE_FILE_MISSING;
            job.PrintDate = QStringLiteral("2026-12-12 ");
            job.PrintTime = QStringLiteral("10:00:0%1").arg(i);
            finished << job;
        }
        Page page(finished);
        QCOMPARE(page.status, 0);
        page.add({ page.raster(QStringLiteral("P.prn")) });
        page.check(0);
        connect(page.page.get(), &QQuickPrint::signal_ShowMeasureHeightDlg, page.page.get(),
            [](bool &print) { print = true; });
        auto *parser = page.page->findChild<QPrnFileXMLParser *>();
        QVERIFY(parser);
        page.page->updatePrinterStatus(KD_STATUS_IDLE);
        VexlorMessage::clearNextAnswers();

        const auto shownNames = [](const QTableWidget &table) {
            QStringList names;
            for (int r = 0; r < table.rowCount(); ++r)
                if (auto *label = qobject_cast<QLabel *>(table.cellWidget(r, 1)))
                    names << QFileInfo(label->text()).completeBaseName();
            return names;
        };
        QStringList shownOnceArchived;
        int refusals = -1;
        page.withHistory([&](QHistory &dialog, QTableWidget &table) {
            if (printEnds) {
                page.page->slot_StartOrPausePrint();
                page.page->updatePrinterStatus(KD_STATUS_IDLE);
            }
            if (whilePuttingBack) {
                // After the page's own connection: the job is back, its save archives.
                connect(&dialog, &QHistory::signal_ActivateFinishedPrnFile, &dialog, [&, parser] {
                    if (const int count = std::exchange(archived, 0))
                        emit parser->signal_FinishedJobsArchived(count);
                });
            } else if (archived > 0) {
                emit parser->signal_FinishedJobsArchived(archived);
            }
            const QStringList rows = shownNames(table);
            for (int r = 0; r < rows.size(); ++r)
                if (checked.contains(rows.at(r)))
                    table.item(r, 0)->setCheckState(Qt::Checked);
            // A job put back twice would be refused with a question.
            VexlorMessage::setNextAnswer(VexlorMessage::Yes);
            dialog.findChild<QPushButton *>(QStringLiteral("q_btnActivate"))->click();
            refusals = 1 - VexlorMessage::pendingAnswerCount();
            VexlorMessage::clearNextAnswers();
            shownOnceArchived = shownNames(table);
        });

        QCOMPARE(parser->finishedCount(), printEnds ? 6 : 5); // the print's end was recorded
        QStringList listed;
        for (int r = 0; page.ui.q_tabWidtPrtFilesList->item(r, 1); ++r)
            listed << page.ui.q_tabWidtPrtFilesList->item(r, 1)->text();
        QCOMPARE(listed, QStringList { "P" } + putBack);
        QCOMPARE(refusals, 0);
        QCOMPARE(shownOnceArchived, shown);
    }
};

QTEST_MAIN(tst_QuickPrintSettings)
#include "tst_quickprintsettings.moc"
