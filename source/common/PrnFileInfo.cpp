/*
 * Fills a job record's header from its raster file, then derives print lengths in millimetres from
 * that header and the job's Y-cycle settings.
 */
#include "PrnFileInfo.h"

#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>

qint32 readPrnFileHeader(_PRNFILE_INFO &job, bool *opened)
{
    // Cleared before any early return, so a missing or unopened file leaves the header all zero.
    std::memset(job.header, 0, sizeof job.header);
    if (opened)
        *opened = false;
    const QString path = job.file.absoluteFilePath();
    if (job.file.filePath().isEmpty() || !QFileInfo::exists(path))
        return PRN_STATE_FILE_MISSING;
    QFile raster;
    if (!RegularFile::open(raster, path, QIODevice::ReadOnly))
        return PRN_STATE_CANNOT_OPEN;
    if (opened)
        *opened = true;
    return RasterHeader::read(raster, job.header) ? PRN_STATE_LOADING : PRN_STATE_CANNOT_OPEN;
}

bool _PRNFILE_INFO::imageLengthMm(double *length) const
{
    constexpr double kMillimetresPerInch = 25.4;
    if (height() <= 0 || yResolution() <= 0)
        return false;
    *length = double(height()) / yResolution() * kMillimetresPerInch;
    return true;
}

bool _PRNFILE_INFO::printLengthMm(double *length) const
{
    double image = 0.0;
    if (!imageLengthMm(&image))
        return false;
    if (YCycleByCopy) {
        *length = YCycleTimes * image;
    } else {
        // For a total length of 1000, a space of 10 and a 100 mm image, n = trunc(1109 / 100) = 11
        // and the length is 1000 - 10 × 10 = 900.
        const double n = std::trunc((YCycleLength + YCycleSpace + image - 1.0) / image);
        *length = YCycleLength - (n - 1) * YCycleSpace;
    }
    return true;
}
