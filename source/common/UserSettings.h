#pragma once

#include <QString>

// The operator's own choices that outlive a run and do not belong to a
// printer model: the interface language and the last raster folder. They
// are kept per user, apart from the model's settings files: in the registry
// key HKEY_CURRENT_USER\Software\KDVexlor on Windows, elsewhere in the user's
// native settings file for "KDVexlor". Something other than a regular file
// in that file's place (a pipe) is neither read nor written: reads give
// their defaults, writes fail, and standard error says why once.
namespace UserSettings {

// Stored `language` value, or defaultValue when none is stored.
QString language(const QString &defaultValue);
// Stores `language`; false when the settings could not be written.
bool setLanguage(const QString &language);

// Stored `prnfolder` value, or defaultValue when none is stored.
QString prnFolder(const QString &defaultValue);
// Stores `prnfolder`; false when the settings could not be written.
bool setPrnFolder(const QString &folder);

} // namespace UserSettings
