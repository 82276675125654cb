/*
 * Exercises IniFile against real files in a temporary folder: parsing and case-blind lookup, the
 * numeric readers, the size bound, pipes and folders in a file's place, single-value rewrites,
 * failures that must leave the old file whole, and concurrent writers. writeFixture gives each
 * case a fresh numbered file and readBack returns its exact bytes, so every write is judged byte
 * for byte. Each write case loads the file first, then calls setInt or setDouble and compares what
 * is on disk afterwards.
 */
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void numericReaders();
    void missingFileFailsBothWays();
    void fileAboveTheBoundIsUnreadable();
    void pipeOrFolderIsNeitherReadNorReplaced_data();
    void pipeOrFolderIsNeitherReadNorReplaced();
    void write_data();
    void write();
    void failedWriteLeavesFileIntact();
    void folderThatTakesNoNewFileLeavesFileIntact_data();
    void folderThatTakesNoNewFileLeavesFileIntact();
    void concurrentWritesLoseNothing();

private:
    QString writeFixture(const QByteArray &content);
    QByteArray readBack(const QString &path);

    // Shared by all slots and removed with the test object, so every fixture stays until the run
    // ends.
    QTemporaryDir m_dir;
    // Incremented for each fixture, giving f1.ini, f2.ini and so on, so no two cases share a file.
    int m_counter = 0;
};

// qFatal ends the whole run on a short write, since every later check would compare against a file
// that lacks the intended bytes.
QString TestIniFile::writeFixture(const QByteArray &content)
{
    const QString path = m_dir.filePath(QStringLiteral("f%1.ini").arg(++m_counter));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write fixture");
    return path;
}

// Returns a marker instead of an empty array when the file cannot be opened, so a vanished file
// never compares equal to an expected empty file.
QByteArray TestIniFile::readBack(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// Each row: file content, whether load succeeds, then one lookup and what it
// finds (a null expected value: the lookup must fail).
void TestIniFile::load_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // none is a null string and marks a lookup that must fail; s("") is empty but not null, so the
    // empty-value row expects success with an empty value.
    const QString none;
    auto s = [](const char *t) { return QString::fromLatin1(t); };

    QTest::newRow("lookup ignores case") << QByteArray("[SBaseSetting]\nfLeftMargin = 12.5\n") << true
                                         << s("sbasesetting") << s("FLEFTMARGIN") << s("12.5");
    // Outer blanks are trimmed but inner ones kept, and the value comes back in lower case: "
    // Some Value " is found as "some value".
    QTest::newRow("value folded to lower case") << QByteArray("[S]\n  Key Name  =  Some Value \n") << true
                                                << s("S") << s("key name") << s("some value");
    QTest::newRow("comment after value")
        << QByteArray("; header comment\n\n[S]\nx=1 ; note\n") << true << s("S") << s("x") << s("1");
    QTest::newRow("empty value") << QByteArray("[S]\nx=\n") << true << s("S") << s("x") << s("");
    QTest::newRow("= inside section name")
        << QByteArray("[a=b]\nx=1\n") << true << s("A=B") << s("x") << s("1");
    QTest::newRow("crlf") << QByteArray("[S]\r\nx=1\r\n") << true << s("s") << s("x") << s("1");
    QTest::newRow("key after header on one line")
        << QByteArray("[S] x=3") << true << s("s") << s("x") << s("3");
    QTest::newRow("repeated key replaces")
        << QByteArray("[S]\nx=1\nX=2\n") << true << s("s") << s("x") << s("2");
    // Two headers differing only in case name one section, and the later one replaces the earlier
    // whole: x from [A] is gone, while y from [a] is found under either spelling.
    QTest::newRow("second section of same name wins")
        << QByteArray("[A]\nx=1\n[a]\ny=2\n") << true << s("a") << s("x") << none;
    QTest::newRow("second section keeps its keys")
        << QByteArray("[A]\nx=1\n[a]\ny=2\n") << true << s("A") << s("y") << s("2");
    // A header may follow a value on the same line: "x=1[T]" still opens section T, whose key y is
    // found.
    QTest::newRow("header after a value starts clean")
        << QByteArray("[S]\nx=1[T]\ny=2\n") << true << s("T") << s("y") << s("2");
    QTest::newRow("empty file") << QByteArray() << true << s("S") << s("x") << none;

    // From here on load must fail; the last two rows show that lines read before the error stay
    // available while nothing after it is read.
    QTest::newRow("key without =") << QByteArray("[S]\nnPass\n") << false << s("S") << s("x") << none;
    QTest::newRow("unterminated header") << QByteArray("[abc\n") << false << s("abc") << s("x") << none;
    QTest::newRow("empty header") << QByteArray("[]\n") << false << s("") << s("x") << none;
    QTest::newRow("second =") << QByteArray("[S]\na=b=c\n") << false << s("S") << s("x") << none;
    QTest::newRow("empty key") << QByteArray("[S]\n=5\n") << false << s("S") << s("x") << none;
    QTest::newRow("stray ]") << QByteArray("[a]]\n") << false << s("a") << s("x") << none;
    QTest::newRow("comment after bare key")
        << QByteArray("[S]\nnPass ;x\n") << false << s("S") << s("x") << none;
    QTest::newRow("[ inside header") << QByteArray("[x[y]\n") << false << s("y") << s("x") << none;
    QTest::newRow("key before any header")
        << QByteArray("x=1\n[S]\nx=2\n") << false << s("S") << s("x") << none;
    QTest::newRow("lines before the error stay")
        << QByteArray("[S]\na=1\nbad\nb=2\n") << false << s("S") << s("a") << s("1");
    QTest::newRow("reading stops at the error")
        << QByteArray("[S]\na=1\nbad\nb=2\n") << false << s("S") << s("b") << none;
}

