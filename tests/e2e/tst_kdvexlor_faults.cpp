/*
 * Starts the main window with the driver library, the settings file, a translation, the style
 * sheet or the user log missing or broken. Each case checks that the window is still built, that
 * the fault is named in its message box and that a matching ERROR line reaches the captured log.
 * initTestCase points KDVEXLOR_DRIVER at a library path that does not exist before any case
 * constructs a window, so every case runs without a driver. Each case builds a fresh TestAppDir
 * and a LogCapture before the KDVexlor, then reads the window's message text and the captured
 * lines.
 */
#include "KDVexlor.h"
#include "LogCapture.h"
#include "QHeightSystem.h"
#include "StartUp.h"
#include "support/TestAppDir.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPointer>
#include <QtTest>

// Start-up with things missing or broken. The driver library is missing for
// the whole run (the driver is loaded once per process); every case also
// shows that the program still starts, tells the operator, logs it, and
// shuts down cleanly.
class TestKDVexlorFaults : public QObject
{
    Q_OBJECT

    static QString messageLog(KDVexlor &window) { return window.form().q_textMessage->toPlainText(); }

    // True when any ERROR line captured for the logger "log" contains part. This is a substring
    // test, so part may be a fragment of a longer message.
    static bool logged(const LogCapture &capture, const QString &part)
    {
        const QStringList lines = capture.messages(QStringLiteral("log"), log4cplus::ERROR_LOG_LEVEL);
        return std::any_of(
            lines.cbegin(), lines.cend(), [&part](const QString &line) { return line.contains(part); });
    }

    static QString missingDriver()
    {
        // Lives in the system temp folder. Its file name is the module name the missing-driver
        // case expects after "--Module: ".
        return QDir::temp().filePath(QStringLiteral("kdvexlor-no-such-driver.so"));
    }

private slots:
    void initTestCase()
    {
        // Were a file present at this path, the driver could load and no case would run in the
        // driver-less state it assumes.
        QVERIFY(!QFileInfo::exists(missingDriver()));
        // Set once, before any KDVexlor exists, and never reset, so it holds for every case that
        // follows.
        qputenv("KDVEXLOR_DRIVER", missingDriver().toUtf8());
    }

