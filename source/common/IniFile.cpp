#include "IniFile.h"

#include "AtomicFile.h"
#include "RegularFile.h"

#include <QFile>
#include <QReadLocker>
#include <QRegularExpression>
#include <QStringList>
#include <QWriteLocker>

namespace {

// The settings files hold ASCII; Latin-1 maps every byte to one character
// and back, so a rewrite leaves the bytes it does not change exactly as read.
// False for a file above the size bound, which is not read into memory.
bool readWholeFile(QFile &file, QString *text)
{
    const QByteArray bytes = file.read(IniFile::kMaxFileBytes + 1);
    if (bytes.size() > IniFile::kMaxFileBytes)
        return false;
    *text = QString::fromLatin1(bytes);
    return true;
}

// One pass over the file, a character state machine per line. `Name` is
// inside a section header, `Key` before the '=' of a key line (also on empty,
// comment and header-only lines), `Value` after it.
class IniParser
{
public:
    explicit IniParser(QMap<QString, QMap<QString, QString>> &sections)
        : m_sections(sections)
    {
    }

    bool parseLine(const QString &line)
    {
        bool ok = true;
        for (const QChar c : line) {
            const ushort u = c.unicode();
            if (u == '[') {
                if (m_state == State::Name)
                    return false; // a '[' inside a header stops at once
                m_state = State::Name;
                m_name.clear();
                m_hasSection = false;
            } else if (u == ']') {
                if (!(ok = closeHeader()))
                    break;
            } else if (u == '=') {
                if (!(ok = equalSign(c)))
                    break;
            } else if (u == ';') {
                // A comment may follow a value or fill a line, never a bare key.
                ok = m_state == State::Value || (m_state == State::Key && m_key.trimmed().isEmpty());
                break;
            } else {
                buffer() += c;
            }
        }
        const bool lineOk = endLine();
        return ok && lineOk;
    }

private:
    enum class State { Name, Key, Value };

    QString &buffer()
    {
        switch (m_state) {
        case State::Name:
            return m_name;
        case State::Key:
            return m_key;
        case State::Value:
            break;
        }
        return m_value;
    }

    bool closeHeader()
    {
        if (m_state != State::Name)
            return false;
        const QString name = m_name.trimmed().toLower();
        if (name.isEmpty())
            return false;
        // A repeated section starts over: the keys of the earlier one are gone.
        m_sections.insert(name, QMap<QString, QString>());
        m_section = name;
        m_hasSection = true;
        m_key.clear();
        m_state = State::Key;
        return true;
    }

    bool equalSign(QChar c)
    {
        if (m_state == State::Name) {
            m_name += c;
            return true;
        }
        if (m_state == State::Value)
            return false;
        m_key = m_key.trimmed();
        if (m_key.isEmpty())
            return false;
        m_value.clear();
        m_state = State::Value;
        return true;
    }

    bool endLine()
    {
        switch (m_state) {
        case State::Name:
            return false; // unterminated section header
        case State::Key: {
            const bool empty = m_key.trimmed().isEmpty();
            m_key.clear();
            return empty; // a key without '='
        }
        case State::Value:
            break;
        }
        m_state = State::Key;
        const bool stored = m_hasSection;
        if (stored)
            m_sections[m_section].insert(m_key.toLower(), m_value.trimmed().toLower());
        m_key.clear();
        m_value.clear();
        return stored; // a key line before any section header is an error
    }

    QMap<QString, QMap<QString, QString>> &m_sections;
    State m_state = State::Key;
    QString m_name;
    QString m_key;
    QString m_value;
    QString m_section;
    bool m_hasSection = false;
};

// Whether a ';' stands between the start of the line holding `pos` and `pos`.
bool insideComment(const QString &text, int pos)
{
    for (int i = pos - 1; i >= 0 && text.at(i) != QLatin1Char('\n'); --i) {
        if (text.at(i) == QLatin1Char(';'))
            return true;
    }
    return false;
}

} // namespace

IniFile::IniFile(const QString &path)
    : m_path(path)
{
}

bool IniFile::load()
{
    QWriteLocker locker(&m_lock);
    m_sections.clear();
    QFile file;
    QString text;
    if (!RegularFile::open(file, m_path, QIODevice::ReadOnly) || !readWholeFile(file, &text))
        return false;
    return parse(text);
}

bool IniFile::parse(const QString &text)
{
    IniParser parser(m_sections);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!parser.parseLine(line.trimmed()))
            return false;
    }
    return true;
}

bool IniFile::getString(const QString &section, const QString &key, QString *value) const
{
    QReadLocker locker(&m_lock);
    const auto s = m_sections.constFind(section.toLower());
    if (s == m_sections.constEnd())
        return false;
    const auto k = s->constFind(key.toLower());
    if (k == s->constEnd())
        return false;
    *value = *k;
    return true;
}

bool IniFile::getInt(const QString &section, const QString &key, int *value) const
{
    QString text;
    if (!getString(section, key, &text))
        return false;
    bool ok = false;
    *value = text.toInt(&ok, 10);
    return ok;
}

bool IniFile::getDouble(const QString &section, const QString &key, double *value) const
{
    QString text;
    if (!getString(section, key, &text))
        return false;
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok;
}

bool IniFile::setInt(const QString &section, const QString &key, int value)
{
    return writeValue(section, key, QString::number(value, 10));
}

bool IniFile::setDouble(const QString &section, const QString &key, double value)
{
    return writeValue(section, key, QString::number(value, 'f', 4));
}

bool IniFile::writeValue(const QString &section, const QString &key, const QString &value)
{
    QWriteLocker locker(&m_lock);
    QFile in;
    QString text;
    if (!RegularFile::open(in, m_path, QIODevice::ReadOnly) || !readWholeFile(in, &text))
        return false;
    in.close();
    if (text.isEmpty())
        return true;

    const int header = text.indexOf(QLatin1Char('[') + section + QLatin1Char(']'), 0, Qt::CaseInsensitive);
    if (header < 0)
        return true;

    // The first uncommented whole-word match after the header wins, even when
    // it lies in a later section.
    const QRegularExpression keyExpr(
        QStringLiteral("\\b") + QRegularExpression::escape(key) + QStringLiteral("\\b"));
    int from = header;
    bool skippedComment = false;
    int match = -1;
    for (;;) {
        const QRegularExpressionMatch m = keyExpr.match(text, from);
        if (!m.hasMatch())
            return !skippedComment;
        match = m.capturedStart();
        if (!insideComment(text, match))
            break;
        skippedComment = true;
        from = match + key.length();
    }

    const int equal = text.indexOf(QLatin1Char('='), match);
    if (equal < 0)
        return true;
    const int valueStart = equal + 1;
    int lineBreak = text.indexOf(QLatin1Char('\n'), valueStart);
    if (lineBreak < 0)
        return true; // last line without a line break: left alone
    if (lineBreak > valueStart && text.at(lineBreak - 1) == QLatin1Char('\r'))
        --lineBreak;

    // White space around the old value goes with it; a trailing comment stays.
    const int comment = text.indexOf(QLatin1Char(';'), valueStart);
    const int valueEnd = (comment >= 0 && comment < lineBreak) ? comment : lineBreak;
    text.replace(valueStart, valueEnd - valueStart, value);

    return AtomicFile::write(m_path, text.toLatin1());
}