void TestIniFile::load()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    IniFile ini(writeFixture(content));
    QCOMPARE(ini.load(), loads);
    // The output starts as a sentinel so a failed lookup can be shown to leave it alone, while a
    // successful one must overwrite it.
    QString value = QStringLiteral("untouched");
    QCOMPARE(ini.getString(section, key, &value), !expected.isNull());
    QCOMPARE(value, expected.isNull() ? QStringLiteral("untouched") : expected);
}

// getInt rejects 1.0 and getDouble rejects abc, and each then sets its output to zero; a missing
// key or section returns false and leaves the output as it was (-7, -1).
void TestIniFile::numericReaders()
{
    IniFile ini(writeFixture("[S]\nn=42\nd=5\nf=1.0\nt=abc\n"));
    QVERIFY(ini.load());

    int n = -7;
    QVERIFY(ini.getInt(QStringLiteral("s"), QStringLiteral("N"), &n));
    QCOMPARE(n, 42);
    QVERIFY(!ini.getInt(QStringLiteral("s"), QStringLiteral("f"), &n)); // 1.0 is no integer
    QCOMPARE(n, 0);
    n = -7;
    QVERIFY(!ini.getInt(QStringLiteral("s"), QStringLiteral("missing"), &n));
    QCOMPARE(n, -7);

    double d = -1;
    QVERIFY(ini.getDouble(QStringLiteral("s"), QStringLiteral("d"), &d));
    QCOMPARE(d, 5.0);
    QVERIFY(!ini.getDouble(QStringLiteral("s"), QStringLiteral("t"), &d));
    QCOMPARE(d, 0.0);
    d = -1;
    QVERIFY(!ini.getDouble(QStringLiteral("other"), QStringLiteral("d"), &d));
    QCOMPARE(d, -1.0);
}

// setInt on an absent file must not create it, so writes only change files that already exist.
void TestIniFile::missingFileFailsBothWays()
{
    IniFile ini(m_dir.filePath(QStringLiteral("absent.ini")));
    QVERIFY(!ini.load());
    QVERIFY(!ini.setInt(QStringLiteral("S"), QStringLiteral("x"), 1));
    QVERIFY(!QFile::exists(ini.path()));
}

