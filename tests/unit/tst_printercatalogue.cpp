// The printer catalogue: what makes a file unusable, how the list and the
// installed printer are read, and how setting up another printer changes
// the document that is written back.
#include "CraftedXml.h"
#include "PrinterCatalogue.h"
#include "RegularFile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Builds one PRT element carrying all seven attributes; tests make faulty variants by plain text
// replacement, so the spelling here must match those patterns exactly, such as " Remark=\"\"" and
// "HeadCount=\"6\"".
QByteArray prt(int id, const char *name, const char *type = "Uvero_0")
{
    return QByteArray("<PRT PrinterID=\"") + QByteArray::number(id) + "\" PrinterName=\"" + name
        + "\" Type=\"" + type
        + "\" PrintHead=\"KM1024i\" HeadCount=\"6\" ColorCount=\"CMYK+W+V\" Remark=\"\"/>";
}

// The count is pasted in as raw text, which lets rows pass values that are not numbers, such as
// "three" or "1.5"; its default of "3" is what the "Count missing" row strips out again.
QByteArray catalogue(const QByteArray &all, const QByteArray &setup, const QByteArray &count = "3")
{
    return "<PrinterList><AllPrinterList Count=\"" + count + "\">" + all + "</AllPrinterList><SetupList>"
        + setup + "</SetupList></PrinterList>";
}

// The order 110, 102, 104 fixes which printer each row number picks in the setup tests.
QByteArray threePrinters()
{
    return prt(110, "ZUVuvero") + prt(102, "ZUVmeso", "Meso_0") + prt(104, "ZUVgrando", "Grando_0");
}

} // namespace

