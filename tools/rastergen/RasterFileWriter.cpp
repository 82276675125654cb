#include "RasterFileWriter.h"

#include <QFile>

#include <vector>

namespace RasterFileWriter {

namespace {

constexpr int kSquare = 32;

bool pixelOn(const RasterSpec &spec, int plane, int64_t x, int32_t line)
{
    const int64_t bandWidth = (int64_t(spec.width) + spec.planes - 1) / spec.planes;
    if (x / bandWidth != plane)
        return false;
    return ((x / kSquare) + (line / kSquare)) % 2 == 0;
}

} // namespace

int32_t heightForSize(const RasterSpec &spec, int64_t minBytes)
{
    const int64_t lineBytes = int64_t(spec.planes) * spec.bytesPerRow();
    if (lineBytes <= 0 || minBytes <= kHeaderSize)
        return 0;
    const int64_t lines = (minBytes - kHeaderSize + lineBytes - 1) / lineBytes;
    return lines > INT32_MAX ? INT32_MAX : int32_t(lines);
}

QByteArray header(const RasterSpec &spec)
{
    QByteArray bytes(kHeaderSize, '\0');
    const auto put = [&](int word, int32_t value) {
        const auto u = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            bytes[word * 4 + i] = char((u >> (8 * i)) & 0xFF);
    };
    put(2, spec.width);
    put(3, spec.height);
    put(4, spec.planes);
    put(5, spec.bitsPerPixel);
    put(6, spec.xDpi);
    put(7, spec.yDpi);
    return bytes;
}

QByteArray planeRow(const RasterSpec &spec, int plane, int32_t line)
{
    QByteArray row(int(spec.bytesPerRow()), '\0');
    const int bpp = spec.bitsPerPixel;
    const int pixelMask = (1 << bpp) - 1;
    for (int64_t x = 0; x < spec.width; ++x) {
        if (!pixelOn(spec, plane, x, line))
            continue;
        // Leftmost pixel in the most significant bits.
        const int64_t bit = x * bpp;
        const int shift = 8 - bpp - int(bit % 8);
        row[int(bit / 8)] = char(row[int(bit / 8)] | (pixelMask << shift));
    }
    return row;
}

bool write(const QString &path, const RasterSpec &spec, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (spec.width <= 0 || spec.height < 0 || spec.planes <= 0 || (spec.bitsPerPixel != 1 && spec.bitsPerPixel != 2))
        return fail(QStringLiteral("invalid raster dimensions"));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(file.errorString());
    if (file.write(header(spec)) != kHeaderSize)
        return fail(file.errorString());

    // A line's content only changes every kSquare lines, so one block of
    // kSquare lines per parity is built once and written repeatedly.
    std::vector<QByteArray> blocks(2);
    for (int parity = 0; parity < 2; ++parity) {
        for (int32_t l = 0; l < kSquare; ++l)
            for (int p = 0; p < spec.planes; ++p)
                blocks[size_t(parity)] += planeRow(spec, p, parity * kSquare + l);
    }
    const int64_t lineBytes = int64_t(spec.planes) * spec.bytesPerRow();
    for (int32_t line = 0; line < spec.height; line += kSquare) {
        const int32_t lines = qMin<int32_t>(kSquare, spec.height - line);
        const QByteArray &block = blocks[size_t((line / kSquare) % 2)];
        const int64_t n = lines * lineBytes;
        if (file.write(block.constData(), n) != n)
            return fail(file.errorString());
    }
    if (!file.flush())
        return fail(file.errorString());
    return true;
}

} // namespace RasterFileWriter
