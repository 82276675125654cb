/*
 * Tests AtomicFile's saves, renames and removals by watching the system calls they make. The
 * file's own fsync, fdatasync, rename and unlink take the place of the C library's. Each records a
 * line into g_calls while a test points it at a list, then calls the library's version found
 * through dlsym. Tests set g_calls only around the call under test. Some also register a step
 * observer that writes into the same list, so steps and system calls can be compared in order.
 * Other tests cover error messages, permissions, links and the removal of leftover temporary
 * files.
 */
#include "AtomicFile.h"
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <dlfcn.h>
#include <sys/resource.h>

// The file-system calls of the process, as the kernel sees them asked: the
// test program puts its own fsync, fdatasync and rename in front of the C
// library's and records each call while a test listens.
namespace {

// Null outside the measured call; the wrappers then record nothing, so setup and Qt's own file
// work stay out of the list.
QStringList *g_calls = nullptr;

QString pathOf(int fd)
{
    // Reads the /proc/self/fd link, so the path is the kernel's resolved one; the tests therefore
    // compare against canonical paths.
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}

template <typename Fn> Fn next(const char *name)
{
    // RTLD_NEXT looks past this program to the next definition of the name, the C library's.
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    // Looked up once, on the first call.
    static const auto real = next<int (*)(int)>("fsync");
    if (g_calls)
        g_calls->append(QStringLiteral("sync ") + pathOf(fd));
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
    // Recorded with the same "sync" word as fsync, so the tests accept either flush.
    static const auto real = next<int (*)(int)>("fdatasync");
    if (g_calls)
        g_calls->append(QStringLiteral("sync ") + pathOf(fd));
    return real(fd);
}

extern "C" int rename(const char *from, const char *to) noexcept
{
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    if (g_calls)
        g_calls->append(QStringLiteral("rename %1 %2").arg(QFile::decodeName(from), QFile::decodeName(to)));
    return real(from, to);
}

extern "C" int unlink(const char *path) noexcept
{
    static const auto real = next<int (*)(const char *)>("unlink");
    if (g_calls)
        g_calls->append(QStringLiteral("unlink ") + QFile::decodeName(path));
    return real(path);
}

namespace {

// Runs one of the calls that change a folder, on the file name in folder.
bool change(const QString &call, const QDir &folder, const QString &name, QString *error)
{
    // 4096 bytes, more than the 1 KiB file-size limit that one failure row sets.
    if (call == QLatin1String("write"))
        return AtomicFile::write(folder.filePath(name), QByteArray(4096, 'x'), error);
    if (call == QLatin1String("rename"))
        return AtomicFile::rename(folder.filePath(name), folder.filePath(QStringLiteral("renamed")), error);
    // Any other call name means removal.
    return AtomicFile::remove(folder.filePath(name), error);
}

} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString writeFixture(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        // Canonical, so it matches the paths read back from /proc in the recorded calls even when
        // the temporary folder lies behind a link.
        return QFileInfo(file).canonicalFilePath();
    }

    static QByteArray readBack(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The new content is on the disk before it replaces the old file, and the
    // folder that records the replacement is flushed after it: a power cut
    // right after a save then keeps the new file.
    void aSettingsRewriteReachesTheDiskWithItsFolder()
    {
        const QString path = writeFixture(QStringLiteral("printerH0.ini"), "[S]\nnPass=2\n");
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).absolutePath();
        IniFile ini(path);
        QVERIFY(ini.load());

        QStringList calls;
        // Only the settings write itself is recorded.
        g_calls = &calls;
        const bool written = ini.setInt(QStringLiteral("S"), QStringLiteral("nPass"), 3);
        g_calls = nullptr;
        QVERIFY(written);
        QCOMPARE(readBack(path), QByteArray("[S]\nnPass=3\n"));

        // This is the rename onto the settings file. An index above 0 means some call came before
        // it, and a sync must be among those, since the new content has to be flushed before it
        // replaces the old file.
        const int renamed = calls.indexOf(QRegularExpression(QStringLiteral("^rename .* %1$").arg(path)));
        QVERIFY2(renamed > 0, qPrintable(calls.join(QLatin1Char('\n'))));
        QVERIFY(!calls.mid(0, renamed).filter(QRegularExpression(QStringLiteral("^sync "))).isEmpty());
        // The folder's own path must appear as a sync somewhere after the rename.
        QVERIFY2(calls.mid(renamed + 1).contains(QStringLiteral("sync ") + folder),
            qPrintable(calls.join(QLatin1Char('\n'))));
    }

