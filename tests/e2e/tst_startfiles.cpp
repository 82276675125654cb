#include "KDVexlor.h"
#include "PrinterVocabulary.h"
#include "support/FastVirtualPrinter.h"
#include "support/TestAppDir.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

// What a start of the program does to the files of its application
// directory, against the virtual printer.
class TestStartFiles : public QObject
{
    Q_OBJECT

    static constexpr int kTimeout = 20000;

    static bool touch(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("half a save") > 0;
    }

    static QByteArray shipped(const QString &name)
    {
        QFile file(QStringLiteral(KDVEXLOR_SOURCE_DIR "/data/ini/ZUVuvero/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        useFastVirtualPrinter("speed=1000");
    }

    // A kill between writing a rewrite's temporary file and renaming it
    // leaves the temporary file; the next start takes away exactly those.
    void startRemovesLeftoversOfInterruptedSaves()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const QStringList leftovers { QStringLiteral("ini/ZUVuvero/printerH0.ini.kdvsave-x7Yq2B"),
            QStringLiteral("ini/ZUVuvero/PrinterH1.ini.kdvsave-000aaa"),
            QStringLiteral("PRNfile.xml.kdvsave-Zz9Zz9") };
        const QStringList others { QStringLiteral("ini/ZUVuvero/printerH0.ini.backup"),
            QStringLiteral("ini/ZUVuvero/printerH0.ini.x7Yq2B"), QStringLiteral("notes.txt") };
        for (const QString &name : leftovers + others)
            QVERIFY(touch(appDir.filePath(name)));

        KDVexlor window;
        QCOMPARE(window.startupStatus(), 0);
        for (const QString &name : leftovers)
            QVERIFY2(!QFile::exists(appDir.filePath(name)), qPrintable(name));
        for (const QString &name : others)
            QVERIFY2(QFile::exists(appDir.filePath(name)), qPrintable(name));
    }

    // The device layer stores what the board reports (head rows, channels,
    // head count) at every start; on a fresh install that is what the
    // shipped files already say, so they must come out byte for byte.
    void firstStartLeavesTheShippedSettingsAsTheyWere()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const QByteArray original = shipped(QStringLiteral("printerH0.ini"));
        QVERIFY(!original.isEmpty());
        QCOMPARE(appDir.settingsBytes(), original);
        {
            KDVexlor window;
            QSignalSpy status(&window, &KDVexlor::signal_updatePrinterStatus);
            QCOMPARE(window.startupStatus(), 0);
            // Connected: the device layer has stored the board's heads by then.
            QTRY_VERIFY_WITH_TIMEOUT(status.contains(QVariantList { int(KD_STATUS_IDLE) }), kTimeout);
        }
        const QList<QByteArray> before = original.split('\n');
        const QList<QByteArray> after = appDir.settingsBytes().split('\n');
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(after.at(i), before.at(i));
    }
};

QTEST_MAIN(TestStartFiles)
#include "tst_startfiles.moc"
