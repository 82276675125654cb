// The about page on its own, as a host would use it: constructed with a
// parent, initialised once, its public slots called. The catalogue, the
// alarm log and the exports are read back from the files the page wrote.
#include "FileDialogs.h"
#include "FormTestSupport.h"
#include "GlobalTables.h"
#include "LocalFileOpener.h"
#include "NoFocusDelegate.h"
#include "QAbout.h"
#include "StringListModel.h"
#include "VexlorMessage.h"
#include "support/TestAppDir.h"
#include "support/XlsxSheet.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

// Qt Test suite that drives the about page through the Host wrapper. Each test builds a fresh
// application directory and may overwrite a file in it. It then calls start() to construct and
// initialise the page with an error spy attached, uses its slots or clicks its named children, and
// checks labels, the alarm table and the files on disk. init and cleanup reset the printer globals
// and the scripted answers of FileDialogs and VexlorMessage, and cleanup fails a test whose queued
// answers were not all consumed. kHeader is the exact first line of a new or cleared alarm log,
// and each row after it reads number, date, time, an empty field, then contents, all
// TAB-separated.
const QByteArray kHeader = "No.\tDate\t\tTime\t\tContents\n";

// Builds one self-closing PRT element for a handmade catalogue; only id, name and type vary, so
// prt(110, "A", "B") gives PrinterID="110" PrinterName="A" Type="B" with the fixed head fields.
// Name and type are pasted in as they are, so they must hold no quotes or angle brackets.
QByteArray prt(int id, const char *name, const char *type)
{
    return QByteArray("<PRT PrinterID=\"") + QByteArray::number(id) + "\" PrinterName=\"" + name
        + "\" Type=\"" + type + "\" PrintHead=\"KM1024i\" HeadCount=\"6\" ColorCount=\"CMYK\" Remark=\"\"/>";
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one read the
// same; tests that must tell them apart also check QFile::exists.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the open succeeds and every byte is accepted; Truncate replaces what the shipped
// directory held. Callers wrap it in QVERIFY so a failed setup stops the test before the page
// reads stale files.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The path is a Qt resource path such as ":/icon/ok.png"; the label's pixmap is taken by value,
// and a label showing no pixmap gives a null one to compare.
bool showsPicture(const QLabel *label, const char *path)
{
    return FormTest::samePicture(label->pixmap(Qt::ReturnByValue), QString::fromLatin1(path));
}

// Converting to ARGB32 makes qAlpha on a pixel read a real alpha channel whatever format the
// pixmap was stored in.
QImage imageOf(const QLabel *label)
{
    return label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
}

QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << (table->item(row, c) ? table->item(row, c)->text() : QStringLiteral("<none>"));
    return texts;
}

} // namespace

// QTest runs each private slot as a test, with init before and cleanup after every one of them and
// every data row.
class tst_QAbout : public QObject
{
    Q_OBJECT

    // A host window with the page in it, over a fresh application directory.
    struct Host
    {
        // Declared first, so it is destroyed last: the window, and with it the page, goes away
        // while the directory still exists.
        TestAppDir appDir;
        // Parent of the page; destroying it deletes the page, so the page pointer is never deleted
        // by hand.
        QWidget window;
        // Null until start(); child(), label(), alarms() and clickRow() dereference it, so they
        // are only usable after start().
        QAbout *page = nullptr;
        // Created before Initialize runs, so errors emitted while initialising are recorded. Each
        // entry is the argument list of one signal_ErrorMessage: a code, a file name and a
        // function name.
        std::unique_ptr<QSignalSpy> errors;

        // Every test shown uses the default, so the directory always starts with the shipped
        // files.
        explicit Host(bool withShippedFiles = true)
            : appDir(withShippedFiles)
        {
        }
        // Files must be edited before this call, because Initialize reads them; the returned code
        // is what tests compare against 0 for a good start or against an expected failure code.
        int start()
        {
            page = new QAbout(&window);
            errors = std::make_unique<QSignalSpy>(page, &QAbout::signal_ErrorMessage);
            return page->Initialize();
        }
        // findChild searches recursively by object name and returns null when nothing matches; the
        // helpers below dereference the result unchecked, so a renamed widget crashes the test.
        template <typename T> T *child(const char *name) const
        {
            return page->findChild<T *>(QLatin1String(name));
        }
        QTableWidget *alarms() const { return child<QTableWidget>("q_tabWidgetAlarmList"); }
        QString label(const char *name) const { return child<QLabel>(name)->text(); }
        QString file(const QString &name) const { return appDir.filePath(name); }
        // Scrolls first so the row's rectangle lies inside the viewport; the click only lands once
        // the window is shown and laid out, which is why tests without a shown window call
        // slot_ChoicePrinter directly.
        void clickRow(int row)
        {
            auto *view = child<QListView>("q_listviewPrinter");
            const QModelIndex index = view->model()->index(row, 0);
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        }
    };

