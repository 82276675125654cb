#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Opens a local file with the desktop's default program. Tests switch the
// desktop off and see which URLs the program asked for instead.
namespace LocalFileOpener {

bool open(const QString &path);

// While recording, open() hands nothing to the desktop; it records the URL
// and reports success.
void setRecording(bool on);
QList<QUrl> recordedUrls();

} // namespace LocalFileOpener
