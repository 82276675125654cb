#pragma once

#include <QString>

#include <log4cplus/logger.h>
#include <log4cplus/loglevel.h>

// Sets up the rolling diagnostic log "logrd.txt" in the application
// directory (10 MiB, 5 backups, flushed on every line, "%D: %m%n") on the
// root logger, and binds g_logger to "log" at INFO. The loggers
// "log.spooler" and "log.RealDo" write through the same file once their
// components bind them. Calling it again changes nothing. False when
// something other than a regular file stands at the log's path (a pipe would
// block the start for good): the lines then go nowhere until a later call
// finds a file there.
bool initLogging();

// Where initLogging() keeps the log.
QString diagnosticLogPath();

// Writes one printf-style line to a logger at a level, with the caller's
// file, line and function. A logger that is not bound yet, or whose level
// filters the line out, drops it without formatting anything.
void writeLogLine(const log4cplus::Logger &logger, log4cplus::LogLevel level, const char *file, int line,
    const char *function, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 6, 7)))
#endif
    ;

// True when the logger has been bound to a named logger.
bool isLoggerBound(const log4cplus::Logger &logger);

#define KDV_LOG_AT(logger, level, ...)                                                                       \
    writeLogLine((logger), (level), __FILE__, __LINE__, __func__, __VA_ARGS__)
#define KDV_LOG_TRACE(logger, ...) KDV_LOG_AT(logger, log4cplus::TRACE_LOG_LEVEL, __VA_ARGS__)
#define KDV_LOG_INFO(logger, ...) KDV_LOG_AT(logger, log4cplus::INFO_LOG_LEVEL, __VA_ARGS__)
#define KDV_LOG_WARN(logger, ...) KDV_LOG_AT(logger, log4cplus::WARN_LOG_LEVEL, __VA_ARGS__)
#define KDV_LOG_ERROR(logger, ...) KDV_LOG_AT(logger, log4cplus::ERROR_LOG_LEVEL, __VA_ARGS__)
