/*
 * Loads the driver library at a given path, resolves every call of the KDV_DRIVER_CALLS list, and
 * turns each member call into a call through its resolved pointer, or into the list's failure
 * value while nothing is loaded. load() runs once, from the constructor. Any failure goes through
 * fail(), which records the reason and drops every pointer, so a partly resolved set is never
 * used. Notifications reach driverNotification() through a static trampoline that gets this object
 * as its context; startNotifications() registers it and stopNotifications() (also run by the
 * destructor) unregisters it.
 */
#include "PrinterDriver.h"

#include "AppDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <log4cplus/logger.h>
#include <log4cplus/loggingmacros.h>

namespace {

log4cplus::Logger diagnosticLogger()
{
    return log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("log"));
}

} // namespace

PrinterDriver &PrinterDriver::instance()
{
    // A function-local static: built on the first call with defaultLibraryPath(), and its
    // construction is thread-safe under C++11.
    static PrinterDriver driver(defaultLibraryPath());
    return driver;
}

PrinterDriver::PrinterDriver(const QString &libraryPath, QObject *parent)
    : QObject(parent)
    , m_libraryPath(libraryPath)
{
    load();
}

PrinterDriver::~PrinterDriver()
{
    // The library may outlive this object (QLibrary does not unload it), so it
    // must not call back into freed memory.
    stopNotifications();
}

QString PrinterDriver::bundledLibraryName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("JobPrint.dll");
#else
    return QStringLiteral("libkdvexlor_virtualprinter.so");
#endif
}

QString PrinterDriver::defaultLibraryPath()
{
    // A set variable wins even when its path does not exist; load() then fails and names that
    // path.
    const QString fromEnv = qEnvironmentVariable("KDVEXLOR_DRIVER");
    if (!fromEnv.isEmpty())
        return fromEnv;
    QStringList folders { AppDir::path() };
    // The executable's folder is added only when an application object exists, and only when it
    // differs from AppDir::path().
    if (QCoreApplication::instance() && !folders.contains(QCoreApplication::applicationDirPath()))
        folders << QCoreApplication::applicationDirPath();
    for (const QString &folder : qAsConst(folders)) {
        const QString candidate = QDir(folder).filePath(bundledLibraryName());
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    // With no candidate found, the name in the first folder is returned, so the load error names a
    // concrete path.
    return QDir(folders.constFirst()).filePath(bundledLibraryName());
}

void PrinterDriver::load()
{
    if (m_libraryPath.isEmpty()) {
        fail(tr("Printer driver library not found: no path given."));
        return;
    }
    // A plain file name would make the dynamic loader search its own paths;
    // the program only ever uses the library it was pointed at.
    m_library.setFileName(QFileInfo(m_libraryPath).absoluteFilePath());
    if (!m_library.load()) {
        fail(
            tr("Printer driver library %1 cannot be loaded: %2").arg(m_libraryPath, m_library.errorString()));
        return;
    }

    // Pointers are collected in a local set and copied into m_fn only when every name resolved
    // (see m_fn = resolved below).
    Functions resolved;
    QStringList missing;
#define KDV_DRIVER_RESOLVE(ret, name, params, args, failure)                                                 \
    resolved.name = reinterpret_cast<name##_fn>(m_library.resolve(#name));                                   \
    if (!resolved.name)                                                                                      \
        missing << QStringLiteral(#name);
    KDV_DRIVER_CALLS(KDV_DRIVER_RESOLVE)
#undef KDV_DRIVER_RESOLVE

    if (!missing.isEmpty()) {
        fail(tr("Printer driver library %1 lacks the function(s) %2; the printer stays offline.")
                 .arg(m_libraryPath, missing.join(QStringLiteral(", "))));
        return;
    }
    m_fn = resolved;
    m_loaded = true;
    QString loaded = QStringLiteral("[DRV]Printer driver library loaded: %1").arg(m_library.fileName());
    const auto identity = reinterpret_cast<KDVexlor_VirtualPrinterIdentity_fn>(
        m_library.resolve(KDV_VIRTUAL_PRINTER_IDENTITY));
    // The identity export is optional: without it, or with a null name, the log line stays
    // unchanged.
    if (const char *name = identity ? identity() : nullptr)
        loaded += QStringLiteral(" (%1)").arg(QString::fromLatin1(name));
    LOG4CPLUS_INFO(diagnosticLogger(), loaded.toStdString());
}

void PrinterDriver::fail(const QString &message)
{
    m_errorString = message;
    m_loaded = false;
    m_fn = Functions();
    LOG4CPLUS_ERROR(diagnosticLogger(), QStringLiteral("[DRV]%1").arg(message).toStdString());
    qWarning("%s", qPrintable(message));
}

void PrinterDriver::startNotifications()
{
    if (!m_loaded)
        return;
    // Set before registering, so that stopNotifications() unregisters even if a notification
    // arrives at once.
    m_notifying = true;
    m_fn.SetNotifyCallback(&PrinterDriver::notifyTrampoline, this);
}

void PrinterDriver::stopNotifications()
{
    if (!m_loaded || !m_notifying)
        return;
    // Null callback and context unregister this object; m_notifying is cleared afterwards.
    m_fn.SetNotifyCallback(nullptr, nullptr);
    m_notifying = false;
}

void KDV_DRIVER_CALL PrinterDriver::notifyTrampoline(void *context, uintptr_t wParam, intptr_t lParam)
{
    auto *self = static_cast<PrinterDriver *>(context);
    // Runs on the library's thread; lParam is widened to qint64 so no value is cut on 64-bit
    // builds.
    emit self->driverNotification(static_cast<int>(wParam), static_cast<qint64>(lParam));
}

// For example, GetBoardStatus() returns -1 and Printer_Open() returns 0 while m_loaded is false.
#define KDV_DRIVER_DEFINE(ret, name, params, args, failure)                                                  \
    ret PrinterDriver::name params                                                                           \
    {                                                                                                        \
        return m_loaded ? m_fn.name args : failure;                                                          \
    }
KDV_DRIVER_CALLS(KDV_DRIVER_DEFINE)
#undef KDV_DRIVER_DEFINE
