#pragma once

#include <QReadWriteLock>
#include <QtGlobal>

// The process-wide printer status (KD_STATUS_* numbers), shared by the main
// window, the job page and the calibration page. Reference counted: every
// getInstance() is matched by one release(); the last release deletes it.
class QPrinterStatus
{
public:
    // Creates the instance on first use, adds a reference and returns it.
    // Null only when the instance cannot be created.
    static QPrinterStatus *getInstance();

    int addRef();
    // Drops one reference and returns the new count; a count of 0 stays 0.
    // The instance is deleted when the count reaches 0.
    int release();

    int getStatus() const;
    int getPreviousStatus() const;
    // The current status becomes the previous one, even when equal.
    void setStatus(int status);

    virtual ~QPrinterStatus();

private:
    QPrinterStatus() = default;
    Q_DISABLE_COPY(QPrinterStatus)

    mutable QReadWriteLock m_lock;
    qint32 m_nRefCount = 0;
    qint32 m_nStatus = 0;
    qint32 m_nPreviousStatus = 0;
};
