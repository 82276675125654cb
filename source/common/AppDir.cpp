/*
 * Resolves the application folder from a non-empty KDVEXLOR_APPDIR, made absolute, or else the
 * executable's folder, and joins relative names onto it.
 */
#include "AppDir.h"

#include <QCoreApplication>
#include <QDir>

namespace AppDir {

QString path()
{
    const QString fromEnv = qEnvironmentVariable("KDVEXLOR_APPDIR");
    if (!fromEnv.isEmpty())
        return QDir(fromEnv).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString filePath(const QString &relative)
{
    return QDir(path()).filePath(relative);
}

} // namespace AppDir
