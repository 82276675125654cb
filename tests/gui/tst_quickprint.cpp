/*
 * Tests QQuickPrint, the job page, by building it over the generated main form inside a Page and
 * feeding it raster files written by RasterFileWriter. Each test then reads back both the job
 * table and the job list saved as PRNfile.xml, whose PrintingList and FinishedList hold Job
 * elements. The page's printer status is checked through the shared QPrinterStatus holder, which
 * is taken and released around each read. Message boxes and file dialogs take their answers from
 * queues emptied before each test, and tests that need every answer used check the queue
 * themselves. User-scope settings point at a temporary folder for the whole run, and
 * theRasterFolderIsRemembered clears them when it ends.
 */
#include "FileDialogs.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "PrnFileInfo.h"
#include "QFolderView.h"
#include "QPrinterStatus.h"
#include "QQuickPrint.h"
#include "RasterFileWriter.h"
#include "VexlorMessage.h"
#include "support/ShownText.h"
#include "support/TestAppDir.h"
#include "ui_KDVexlorClass.h"

#include <QApplication>
#include <QDomDocument>
#include <QDropEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// The job page on its own, on the main form, in a fresh application
// directory and without a Spooler: the job list, the table, the moves and
// the printer-state display, driven through the widgets and the page's slots.
class TestQuickPrint : public QObject
{
    Q_OBJECT

    struct Page
    {
        // The members are built before this body runs, so the application directory exists before
        // setupUi and Initialize. Initialize's result is kept for tests to compare.
        Page()
        {
            ui.setupUi(&window);
            page = std::make_unique<QQuickPrint>(&ui, &window);
            status = page->Initialize();
            // The height question is the main window's; here it is always yes.
            QObject::connect(page.get(), &QQuickPrint::signal_ShowMeasureHeightDlg, page.get(),
                [](bool &print) { print = true; });
        }
        QTableWidget *table() { return ui.q_tabWidtPrtFilesList; }
        // Reads the name column; returns an empty string for a row with no item.
        QString name(int row)
        {
            QTableWidgetItem *item = table()->item(row, 1);
            return item ? item->text() : QString();
        }
        // Stops at the first row with no name item, so the blank rows the table keeps (at least
        // 50) are not counted. A gap would also hide every row below it.
        QStringList names()
        {
            QStringList list;
            for (int row = 0; table()->item(row, 1); ++row)
                list << name(row);
            return list;
        }
        // Sets the check column's item, which must already exist on that row.
        void check(int row, bool checked = true)
        {
            table()->item(row, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
        // The row whose progress column shows a progress report: the current job.
        int currentRow()
        {
            // Sends a progress report of 42.5 and finds the row whose column 5 shows 42.5%. That
            // text is then blanked so later calls start clean. A result of -1 means no row shows a
            // report, so no job is current.
            page->slot_SetFileProgressBarValue(QString(), 42.5, 0.0, 0);
            for (int row = 0; row < table()->rowCount(); ++row) {
                QTableWidgetItem *item = table()->item(row, 5);
                if (item && item->text() == QStringLiteral("42.5%")) {
                    item->setText(QString());
                    return row;
                }
            }
            return -1;
        }

        // Declared first, so it is destroyed last. The page goes first, then the form, then the
        // window, so the page never outlives the form and window it was given.
        TestAppDir appDir;
        QMainWindow window;
        Ui_KDVexlorClass ui;
        std::unique_ptr<QQuickPrint> page;
        // Holds Initialize's result; -1 until the constructor stores it.
        int status = -1;
    };

    static QString raster(const Page &page, const QString &relative)
    {
        // Writes an 8-line raster file, creating any missing folders first. The format's other
        // fields keep their defaults, which unreadableFilesAreListedWithoutFigures shows as
        // 720*600. Returns an empty string when writing fails, so a later add gets an empty path.
        const QString path = page.appDir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        RasterFormat format;
        format.height = 8;
        return RasterFileWriter::write(path, format) ? path : QString();
    }

    // Hands every path to the page in one addPrnFile call, in the given order.
    static void add(Page &page, const QStringList &paths)
    {
        QList<QFileInfo> files;
        for (const QString &path : paths)
            files << QFileInfo(path);
        page.page->addPrnFile(files);
    }

    // Returns the Job children of the named list under the file's root element. The result is
    // empty when the file can't be opened or parsed, or when the list is absent.
    static QList<QDomElement> jobs(const Page &page, const QString &list)
    {
        QFile file(page.appDir.filePath(QStringLiteral("PRNfile.xml")));
        QDomDocument document;
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
            return {};
        QList<QDomElement> result;
        const QDomElement element = document.documentElement().firstChildElement(list);
        for (QDomElement job = element.firstChildElement(QStringLiteral("Job")); !job.isNull();
             job = job.nextSiblingElement(QStringLiteral("Job")))
            result << job;
        return result;
    }

    // Each getInstance is paired with a release around the single read, so a test never keeps the
    // holder.
    static int printerStatus()
    {
        QPrinterStatus *holder = QPrinterStatus::getInstance();
        const int value = holder->getStatus();
        holder->release();
        return value;
    }

    // Opens the row's context menu and picks one of its actions.
    static void contextMove(Page &page, int row, const QString &action)
    {
        // The action is picked from the event loop. The timer is queued before the request, and
        // when it fires it works on whatever popup is active at that moment. With no popup it does
        // nothing; with no matching action it only closes the menu.
        QTimer::singleShot(0, [action] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *item : menu->actions()) {
                if (item->text() == action) {
                    // The menu is closed before the chosen action runs.
                    menu->close();
                    item->trigger();
                    return;
                }
            }
            menu->close();
        });
        // The menu is requested at the centre of the row's name cell, in viewport coordinates.
        const QRect cell = page.table()->visualItemRect(page.table()->item(row, 1));
        page.page->slot_customContextMenuRequested(cell.center());
    }

