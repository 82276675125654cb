#include "PixmapPreload.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

namespace {

// Each byte of the value, lowest first, as two hexadecimal digits, the lower
// half first: how QPixmap writes the numbers of its cache keys.
template <typename T>
QString hexDigits(T value)
{
    static const char digits[] = "0123456789abcdef";
    const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
    QString text;
    text.reserve(int(sizeof(T)) * 2);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        text += QLatin1Char(digits[bytes[i] & 0xf]);
        text += QLatin1Char(digits[bytes[i] >> 4]);
    }
    return text;
}

QImage decode(const QString &fileName)
{
    QImage image = QImageReader(fileName).read();
    // A raster pixmap keeps opaque pictures as RGB32; converting here spares
    // the window's thread that step too.
    if (!image.isNull() && !image.hasAlphaChannel())
        image = std::move(image).convertToFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

PixmapPreload::~PixmapPreload()
{
    if (m_image.valid())
        m_image.wait();
}

void PixmapPreload::start(const QString &fileName)
{
    if (m_image.valid())
        m_image.wait();
    m_fileName = fileName;
    m_image = std::async(std::launch::async, decode, fileName);
}

bool PixmapPreload::install()
{
    if (!m_image.valid())
        return false;
    QImage image = m_image.get();
    if (image.isNull())
        return false;
    return QPixmapCache::insert(cacheKey(m_fileName), QPixmap::fromImage(std::move(image)));
}

void PixmapPreload::discard()
{
    if (m_image.valid())
        m_image.get();
}

QString PixmapPreload::cacheKey(const QString &fileName)
{
    // The pixel type is that of an ordinary pixmap (0), as the style sheet's
    // pictures are.
    const QFileInfo info(fileName);
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath()
        + hexDigits(uint(info.lastModified().toSecsSinceEpoch())) + hexDigits(quint64(info.size()))
        + hexDigits(uint(0));
}
