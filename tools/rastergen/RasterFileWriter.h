#pragma once

#include <QString>

#include <cstdint>

// Writes raster files in the RIP's format (an 84-byte header of 21
// little-endian 32-bit words, then for each line one row per colour plane)
// filled with a recognisable pattern: every plane draws a checkerboard of
// 32-pixel squares inside its own vertical band, so a preview shows which
// plane is which. Used by tests, benchmarks and the rastergen tool.
struct RasterFormat
{
    int32_t width = 1024; // pixels
    int32_t height = 256; // lines
    int32_t planes = 4; // 4, 5 or 8
    int32_t bitsPerPixel = 1; // 1 or 2
    int32_t xDpi = 720;
    int32_t yDpi = 600;

    int64_t bytesPerRow() const { return (int64_t(width) * bitsPerPixel + 7) >> 3; }
    int64_t fileSize() const { return 84 + int64_t(planes) * height * bytesPerRow(); }
};

namespace RasterFileWriter {

constexpr int kHeaderSize = 84;

// Smallest height whose file is at least minBytes long for the other fields of format.
int32_t heightForSize(const RasterFormat &format, int64_t minBytes);

// The 84 header bytes for a format.
QByteArray header(const RasterFormat &format);

// The bytes of one plane row of one line.
QByteArray planeRow(const RasterFormat &format, int plane, int32_t line);

// What the program prints, as "a, b or c": colour planes, bits per pixel and
// the resolutions (XxY dpi) the shipped printer offers.
QString acceptedPlanes();
QString acceptedBitsPerPixel();
QString acceptedResolutions();

// Why the program would not print a file of this format (colour planes, bits
// per pixel, or a resolution the shipped printer does not offer), naming what
// it accepts; empty when it would.
QString unprintableReason(const RasterFormat &format);

// Writes the whole file; false with a reason in *error when it cannot.
bool write(const QString &path, const RasterFormat &format, QString *error = nullptr);

} // namespace RasterFileWriter
