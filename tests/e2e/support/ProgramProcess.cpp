/*
 * Runs the application executable as a child process with an environment prepared in the
 * constructor: a temporary home containing a config folder, the test's application directory, the
 * virtual printer driver and the offscreen platform. setEnvironment, setProbe and setShellPrelude
 * only change stored state, so they must come before start, which hands that state to QProcess.
 * Standard error is accumulated across reads, and the destructor kills a program that is still
 * running.
 */
#include "ProgramProcess.h"

#include <QDeadlineTimer>
#include <QDir>

ProgramProcess::ProgramProcess(const QString &appDir)
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    // The config folder must exist before start, because XDG_CONFIG_HOME is pointed at it.
    QDir(m_home.path()).mkpath(QStringLiteral("config"));
    m_environment.insert(QStringLiteral("HOME"), m_home.path());
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsFolder());
    m_environment.insert(QStringLiteral("KDVEXLOR_APPDIR"), appDir);
    m_environment.insert(QStringLiteral("KDVEXLOR_DRIVER"), QStringLiteral(KDV_VIRTUAL_PRINTER));
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
}

ProgramProcess::~ProgramProcess()
{
    if (!isRunning())
        return;
    // Waiting after kill reaps the process before the members are destroyed, including the
    // temporary home that it may still be using.
    m_process.kill();
    m_process.waitForFinished();
}

void ProgramProcess::setEnvironment(const QString &name, const QString &value)
{
    m_environment.insert(name, value);
}

void ProgramProcess::setProbe(const QString &library, const QString &script)
{
    m_environment.insert(QStringLiteral("LD_PRELOAD"), library);
    m_environment.insert(QStringLiteral("KDVEXLOR_PROBE"), script);
    // Under AddressSanitizer the probe is loaded ahead of its run-time library.
    const QString asan = m_environment.value(QStringLiteral("ASAN_OPTIONS"));
    // Appends to any existing options with a ':' separator. For example, "detect_leaks=0" becomes
    // "detect_leaks=0:verify_asan_link_order=0", and an empty value becomes
    // "verify_asan_link_order=0".
    m_environment.insert(QStringLiteral("ASAN_OPTIONS"),
        asan + QLatin1String(asan.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
}

void ProgramProcess::setShellPrelude(const QString &commands)
{
    m_prelude = commands;
}

bool ProgramProcess::start()
{
    // If the temporary home could not be created, nothing is started.
    if (!m_home.isValid())
        return false;
    // Separate channels keep standard error apart from standard output, so standardError() sees
    // only the program's error text.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    const QString program = QStringLiteral(KDVEXLOR_APP_BUILD_DIR "/kdvexlor");
    if (m_prelude.isEmpty()) {
        m_process.setProcessEnvironment(m_environment);
        m_process.start(program, QStringList());
        return m_process.waitForStarted();
    }
    // The probe is preloaded into the program, not into the shell before it.
    QProcessEnvironment environment = m_environment;
    // Moves LD_PRELOAD into another variable so that /bin/sh runs without the probe. The script
    // restores the variable just before exec, so only the program loads the probe.
    environment.insert(
        QStringLiteral("KDVEXLOR_PROGRAM_PRELOAD"), environment.value(QStringLiteral("LD_PRELOAD")));
    environment.remove(QStringLiteral("LD_PRELOAD"));
    m_process.setProcessEnvironment(environment);
    // With -c, the argument after the script becomes $0, here the program path. exec replaces the
    // shell in the same process, so the prelude's "$$" is the program's PID.
    m_process.start(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"),
            m_prelude + QStringLiteral("\nexport LD_PRELOAD=\"$KDVEXLOR_PROGRAM_PRELOAD\"\nexec \"$0\""),
            program });
    return m_process.waitForStarted();
}

bool ProgramProcess::waitForEnd(int ms)
{
    // A program that is no longer running counts as ended; otherwise the result is false if it is
    // still running after ms.
    return !isRunning() || m_process.waitForFinished(ms);
}

QString ProgramProcess::standardError()
{
    // readAllStandardError drains QProcess's buffer, so the bytes are appended to m_error to keep
    // everything read so far.
    m_error += m_process.readAllStandardError();
    return QString::fromUtf8(m_error);
}

bool ProgramProcess::waitForError(const QString &text, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!standardError().contains(text)) {
        if (deadline.hasExpired())
            return false;
        if (!isRunning())
            return standardError().contains(text);
        m_process.waitForReadyRead(50);
    }
    return true;
}

QString ProgramProcess::settingsFolder() const
{
    return QDir(m_home.path()).filePath(QStringLiteral("config"));
}
