#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh application directory for one test: the shipped data files
// (settings of every model) copied in, and KDVEXLOR_APPDIR pointing at it
// while the object lives.
class TestAppDir
{
public:
    // withShippedFiles false: an empty application directory.
    explicit TestAppDir(bool withShippedFiles = true);
    ~TestAppDir();
    TestAppDir(const TestAppDir &) = delete;
    TestAppDir &operator=(const TestAppDir &) = delete;

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

    // The settings file of printer 0 of the current model.
    QString settingsFile() const;
    QByteArray settingsBytes() const;
    // The value text of a key in a section of the settings file (the part
    // before any ';' comment, trimmed); empty when absent.
    QString setting(const QString &section, const QString &key) const;
    // Rewrites the value of an existing key line; false when there is none.
    bool setSetting(const QString &section, const QString &key, const QString &value);

private:
    QTemporaryDir m_dir;
    QByteArray m_previousAppDir;
    bool m_hadAppDir = false;
    bool m_valid = false;
};
