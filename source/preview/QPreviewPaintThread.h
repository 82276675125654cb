#pragma once

#include "PreviewGeometry.h"
#include "PrnFileInfo.h"
#include "RasterBodyReader.h"

#include <QObject>

#include <vector>

class PrinterSettingStore;
class QFile;
class QImage;

// Checks a job's raster file against the printer, renders a small colour
// preview (and a grey one of the white plane of 5-plane files) into the
// preview folder as PNG, and counts the ink drops per plane. The images are
// named after the raster file's whole name: "a.prn.png" and "a.prn_W.png".
//
// The job page moves it into a thread of its own and sends one queued
// signal_updatePreviewInfo(_PRNFILE_INFO*) per request; every request is
// answered exactly once with signal_PreviewUpdateResult and the same
// pointer, after the record's state (and, for state 2, its preview) has been
// written. A render also fills the record's ink member (PrnInkCount): the
// drops per plane and whether the printer's drop sizes are defined. Requests
// that end early, or reuse an earlier preview, leave ink.counted false.
//
// The raster file is only ever opened read-only, and a pipe or device named
// as one is not opened at all. Memory stays bounded whatever the file's
// size: two mapped windows of the file (the one read and the next) or,
// where it cannot be mapped, one buffer of at most one block, kChunkBytes
// or one raster line (whichever is larger of the last two); sums per
// preview column; and the preview images (at most kMaxPreviewPixels each,
// else none is made).
class QPreviewPaintThread : public QObject
{
    Q_OBJECT

public:
    // Drop-size class of a printer id (-1 for ids without known drop sizes).
    static int dropSizeClass(int printerId);
    // The drop sizes of grey levels 1, 2 and 3; all -1 when undefined.
    static void dropSizes(int printerId, int drops[3]);

    QPreviewPaintThread();
    ~QPreviewPaintThread() override;

    // Makes "preview/<drive><folder>" below the current directory for the
    // job's raster file and stores it in job->preview. The folder is the
    // raster file's real folder (no "..", ".", links); a preview folder that
    // would still lead outside "preview" through a link is refused (false,
    // job->preview emptied, logged), and so is an image that would.
    bool makePreviewDir(_PRNFILE_INFO *job);
    // Adds lines raster lines of colours plane rows of bytesPerLine bytes each
    // (one plane row per colour) to the ink totals. greyLevel is the bits per
    // pixel, 1 or 2.
    bool calcuInkCost(
        unsigned char *data, int bytesPerLine, int lines, int colours, int *dropSizes, int greyLevel);

    // The render of the last request.
    const quint64 *inkTotals() const { return m_inkTotals; }
    bool isLongImage() const { return m_bLongImage; }
    // How renders read the raster body: mapped where the file allows, else
    // read; tests compare the two and move the window boundaries.
    void setReadOptions(const RasterBodyReader::Options &options) { m_readOptions = options; }

    // Largest piece a render counts at once; larger blocks come in pieces.
    static constexpr qint64 kChunkBytes = 1 << 20;
    // Largest preview image: 48 MB, a 400 x 40000 banner.
    static constexpr qint64 kMaxPreviewPixels = qint64(1) << 24;
    // Raster lines longer than this (some 2 km of print) are refused as an
    // unusable header.
    static constexpr qint64 kMaxLineBytes = 16 << 20;

public slots:
    void slot_updatePreviewInfo(_PRNFILE_INFO *job);

signals:
    void signal_PreviewUpdateResult(_PRNFILE_INFO *job);

private:
    qint32 handleRequest(_PRNFILE_INFO *job);
    bool resolutionSupported(const _PRNFILE_INFO &job) const;
    bool reuseEarlierPreview(_PRNFILE_INFO *job) const;
    bool aboveSizeLimit(qint64 fileSize) const;
    qint32 render(QFile &raster, _PRNFILE_INFO *job);
    // Whether a block's ink is added; logs when the drop sizes are undefined.
    bool inkBlockAccepted(qint64 lines);
    void savePreviews(_PRNFILE_INFO *job, const QImage &colour, const QImage &white) const;

    int m_nMaxEdge = 400;
    bool m_bLongImage = false;
    PrinterSettingStore *m_pSettings = nullptr;
    quint64 m_inkTotals[RasterPlanes::kMaxPlanes] = {};
    bool m_bInkCountOk = true; // every block of the current render was counted
    int m_drops[3] = { -1, -1, -1 };
    RasterBodyReader::Options m_readOptions;
};