// A file above the bound is neither read nor rewritten; one at the bound is.
void TestIniFile::fileAboveTheBoundIsUnreadable()
{
    const QByteArray head = "[S]\nx=1\n";
    // The fixture is exactly kMaxFileBytes long: the 8-byte head, padding one byte short of the
    // rest, then the closing newline. Writing 2 over 1 keeps that length, so appending ";\n"
    // afterwards gives a file two bytes over the bound.
    QByteArray content = head + QByteArray(int(IniFile::kMaxFileBytes) - head.size() - 1, ';') + '\n';
    const QString path = writeFixture(content);
    {
        IniFile ini(path);
        QVERIFY(ini.load());
        QVERIFY(ini.setInt(QStringLiteral("S"), QStringLiteral("x"), 2));
    }
    content = readBack(path) + ";\n";
    QCOMPARE(content.left(head.size()), QByteArray("[S]\nx=2\n"));
    const QString larger = writeFixture(content);
    IniFile ini(larger);
    // Above the bound nothing is loaded, the lookup fails, setInt refuses, and the bytes on disk
    // stay exactly as written.
    QVERIFY(!ini.load());
    int x = -1;
    QVERIFY(!ini.getInt(QStringLiteral("S"), QStringLiteral("x"), &x));
    QVERIFY(!ini.setInt(QStringLiteral("S"), QStringLiteral("x"), 3));
    QCOMPARE(readBack(larger), content);
}

// A pipe in a settings file's place would block an ordinary open for good
// (here: until Qt Test's time-out); a rewrite would put a file in its place.
void TestIniFile::pipeOrFolderIsNeitherReadNorReplaced_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("pipe") << true;
    QTest::newRow("folder") << false;
}

void TestIniFile::pipeOrFolderIsNeitherReadNorReplaced()
{
    QFETCH(bool, pipe);
    // Made by hand instead of with writeFixture, because the path must hold a pipe or a folder
    // rather than a regular file.
    const QString path = m_dir.filePath(QStringLiteral("f%1.ini").arg(++m_counter));
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(pipe ? ::mkfifo(name.constData(), 0600) == 0 : QDir().mkdir(path));
    IniFile ini(path);
    QVERIFY(!ini.load());
    QVERIFY(!ini.setInt(QStringLiteral("S"), QStringLiteral("x"), 1));
    // Afterwards the path must still be what was made: never a regular file, and a folder only in
    // the folder row.
    const QFileInfo info(path);
    QVERIFY(!info.isFile());
    QCOMPARE(info.isDir(), !pipe);
}

