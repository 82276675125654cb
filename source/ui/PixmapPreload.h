#pragma once

#include <QImage>
#include <QString>

#include <future>

// Decodes a picture file on another thread while the window is being built,
// then hands it to the pixmap cache under the key QPixmap(fileName) looks
// the file up by, so the style sheet finds it decoded. A large picture (the
// window's background) otherwise costs the start its whole decoding time.
class PixmapPreload
{
public:
    PixmapPreload() = default;
    PixmapPreload(const PixmapPreload &) = delete;
    PixmapPreload &operator=(const PixmapPreload &) = delete;
    ~PixmapPreload();

    // Starts decoding the file; a preload already under way is finished first.
    void start(const QString &fileName);

    // Waits for the decoding and puts the picture into the pixmap cache; the
    // cache must have room for it. False when nothing was started, the file
    // did not decode, or the cache refused it; QPixmap then decodes the file
    // itself, as it would have without a preload.
    bool install();

    // Waits for a preload under way and drops its picture, so that no
    // decoding outlives a start that ends early.
    void discard();

    // The key under which QPixmap(fileName) stores and finds a file's picture
    // in the pixmap cache.
    static QString cacheKey(const QString &fileName);

private:
    QString m_fileName;
    std::future<QImage> m_image;
};
