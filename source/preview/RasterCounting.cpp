/*
 * Counts the pixels of packed raster rows by grey level and adds each byte's coverage into 16-bit
 * accumulators, at 1 or 2 bits per pixel. Five 256-entry tables, built once, back the plain
 * per-byte walk and the tails of the vector paths. countAndCover picks the widest path this
 * processor supports on its first call and keeps it; countAndCoverOn lets a caller force a path.
 * The AVX2 and AVX-512 loops count bits per byte lane and fold the lanes into 64-bit sums before
 * they can overflow. They then turn the bit counts of each 2-bit field into counts of levels 1, 2
 * and 3.
 */
#include "RasterCounting.h"

#include <immintrin.h>

namespace RasterCounting {

namespace {

    ByteTables makeTables()
    {
        // Each entry follows from the byte alone: for v = 228 (fields 0, 1, 2, 3 from the low bits
        // up) bits is 4, sum2 is 6, and ones, twos and threes are each 1.
        ByteTables t {};
        for (int v = 0; v < 256; ++v) {
            int bits = 0, sum = 0, counts[4] = {};
            for (int i = 0; i < 8; ++i)
                bits += (v >> i) & 1;
            // Four 2-bit fields per byte, the first in the lowest two bits; counts[0] collects
            // zero fields and is not stored.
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

    inline void coverByte(uchar v, qint64 i, int bits, const CoverageTarget *targets, int n)
    {
        // Coverage only, no counts: the AVX2 loop uses this for the covered bytes of a step that
        // straddles coverBytes, whose counts the vector code has already taken. The quint16 cast
        // wraps modulo 65536, like the vector 16-bit adds.
        const int value = bits == 1 ? tables().bits[v] : tables().sum2[v];
        for (int k = 0; k < n; ++k)
            targets[k].acc[i]
                = quint16(targets[k].acc[i] + (targets[k].share ? targets[k].share[value] : value));
    }

    inline void addByte(
        uchar v, qint64 i, int bits, RowCounts &c, qint64 coverBytes, const CoverageTarget *targets, int n)
    {
        const ByteTables &t = tables();
        int value;
        // With 1 bit per pixel every set bit is a pixel of level 1, so only ones grows; with 2
        // bits the field counts go to ones, twos and threes, and the coverage value is the field
        // sum.
        if (bits == 1) {
            c.ones += t.bits[v];
            value = t.bits[v];
        } else {
            c.ones += t.ones[v];
            c.twos += t.twos[v];
            c.threes += t.threes[v];
            value = t.sum2[v];
        }
        // Bytes at or past coverBytes are counted but add no coverage.
        if (i < coverBytes)
            for (int k = 0; k < n; ++k)
                targets[k].acc[i]
                    = quint16(targets[k].acc[i] + (targets[k].share ? targets[k].share[value] : value));
    }

    // Rows are read once, straight from the page cache: ask for the next
    // cache lines, and the next page, before they are needed, since the
    // processor's own prefetching stops at page boundaries.
    inline void prefetchAhead(const uchar *at)
    {
        _mm_prefetch(reinterpret_cast<const char *>(at + 512), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char *>(at + 4096), _MM_HINT_T1);
    }

    // Set bits of each byte, by nibble look-up.
    __attribute__((target("avx2"))) inline __m256i popcount8(__m256i v)
    {
        const __m256i lut = _mm256_setr_epi8(
            0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
        const __m256i low = _mm256_set1_epi8(0x0F);
        // Each nibble indexes the 16-entry table, which is repeated in both 128-bit halves because
        // the shuffle looks up within each half. The shift works per 16-bit lane, so the mask
        // drops the bits it carries over from the neighbouring byte.
        return _mm256_add_epi8(_mm256_shuffle_epi8(lut, _mm256_and_si256(v, low)),
            _mm256_shuffle_epi8(lut, _mm256_and_si256(_mm256_srli_epi16(v, 4), low)));
    }

    __attribute__((target("avx2"))) inline quint64 horizontalSum(__m256i v)
    {
        // Adds the four 64-bit lanes, each holding a _mm256_sad_epu8 sum of eight bytes.
        return quint64(_mm256_extract_epi64(v, 0)) + quint64(_mm256_extract_epi64(v, 1))
            + quint64(_mm256_extract_epi64(v, 2)) + quint64(_mm256_extract_epi64(v, 3));
    }

    __attribute__((target("avx2"))) inline void addCoverage(
        __m256i value, qint64 i, const CoverageTarget *targets, int n)
    {
        for (int k = 0; k < n; ++k) {
            __m256i mapped = value;
            // The 16 share entries are broadcast to both halves because the byte shuffle indexes
            // within each 128-bit half. Each value is at most 12, so the index stays inside the
            // table and never has the high bit that would zero a lane.
            if (targets[k].share)
                mapped = _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(_mm_loadu_si128(
                                                 reinterpret_cast<const __m128i *>(targets[k].share))),
                    value);
            quint16 *acc = targets[k].acc + i;
            // Bytes 0 to 15 widen to 16 bits for acc[i..i+15], and bytes 16 to 31 for
            // acc[i+16..i+31].
            const __m256i lo = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(mapped));
            const __m256i hi = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(mapped, 1));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(acc),
                _mm256_add_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(acc)), lo));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(acc + 16),
                _mm256_add_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(acc + 16)), hi));
        }
    }

    __attribute__((target("avx2"))) void countAndCoverAvx2(const uchar *row, qint64 bytes, int bits,
        RowCounts &c, qint64 coverBytes, const CoverageTarget *targets, int n)
    {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i evenBits = _mm256_set1_epi8(0x55);
        __m256i sumA = zero, sumB = zero, sumC = zero; // 64-bit lanes
        __m256i byteA = zero, byteB = zero, byteC = zero; // per-byte counts, emptied before they overflow
        int pending = 0;
        qint64 i = 0;
        // Whole 32-byte steps only; the loop leaves i at the first unread byte, and the last 0 to
        // 31 bytes go through addByte below.
        for (; i + 32 <= bytes; i += 32) {
            // One prefetch per 64 bytes, on every other step.
            if (i % 64 == 0)
                prefetchAhead(row + i);
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(row + i));
            __m256i value;
            if (bits == 1) {
                value = popcount8(v);
                byteA = _mm256_add_epi8(byteA, value);
            } else {
                // lo keeps the low bit of each 2-bit field, and hi, shifted right by one, puts the
                // high bits in the same places. Popcounts of lo, hi and lo&hi give L, H and B per
                // byte, and low + 2*high is the field sum that sum2 gives. For byte 228, L is 2
                // and H is 2, so the value is 2 + 4 = 6.
                const __m256i lo = _mm256_and_si256(v, evenBits);
                const __m256i hi = _mm256_and_si256(_mm256_srli_epi16(v, 1), evenBits);
                const __m256i low = popcount8(lo), high = popcount8(hi);
                byteA = _mm256_add_epi8(byteA, low);
                byteB = _mm256_add_epi8(byteB, high);
                byteC = _mm256_add_epi8(byteC, popcount8(_mm256_and_si256(lo, hi)));
                value = _mm256_add_epi8(low, _mm256_add_epi8(high, high));
            }
            // A step wholly below coverBytes is covered as a vector; one that straddles it is
            // covered byte by byte up to coverBytes; later steps add nothing.
            if (i + 32 <= coverBytes)
                addCoverage(value, i, targets, n);
            else
                for (qint64 k = i; k < coverBytes && k < i + 32; ++k)
                    coverByte(row[k], k, bits, targets, n);
            // A byte lane gains at most 8 a step: empty the lanes every 31 steps.
            if (++pending == 31) {
                sumA = _mm256_add_epi64(sumA, _mm256_sad_epu8(byteA, zero));
                sumB = _mm256_add_epi64(sumB, _mm256_sad_epu8(byteB, zero));
                sumC = _mm256_add_epi64(sumC, _mm256_sad_epu8(byteC, zero));
                byteA = byteB = byteC = zero;
                pending = 0;
            }
        }
        // The lanes may still hold up to 30 steps' counts, so they are folded before the totals
        // are read.
        sumA = _mm256_add_epi64(sumA, _mm256_sad_epu8(byteA, zero));
        sumB = _mm256_add_epi64(sumB, _mm256_sad_epu8(byteB, zero));
        sumC = _mm256_add_epi64(sumC, _mm256_sad_epu8(byteC, zero));
        if (bits == 1) {
            c.ones += horizontalSum(sumA);
        } else {
            // Fields: low bit count L, high bit count H, both set B.
            const quint64 l = horizontalSum(sumA), h = horizontalSum(sumB), b = horizontalSum(sumC);
            // A field of 1 has only its low bit set, a field of 2 only its high bit, and a field
            // of 3 both. Level 1 is therefore L - B, level 2 is H - B and level 3 is B. For byte
            // 228 (L 2, H 2, B 1) each level gains one, as the tables give.
            c.ones += l - b;
            c.twos += h - b;
            c.threes += b;
        }
        // The tail bytes are counted and also covered, coverage again only below coverBytes.
        for (; i < bytes; ++i)
            addByte(row[i], i, bits, c, coverBytes, targets, n);
    }

