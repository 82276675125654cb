#include "CraftedXml.h"
#include "KDVexlor.h"
#include "LargeJobList.h"
#include "PrinterVocabulary.h"
#include "QHeightSystem.h"
#include "RasterFileWriter.h"
#include "StartUp.h"
#include "support/FastVirtualPrinter.h"
#include "support/JobListFile.h"
#include "support/TestAppDir.h"
#include "ui_KDVexlorClass.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QXmlStreamReader>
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

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray printingJob(const QString &path)
    {
        return "<Job RIPSoft=\"0\" FilePathName=\"" + path.toHtmlEscaped().toUtf8()
            + "\" YCycleByCopy=\"1\" YCycleLength=\"100\" YCycleTimes=\"1\" YCycleSpace=\"0\" "
              "XCycleByCopy=\"1\" "
              "XCycleLength=\"0\" XCycleTimes=\"1\" XCycleSpace=\"0\" Margin=\"0\" PrintMode=\"4\" "
              "TotalPrinted=\"0\"/>";
    }

    static QByteArray jobList(const QByteArray &printingJobs, int count)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PrnList><PrintingList Count=\""
            + QByteArray::number(count) + "\">" + printingJobs
            + "</PrintingList><FinishedList Count=\"0\"/></PrnList>\n";
    }

    // CraftedXml's files (nesting hidden, nesting levels deep; huge
    // expansions; costly ones; then the well-formed ones) around a job list
    // whose printing job is of firstJob.
    static QList<CraftedXml::Sample> craftedSamples(const QString &firstJob, int levels)
    {
        const QString text = QString::fromUtf8(jobList(printingJob(firstJob), 1));
        const QString start
            = text.mid(text.indexOf(QStringLiteral("<PrnList>"))).section(QStringLiteral("</PrnList>"), 0, 0);
        const QString end = QStringLiteral("</PrnList>\n");
        return CraftedXml::hiddenNesting(start, end, levels) + CraftedXml::hugeExpansions(start, end)
            + CraftedXml::costly(start, end, 200, 5000) + CraftedXml::wellFormed(start, end);
    }

    // Checks the first job and prints it as the operator would, confirming
    // the media height when asked.
    static void printFirstJob(KDVexlor &window)
    {
        QTRY_COMPARE_WITH_TIMEOUT(window.form().q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);
        window.form().q_tabWidtPrtFilesList->item(0, 0)->setCheckState(Qt::Checked);
        QTimer confirmHeight;
        connect(&confirmHeight, &QTimer::timeout, &window, [&window] {
            if (window.heightSystem()->isVisible())
                QTest::mouseClick(
                    window.heightSystem()->findChild<QPushButton *>(QStringLiteral("Btn_StartPrint")),
                    Qt::LeftButton);
        });
        confirmHeight.start(5);
        QTest::mouseClick(window.form().q_btnStartPrint, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            window.form().q_textMessage->toPlainText().contains(QStringLiteral("Printing was completed")),
            kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(window.form().q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);
    }

    static QStringList shownJobs(KDVexlor &window)
    {
        QStringList names;
        QTableWidget *table = window.form().q_tabWidtPrtFilesList;
        for (int row = 0; table->item(row, 1); ++row)
            names << table->item(row, 1)->text();
        return names;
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

    // Hand-edited or crafted job lists: the program starts and shows its
    // window, writes nothing outside its folder, and a file it cannot use
    // whole is found aside byte for byte, its place named to the operator.
    // A file of CraftedXml starts with a printing job of \u6b21.prn.
    void hostileJobListsLeaveTheMachineAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("finished"); // jobs of the finished list in the file after the start
        QTest::addColumn<QString>("keptAs"); // the kind of name the file was kept under; empty: not kept
        const QStringList none, kanji { QStringLiteral("\u6b21") };
        QTest::newRow("job path climbing out of the folder")
            << QStringLiteral("climb") << QStringList { QStringLiteral("evil") } << 0 << QString();
        QTest::newRow("elements nested 100,000 deep")
            << QStringLiteral("deep") << none << 0 << QStringLiteral("unparsable");
        QTest::newRow("file above 16 MB")
            << QStringLiteral("large") << none << 0 << QStringLiteral("too-large");
        QTest::newRow("NUL byte in a job path")
            << QStringLiteral("nul") << QStringList { QStringLiteral("good") } << 0
            << QStringLiteral("unread-jobs");
        QTest::newRow("bad printing job beside two finished jobs")
            << QStringLiteral("bad printing job") << none << 2 << QStringLiteral("unread-jobs");
        const int wellFormed = CraftedXml::wellFormed(QString(), QString()).size();
        const QList<CraftedXml::Sample> crafted = craftedSamples(QString(), 2);
        for (int i = 0; i < crafted.size(); ++i) {
            const bool read = i >= crafted.size() - wellFormed;
            QTest::newRow(crafted[i].name.constData())
                << QString::fromUtf8(crafted[i].name) << (read ? kanji : none) << 0
                << (read ? QString() : QStringLiteral("unparsable"));
        }
    }
    void hostileJobListsLeaveTheMachineAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, shown);
        QFETCH(int, finished);
        QFETCH(QString, keptAs);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        RasterFormat format;
        format.height = 16;
        format.planes = 5; // a colour and a white preview
        const QString evil = outside.filePath(QStringLiteral("jobs/evil.prn"));
        QVERIFY(QDir().mkpath(outside.filePath(QStringLiteral("jobs"))));
        QVERIFY(RasterFileWriter::write(evil, format));
        const QString good = appDir.filePath(QStringLiteral("good.prn"));
        QVERIFY(RasterFileWriter::write(good, format));
        const QString kanji = appDir.filePath(QStringLiteral("\u6b21.prn"));
        QVERIFY(RasterFileWriter::write(kanji, format));

        QByteArray xml;
        if (kind == QLatin1String("climb")) {
            // One ".." more than the folder is deep: unchecked, the previews land beside the raster file.
            const int depth = QDir(appDir.path()).canonicalPath().count(QLatin1Char('/'));
            xml = jobList(
                printingJob(QStringLiteral("/") + QStringLiteral("../").repeated(depth + 1) + evil.mid(1)),
                1);
        } else if (kind == QLatin1String("deep")) {
            xml = "<PrnList><PrintingList Count=\"0\"/><FinishedList Count=\"0\"/>"
                + QByteArray("<x>").repeated(100000) + QByteArray("</x>").repeated(100000) + "</PrnList>";
        } else if (kind == QLatin1String("large")) {
            xml = jobList(printingJob(good), 1);
            xml.insert(xml.indexOf("</PrnList>"), QByteArray(16 << 20, ' '));
        } else if (kind == QLatin1String("nul")) {
            xml = jobList(printingJob(good)
                    + printingJob(appDir.filePath(QStringLiteral("a")))
                          .replace("/a\"", QByteArray("/a\0\"", 4)),
                2);
        } else if (kind == QLatin1String("bad printing job")) {
            const QByteArray done = "<Job RIPSoft=\"0\" FilePathName=\"" + good.toUtf8()
                + "\" LatestPrinted=\"1.5\" PrintDate=\"2026-01-01 \" PrintTime=\"08:00:00\"/>";
            xml = jobList(printingJob(good).replace("YCycleTimes=\"1\"", "YCycleTimes=\"abc\""), 1)
                      .replace("<FinishedList Count=\"0\"/>",
                          "<FinishedList Count=\"2\">" + done + done + "</FinishedList>");
        } else {
            for (const CraftedXml::Sample &sample : craftedSamples(kanji, 100000))
                if (sample.name == kind.toUtf8())
                    xml = sample.xml;
        }
        QVERIFY(!xml.isEmpty());
        const QString path = appDir.filePath(QStringLiteral("PRNfile.xml"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(xml) == xml.size());
        }

        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        {
            KDVexlor window;
            QCOMPARE(window.startupStatus(), 0);
            QVERIFY(StartUp::showMainWindow(*app, window, StartUp::styleSheetResource()));
            QVERIFY(window.isVisible());
            QCOMPARE(shownJobs(window), shown);
            // The first job's previews, inside the preview folder, once the worker has answered.
            const QString shownFile = shown.value(0) == QLatin1String("evil")
                ? evil
                : appDir.filePath(shown.value(0) + QStringLiteral(".prn"));
            const QString previews = appDir.filePath(QStringLiteral("preview"))
                + QFileInfo(shownFile).canonicalPath() + QLatin1Char('/') + shown.value(0) + QStringLiteral(".prn");
            const auto previewed
                = [&] { return shown.isEmpty() || QFileInfo::exists(previews + QStringLiteral("_W.png")); };
            QTRY_VERIFY_WITH_TIMEOUT(previewed(), kTimeout);

            const QStringList kept
                = QDir(appDir.path()).entryList({ QStringLiteral("PRNfile.*-*.xml") }, QDir::Files);
            QCOMPARE(kept.size(), keptAs.isEmpty() ? 0 : 1);
            if (!keptAs.isEmpty()) {
                const QString aside = appDir.filePath(kept.at(0));
                QVERIFY2(kept.at(0).startsWith(QStringLiteral("PRNfile.") + keptAs + QLatin1Char('-')),
                    qPrintable(kept.at(0)));
                QVERIFY(readAll(aside) == xml);
                QVERIFY2(window.form().q_textMessage->toPlainText().contains(aside),
                    qPrintable(window.form().q_textMessage->toPlainText()));
            }
        }
        app->setStyleSheet(QString());

        QStringList outsideFiles;
        QDirIterator files(outside.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            outsideFiles << files.next();
        QCOMPARE(outsideFiles, QStringList { evil });
        QXmlStreamReader saved(readAll(path));
        while (!saved.atEnd())
            saved.readNext();
        QVERIFY2(!saved.hasError(), qPrintable(saved.errorString()));
        QCOMPARE(JobListFile::paths(appDir, QStringLiteral("FinishedList")).size(), finished);
    }

    // A history that has grown to the largest job list a start reads gains
    // a finished job, or comes in a compact file that the start rewrites
    // larger: the oldest finished jobs move to an archive beside the list,
    // and the next start reads the list, with every finished job in the one
    // file or the other. A start after one that was cut off while archiving
    // (its archive still under the pending name) settles that archive first:
    // removed when the list does not name it (the list still holds its
    // jobs), else given its name; either way each job is in one file.
    void aHistoryAtTheBoundStaysReadable_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>(
            "cutOff"); // what a start before this one left: "", "before", "after" the list's save
        QTest::newRow("a print adds a finished job") << false << QString();
        QTest::newRow("a start rewrites a compact file") << true << QString();
        QTest::newRow("an archive cut off before the list was saved") << true << QStringLiteral("before");
        QTest::newRow("an archive cut off after the list was saved") << true << QStringLiteral("after");
    }
    void aHistoryAtTheBoundStaysReadable()
    {
        QFETCH(bool, compact);
        QFETCH(QString, cutOff);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        RasterFormat format;
        format.height = 16;
        const QString good = appDir.filePath(QStringLiteral("good.prn"));
        QVERIFY(RasterFileWriter::write(good, format));
        QByteArray xml = LargeJobList::nearTheBound(good, QStringLiteral("FinishedList"), 100,
            compact ? LargeJobList::Form::Compact : LargeJobList::Form::AsWritten);
        const QString pendingName = QStringLiteral("PRNfile.history-20000101-000000.xml.pending");
        if (cutOff == QLatin1String("after"))
            xml.replace("<PrnList>", "<PrnList HistoryArchive=\"PRNfile.history-20000101-000000.xml\">");
        const QString path = appDir.filePath(QStringLiteral("PRNfile.xml"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(xml) == xml.size());
        }
        QStringList history = JobListFile::paths(appDir, QStringLiteral("FinishedList"));
        if (!cutOff.isEmpty()) {
            // The oldest jobs of the list, or (after the list's save) older ones the list no longer holds.
            const QString prefix
                = cutOff == QLatin1String("after") ? QStringLiteral("/j/old") : QStringLiteral("/j/h");
            QByteArray jobs;
            QStringList archived;
            for (int n = 0; n < 1000; ++n) {
                archived << prefix + QString::number(n).rightJustified(6, QLatin1Char('0'));
                jobs += "<Job RIPSoft=\"0\" FilePathName=\"" + archived.last().toUtf8()
                    + "\" LatestPrinted=\"1.5\" PrintDate=\"2025-01-01 \" PrintTime=\"08:00:00\"/>";
            }
            if (cutOff == QLatin1String("after"))
                history = archived + history;
            QFile pending(appDir.filePath(pendingName));
            QVERIFY(pending.open(QIODevice::WriteOnly));
            pending.write("<PrnList><PrintingList Count=\"0\"/><FinishedList Count=\"1000\">" + jobs
                + "</FinishedList></PrnList>");
        }
        const auto archives = [&] {
            return QDir(appDir.path()).entryList({ QStringLiteral("PRNfile.history-*.xml") }, QDir::Files);
        };
        const int settled = cutOff == QLatin1String("after") ? 1 : 0;
        {
            KDVexlor window;
            QCOMPARE(window.startupStatus(), 0);
            QCOMPARE(shownJobs(window), QStringList { QStringLiteral("good") });
            if (!compact) {
                printFirstJob(window);
                history << good;
            }
            QTRY_COMPARE_WITH_TIMEOUT(archives().size(), settled + 1, kTimeout);
            QVERIFY(window.form().q_textMessage->toPlainText().contains(appDir.filePath(archives().last())));
        }
        QVERIFY(QFileInfo(path).size() <= LargeJobList::kMaxFileBytes);

        KDVexlor window;
        QCOMPARE(window.startupStatus(), 0);
        QCOMPARE(shownJobs(window), QStringList { QStringLiteral("good") });
        QCOMPARE(archives().size(), settled + 1); // nothing refused or kept aside
        QCOMPARE(
            QDir(appDir.path()).entryList({ QStringLiteral("PRNfile.*-*.xml*") }, QDir::Files), archives());
        QStringList found;
        for (const QString &name : archives()) { // oldest first
            TestAppDir archive(false);
            QVERIFY(QFile::copy(appDir.filePath(name), archive.filePath(QStringLiteral("PRNfile.xml"))));
            QCOMPARE(JobListFile::paths(archive, QStringLiteral("PrintingList")), QStringList());
            found << JobListFile::paths(archive, QStringLiteral("FinishedList"));
        }
        QCOMPARE(found + JobListFile::paths(appDir, QStringLiteral("FinishedList")), history);
    }
};

QTEST_MAIN(TestStartFiles)
#include "tst_startfiles.moc"
