#include "TestDevice.h"

#include <QMutexLocker>
#include <QThread>

void DeviceRecord::add(const Call &call)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append(call);
}

QList<DeviceRecord::Call> DeviceRecord::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

// Keeps arrival order; commands() works the same way for the "command" slot.
QList<int> DeviceRecord::printEvents() const
{
    QList<int> events;
    const QList<Call> all = calls();
    for (const Call &call : all) {
        if (call.slot == QLatin1String("printEvent"))
            events.append(call.id);
    }
    return events;
}

QList<int> DeviceRecord::commands() const
{
    QList<int> ids;
    const QList<Call> all = calls();
    for (const Call &call : all) {
        if (call.slot == QLatin1String("command"))
            ids.append(call.id);
    }
    return ids;
}

void DeviceRecord::failPrintEvent(int event, int code)
{
    QMutexLocker lock(&m_mutex);
    m_failures.insert(event, code);
}

int DeviceRecord::failureFor(int event) const
{
    QMutexLocker lock(&m_mutex);
    // An event with no failure set answers 0.
    return m_failures.value(event, 0);
}

void DeviceRecord::setPendingReply(int pendingId)
{
    QMutexLocker lock(&m_mutex);
    m_pendingReply = pendingId;
}

int DeviceRecord::pendingReply() const
{
    QMutexLocker lock(&m_mutex);
    return m_pendingReply;
}

void DeviceRecord::setDevice(QObject *device, QThread *thread)
{
    QMutexLocker lock(&m_mutex);
    m_device = device;
    m_deviceThread = thread;
}

QObject *DeviceRecord::device() const
{
    QMutexLocker lock(&m_mutex);
    // m_device is a QPointer, so this returns null once the device has been deleted.
    return m_device.data();
}

QThread *DeviceRecord::deviceThread() const
{
    QMutexLocker lock(&m_mutex);
    return m_deviceThread;
}

void DeviceRecord::setDestroyedOn(QThread *thread)
{
    QMutexLocker lock(&m_mutex);
    m_destroyedOn = thread;
}

QThread *DeviceRecord::destroyedOn() const
{
    QMutexLocker lock(&m_mutex);
    return m_destroyedOn;
}

TestDevice::TestDevice(std::shared_ptr<DeviceRecord> record, int printerId, int extra)
    : m_record(std::move(record))
{
    m_record->printerId = printerId;
    m_record->extra = extra;
}

TestDevice::~TestDevice()
{
    m_record->setDestroyedOn(QThread::currentThread());
}

void TestDevice::record(const QString &slot, int id, const _stuTransParam *block)
{
    // A call without a block records a sequence number of -1.
    m_record->add({ slot, id, block != nullptr, block ? block->nSeqNo : -1, QThread::currentThread() });
}

void TestDevice::slot_initRealDo()
{
    // The device registers itself on init, so a test can reach it and see which thread it runs on.
    m_record->setDevice(this, QThread::currentThread());
    record(QStringLiteral("init"), -1, nullptr);
}

void TestDevice::slot_deInitRealDo()
{
    record(QStringLiteral("deInit"), -1, nullptr);
}

void TestDevice::slot_command(int nCmdId, _stuTransParam *block)
{
    record(QStringLiteral("command"), nCmdId, block);
    // Answers at once, on the same block, with the pending id the test set, or -1 if none was set.
    emit signal_commandResponse(nCmdId, block, m_record->pendingReply());
}

void TestDevice::slot_printEvent(int nEventType, _stuTransParam *block)
{
    record(QStringLiteral("printEvent"), nEventType, block);
    setTransParamResult(block, m_record->failureFor(nEventType));
}