// GCC 12 takes the undefined operands inside its own AVX-512 headers for
// uninitialised variables; nothing here is.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Enables these instruction subsets for the marked functions only; countAndCover reaches them only
// after cpuHas has found all three subsets.
#define KDV_AVX512 __attribute__((target("avx512f,avx512bw,avx512bitalg")))

    // Adds the mapped coverage of the bytes of `covered` (a bit per byte) to each target.
    KDV_AVX512 inline void addCoverage512(
        __m512i value, qint64 i, __mmask64 covered, const CoverageTarget *targets, int n)
    {
        // covered has one bit per byte: its low 32 bits mask the 16-bit lanes of lo, and its high
        // 32 bits those of hi.
        const __mmask32 low = __mmask32(covered), high = __mmask32(covered >> 32);
        for (int k = 0; k < n; ++k) {
            __m512i mapped = value;
            if (targets[k].share)
                mapped = _mm512_shuffle_epi8(_mm512_broadcast_i32x4(_mm_loadu_si128(
                                                 reinterpret_cast<const __m128i *>(targets[k].share))),
                    value);
            quint16 *acc = targets[k].acc + i;
            const __m512i lo = _mm512_cvtepu8_epi16(_mm512_castsi512_si256(mapped));
            const __m512i hi = _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(mapped, 1));
            // A full mask uses plain loads and stores. A partial one must neither read nor write
            // acc past the covered bytes, which the masked forms ensure, with maskz giving zero in
            // the unread lanes.
            if (covered == ~__mmask64(0)) {
                _mm512_storeu_si512(acc, _mm512_add_epi16(_mm512_loadu_si512(acc), lo));
                _mm512_storeu_si512(acc + 32, _mm512_add_epi16(_mm512_loadu_si512(acc + 32), hi));
            } else {
                // Masked accesses: the sums end with the covered bytes.
                _mm512_mask_storeu_epi16(acc, low, _mm512_add_epi16(_mm512_maskz_loadu_epi16(low, acc), lo));
                _mm512_mask_storeu_epi16(
                    acc + 32, high, _mm512_add_epi16(_mm512_maskz_loadu_epi16(high, acc + 32), hi));
            }
        }
    }

    // The bytes of a mask of the first `count` of 64.
    inline __mmask64 firstBytes(qint64 count)
    {
        // Shifting a 64-bit value by 64 is not defined, so counts of 64 or more are handled before
        // the shift. A count of 5 gives bits 0 to 4, and 0 or less gives an empty mask.
        return count >= 64 ? ~__mmask64(0) : count <= 0 ? __mmask64(0) : (__mmask64(1) << count) - 1;
    }

    // The row in steps of 64 bytes; the last, partial step is loaded masked,
    // and zero bytes add nothing to any count or coverage.
    KDV_AVX512 void countAndCoverAvx512(const uchar *row, qint64 bytes, int bits, RowCounts &c,
        qint64 coverBytes, const CoverageTarget *targets, int n)
    {
        const __m512i zero = _mm512_setzero_si512();
        const __m512i evenBits = _mm512_set1_epi8(0x55);
        __m512i sumA = zero, sumB = zero, sumC = zero;
        __m512i byteA = zero, byteB = zero, byteC = zero;
        int pending = 0;
        // No tail loop: i steps by 64, and the last step loads only bytes - i bytes.
        for (qint64 i = 0; i < bytes; i += 64) {
            prefetchAhead(row + i);
            // Masked-off lanes read as zero and are not read from memory, so a step may reach past
            // the row's end.
            const __m512i v = _mm512_maskz_loadu_epi8(firstBytes(bytes - i), row + i);
            __m512i value;
            if (bits == 1) {
                value = _mm512_popcnt_epi8(v);
                byteA = _mm512_add_epi8(byteA, value);
            } else {
                const __m512i lo = _mm512_and_si512(v, evenBits);
                const __m512i hi = _mm512_and_si512(_mm512_srli_epi16(v, 1), evenBits);
                const __m512i low = _mm512_popcnt_epi8(lo), high = _mm512_popcnt_epi8(hi);
                byteA = _mm512_add_epi8(byteA, low);
                byteB = _mm512_add_epi8(byteB, high);
                byteC = _mm512_add_epi8(byteC, _mm512_popcnt_epi8(_mm512_and_si512(lo, hi)));
                value = _mm512_add_epi8(low, _mm512_add_epi8(high, high));
            }
            // For coverBytes 100 at i 64 the mask covers the first 36 bytes of the step.
            if (i < coverBytes)
                addCoverage512(value, i, firstBytes(coverBytes - i), targets, n);
            // A byte lane gains at most 8 a step: empty the lanes every 31 steps.
            if (++pending == 31) {
                sumA = _mm512_add_epi64(sumA, _mm512_sad_epu8(byteA, zero));
                sumB = _mm512_add_epi64(sumB, _mm512_sad_epu8(byteB, zero));
                sumC = _mm512_add_epi64(sumC, _mm512_sad_epu8(byteC, zero));
                byteA = byteB = byteC = zero;
                pending = 0;
            }
        }
        sumA = _mm512_add_epi64(sumA, _mm512_sad_epu8(byteA, zero));
        sumB = _mm512_add_epi64(sumB, _mm512_sad_epu8(byteB, zero));
        sumC = _mm512_add_epi64(sumC, _mm512_sad_epu8(byteC, zero));
        if (bits == 1) {
            // Sums the eight 64-bit lanes.
            c.ones += quint64(_mm512_reduce_add_epi64(sumA));
        } else {
            const quint64 l = quint64(_mm512_reduce_add_epi64(sumA)),
                          h = quint64(_mm512_reduce_add_epi64(sumB)),
                          b = quint64(_mm512_reduce_add_epi64(sumC));
            // Same split of L, H and B into levels as the AVX2 path.
            c.ones += l - b;
            c.twos += h - b;
            c.threes += b;
        }
    }

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

    bool cpuHas(Path path)
    {
        // Fills in the processor data that __builtin_cpu_supports reads.
        __builtin_cpu_init();
        switch (path) {
        case Path::Avx2:
            return __builtin_cpu_supports("avx2");
        case Path::Avx512:
            // AVX-512 counts as present only when all three subsets that countAndCoverAvx512 uses
            // are.
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
                && __builtin_cpu_supports("avx512bitalg");
        case Path::Plain:
            break;
        }
        // Plain needs nothing and is always available.
        return true;
    }

} // namespace

