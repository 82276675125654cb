// The print-history dialog over a real settings file: the table it shows,
// what its buttons emit, and its export read back from the file it wrote.
#include "FileDialogs.h"
#include "LocalFileOpener.h"
#include "PrnFileInfo.h"
#include "QHistory.h"
#include "VexlorMessage.h"
#include "support/TestAppDir.h"
#include "support/XlsxSheet.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

namespace {

// Builds one finished job from a path, a date, a time and a length. Both printed lengths get the
// same value, so the length column matches whichever of the two the dialog reads.
_PRNFILE_INFO finishedJob(const QString &path, const QString &date, const QString &time, double latest)
{
    _PRNFILE_INFO job;
    job.file = QFileInfo(path);
    job.PrintDate = date;
    job.PrintTime = time;
    job.LatestPrinted = latest;
    job.TotalPrinted = latest;
    return job;
}

// In the order jobs finished: the last one is the newest.
QList<_PRNFILE_INFO> threeFinished()
{
    // The middle job's folder has letters beyond ASCII and a dot (a.b), which the export tests
    // rely on. The dates keep their trailing space, and the table shows them unchanged. The
    // lengths 1.5, 12.0 and 0.25 m show as 1.50, 12.00 and 0.25 in metres.
    return { finishedJob(QStringLiteral("/home/op/jobs/first.prn"), QStringLiteral("2026-12-10 "),
                 QStringLiteral("08:00:01"), 1.5),
        finishedJob(QStringLiteral("/home/op/作业/a.b/海报.prt"), QStringLiteral("2026-12-11 "),
            QStringLiteral("09:30:00"), 12.0),
        finishedJob(QStringLiteral("/home/op/jobs/newest.prn"), QStringLiteral("2026-12-12 "),
            QStringLiteral("17:05:59"), 0.25) };
}

// Every column except the check column is read from a QLabel placed as the cell widget, not from
// an item. A cell with no label gives the text <no cell>, so a missing cell fails the comparison
// with a readable value.
QString cellText(QHistory &dialog, int row, int column)
{
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("q_tbWgtHistoryList"));
    auto *label = qobject_cast<QLabel *>(table->cellWidget(row, column));
    return label ? label->text() : QStringLiteral("<no cell>");
}

// Returns an empty array when the file can't be opened, so a missing export fails the byte
// comparison in the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test opens its own Fixture, so the dialog, its finished list and the settings file never
// carry over from one test to the next. init and cleanup bracket every test with empty answer
// queues.
class tst_QHistory : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Declared first, so it is destroyed last, after the dialog. The unit setting the dialog
        // is built against is written into it.
        TestAppDir appDir;
        // The dialog is handed this list's address, so the list is declared before the dialog and
        // outlives it. Tests edit it in place and call Init again.
        QList<_PRNFILE_INFO> finished = threeFinished();
        std::unique_ptr<QHistory> dialog;
        // Looked up by object name after Init; it belongs to the dialog.
        QTableWidget *table = nullptr;
    };

    // Writes the unit setting (1 for feet, 0 for metres) before the dialog is built and given the
    // list, because the length header and values are checked against that setting. Returns null
    // when the directory is unusable or the setting can't be stored, and every caller checks that
    // with QVERIFY.
    static std::unique_ptr<Fixture> open(bool feet)
    {
        auto f = std::make_unique<Fixture>();
        if (!f->appDir.isValid()
            || !f->appDir.setSetting(QStringLiteral("ZR"), QStringLiteral("systemofunit"),
                feet ? QStringLiteral("1") : QStringLiteral("0")))
            return nullptr;
        f->dialog = std::make_unique<QHistory>();
        f->dialog->Init(&f->finished);
        f->table = f->dialog->findChild<QTableWidget *>(QStringLiteral("q_tbWgtHistoryList"));
        return f;
    }

    // Finds a button by its object name; returns null when the dialog has no button of that name.
    static QPushButton *button(QHistory &dialog, const char *name)
    {
        return dialog.findChild<QPushButton *>(QLatin1String(name));
    }

