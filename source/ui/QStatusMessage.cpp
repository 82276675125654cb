/*
 * Implements the operator's status-message service. getInstance() creates one shared instance
 * under g_mutexStatusMessage, opens the user log and gives every caller a reference, and release()
 * deletes the instance when the count drops to zero. slot_ErrorMessage() builds the text and
 * colour from the message id, writes a dated line to the user log and bumps the process-wide
 * counter. It then may roll the log over to its single backup, and only after that shows the text
 * in the message box. A message reaches the box only if the log is still usable after a roll-over.
 */
#include "QStatusMessage.h"

#include "AppDir.h"
#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "RegularFile.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

QStatusMessage *QStatusMessage::s_instance = nullptr;
int QStatusMessage::s_messageCount = 0;

namespace {

const QColor kInformationColour(240, 240, 240);
const QColor kErrorColour(255, 30, 30);

} // namespace

QStatusMessage *QStatusMessage::getInstance(QTextEdit *messageBox, QObject *parent)
{
    QMutexLocker lock(&g_mutexStatusMessage);
    if (!s_instance) {
        // Only the first call's messageBox and parent are used; later calls' arguments are
        // ignored.
        s_instance = new QStatusMessage(messageBox, parent);
        // Without a user log the operator still needs the message box, so
        // the service carries on and says what went wrong.
        QString why;
        if (!s_instance->openUserLog(&why)) {
            KDV_LOG_ERROR(g_logger, "[UI]The user log can't be opened: %s: %s", qUtf8Printable(userLogPath()),
                qUtf8Printable(why));
            // The failure goes through the normal path as FileOpenError with the path as its
            // object: it is shown and counted, but not written, since the log is closed.
            s_instance->slot_ErrorMessage(FileOpenError, userLogPath(), QString());
        }
    }
    // Every call, the creating one included, takes a reference that the caller must give back with
    // release().
    s_instance->addRef();
    return s_instance;
}

QStatusMessage::QStatusMessage(QTextEdit *messageBox, QObject *parent)
    : QObject(parent)
    , m_messageBox(messageBox)
{
}

QStatusMessage::~QStatusMessage()
{
    // Clearing the pointer lets the next getInstance() create a fresh instance.
    if (s_instance == this)
        s_instance = nullptr;
}

void QStatusMessage::addRef()
{
    ++m_refCount;
}

int QStatusMessage::release()
{
    const int remaining = --m_refCount;
    // The caller must not touch the object once release() has returned 0.
    if (remaining == 0)
        delete this;
    return remaining;
}

QString QStatusMessage::userLogPath()
{
    return AppDir::filePath(QStringLiteral("loguser.txt"));
}

QString QStatusMessage::userLogBackupPath()
{
    return AppDir::filePath(QStringLiteral("loguser.txt.1"));
}

int QStatusMessage::messageCount()
{
    return s_messageCount;
}

bool QStatusMessage::isUserLogOpen() const
{
    return m_userLog.isOpen();
}

bool QStatusMessage::openUserLog(QString *error)
{
    if (!reopenUserLog(error))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    writeUserLogLine(QStringLiteral("%1 %2 %3")
                         .arg(now.toString(QStringLiteral("yyyy-MM-dd")),
                             now.toString(QStringLiteral("hh:mm")), tr("the software started.")));
    return true;
}

bool QStatusMessage::reopenUserLog(QString *error)
{
    // The old file is closed first so the same QFile can be reopened on the path; the stream is
    // then bound to it again.
    m_userLog.close();
    // A pipe in the log's place would block its opening for good.
    if (!RegularFile::open(
            m_userLog, userLogPath(), QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, error))
        return false;
    m_stream.setDevice(&m_userLog);
    return true;
}

