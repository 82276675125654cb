/*
 * Holds one process-wide printer status and its previous value, created by the first getInstance()
 * and deleted by the release that drops the last reference. Creation and that release both hold
 * the global creation mutex, while the count and both status fields sit under the instance's
 * read-write lock.
 */
#include "QPrinterStatus.h"

#include "GlobalTables.h"

#include <QMutexLocker>

#include <new>

namespace {
QPrinterStatus *g_pPrinterStatus = nullptr;
}

QPrinterStatus *QPrinterStatus::getInstance()
{
    QMutexLocker creation(&g_mutexPrinterStatus);
    if (!g_pPrinterStatus)
        g_pPrinterStatus = new (std::nothrow) QPrinterStatus;
    if (g_pPrinterStatus)
        g_pPrinterStatus->addRef();
    return g_pPrinterStatus;
}

QPrinterStatus::~QPrinterStatus() = default;

int QPrinterStatus::addRef()
{
    QWriteLocker lock(&m_lock);
    return ++m_nRefCount;
}

int QPrinterStatus::release()
{
    // The creation mutex is held too, so that getInstance() can never hand
    // out the instance while its last reference is being dropped.
    QMutexLocker creation(&g_mutexPrinterStatus);
    int count;
    {
        QWriteLocker lock(&m_lock);
        // A release with no reference left returns 0 and deletes nothing.
        if (m_nRefCount == 0)
            return 0;
        count = --m_nRefCount;
    }
    if (count == 0) {
        // The pointer is cleared only when it names this instance, so the next getInstance()
        // builds a new one.
        if (g_pPrinterStatus == this)
            g_pPrinterStatus = nullptr;
        delete this;
    }
    return count;
}

int QPrinterStatus::getStatus() const
{
    QReadLocker lock(&m_lock);
    return m_nStatus;
}

int QPrinterStatus::getPreviousStatus() const
{
    QReadLocker lock(&m_lock);
    return m_nPreviousStatus;
}

void QPrinterStatus::setStatus(int status)
{
    QWriteLocker lock(&m_lock);
    m_nPreviousStatus = m_nStatus;
    m_nStatus = status;
}