const ByteTables &tables()
{
    // Built on first use; C++ initialises a function-local static once, even when several threads
    // call this at the same time.
    static const ByteTables t = makeTables();
    return t;
}

bool pathAvailable(Path path)
{
    // Both probes run once, on the first call, whichever path is asked for.
    static const bool avx2 = cpuHas(Path::Avx2), avx512 = cpuHas(Path::Avx512);
    return path == Path::Plain || (path == Path::Avx2 && avx2) || (path == Path::Avx512 && avx512);
}

Path fastestPath()
{
    return pathAvailable(Path::Avx512) ? Path::Avx512 : pathAvailable(Path::Avx2) ? Path::Avx2 : Path::Plain;
}

void countAndCoverOn(Path path, const uchar *row, qint64 bytes, int bitsPerPixel, RowCounts &counts,
    qint64 coverBytes, const CoverageTarget *targets, int targetCount)
{
    // The path is not checked here: countAndCoverOn requires it to be available.
    switch (path) {
    case Path::Avx512:
        countAndCoverAvx512(row, bytes, bitsPerPixel, counts, coverBytes, targets, targetCount);
        return;
    case Path::Avx2:
        countAndCoverAvx2(row, bytes, bitsPerPixel, counts, coverBytes, targets, targetCount);
        return;
    case Path::Plain:
        // Plain, and any value outside the enum, goes to the table walk after the switch.
        break;
    }
    countAndCoverPlain(row, bytes, bitsPerPixel, counts, coverBytes, targets, targetCount);
}

