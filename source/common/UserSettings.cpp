#include "UserSettings.h"

#include "RegularFile.h"

#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {

// Null when the settings cannot be used: reads give their defaults and
// writes fail.
std::unique_ptr<QSettings> openSettings()
{
#ifdef Q_OS_WIN
    // The organisation-only constructor would use ...\KDVexlor\OrganizationDefaults.
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\KDVexlor"), QSettings::NativeFormat);
#else
    // QSettings reads its file as soon as it is made, and a pipe in the
    // file's place would block that for good. The file is where QSettings
    // keeps an organisation's settings without an application name.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/KDVexlor.conf");
    if (RegularFile::isOtherThanRegular(file)) {
        static bool warned = false;
        if (!warned)
            qWarning("KDVexlor: the user settings file %s is %s: it is neither read nor written",
                qUtf8Printable(file), qUtf8Printable(RegularFile::notRegularReason()));
        warned = true;
        return nullptr;
    }
    return std::make_unique<QSettings>(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KDVexlor"));
#endif
}

QString readValue(const QString &key, const QString &defaultValue)
{
    const auto settings = openSettings();
    return settings ? settings->value(key, defaultValue).toString() : defaultValue;
}

bool writeValue(const QString &key, const QString &value)
{
    const auto settings = openSettings();
    if (!settings)
        return false;
    settings->setValue(key, value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace

namespace UserSettings {

QString language(const QString &defaultValue)
{
    return readValue(QStringLiteral("language"), defaultValue);
}

bool setLanguage(const QString &language)
{
    return writeValue(QStringLiteral("language"), language);
}

QString prnFolder(const QString &defaultValue)
{
    return readValue(QStringLiteral("prnfolder"), defaultValue);
}

bool setPrnFolder(const QString &folder)
{
    return writeValue(QStringLiteral("prnfolder"), folder);
}

} // namespace UserSettings
