#pragma once

#include "TransParam.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QThread;

// What a test device saw, kept beyond the device's life: the Spooler deletes
// its device when it closes.
class DeviceRecord
{
public:
    struct Call
    {
        QString slot; // "init", "deInit", "command", "printEvent"
        int id; // command id or print event, -1 for init / deInit
        bool hadBlock;
        int seqNo; // the block's seqno when it arrived
        QThread *thread; // the thread the slot ran on
    };

    void add(const Call &call);
    QList<Call> calls() const;
    QList<int> printEvents() const;
    QList<int> commands() const;

    // A print event answered with a failure code in its block.
    void failPrintEvent(int event, int code);
    int failureFor(int event) const;
    // The pending id that the device reports with each command answer.
    void setPendingReply(int pendingId);
    int pendingReply() const;

    void setDevice(QObject *device, QThread *thread);
    QObject *device() const;
    QThread *deviceThread() const;
    void setDestroyedOn(QThread *thread);
    QThread *destroyedOn() const;
    int printerId = -1;
    int extra = -1;

private:
    mutable QMutex m_mutex;
    QList<Call> m_calls;
    QMap<int, int> m_failures;
    int m_pendingReply = -1;
    QPointer<QObject> m_device;
    QThread *m_deviceThread = nullptr;
    QThread *m_destroyedOn = nullptr;
};

// Stands in for the device layer: answers print events (optionally with a
// failure) and answers every command at once with its block.
class TestDevice : public QObject
{
    Q_OBJECT
public:
    TestDevice(std::shared_ptr<DeviceRecord> record, int printerId, int extra);
    ~TestDevice() override;

public slots:
    void slot_initRealDo();
    void slot_deInitRealDo();
    void slot_command(int nCmdId, _stuTransParam *block);
    void slot_printEvent(int nEventType, _stuTransParam *block);

signals:
    void signal_commandResponse(int nCmdId, _stuTransParam *block, int nPendingCmd);
    void signal_trap(int nTrapId, _stuTransParam *block);
    void signal_printCompleted();

private:
    void record(const QString &slot, int id, const _stuTransParam *block);
    std::shared_ptr<DeviceRecord> m_record;
};