void countAndCover(const uchar *row, qint64 bytes, int bitsPerPixel, RowCounts &counts, qint64 coverBytes,
    const CoverageTarget *targets, int targetCount)
{
    // Chosen on the first call and then fixed for the process.
    static const Path fastest = fastestPath();
    countAndCoverOn(fastest, row, bytes, bitsPerPixel, counts, coverBytes, targets, targetCount);
}

void countAndCoverPlain(const uchar *row, qint64 bytes, int bitsPerPixel, RowCounts &counts,
    qint64 coverBytes, const CoverageTarget *targets, int targetCount)
{
    for (qint64 i = 0; i < bytes; ++i)
        addByte(row[i], i, bitsPerPixel, counts, coverBytes, targets, targetCount);
}

void addInkPlain(const uchar *data, qint64 rowBytes, qint64 lines, int planes, int bitsPerPixel,
    const int drops[3], quint64 *totals, int totalCount)
{
    const ByteTables &t = tables();
    // Only planes that have a totals slot are counted; a totalCount above planes leaves the later
    // totals untouched.
    const int counted = planes < totalCount ? planes : totalCount;
    for (qint64 line = 0; line < lines; ++line) {
        for (int c = 0; c < counted; ++c) {
            const uchar *row = data + (line * planes + c) * rowBytes;
            for (qint64 i = 0; i < rowBytes; ++i) {
                const uchar v = row[i];
                // Each byte's product is formed in int, cast to quint32 and added to the 64-bit
                // total. At 2 bits per pixel, byte 228 adds drops[0] + drops[1] + drops[2].
                if (bitsPerPixel == 1)
                    totals[c] += quint32(t.bits[v] * drops[0]);
                else
                    totals[c]
                        += quint32(t.ones[v] * drops[0] + t.twos[v] * drops[1] + t.threes[v] * drops[2]);
            }
        }
    }
}

} // namespace RasterCounting
