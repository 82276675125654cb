#include "AtomicFile.h"
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

// The file-system calls of the process, as the kernel sees them asked: the
// test program puts its own fsync, fdatasync and rename in front of the C
// library's and records each call while a test listens.
namespace {

QStringList *g_calls = nullptr;

QString pathOf(int fd)
{
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}

template <typename Fn> Fn next(const char *name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    if (g_calls)
        g_calls->append(QStringLiteral("sync ") + pathOf(fd));
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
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
        g_calls = &calls;
        const bool written = ini.setInt(QStringLiteral("S"), QStringLiteral("nPass"), 3);
        g_calls = nullptr;
        QVERIFY(written);
        QCOMPARE(readBack(path), QByteArray("[S]\nnPass=3\n"));

        const int renamed = calls.indexOf(QRegularExpression(QStringLiteral("^rename .* %1$").arg(path)));
        QVERIFY2(renamed > 0, qPrintable(calls.join(QLatin1Char('\n'))));
        QVERIFY(!calls.mid(0, renamed).filter(QRegularExpression(QStringLiteral("^sync "))).isEmpty());
        QVERIFY2(calls.mid(renamed + 1).contains(QStringLiteral("sync ") + folder),
            qPrintable(calls.join(QLatin1Char('\n'))));
    }

    void keepsPermissionsAndLinks()
    {
        const QString path = writeFixture(QStringLiteral("kept.ini"), "[S]\nx=1\n");
        const QFileDevice::Permissions narrow
            = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(path, narrow));
        const QString link = m_dir.filePath(QStringLiteral("link.ini"));
        QVERIFY(QFile::link(path, link));

        QVERIFY(AtomicFile::write(link, "[S]\nx=2\n"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readBack(path), QByteArray("[S]\nx=2\n"));
        const QFileDevice::Permissions owned = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFileInfo(path).permissions() & owned, narrow);
    }

    void removesItsOwnLeftoversAndNothingElse_data()
    {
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
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
