// Every picture the program refers to must be in the registered resource
// collection, in the format and size its users expect. A missing picture does
// not fail anywhere at run time: the widget just shows nothing.
#include "GlobalTables.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QResource>
#include <QtTest>

namespace {

// Root of the source tree, fixed at build time; every test that reads forms, style sheets,
// sources, data or the collection file builds its paths from here, and failure lines show file
// names relative to it.
const QString kSourceDir = QStringLiteral(KDVEXLOR_SOURCE_DIR);

// Returns an empty string when the file cannot be opened, so an unreadable file gives no
// references and passes the pattern tests unless a count check catches it.
QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// True when the path names a file or folder of the collection. A "%1" stands
// for a name filled in at run time: at least one file must fit the pattern.
bool resolves(const QString &path)
{
    // QFileInfo::exists also answers for ":/" paths, so plain references need no pattern search.
    if (!path.contains(QLatin1String("%1")))
        return QFileInfo::exists(path);
    // Only the file-name part is turned into a wildcard: ":/printer/%1.png" searches folder
    // ":/printer" with filter "*.png", and one match is enough; a "%1" in the folder part stays
    // literal.
    const QFileInfo pattern(path);
    QDirIterator it(
        pattern.path(), { pattern.fileName().replace(QLatin1String("%1"), QLatin1String("*")) }, QDir::Files);
    return it.hasNext();
}

// Gives one line "relative/file: reference" for each reference that does not resolve, so a
// repeated bad reference is reported each time.
QStringList unresolved(const QString &file, const QStringList &refs)
{
    QStringList bad;
    for (const QString &r : refs) {
        if (!resolves(r))
            bad.append(QDir(kSourceDir).relativeFilePath(file) + QStringLiteral(": ") + r);
    }
    return bad;
}

// Collects capture group 1 of every non-overlapping match, in text order; each pattern passed here
// must have that group.
QStringList matches(const QString &text, const QRegularExpression &re)
{
    QStringList found;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(1));
    return found;
}

// Searches subfolders too and sorts the result so failure lists come out in a stable order; a
// missing folder yields an empty list.
QStringList filesUnder(const QString &dir, const QStringList &filters)
{
    QStringList files;
    QDirIterator it(dir, filters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

} // namespace

// Each private slot is one test function; QtTest runs initTestCase first and does not run the
// others if it fails.
class tst_ResourcePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formsReferOnlyToExistingPictures();
    void styleSheetRefersOnlyToExistingPictures();
    void sourceLiteralsReferOnlyToExistingFiles();
    void printerListTypesHavePictures();
    void picturesHaveTheirFormatAndSize_data();
    void picturesHaveTheirFormatAndSize();
    void inkTablePicturesAreTankBitmaps();
    void windowIconHoldsFourImages();
    void collectionIsUncompressed();
};

// A failure here means the collection is not linked into the test, which would make every later
// path check fail for the same reason.
void tst_ResourcePaths::initTestCase()
{
    // Nothing here registers the collection: linking it must be enough.
    QVERIFY(QFile::exists(QStringLiteral(":/qss/Resources/KDdark.qss")));
}

// References are gathered wherever they appear in the form's XML, not only in known properties.
void tst_ResourcePaths::formsReferOnlyToExistingPictures()
{
    const QStringList forms = filesUnder(kSourceDir + QStringLiteral("/forms"), { QStringLiteral("*.ui") });
    if (forms.isEmpty())
        QSKIP("no forms yet");
    // Icons, pixmaps, url(...) in style sheets and <img src=...> in rich text;
    // not the "://" of a web address in a rich-text header.
    const QRegularExpression ref(QStringLiteral("(?<![\\w/])(:/(?!/)[A-Za-z0-9_./%-]+)"));
    QStringList bad;
    for (const QString &form : forms)
        bad += unresolved(form, matches(readText(form), ref));
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
}

