#include "PreviewGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest multiple s of unit with length / s <= maxEdge (integer division).
qint64 sideStepFor(qint64 length, qint64 unit, qint64 maxEdge)
{
    if (length <= maxEdge)
        return 1;
    // length / s <= maxEdge  <=>  s >= length / (maxEdge + 1) + 1
    const qint64 least = length / (maxEdge + 1) + 1;
    return (least + unit - 1) / unit * unit;
}

qint64 truncToInt64(double v)
{
    // Steps beyond 2^62 only arise from absurd resolution ratios; they give
    // an empty preview either way.
    constexpr double kLimit = 4.0e18;
    return v >= kLimit ? qint64(kLimit) : qint64(std::trunc(v));
}

} // namespace

bool PreviewGeometry::validate(qint64 width, qint64 height, qint64 xDpi, qint64 yDpi, qint64 bitsPerPixel)
{
    return width > 0 && height > 0 && xDpi > 0 && yDpi > 0 && (bitsPerPixel == 1 || bitsPerPixel == 2);
}

PreviewGeometry PreviewGeometry::compute(
    qint64 width, qint64 height, qint64 xDpi, qint64 yDpi, int bitsPerPixel, int maxEdge)
{
    PreviewGeometry g;
    g.width = width;
    g.height = height;
    g.xDpi = xDpi;
    g.yDpi = yDpi;
    g.bitsPerPixel = bitsPerPixel;
    g.pixelsPerByte = bitsPerPixel == 1 ? 8 : 4;
    const double r = double(std::max(xDpi, yDpi)) / double(std::min(xDpi, yDpi));

    const double physicalW = double(width) / double(xDpi), physicalH = double(height) / double(yDpi);
    const double aspect = std::max(physicalW, physicalH) / std::min(physicalW, physicalH);
    g.longImage = aspect > 3.0;
    const qint64 w = width / xDpi, h = height / yDpi; // whole inches
    g.heightLimited = g.longImage ? w > h : w < h;

    g.sideStep = sideStepFor(g.heightLimited ? height : width, g.pixelsPerByte, maxEdge);
    if (!g.heightLimited) {
        g.xStep = g.sideStep;
    } else {
        const qint64 t = truncToInt64(xDpi >= yDpi ? double(g.sideStep) * r : double(g.sideStep) / r);
        const qint64 atLeast = std::max<qint64>(t, 1);
        g.xStep = std::min<qint64>((atLeast + 7) / 8 * 8, qint64(4.0e18));
    }
    g.yStepExact = xDpi < yDpi ? double(g.xStep) * r : xDpi > yDpi ? double(g.xStep) / r : double(g.xStep);
    g.yStep = std::max<qint64>(truncToInt64(g.yStepExact), 1);
    g.byteStep = g.xStep / g.pixelsPerByte;
    g.previewWidth = width / g.xStep;
    g.previewHeight = truncToInt64(double(height) / g.yStepExact);

    const double levels = bitsPerPixel == 1 ? 1.0 : 3.0;
    const double q = bitsPerPixel == 1 ? 1.0 : double(std::min(xDpi, yDpi)) / double(std::max(xDpi, yDpi));
    // A full of 0 (2-bit data, one line, strongly unequal resolutions) would
    // divide by zero in the colour model; one drop then already paints fully.
    g.full = std::max<qint64>(truncToInt64(levels * double(g.xStep) * double(g.yStep) * q), 1);
    return g;
}
