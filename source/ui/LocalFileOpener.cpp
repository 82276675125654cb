#include "LocalFileOpener.h"

#include <QDesktopServices>

namespace {

struct Recorder
{
    bool on = false;
    QList<QUrl> urls;
};

Recorder &recorder()
{
    static Recorder r;
    return r;
}

} // namespace

namespace LocalFileOpener {

bool open(const QString &path)
{
    // fromLocalFile escapes what a URL needs escaped (#, %, spaces, non-ASCII
    // letters); gluing "file:///" to the path does not.
    const QUrl url = QUrl::fromLocalFile(path);
    if (recorder().on) {
        recorder().urls.append(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void setRecording(bool on)
{
    recorder().on = on;
    recorder().urls.clear();
}

QList<QUrl> recordedUrls()
{
    return recorder().urls;
}

} // namespace LocalFileOpener