// The capture drops surrounding spaces but keeps any quotes, so a quoted url(...) is reported as
// unresolved.
void tst_ResourcePaths::styleSheetRefersOnlyToExistingPictures()
{
    const QString sheet = kSourceDir + QStringLiteral("/resources/qss/KDdark.qss");
    const QStringList refs
        = matches(readText(sheet), QRegularExpression(QStringLiteral("url\\(\\s*([^)\\s]+)\\s*\\)")));
    // Guards against an unreadable or moved sheet, which would give no references and pass the
    // next check vacuously.
    QVERIFY(refs.size() > 20);
    const QStringList bad = unresolved(sheet, refs);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
}

void tst_ResourcePaths::sourceLiteralsReferOnlyToExistingFiles()
{
    const QStringList sources = filesUnder(
        kSourceDir + QStringLiteral("/source"), { QStringLiteral("*.cpp"), QStringLiteral("*.h") });
    // Any quoted literal starting with ":/" counts, including "%1" templates, which resolves()
    // matches against the folder.
    const QRegularExpression literal(QStringLiteral("\"(:/[^\"]+)\""));
    QStringList bad;
    int count = 0;
    for (const QString &file : sources) {
        const QStringList refs = matches(readText(file), literal);
        count += refs.size();
        bad += unresolved(file, refs);
    }
    // A floor on the count so that a wrong folder or pattern that finds nothing cannot pass.
    QVERIFY2(count >= 36, "the ink tables alone hold 36 picture paths");
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
}

void tst_ResourcePaths::printerListTypesHavePictures()
{
    // The about page shows ":/printer/<Type>.png" for the printers of the shipped catalogue.
    const QStringList lists
        = filesUnder(kSourceDir + QStringLiteral("/data"), { QStringLiteral("Printerlist.xml") });
    if (lists.isEmpty())
        QSKIP("no printer catalogue shipped yet");
    QStringList bad;
    for (const QString &file : lists) {
        QDomDocument doc;
        // A catalogue that is not well-formed XML stops the test with its file name.
        QVERIFY2(doc.setContent(readText(file)), qPrintable(file));
        const QDomNodeList printers = doc.elementsByTagName(QStringLiteral("PRT"));
        for (int i = 0; i < printers.size(); ++i) {
            const QString type = printers.at(i).toElement().attribute(QStringLiteral("Type"));
            // A printer with no Type attribute fails too, since it could never name a picture.
            if (type.isEmpty()
                || !QFileInfo::exists(QStringLiteral(":/printer/") + type + QStringLiteral(".png")))
                bad.append(QStringLiteral("%1: printer type \"%2\" has no picture").arg(file, type));
        }
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
}

void tst_ResourcePaths::picturesHaveTheirFormatAndSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    const auto add = [](const QString &path, const char *format, int w, int h) {
        // Each row is named by its path, so a failure names the picture.
        QTest::newRow(qPrintable(path)) << path << QByteArray(format) << QSize(w, h);
    };
    add(QStringLiteral(":/background/mainwindow.png"), "png", 2560, 1600);
    add(QStringLiteral(":/background/dialog.png"), "png", 485, 262);
    add(QStringLiteral(":/background/Offline.png"), "png", 163, 48);
    add(QStringLiteral(":/background/Online.png"), "png", 163, 48);
    for (const char *tab : { "taskprinting", "Calibrate", "config", "headparam" })
        add(QStringLiteral(":/background/%1.png").arg(QLatin1String(tab)), "png", 48, 48);
    for (const char *tab : { "printcontrol", "about" })
        add(QStringLiteral(":/background/%1.png").arg(QLatin1String(tab)), "png", 32, 32);
    for (const char *state : { "", "_hover", "_press", "_disable" })
        add(QStringLiteral(":/background/bt2%1.png").arg(QLatin1String(state)), "png", 50, 48);
    for (const char *face : { "button", "button_hover", "button-pressed" })
        add(QStringLiteral(":/background/%1.png").arg(QLatin1String(face)), "png", 78, 26);
    add(QStringLiteral(":/background/button_disable.png"), "png", 96, 33);
    add(QStringLiteral(":/background/handle.png"), "png", 49, 17);
    add(QStringLiteral(":/background/handle_hover.png"), "png", 49, 17);
    add(QStringLiteral(":/background/handle_v.png"), "png", 17, 49);
    add(QStringLiteral(":/background/handle_hover_v.png"), "png", 17, 49);
    add(QStringLiteral(":/background/spinup.png"), "png", 10, 10);
    add(QStringLiteral(":/background/spindown.png"), "png", 10, 10);
    add(QStringLiteral(":/background/checked.png"), "png", 11, 11);
    add(QStringLiteral(":/background/null.bmp"), "bmp", 32, 64);
    for (const char *swatch : { "color_c", "color_m", "color_y", "color_k", "color_lc", "color_lm", "spotor",
             "spotr", "spotb", "spotlk", "spotg", "spotfr" })
        add(QStringLiteral(":/icon/Resources/images/%1.png").arg(QLatin1String(swatch)), "png", 48, 16);
    for (const char *drop : { "C", "M", "Y", "K", "Or", "R", "B", "Lk" })
        add(QStringLiteral(":/icon/ink_%1.png").arg(QLatin1String(drop)), "png", 24, 24);
    // Printer pictures are listed from the collection itself; pinning the count at five makes an
    // added or removed picture fail here, and each must be 256 by 150.
    const QStringList printers = QDir(QStringLiteral(":/printer")).entryList(QDir::Files);
    QCOMPARE(printers.size(), 5);
    for (const QString &printer : printers)
        add(QStringLiteral(":/printer/") + printer, "png", 256, 150);
}

