/*
 * Picks the interface language and installs the matching translations. setUpLanguage reads the
 * stored value, lets chooseLanguage decide, stores a newly detected language, then hands the
 * result to installTranslation, which finds the file through translationFileBase, and to
 * installQtTranslation. QCoreApplication keeps pointers to the installed translators, so the
 * translators passed in must stay alive while the program shows text.
 */
#include "LanguageChoice.h"

#include "AppDir.h"
#include "UserSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

QString languageNotSet()
{
    return QStringLiteral("NOT_SET");
}

LanguageChoice chooseLanguage(const QString &storedValue, QLocale::Language systemLanguage)
{
    LanguageChoice choice;
    // With nothing stored, a system language other than Chinese or French leaves language empty
    // and writeBack false, so nothing is remembered and the next run asks the system again.
    if (storedValue == languageNotSet()) {
        if (systemLanguage == QLocale::Chinese)
            choice.language = QStringLiteral("zh_CN");
        else if (systemLanguage == QLocale::French)
            choice.language = QStringLiteral("fr_FR");
        choice.writeBack = !choice.language.isEmpty();
        return choice;
    }
    // Any other stored value, such as "de_DE", yields English without changing the setting.
    static const QString shipped[] = { QStringLiteral("zh_CN"), QStringLiteral("en_US"),
        QStringLiteral("zh_TW"), QStringLiteral("fr_FR") };
    for (const QString &language : shipped) {
        if (storedValue == language)
            choice.language = language;
    }
    return choice;
}

QString translationFileBase(const QString &language)
{
    return AppDir::filePath(QStringLiteral("language/vexlor_") + language);
}

bool installTranslation(QTranslator &translator, const QString &language)
{
    const QFileInfo base(translationFileBase(language));
    // QTranslator::load takes the name and folder separately and itself tries the ".qm" suffix.
    if (!translator.load(base.fileName(), base.absolutePath()))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

bool installQtTranslation(QTranslator &translator, const QString &language)
{
    if (language.isEmpty() || language == QLatin1String("en_US"))
        return false;
    const QLocale locale(language);
    // The first folder whose file loads wins, and the search stops there.
    for (const QString &folder : { QLibraryInfo::location(QLibraryInfo::TranslationsPath),
             AppDir::filePath(QStringLiteral("language")) }) {
        // For "fr_FR" this tries qtbase_fr_FR and then shorter forms such as qtbase_fr.
        if (translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return QCoreApplication::installTranslator(&translator);
    }
    return false;
}

QString setUpLanguage(QTranslator &translator, QTranslator &qtTranslator, QLocale::Language systemLanguage)
{
    const LanguageChoice choice = chooseLanguage(UserSettings::language(languageNotSet()), systemLanguage);
    if (choice.writeBack)
        UserSettings::setLanguage(choice.language);
    // Load failures are ignored: the texts stay English but the chosen language is still returned.
    installTranslation(translator, choice.language);
    installQtTranslation(qtTranslator, choice.language);
    return choice.language;
}
