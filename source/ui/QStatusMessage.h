#pragma once

#include <QColor>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextStream>

class QTextEdit;

// The one place the operator's status messages end up: each message is shown
// in the main window's message box, coloured by kind, and appended to the
// user log "loguser.txt" in the application directory, which is rolled over
// to one backup "loguser.txt.1".
//
// A reference-counted process-wide instance created by the main window; the
// pages reach it through their signal_ErrorMessage signals. GUI thread only:
// the creation mutex guards getInstance(), addRef() and release() are not
// locked.
class QStatusMessage : public QObject
{
    Q_OBJECT

public:
    // Message ids of slot_ErrorMessage.
    enum MessageId {
        Information = 0,
        Error = 2,
        FileOpenError = 204,
        FileContentError = 205,
        FolderError = 206,
        ModuleStartError = 210,
    };

    // The user log is rolled over only on every this-many-th message...
    static constexpr int kRollOverEvery = 200;
    // ...and only when it has grown above 5 MiB.
    static constexpr qint64 kRollOverSize = 5 * 1024 * 1024;

    // messageBox may be null (no box: messages go to the user log only).
    // The first call creates the instance; every call takes a reference.
    static QStatusMessage *getInstance(QTextEdit *messageBox, QObject *parent);
    // Convenience for the main window: takes the form's q_textMessage.
    template <class MainForm> static QStatusMessage *getInstance(MainForm *ui, QObject *parent)
    {
        return getInstance(ui ? ui->q_textMessage : nullptr, parent);
    }

    void addRef();
    int release();

    // Opens the user log in append mode and writes its start line; false,
    // with the reason in *error when given, when it cannot be opened or is
    // not a regular file.
    bool openUserLog(QString *error = nullptr);
    bool isUserLogOpen() const;

    // Messages written since the program started, over all instances.
    static int messageCount();

    static QString userLogPath();
    static QString userLogBackupPath();

public slots:
    bool slot_ErrorMessage(int nErrorID, QString errObject, QString strErrLocation);

signals:
    void signal_AlarmInfo(QString &text);

private:
    QStatusMessage(QTextEdit *messageBox, QObject *parent);
    ~QStatusMessage() override;

    bool composeMessage(
        int id, const QString &time, const QString &object, QString &message, QColor &colour) const;
    void writeUserLogLine(const QString &line);
    bool rollOverIfDue();
    bool reopenUserLog(QString *error = nullptr);
    void showMessage(const QString &message, const QColor &colour);

    QPointer<QTextEdit> m_messageBox;
    int m_refCount = 0;
    QFile m_userLog;
    QTextStream m_stream;

    static QStatusMessage *s_instance;
    static int s_messageCount;
};
