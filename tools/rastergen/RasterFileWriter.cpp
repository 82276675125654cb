/*
 * Writes test raster files: a header of little-endian 32-bit words, then each line as one row per
 * colour plane, in plane order. The pattern splits the width into one band per plane and fills
 * each band with a 32-pixel checkerboard, so every plane prints in its own region.
 * unprintableReason checks a format against the plane counts, bit depths and resolutions listed
 * here. heightForSize picks a height that reaches a given file size.
 */
#include "RasterFileWriter.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <vector>

namespace RasterFileWriter {

namespace {

    constexpr int kSquare = 32;

    // The colour counts the preview and the printer know, and the resolutions
    // (X x Y dpi) the shipped printer's settings offer.
    constexpr int kPlanes[] = { 4, 5, 8 };
    constexpr int kBitsPerPixel[] = { 1, 2 };
    constexpr struct
    {
        int x, y;
    } kResolutions[] = { { 720, 600 }, { 360, 600 }, { 720, 1200 } };

    bool pixelOn(const RasterFormat &format, int plane, int64_t x, int32_t line)
    {
        const int64_t bandWidth = (int64_t(format.width) + format.planes - 1) / format.planes;
        if (x / bandWidth != plane)
            return false;
        return ((x / kSquare) + (line / kSquare)) % 2 == 0;
    }

} // namespace

namespace {

    // "a, b or c"
    QString alternatives(QStringList items)
    {
        // Three items give "a, b or c", and a single item is returned alone.
        const QString last = items.takeLast();
        return items.isEmpty() ? last : items.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
    }

    QString resolutionText(int x, int y)
    {
        return QStringLiteral("%1x%2").arg(x).arg(y);
    }

} // namespace

QString acceptedPlanes()
{
    QStringList items;
    for (const int planes : kPlanes)
        items << QString::number(planes);
    return alternatives(items);
}

QString acceptedBitsPerPixel()
{
    QStringList items;
    for (const int bits : kBitsPerPixel)
        items << QString::number(bits);
    return alternatives(items);
}

QString acceptedResolutions()
{
    QStringList items;
    for (const auto &r : kResolutions)
        items << resolutionText(r.x, r.y);
    return alternatives(items);
}

QString unprintableReason(const RasterFormat &format)
{
    // Checks run in the order planes, bits per pixel, then resolution, and only the first failure
    // is reported. An empty string means the format passes all three.
    if (std::find(std::begin(kPlanes), std::end(kPlanes), format.planes) == std::end(kPlanes))
        return QStringLiteral("%1 colour planes are not printed; accepted: %2")
            .arg(format.planes)
            .arg(acceptedPlanes());
    if (std::find(std::begin(kBitsPerPixel), std::end(kBitsPerPixel), format.bitsPerPixel)
        == std::end(kBitsPerPixel))
        return QStringLiteral("%1 bits per pixel are not printed; accepted: %2")
            .arg(format.bitsPerPixel)
            .arg(acceptedBitsPerPixel());
    const bool offered = std::any_of(std::begin(kResolutions), std::end(kResolutions),
        [&](const auto &r) { return r.x == format.xDpi && r.y == format.yDpi; });
    if (!offered)
        return QStringLiteral("%1 dpi is not offered by the printer; accepted: %2")
            .arg(resolutionText(format.xDpi, format.yDpi), acceptedResolutions());
    return {};
}

int32_t heightForSize(const RasterFormat &format, int64_t minBytes)
{
    const int64_t lineBytes = int64_t(format.planes) * format.bytesPerRow();
    // A format with no row bytes, or a target no larger than the header, asks for no lines.
    if (lineBytes <= 0 || minBytes <= kHeaderSize)
        return 0;
    // Rounds up so the file reaches at least minBytes. For example, 1000 bytes past the header
    // with 400-byte lines needs 3 lines.
    const int64_t lines = (minBytes - kHeaderSize + lineBytes - 1) / lineBytes;
    return lines > INT32_MAX ? INT32_MAX : int32_t(lines);
}

QByteArray header(const RasterFormat &format)
{
    QByteArray bytes(kHeaderSize, '\0');
    const auto put = [&](int word, int32_t value) {
        // Negative values are stored in two's complement. All header bytes other than words 2 to 7
        // stay zero.
        const auto u = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            bytes[word * 4 + i] = char((u >> (8 * i)) & 0xFF);
    };
    put(2, format.width);
    put(3, format.height);
    put(4, format.planes);
    put(5, format.bitsPerPixel);
    put(6, format.xDpi);
    put(7, format.yDpi);
    return bytes;
}

QByteArray planeRow(const RasterFormat &format, int plane, int32_t line)
{
    QByteArray row(int(format.bytesPerRow()), '\0');
    const int bpp = format.bitsPerPixel;
    const int pixelMask = (1 << bpp) - 1;
    for (int64_t x = 0; x < format.width; ++x) {
        if (!pixelOn(format, plane, x, line))
            continue;
        // Leftmost pixel in the most significant bits.
        const int64_t bit = x * bpp;
        // With 2 bits per pixel, x = 5 starts at bit 10, which means byte 1 and shift 4, so 0x30
        // is set.
        const int shift = 8 - bpp - int(bit % 8);
        row[int(bit / 8)] = char(row[int(bit / 8)] | (pixelMask << shift));
    }
    return row;
}

bool write(const QString &path, const RasterFormat &format, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // A height of 0 is allowed and yields a file holding only the header.
    if (format.width <= 0 || format.height < 0 || format.planes <= 0
        || (format.bitsPerPixel != 1 && format.bitsPerPixel != 2))
        return fail(QStringLiteral("invalid raster dimensions"));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(file.errorString());
    if (file.write(header(format)) != kHeaderSize)
        return fail(file.errorString());

    // A line's content only changes every kSquare lines, so one block of
    // kSquare lines per parity is built once and written repeatedly.
    std::vector<QByteArray> blocks(2);
    for (int parity = 0; parity < 2; ++parity) {
        for (int32_t l = 0; l < kSquare; ++l)
            for (int p = 0; p < format.planes; ++p)
                blocks[size_t(parity)] += planeRow(format, p, parity * kSquare + l);
    }
    const int64_t lineBytes = int64_t(format.planes) * format.bytesPerRow();
    for (int32_t line = 0; line < format.height; line += kSquare) {
        const int32_t lines = qMin<int32_t>(kSquare, format.height - line);
        // Blocks alternate because a line's square parity flips every 32 lines. Height 70 writes
        // 32 lines from block 0, 32 from block 1, then 6 from block 0.
        const QByteArray &block = blocks[size_t((line / kSquare) % 2)];
        // A short final block writes only its leading lines, each holding every plane's row.
        const int64_t n = lines * lineBytes;
        if (file.write(block.constData(), n) != n)
            return fail(file.errorString());
    }
    if (!file.flush())
        return fail(file.errorString());
    return true;
}

} // namespace RasterFileWriter
