#pragma once

#include <QString>

// The folder the program keeps its files in: settings, logs, job list,
// translations. KDVEXLOR_APPDIR overrides it so that tests and a fresh
// checkout never write into the build folder or the user's files.
namespace AppDir {

QString path();

// Absolute path of a file or folder relative to the application directory.
QString filePath(const QString &relative);

} // namespace AppDir
