#pragma once

#include "RasterHeader.h"

#include <QFileInfo>
#include <QMetaType>
#include <QString>

// File state codes of a job's raster file, shared by the job page, the
// preview worker, the job-list file and the thumbnail tiles.
enum PrnFileState : qint32 {
    PRN_STATE_NO_FILE = 0, // no file selected
    PRN_STATE_LOADING = 1, // record made, preview not yet ready
    PRN_STATE_PREVIEW_READY = 2,
    PRN_STATE_FILE_MISSING = 3,
    PRN_STATE_CANNOT_OPEN = 4, // cannot be opened, or header shorter than 84 bytes
    PRN_STATE_RESOLUTION_ERROR = 5, // X/Y resolution pair not offered by the printer
    PRN_STATE_COLOR_COUNT_ERROR = 6,
    PRN_STATE_PREVIEW_OFF = 7, // file above the preview size limit
};

// Ink drops counted per raster plane (file order) by the preview worker for
// the estimated-ink window. Filled only in the record the worker answers
// with; it is not part of the job-list file.
struct PrnInkCount
{
    quint64 totals[RasterPlanes::kMaxPlanes] = {};
    bool counted = false; // the worker rendered the file and counted its ink
    bool dropSizesDefined = false; // false: the printer's drop sizes are unknown, totals stay 0
    bool complete = false; // every block of the body was read and counted
};

// One raster file of the job list or of the print history: a value record,
// copied whole wherever lists of jobs are copied.
struct _PRNFILE_INFO
{
    QFileInfo file; // the raster file
    QFileInfo preview; // the preview folder once made, then the preview image
    qint32 RIPSoft = 0; // -1: the file could not be opened when the job was added
    qint32 header[RasterHeader::kWordCount] = {}; // as read, host order; all zero when none was read
    qint32 state = PRN_STATE_NO_FILE;
    bool YCycleByCopy = false;
    double YCycleLength = 0.0;
    qint32 YCycleTimes = 0;
    double YCycleSpace = 0.0;
    bool XCycleByCopy = false;
    double XCycleLength = 0.0;
    qint32 XCycleTimes = 0;
    double XCycleSpace = 0.0;
    double Margin = 0.0;
    qint32 PrintMode = 0;
    double TotalPrinted = 0.0; // metres
    double LatestPrinted = 0.0; // metres
    QString PrintDate; // "yyyy-MM-dd "
    QString PrintTime; // "hh:mm:ss"

    // Not saved in the job-list file: see PrnInkCount.
    PrnInkCount ink;

    qint32 width() const { return header[RasterHeader::kWordWidth]; }
    qint32 height() const { return header[RasterHeader::kWordHeight]; }
    qint32 planes() const { return header[RasterHeader::kWordPlanes]; }
    qint32 bitsPerPixel() const { return header[RasterHeader::kWordBitsPerPixel]; }
    qint32 xResolution() const { return header[RasterHeader::kWordXResolution]; }
    qint32 yResolution() const { return header[RasterHeader::kWordYResolution]; }
    // 84 + height * planes * plane-row bytes; -1 when the header cannot give one.
    qint64 completeFileSize() const { return RasterHeader::completeFileSize(header); }

    // Millimetres of one image: its lines at the header's Y resolution.
    // False when the header gives none (height or Y resolution not positive).
    bool imageLengthMm(double *length) const;
    // Millimetres the job prints: the image times its copies in Y, or as
    // many images as fit its total Y length. False as for imageLengthMm.
    bool printLengthMm(double *length) const;
};

// Reads the header of job.file into job.header (all zero unless all 84
// bytes arrive) and returns the file's state: PRN_STATE_LOADING when the
// header is complete, PRN_STATE_FILE_MISSING, or PRN_STATE_CANNOT_OPEN when
// the file does not open read-only or is shorter than its header. *opened
// tells whether the file opened at all (a job's RIPSoft is -1 when not).
qint32 readPrnFileHeader(_PRNFILE_INFO &job, bool *opened = nullptr);

Q_DECLARE_METATYPE(_PRNFILE_INFO *)
