/*
 * Checks that RegularFile opens only regular files. A pipe, a link to a pipe, a folder, a device
 * or a socket is reported by isOtherThanRegular and refused by open with notRegularReason, while
 * the QFile stays closed and the path stays as it was. A regular file, opened directly or through
 * a symbolic link, opens in each tested mode with the same contents a plain QFile would give, on a
 * blocking descriptor marked close-on-exec. A missing file fails to read with the system's error,
 * and a mode that writes creates it.
 */
#include "RegularFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Registers the open-mode type so it can be used as a test data column.
Q_DECLARE_METATYPE(QIODevice::OpenMode)

// Opening the program's own files: only regular files, never a blocking open
// (which would hold a row on a pipe until Qt Test's own time-out ends it).
class TestRegularFile : public QObject
{
    Q_OBJECT

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        // Returns an empty array when the file cannot be opened, so a missing file compares as
        // empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // A socket bound at path, as a program listening there leaves it.
    static bool makeSocket(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address {};
        // sun_path must also hold the closing NUL, so a name that would fill it completely is
        // refused.
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        address.sun_family = AF_UNIX;
        qstrcpy(address.sun_path, name.constData());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Binding creates the socket file at path; closing the descriptor afterwards leaves that
        // file behind for the test.
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }

    static void addModes(const char *kind)
    {
        const struct
        {
            const char *name;
            QIODevice::OpenMode mode;
        } modes[] = { { "read", QIODevice::ReadOnly }, { "read text", QIODevice::ReadOnly | QIODevice::Text },
            { "append", QIODevice::Append | QIODevice::Text }, { "read and write", QIODevice::ReadWrite },
            { "write", QIODevice::WriteOnly } };
        // Each kind gets one row per mode, named "kind, mode".
        for (const auto &m : modes)
            QTest::addRow("%s, %s", kind, m.name) << QString::fromLatin1(kind) << m.mode;
    }

private slots:
    void refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QIODevice::OpenMode>("mode");
        // Five kinds times five modes gives 25 rows.
        for (const char *kind : { "pipe", "link to a pipe", "folder", "device", "socket" })
            addModes(kind);
    }

    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QIODevice::OpenMode, mode);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pipe = dir.filePath(QStringLiteral("pipe"));
        QString path = dir.filePath(QStringLiteral("own.txt"));
        if (kind == QLatin1String("pipe")) {
            path = pipe;
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        } else if (kind == QLatin1String("link to a pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            // The link path is a symbolic link to the pipe, so the check must look at what the
            // link points to.
            QVERIFY(QFile::link(pipe, path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("device")) {
            // /dev/null is a device node that the test can rely on existing.
            path = QStringLiteral("/dev/null");
        } else {
            QVERIFY(makeSocket(path));
        }

        QVERIFY(RegularFile::isOtherThanRegular(path));
        QFile file;
        QString error;
        // Each mode is refused, including the ones that would write to the path or create a file
        // there.
        QVERIFY(!RegularFile::open(file, path, mode, &error));
        // The refusal gives exactly notRegularReason, not a system error text.
        QCOMPARE(error, RegularFile::notRegularReason());
        QVERIFY(!file.isOpen());
        // Left where it was, as it was.
        QVERIFY(RegularFile::isOtherThanRegular(path));
    }

    void opensRegularFilesAsQFileWould_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<QIODevice::OpenMode>("mode");
        QTest::addColumn<QByteArray>("read"); // what a read from the start gives
        QTest::addColumn<QByteArray>("after"); // the file after writing "new"; empty: nothing written
        const QIODevice::OpenMode read = QIODevice::ReadOnly;
        const QIODevice::OpenMode append = QIODevice::Append | QIODevice::Text;
        for (const bool link : { false, true }) {
            const char *how = link ? "through a link" : "direct";
            QTest::addRow("%s, read", how) << link << read << QByteArray("old\n") << QByteArray();
            // Append adds "new" after "old\n"; write, just below, replaces the contents with it.
            QTest::addRow("%s, append", how) << link << append << QByteArray() << QByteArray("old\nnew");
            QTest::addRow("%s, write", how)
                << link << QIODevice::OpenMode(QIODevice::WriteOnly) << QByteArray() << QByteArray("new");
            QTest::addRow("%s, read and write", how) << link << QIODevice::OpenMode(QIODevice::ReadWrite)
                                                     << QByteArray("old\n") << QByteArray("old\nnew");
        }
    }

    void opensRegularFilesAsQFileWould()
    {
        QFETCH(bool, throughLink);
        QFETCH(QIODevice::OpenMode, mode);
        QFETCH(QByteArray, read);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = dir.filePath(QStringLiteral("own.txt"));
        QVERIFY(write(target, "old\n"));
        const QString path = throughLink ? dir.filePath(QStringLiteral("link.txt")) : target;
        if (throughLink)
            QVERIFY(QFile::link(target, path));

        QVERIFY(!RegularFile::isOtherThanRegular(path));
        QFile file;
        QString error;
        QVERIFY2(RegularFile::open(file, path, mode, &error), qPrintable(error));
        // The WriteOnly bit is left out of the comparison, so the check passes whether or not open
        // adds it to Append.
        QCOMPARE(file.openMode() & ~QIODevice::WriteOnly, mode & ~QIODevice::WriteOnly);
        const int fd = file.handle();
        // A blocking descriptor, not inherited by programs started later.
        QCOMPARE(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
        QVERIFY(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
        if (mode & QIODevice::ReadOnly)
            QCOMPARE(file.readAll(), read);
        if (file.isWritable()) {
            QCOMPARE(file.write("new"), qint64(3));
            QVERIFY(file.flush());
        }
        file.close();
        // Once the file is closed its descriptor is no longer valid, so F_GETFD fails.
        QCOMPARE(::fcntl(fd, F_GETFD), -1); // closed with the file
        // An empty expected value means nothing was written, so the file must still hold "old\n".
        QCOMPARE(readAll(target), after.isEmpty() ? QByteArray("old\n") : after);
        // The path is still a link after writing through it, not a regular file that replaced the
        // link.
        QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
    }

    // A missing file is made by the modes that write, as QFile makes it; a
    // read says why it failed in the system's words, not as a pipe.
    void missingFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("new.txt"));
        QVERIFY(!RegularFile::isOtherThanRegular(path));
        QFile file;
        QString error;
        QVERIFY(!RegularFile::open(file, path, QIODevice::ReadOnly, &error));
        QVERIFY(!error.isEmpty());
        // A read of a missing file fails with the system's own reason, not notRegularReason, and
        // does not create the file.
        QVERIFY(error != RegularFile::notRegularReason());
        QVERIFY(!QFileInfo::exists(path));

        QVERIFY(RegularFile::open(file, path, QIODevice::Append | QIODevice::Text, &error));
        QCOMPARE(file.write("line\n"), qint64(5));
        file.close();
        QCOMPARE(readAll(path), QByteArray("line\n"));
        // Append creates the file but not a missing folder above it, so this open fails.
        QVERIFY(!RegularFile::open(file, dir.filePath(QStringLiteral("no/folder.txt")), QIODevice::Append));
    }
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
