#include "RasterBodyReader.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>

namespace {

QByteArray randomBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    QRandomGenerator rng(seed);
    for (char &c : bytes)
        c = char(rng.bounded(256));
    return bytes;
}

struct Pieces
{
    QByteArray bytes; // everything handed out, in order
    QVector<qint64> sizes; // what each call returned
    bool mapped = false;
};

// Takes pieces of the given sizes, in turn, from `from` until the file ends.
Pieces takePieces(
    const QString &path, qint64 from, const QVector<qint64> &asks, const RasterBodyReader::Options &options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
        qFatal("cannot open %s", qPrintable(path));
    const qint64 largest = *std::max_element(asks.begin(), asks.end());
    RasterBodyReader reader(file, largest, options);
    Pieces out;
    for (int i = 0;; ++i) {
        const qint64 ask = asks[i % asks.size()];
        const uchar *data = nullptr;
        const qint64 got = reader.next(ask, &data);
        out.sizes << got;
        if (!reader.readPiece([&] { out.bytes.append(reinterpret_cast<const char *>(data), int(got)); }))
            qFatal("a piece of an unchanged file failed");
        out.mapped = out.mapped || reader.isMapped();
        if (got < ask)
            return out;
    }
}

} // namespace

class TestRasterBodyReader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString writeFile(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("body.prn"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // Mapped and read, the same bytes in the same pieces: pieces crossing
    // window ends, a file no multiple of the window or the page, pieces of
    // changing sizes, a body shorter than one piece and an empty one.
    void mappedAndReadPiecesAgree_data()
    {
        QTest::addColumn<qint64>("fileBytes");
        QTest::addColumn<QVector<qint64>>("asks");
        QTest::addColumn<qint64>("windowBytes"); // 1: the smallest, two pieces and two pages
        QTest::newRow("many small windows") << qint64(1000003) << QVector<qint64> { 6500 } << qint64(1);
        QTest::newRow("changing piece sizes")
            << qint64(777777) << QVector<qint64> { 4096, 1, 3000, 4095, 4097 } << qint64(1);
        QTest::newRow("windows of 64 KiB") << qint64(300001) << QVector<qint64> { 5000 } << qint64(65536);
        QTest::newRow("one default window")
            << qint64(50000) << QVector<qint64> { 1000 } << RasterBodyReader::Options().windowBytes;
        QTest::newRow("body shorter than a piece") << qint64(1000) << QVector<qint64> { 6500 } << qint64(1);
        QTest::newRow("no body") << qint64(84) << QVector<qint64> { 6500 } << qint64(1);
    }
    void mappedAndReadPiecesAgree()
    {
        QFETCH(qint64, fileBytes);
        QFETCH(QVector<qint64>, asks);
        QFETCH(qint64, windowBytes);
        const QByteArray content = randomBytes(fileBytes, 5);
        const QString path = writeFile(content);
        const Pieces mapped = takePieces(path, 84, asks, { true, windowBytes });
        const Pieces read = takePieces(path, 84, asks, { false, windowBytes });
        QVERIFY(mapped.mapped);
        QVERIFY(!read.mapped);
        QCOMPARE(mapped.sizes, read.sizes);
        QVERIFY(mapped.bytes == content.mid(84));
        QVERIFY(read.bytes == content.mid(84));
    }

    // A file the kernel will not map (a sysfs attribute, which also claims
    // a size it does not have) is read instead, with the same result.
    void unmappableFileIsRead()
    {
        const QString path = QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled");
        if (!QFileInfo(path).isReadable())
            QSKIP("no sysfs attribute to read here");
        const Pieces tried = takePieces(path, 0, { 100 }, {});
        const Pieces read = takePieces(path, 0, { 100 }, { false, 0 });
        QVERIFY(!tried.mapped);
        QVERIFY(!read.bytes.isEmpty());
        QCOMPARE(tried.bytes, read.bytes);
        QCOMPARE(tried.sizes, read.sizes);
    }

    // Another program cuts the file short while it is mapped: the piece
    // past the new end fails instead of bringing the program down, and the
    // pieces before it were whole.
    void fileCutShortUnderTheWindows()
    {
        const QByteArray content = randomBytes(4 << 20, 9);
        const QString path = writeFile(content);
        const qint64 cutAt = 512 << 10, piece = 48 << 10;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        RasterBodyReader reader(file, piece, { true, 1 });
        QByteArray seen, copy(int(piece), Qt::Uninitialized);
        qint64 failedAt = -1;
        for (qint64 at = 0; at < content.size(); at += piece) {
            const uchar *data = nullptr;
            const qint64 got = reader.next(piece, &data);
            QCOMPARE(got, piece);
            QVERIFY(reader.isMapped());
            if (at == 2 * piece) { // with the next window already mapped
                QFile cutter(path);
                QVERIFY(cutter.open(QIODevice::ReadWrite) && cutter.resize(cutAt));
            }
            // Nothing inside may allocate: a failed piece leaves it part-way.
            if (!reader.readPiece([&] { std::memcpy(copy.data(), data, size_t(got)); })) {
                failedAt = at;
                break;
            }
            seen += copy;
        }
        QCOMPARE(failedAt, cutAt / piece * piece); // the piece holding the first byte past the end
        QVERIFY(seen == content.left(int(failedAt)));
    }
};

QTEST_GUILESS_MAIN(TestRasterBodyReader)
#include "tst_rasterbodyreader.moc"
