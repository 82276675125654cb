#pragma once

#include <QtGlobal>

// How a raster file maps onto its preview: which side is limited to the
// maximum edge, how many pixels (X step) and raster lines (Y step) make one
// preview pixel, and the preview's size. Everything is 64-bit or double so
// that any header words that pass validate() give finite, positive steps.
struct PreviewGeometry
{
    qint64 width = 0; // W, pixels
    qint64 height = 0; // H, raster lines
    qint64 xDpi = 0;
    qint64 yDpi = 0;
    int bitsPerPixel = 1;
    int pixelsPerByte = 8;

    bool longImage = false; // physical aspect above 3
    bool heightLimited = false; // the height side is the one limited to the maximum edge
    qint64 sideStep = 1; // s
    qint64 xStep = 1;
    double yStepExact = 1.0; // Ys
    qint64 yStep = 1; // y: raster lines per block
    qint64 byteStep = 0; // bytes of a plane row per preview pixel; 0 when the X step is 1
    qint64 previewWidth = 0;
    qint64 previewHeight = 0;
    qint64 full = 1; // coverage that paints a preview pixel fully

    // True when the words can be previewed: positive sizes and resolutions,
    // 1 or 2 bits per pixel.
    static bool validate(qint64 width, qint64 height, qint64 xDpi, qint64 yDpi, qint64 bitsPerPixel);
    // The steps for valid words (see validate) and a maximum edge of at least 1.
    static PreviewGeometry compute(
        qint64 width, qint64 height, qint64 xDpi, qint64 yDpi, int bitsPerPixel, int maxEdge = 400);
};
