/*
 * Tests how the interface language is chosen from the stored user setting and the system language,
 * which translation files are installed, and where user settings are kept. initTestCase redirects
 * QSettings to one temporary folder and KDVEXLOR_APPDIR to another, then builds a one-message
 * translation for each of four languages with lrelease, when that tool can be found. init deletes
 * the settings file before each case, so every row starts with nothing stored. Without lrelease,
 * checks of the installed text are skipped, while the choice and the stored value are still
 * checked.
 */
#include "LanguageChoice.h"
#include "UserSettings.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Every shipped language gets a tiny translation whose one text names the
// language, so a test can see which file was actually installed.
class TestLanguageChoice : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_appDir;
    // Set only when lrelease was found and all four translation files compiled.
    bool m_haveTranslations = false;

    static QString settingsFile(const QTemporaryDir &dir)
    {
        return dir.filePath(QStringLiteral("KDVexlor.conf"));
    }

    // Tries the lrelease in Qt's binaries folder first, then searches PATH; an empty result means
    // none was found.
    static QString findLrelease()
    {
        const QString qtTool
            = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
        return QFileInfo::exists(qtTool) ? qtTool
                                         : QStandardPaths::findExecutable(QStringLiteral("lrelease"));
    }

    // Writes a .ts source whose one message, context Probe and source which, translates to the
    // language code itself, then compiles it to a .qm beside it; true only if the file opened and
    // lrelease exited with 0.
    bool makeTranslation(const QString &lrelease, const QString &language)
    {
        const QString base = m_appDir.filePath(QStringLiteral("language/vexlor_") + language);
        QFile ts(base + QStringLiteral(".ts"));
        if (!ts.open(QIODevice::WriteOnly))
            return false;
        ts.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                "<TS version=\"2.1\" language=\"%1\"><context><name>Probe</name>"
                                "<message><source>which</source><translation>%1</translation></message>"
                                "</context></TS>\n")
                     .arg(language)
                     .toUtf8());
        ts.close();
        return QProcess::execute(lrelease,
                   { QStringLiteral("-silent"), ts.fileName(), QStringLiteral("-qm"),
                       base + QStringLiteral(".qm") })
            == 0;
    }

    // Gives the language code while a probe translation is installed, otherwise the untranslated
    // "which".
    static QString installedLanguage() { return QCoreApplication::translate("Probe", "which"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        QVERIFY(m_appDir.isValid());
        // Never the real user's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        qputenv("KDVEXLOR_APPDIR", m_appDir.path().toUtf8());

        const QString lrelease = findLrelease();
        if (lrelease.isEmpty())
            return;
        QVERIFY(QDir(m_appDir.path()).mkpath(QStringLiteral("language")));
        m_haveTranslations = true;
        // && stops calling makeTranslation after the first failure, leaving m_haveTranslations
        // false.
        for (const char *language : { "zh_CN", "en_US", "zh_TW", "fr_FR" })
            m_haveTranslations
                = m_haveTranslations && makeTranslation(lrelease, QString::fromLatin1(language));
    }

    void init() { QFile::remove(settingsFile(m_settingsDir)); }

    // stored: the `language` value before the run ("" row name aside, a null
    // string means none stored); loaded: the language whose translation is
    // installed ("which" untranslated when none); stored after: the value
    // left in the settings afterwards.
    void languageRule_data()
    {
        // With nothing or NOT_SET stored, a Chinese or French system picks zh_CN or fr_FR and
        // stores it, while English or German choose nothing and store nothing; a stored supported
        // code wins over the system; any other text, a case difference included, chooses nothing
        // and is kept.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("storedAfter");

        const QString none;
        auto row = [](const char *name, const QString &stored, QLocale::Language system, const char *chosen,
                       const QString &after) {
            QTest::newRow(name) << stored << int(system) << QString::fromLatin1(chosen) << after;
        };
        row("nothing stored, Chinese system", none, QLocale::Chinese, "zh_CN", QStringLiteral("zh_CN"));
        row("nothing stored, French system", none, QLocale::French, "fr_FR", QStringLiteral("fr_FR"));
        row("nothing stored, English system", none, QLocale::English, "", none);
        row("nothing stored, German system", none, QLocale::German, "", none);
        row("NOT_SET stored, Chinese system", QStringLiteral("NOT_SET"), QLocale::Chinese, "zh_CN",
            QStringLiteral("zh_CN"));
        row("French stored, Chinese system", QStringLiteral("fr_FR"), QLocale::Chinese, "fr_FR",
            QStringLiteral("fr_FR"));
        row("English stored, French system", QStringLiteral("en_US"), QLocale::French, "en_US",
            QStringLiteral("en_US"));
        row("Traditional Chinese stored", QStringLiteral("zh_TW"), QLocale::English, "zh_TW",
            QStringLiteral("zh_TW"));
        row("Simplified Chinese stored", QStringLiteral("zh_CN"), QLocale::French, "zh_CN",
            QStringLiteral("zh_CN"));
        row("fifth language stored", QStringLiteral("de_DE"), QLocale::Chinese, "", QStringLiteral("de_DE"));
        row("case differs", QStringLiteral("fr_fr"), QLocale::French, "", QStringLiteral("fr_fr"));
        row("not_set in lower case", QStringLiteral("not_set"), QLocale::Chinese, "",
            QStringLiteral("not_set"));
        row("empty value stored", QString(QLatin1String("")), QLocale::French, "",
            QString(QLatin1String("")));
    }

    void languageRule()
    {
        QFETCH(QString, stored);
        QFETCH(int, system);
        QFETCH(QString, chosen);
        QFETCH(QString, storedAfter);
        // The language travels through the data table as an int and is cast back here.
        const auto systemLanguage = static_cast<QLocale::Language>(system);

        if (!stored.isNull())
            QVERIFY(UserSettings::setLanguage(stored));

        QTranslator translator;
        QTranslator qtTranslator;
        QCOMPARE(setUpLanguage(translator, qtTranslator, systemLanguage), chosen);

        // The sentinel tells "nothing stored" apart from a stored empty string, as in the last
        // data row.
        const QString sentinel = QStringLiteral("<none>");
        QCOMPARE(UserSettings::language(sentinel), storedAfter.isNull() ? sentinel : storedAfter);

        // The choice and the stored value were checked above, so they are tested even without
        // lrelease.
        if (!m_haveTranslations)
            QSKIP("lrelease is not installed: the translation files could not be made");
        QCOMPARE(installedLanguage(), chosen.isEmpty() ? QStringLiteral("which") : chosen);
    }

    // Qt's own texts (file dialogs, standard buttons) follow the language:
    // the file Qt ships for it is the one installed, Traditional Chinese
    // included; English loads none.
    void qtTranslationFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("qtFile"); // empty: nothing to load
        QTest::newRow("fr_FR") << QStringLiteral("fr_FR") << QStringLiteral("qtbase_fr");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << QStringLiteral("qtbase_zh_CN");
        QTest::newRow("zh_TW") << QStringLiteral("zh_TW") << QStringLiteral("qtbase_zh_TW");
        QTest::newRow("en_US") << QStringLiteral("en_US") << QString();
        QTest::newRow("none") << QString() << QString();
    }

    void qtTranslationFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, qtFile);
        // The translated text is compared with what Qt's shipped file says rather than a fixed
        // string, and is only required to differ from the English.
        const QString english = QStringLiteral("Look in:");
        QTranslator translator;
        QCOMPARE(installQtTranslation(translator, language), !qtFile.isEmpty());
        const QString shown = QCoreApplication::translate("QFileDialog", "Look in:");
        if (qtFile.isEmpty()) {
            QCOMPARE(shown, english);
            return;
        }
        QTranslator shipped;
        QVERIFY2(shipped.load(qtFile, QLibraryInfo::location(QLibraryInfo::TranslationsPath)),
            "Qt's translations are not installed (scripts/install-deps installs qttranslations5-l10n)");
        QCOMPARE(shown, shipped.translate("QFileDialog", "Look in:"));
        QVERIFY(shown != english);
    }

    void missingTranslationKeepsEnglish()
    {
        // An application folder with no language subfolder, so no translation can be found; the
        // test's own folder is set back at the end for later cases.
        QTemporaryDir emptyAppDir;
        qputenv("KDVEXLOR_APPDIR", emptyAppDir.path().toUtf8());
        QTranslator translator;
        QVERIFY(!installTranslation(translator, QStringLiteral("fr_FR")));
        QVERIFY(translator.isEmpty());
        QCOMPARE(installedLanguage(), QStringLiteral("which"));
        qputenv("KDVEXLOR_APPDIR", m_appDir.path().toUtf8());
    }

    void translationFileIsUnderTheApplicationDirectory()
    {
        QCOMPARE(translationFileBase(QStringLiteral("zh_TW")),
            m_appDir.path() + QStringLiteral("/language/vexlor_zh_TW"));
    }

    // Reads KDVexlor.conf in the redirected folder with QSettings directly, to show both values
    // were stored there under the keys prnfolder and language.
    void userSettingsStayInTheirOwnFile()
    {
        QVERIFY(UserSettings::setPrnFolder(QStringLiteral("/home/op/jobs")));
        QVERIFY(UserSettings::setLanguage(QStringLiteral("fr_FR")));
        QCOMPARE(UserSettings::prnFolder(QString()), QStringLiteral("/home/op/jobs"));

        QSettings file(settingsFile(m_settingsDir), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("prnfolder")).toString(), QStringLiteral("/home/op/jobs"));
        QCOMPARE(file.value(QStringLiteral("language")).toString(), QStringLiteral("fr_FR"));
    }
};

QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