bool QStatusMessage::slot_ErrorMessage(int nErrorID, QString errObject, QString strErrLocation)
{
    Q_UNUSED(strErrLocation)
    const QDateTime now = QDateTime::currentDateTime();
    const QString time = now.toString(QStringLiteral("hh:mm"));
    const QString date = now.toString(QStringLiteral("yyyy-MM-dd "));

    QString message;
    // This default colour is kept only for ids composeMessage does not know, since known ids set
    // their own colour.
    QColor colour = m_messageBox ? m_messageBox->textColor() : kInformationColour;
    // An unknown id leaves the message empty, yet the line is still written and counted.
    // signal_AlarmInfo goes out for every known id except Information, FileOpenError included.
    if (!composeMessage(nErrorID, time, errObject, message, colour))
        KDV_LOG_ERROR(g_logger, "[UI]Unknown error message: %d", nErrorID);
    else if (nErrorID != Information)
        emit signal_AlarmInfo(errObject);

    // The date format ends in a space, so the line reads date, then time, then text.
    writeUserLogLine(date + message);
    // The counter is bumped before the roll-over check, so the 200th message is the first that can
    // trigger it.
    ++s_messageCount;
    // A log lost in its roll-over ends here, unshown: the message's line was
    // written before the roll-over and is kept in the backup. (A line that
    // cannot be written stays in the file's buffer, whose size then reads 0,
    // so no roll-over follows it.)
    if (!rollOverIfDue())
        return false;
    showMessage(message, colour);
    return true;
}

bool QStatusMessage::composeMessage(
    int id, const QString &time, const QString &object, QString &message, QColor &colour) const
{
    switch (id) {
    case Information:
        message = tr("%1 %2").arg(time, object);
        colour = kInformationColour;
        return true;
    case Error:
        message = tr("%1 %2").arg(time, object);
        break;
    case FileOpenError:
        message = tr("%1 File can't be opened.\n--File: %2").arg(time, object);
        break;
    case FileContentError:
        message = tr("%1 File -%2- has an error!").arg(time, object);
        break;
    case FolderError:
        message = tr("%1 %2 folder has an error").arg(time, object);
        break;
    case ModuleStartError:
        message = tr("%1 the software startup was failed!\n--Module: %2").arg(time, object);
        break;
    default:
        return false;
    }
    colour = kErrorColour;
    return true;
}

void QStatusMessage::writeUserLogLine(const QString &line)
{
    if (!m_userLog.isOpen())
        return;
    m_stream << line << '\n';
    m_stream.flush();
}

bool QStatusMessage::rollOverIfDue()
{
    // For example, message 400 with a 6 MiB log rolls over; message 401 does not, whatever the
    // size.
    if (s_messageCount % kRollOverEvery != 0 || !m_userLog.isOpen() || m_userLog.size() <= kRollOverSize)
        return true;
    // Only one backup is kept, so the older one is removed first.
    QFile::remove(userLogBackupPath());
    m_userLog.close(); // opened by descriptor, it does not know its name
    // A failed rename is only logged, and the reopen below then appends to the same file.
    if (!QFile::rename(userLogPath(), userLogBackupPath()))
        KDV_LOG_ERROR(g_logger, "[UI]The user log can't be renamed to its backup.");
    QString why;
    if (reopenUserLog(&why))
        return true;
    KDV_LOG_ERROR(g_logger, "[UI]The user log can't be reopened after its roll-over: %s: %s",
        qUtf8Printable(userLogPath()), qUtf8Printable(why));
    return false;
}

void QStatusMessage::showMessage(const QString &message, const QColor &colour)
{
    if (!m_messageBox)
        return;
    // Messages carry file names and the operator's texts: they are shown as
    // typed, never read as markup (which append() would do for some).
    QScrollBar *scroll = m_messageBox->verticalScrollBar();
    // Whether the view was at the bottom is read before inserting, so the box follows new text
    // only when the operator had not scrolled up.
    const bool atEnd = scroll->value() == scroll->maximum();
    QTextCursor end(m_messageBox->document());
    end.movePosition(QTextCursor::End);
    // A new block is started only after existing text, so the first message has no blank line
    // above it.
    if (!m_messageBox->document()->isEmpty())
        end.insertBlock();
    QTextCharFormat format;
    format.setForeground(colour);
    end.insertText(message + tr("\n"), format);
    // Resetting the box's colour makes the default colour of the next message the information
    // colour.
    m_messageBox->setTextColor(kInformationColour);
    if (atEnd)
        scroll->setValue(scroll->maximum());
}
