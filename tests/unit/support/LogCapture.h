#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

#include <log4cplus/appender.h>
#include <log4cplus/loglevel.h>

// Records what is logged through the root logger while it exists, so that
// tests can compare exact log lines.
class LogCapture
{
public:
    struct Entry
    {
        QString logger;
        log4cplus::LogLevel level;
        QString message;
        QString file;
        int line;
        QString function;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<Entry> entries() const;
    // The messages of one logger, optionally of one level only.
    QStringList messages(
        const QString &logger, log4cplus::LogLevel level = log4cplus::NOT_SET_LOG_LEVEL) const;
    void clear();

private:
    class Appender;
    log4cplus::SharedAppenderPtr m_appender;
    Appender *m_capture;
};
