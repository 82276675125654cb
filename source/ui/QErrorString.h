#pragma once

#include <QObject>
#include <QString>

#include <array>

// Turns a device error code into a translated, operator-readable text.
// A reference-counted process-wide instance: getInstance() takes a
// reference, release() gives it back, the last release deletes it.
class QErrorString : public QObject
{
    Q_OBJECT

public:
    static QErrorString *getInstance();
    int release();

    QString GetErrorString(int code) const;

private:
    QErrorString();
    ~QErrorString() override = default;
    void fillTable();

    static constexpr int kTableSize = 110;
    std::array<QString, kTableSize> m_errorText;
    int m_refCount = 0;

    static QErrorString *s_instance;
};
