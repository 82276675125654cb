#pragma once

#include <QtGlobal>

#include <array>

class QIODevice;
class QString;

// The RIP's raster files (.prn, .prt) begin with an 84-byte header of 21
// signed little-endian 32-bit words; the raster lines follow directly. Each
// raster line holds one row per colour plane, plane 0 first, and each plane
// row is (width * bits per pixel + 7) >> 3 bytes, the leftmost pixel in the
// most significant bits. There is no magic number, so nothing but the size
// tells a raster file from any other file.
namespace RasterHeader {

constexpr int kWordCount = 21;
constexpr qint64 kSize = 4 * kWordCount; // 84 bytes

// Word indexes. Words 0, 1 and 8 to 20 are not interpreted, only copied.
constexpr int kWordWidth = 2; // pixels
constexpr int kWordHeight = 3; // raster lines
constexpr int kWordPlanes = 4; // colour planes: 4, 5 or 8
constexpr int kWordBitsPerPixel = 5; // 1 or 2
constexpr int kWordXResolution = 6; // dpi
constexpr int kWordYResolution = 7; // dpi

using Words = std::array<qint32, kWordCount>;

// Reads the header from the device's current position into words, converted
// to host order. Returns false and leaves words all zero when fewer than 84
// bytes arrive. This is the one place a raster header is read.
bool read(QIODevice &device, qint32 (&words)[kWordCount]);
bool read(QIODevice &device, Words &words);

// The bytes of one plane row, or -1 when width or bits per pixel is negative.
qint64 planeRowBytes(qint64 width, qint64 bitsPerPixel);

// The size a complete file with this header has: 84 + height * planes *
// plane-row bytes, in 64 bits. -1 when a word it needs is negative or the
// sum does not fit in 64 bits. This is the one place the sum is made; the
// Spooler's size check and the preview worker both use it.
qint64 completeFileSize(const qint32 (&words)[kWordCount]);
qint64 completeFileSize(const Words &words);

} // namespace RasterHeader

// What each plane of a raster line stands for. With 4 planes they are C, M,
// Y, K; with 5 the fifth is White; with 8 the plane-order table names the
// planes that act as C, M, Y, K and the four extra planes that the preview
// mixes into them. Any other count uses planes 0 to 3 as C, M, Y, K.
namespace RasterPlanes {

constexpr int kMaxPlanes = 8;
constexpr int kPlaneOrder[kMaxPlanes] = { 6, 1, 3, 7, 0, 2, 5, 4 };

struct Roles
{
    int cyan = 0;
    int magenta = 1;
    int yellow = 2;
    int black = 3;
    int white = -1; // -1: no white plane
    int extra[4] = { -1, -1, -1, -1 }; // 8 planes: planes 0, 2, 5 and 4; else -1
};

Roles roles(int planeCount);

} // namespace RasterPlanes