// Each row: file content, the write, its result and the whole file afterwards.
void TestIniFile::write_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("asDouble");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("after");

    auto s = [](const char *t) { return QString::fromLatin1(t); };

    // Doubles are written rounded to four decimals: 3.14159 becomes 3.1416 and 2.5 becomes 2.5000.
    QTest::newRow("double, four decimals")
        << QByteArray("[SZSetting]\nfHeadToPaper=2.0\nfMesureHeight=1.0\n") << s("SZSetting")
        << s("fHeadToPaper") << 3.14159 << true << true
        << QByteArray("[SZSetting]\nfHeadToPaper=3.1416\nfMesureHeight=1.0\n");
    QTest::newRow("2.5 as 2.5000") << QByteArray("[S]\nf=1\n") << s("S") << s("f") << 2.5 << true << true
                                   << QByteArray("[S]\nf=2.5000\n");
    // Blanks between = and the value are dropped and the new value sits right before the comment:
    // "nPass = 2 ; two passes" becomes "nPass =3; two passes", with the blank before = kept.
    QTest::newRow("comment kept, blanks replaced")
        << QByteArray("[S]\nnPass = 2 ; two passes\n") << s("S") << s("nPass") << 3.0 << false << true
        << QByteArray("[S]\nnPass =3; two passes\n");
    QTest::newRow("empty value filled") << QByteArray("[S]\nx=\ny=1\n") << s("S") << s("x") << 4.0 << false
                                        << true << QByteArray("[S]\nx=4\ny=1\n");
    QTest::newRow("crlf kept") << QByteArray("[S]\r\nx=1\r\ny=2\r\n") << s("S") << s("x") << 15.0 << false
                               << true << QByteArray("[S]\r\nx=15\r\ny=2\r\n");
    QTest::newRow("header case ignored")
        << QByteArray("[SBaseSetting]\nnPass=2\n") << s("sbasesetting") << s("nPass") << 3.0 << false << true
        << QByteArray("[SBaseSetting]\nnPass=3\n");
    // Unlike lookups, writes match the key's case exactly: npass leaves nPass=2 untouched, yet the
    // write still reports success.
    QTest::newRow("key case matters") << QByteArray("[S]\nnPass=2\n") << s("S") << s("npass") << 3.0 << false
                                      << true << QByteArray("[S]\nnPass=2\n");
    // The search starts after the header and takes the first matching line anywhere below it, even
    // past the next header, so a write to section A changes nKey in [B].
    QTest::newRow("first match after header, even in a later section")
        << QByteArray("[A]\nx=1\n[B]\nnKey=2\n") << s("A") << s("nKey") << 5.0 << false << true
        << QByteArray("[A]\nx=1\n[B]\nnKey=5\n");
    QTest::newRow("match before header ignored")
        << QByteArray("[A]\nn=1\n[B]\nn=2\n") << s("B") << s("n") << 9.0 << false << true
        << QByteArray("[A]\nn=1\n[B]\nn=9\n");
    // The key must end at a word boundary: XLeftArray1 skips XLeftArray10 and changes the later
    // line; with no whole-word match the file stays as it was and the result is still true.
    QTest::newRow("word boundary") << QByteArray("[S]\nXLeftArray10=5\nXLeftArray1=7\n") << s("S")
                                   << s("XLeftArray1") << 9.0 << false << true
                                   << QByteArray("[S]\nXLeftArray10=5\nXLeftArray1=9\n");
    QTest::newRow("no whole-word match") << QByteArray("[S]\nXLeftArray10=5\n") << s("S") << s("XLeftArray1")
                                         << 9.0 << false << true << QByteArray("[S]\nXLeftArray10=5\n");
    // The dot is matched as itself, not as a pattern, so axb is left alone.
    QTest::newRow("key is literal text") << QByteArray("[S]\naxb=1\na.b=2\n") << s("S") << s("a.b") << 5.0
                                         << false << true << QByteArray("[S]\naxb=1\na.b=5\n");
    QTest::newRow("last line without break") << QByteArray("[S]\nnPass=2") << s("S") << s("nPass") << 3.0
                                             << false << true << QByteArray("[S]\nnPass=2");
    QTest::newRow("commented match skipped")
        << QByteArray("[S]\n; nPass was 4\nnPass=1\n") << s("S") << s("nPass") << 7.0 << false << true
        << QByteArray("[S]\n; nPass was 4\nnPass=7\n");
    // Lines starting with ; never match; when they are the only matches the write returns false,
    // while a missing section or an empty file returns true with nothing changed.
    QTest::newRow("only commented matches") << QByteArray("[S]\n;nPass=1\n") << s("S") << s("nPass") << 7.0
                                            << false << false << QByteArray("[S]\n;nPass=1\n");
    QTest::newRow("missing section") << QByteArray("[S]\nx=1\n") << s("T") << s("x") << 7.0 << false << true
                                     << QByteArray("[S]\nx=1\n");
    QTest::newRow("empty file") << QByteArray() << s("S") << s("x") << 7.0 << false << true << QByteArray();
}

void TestIniFile::write()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(bool, asDouble);
    QFETCH(bool, result);
    QFETCH(QByteArray, after);

    const QString path = writeFixture(content);
    IniFile ini(path);
    QVERIFY(ini.load());
    // asDouble picks the writer; for setInt the double column is truncated to int, so 3.0 writes
    // 3.
    const bool written
        = asDouble ? ini.setDouble(section, key, value) : ini.setInt(section, key, static_cast<int>(value));
    QCOMPARE(written, result);
    QCOMPARE(readBack(path), after);
}

