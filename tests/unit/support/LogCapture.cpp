/*
 * Keeps in memory every log event that reaches the root logger while a LogCapture exists. The
 * constructor attaches a private appender to the root logger and the destructor detaches it. The
 * appender copies each event's logger, level, message and source position under a mutex, and the
 * query methods read copies of that list.
 */
#include "LogCapture.h"

#include <QMutexLocker>

#include <log4cplus/initializer.h>
#include <log4cplus/logger.h>
#include <log4cplus/spi/loggingevent.h>

class LogCapture::Appender : public log4cplus::Appender
{
public:
    ~Appender() override { destructorImpl(); }
    void close() override { }

    QList<Entry> entries() const
    {
        QMutexLocker lock(&m_mutex);
        return m_entries;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_entries.clear();
    }

protected:
    void append(const log4cplus::spi::InternalLoggingEvent &event) override
    {
        // The entry is built before locking, so the mutex is held only for the append.
        Entry entry { QString::fromStdString(event.getLoggerName()), event.getLogLevel(),
            QString::fromStdString(event.getMessage()), QString::fromStdString(event.getFile()),
            event.getLine(), QString::fromStdString(event.getFunction()) };
        QMutexLocker lock(&m_mutex);
        m_entries.append(entry);
    }

private:
    mutable QMutex m_mutex;
    QList<Entry> m_entries;
};

LogCapture::LogCapture()
{
    log4cplus::initialize();
    // m_appender owns the appender; m_capture points to the same object so that its own methods
    // can be called.
    m_capture = new Appender;
    m_appender = log4cplus::SharedAppenderPtr(m_capture);
    m_appender->setName(LOG4CPLUS_TEXT("test-capture"));
    log4cplus::Logger::getRoot().addAppender(m_appender);
}

LogCapture::~LogCapture()
{
    log4cplus::Logger::getRoot().removeAppender(m_appender);
}

QList<LogCapture::Entry> LogCapture::entries() const
{
    return m_capture->entries();
}

QStringList LogCapture::messages(const QString &logger, log4cplus::LogLevel level) const
{
    QStringList result;
    const QList<Entry> all = entries();
    for (const Entry &entry : all) {
        // Logger names must match exactly, so events of a child such as "log.spooler" are not
        // counted under "log"; NOT_SET_LOG_LEVEL takes every level.
        if (entry.logger == logger && (level == log4cplus::NOT_SET_LOG_LEVEL || entry.level == level))
            result.append(entry.message);
    }
    return result;
}

void LogCapture::clear()
{
    m_capture->clear();
}
