#pragma once

#include <QtGlobal>

// Per-byte counts of raster data and the loops that apply them. Every fast
// path gives exactly the totals of the plain per-byte table walk, which the
// tests compare it against.
namespace RasterCounting {

// 256-entry tables: set bits (1 bit per pixel); for 2 bits per pixel the sum
// of the four fields and the number of fields equal to 1, 2 and 3.
struct ByteTables
{
    quint8 bits[256];
    quint8 sum2[256];
    quint8 ones[256];
    quint8 twos[256];
    quint8 threes[256];
};
const ByteTables &tables();

// Adds the ink drops of lines raster lines (each planes rows of rowBytes
// bytes) to totals[0..min(planes, totalCount) - 1]. bitsPerPixel is 1 or 2;
// drops holds the drop sizes of grey levels 1, 2 and 3.
void addInk(const uchar *data, qint64 rowBytes, qint64 lines, int planes, int bitsPerPixel,
    const int drops[3], quint64 *totals, int totalCount);
// The same, byte by byte through the tables; the reference for addInk.
void addInkPlain(const uchar *data, qint64 rowBytes, qint64 lines, int planes, int bitsPerPixel,
    const int drops[3], quint64 *totals, int totalCount);

// sums[i] += the table values of bytes [i * byteStep, (i + 1) * byteStep) of
// row, for i in 0 .. columns - 1.
void addColumns(const uchar *row, qint64 columns, qint64 byteStep, const quint8 *table, quint64 *sums);

} // namespace RasterCounting
