#pragma once

#include <QtGlobal>

// Per-byte counts of raster data and the loops that apply them. The fast
// paths (AVX2 or AVX-512, chosen at run time) give exactly the results of the plain
// per-byte table walk, which the tests compare them against byte for byte.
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

// Pixels of one plane row by grey level: with 1 bit per pixel only ones.
struct RowCounts
{
    quint64 ones = 0, twos = 0, threes = 0;
};

// Where a plane row's coverage goes: acc[i] += map(T(byte i)), where T is
// the byte's set bits (1 bit) or field sum (2 bits), at most 12, and map is
// share[T] or T itself when share is null.
struct CoverageTarget
{
    quint16 *acc = nullptr;
    const quint8 *share = nullptr; // 16 entries
};

// Counts the pixels of a plane row of bytes bytes and adds the coverage of
// its first coverBytes bytes to each target.
void countAndCover(const uchar *row, qint64 bytes, int bitsPerPixel, RowCounts &counts, qint64 coverBytes,
    const CoverageTarget *targets, int targetCount);
// The same, byte by byte through the tables; the reference for the fast path.
void countAndCoverPlain(const uchar *row, qint64 bytes, int bitsPerPixel, RowCounts &counts,
    qint64 coverBytes, const CoverageTarget *targets, int targetCount);
// The ways countAndCover can run; it takes the fastest this processor has.
enum class Path { Plain, Avx2, Avx512 };
bool pathAvailable(Path path);
Path fastestPath();
// countAndCover on a given path, which must be available.
void countAndCoverOn(Path path, const uchar *row, qint64 bytes, int bitsPerPixel, RowCounts &counts,
    qint64 coverBytes, const CoverageTarget *targets, int targetCount);

// Ink drops of counts: each pixel's drop size by grey level, summed.
inline quint64 inkDrops(const RowCounts &n, const int drops[3])
{
    return n.ones * quint64(quint32(drops[0])) + n.twos * quint64(quint32(drops[1]))
        + n.threes * quint64(quint32(drops[2]));
}

// Adds the ink drops of lines raster lines (each planes rows of rowBytes
// bytes) to totals[0..min(planes, totalCount) - 1], byte by byte through the
// tables, each product formed in 32 bits.
void addInkPlain(const uchar *data, qint64 rowBytes, qint64 lines, int planes, int bitsPerPixel,
    const int drops[3], quint64 *totals, int totalCount);

} // namespace RasterCounting
