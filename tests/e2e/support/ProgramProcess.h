#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// The real executable, started as the operator starts it, on a test's
// application folder and against the virtual printer, with a home and a
// settings folder of its own: a test run never reads or writes the user's
// settings. Optionally with the operator probe, which drives its window from
// inside (see OperatorProbe.cpp). A program still running at the end of the
// test is killed.
class ProgramProcess
{
public:
    explicit ProgramProcess(const QString &appDir);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess &) = delete;
    ProgramProcess &operator=(const ProgramProcess &) = delete;

    void setEnvironment(const QString &name, const QString &value);
    // Preloads the operator probe library with its steps.
    void setProbe(const QString &library, const QString &script);

    // Shell commands run in the program's own process just before it becomes
    // the program: the PID stays, so "$$" in them names the program.
    void setShellPrelude(const QString &commands);

    bool start();
    QProcess &process() { return m_process; }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // Ends within the time: false when it still runs.
    bool waitForEnd(int ms);
    // What the program wrote to standard error so far.
    QString standardError();
    // Waits until standard error holds the text; false when time runs out
    // or the program ends without it.
    bool waitForError(const QString &text, int ms);

    // The settings folder the program was given (its XDG_CONFIG_HOME).
    QString settingsFolder() const;

private:
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    QProcess m_process;
    QByteArray m_error;
    QString m_prelude;
};
