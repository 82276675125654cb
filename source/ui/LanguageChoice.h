#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

// The interface language is chosen once per run, before any window exists.
struct LanguageChoice
{
    // Suffix of the translation file "vexlor_<language>"; empty means the
    // built-in English texts.
    QString language;
    // True when `language` should be remembered as the user's choice.
    bool writeBack = false;
};

// Value the `language` user setting reads as when nothing is stored.
QString languageNotSet();

// Decides the language from the stored `language` value and the system
// locale's language. With nothing stored, a Chinese or French system picks its
// own language and remembers it; any other system stays in English. A stored
// value is used only when it is one of the four shipped languages.
LanguageChoice chooseLanguage(const QString &storedValue, QLocale::Language systemLanguage);

// Path (without suffix) of the translation for a language:
// <application directory>/language/vexlor_<language>.
QString translationFileBase(const QString &language);

// Loads the translation of a language into translator and installs it in the
// application only when it loaded. Returns whether it was installed.
bool installTranslation(QTranslator &translator, const QString &language);

// Loads Qt's own translation of a language (the texts of its file dialogs and
// standard buttons) into translator and installs it only when it loaded: from
// Qt's translations folder, else from the application's language folder where
// Qt is deployed beside the program. English and no language load nothing.
// Returns whether it was installed.
bool installQtTranslation(QTranslator &translator, const QString &language);

// The whole start-up step: reads the stored choice, decides with the system
// locale's language, writes a new choice back and installs the program's
// translation and Qt's own. Returns the language chosen (empty for English).
QString setUpLanguage(QTranslator &translator, QTranslator &qtTranslator,
    QLocale::Language systemLanguage = QLocale::system().language());
