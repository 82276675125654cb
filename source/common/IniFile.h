#pragma once

#include <QMap>
#include <QReadWriteLock>
#include <QString>

// Reader and in-place writer of the printer settings files.
//
// Reading parses the whole file once into a table whose section names, keys
// and values are folded to lower case, so lookups ignore case. Writing never
// touches that table: it rewrites the value of a key line that already exists
// in the file, keeping every other byte, and never adds a section or a key.
// The section header is found ignoring case, the key with its exact case.
class IniFile
{
public:
    explicit IniFile(const QString &path);
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    // A settings file holds some 15 KB; a larger one than this is treated as
    // one that cannot be read, by load() and by writeValue() alike.
    static constexpr qint64 kMaxFileBytes = 1 << 20;

    const QString &path() const { return m_path; }

    // Parses the file; false when it cannot be opened, is not a regular file,
    // is larger than kMaxFileBytes, or at the first malformed line (what was
    // read before that line stays in the table).
    bool load();

    // Lookups leave *value unchanged when the section or key is absent. The
    // numeric readers store the conversion's result (0 for text that is not a
    // number) whenever the key exists and return whether it converted.
    bool getString(const QString &section, const QString &key, QString *value) const;
    bool getInt(const QString &section, const QString &key, int *value) const;
    bool getDouble(const QString &section, const QString &key, double *value) const;

    bool setInt(const QString &section, const QString &key, int value);
    // Fixed point with four decimals: 2.5 is written as 2.5000.
    bool setDouble(const QString &section, const QString &key, double value);

    // Rewrites the value of the first line of `key` after the header of
    // `section`. A missing header, key, '=' or line break after the value is
    // not an error: true with nothing written. False when the file cannot be
    // read or replaced, or when every match of the key lies in a comment. The
    // file is replaced atomically, so a failed write leaves it as it was; one
    // that is not a regular file (a pipe) is neither read nor replaced.
    bool writeValue(const QString &section, const QString &key, const QString &value);

private:
    using KeyTable = QMap<QString, QString>;

    bool parse(const QString &text);

    const QString m_path;
    QMap<QString, KeyTable> m_sections;
    mutable QReadWriteLock m_lock;
};
