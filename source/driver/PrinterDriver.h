#pragma once

#include "DriverApi.h"

#include <QLibrary>
#include <QObject>
#include <QString>

// The printer-driver library as the program sees it: loaded once at run time,
// every call of DriverApi.h as a member of the same name.
//
// The library is taken from the path in KDVEXLOR_DRIVER when that is set, else
// the bundled virtual printer beside the executable. When the library or any
// of its calls cannot be found, the driver stays unloaded: errorString() says
// why (it is also written to the diagnostic log once), and every call returns
// its failure value without touching the library, so the program starts
// offline instead of crashing.
//
// Calls may be made from any thread; the library itself is thread-safe.
class PrinterDriver : public QObject
{
    Q_OBJECT
public:
    // The process-wide driver, loaded on first use.
    static PrinterDriver &instance();

    // Loads the library at libraryPath (used by instance() with
    // defaultLibraryPath(), and by tests with their own libraries).
    explicit PrinterDriver(const QString &libraryPath, QObject *parent = nullptr);
    ~PrinterDriver() override;

    PrinterDriver(const PrinterDriver &) = delete;
    PrinterDriver &operator=(const PrinterDriver &) = delete;

    // KDVEXLOR_DRIVER, else the virtual printer in the application directory
    // or, failing that, in the executable's folder.
    static QString defaultLibraryPath();
    static QString bundledLibraryName();

    bool isLoaded() const { return m_loaded; }
    QString libraryPath() const { return m_libraryPath; }
    // Why the library is not loaded; empty when it is.
    QString errorString() const { return m_errorString; }

    // Registers this object with the library so that its notifications arrive
    // as driverNotification(). Connect to that signal first (queued: it is
    // emitted on whatever thread the library uses), then call this.
    void startNotifications();
    // Unregisters; no notification is delivered after this returns. Call it
    // before a receiver of driverNotification() is destroyed: Qt 5 leaks a
    // queued connection's slot object when its receiver dies while another
    // thread is emitting to it.
    void stopNotifications();

#define KDV_DRIVER_MEMBER(ret, name, params, args, failure) ret name params;
    KDV_DRIVER_CALLS(KDV_DRIVER_MEMBER)
#undef KDV_DRIVER_MEMBER

signals:
    void driverNotification(int wParam, qint64 lParam);

private:
    struct Functions
    {
#define KDV_DRIVER_POINTER(ret, name, params, args, failure) name##_fn name = nullptr;
        KDV_DRIVER_CALLS(KDV_DRIVER_POINTER)
#undef KDV_DRIVER_POINTER
    };

    void load();
    void fail(const QString &message);
    static void KDV_DRIVER_CALL notifyTrampoline(void *context, uintptr_t wParam, intptr_t lParam);

    QLibrary m_library;
    QString m_libraryPath;
    QString m_errorString;
    Functions m_fn;
    bool m_loaded = false;
    bool m_notifying = false;
};
