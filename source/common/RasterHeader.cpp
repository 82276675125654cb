/*
 * Reads the 84-byte raster header into host-order words and derives from them the bytes of one
 * plane row and the size a complete raster file must have. The std::array overloads copy through a
 * plain array, so both forms share one implementation. RasterPlanes::roles maps a plane count to
 * the plane that serves each colour role.
 */
#include "RasterHeader.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace RasterHeader {

bool read(QIODevice &device, qint32 (&words)[kWordCount])
{
    // Zeroed first, so a short read leaves all words zero and no partial bytes survive.
    std::memset(words, 0, sizeof words);
    char bytes[kSize];
    qint64 got = 0;
    // QIODevice::read may return fewer bytes than asked, so this loops until 84 bytes arrive or
    // read returns 0 (end) or -1 (error).
    while (got < kSize) {
        const qint64 n = device.read(bytes + got, kSize - got);
        if (n <= 0)
            break;
        got += n;
    }
    if (got < kSize)
        return false;
    for (int i = 0; i < kWordCount; ++i)
        words[i] = qFromLittleEndian<qint32>(bytes + 4 * i);
    return true;
}

bool read(QIODevice &device, Words &words)
{
    qint32 raw[kWordCount];
    const bool ok = read(device, raw);
    std::memcpy(words.data(), raw, sizeof raw);
    return ok;
}

qint64 planeRowBytes(qint64 width, qint64 bitsPerPixel)
{
    if (width < 0 || bitsPerPixel < 0)
        return -1;
    return (width * bitsPerPixel + 7) >> 3; // both below 2^31: no overflow
}

qint64 completeFileSize(const qint32 (&words)[kWordCount])
{
    const qint64 lines = words[kWordHeight], planes = words[kWordPlanes];
    const qint64 rowBytes = planeRowBytes(words[kWordWidth], words[kWordBitsPerPixel]);
    if (lines < 0 || planes < 0 || rowBytes < 0)
        return -1;
    qint64 size = 0;
    // Example: 4 planes, 1000 lines and width 100 at 2 bits give rowBytes (200 + 7) >> 3 = 25, so
    // the size is 4 * 1000 * 25 + 84 = 100084.
    if (__builtin_mul_overflow(planes, lines, &size) || __builtin_mul_overflow(size, rowBytes, &size)
        || __builtin_add_overflow(size, kSize, &size))
        return -1;
    return size;
}

qint64 completeFileSize(const Words &words)
{
    qint32 raw[kWordCount];
    std::memcpy(raw, words.data(), sizeof raw);
    return completeFileSize(raw);
}

} // namespace RasterHeader

namespace RasterPlanes {

Roles roles(int planeCount)
{
    Roles r;
    // Any count other than 5 or 8 keeps the defaults of Roles.
    if (planeCount == 5)
        r.white = 4;
    if (planeCount == 8) {
        r.cyan = kPlaneOrder[0];
        r.magenta = kPlaneOrder[1];
        r.yellow = kPlaneOrder[2];
        r.black = kPlaneOrder[3];
        for (int i = 0; i < 4; ++i)
            r.extra[i] = kPlaneOrder[4 + i];
    }
    return r;
}

} // namespace RasterPlanes