    // The text is taken by value and the slot rewrites its argument in place, so the returned copy
    // shows what the slot did to it: "a\nb" comes back as "a\tb".
    static QString alarm(QAbout *page, QString text)
    {
        page->slot_AlarmInfo(text);
        return text;
    }

private slots:
    // The page writes these globals, for example -1 when nothing is installed, so each test starts
    // from the id the shipped catalogue installs and an empty name. Recording keeps
    // LocalFileOpener from opening anything and lets tests read the URLs it was asked to open.
    void init()
    {
        g_nPrinterId = 110;
        g_strPrinterName.clear();
        FileDialogs::clearNextAnswers();
        VexlorMessage::clearNextAnswers();
        LocalFileOpener::setRecording(true);
    }
    // A leftover answer means a dialog the test scripted was never shown. A failing QCOMPARE
    // returns early and skips the resets below, which init repeats anyway.
    void cleanup()
    {
        QCOMPARE(FileDialogs::pendingAnswerCount(), 0);
        QCOMPARE(VexlorMessage::pendingAnswerCount(), 0);
        g_nPrinterId = 110;
        g_strPrinterName.clear();
    }

    // The catalogue that ships: ZUVuvero installed, every listed model with
    // a picture in the resources and a settings folder of its name.
    void shippedCatalogueShowsZUVuvero()
    {
        Host host;
        QVERIFY(host.appDir.isValid());
        QCOMPARE(host.start(), 0);
        // The shipped catalogue installs printer 110, so starting leaves the id from init
        // unchanged while the name global is filled in.
        QCOMPARE(g_nPrinterId, 110);
        QCOMPARE(g_strPrinterName, QStringLiteral("ZUVuvero"));
        QCOMPARE(host.label("q_lbPrinterName"), QStringLiteral("ZUVuvero"));
        QCOMPARE(host.label("q_lbPrinterCharact"),
            QStringLiteral("PrinterHead: KM1024i\n\nHead Count: 6\n\nColors: CMYK+W+V\n\n"));
        QCOMPARE(host.child<QPushButton>("q_btnSetupPrinter")->text(), QStringLiteral("Change to"));
        QVERIFY(!host.child<QPushButton>("q_btnSetupPrinter")->isEnabled());
        QVERIFY(showsPicture(host.child<QLabel>("q_lbSetupResult"), ":/icon/ok.png"));
        QVERIFY(showsPicture(host.child<QLabel>("q_lbPrinterPixmap"), ":/printer/Uvero_0.png"));
        QCOMPARE(host.label("q_lbSystemVersion"), QStringLiteral("1.7 SP4"));
        QCOMPARE(host.label("q_lbTotalPrintedLen"), QStringLiteral("0m"));
        QCOMPARE(readAll(host.file("alarmlog.txt")), kHeader);
        QVERIFY(host.errors->isEmpty());

        auto *view = host.child<QListView>("q_listviewPrinter");
        QVERIFY(qobject_cast<StringListModel *>(view->model()));
        QCOMPARE(view->spacing(), 8);
        // The expected rows come from the shipped file itself rather than a fixed list, so the
        // test follows that file; the view must list its printers in the same order.
        PrinterCatalogue shipped;
        QCOMPARE(shipped.load(host.file("Printerlist.xml")), 0);
        QCOMPARE(view->model()->rowCount(), shipped.printers().size());
        for (int row = 0; row < shipped.printers().size(); ++row) {
            const _stuPrinterInfo &p = shipped.printers().at(row);
            QCOMPARE(view->model()->index(row, 0).data().toString(), p.strPrinterName);
            QVERIFY2(QFile::exists(QStringLiteral(":/printer/%1.png").arg(p.strType)), qPrintable(p.strType));
            // The settings folder table is indexed by printer id, not by row, so it must have an
            // entry for every listed id.
            QCOMPARE(g_strPrinterIniDir.at(size_t(p.nPrinterID)),
                QStringLiteral("/ini/%1/").arg(p.strPrinterName));
        }

        // Without its driver the printer is shown as not set up.
        host.page->slot_FreshPrinterCharact(false);
        QCOMPARE(host.label("q_lbPrinterCharact"),
            QStringLiteral("DO NOT found Printer driver!\n\nPlease setup correct driver first."));
        QVERIFY(showsPicture(host.child<QLabel>("q_lbSetupResult"), ":/icon/error.png"));
        QCOMPARE(host.label("q_lbPrinterName"), QStringLiteral("ZUVuvero"));

        QTableWidget *table = host.alarms();
        QCOMPARE(table->columnWidth(0), 80);
        QCOMPARE(table->columnWidth(2), 120);
        QVERIFY(qobject_cast<NoFocusDelegate *>(table->itemDelegate()));
        QVERIFY(table->horizontalHeader()->stretchLastSection());
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    // Names for the display role of rows inside the list, nothing else.
    void stringListModelAnswersOnlyInsideTheList()
    {
        // Each query below checks one case: a listed row with the display role, another role, a
        // row past the end, an invalid index, and the fallback header texts.
        StringListModel model({ "ZUVuvero", "ZUVmeso" });
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("ZUVmeso"));
        QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
        QVERIFY(!model.data(model.index(2, 0), Qt::DisplayRole).isValid());
        QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
        // Display-role headers fall back to "Column n" and "Row n", while any other role gives an
        // invalid value.
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Column 3"));
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("Row 0"));
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
        QCOMPARE(StringListModel({}).rowCount(), 0);
    }

    void emptySetupListShowsNoPrinter()
    {
        Host host;
        // One printer is listed but the SetupList is empty, so none is installed.
        QVERIFY(writeFile(host.file("Printerlist.xml"),
            "<PrinterList><AllPrinterList Count=\"1\">" + prt(110, "ZUVuvero", "Uvero_0")
                + "</AllPrinterList><SetupList/></PrinterList>"));
        // No printer has no settings: the store refuses id -1.
        QCOMPARE(host.start(), 202);
        QCOMPARE(g_nPrinterId, -1);
        QCOMPARE(g_strPrinterName, QStringLiteral("No Printer"));
        QCOMPARE(host.label("q_lbPrinterName"), QStringLiteral("No Printer"));
        QCOMPARE(host.child<QPushButton>("q_btnSetupPrinter")->text(), QStringLiteral("Setup"));
        QVERIFY(showsPicture(host.child<QLabel>("q_lbSetupResult"), ":/icon/error.png"));
        QVERIFY(host.label("q_lbPrinterCharact").isEmpty());
        // With no printer the label gets a fully transparent image of its own size rather than
        // keeping a picture; pixel (5, 5) assumes the label is at least 6 by 6.
        const QImage picture = imageOf(host.child<QLabel>("q_lbPrinterPixmap"));
        QCOMPARE(picture.size(), host.child<QLabel>("q_lbPrinterPixmap")->size());
        QCOMPARE(qAlpha(picture.pixel(5, 5)), 0);
        // The label keeps its placeholder text because no settings were loaded.
        QCOMPARE(host.label("q_lbTotalPrintedLen"), QStringLiteral("TextLabel")); // no settings to show
        // The rest of the page works without them.
        QCOMPARE(host.child<QListView>("q_listviewPrinter")->model()->rowCount(), 1);
        alarm(host.page, QStringLiteral("still logged"));
        QCOMPARE(host.alarms()->rowCount(), 1);
    }

    void unusableCatalogueStopsTheStart_data()
    {
        // An empty content cell means the catalogue is removed and not rewritten.
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<int>("code");
        QTest::newRow("missing") << QByteArray() << 204;
        QTest::newRow("not XML") << QByteArray("<PrinterList><SetupList>") << 205;
        QTest::newRow("no AllPrinterList") << QByteArray("<PrinterList><SetupList/></PrinterList>") << 205;
        QTest::newRow("Count not a number")
            << QByteArray("<PrinterList><AllPrinterList Count=\"x\"/><SetupList/></PrinterList>") << 205;
    }
    void unusableCatalogueStopsTheStart()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, code);
        Host host;
        // Removed first so the "missing" row really starts without a file; the other rows write
        // their own content over it.
        QFile::remove(host.file("Printerlist.xml"));
        if (!content.isEmpty())
            QVERIFY(writeFile(host.file("Printerlist.xml"), content));
        QCOMPARE(host.start(), code);
        QCOMPARE(host.errors->size(), 1);
        // Exactly one error is expected, carrying the same code that Initialize returned, the
        // catalogue's file name and the function string.
        QCOMPARE(host.errors->at(0), (QVariantList { code, "Printerlist.xml", "QAbout::InitPrinterList" }));
        // The list view never receives the page's model. qobject_cast of a null model is null, so
        // a view left without any model also passes.
        QVERIFY(!qobject_cast<StringListModel *>(host.child<QListView>("q_listviewPrinter")->model()));
        // Initialize stops before it creates the alarm log or sets the version label, which keeps
        // its placeholder text.
        QVERIFY(!QFile::exists(host.file("alarmlog.txt")));
        QCOMPARE(host.label("q_lbSystemVersion"), QStringLiteral("TextLabel"));
        if (content.isEmpty())
            QVERIFY(!QFile::exists(host.file("Printerlist.xml"))); // nothing made up in its place
        else
            QCOMPARE(readAll(host.file("Printerlist.xml")), content);
    }

    // The button offers a change only for another printer than the one
    // the file installs; after a change the running printer is "another"
    // again, so the operator can go back before restarting.
    void choosingAndSettingUpAPrinter()
    {
        Host host;
        QCOMPARE(host.start(), 0);
        // The window is sized and shown so that clickRow hits real row rectangles.
        host.window.resize(1600, 800);
        host.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        auto *setup = host.child<QPushButton>("q_btnSetupPrinter");
        // Row 2 is not the installed printer, so the button enables; row 0 is, so it disables
        // again.
        host.clickRow(2);
        QVERIFY(setup->isEnabled());
        host.clickRow(0); // ZUVuvero, installed
        QVERIFY(!setup->isEnabled());
        host.clickRow(3);
        QVERIFY(setup->isEnabled());

        // The queued Yes is consumed by the restart notice shown after the catalogue is saved.
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        QTest::mouseClick(setup, Qt::LeftButton);
        QCOMPARE(VexlorMessage::lastTitle(), QStringLiteral("XQVexlor"));
        QCOMPARE(VexlorMessage::lastText(),
            QStringLiteral("Please restart the software to make the change take effect."));
        // After the change the selected row is the installed one, so the button turns off.
        QVERIFY(!setup->isEnabled());
        PrinterCatalogue saved;
        QCOMPARE(saved.load(host.file("Printerlist.xml")), 0);
        // Row 3's printer, id 104, is now the installed one, and all five listed printers remain
        // in the file.
        QCOMPARE(saved.installedPrinter().nPrinterID, 104);
        QCOMPARE(saved.printers().size(), 5);
        // Saving leaves no file with kdvsave in its name beside the catalogue.
        QVERIFY(QDir(host.appDir.path()).entryList({ "*kdvsave*" }, QDir::Files).isEmpty());
        // What runs changes only at the next start.
        QCOMPARE(g_nPrinterId, 110);
        QCOMPARE(host.label("q_lbPrinterName"), QStringLiteral("ZUVuvero"));

        // The file now installs row 3, so row 0 counts as another printer and can be chosen again.
        host.clickRow(0);
        QVERIFY(setup->isEnabled());
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        QTest::mouseClick(setup, Qt::LeftButton);
        QCOMPARE(saved.load(host.file("Printerlist.xml")), 0);
        QCOMPARE(saved.installedPrinter().nPrinterID, 110);
    }

    // A catalogue that cannot be written is reported, not taken for done.
    void failedSetupIsReported()
    {
        Host host;
        QCOMPARE(host.start(), 0);
        const QString path = host.file("Printerlist.xml");
        // A folder of the same name takes the file's place, so writing the catalogue must fail.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(host.appDir.path()).mkdir("Printerlist.xml"));
        host.page->slot_ChoicePrinter(host.child<QListView>("q_listviewPrinter")->model()->index(1, 0));
        auto *setup = host.child<QPushButton>("q_btnSetupPrinter");
        QVERIFY(setup->isEnabled());
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        setup->click();
        QCOMPARE(VexlorMessage::lastTitle(), QStringLiteral("XQVexlor"));
        // The failure message names the path in the platform's native separators.
        QVERIFY(VexlorMessage::lastText().contains(QDir::toNativeSeparators(path)));
        // The button stays enabled so the operator can try again.
        QVERIFY(setup->isEnabled());
        QCOMPARE(host.errors->size(), 1);
        // The failed write emits one error with code 204; the folder is left in place and no
        // kdvsave file remains.
        QCOMPARE(host.errors->at(0).at(0).toInt(), 204);
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir(host.appDir.path()).entryList({ "*kdvsave*" }, QDir::Files).isEmpty());
    }

    // Every line break is one TAB in the file; reading the log back turns
    // each TAB into a line break.
    void alarmTextRoundTrips_data()
    {
        // Each row holds the text passed in, what the slot turns it into, and what a reload of the
        // log shows.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("two lines") << "Head 1 too hot\nprinting stopped"
                                   << "Head 1 too hot\tprinting stopped"
                                   << "Head 1 too hot\nprinting stopped";
        // CR LF counts as one break and a lone CR as another, so "a\r\nb\rc" is stored as
        // "a\tb\tc".
        QTest::newRow("CR LF and CR") << "a\r\nb\rc"
                                      << "a\tb\tc"
                                      << "a\nb\nc";
        QTest::newRow("a TAB comes back as a break") << "x\ty"
                                                     << "x\ty"
                                                     << "x\ny";
        QTest::newRow("beyond ASCII") << "喷头温度过高\n停止 ü"
                                      << "喷头温度过高\t停止 ü"
                                      << "喷头温度过高\n停止 ü";
        // Percent signs pass through untouched, so the text is never used as a format string.
        QTest::newRow("percent signs") << "%1 %2\n100%"
                                       << "%1 %2\t100%"
                                       << "%1 %2\n100%";
    }
    void alarmTextRoundTrips()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(QString, readBack);
        Host host;
        QCOMPARE(host.start(), 0);
        // Taking the date before and after the call brackets the alarm's timestamp.
        const QString dayBefore = QDate::currentDate().toString("yyyy-MM-dd");
        QCOMPARE(alarm(host.page, text), stored); // the caller's string is changed
        const QString dayAfter = QDate::currentDate().toString("yyyy-MM-dd");
        QCOMPARE(host.alarms()->rowCount(), 1);
        const QStringList shown = rowTexts(host.alarms(), 0);
        QCOMPARE(shown.at(0), QStringLiteral("1"));
        // Around midnight the row may carry either day.
        QVERIFY2(shown.at(1) == dayBefore || shown.at(1) == dayAfter, qPrintable(shown.at(1)));
        const QString date = shown.at(1);
        // The live row shows the text as given; only rows read back from the file have their TABs
        // turned into breaks.
        QCOMPARE(shown.at(3), text);

        // The header and one row each end in '\n', so splitting yields three pieces, the last one
        // empty.
        const QList<QByteArray> lines = readAll(host.file("alarmlog.txt")).split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0) + '\n', kHeader);
        QCOMPARE(
            QString::fromUtf8(lines.at(1)), QStringLiteral("1\t%1\t%2\t\t%3").arg(date, shown.at(2), stored));
        QVERIFY(lines.at(2).isEmpty());

        // A second page reads the log the first one wrote; it lives on the stack, so it is
        // destroyed before the host.
        QAbout again(&host.window);
        QCOMPARE(again.Initialize(), 0);
        auto *table = again.findChild<QTableWidget *>("q_tabWidgetAlarmList");
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(rowTexts(table, 0), (QStringList { "1", date, shown.at(2), readBack }));
    }

    // A log that is already there is shown and continued; a last line cut
    // short (a crash while writing) does not swallow the next alarm.
    void existingLogIsShownAndContinued()
    {
        Host host;
        // The first row's contents hold a TAB, and the last row has no final newline, as if
        // writing had stopped.
        QVERIFY(writeFile(host.file("alarmlog.txt"),
            kHeader + "1\t2026-12-01\t08:00:00\t\tfirst\tline\n2\t2026-12-02\t09:00:00\t\tcut"));
        QCOMPARE(host.start(), 0);
        QCOMPARE(host.alarms()->rowCount(), 2);
        QCOMPARE(rowTexts(host.alarms(), 0), (QStringList { "1", "2026-12-01", "08:00:00", "first\nline" }));
        QCOMPARE(rowTexts(host.alarms(), 1), (QStringList { "2", "2026-12-02", "09:00:00", "cut" }));
        alarm(host.page, QStringLiteral("third"));
        const QList<QByteArray> lines = readAll(host.file("alarmlog.txt")).split('\n');
        // Five pieces are expected: the header, three rows and the empty tail. The page therefore
        // ends the cut row before appending, and that row stays whole.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(2), QByteArray("2\t2026-12-02\t09:00:00\t\tcut"));
        // The new row is numbered 3, continuing after the two rows already in the log.
        QVERIFY(lines.at(3).startsWith("3\t"));
        QVERIFY(lines.at(3).endsWith("\t\tthird"));
        QCOMPARE(rowTexts(host.alarms(), 2).at(0), QStringLiteral("3"));
        // A host that initialises again sees each alarm once.
        QCOMPARE(host.page->Initialize(), 0);
        QCOMPARE(host.alarms()->rowCount(), 3);
    }

    void clearLeavesOnlyTheHeader()
    {
        Host host;
        QCOMPARE(host.start(), 0);
        alarm(host.page, QStringLiteral("one"));
        alarm(host.page, QStringLiteral("two"));
        QCOMPARE(host.alarms()->rowCount(), 2);
        host.child<QPushButton>("q_btnClearErrLogs")->click();
        QCOMPARE(host.alarms()->rowCount(), 0);
        QCOMPARE(readAll(host.file("alarmlog.txt")), kHeader);
        alarm(host.page, QStringLiteral("after"));
        // Numbering starts again at 1 after a clear, following the rows in the log rather than a
        // running count.
        QCOMPARE(rowTexts(host.alarms(), 0).at(0), QStringLiteral("1"));
        const QList<QByteArray> lines = readAll(host.file("alarmlog.txt")).split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(1).startsWith("1\t"));
    }

    // A log the page cannot open (a folder of its name, or a pipe, which
    // would block an ordinary open for good) leaves the table empty, writes
    // nothing, is never replaced and is reported once.
    void unopenableAlarmLog_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("folder") << false;
        QTest::newRow("pipe") << true;
    }
    void unopenableAlarmLog()
    {
        QFETCH(bool, pipe);
        Host host;
        const QString log = host.file("alarmlog.txt");
        // mkfifo creates a named pipe with mode 0600; the other row uses a folder of the log's
        // name.
        QVERIFY(pipe ? ::mkfifo(QFile::encodeName(log).constData(), 0600) == 0 : QDir().mkdir(log));
        // The start still returns 0; the unopenable log only emits one error with code 204.
        QCOMPARE(host.start(), 0);
        QCOMPARE(host.errors->size(), 1);
        QCOMPARE(host.errors->at(0).at(0).toInt(), 204);
        // The slot still rewrites the text, but no row is added to the table.
        QCOMPARE(alarm(host.page, QStringLiteral("a\nb")), QStringLiteral("a\tb"));
        QCOMPARE(host.alarms()->rowCount(), 0);
        host.page->slot_ClearErrLogs();
        QCOMPARE(host.alarms()->rowCount(), 0);
        // Neither clearing nor logging replaced the folder or pipe with a regular file.
        QCOMPARE(QFileInfo(log).isDir(), !pipe);
        QVERIFY(QFileInfo::exists(log) && !QFileInfo(log).isFile());
        // Nor is it read for an export.
        FileDialogs::setNextSaveFileName(QDir(host.appDir.path()).filePath(QStringLiteral("alarms.xlsx")));
        // The queued Yes is consumed by the failure message.
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        QVERIFY(!host.page->slot_ErrLogsExport());
        QCOMPARE(VexlorMessage::lastText(), QStringLiteral("Export alarm log file failed"));
    }

    // Whole metres or feet at the start and after an increment, two
    // decimals after a unit change.
    void totalPrintedLength_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("afterIncrement");
        QTest::addColumn<QString>("afterUnitChange");
        // 1000 m is shown as 3280 feet. After adding 0.6, 1000.6 m shows as 1000m and 3282.81 ft
        // as 3282feet, so whole values are cut, not rounded.
        QTest::newRow("metres") << 0 << "1000m"
                                << "1000m"
                                << "1000.60m";
        QTest::newRow("feet") << 1 << "3280feet"
                              << "3282feet"
                              << "3282.81feet";
    }
    void totalPrintedLength()
    {
        QFETCH(int, unit);
        QFETCH(QString, atStart);
        QFETCH(QString, afterIncrement);
        QFETCH(QString, afterUnitChange);
        Host host;
        // Written before start so that Initialize reads them: the length in metres and the unit, 0
        // or 1.
        QVERIFY(host.appDir.setSetting("ZR", "totalprintedlength", "1000"));
        QVERIFY(host.appDir.setSetting("ZR", "systemofunit", QString::number(unit)));
        QCOMPARE(host.start(), 0);
        QCOMPARE(host.label("q_lbTotalPrintedLen"), atStart);
        // The unit is not toggled; the label is redrawn in the stored unit with two decimals, for
        // example 3280.84feet for 1000 m.
        host.page->slot_InchAndMMChanged();
        QCOMPARE(host.label("q_lbTotalPrintedLen"),
            unit ? QStringLiteral("3280.84feet") : QStringLiteral("1000.00m"));
        host.page->slot_UpdateTotalPrintedLength(0.6);
        QCOMPARE(host.label("q_lbTotalPrintedLen"), afterIncrement);
        // The stored total stays in metres whatever unit is shown: 1000 + 0.6 = 1000.6 in both
        // rows.
        QCOMPARE(host.appDir.setting("ZR", "totalprintedlength").toDouble(), 1000.6);
        host.page->slot_InchAndMMChanged();
        QCOMPARE(host.label("q_lbTotalPrintedLen"), afterUnitChange);
        host.page->slot_ShowPeripheralsInfo(QStringLiteral("FW 2.3"));
        QCOMPARE(host.label("q_lbPeripheralVersion"), QStringLiteral("FW 2.3"));
    }

    // The workbook holds exactly the table: numbers as numbers, line breaks
    // kept, the header bold on grey.
    void alarmWorkbookHoldsTheTable()
    {
        Host host;
        QCOMPARE(host.start(), 0);
        alarm(host.page, QStringLiteral("Head 2 voltage low\nchecked"));
        alarm(host.page, QStringLiteral("墨水不足"));
        QTemporaryDir out;
        const QString path = out.filePath("alarms.xlsx");
        // One file name for the save dialog and one Yes for the "open it?" question; that Yes
        // makes the page ask LocalFileOpener for the file's URL.
        FileDialogs::setNextSaveFileName(path);
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        QVERIFY(host.page->slot_ErrLogsExport());
        QCOMPARE(FileDialogs::lastCaption(), QStringLiteral("Save as"));
        QCOMPARE(FileDialogs::lastFilter(), QStringLiteral("Excel文件(*.xlsx)"));
        QCOMPARE(VexlorMessage::lastTitle(), QStringLiteral("Export Finished"));
        // The trailing spaces are part of the question text and must match exactly.
        QCOMPARE(VexlorMessage::lastText(), QStringLiteral("Open the exported file?       "));
        QCOMPARE(LocalFileOpener::recordedUrls(), QList<QUrl> { QUrl::fromLocalFile(path) });

        XlsxSheet sheet;
        QVERIFY2(sheet.load(path), qPrintable(sheet.error()));
        const QStringList headers { "Num", "Date", "Time", "Contents" };
        for (int c = 0; c < 4; ++c) {
            // Header cells A1 to D1 are addressed by adding the column index to 'A'.
            const XlsxSheet::Cell h = sheet.cell(QString(QChar('A' + c)) + "1");
            QCOMPARE(h.text, headers.at(c));
            QVERIFY(h.bold);
            // The fill is compared as an ARGB hex string.
            QCOMPARE(h.fill, QStringLiteral("FFBFBFBF"));
            QCOMPARE(h.horizontal, QStringLiteral("center"));
        }
        // Widths are in character units, compared within one unit, using XlsxSheet's column
        // numbering.
        QVERIFY(qAbs(sheet.columnWidth(1) - 8) < 1.0);
        QVERIFY(qAbs(sheet.columnWidth(2) - 12) < 1.0);
        // One header row plus one row per alarm.
        QCOMPARE(sheet.rowCount(), 3);
        for (int r = 0; r < 2; ++r) {
            const QStringList shown = rowTexts(host.alarms(), r);
            const QString row = QString::number(r + 2);
            // The number column is stored as a number, not as text.
            QVERIFY(sheet.cell("A" + row).number);
            QCOMPARE(sheet.text("A" + row), shown.at(0));
            QCOMPARE(sheet.text("B" + row), shown.at(1));
            QCOMPARE(sheet.text("C" + row), shown.at(2));
            QCOMPARE(sheet.text("D" + row), shown.at(3));
        }
        QCOMPARE(sheet.text("D2"), QStringLiteral("Head 2 voltage low\nchecked"));
    }

    // An alarm the workbook format cannot hold (above 32,767 characters)
    // takes the text route: the log itself is copied.
    void textRouteCopiesTheLog()
    {
        Host host;
        QCOMPARE(host.start(), 0);
        // 33000 characters is more than a workbook cell may hold, so the export takes the text
        // route.
        alarm(host.page, QString(33000, QLatin1Char('x')));
        QTemporaryDir out;
        // Answers are consumed in order: the first name goes to the workbook save dialog, the
        // second to the text save dialog shown after the tip.
        FileDialogs::setNextSaveFileName(out.filePath("alarms.xlsx"));
        FileDialogs::setNextSaveFileName(out.filePath("alarms.txt"));
        VexlorMessage::setNextAnswer(VexlorMessage::Yes); // "Export Tips"
        VexlorMessage::setNextAnswer(VexlorMessage::No); // do not open it
        QVERIFY(host.page->slot_ErrLogsExport());
        QCOMPARE(FileDialogs::lastFilter(), QStringLiteral("Txt文件(*.txt)"));
        // The exported file is a byte-for-byte copy of the log.
        QCOMPARE(readAll(out.filePath("alarms.txt")), readAll(host.file("alarmlog.txt")));
        // Nothing is written under the workbook name that was chosen first.
        QVERIFY(!QFile::exists(out.filePath("alarms.xlsx")));
        QVERIFY(LocalFileOpener::recordedUrls().isEmpty());
    }

    // A folder of the chosen name, on the text route a file that is already
    // there, and a folder nobody may write into (not even root): the
    // failure text, and nothing written or replaced.
    void exportFailures_data()
    {
        QTest::addColumn<bool>("textRoute");
        QTest::addColumn<QString>("folder"); // empty: a fresh temporary folder
        QTest::newRow("workbook onto a folder") << false << QString();
        QTest::newRow("text onto an existing file") << true << QString();
#ifdef Q_OS_LINUX
        QTest::newRow("workbook into a read-only folder") << false << QStringLiteral("/proc");
        QTest::newRow("text into a read-only folder") << true << QStringLiteral("/proc");
#endif
    }
    void exportFailures()
    {
        QFETCH(bool, textRoute);
        QFETCH(QString, folder);
        Host host;
        QCOMPARE(host.start(), 0);
        alarm(host.page, textRoute ? QString(33000, QLatin1Char('x')) : QStringLiteral("short"));
        QTemporaryDir out;
        // A folder named like the workbook and a file named like the text export, so both routes
        // hit an existing name.
        QVERIFY(QDir(out.path()).mkdir("taken.xlsx"));
        QVERIFY(writeFile(out.filePath("taken.txt"), "keep me"));
        // /proc admits no new files even for root, so those rows fail whatever user runs the
        // tests.
        const QDir target(folder.isEmpty() ? out.path() : folder);
        FileDialogs::setNextSaveFileName(target.filePath("taken.xlsx"));
        // The text route asks for a second file name and shows the tip first, so both need
        // answers.
        if (textRoute) {
            FileDialogs::setNextSaveFileName(target.filePath("taken.txt"));
            VexlorMessage::setNextAnswer(VexlorMessage::Yes); // "Export Tips"
        }
        // This Yes is consumed by the failure message.
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        QVERIFY(!host.page->slot_ErrLogsExport());
        QCOMPARE(VexlorMessage::lastTitle(), QStringLiteral("Tip"));
        QCOMPARE(VexlorMessage::lastText(), QStringLiteral("Export alarm log file failed"));
        // The file and folder that were already there are unchanged, and nothing else appears
        // beside them.
        QCOMPARE(readAll(out.filePath("taken.txt")), QByteArray("keep me"));
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            (QStringList { "taken.txt", "taken.xlsx" }));
        // In /proc no file of the chosen name is created.
        if (!folder.isEmpty())
            QCOMPARE(target.entryList({ "taken*" }), QStringList());
        QVERIFY(LocalFileOpener::recordedUrls().isEmpty());
    }

    void cancelledExportsDoNothing()
    {
        Host host;
        QCOMPARE(host.start(), 0);
        // An empty name stands for a cancelled dialog; the workbook export then returns false.
        FileDialogs::setNextSaveFileName(QString());
        QVERIFY(!host.page->slot_ErrLogsExport());
        FileDialogs::setNextExistingDirectory(QString());
        host.page->slot_LogExport();
        // The caption shows that the log export did ask for a directory before stopping at the
        // cancel.
        QCOMPARE(FileDialogs::lastCaption(), QStringLiteral("保存于..."));
    }

    // The logs of the application directory replace whatever the "log"
    // folder held; other files stay where they are.
    void logExportReplacesTheFolder()
    {
        Host host;
        QCOMPARE(host.start(), 0);
        // Both the current diagnostic log and its numbered predecessor must be exported.
        QVERIFY(writeFile(host.file("logrd.txt"), "diagnostic"));
        QVERIFY(writeFile(host.file("logrd.txt.1"), "older diagnostic"));
        QVERIFY(writeFile(host.file("loguser.txt"), "user"));
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkdir("log"));
        // Stale content in the target "log" folder: one file to be overwritten and one the export
        // must remove.
        QVERIFY(writeFile(out.filePath("log/logrd.txt"), "stale"));
        QVERIFY(writeFile(out.filePath("log/old.txt"), "stale"));
        FileDialogs::setNextExistingDirectory(out.path());
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        host.child<QPushButton>("q_btnOperlogogExport")->click();
        QCOMPARE(VexlorMessage::lastTitle(), QStringLiteral("Tip"));
        QCOMPARE(VexlorMessage::lastText(), QStringLiteral("Export log successfully"));
        // entryList sorts by name, so the list compares in this order; old.txt is gone, and no
        // other file of the application directory is copied.
        QCOMPARE(QDir(out.filePath("log")).entryList(QDir::Files),
            (QStringList { "logrd.txt", "logrd.txt.1", "loguser.txt" }));
        QCOMPARE(readAll(out.filePath("log/logrd.txt")), QByteArray("diagnostic"));
        QCOMPARE(readAll(out.filePath("log/loguser.txt")), QByteArray("user"));
    }

    // "log" is a file of the operator's, or the folder takes nothing: the
    // export fails and the file stays.
    void logExportFailures_data()
    {
        QTest::addColumn<QString>("folder"); // empty: a fresh temporary folder with a file "log"
        QTest::newRow("log is a file") << QString();
#ifdef Q_OS_LINUX
        QTest::newRow("read-only folder") << QStringLiteral("/proc");
#endif
    }
    void logExportFailures()
    {
        QFETCH(QString, folder);
        Host host;
        QCOMPARE(host.start(), 0);
        QVERIFY(writeFile(host.file("loguser.txt"), "user"));
        QTemporaryDir out;
        // The file "log" in the fresh folder is also created for the /proc row, where it is only
        // checked to stay unchanged.
        QVERIFY(writeFile(out.filePath("log"), "a file"));
        FileDialogs::setNextExistingDirectory(folder.isEmpty() ? out.path() : folder);
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        host.page->slot_LogExport();
        QCOMPARE(VexlorMessage::lastText(), QStringLiteral("Export log failed"));
        QCOMPARE(readAll(out.filePath("log")), QByteArray("a file"));
        // In /proc no "log" entry is created.
        if (!folder.isEmpty())
            QVERIFY(!QFileInfo::exists(QDir(folder).filePath("log")));
    }
};

// QTEST_MAIN makes the application object the widgets need and runs every test slot.
QTEST_MAIN(tst_QAbout)
#include "tst_qabout.moc"
