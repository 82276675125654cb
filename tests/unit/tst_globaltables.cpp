/*
 * Checks the shared lookup tables: the per-model folder table, the settings-file path built from a
 * model id and a printer index, and the ink colour tables. The path test points KDVEXLOR_APPDIR at
 * a temporary folder, so each expected path is that folder followed by a relative part, and clears
 * the variable afterwards.
 */
#include "GlobalTables.h"

#include <QTemporaryDir>
#include <QtTest>

#include <set>

class TestGlobalTables : public QObject
{
    Q_OBJECT
private slots:
    // Empty entries are ids without a model and are skipped; of the 37 filled ones, exactly ids
    // 102 to 105 and 110 lie under /ini/, and every one starts and ends with a slash.
    void folderTableHasThirtySevenModels()
    {
        std::set<QString> names;
        int filled = 0;
        for (int id = 0; id < kPrinterIdCount; ++id) {
            const QString &dir = g_strPrinterIniDir[static_cast<size_t>(id)];
            if (dir.isEmpty())
                continue;
            ++filled;
            names.insert(dir);
            QVERIFY2(dir.startsWith(QLatin1Char('/')) && dir.endsWith(QLatin1Char('/')), qPrintable(dir));
            const bool underIni = (id >= 102 && id <= 105) || id == 110;
            QCOMPARE(dir.startsWith(QStringLiteral("/ini/")), underIni);
        }
        QCOMPARE(filled, 37);
        QCOMPARE(int(names.size()), 37); // no two models share a folder
        QCOMPARE(g_nPrinterId, 110);
    }

    // An empty relative path means an empty result is expected: id 20 has no model, 251 and -1
    // fall outside the table, and index 2 names no file.
    void settingsFilePath_data()
    {
        QTest::addColumn<int>("printerId");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("relative");
        QTest::newRow("default model, printer 0")
            << 110 << 0 << QStringLiteral("/ini/ZUVuvero/printerH0.ini");
        QTest::newRow("default model, printer 1")
            << 110 << 1 << QStringLiteral("/ini/ZUVuvero/PrinterH1.ini");
        QTest::newRow("id without a model") << 20 << 0 << QString();
        QTest::newRow("id above range") << 251 << 0 << QString();
        QTest::newRow("negative id") << -1 << 0 << QString();
        QTest::newRow("bad index") << 110 << 2 << QString();
    }
    void settingsFilePath()
    {
        QFETCH(int, printerId);
        QFETCH(int, index);
        QFETCH(QString, relative);
        QTemporaryDir dir;
        qputenv("KDVEXLOR_APPDIR", dir.path().toUtf8());
        const QString path = printerIniFilePath(printerId, index);
        QCOMPARE(path, relative.isEmpty() ? QString() : dir.path() + relative);
        qunsetenv("KDVEXLOR_APPDIR");
    }

    // L_Cyan's row, found by its position in the name table (10), has its own bitmap in column 0
    // but reuses plain cyan's in column 2.
    void lightChannelsReuseBaseBitmaps()
    {
        const int row = int(
            std::find(std::begin(g_strInkColorName), std::end(g_strInkColorName), QStringLiteral("L_Cyan"))
            - std::begin(g_strInkColorName));
        QCOMPARE(row, 10);
        QCOMPARE(g_strInkBitmap[row][0], QStringLiteral(":/background/LC.bmp"));
        QCOMPARE(g_strInkBitmap[row][2], QStringLiteral(":/background/c_n.bmp"));
        for (int i = 3; i < kColorAbbrCount; ++i)
            QCOMPARE(g_strColorAbbr[i], g_strColorAbbrYMCK[i]);
    }
};

QTEST_GUILESS_MAIN(TestGlobalTables)
#include "tst_globaltables.moc"
