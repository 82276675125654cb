#include "UserSettings.h"

#include <QSettings>

#include <memory>

namespace {

std::unique_ptr<QSettings> openSettings()
{
#ifdef Q_OS_WIN
    // The organisation-only constructor would use ...\KDVexlor\OrganizationDefaults.
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\KDVexlor"), QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KDVexlor"));
#endif
}

QString readValue(const QString &key, const QString &defaultValue)
{
    return openSettings()->value(key, defaultValue).toString();
}

bool writeValue(const QString &key, const QString &value)
{
    const auto settings = openSettings();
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