    // Owned by the test object, so the folder exists until the last test has run.
    QTemporaryDir m_userSettings;

private slots:
    void initTestCase()
    {
        // The remembered raster folder must not reach the user's own settings.
        QVERIFY(m_userSettings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
    }

    // Only the queues are reset; nothing checks them afterwards. Tests that need every answer used
    // compare pendingAnswerCount themselves.
    void init()
    {
        VexlorMessage::clearNextAnswers();
        FileDialogs::clearNextAnswers();
    }

    void initializeBuildsTheTableAndPanel()
    {
        Page page;
        QCOMPARE(page.status, 0);
        QTableWidget *table = page.table();
        // The table is pre-filled with at least 50 rows before any job is added.
        QVERIFY(table->rowCount() >= 50);
        QCOMPARE(table->columnWidth(0), 20);
        QCOMPARE(table->columnWidth(1), 260);
        QCOMPARE(table->columnWidth(4), 60);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Dimensions(m)"));
        // The pass box has 108 entries, the last one reading 108pass.
        QCOMPARE(page.ui.q_comBoxPass->count(), 108);
        QCOMPARE(page.ui.q_comBoxPass->itemText(107), QStringLiteral("108pass"));
        QVERIFY(page.ui.q_editStep->isHidden());
        QVERIFY(page.ui.q_editPagerHeader->text().endsWith(QStringLiteral("mm")));
        // Initialize creates the job list file even when there are no jobs.
        QVERIFY(QFileInfo::exists(page.appDir.filePath(QStringLiteral("PRNfile.xml"))));
    }

    void duplicatesAreRefusedByBaseName_data()
    {
        // Names are compared by complete base name, meaning everything except the last extension.
        // So a.prn and a.prt clash, while a.v2.prn (base a.v2) does not. Only names already listed
        // are refused, so two alike in one selection both go in. refusals counts the refusal
        // messages expected.
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("refusals");
        QTest::newRow("same name in another folder")
            << QStringList { "a.prn" } << QStringList { "other/a.prn", "b.prn" } << QStringList { "a", "b" }
            << 1;
        QTest::newRow("same name with the other extension")
            << QStringList { "a.prn" } << QStringList { "a.prt" } << QStringList { "a" } << 1;
        QTest::newRow("two of one name in one selection")
            << QStringList {} << QStringList { "a.prn", "a.prt" } << QStringList { "a", "a" } << 0;
        QTest::newRow("a name that only starts alike")
            << QStringList { "a.prn" } << QStringList { "a.v2.prn" } << QStringList { "a", "a.v2" } << 0;
    }

    void duplicatesAreRefusedByBaseName()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, expected);
        QFETCH(int, refusals);
        Page page;
        QStringList listedPaths, chosenPaths;
        for (const QString &name : listed)
            listedPaths << raster(page, name);
        for (const QString &name : chosen)
            chosenPaths << raster(page, name);
        add(page, listedPaths);
        // One Yes is queued for each expected refusal, and all of them must be used.
        for (int i = 0; i < refusals; ++i)
            VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        add(page, chosenPaths);
        QCOMPARE(VexlorMessage::pendingAnswerCount(), 0);
        QCOMPARE(page.names(), expected);
        // The saved PrintingList holds one job per listed row.
        QCOMPARE(jobs(page, QStringLiteral("PrintingList")).size(), expected.size());
        if (refusals > 0) {
            QCOMPARE(VexlorMessage::lastTitle(), QStringLiteral("Vexlor"));
            QCOMPARE(
                VexlorMessage::lastText(), QStringLiteral("A file with same name is already opened:\n\na"));
        }
    }

    void newJobsTakeDefaultsOrTheFirstJobsSettings()
    {
        Page page;
        add(page, { raster(page, QStringLiteral("a.prn")), raster(page, QStringLiteral("b.prn")) });
        int err = 0;
        PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
        QVERIFY(store);
        // The defaults come from the printer setting store: the margin from its X origin and the
        // mode from its pass count. The store is released once both are read.
        const double margin = store->get_fXOrigin();
        const int pass = store->get_nPass();
        store->release();

        QList<QDomElement> listed = jobs(page, QStringLiteral("PrintingList"));
        QCOMPARE(listed.size(), 2);
        // With no earlier job, each new job gets one copy of 100 in Y and one repeat in X. RIPSoft
        // is 0 for a readable file.
        for (const QDomElement &job : listed) {
            QCOMPARE(job.attribute(QStringLiteral("YCycleByCopy")), QStringLiteral("1"));
            QCOMPARE(job.attribute(QStringLiteral("YCycleLength")).toDouble(), 100.0);
            QCOMPARE(job.attribute(QStringLiteral("YCycleTimes")), QStringLiteral("1"));
            QCOMPARE(job.attribute(QStringLiteral("XCycleTimes")), QStringLiteral("1"));
            QCOMPARE(job.attribute(QStringLiteral("Margin")).toDouble(), margin);
            QCOMPARE(job.attribute(QStringLiteral("PrintMode")).toInt(), pass);
            QCOMPARE(job.attribute(QStringLiteral("RIPSoft")), QStringLiteral("0"));
        }
    }

    void laterJobsCopyTheFirstJobsSettings()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        RasterFormat format;
        format.height = 8;
        const QString first = appDir.filePath(QStringLiteral("first.prn"));
        QVERIFY(RasterFileWriter::write(first, format));
        // The job list is written before the page exists, so Initialize loads one job whose
        // settings differ from the defaults.
        QFile xml(appDir.filePath(QStringLiteral("PRNfile.xml")));
        QVERIFY(xml.open(QIODevice::WriteOnly));
        xml.write(QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PrnList>\n"
            "<PrintingList Count=\"1\"><Job RIPSoft=\"0\" FilePathName=\"%1\" YCycleByCopy=\"0\" "
            "YCycleLength=\"2.5\" YCycleTimes=\"3\" YCycleSpace=\"0.5\" XCycleByCopy=\"0\" "
            "XCycleLength=\"1.5\" XCycleTimes=\"2\" XCycleSpace=\"0.25\" Margin=\"0.75\" "
            "PrintMode=\"6\" TotalPrinted=\"9\"/></PrintingList>\n"
            "<FinishedList Count=\"0\"/>\n</PrnList>\n")
                      .arg(first)
                      .toUtf8());
        xml.close();

        QMainWindow window;
        Ui_KDVexlorClass ui;
        ui.setupUi(&window);
        QQuickPrint page(&ui, &window);
        QCOMPARE(page.Initialize(), 0);
        QCOMPARE(ui.q_tabWidtPrtFilesList->item(0, 1)->text(), QStringLiteral("first"));
        // A file that does not exist is still added. It copies the first job's cycle, margin and
        // mode settings, while its printed total starts at 0 and RIPSoft is -1.
        QList<QFileInfo> files { QFileInfo(appDir.filePath(QStringLiteral("missing.prn"))) };
        page.addPrnFile(files);

        QFile saved(appDir.filePath(QStringLiteral("PRNfile.xml")));
        QDomDocument document;
        QVERIFY(saved.open(QIODevice::ReadOnly) && document.setContent(&saved));
        const QDomElement added = document.documentElement()
                                      .firstChildElement(QStringLiteral("PrintingList"))
                                      .firstChildElement(QStringLiteral("Job"))
                                      .nextSiblingElement(QStringLiteral("Job"));
        const QList<QPair<QString, QString>> expected { { "YCycleByCopy", "0" }, { "YCycleLength", "2.5" },
            { "YCycleTimes", "3" }, { "YCycleSpace", "0.5" }, { "XCycleByCopy", "0" },
            { "XCycleLength", "1.5" }, { "XCycleTimes", "2" }, { "XCycleSpace", "0.25" },
            { "Margin", "0.75" }, { "PrintMode", "6" }, { "TotalPrinted", "0" }, { "RIPSoft", "-1" } };
        for (const auto &attribute : expected)
            QCOMPARE(added.attribute(attribute.first), attribute.second);
    }

    void unreadableFilesAreListedWithoutFigures()
    {
        Page page;
        const QString shortFile = page.appDir.filePath(QStringLiteral("short.prn"));
        // A 40-byte file of 0x01 bytes exists but is too short to give figures, and gone.prn does
        // not exist at all. Both are still listed by name.
        QFile file(shortFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(40, '\1'));
        file.close();
        add(page,
            { raster(page, QStringLiteral("good.prn")), page.appDir.filePath(QStringLiteral("gone.prn")),
                shortFile });

        QCOMPARE(page.names(), (QStringList { "good", "gone", "short" }));
        // Only the readable file has figures. 1024/720 in is 0.0361 m, shown as 0.04, and 8/600 in
        // is 0.0003 m, shown as 0.00.
        QCOMPARE(page.table()->item(0, 3)->text(), QStringLiteral("720*600"));
        QCOMPARE(page.table()->item(0, 4)->text(), QStringLiteral("4"));
        // 1024 pixels at 720 dpi, 8 lines at 600 dpi.
        QCOMPARE(page.table()->item(0, 2)->text(), QStringLiteral("0.04*0.00"));
        for (int row : { 1, 2 }) {
            for (int column = 2; column <= 5; ++column)
                QVERIFY(
                    !page.table()->item(row, column) || page.table()->item(row, column)->text().isEmpty());
        }
        // The missing file is saved with RIPSoft -1, while the short file, which does exist, keeps
        // 0.
        const QList<QDomElement> listed = jobs(page, QStringLiteral("PrintingList"));
        QCOMPARE(listed.at(1).attribute(QStringLiteral("RIPSoft")), QStringLiteral("-1"));
        QCOMPARE(listed.at(2).attribute(QStringLiteral("RIPSoft")), QStringLiteral("0"));
    }

    void deletingAsksOnceAndIsRefusedWhilePrinting()
    {
        Page page;
        add(page,
            { raster(page, QStringLiteral("a.prn")), raster(page, QStringLiteral("b.prn")),
                raster(page, QStringLiteral("c.prn")) });
        page.check(0);
        page.check(2);

        // Both No and a closed box cancel the deletion and leave all three rows.
        VexlorMessage::setNextAnswer(VexlorMessage::No);
        page.page->slot_DeletePrnFiles();
        QCOMPARE(page.names(), (QStringList { "a", "b", "c" }));
        QCOMPARE(VexlorMessage::lastText(), QStringLiteral("Are you sure to delete the selected files?"));

        VexlorMessage::setNextAnswer(VexlorMessage::Closed);
        page.page->slot_DeletePrnFiles();
        QCOMPARE(page.names(), (QStringList { "a", "b", "c" }));

        // Printing: the first checked job is current.
        page.page->updatePrinterStatus(KD_STATUS_IDLE);
        // The status is set to idle first, as in every test here that starts a print. With rows 0
        // and 2 checked, row 0 becomes current.
        page.page->StartPrint(-1);
        QCOMPARE(page.currentRow(), 0);
        // Even with Yes queued, all three rows stay, and the message names printing as the reason.
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        page.page->slot_DeletePrnFiles();
        QCOMPARE(VexlorMessage::lastTitle(), QStringLiteral("XQVexlor"));
        QCOMPARE(VexlorMessage::lastText(), QStringLiteral("Files can not be deleted when printing."));
        QCOMPARE(page.names(), (QStringList { "a", "b", "c" }));
    }

    void deletingRemovesEveryCheckedRow()
    {
        Page page;
        QSignalSpy header(page.page.get(), &QQuickPrint::signal_HeaderCheckState);
        add(page,
            { raster(page, QStringLiteral("a.prn")), raster(page, QStringLiteral("b.prn")),
                raster(page, QStringLiteral("c.prn")) });
        // After two of the three rows are deleted, c moves to row 0 and the saved list holds one
        // job. The table keeps its blank rows.
        page.check(0);
        page.check(1);
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        page.page->slot_DeletePrnFiles();
        QCOMPARE(VexlorMessage::pendingAnswerCount(), 0);
        QCOMPARE(page.names(), QStringList { "c" });
        QCOMPARE(jobs(page, QStringLiteral("PrintingList")).size(), 1);
        QVERIFY(page.table()->rowCount() >= 50);

        // Emissions are counted from here. Checking and deleting the last job together give
        // exactly one emission, false.
        header.clear();
        page.check(0);
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        page.page->slot_DeletePrnFiles();
        QCOMPARE(page.names(), QStringList());
        QCOMPARE(header.size(), 1);
        QCOMPARE(header.at(0).at(0).toBool(), false);
    }

    void movesKeepTheCurrentRowOnThePrintingJob_data()
    {
        // Each row gives the row checked and printed, the row moved, the menu action, and the
        // order afterwards. For example, moving c onto b's row while b prints gives a c b d, and
        // b's new row 2 must become current.
        QTest::addColumn<int>("printing");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("printing job to top") << 2 << 2 << "Move to top" << QStringList { "c", "a", "b", "d" };
        QTest::newRow("printing job to bottom")
            << 1 << 1 << "Move to bottom" << QStringList { "a", "c", "d", "b" };
        QTest::newRow("other job across it, down")
            << 2 << 0 << "Move to bottom" << QStringList { "b", "c", "d", "a" };
        QTest::newRow("other job across it, up")
            << 1 << 3 << "Move to top" << QStringList { "d", "a", "b", "c" };
        QTest::newRow("other job onto its row")
            << 1 << 2 << "Move to previous" << QStringList { "a", "c", "b", "d" };
        QTest::newRow("other job below it") << 0 << 2 << "Move to next" << QStringList { "a", "b", "d", "c" };
        QTest::newRow("first row up: nothing")
            << 0 << 0 << "Move to previous" << QStringList { "a", "b", "c", "d" };
        QTest::newRow("last row down: nothing")
            << 0 << 3 << "Move to next" << QStringList { "a", "b", "c", "d" };
    }

    void movesKeepTheCurrentRowOnThePrintingJob()
    {
        QFETCH(int, printing);
        QFETCH(int, row);
        QFETCH(QString, action);
        QFETCH(QStringList, order);
        Page page;
        const QStringList names { "a", "b", "c", "d" };
        QStringList paths;
        for (const QString &name : names)
            paths << raster(page, name + QStringLiteral(".prn"));
        add(page, paths);
        // Only the printing row is checked, so StartPrint(-1) makes it the current job.
        page.check(printing);
        page.page->updatePrinterStatus(KD_STATUS_IDLE);
        page.page->StartPrint(-1);
        const QString printingName = names.at(printing);

        contextMove(page, row, action);
        QCOMPARE(page.names(), order);
        // The progress report must land on the printing job's new row.
        QCOMPARE(page.name(page.currentRow()), printingName);
        QList<QDomElement> listed = jobs(page, QStringLiteral("PrintingList"));
        QStringList saved;
        for (const QDomElement &job : listed)
            saved << QFileInfo(job.attribute(QStringLiteral("FilePathName"))).completeBaseName();
        QCOMPARE(saved, order);
    }

    void dropsMoveOntoARowAndIgnoreEmptySpace()
    {
        Page page;
        add(page,
            { raster(page, QStringLiteral("a.prn")), raster(page, QStringLiteral("b.prn")),
                raster(page, QStringLiteral("c.prn")) });
        // The window is shown so that visual rectangles and hit tests use real geometry.
        page.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        QTableWidget *table = page.table();

        auto drop = [&](int sourceRow, const QPoint &at) {
            // The model's mime data for the row's name cell belongs to the caller, and it is
            // deleted below.
            QMimeData *mime = table->model()->mimeData({ table->model()->index(sourceRow, 1) });
            QDropEvent event(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
            // The page's filter sits on the viewport, before the table's own
            // drop handling, which would otherwise insert the dragged cells.
            const bool consumed = page.page->eventFilter(table->viewport(), &event);
            delete mime;
            return consumed;
        };
        // 200 pixels below the last job is empty space, confirmed before use. A drop there is
        // taken by the filter but moves nothing and adds no row.
        const QPoint emptySpace = table->visualItemRect(table->item(2, 1)).center() + QPoint(0, 200);
        QVERIFY(!table->itemAt(emptySpace));
        QVERIFY(drop(0, emptySpace));
        QCOMPARE(page.names(), (QStringList { "a", "b", "c" }));
        QVERIFY(!page.table()->item(3, 1));

        // Dropping row 0 onto row 2 moves a to the end and makes its new row current.
        QVERIFY(drop(0, table->visualItemRect(table->item(2, 1)).center()));
        QCOMPARE(page.names(), (QStringList { "b", "c", "a" }));
        QCOMPARE(table->currentRow(), 2);

        // Data that is not a table row is not the page's.
        QMimeData text;
        text.setText(QStringLiteral("a"));
        QDropEvent foreign(table->visualItemRect(table->item(0, 1)).center(), Qt::CopyAction, &text,
            Qt::LeftButton, Qt::NoModifier);
        QVERIFY(!page.page->eventFilter(table->viewport(), &foreign));
    }

    void rowClicksFollowTheCheckBoxes()
    {
        Page page;
        QSignalSpy header(page.page.get(), &QQuickPrint::signal_HeaderCheckState);
        add(page, { raster(page, QStringLiteral("a.prn")), raster(page, QStringLiteral("b.prn")) });
        header.clear();
        // A double click toggles that row's check box. The header signal carries true only while
        // every job is checked: checking a then b gives false then true, and unchecking b gives
        // false again.
        page.page->slot_PrnTableRowDoubleClicked(0, 1);
        QVERIFY(page.table()->item(0, 0)->checkState() == Qt::Checked);
        QCOMPARE(header.last().at(0).toBool(), false);
        page.page->slot_PrnTableRowDoubleClicked(1, 1);
        QCOMPARE(header.last().at(0).toBool(), true);
        page.page->slot_PrnTableRowDoubleClicked(1, 1);
        QVERIFY(page.table()->item(1, 0)->checkState() == Qt::Unchecked);
        QCOMPARE(header.last().at(0).toBool(), false);

        // The header slot sets every row's check box to the given state.
        page.page->slot_HeaderCheckStatusChange(true);
        QVERIFY(page.table()->item(0, 0)->checkState() == Qt::Checked);
        QVERIFY(page.table()->item(1, 0)->checkState() == Qt::Checked);
        page.page->slot_HeaderCheckStatusChange(false);
        QVERIFY(page.table()->item(1, 0)->checkState() == Qt::Unchecked);
    }

    // Whatever moves the highlight (keys, a click of either button, a move,
    // a deletion, an addition into the highlighted empty row), the details
    // and the tile belong to the highlighted job, and to none on an empty row.
    void theDetailsFollowTheHighlight()
    {
        Page page;
        QTableWidget *table = page.table();
        const auto path = [&page](const char *name) {
            return page.appDir.filePath(QLatin1String(name) + QStringLiteral(".prn"));
        };
        // Returns the single selected row, or -1 when none or several are selected.
        const auto highlighted = [table] {
            const QModelIndexList rows = table->selectionModel()->selectedRows();
            return rows.size() == 1 ? rows.first().row() : -1;
        };
        // The path text shown in the details label.
        const auto shown = [&page] { return shownText(page.ui.q_lbPrnInfo); };
        // Clicks the centre of the row's name cell, in viewport coordinates.
        const auto press = [table](Qt::MouseButton button, int row) {
            const QRect cell = table->visualRect(table->model()->index(row, 1));
            QTest::mouseClick(table->viewport(), button, Qt::NoModifier, cell.center());
        };
        add(page,
            { raster(page, QStringLiteral("a.prn")), raster(page, QStringLiteral("b.prn")),
                raster(page, QStringLiteral("c.prn")) });
        page.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        // After the additions, the last added job is highlighted and shown.
        QCOMPARE(highlighted(), 2);
        QCOMPARE(shown(), path("c"));

        press(Qt::LeftButton, 0);
        QCOMPARE(shown(), path("a"));
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(highlighted(), 1);
        QCOMPARE(shown(), path("b"));
        // Polled, because the tile's image may be set after the label.
        QTRY_COMPARE(QFileInfo(page.ui.q_FolderView->folderItem()->imagePath()).fileName(),
            QStringLiteral("b.prn.png"));
        QTest::keyClick(table, Qt::Key_Up);
        QCOMPARE(shown(), path("a"));
        // A right click also moves the highlight.
        press(Qt::RightButton, 2);
        QCOMPARE(highlighted(), 2);
        QCOMPARE(shown(), path("c"));

        // Moving b from row 1 to the top puts the highlight on its new row 0.
        contextMove(page, 1, QStringLiteral("Move to top"));
        QCOMPARE(page.names(), (QStringList { "b", "a", "c" }));
        QCOMPARE(highlighted(), 0);
        QCOMPARE(shown(), path("b"));
        QTRY_COMPARE(QFileInfo(page.ui.q_FolderView->folderItem()->imagePath()).fileName(),
            QStringLiteral("b.prn.png"));

        page.check(0);
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        // Deleting the highlighted b leaves the highlight on row 0, which is now a.
        page.page->slot_DeletePrnFiles();
        QCOMPARE(page.names(), (QStringList { "a", "c" }));
        QCOMPARE(highlighted(), 0);
        QCOMPARE(shown(), path("a"));

        press(Qt::LeftButton, 2); // below the jobs
        QCOMPARE(highlighted(), 2);
        // An empty row shows no details, and the tile shows no file.
        QVERIFY(shown().isEmpty());
        QCOMPARE(page.ui.q_FolderView->folderItem()->fileState(), int(PRN_STATE_NO_FILE));
        // Adding d into the highlighted empty row shows d.
        add(page, { raster(page, QStringLiteral("d.prn")) });
        QCOMPARE(shown(), path("d"));
    }

    void statusDisplayFollowsTheStatusTable_data()
    {
        // Each row gives the status set first, the one sent next, the one the shared holder then
        // keeps, the label text, and the start button text (not checked when empty). Some changes
        // are refused in the current state: paused or completing while idle keep idle, and resumed
        // is kept as printing.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("startText");
        QTest::newRow("offline") << 3 << 1 << 1 << "Connecting..."
                                 << "";
        QTest::newRow("idle") << 5 << 3 << 3 << "Idle"
                              << "  Print";
        QTest::newRow("printing") << 3 << 5 << 5 << "Printing..."
                                  << "  Pause";
        QTest::newRow("paused") << 5 << 6 << 6 << "Paused"
                                << "  Resume";
        QTest::newRow("paused while idle") << 3 << 6 << 3 << "Idle"
                                           << "  Print";
        QTest::newRow("resumed stored as printing") << 6 << 7 << 5 << "Printing..."
                                                    << "  Pause";
        QTest::newRow("terminating") << 5 << 8 << 8 << "Terminating..."
                                     << "";
        QTest::newRow("completing") << 5 << 9 << 9 << "Completing..."
                                    << "";
        QTest::newRow("completing while idle ignored") << 3 << 9 << 3 << "Idle"
                                                       << "  Print";
        QTest::newRow("calibrating") << 3 << 10 << 10 << "Calibrating..."
                                     << "";
        QTest::newRow("machine pause") << 5 << 11 << 11 << "Paused"
                                       << "";
    }

    void statusDisplayFollowsTheStatusTable()
    {
        QFETCH(int, before);
        QFETCH(int, status);
        QFETCH(int, stored);
        QFETCH(QString, text);
        QFETCH(QString, startText);
        Page page;
        // Two updates are sent, so each change is judged from a known earlier status.
        page.page->updatePrinterStatus(before);
        page.page->updatePrinterStatus(status);
        QCOMPARE(printerStatus(), stored);
        QCOMPARE(page.ui.q_lbPrinterStatus->text(), text);
        if (!startText.isEmpty()) {
            QCOMPARE(page.ui.q_btnStartPrint->text(), startText);
            QVERIFY(page.ui.q_btnStartPrint->isEnabled());
        }
        // The on-line label is checked only for the offline and idle states.
        if (stored == KD_STATUS_OFFLINE || stored == KD_STATUS_IDLE)
            QCOMPARE(page.ui.q_lbStatusOnOff->text(),
                stored == KD_STATUS_IDLE ? QStringLiteral("On line") : QStringLiteral("Off line"));
    }

    void startSkipsUncheckedAndVanishedJobs()
    {
        Page page;
        const QString a = raster(page, QStringLiteral("a.prn"));
        const QString b = raster(page, QStringLiteral("b.prn"));
        const QString c = raster(page, QStringLiteral("c.prn"));
        add(page, { a, b, c });
        page.check(1);
        page.check(2);
        // b is checked but removed from disk, and a is unchecked. Starting must skip both and make
        // c, in row 2, current.
        QVERIFY(QFile::remove(b));
        page.page->updatePrinterStatus(KD_STATUS_IDLE);
        page.page->slot_StartOrPausePrint();
        QCOMPARE(page.currentRow(), 2);
        QCOMPARE(printerStatus(), int(KD_STATUS_PRINTING));
        QCOMPARE(page.ui.q_lbPrinterStatus->text(), QStringLiteral("Printing..."));
    }

    void aRefusedStartLeavesTheJobListed()
    {
        Page page;
        add(page, { raster(page, QStringLiteral("a.prn")) });
        page.check(0);
        page.page->updatePrinterStatus(KD_STATUS_IDLE);
        page.page->StartPrint(-1);
        QSignalSpy errors(page.page.get(), &QQuickPrint::signal_ErrorMessage);
        // A print answer for the start command, carrying one job pointer and a file-size result.
        _stuTransParam *answer = allocTransParam(TRANSPARAM_POINTER, 1);
        transParamPointers(answer)[0] = new _JOB_INFO;
        answer->nResult = KD_RESULT_FILE_SIZE;
        page.page->slot_printResponse(1, answer);

        // The refused start puts the status back to idle and reports the failure. No job is left
        // current, and the job stays checked and out of the finished list.
        QCOMPARE(printerStatus(), int(KD_STATUS_IDLE));
        QCOMPARE(page.ui.q_lbPrinterStatus->text(), QStringLiteral("Idle"));
        QCOMPARE(errors.last().at(1).toString(), QStringLiteral("Print start failed."));
        QCOMPARE(page.currentRow(), -1);
        QVERIFY(jobs(page, QStringLiteral("FinishedList")).isEmpty());
        QVERIFY(page.table()->item(0, 0)->checkState() == Qt::Checked);
    }

    void anUnusableJobListFileCostsNoNewJobs()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        // A folder where the file should be: it can be neither read nor replaced.
        QVERIFY(QDir().mkpath(appDir.filePath(QStringLiteral("PRNfile.xml"))));
        QMainWindow window;
        Ui_KDVexlorClass ui;
        ui.setupUi(&window);
        QQuickPrint page(&ui, &window);
        QSignalSpy errors(&page, &QQuickPrint::signal_ErrorMessage);
        // Initialize still returns 0 but reports one error naming the file.
        QCOMPARE(page.Initialize(), 0);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.at(0).at(1).toString().endsWith(QStringLiteral("PRNfile.xml")));

        RasterFormat format;
        format.height = 8;
        QList<QFileInfo> files;
        for (const char *name : { "a.prn", "b.prn", "c.prn" }) {
            const QString path = appDir.filePath(QLatin1String(name));
            QVERIFY(RasterFileWriter::write(path, format));
            files << QFileInfo(path);
        }
        // Jobs are still added, deleted and moved in the table. Deleting c and moving b above a
        // leaves b, a.
        page.addPrnFile(files);
        QTableWidget *table = ui.q_tabWidtPrtFilesList;
        table->item(2, 0)->setCheckState(Qt::Checked);
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        page.slot_DeletePrnFiles();
        page.moveJobRow(table, 1, 0);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("b"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("a"));
        QVERIFY(!table->item(2, 1));
        // No further error is reported, and the folder is left where it was.
        QCOMPARE(errors.size(), 1);
        QVERIFY(QFileInfo(appDir.filePath(QStringLiteral("PRNfile.xml"))).isDir());
    }

    void printAnswersSetTheStatus_data()
    {
        // Each row gives the status before, the request answered, its result, the status after,
        // and the calibration value sent (-1 for none). A refused start drops printing to idle and
        // sends 5, while a refused calibration keeps the status and sends 7.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("calibration"); // -1: nothing sent
        QTest::newRow("start accepted") << 5 << 1 << 0 << 5 << -1;
        QTest::newRow("start refused") << 5 << 1 << 503 << 3 << 5;
        QTest::newRow("calibration accepted") << 3 << 6 << 0 << 10 << 1;
        // A refused calibration leaves the printer as it is shown.
        QTest::newRow("calibration refused during a print") << 5 << 6 << 501 << 5 << 7;
        QTest::newRow("calibration refused offline") << 1 << 6 << 4002 << 1 << 7;
        QTest::newRow("paused") << 5 << 2 << 0 << 6 << -1;
        QTest::newRow("resumed") << 6 << 3 << 0 << 5 << -1;
        QTest::newRow("resume refused") << 6 << 3 << 501 << 6 << -1;
        QTest::newRow("terminate refused") << 5 << 4 << 501 << 6 << -1;
        QTest::newRow("terminated") << 5 << 4 << 0 << 3 << 4;
        QTest::newRow("completed") << 9 << 5 << 0 << 3 << 3;
        QTest::newRow("completed after a stop") << 8 << 5 << 0 << 3 << 4;
        QTest::newRow("unknown request") << 5 << 9 << 0 << 5 << -1;
    }

    void printAnswersSetTheStatus()
    {
        QFETCH(int, before);
        QFETCH(int, command);
        QFETCH(int, result);
        QFETCH(int, after);
        QFETCH(int, calibration);
        Page page;
        // The status passes through idle and printing before reaching the row's starting status,
        // because some states are ignored when set straight from idle.
        for (int status : { int(KD_STATUS_IDLE), int(KD_STATUS_PRINTING), before })
            page.page->updatePrinterStatus(status);
        QCOMPARE(printerStatus(), before);
        QSignalSpy calibrationStatus(page.page.get(), &QQuickPrint::signal_calibrationResponse);
        QSignalSpy errors(page.page.get(), &QQuickPrint::signal_ErrorMessage);
        _stuTransParam *answer = allocTransParam(TRANSPARAM_POINTER, 1);
        // Only the start and calibration answers carry a job pointer.
        if (command == 1 || command == 6)
            transParamPointers(answer)[0] = new _JOB_INFO;
        answer->nResult = result;
        page.page->slot_printResponse(command, answer);

        QCOMPARE(printerStatus(), after);
        QCOMPARE(calibrationStatus.size(), calibration < 0 ? 0 : 1);
        if (calibration >= 0)
            QCOMPARE(calibrationStatus.at(0).at(0).toInt(), calibration);
        bool startFailed = false;
        for (const QList<QVariant> &error : qAsConst(errors))
            startFailed |= error.at(1).toString() == QStringLiteral("Print start failed.");
        // The start-failure message appears exactly when the value sent is 5 or 7, which are the
        // refused start and refused calibration rows.
        QCOMPARE(startFailed, calibration == 5 || calibration == 7);
        // Any failed result reports its first error with 2 as the first argument.
        if (result != 0)
            QCOMPARE(errors.at(0).at(0).toInt(), 2);
    }

    void anAlarmOnAPrintAnswerAsksToClearIt()
    {
        Page page;
        for (int status : { int(KD_STATUS_IDLE), int(KD_STATUS_PRINTING) })
            page.page->updatePrinterStatus(status);
        QSignalSpy cleared(page.page.get(), &QQuickPrint::signal_clearAlarm);
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        _stuTransParam *answer = allocTransParam(TRANSPARAM_POINTER, 1);
        transParamPointers(answer)[0] = new _JOB_INFO;
        // An alarm result on a start answer. The failure question is answered Yes, one clear-alarm
        // request carrying 1000 is emitted, and the status returns to idle.
        answer->nResult = 4005;
        page.page->slot_printResponse(1, answer);
        QCOMPARE(VexlorMessage::pendingAnswerCount(), 0);
        QVERIFY2(VexlorMessage::lastText().startsWith(QStringLiteral("Print start failed.\n\n")),
            qPrintable(VexlorMessage::lastText()));
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(cleared.at(0).at(0).toInt(), 1000);
        QCOMPARE(printerStatus(), int(KD_STATUS_IDLE));
    }

    void previewResultsReachTheRecordAndTheTile()
    {
        Page page;
        RasterFormat odd;
        odd.height = 8;
        odd.xDpi = 123; // not a resolution of the printer
        const QString path = page.appDir.filePath(QStringLiteral("odd.prn"));
        QVERIFY(RasterFileWriter::write(path, odd));
        add(page, { path });
        // The tile is the scene's first item; null when the scene is empty or that item is not a
        // QFolderItem.
        auto tile = [&page]() -> QFolderItem * {
            const QList<QGraphicsItem *> items = page.ui.q_FolderView->scene()->items();
            return items.isEmpty() ? nullptr : dynamic_cast<QFolderItem *>(items.first());
        };
        QVERIFY(tile());
        // Polled until the odd file's tile reaches state 5.
        QTRY_COMPARE(tile()->fileState(), 5);

        // A good file's preview image is found and shown once selected.
        const QString good = raster(page, QStringLiteral("good.prn"));
        add(page, { good });
        // Clicking row 1 selects the good job. Its tile reaches state 2 with an existing image
        // named after the file.
        page.page->slot_PrnTableRowClicked(1, 1);
        QTRY_COMPARE(tile()->fileState(), 2);
        QVERIFY(QFileInfo(tile()->imagePath()).isFile());
        QCOMPARE(QFileInfo(tile()->imagePath()).fileName(), QStringLiteral("good.prn.png"));
    }

    void finishedJobsAreDeletedAndCleared()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        QFile xml(appDir.filePath(QStringLiteral("PRNfile.xml")));
        QVERIFY(xml.open(QIODevice::WriteOnly));
        // Three finished jobs in a folder that does not exist, written before the page loads the
        // list.
        QByteArray finished;
        for (const char *name : { "a", "b", "c" })
            finished += QByteArray("<Job RIPSoft=\"0\" FilePathName=\"/nowhere/") + name
                + ".prn\" LatestPrinted=\"1\" PrintDate=\"2026-01-02 \" PrintTime=\"10:00:00\"/>";
        xml.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PrnList><PrintingList Count=\"0\"/>"
                  "<FinishedList Count=\"3\">"
            + finished + "</FinishedList></PrnList>\n");
        xml.close();
        QMainWindow window;
        Ui_KDVexlorClass ui;
        ui.setupUi(&window);
        QQuickPrint page(&ui, &window);
        QCOMPARE(page.Initialize(), 0);
        // Returns the names of the saved finished jobs, followed by the list's Count attribute.
        auto finishedNames = [&appDir] {
            QFile file(appDir.filePath(QStringLiteral("PRNfile.xml")));
            QDomDocument document;
            QStringList names;
            if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
                return names;
            const QDomElement list
                = document.documentElement().firstChildElement(QStringLiteral("FinishedList"));
            for (QDomElement job = list.firstChildElement(); !job.isNull(); job = job.nextSiblingElement())
                names << QFileInfo(job.attribute(QStringLiteral("FilePathName"))).completeBaseName();
            return names << list.attribute(QStringLiteral("Count"));
        };
        // Indexes 3 and -1 fall outside the three jobs and change nothing.
        page.slot_DeleteFinishedPrnFile(3);
        page.slot_DeleteFinishedPrnFile(-1);
        QCOMPARE(finishedNames(), (QStringList { "a", "b", "c", "3" }));
        // Deleting index 1 removes b and lowers Count to 2.
        page.slot_DeleteFinishedPrnFile(1);
        QCOMPARE(finishedNames(), (QStringList { "a", "c", "2" }));
        // Activating one adds it again as a job; the finished entry stays.
        page.slot_ActivateFinishedPrnFile(1);
        // Index 1 now refers to c, which becomes the first job row.
        QCOMPARE(ui.q_tabWidtPrtFilesList->item(0, 1)->text(), QStringLiteral("c"));
        // Clearing leaves no finished jobs and a Count of 0.
        page.slot_ClearFinishedPrnFiles();
        QCOMPARE(finishedNames(), QStringList { "0" });
    }

    void theRasterFolderIsRemembered()
    {
        QTemporaryDir jobs; // outlives both runs of the page
        QVERIFY(jobs.isValid());
        const QString chosenFolder = QFileInfo(jobs.path()).absoluteFilePath();
        {
            Page page;
            // Nothing stored: the Windows default does not exist here, so home.
            FileDialogs::setNextOpenFileNames({});
            QTest::mouseClick(page.ui.q_btnAddFile, Qt::LeftButton);
            QCOMPARE(FileDialogs::lastDir(), QDir::homePath());
            QCOMPARE(FileDialogs::lastCaption(), QStringLiteral("Open Files"));
            QCOMPARE(FileDialogs::lastFilter(), QStringLiteral("Rip File (*.prn *.prt)"));
            // An empty answer adds nothing.
            QCOMPARE(page.names(), QStringList());

            RasterFormat format;
            format.height = 8;
            const QString path = jobs.filePath(QStringLiteral("a.prn"));
            QVERIFY(RasterFileWriter::write(path, format));
            FileDialogs::setNextOpenFileNames({ path });
            QTest::mouseClick(page.ui.q_btnAddFile, Qt::LeftButton);
            QCOMPARE(page.names(), QStringList { "a" });
            // While the page lives, the chosen folder is not yet stored.
            QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KDVexlor"))
                         .value(QStringLiteral("prnfolder"))
                         .toString(),
                QString());
        }
        // Once the page is destroyed, the folder is stored as an absolute path.
        QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KDVexlor"))
                     .value(QStringLiteral("prnfolder"))
                     .toString(),
            chosenFolder);
        Page next;
        FileDialogs::setNextOpenFileNames({});
        QTest::mouseClick(next.ui.q_btnAddFile, Qt::LeftButton);
        // A new page opens its dialog in the remembered folder.
        QCOMPARE(FileDialogs::lastDir(), chosenFolder);
        // Clears the stored folder so that no later test finds it.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KDVexlor")).clear();
    }

    void oneAddSavesWhatAddingOneByOneSaves()
    {
        QTemporaryDir jobs;
        QVERIFY(jobs.isValid());
        QList<QFileInfo> files;
        RasterFormat format;
        format.height = 8;
        // A .prt file and a missing file sit among the readable ones.
        for (const char *name : { "a.prn", "b.prt", "gone.prn", "c.prn" }) {
            const QString path = jobs.filePath(QLatin1String(name));
            if (!QByteArray(name).startsWith("gone"))
                QVERIFY(RasterFileWriter::write(path, format));
            files << QFileInfo(path);
        }
        // Each call builds its own Page with its own application directory, so both saved files
        // come from a fresh start.
        auto savedAfter = [&files](bool oneByOne) {
            Page page;
            if (oneByOne) {
                for (const QFileInfo &file : qAsConst(files)) {
                    QList<QFileInfo> single { file };
                    page.page->addPrnFile(single);
                }
            } else {
                QList<QFileInfo> all = files;
                page.page->addPrnFile(all);
            }
            QFile saved(page.appDir.filePath(QStringLiteral("PRNfile.xml")));
            return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
        };
        const QByteArray together = savedAfter(false);
        QVERIFY(together.contains("c.prn"));
        // The saved job list must be the same byte for byte whether the files are added in one
        // call or one at a time.
        QCOMPARE(together, savedAfter(true));
    }
};

QTEST_MAIN(TestQuickPrint)
#include "tst_quickprint.moc"
