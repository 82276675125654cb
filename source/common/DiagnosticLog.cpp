#include "DiagnosticLog.h"

#include "AppDir.h"
#include "GlobalTables.h"
#include "RegularFile.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <log4cplus/fileappender.h>
#include <log4cplus/initializer.h>
#include <log4cplus/layout.h>
#include <log4cplus/nullappender.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

const char kAppenderName[] = "logrd";
const char kNoFileAppenderName[] = "logrd-none";
constexpr long kMaxLogFileSize = 10L * 1024 * 1024;
constexpr int kLogBackups = 5;

// A default-constructed log4cplus::Logger has no implementation behind it
// and crashes when used; the pointer is only visible to subclasses.
class LoggerProbe : public log4cplus::Logger
{
public:
    explicit LoggerProbe(const log4cplus::Logger &logger)
        : log4cplus::Logger(logger)
    {
    }
    bool bound() const { return value != nullptr; }
};

// The log must come up whatever the machine's locale settings are. Numbers
// stay in the "C" form for the whole process, in the C and the C++ library
// alike: settings files, logs and the driver library read and write "3.5"
// under a comma-decimal locale too. The interface language is Qt's business
// and does not depend on this.
void useSystemLocale()
{
    try {
        std::locale::global(std::locale(std::locale(""), std::locale::classic(), std::locale::numeric));
    } catch (const std::runtime_error &) {
        std::locale::global(std::locale::classic());
    }
    std::setlocale(LC_NUMERIC, "C");
}

std::string formatLine(const char *format, va_list args)
{
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0)
        return std::string(format);
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

} // namespace

bool isLoggerBound(const log4cplus::Logger &logger)
{
    return LoggerProbe(logger).bound();
}

QString diagnosticLogPath()
{
    return AppDir::filePath(QStringLiteral("logrd.txt"));
}

bool initLogging()
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);

    useSystemLocale();
    log4cplus::initialize();

    log4cplus::Logger root = log4cplus::Logger::getRoot();
    bool fileKept = true;
    if (!root.getAppender(LOG4CPLUS_TEXT(kAppenderName))) {
        // The appender opens the file itself, with no way to refuse a pipe.
        fileKept = !RegularFile::isOtherThanRegular(diagnosticLogPath());
        if (fileKept) {
            const std::string path = QFile::encodeName(diagnosticLogPath()).toStdString();
            log4cplus::SharedAppenderPtr appender(
                new log4cplus::RollingFileAppender(path, kMaxLogFileSize, kLogBackups, true, true));
            appender->setName(LOG4CPLUS_TEXT(kAppenderName));
            appender->setLayout(std::make_unique<log4cplus::PatternLayout>(LOG4CPLUS_TEXT("%D: %m%n")));
            root.addAppender(appender);
        } else if (!root.getAppender(LOG4CPLUS_TEXT(kNoFileAppenderName))) {
            // Lines go nowhere, and log4cplus does not complain at each one.
            log4cplus::SharedAppenderPtr none(new log4cplus::NullAppender);
            none->setName(LOG4CPLUS_TEXT(kNoFileAppenderName));
            root.addAppender(none);
        }
    }

    g_logger = log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("log"));
    g_logger.setLogLevel(log4cplus::INFO_LOG_LEVEL);
    return fileKept;
}

void writeLogLine(const log4cplus::Logger &logger, log4cplus::LogLevel level, const char *file, int line,
    const char *function, const char *format, ...)
{
    if (!isLoggerBound(logger) || !logger.isEnabledFor(level))
        return;
    va_list args;
    va_start(args, format);
    const std::string message = formatLine(format, args);
    va_end(args);
    logger.forcedLog(level, message, file, line, function);
}
