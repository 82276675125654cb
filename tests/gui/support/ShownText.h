#pragma once

#include <QAccessible>
#include <QLabel>
#include <QString>

// The text a label shows, as a screen reader reads it: rich text as it is
// rendered, with its markup and entities resolved, plain text as it is.
inline QString shownText(QLabel *label)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}