    // A step reported to the observer is one the disk keeps: the change is
    // made and the folder flushed after it, before the observer hears of it.
    void stepsAreReportedOnceTheFolderIsFlushed_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("change"); // the system call that makes the change, on the file
        QTest::newRow("write") << "write" << int(AtomicFile::Step::Written) << "rename";
        QTest::newRow("rename") << "rename" << int(AtomicFile::Step::Renamed) << "rename";
        QTest::newRow("remove") << "remove" << int(AtomicFile::Step::Removed) << "unlink";
    }
    void stepsAreReportedOnceTheFolderIsFlushed()
    {
        QFETCH(QString, call);
        QFETCH(int, step);
        QFETCH(QString, change);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Canonical, because the recorded paths come from the kernel and the temporary folder's
        // path may lead through a link.
        const QDir dir(QFileInfo(folder.path()).canonicalFilePath());
        QFile file(dir.filePath(QStringLiteral("a.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
        file.close();

        QStringList calls;
        // The observer writes into the same list as the wrappers, so its step lines fall in order
        // among the system calls.
        AtomicFile::setStepObserver([&calls](AtomicFile::Step reached, const QString &path) {
            calls << QStringLiteral("step %1 %2").arg(int(reached)).arg(path);
        });
        g_calls = &calls;
        const bool done = ::change(call, dir, QStringLiteral("a.xml"), nullptr);
        g_calls = nullptr;
        // Cleared before QVERIFY can leave the test, so later rows do not write into this list
        // once it is gone.
        AtomicFile::setStepObserver({});
        QVERIFY(done);

        // Rename moves the file to "renamed", so its step names the new path; write and remove
        // name a.xml.
        const QString changed = call == QLatin1String("rename") ? dir.filePath(QStringLiteral("renamed"))
                                                                : dir.filePath(QStringLiteral("a.xml"));
        const QString trace = calls.join(QLatin1Char('\n'));
        // Exactly one step is reported; for the remove row it reads "step N <folder>/a.xml", with
        // N the Removed value.
        QCOMPARE(calls.filter(QStringLiteral("step ")),
            QStringList { QStringLiteral("step %1 %2").arg(step).arg(changed) });
        QVERIFY2(calls.last().startsWith(QStringLiteral("step ")), qPrintable(trace));
        // The step must be the last entry and the folder sync the one before it, with the change's
        // own system call somewhere earlier; for write that is the rename of the temporary file
        // onto a.xml.
        QVERIFY2(calls.value(calls.size() - 2) == QStringLiteral("sync ") + dir.path(), qPrintable(trace));
        const int made = calls.indexOf(QRegularExpression(QStringLiteral("^%1 .*/a\\.xml.*").arg(change)));
        QVERIFY2(made >= 0 && made < calls.size() - 2, qPrintable(trace));
    }

    // Every failure names what failed and the system's reason, in the
    // system's own words: a write that runs into the file-size limit (as it
    // would into a full disk), a rename onto a folder, a file that is gone.
    void failuresSayTheSystemsReason_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("limited"); // files may not grow past 1 KiB
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("write past the file-size limit") << "write" << true << "a.xml" << EFBIG;
        QTest::newRow("write over a folder") << "write" << false << "folder" << EISDIR;
        QTest::newRow("rename of a missing file") << "rename" << false << "missing" << ENOENT;
        QTest::newRow("removal of a missing file") << "remove" << false << "missing" << ENOENT;
    }
    void failuresSayTheSystemsReason()
    {
        QFETCH(QString, call);
        QFETCH(bool, limited);
        QFETCH(QString, name);
        QFETCH(int, code);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir dir(folder.path());
        // "folder" is a directory with something in it, and the write row aims at it.
        QVERIFY(dir.mkpath(QStringLiteral("folder/inside")));

        struct rlimit old
        {
        };
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // SIGXFSZ is ignored so that going past the limit makes the write fail with EFBIG instead
        // of ending the process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        // Only the limited row lowers the soft limit, to 1024 bytes; the others keep the old one.
        small.rlim_cur = limited ? 1024 : old.rlim_cur;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool done = ::change(call, dir, name, &error);
        // Limit and handler are restored right after the call, before any check can return from
        // the test.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!done);
        // The message must end with ": " and the system's text for the code, for example the
        // ENOENT text in the missing-file rows.
        QVERIFY2(error.endsWith(QStringLiteral(": ") + qt_error_string(code)), qPrintable(error));
        // Only files are listed, so the "folder" directory does not count, but a temporary file
        // left by the failed write would.
        QCOMPARE(dir.entryList(QDir::Files), QStringList()); // nothing left behind
    }

    void keepsPermissionsAndLinks()
    {
        const QString path = writeFixture(QStringLiteral("kept.ini"), "[S]\nx=1\n");
        const QFileDevice::Permissions narrow
            = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(path, narrow));
        const QString link = m_dir.filePath(QStringLiteral("link.ini"));
        QVERIFY(QFile::link(path, link));

        // Written through the link: the link must stay a link, and its target gets the new
        // content.
        QVERIFY(AtomicFile::write(link, "[S]\nx=2\n"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readBack(path), QByteArray("[S]\nx=2\n"));
        // Only the nine owner, group and other bits; Qt's bits for the current user repeat one of
        // these sets and are left out.
        const QFileDevice::Permissions owned = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFileInfo(path).permissions() & owned, narrow);
    }

    void removesItsOwnLeftoversAndNothingElse_data()
    {
        // A leftover is a non-empty file name, ".kdvsave-" and exactly six letters or digits, with
        // nothing after; each false row breaks one of these.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("settings rewrite") << "printerH0.ini.kdvsave-Ab12Cd" << true;
        QTest::newRow("second printer") << "PrinterH1.ini.kdvsave-zzzzzz" << true;
        QTest::newRow("job list") << "PRNfile.xml.kdvsave-000000" << true;
        QTest::newRow("the settings file") << "printerH0.ini" << false;
        QTest::newRow("an operator's backup") << "printerH0.ini.backup" << false;
        QTest::newRow("another program's temporary file") << "printerH0.ini.Ab12Cd" << false;
        QTest::newRow("five random characters") << "printerH0.ini.kdvsave-Ab12C" << false;
        QTest::newRow("seven random characters") << "printerH0.ini.kdvsave-Ab12Cde" << false;
        QTest::newRow("something after it") << "printerH0.ini.kdvsave-Ab12Cd.txt" << false;
        QTest::newRow("no file name before it") << ".kdvsave-Ab12Cd" << false;
        QTest::newRow("not a letter or digit") << "printerH0.ini.kdvsave-Ab_2Cd" << false;
    }

    void removesItsOwnLeftoversAndNothingElse()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        // removeLeftovers returns the absolute paths of the files it removed, and an empty list
        // when none match.
        QCOMPARE(AtomicFile::removeLeftovers(folder.path()),
            removed ? QStringList { QFileInfo(file).absoluteFilePath() } : QStringList());
        QCOMPARE(QFileInfo::exists(file.fileName()), !removed);
    }

    // Only files: a folder or a link that happens to carry the name stays.
    void leavesFoldersAndLinksAlone()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QDir dir(folder.path());
        QVERIFY(dir.mkdir(QStringLiteral("a.ini.kdvsave-Ab12Cd")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("a.ini.kdvsave-Ab12Cd")),
            dir.filePath(QStringLiteral("b.ini.kdvsave-Ab12Cd"))));
        QVERIFY(AtomicFile::removeLeftovers(folder.path()).isEmpty());
        // Both the folder and the link still exist.
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
