// Workbook and text exports: what lands in the file, read back as a
// spreadsheet program would, and what is left when the file cannot be made.
#include "TableExport.h"
#include "support/XlsxSheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

namespace {

// Builds the shared table: four columns given as title, width and number format, where only the
// first and last carry a format, and two rows. The second row's file name mixes CJK, an accented
// letter and a dot inside a folder, and every date ends in a space, so the checks below see
// whether texts travel unchanged.
ExportTable historyLikeTable()
{
    ExportTable t;
    t.columns = { { QStringLiteral("No."), 5, QStringLiteral("0") },
        { QStringLiteral("File Name"), 66, QString() }, { QStringLiteral("Print Date"), 16, QString() },
        { QStringLiteral("Printed Len(m)"), 20, QStringLiteral("0.00") } };
    t.rows = { { QStringLiteral("1"), QStringLiteral("/home/op/jobs/banner.prn"),
                   QStringLiteral("2026-12-12 "), QStringLiteral("1.50") },
        { QStringLiteral("2"), QStringLiteral("/home/op/作业/a.b/海报 é.prn"), QStringLiteral("2026-12-11 "),
            QStringLiteral("12.25") } };
    return t;
}

// Returns an empty array when the file cannot be opened, so a missing file simply fails the
// comparison that uses it.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_TableExport : public QObject
{
    Q_OBJECT

private slots:
    // Writes into a folder whose name has non-ASCII letters and a dot, then reads the workbook
    // back through XlsxSheet the way a spreadsheet program would.
    void workbookHoldsTheTable()
    {
        QTemporaryDir dir;
        // The folder is made first because the export is only asked to create the file, not its
        // folders.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("导出.v1")));
        const QString path = dir.filePath(QStringLiteral("导出.v1/history.xlsx"));
        QString error;
        QCOMPARE(TableExport::writeWorkbook(path, historyLikeTable(), &error), TableExport::Result::Written);

        XlsxSheet sheet;
        QVERIFY2(sheet.load(path), qPrintable(sheet.error()));
        // Header cell references and their expected texts are paired by index, A1 with "No."
        // through D1 with "Printed Len(m)".
        const char *headers[] = { "A1", "B1", "C1", "D1" };
        const QStringList texts = { "No.", "File Name", "Print Date", "Printed Len(m)" };
        for (int c = 0; c < 4; ++c) {
            const XlsxSheet::Cell h = sheet.cell(QLatin1String(headers[c]));
            QCOMPARE(h.text, texts.at(c));
            QVERIFY(h.bold);
            // The fill reads back as an ARGB hex string.
            QCOMPARE(h.fill, QStringLiteral("FFBFBFBF"));
            QCOMPARE(h.horizontal, QStringLiteral("center"));
            QCOMPARE(h.vertical, QStringLiteral("center"));
        }
        // The file stores the width plus the padding of the default font.
        QVERIFY(qAbs(sheet.columnWidth(1) - 5.0) < 1.0);
        // Column indices here start at 1, so column 2 is "File Name" with its form width of 66.
        QVERIFY(qAbs(sheet.columnWidth(2) - 66.0) < 1.0);
        // One header row plus the two table rows.
        QCOMPARE(sheet.rowCount(), 3);

        // "1" sits under the "0" format, so it must be stored as a number; C2 has no format, so
        // the date stays a string with its trailing space.
        QVERIFY(sheet.cell(QStringLiteral("A2")).number);
        QCOMPARE(sheet.text(QStringLiteral("A3")), QStringLiteral("2"));
        QCOMPARE(sheet.text(QStringLiteral("B3")), QStringLiteral("/home/op/作业/a.b/海报 é.prn"));
        QVERIFY(!sheet.cell(QStringLiteral("C2")).number);
        QCOMPARE(sheet.text(QStringLiteral("C2")), QStringLiteral("2026-12-12 "));
        const XlsxSheet::Cell length = sheet.cell(QStringLiteral("D3"));
        QVERIFY(length.number);
        QCOMPARE(length.text.toDouble(), 12.25);
        QCOMPARE(length.numberFormat, QStringLiteral("0.00"));
        QVERIFY(!length.bold);
    }

    // A numeric column keeps a text that is no number as text.
    void numericColumnKeepsOtherTexts()
    {
        QTemporaryDir dir;
        ExportTable t = historyLikeTable();
        // Table row 0 lands on sheet row 2 because the header takes row 1, so this text is read
        // back from D2.
        t.rows[0][3] = QStringLiteral("n/a");
        const QString path = dir.filePath(QStringLiteral("h.xlsx"));
        QString error;
        QCOMPARE(TableExport::writeWorkbook(path, t, &error), TableExport::Result::Written);
        XlsxSheet sheet;
        QVERIFY2(sheet.load(path), qPrintable(sheet.error()));
        QVERIFY(!sheet.cell(QStringLiteral("D2")).number);
        QCOMPARE(sheet.text(QStringLiteral("D2")), QStringLiteral("n/a"));
    }

    // Three ways the target cannot be created: its name is taken by a folder, its parent is
    // missing, or its parent is a plain file.
    void unwritableTargetLeavesNothing_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("name is a folder") << QStringLiteral("taken.xlsx");
        QTest::newRow("folder missing") << QStringLiteral("missing/h.xlsx");
        QTest::newRow("folder is a file") << QStringLiteral("plain.txt/h.xlsx");
    }
    void unwritableTargetLeavesNothing()
    {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        // Every data row builds the same folder contents, so the snapshot below is comparable
        // across rows.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.xlsx")));
        QFile plain(dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("keep") == 4);
        plain.close();
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        QString error;
        // A target that cannot be made is reported as TargetFailed, apart from
        // WorkbookUnavailable.
        QCOMPARE(TableExport::writeWorkbook(dir.filePath(relative), historyLikeTable(), &error),
            TableExport::Result::TargetFailed);
        QVERIFY(!error.isEmpty());
        // Cleared so the next check sees writeText's own message rather than the one left by
        // writeWorkbook.
        error.clear();
        QVERIFY(!TableExport::writeText(dir.filePath(relative), historyLikeTable(), &error));
        QVERIFY(!error.isEmpty());

        // Nothing may be added, not even a leftover temporary file; the blocking folder stays
        // empty and plain.txt keeps its four bytes.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QDir(dir.filePath(QStringLiteral("taken.xlsx"))).isEmpty());
        QCOMPARE(readAll(dir.filePath(QStringLiteral("plain.txt"))), QByteArray("keep"));
    }

