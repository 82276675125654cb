/*
 * Packs a list of images into one icon file: a six-byte header with the image count, one
 * sixteen-byte directory entry per image giving its size and byte offset, then each image's bitmap
 * in list order. Each bitmap is a forty-byte header, 32-bit BGRA pixels bottom-up and a one-bit
 * transparency mask, and imageBytes sizes all three parts so the offsets in the directory match
 * what writeBitmap emits.
 */
#include "IcoFile.h"

#include <QDataStream>

namespace {

constexpr int kDirHeaderSize = 6;
constexpr int kDirEntrySize = 16;
constexpr int kBitmapHeaderSize = 40;

int maskRowBytes(int width)
{
    // Mask rows are padded to whole 32-bit words, so width 16 gives 4 bytes and width 33 gives 8.
    return ((width + 31) / 32) * 4;
}

int imageBytes(const QImage &img)
{
    // For a 16 x 16 image this is 40 + 1024 + 4 * 16 = 1128 bytes.
    return kBitmapHeaderSize + img.width() * img.height() * 4 + maskRowBytes(img.width()) * img.height();
}

void writeBitmap(QDataStream &out, const QImage &img)
{
    const int w = img.width();
    const int h = img.height();
    // The height is doubled because the bitmap covers the colour rows and the mask rows that
    // follow them.
    out << quint32(kBitmapHeaderSize) << qint32(w) << qint32(h * 2) << quint16(1) << quint16(32) << quint32(0)
        << quint32(imageBytes(img) - kBitmapHeaderSize) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    // Rows go bottom-up, pixels as BGRA with straight alpha.
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            out << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                << quint8(qAlpha(line[x]));
    }
    // The AND mask marks fully transparent pixels for readers that ignore alpha.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes(w), '\0');
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row.at(x / 8) | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), row.size());
    }
}

} // namespace

QByteArray IcoFile::encode(const QList<QImage> &images)
{
    QList<QImage> straight;
    for (const QImage &img : images) {
        if (img.isNull() || img.width() > 256 || img.height() > 256)
            return {};
        // ARGB32 gives unpremultiplied 32-bit pixels, so each scan line can be read as QRgb
        // values.
        straight.append(img.convertToFormat(QImage::Format_ARGB32));
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(straight.size());
    // The first bitmap starts right after the directory; with two images that is 6 + 32 = 38.
    quint32 offset = kDirHeaderSize + kDirEntrySize * straight.size();
    for (const QImage &img : qAsConst(straight)) {
        // A size of 256 is written as 0.
        out << quint8(img.width() & 0xff) << quint8(img.height() & 0xff) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(imageBytes(img)) << quint32(offset);
        offset += quint32(imageBytes(img));
    }
    for (const QImage &img : qAsConst(straight))
        writeBitmap(out, img);
    return bytes;
}