class tst_PrinterCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs input that parse must refuse with whether the installed printer had already
    // been read when it failed; where that is true, the PRT with id 110 is checked as well.
    void unusableCatalogues_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("installedRead");
        const QByteArray one = prt(110, "ZUVuvero");
        QTest::newRow("not XML") << QByteArray("PrinterList, or so") << false;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("wrong root") << QByteArray(
            "<PrnList><SetupList/><AllPrinterList Count=\"0\"/></PrnList>")
                                    << false;
        // Without SetupList the installed printer is never read, yet the next row still reads it
        // with AllPrinterList missing, so SetupList is read before the list is judged.
        QTest::newRow("no SetupList") << QByteArray(
            "<PrinterList><AllPrinterList Count=\"1\">" + one + "</AllPrinterList></PrinterList>")
                                      << false;
        QTest::newRow("no AllPrinterList")
            << QByteArray("<PrinterList><SetupList>" + one + "</SetupList></PrinterList>") << true;
        // This replace only works because catalogue() defaults Count to "3".
        QTest::newRow("Count missing") << QByteArray(catalogue(one, one).replace(" Count=\"3\"", "")) << true;
        QTest::newRow("Count not a number") << catalogue(one, one, "three") << true;
        QTest::newRow("Count with a fraction") << catalogue(one, one, "1.5") << true;
        QTest::newRow("listed printer lacks Remark")
            << catalogue(QByteArray(one).replace(" Remark=\"\"", ""), one) << true;
        // The zero in the id becomes a letter, so the value no longer reads as a number.
        QTest::newRow("listed PrinterID not a number")
            << catalogue(QByteArray(one).replace("\"110\"", "\"11O\""), one) << true;
        // Faults in the installed printer itself leave installedPrinterRead false, unlike the
        // listed-printer faults above.
        QTest::newRow("installed HeadCount negative")
            << catalogue(one, QByteArray(one).replace("HeadCount=\"6\"", "HeadCount=\"-6\"")) << false;
        QTest::newRow("installed lacks Type")
            << catalogue(one, QByteArray(one).replace(" Type=\"Uvero_0\"", "")) << false;
        // Refused before the document is built, which would overflow the stack.
        QTest::newRow("nested 100,000 deep")
            << catalogue(one + QByteArray("<x>").repeated(100000) + QByteArray("</x>").repeated(100000), one)
            << false;
        // PrinterList and AllPrinterList plus 63 x elements make 65 levels; boundsOfTheFile reads
        // the same shape with 62, that is 64 levels.
        QTest::newRow("nested 65 deep")
            << catalogue(one + QByteArray("<x>").repeated(63) + QByteArray("</x>").repeated(63), one)
            << false;
        // Refused by the same check, however they hide what they hold, and
        // so is what would cost far more than its size to read or to save.
        const QString start = QString::fromUtf8(catalogue(one, one).replace("</PrinterList>", ""));
        const QString end = QStringLiteral("</PrinterList>\n");
        // With 1 here and 0 in the well-formed test, atTheBounds gives the samples that must be
        // refused and those that must still be read.
        for (const auto &samples : { CraftedXml::hiddenNesting(start, end, 100000),
                 CraftedXml::hugeExpansions(start, end), CraftedXml::costly(start, end, 200, 5000),
                 CraftedXml::atTheBounds(start, end, 1), CraftedXml::notWellFormed(start, end) })
            for (const CraftedXml::Sample &sample : samples)
                QTest::newRow(sample.name.constData()) << sample.xml << false;
    }
    // Every row must give ContentError with a non-empty message, whatever the installed flag says.
    void unusableCatalogues()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, installedRead);
        PrinterCatalogue c;
        QString error;
        QCOMPARE(c.parse(xml, &error), int(PrinterCatalogue::ContentError));
        QVERIFY(!error.isEmpty());
        QCOMPARE(c.installedPrinterRead(), installedRead);
        if (installedRead)
            QCOMPARE(c.installedPrinter().nPrinterID, 110);
    }

    // Well-formed catalogues that a check reading another text than the DOM
    // refused are read, names beyond ASCII and all, and so are those at a
    // bound of cost.
    void wellFormedCataloguesAreRead_data()
    {
        QTest::addColumn<QByteArray>("xml");
        const QByteArray installed = prt(102, "\xe6\xac\xa1", "Meso_0"); // U+6B21
        // The same printer is both listed and installed with Count "1", so exactly one listed name
        // is expected.
        const QString start
            = QString::fromUtf8(catalogue(installed, installed, "1").replace("</PrinterList>", ""));
        const QString end = QStringLiteral("</PrinterList>\n");
        for (const auto &samples :
            { CraftedXml::wellFormed(start, end), CraftedXml::atTheBounds(start, end, 0) })
            for (const CraftedXml::Sample &sample : samples)
                QTest::newRow(sample.name.constData()) << sample.xml;
    }
    // Whatever form a sample gives its content, the installed name and the single listed name must
    // both come out as that one code point.
    void wellFormedCataloguesAreRead()
    {
        QFETCH(QByteArray, xml);
        PrinterCatalogue c;
        QString error;
        QCOMPARE(c.parse(xml, &error), int(PrinterCatalogue::Ok));
        QCOMPARE(c.installedPrinter().strPrinterName, QStringLiteral("\u6b21"));
        QCOMPARE(c.listedNames(), QStringList { QStringLiteral("\u6b21") });
    }

    void missingFileIsAFileError()
    {
        QTemporaryDir dir;
        PrinterCatalogue c;
        QString error;
        // An absent file is a FileError, not a ContentError, so a missing file and bad content are
        // told apart.
        QCOMPARE(c.load(dir.filePath(PrinterCatalogue::kFileName), &error), int(PrinterCatalogue::FileError));
        QVERIFY(!error.isEmpty());
        QCOMPARE(c.load(dir.path()), int(PrinterCatalogue::FileError)); // a folder of that name
        // A pipe of that name is refused at once; opened, it would block.
        const QString pipe = dir.filePath(QStringLiteral("pipe.xml"));
        // mkfifo makes a named pipe; the error text must equal RegularFile's reason, so it is
        // refused before any open.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(c.load(pipe, &error), int(PrinterCatalogue::FileError));
        QCOMPARE(error, RegularFile::notRegularReason());
    }

    // A file above the bound is not read (204, like one that does not
    // open) and stays as it was; one level less deep than refused is read.
    void boundsOfTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(PrinterCatalogue::kFileName);
        const QByteArray one = prt(110, "ZUVuvero");
        const QByteArray deepest
            = catalogue(one + QByteArray("<x>").repeated(62) + QByteArray("</x>").repeated(62), one, "1");
        QByteArray xml = deepest + "<!--";
        // The comment opener is already in xml, so the spaces plus the three bytes of "-->" make
        // the file exactly kMaxFileBytes long; with 900 bytes and a bound of 1000, 97 spaces are
        // added.
        xml += QByteArray(int(PrinterCatalogue::kMaxFileBytes) - xml.size() - 3, ' ') + "-->";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(xml) == xml.size());
        file.close();
        PrinterCatalogue c;
        // A file exactly at the bound is still read.
        QCOMPARE(c.load(path), int(PrinterCatalogue::Ok));
        QCOMPARE(c.listedNames(), QStringList { QStringLiteral("ZUVuvero") });

        // One byte past the bound.
        QVERIFY(file.open(QIODevice::Append) && file.write(" ") == 1);
        file.close();
        QString error;
        QCOMPARE(c.load(path, &error), int(PrinterCatalogue::FileError));
        QVERIFY2(error.contains(QStringLiteral("larger")), qPrintable(error));
        // The refused load also clears what the earlier successful load held.
        QVERIFY(c.printers().isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Refusing the file never writes to it.
        QCOMPARE(file.readAll(), xml + ' ');
    }

    void readsEveryField()
    {
        PrinterCatalogue c;
        // 4294967295 is the largest 32-bit unsigned value, so nHeadCount must hold it unsigned;
        // the &amp; entity in Remark must decode to a plain ampersand.
        const QByteArray xml
            = "<PrinterList><SetupList>"
              "<PRT PrinterID=\"105\" PrinterName=\"ZUVgrandoPlus\" Type=\"Grando_1\" "
              "PrintHead=\"KM1024i\" HeadCount=\"4294967295\" ColorCount=\"CMYK+W\" "
              "Remark=\"线 &amp; 色\"/></SetupList><AllPrinterList Count=\"0\"/></PrinterList>";
        QCOMPARE(c.parse(xml), int(PrinterCatalogue::Ok));
        const _stuPrinterInfo &p = c.installedPrinter();
        QCOMPARE(p.nPrinterID, 105);
        QCOMPARE(p.strPrinterName, QStringLiteral("ZUVgrandoPlus"));
        QCOMPARE(p.strType, QStringLiteral("Grando_1"));
        QCOMPARE(p.strPrintHead, QStringLiteral("KM1024i"));
        QCOMPARE(p.nHeadCount, 4294967295u);
        QCOMPARE(p.strColorCount, QStringLiteral("CMYK+W"));
        QCOMPARE(p.strRemark, QStringLiteral("线 & 色"));
        // Count "0" with no PRT children leaves both the list and the count empty.
        QVERIFY(c.printers().isEmpty());
        QCOMPARE(c.printerCount(), 0);
    }

    // Count decides how many names the list shows, never more than there
    // are; elements other than PRT are passed over.
    void countAndListedNames_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<QStringList>("names");
        // Rows give Count and the names the list should show; the file always holds three PRT
        // elements.
        QTest::newRow("as many") << QByteArray("3") << QStringList { "ZUVuvero", "ZUVmeso", "ZUVgrando" };
        QTest::newRow("fewer") << QByteArray("2") << QStringList { "ZUVuvero", "ZUVmeso" };
        QTest::newRow("more than there are")
            << QByteArray("40") << QStringList { "ZUVuvero", "ZUVmeso", "ZUVgrando" };
        QTest::newRow("zero") << QByteArray("0") << QStringList();
        QTest::newRow("negative") << QByteArray("-2") << QStringList();
    }
    void countAndListedNames()
    {
        QFETCH(QByteArray, count);
        QFETCH(QStringList, names);
        PrinterCatalogue c;
        // The comment and both Other elements sit between printers; the second has a PrinterID
        // that is not a number and would fail if it were read as a printer.
        const QByteArray all = prt(110, "ZUVuvero") + "<!-- note --><Other/>" + prt(102, "ZUVmeso", "Meso_0")
            + "<Other PrinterID=\"x\"/>" + prt(104, "ZUVgrando", "Grando_0");
        QCOMPARE(c.parse(catalogue(all, prt(110, "ZUVuvero"), count)), int(PrinterCatalogue::Ok));
        // printerCount returns Count as written, even 40 or -2, while listedNames keeps between
        // none and the three present.
        QCOMPARE(c.printerCount(), count.toInt());
        QCOMPARE(c.printers().size(), 3);
        QCOMPARE(c.listedNames(), names);
    }

    void emptySetupListInstallsNoPrinter_data()
    {
        QTest::addColumn<QByteArray>("setup");
        QTest::newRow("empty") << QByteArray();
        // An element not named PRT counts as nothing, so no printer is installed and the id -1 is
        // reported.
        QTest::newRow("another element") << QByteArray("<Printer PrinterID=\"110\"/>");
    }
    void emptySetupListInstallsNoPrinter()
    {
        QFETCH(QByteArray, setup);
        PrinterCatalogue c;
        QCOMPARE(c.parse(catalogue(threePrinters(), setup)), int(PrinterCatalogue::Ok));
        QVERIFY(c.installedPrinterRead());
        QCOMPARE(c.installedPrinter().nPrinterID, -1);
        QCOMPARE(c.setupPrinterId(), -1);
    }

    // Rows are the printers the list shows; row -1 (no click yet) takes
    // the first. The written document, read again, installs the choice.
    void setupReplacesTheInstalledPrinter_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("installedAfter");
        // Rows count only PRT elements: row 2 is 104, row 1 is the installed 102 and changes
        // nothing, row -1 takes 110, and row 3 is past the end and keeps 102.
        QTest::newRow("another") << 2 << int(PrinterCatalogue::Setup::Replaced) << 104;
        QTest::newRow("the installed one") << 1 << int(PrinterCatalogue::Setup::Unchanged) << 102;
        QTest::newRow("no click yet") << -1 << int(PrinterCatalogue::Setup::Replaced) << 110;
        QTest::newRow("past the end") << 3 << int(PrinterCatalogue::Setup::NoSuchPrinter) << 102;
    }
    void setupReplacesTheInstalledPrinter()
    {
        QFETCH(int, row);
        QFETCH(int, result);
        QFETCH(int, installedAfter);
        PrinterCatalogue c;
        // A comment ahead of the installed printer and an element between
        // two listed ones must not shift anything.
        const QByteArray all = prt(110, "ZUVuvero") + "<Other/>" + prt(102, "ZUVmeso", "Meso_0")
            + prt(104, "ZUVgrando", "Grando_0");
        QCOMPARE(c.parse(catalogue(all, "<!-- installed -->" + prt(102, "ZUVmeso", "Meso_0"))),
            int(PrinterCatalogue::Ok));
        // setupPrinter returns a Setup value, compared as an int with the row's expected result.
        QCOMPARE(int(c.setupPrinter(row)), result);
        QCOMPARE(c.setupPrinterId(), installedAfter);
        // installedPrinter keeps what was parsed; only setupPrinterId and toXml show the new
        // choice.
        QCOMPARE(c.installedPrinter().nPrinterID, 102); // until the file is read again

        PrinterCatalogue reread;
        // Reading the written document must install the chosen id and keep all three listed
        // printers and Count 3.
        QCOMPARE(reread.parse(c.toXml()), int(PrinterCatalogue::Ok));
        QCOMPARE(reread.installedPrinter().nPrinterID, installedAfter);
        QCOMPARE(reread.printers().size(), 3);
        QCOMPARE(reread.printerCount(), 3);
        // The writer sets its own UTF-8 declaration and indents nested elements by four spaces,
        // with AllPrinterList first.
        QVERIFY(c.toXml().startsWith(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PrinterList>\n    <AllPrinterList"));
    }

    // A declaration the writer could not repeat (an odd encoding name with
    // quotes) is replaced: what is written reads again, in UTF-8.
    void writtenCatalogueReadsAgain()
    {
        PrinterCatalogue c;
        // The single quote inside the encoding name could not be repeated in the single-line
        // declaration the writer emits.
        const QByteArray xml = "<?xml version=\"1.0\" encoding=\"U'TF-8\"?>\n"
            + catalogue(prt(110, "ZUVuvero") + prt(102, "喷绘机", "Meso_0"), prt(110, "ZUVuvero"), "2");
        QCOMPARE(c.parse(xml), int(PrinterCatalogue::Ok));
        // Row 1 is the second PRT, the printer with the non-ASCII name.
        QCOMPARE(c.setupPrinter(1), PrinterCatalogue::Setup::Replaced);
        const QByteArray written = c.toXml();
        QVERIFY(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PrinterList>"));
        PrinterCatalogue reread;
        QString error;
        QCOMPARE(reread.parse(written, &error), int(PrinterCatalogue::Ok));
        QCOMPARE(reread.installedPrinter().strPrinterName, QStringLiteral("喷绘机"));
    }
};

// Runs the tests with a QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(tst_PrinterCatalogue)
#include "tst_printercatalogue.moc"