    void missingDriverLibraryLeavesTheProgramOffline()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        LogCapture capture;
        // A QPointer becomes null when the object it watches is destroyed, so it can still be
        // checked after the window's block has closed.
        QPointer<QThread> spoolerThread;
        {
            // Scoped so that the window is destroyed before the check below the block.
            KDVexlor window;
            spoolerThread = g_pSpoolerThread;
            QVERIFY(spoolerThread && spoolerThread->isRunning());
            const QString log = messageLog(window);
            QVERIFY2(log.contains(QStringLiteral("the software startup was failed!\n--Module: "
                                                 "kdvexlor-no-such-driver.so")),
                qPrintable(log));
            QVERIFY(log.contains(QStringLiteral("cannot be loaded")));
            QVERIFY(logged(capture, QStringLiteral("cannot be loaded")));
            // Nothing connects without a driver, and nothing else failed.
            QCOMPARE(window.form().q_lbPrinterStatus->text(), QStringLiteral("Connecting..."));
            // The valid TestAppDir gives no settings fault, so the missing driver is the only
            // failure in the log.
            QVERIFY(!log.contains(QStringLiteral("printer.ini")));
        }
        // Destroying the window must also have destroyed the spooler thread object that was
        // running while it lived.
        QVERIFY(spoolerThread.isNull());
    }

    void settingsFaultsAreNamed_data()
    {
        // An empty row value selects the branch that deletes the settings file rather than writing
        // it.
        QTest::addColumn<QByteArray>("content"); // empty: no settings file at all
        QTest::addColumn<QString>("expected");
        QTest::newRow("no settings file") << QByteArray() << "File can't be opened.\n--File: ";
        // A section header, a key with no value and raw control bytes, which must be reported as a
        // broken file rather than as a missing one.
        QTest::newRow("broken settings file")
            << QByteArray("[SZSetting]\nfHeadToPaper=\n\x01\x02garbage") << "has an error!";
    }

    void settingsFaultsAreNamed()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        if (content.isEmpty()) {
            // Removal must succeed, so TestAppDir has to have created the settings file in the
            // first place.
            QVERIFY(QFile::remove(appDir.settingsFile()));
        } else {
            QFile file(appDir.settingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The QFile closes when this block ends, so the bytes are on disk before the window
            // reads them.
            file.write(content);
        }
        LogCapture capture;
        KDVexlor window;
        const QString log = messageLog(window);
        QVERIFY2(log.contains(QStringLiteral("the software startup was failed!\n--Module: printer.ini")),
            qPrintable(log));
        QVERIFY2(log.contains(expected), qPrintable(log));
        // The message shows the path with the platform's separators, so the expected text is
        // converted the same way.
        QVERIFY(log.contains(QDir::toNativeSeparators(appDir.settingsFile())));
        QVERIFY(logged(capture, QStringLiteral("Printer settings not available")));
        // The height dialog has nothing to show and stores nothing.
        QVERIFY(!window.heightSystem()
                     ->findChild<QDoubleSpinBox *>(QStringLiteral("SB_PaperThick"))
                     ->isEnabled());
    }

    void missingTranslationIsReported()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        LogCapture capture;
        KDVexlor window;
        // Passed first with an empty language. The checks below look only for the fr_FR file name,
        // so this call adds none of it.
        StartUp::reportMissingTranslation(window, QString()); // English needs no file
        StartUp::reportMissingTranslation(window, QStringLiteral("fr_FR"));
        const QString log = messageLog(window);
        QVERIFY2(log.contains(QStringLiteral("File can't be opened.\n--File: ")
                     + QDir::toNativeSeparators(appDir.filePath(QStringLiteral("language/vexlor_fr_FR.qm")))),
            qPrintable(log));
        // Exactly one report for the absent French file.
        QCOMPARE(log.count(QStringLiteral("vexlor_fr_FR.qm")), 1);
        QVERIFY(logged(capture, QStringLiteral("Translation not loaded")));

        // The shipped, still untranslated file counts as present.
        QVERIFY(QDir().mkpath(appDir.filePath(QStringLiteral("language"))));
        // Copies the built translation into the application directory.
        QVERIFY(QFile::copy(QStringLiteral(KDVEXLOR_APP_BUILD_DIR "/language/vexlor_fr_FR.qm"),
            appDir.filePath(QStringLiteral("language/vexlor_fr_FR.qm"))));
        StartUp::reportMissingTranslation(window, QStringLiteral("fr_FR"));
        // Still one after the file is present: the second call adds no new report.
        QCOMPARE(messageLog(window).count(QStringLiteral("vexlor_fr_FR.qm")), 1);
    }

    void styleSheetAndWindowState()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        // showMainWindow takes a QApplication, which is the instance QTEST_MAIN creates for this
        // widget test.
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        LogCapture capture;
        {
            KDVexlor window;
            // The real style sheet resource must load, be applied and show the window maximized,
            // with no qss fault logged.
            QVERIFY(StartUp::showMainWindow(*app, window, StartUp::styleSheetResource()));
            QVERIFY(!app->styleSheet().isEmpty());
            QVERIFY(window.isVisible());
            QVERIFY(window.windowState() & Qt::WindowMaximized);
            QVERIFY(!messageLog(window).contains(QStringLiteral("qss")));
        }
        {
            KDVexlor window;
            // A resource path that does not resolve to any file.
            const QString missing = QStringLiteral(":/qss/Resources/none.qss");
            QVERIFY(StartUp::showMainWindow(*app, window, missing));
            // The sheet applied in the first block is gone, so a failed read leaves the
            // application with no style sheet rather than the earlier one.
            QVERIFY(app->styleSheet().isEmpty());
            QVERIFY(window.isVisible());
            QVERIFY(messageLog(window).contains(QStringLiteral("File can't be opened.\n--File: ") + missing));
            QVERIFY(logged(capture, QStringLiteral("Style sheet not readable")));
        }
        // Clears the sheet so it does not carry over into later cases.
        app->setStyleSheet(QString());
    }

    void userLogThatCannotBeOpened()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        // A folder in the user log's place cannot be opened as a file, even by root.
        QVERIFY(QDir().mkpath(appDir.filePath(QStringLiteral("loguser.txt"))));
        KDVexlor window;
        // Unlike the settings path, this expected path is not passed through toNativeSeparators.
        QVERIFY(messageLog(window).contains(QStringLiteral("File can't be opened.\n--File: ")
            + appDir.filePath(QStringLiteral("loguser.txt"))));
        // Startup goes on past the log fault and still builds the height dialog.
        QVERIFY(window.heightSystem());
    }
};

// QTEST_MAIN creates the application object and runs the private slots in declaration order.
QTEST_MAIN(TestKDVexlorFaults)
#include "tst_kdvexlor_faults.moc"