    // A cell the workbook format cannot hold: no workbook at all (never one
    // with a hole), the target and an older export in it untouched; the text
    // route still holds the whole cell.
    void workbookRefusesACellAndTouchesNoTarget()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.xlsx"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        ExportTable t = historyLikeTable();
        // About 40,010 characters: the prefix of 6, 40,000 'x' and the 4-character suffix.
        const QString huge
            = QStringLiteral("/jobs/") + QString(40000, QLatin1Char('x')) + QStringLiteral(".prn");
        t.rows[1][1] = huge;

        QString error;
        QCOMPARE(TableExport::writeWorkbook(path, t, &error), TableExport::Result::WorkbookUnavailable);
        QVERIFY(!error.isEmpty());
        // The older export still reads "old" and is the folder's only entry, so no partial or
        // temporary file remains.
        QCOMPARE(readAll(path), QByteArray("old"));
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "h.xlsx" });

        // The text route writes beside it as h.xls, as the textPath rows below show.
        const QString text = TableExport::textPath(path);
        QVERIFY2(TableExport::writeText(text, t, &error), qPrintable(error));
        // The long name is ASCII, which the GB encoding writes as single bytes, so its Latin-1
        // form is the expected byte run.
        QVERIFY(readAll(text).contains(huge.toLatin1()));
    }

    // Every text followed by a tab, lines joined by line breaks, in a GB
    // encoding: GB2312's bytes where it has the character.
    void textBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.xls"));
        QString error;
        QVERIFY2(TableExport::writeText(path, historyLikeTable(), &error), qPrintable(error));
        const QByteArray bytes = readAll(path);

        QTextCodec *gb2312 = QTextCodec::codecForName("GB2312");
        QVERIFY(gb2312);
        // Each field, the last one included, is followed by a tab; lines are joined by "\n" with
        // none after the last row. Only the non-ASCII part of the path goes through GB2312.
        const QByteArray expected = QByteArray("No.\tFile Name\tPrint Date\tPrinted Len(m)\t\n"
                                               "1\t/home/op/jobs/banner.prn\t2026-12-12 \t1.50\t\n"
                                               "2\t/home/op/")
            + gb2312->fromUnicode(QStringLiteral("作业/a.b/海报 é.prn"))
            + QByteArray("\t2026-12-11 \t12.25\t");
        QCOMPARE(bytes, expected);

        // A letter GB2312 lacks survives instead of becoming '?'.
        ExportTable t = historyLikeTable();
        // Decoding the file as GB18030 must find the word, so bytes for letters GB2312 lacks still
        // round-trip instead of being replaced.
        t.rows[0][1] = QStringLiteral("/jobs/Straße.prn");
        QVERIFY(TableExport::writeText(path, t, &error));
        QVERIFY(
            QTextCodec::codecForName("GB18030")->toUnicode(readAll(path)).contains(QStringLiteral("Straße")));
    }

    // Only the file name's own suffix counts: "report.2026.xlsx" loses just ".xlsx", a name
    // without a suffix gets ".xls" appended, and any other suffix is replaced.
    void textPathKeepsTheFolder_data()
    {
        QTest::addColumn<QString>("workbook");
        QTest::addColumn<QString>("text");
        QTest::newRow("dot in a folder") << "C:/a.b/h.xlsx"
                                         << "C:/a.b/h.xls";
        QTest::newRow("dots in the name") << "/home/op/report.2026.xlsx"
                                          << "/home/op/report.2026.xls";
        QTest::newRow("no suffix") << "/home/op/a.b/report"
                                   << "/home/op/a.b/report.xls";
        QTest::newRow("other suffix") << "/home/op/h.txt"
                                      << "/home/op/h.xls";
    }
    void textPathKeepsTheFolder()
    {
        QFETCH(QString, workbook);
        QFETCH(QString, text);
        QCOMPARE(TableExport::textPath(workbook), text);
    }

    // A dot in a folder, as in "/a.b/report", is not a suffix, so ".xlsx" is added; an existing
    // ".xlsx" is kept as it is.
    void workbookPathGetsASuffixOnlyWhenItHasNone()
    {
        QCOMPARE(
            TableExport::workbookPath(QStringLiteral("/a.b/report")), QStringLiteral("/a.b/report.xlsx"));
        QCOMPARE(
            TableExport::workbookPath(QStringLiteral("/a/report.xlsx")), QStringLiteral("/a/report.xlsx"));
    }
};

// Runs with a core application only, since these cases touch files and no widgets.
QTEST_GUILESS_MAIN(tst_TableExport)
#include "tst_tableexport.moc"
