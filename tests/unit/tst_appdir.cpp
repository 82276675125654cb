/*
 * Checks that AppDir takes its folder from KDVEXLOR_APPDIR when that is set, joins relative file
 * paths onto it with a slash, and falls back to the executable's folder once the variable is
 * removed.
 */
#include "AppDir.h"

#include <QTemporaryDir>
#include <QtTest>

class TestAppDir : public QObject
{
    Q_OBJECT
private slots:
    void environmentOverridesExecutableFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        qputenv("KDVEXLOR_APPDIR", dir.path().toUtf8());
        QCOMPARE(AppDir::path(), dir.path());
        QCOMPARE(AppDir::filePath(QStringLiteral("ini/x.ini")), dir.path() + QStringLiteral("/ini/x.ini"));
        qunsetenv("KDVEXLOR_APPDIR");
        QCOMPARE(AppDir::path(), QCoreApplication::applicationDirPath());
    }
};

QTEST_GUILESS_MAIN(TestAppDir)
#include "tst_appdir.moc"