// A full disk part-way through the rewrite: simulated with a file size limit
// smaller than the new file. The old file must survive whole and no temporary
// file may be left behind.
void TestIniFile::failedWriteLeavesFileIntact()
{
    // A folder of its own, so the file listing at the end shows only what this case made.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printerH0.ini"));
    QByteArray content("[S]\n");
    // Forty keys make the file far longer than the 64-byte limit set below, so writing the new
    // file must fail part-way through.
    for (int i = 0; i < 40; ++i)
        content += QByteArray("nKey") + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    IniFile ini(path);
    QVERIFY(ini.load());

    struct rlimit old
    {
    };
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it turns
    // the overrun into a failed write instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, so it can be raised back to the old value without
    // privileges.
    small.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = ini.setInt(QStringLiteral("S"), QStringLiteral("nKey39"), 12345);
    // Limit and handler are restored before any check, because a failing QVERIFY returns at once
    // and would leave them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QCOMPARE(readBack(path), content);
    // Only the original file remains: the partly written temporary file must have been removed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("printerH0.ini") });

    // Once space is back the same write goes through.
    QVERIFY(ini.setInt(QStringLiteral("S"), QStringLiteral("nKey39"), 12345));
    QVERIFY(readBack(path).endsWith("nKey39=12345\n"));
}

// A rewrite needs a new file beside the old one. Where the folder takes none,
// the write fails and the old file stays whole. Folder permissions do not
// bind the superuser (CI runs as root); a name with no room left for the
// temporary file's suffix fails for everyone.
void TestIniFile::folderThatTakesNoNewFileLeavesFileIntact_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("name");
    QTest::newRow("read-only folder") << true << QStringLiteral("s.ini");
    // 250 characters plus ".ini" is 254 bytes, just inside the common 255-byte name limit, so the
    // file itself can be made but no longer temporary name can.
    QTest::newRow("no room for the temporary name") << false << QString(250, QLatin1Char('s')) + ".ini";
}

void TestIniFile::folderThatTakesNoNewFileLeavesFileIntact()
{
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, name);
    // Root passes permission checks, so the read-only row would write successfully; only that row
    // is skipped.
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("folder permissions do not bind the superuser; the other row fails for root too");
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    {
        QFile f(path);
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
        f.write("[S]\nx=1\n");
    }
    IniFile ini(path);
    QVERIFY(ini.load());
    // Owner read and execute without write: the existing file can still be opened, but no new
    // entry can be made in the folder.
    if (readOnlyFolder)
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool written = ini.setInt(QStringLiteral("S"), QStringLiteral("x"), 2);
    // Write permission comes back before any check, so QTemporaryDir can still delete the folder
    // when a check fails.
    QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!written);
    QCOMPARE(readBack(path), QByteArray("[S]\nx=1\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { name });
}

// Writers of one object are serialised over the whole read-modify-write, so
// no thread's change is lost to another's stale copy of the file.
void TestIniFile::concurrentWritesLoseNothing()
{
    // Each thread owns one key and writes 1 to 25 to it in order; if a rewrite ever restored
    // another thread's older value, that key would end below 25.
    constexpr int threads = 8;
    constexpr int rounds = 25;
    QByteArray content("[S]\n");
    for (int t = 0; t < threads; ++t)
        content += "k" + QByteArray::number(t) + "=0\n";
    const QString path = writeFixture(content);
    IniFile ini(path);
    QVERIFY(ini.load());

    std::vector<std::thread> pool;
    // Atomic because every thread may increment it at the same time.
    std::atomic<int> failures { 0 };
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&ini, &failures, t] {
            for (int r = 1; r <= rounds; ++r) {
                if (!ini.setInt(QStringLiteral("S"), QStringLiteral("k%1").arg(t), r))
                    ++failures;
            }
        });
    }
    for (auto &th : pool)
        th.join();
    QCOMPARE(failures.load(), 0);

    // A fresh object reads the file back from disk, so the check sees what was written rather than
    // anything held in ini.
    IniFile reread(path);
    QVERIFY(reread.load());
    for (int t = 0; t < threads; ++t) {
        int v = -1;
        QVERIFY(reread.getInt(QStringLiteral("S"), QStringLiteral("k%1").arg(t), &v));
        QCOMPARE(v, rounds);
    }
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
