#include "RasterCounting.h"

#include <cstring>

namespace RasterCounting {

namespace {

    ByteTables makeTables()
    {
        ByteTables t {};
        for (int v = 0; v < 256; ++v) {
            int bits = 0, sum = 0, counts[4] = {};
            for (int i = 0; i < 8; ++i)
                bits += (v >> i) & 1;
            for (int shift = 0; shift < 8; shift += 2) {
                const int field = (v >> shift) & 3;
                sum += field;
                ++counts[field];
            }
            t.bits[v] = quint8(bits);
            t.sum2[v] = quint8(sum);
            t.ones[v] = quint8(counts[1]);
            t.twos[v] = quint8(counts[2]);
            t.threes[v] = quint8(counts[3]);
        }
        return t;
    }

    constexpr quint64 kLowBits = 0x5555555555555555ull;

    // Counts of one plane row: set bits, or fields equal to 1, 2 and 3.
    struct RowCounts
    {
        quint64 ones = 0, twos = 0, threes = 0;
    };

    template <bool HasPopcnt> inline int pop(quint64 v)
    {
        return __builtin_popcountll(v);
    }

    template <bool HasPopcnt> RowCounts countRow(const uchar *row, qint64 bytes, int bitsPerPixel)
    {
        const ByteTables &t = tables();
        RowCounts c;
        qint64 i = 0;
        if (bitsPerPixel == 1) {
            for (; i + 8 <= bytes; i += 8) {
                quint64 v;
                std::memcpy(&v, row + i, 8);
                c.ones += quint64(pop<HasPopcnt>(v));
            }
            for (; i < bytes; ++i)
                c.ones += t.bits[row[i]];
            return c;
        }
        quint64 low = 0, high = 0, both = 0;
        for (; i + 8 <= bytes; i += 8) {
            quint64 v;
            std::memcpy(&v, row + i, 8);
            const quint64 lo = v & kLowBits, hi = (v >> 1) & kLowBits;
            low += quint64(pop<HasPopcnt>(lo));
            high += quint64(pop<HasPopcnt>(hi));
            both += quint64(pop<HasPopcnt>(lo & hi));
        }
        c.ones = low - both;
        c.twos = high - both;
        c.threes = both;
        for (; i < bytes; ++i) {
            c.ones += t.ones[row[i]];
            c.twos += t.twos[row[i]];
            c.threes += t.threes[row[i]];
        }
        return c;
    }

    template <bool HasPopcnt>
    void addInkWith(const uchar *data, qint64 rowBytes, qint64 lines, int planes, int bitsPerPixel,
        const int drops[3], quint64 *totals, int totalCount)
    {
        const int counted = planes < totalCount ? planes : totalCount;
        for (qint64 line = 0; line < lines; ++line) {
            const uchar *lineData = data + line * planes * rowBytes;
            for (int c = 0; c < counted; ++c) {
                const RowCounts n = countRow<HasPopcnt>(lineData + c * rowBytes, rowBytes, bitsPerPixel);
                // The same sum as adding each byte's 32-bit products one by one.
                totals[c] += n.ones * quint64(quint32(drops[0])) + n.twos * quint64(quint32(drops[1]))
                    + n.threes * quint64(quint32(drops[2]));
            }
        }
    }

    __attribute__((target("popcnt"))) void addInkPopcnt(const uchar *data, qint64 rowBytes, qint64 lines,
        int planes, int bitsPerPixel, const int drops[3], quint64 *totals, int totalCount)
    {
        addInkWith<true>(data, rowBytes, lines, planes, bitsPerPixel, drops, totals, totalCount);
    }

    bool cpuHasPopcnt()
    {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt");
    }

} // namespace

const ByteTables &tables()
{
    static const ByteTables t = makeTables();
    return t;
}

void addInk(const uchar *data, qint64 rowBytes, qint64 lines, int planes, int bitsPerPixel,
    const int drops[3], quint64 *totals, int totalCount)
{
    static const bool popcnt = cpuHasPopcnt();
    if (popcnt)
        addInkPopcnt(data, rowBytes, lines, planes, bitsPerPixel, drops, totals, totalCount);
    else
        addInkWith<false>(data, rowBytes, lines, planes, bitsPerPixel, drops, totals, totalCount);
}

void addInkPlain(const uchar *data, qint64 rowBytes, qint64 lines, int planes, int bitsPerPixel,
    const int drops[3], quint64 *totals, int totalCount)
{
    const ByteTables &t = tables();
    const int counted = planes < totalCount ? planes : totalCount;
    for (qint64 line = 0; line < lines; ++line) {
        for (int c = 0; c < counted; ++c) {
            const uchar *row = data + (line * planes + c) * rowBytes;
            for (qint64 i = 0; i < rowBytes; ++i) {
                const uchar v = row[i];
                if (bitsPerPixel == 1)
                    totals[c] += quint32(t.bits[v] * drops[0]);
                else
                    totals[c]
                        += quint32(t.ones[v] * drops[0] + t.twos[v] * drops[1] + t.threes[v] * drops[2]);
            }
        }
    }
}

void addColumns(const uchar *row, qint64 columns, qint64 byteStep, const quint8 *table, quint64 *sums)
{
    if (byteStep == 1) {
        for (qint64 i = 0; i < columns; ++i)
            sums[i] += table[row[i]];
        return;
    }
    for (qint64 i = 0; i < columns; ++i) {
        const uchar *p = row + i * byteStep;
        quint32 s = 0;
        for (qint64 k = 0; k < byteStep; ++k)
            s += table[p[k]];
        sums[i] += s;
    }
}

} // namespace RasterCounting