void tst_ResourcePaths::picturesHaveTheirFormatAndSize()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QImageReader reader(path);
    // The format is compared first, so content of another type fails even when the file would
    // decode.
    QCOMPARE(reader.format(), format);
    const QImage img = reader.read();
    // The reader's error text explains why decoding failed, such as an unsupported format.
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(img.size(), size);
}

void tst_ResourcePaths::inkTablePicturesAreTankBitmaps()
{
    // Every path in each row of the ink table must be a 32 by 64 bitmap, the same shape as
    // null.bmp above.
    for (const auto &row : g_strInkBitmap) {
        for (const QString &path : row) {
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray("bmp"));
            QCOMPARE(reader.read().size(), QSize(32, 64));
        }
    }
}

void tst_ResourcePaths::windowIconHoldsFourImages()
{
    QImageReader reader(QStringLiteral(":/KDVexlor/Resources/Quillane.ico"));
    QCOMPARE(reader.format(), QByteArray("ico"));
    // The count is checked before iterating so the loop walks exactly four images.
    QCOMPARE(reader.imageCount(), 4);
    QList<int> sides;
    for (int i = 0; i < reader.imageCount(); ++i) {
        // Without jumping, read() would return the images in sequence but a failed step would go
        // unnoticed.
        QVERIFY(reader.jumpToImage(i));
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(img.width(), img.height());
        QVERIFY(img.hasAlphaChannel());
        sides.append(img.width());
    }
    // After sorting, the largest side must be 48 and no two sides may be equal: 16, 24, 32, 48
    // passes, while 16, 32, 32, 48 fails at adjacent_find.
    std::sort(sides.begin(), sides.end());
    QCOMPARE(sides.last(), 48);
    QVERIFY(std::adjacent_find(sides.begin(), sides.end()) == sides.end());
}

void tst_ResourcePaths::collectionIsUncompressed()
{
    // Every entry of our collection file, by the path the program uses.
    QDomDocument qrc;
    // An unreadable collection file gives an empty string, which setContent rejects.
    QVERIFY(qrc.setContent(readText(kSourceDir + QStringLiteral("/resources/kdvexlor.qrc"))));
    const QDomNodeList entries = qrc.elementsByTagName(QStringLiteral("file"));
    QVERIFY(entries.size() > 100);
    QStringList bad;
    for (int i = 0; i < entries.size(); ++i) {
        const QDomElement e = entries.at(i).toElement();
        // An alias, when present, replaces the file text as the path the program uses.
        const QString path = QStringLiteral(":/") + e.attribute(QStringLiteral("alias"), e.text());
        const QResource res(path);
        // An invalid QResource means nothing is registered under that path.
        if (!res.isValid())
            bad.append(path + QStringLiteral(" not registered"));
        else if (res.compressionAlgorithm() != QResource::NoCompression)
            bad.append(path + QStringLiteral(" compressed"));
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
}

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_ResourcePaths)
#include "tst_resourcepaths.moc"