private slots:
    // Empties the queued file-dialog and message answers and turns on recording of opened files,
    // which the export tests read back. Each test therefore starts with nothing pending.
    void init()
    {
        FileDialogs::clearNextAnswers();
        VexlorMessage::clearNextAnswers();
        LocalFileOpener::setRecording(true);
    }
    // Every queued answer must have been used. One left over means the dialog asked fewer
    // questions than the test planned for.
    void cleanup()
    {
        QCOMPARE(FileDialogs::pendingAnswerCount(), 0);
        QCOMPARE(VexlorMessage::pendingAnswerCount(), 0);
    }

    // Lengths are listed in row order, newest first. In feet, 0.25 m is 0.82 (0.25 × 3.2808 =
    // 0.820) and 12 m is 39.37 (12 × 3.2808 = 39.37).
    void newestFirstInTheDisplayUnit_data()
    {
        QTest::addColumn<bool>("feet");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("lengths");
        QTest::newRow("metres") << false << "Printed Len(m)" << QStringList { "0.25", "12.00", "1.50" };
        // 1.5 m is 4.92 feet.
        QTest::newRow("feet") << true << "Printed Len(feet)" << QStringList { "0.82", "39.37", "4.92" };
    }
    // Row 0 holds the newest job and row 2 the first one. Column 0 carries an unchecked, checkable
    // item, and columns 1 to 4 carry labels.
    void newestFirstInTheDisplayUnit()
    {
        QFETCH(bool, feet);
        QFETCH(QString, header);
        QFETCH(QStringList, lengths);
        auto f = open(feet);
        QVERIFY(f);
        QCOMPARE(f->table->rowCount(), 3);
        QCOMPARE(f->table->horizontalHeaderItem(4)->text(), header);
        QCOMPARE(cellText(*f->dialog, 0, 1), QStringLiteral("/home/op/jobs/newest.prn"));
        QCOMPARE(cellText(*f->dialog, 0, 2), QStringLiteral("2026-12-12 "));
        QCOMPARE(cellText(*f->dialog, 0, 3), QStringLiteral("17:05:59"));
        QCOMPARE(cellText(*f->dialog, 2, 1), QStringLiteral("/home/op/jobs/first.prn"));
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(cellText(*f->dialog, r, 4), lengths.at(r));
            const QTableWidgetItem *check = f->table->item(r, 0);
            QVERIFY(check);
            QCOMPARE(check->checkState(), Qt::Unchecked);
            QCOMPARE(check->flags(),
                Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        }
        // The delete button exists but is hidden and disabled, so the dialog offers no deletion of
        // its own.
        QVERIFY(button(*f->dialog, "q_btnDelete")->isHidden());
        QVERIFY(!button(*f->dialog, "q_btnDelete")->isEnabled());
        QCOMPARE(f->table->columnWidth(1), 400);
        QCOMPARE(f->table->selectionMode(), QAbstractItemView::SingleSelection);
    }

    // A null list and an empty one both leave no rows. The same dialog also accepts a second Init.
    void emptyOrMissingListShowsNoRows()
    {
        TestAppDir appDir;
        QHistory dialog;
        dialog.Init(nullptr);
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("q_tbWgtHistoryList"));
        QCOMPARE(table->rowCount(), 0);
        QList<_PRNFILE_INFO> none;
        dialog.Init(&none);
        QCOMPARE(table->rowCount(), 0);
    }

    // Rows show the newest first; the signal names the finished list's index.
    void activateNamesCheckedJobsInRowOrder()
    {
        auto f = open(false);
        QVERIFY(f);
        QSignalSpy activated(f->dialog.get(), &QHistory::signal_ActivateFinishedPrnFile);
        QSignalSpy deleted(f->dialog.get(), &QHistory::signal_DeleteFinishedPrnFile);
        // Row 0 is the newest job (index 2 in the list) and row 2 is the first (index 0). The
        // signal therefore carries 2 and then 0, in row order.
        f->table->item(0, 0)->setCheckState(Qt::Checked);
        f->table->item(2, 0)->setCheckState(Qt::Checked);
        button(*f->dialog, "q_btnActivate")->click();
        QCOMPARE(activated.size(), 2);
        QCOMPARE(activated.at(0).at(0).toInt(), 2);
        QCOMPARE(activated.at(1).at(0).toInt(), 0);
        // Activating must not also request a deletion.
        QCOMPARE(deleted.size(), 0);
    }

    // Archiving takes the oldest jobs off the front of the finished list: the
    // bottom rows go, and the checked rows left still name their own jobs.
    void archivedJobsLeaveFromTheBottom_data()
    {
        // Each row gives the jobs archived, the expected bottom row's file, and the list indexes
        // emitted from top to bottom. With one archived, the list becomes the non-ASCII job
        // followed by the newest, so the rows name 1 and 0. A negative count removes nothing, and
        // a count above three empties the table.
        QTest::addColumn<int>("archived");
        QTest::addColumn<QString>("bottom"); // empty: no rows left
        QTest::addColumn<QList<int>>("indexes");
        QTest::newRow("none") << 0 << "/home/op/jobs/first.prn" << QList<int> { 2, 1, 0 };
        QTest::newRow("the oldest") << 1 << "/home/op/作业/a.b/海报.prt" << QList<int> { 1, 0 };
        QTest::newRow("all") << 3 << "" << QList<int>();
        QTest::newRow("more than shown") << 5 << "" << QList<int>();
        QTest::newRow("a negative count") << -1 << "/home/op/jobs/first.prn" << QList<int> { 2, 1, 0 };
    }
    // Every row is checked before archiving. The emitted indexes then show both which rows remain
    // and that each one was renumbered from the new front of the list.
    void archivedJobsLeaveFromTheBottom()
    {
        QFETCH(int, archived);
        QFETCH(QString, bottom);
        QFETCH(QList<int>, indexes);
        auto f = open(false);
        QVERIFY(f);
        for (int r = 0; r < 3; ++r)
            f->table->item(r, 0)->setCheckState(Qt::Checked);
        f->dialog->slot_FinishedJobsArchived(archived);
        QCOMPARE(f->table->rowCount(), indexes.size());
        // When rows remain, the top one is still the newest job and the bottom one is the oldest
        // job not archived.
        if (!bottom.isEmpty()) {
            QCOMPARE(cellText(*f->dialog, 0, 1), QStringLiteral("/home/op/jobs/newest.prn"));
            QCOMPARE(cellText(*f->dialog, indexes.size() - 1, 1), bottom);
        }
        QSignalSpy activated(f->dialog.get(), &QHistory::signal_ActivateFinishedPrnFile);
        button(*f->dialog, "q_btnActivate")->click();
        QList<int> emitted;
        for (const QList<QVariant> &args : qAsConst(activated))
            emitted << args.at(0).toInt();
        QCOMPARE(emitted, indexes);
    }

    void clearEmptiesTheCellsButKeepsTheRows()
    {
        auto f = open(false);
        QVERIFY(f);
        QSignalSpy cleared(f->dialog.get(), &QHistory::signal_ClearFinishedPrnFiles);
        f->table->item(1, 0)->setCheckState(Qt::Checked);
        // Clearing emits one signal and keeps all three rows, but removes each check item and each
        // cell label. With no check items left, Activate emits nothing.
        button(*f->dialog, "q_btnClear")->click();
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(f->table->rowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            QVERIFY(!f->table->item(r, 0));
            for (int c = 1; c < 5; ++c)
                QVERIFY(!f->table->cellWidget(r, c));
        }
        QSignalSpy activated(f->dialog.get(), &QHistory::signal_ActivateFinishedPrnFile);
        button(*f->dialog, "q_btnActivate")->click();
        QCOMPARE(activated.size(), 0);
    }

    // The workbook holds exactly the table, in a folder with a dot and
    // letters beyond ASCII; the operator is asked whether to open it.
    void exportWritesTheWorkbook_data()
    {
        QTest::addColumn<bool>("feet");
        QTest::addColumn<int>("answer");
        QTest::newRow("metres, opened") << false << int(VexlorMessage::Yes);
        QTest::newRow("feet, not opened") << true << int(VexlorMessage::No);
    }
    void exportWritesTheWorkbook()
    {
        QFETCH(bool, feet);
        QFETCH(int, answer);
        auto f = open(feet);
        QVERIFY(f);
        // The target folder has a dot and letters beyond ASCII. The name is given without an
        // extension, and the dialog adds .xlsx, which the path in written depends on.
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkpath(QStringLiteral("导出.d")));
        const QString path = out.filePath(QStringLiteral("导出.d/history"));
        FileDialogs::setNextSaveFileName(path);
        VexlorMessage::setNextAnswer(answer);
        button(*f->dialog, "q_btnExport")->click();

        // Caption, filter and message texts are compared verbatim, including the trailing spaces
        // of the question.
        QCOMPARE(FileDialogs::lastCaption(), QStringLiteral("Save as"));
        QCOMPARE(FileDialogs::lastFilter(), QStringLiteral("Excel文件(*.xlsx)"));
        QCOMPARE(VexlorMessage::lastTitle(), QStringLiteral("Export Finished"));
        QCOMPARE(VexlorMessage::lastText(), QStringLiteral("Open the exported file?       "));
        const QString written = path + QStringLiteral(".xlsx");
        // The workbook is opened only when the operator answers Yes; with No, nothing is recorded.
        QCOMPARE(LocalFileOpener::recordedUrls(),
            answer == VexlorMessage::Yes ? QList<QUrl> { QUrl::fromLocalFile(written) } : QList<QUrl>());

        // The header row has five bold, grey-filled (FFBFBFBF), centred cells, and the last one's
        // unit follows the setting.
        XlsxSheet sheet;
        QVERIFY2(sheet.load(written), qPrintable(sheet.error()));
        const QStringList headers { "No.", "File Name", "Print Date", "Print Time",
            feet ? "Printed Len(feet)" : "Printed Len(m)" };
        const QString columns = QStringLiteral("ABCDE");
        for (int c = 0; c < 5; ++c) {
            const XlsxSheet::Cell h = sheet.cell(columns.at(c) + QStringLiteral("1"));
            QCOMPARE(h.text, headers.at(c));
            QVERIFY(h.bold);
            QCOMPARE(h.fill, QStringLiteral("FFBFBFBF"));
            QCOMPARE(h.horizontal, QStringLiteral("center"));
        }
        // Widths are the table's pixels / 6, plus the file format's padding.
        QVERIFY(qAbs(sheet.columnWidth(2) - 400 / 6) < 1.0);
        // 400 / 6 and 100 / 6 are integer divisions, giving 66 and 16, so the format's padding
        // must stay below one unit.
        QVERIFY(qAbs(sheet.columnWidth(3) - 100 / 6) < 1.0);
        // One header row plus three job rows.
        QCOMPARE(sheet.rowCount(), 4);
        for (int r = 0; r < 3; ++r) {
            const QString row = QString::number(r + 2);
            // Column A holds the row number, 1 to 3, stored as a number; it is not the job's index
            // in the list.
            QVERIFY(sheet.cell(QStringLiteral("A") + row).number);
            QCOMPARE(sheet.text(QStringLiteral("A") + row), QString::number(r + 1));
            QCOMPARE(sheet.text(QStringLiteral("B") + row), cellText(*f->dialog, r, 1));
            QCOMPARE(sheet.text(QStringLiteral("C") + row), cellText(*f->dialog, r, 2));
            QCOMPARE(sheet.text(QStringLiteral("D") + row), cellText(*f->dialog, r, 3));
            const XlsxSheet::Cell length = sheet.cell(QStringLiteral("E") + row);
            // The length is stored as a number. Rounded to two decimals it must equal the table's
            // text, so the sheet may keep more digits than the table shows.
            QVERIFY(length.number);
            QCOMPARE(QString::number(length.text.toDouble(), 'f', 2), cellText(*f->dialog, r, 4));
        }
        // Sheet row 3 holds the second table row, whose non-ASCII path must survive the export.
        QCOMPARE(sheet.text(QStringLiteral("B3")), QStringLiteral("/home/op/作业/a.b/海报.prt"));
    }

    void cancelledExportWritesNothing()
    {
        auto f = open(false);
        QVERIFY(f);
        // An empty name is what a cancelled save dialog returns. Nothing is opened, and no message
        // answer is queued.
        FileDialogs::setNextSaveFileName(QString());
        button(*f->dialog, "q_btnExport")->click();
        QVERIFY(LocalFileOpener::recordedUrls().isEmpty());
    }

    // A target that cannot be written is reported with its path; nothing is
    // left in its place and the history is as it was.
    void unwritableTargetIsReported()
    {
        auto f = open(false);
        QVERIFY(f);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("taken.xlsx"));
        // A directory already sits at the target name, so the workbook can't be written there.
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("taken.xlsx")));
        FileDialogs::setNextSaveFileName(path);
        // The failure report must use this answer, because cleanup requires an empty queue.
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        button(*f->dialog, "q_btnExport")->click();

        // The message names the target with native separators. No file is opened, the folder holds
        // only the blocking directory, and neither the list nor the table has changed.
        QCOMPARE(VexlorMessage::lastTitle(), QStringLiteral("Export Failed"));
        QVERIFY(VexlorMessage::lastText().contains(QDir::toNativeSeparators(path)));
        QVERIFY(LocalFileOpener::recordedUrls().isEmpty());
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList { "taken.xlsx" });
        QCOMPARE(f->finished.size(), 3);
        QCOMPARE(f->table->rowCount(), 3);
        QCOMPARE(cellText(*f->dialog, 0, 1), QStringLiteral("/home/op/jobs/newest.prn"));
    }

    // A history the workbook format cannot hold (a cell above 32,767
    // characters) goes the text route: announced, written beside the chosen
    // name in its own folder (not the part after a dot in a folder name).
    void textRouteKeepsTheFolder()
    {
        auto f = open(false);
        QVERIFY(f);
        // 6 + 33000 + 4 = 33010 characters, more than one workbook cell can take.
        const QString longPath
            = QStringLiteral("/jobs/") + QString(33000, QLatin1Char('x')) + QStringLiteral(".prn");
        // The first list entry is the oldest job, so the long path lands in the bottom row. Init
        // rebuilds the table from the edited list.
        f->finished[0].file = QFileInfo(longPath);
        f->dialog->Init(&f->finished);

        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkpath(QStringLiteral("a.b")));
        const QString chosen = out.filePath(QStringLiteral("a.b/h.xlsx"));
        FileDialogs::setNextSaveFileName(chosen);
        VexlorMessage::setNextAnswer(VexlorMessage::Yes); // "Export Tips"
        VexlorMessage::setNextAnswer(VexlorMessage::Yes); // open it
        button(*f->dialog, "q_btnExport")->click();

        // The text file takes the chosen name with .xls in place of .xlsx, inside a.b. The chosen
        // .xlsx itself is never created.
        const QString text = out.filePath(QStringLiteral("a.b/h.xls"));
        QCOMPARE(LocalFileOpener::recordedUrls(), QList<QUrl> { QUrl::fromLocalFile(text) });
        QVERIFY(!QFileInfo::exists(chosen));
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "a.b" });
        QTextCodec *gb2312 = QTextCodec::codecForName("GB2312");
        // The lines are tab-separated, each ends in a tab, and they are joined by newlines with
        // none after the last. The non-ASCII path is encoded as GB2312 and the long ASCII path is
        // written byte for byte.
        const QByteArray expected = QByteArray("No.\tFile Name\tPrint Date\tPrint Time\tPrinted Len(m)\t\n"
                                               "1\t/home/op/jobs/newest.prn\t2026-12-12 \t17:05:59\t0.25\t\n"
                                               "2\t")
            + gb2312->fromUnicode(QStringLiteral("/home/op/作业/a.b/海报.prt"))
            + QByteArray("\t2026-12-11 \t09:30:00\t12.00\t\n3\t") + longPath.toLatin1()
            + QByteArray("\t2026-12-10 \t08:00:01\t1.50\t");
        QCOMPARE(readAll(text), expected);
    }
};

QTEST_MAIN(tst_QHistory)
#include "tst_qhistory.moc"
