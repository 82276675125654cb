#include "PrnFileInfo.h"

#include <QFile>

#include <cmath>
#include <cstring>

qint32 readPrnFileHeader(_PRNFILE_INFO &job, bool *opened)
{
    std::memset(job.header, 0, sizeof job.header);
    if (opened)
        *opened = false;
    const QString path = job.file.absoluteFilePath();
    QFile raster(path);
    if (job.file.filePath().isEmpty() || !raster.exists())
        return PRN_STATE_FILE_MISSING;
    // A pipe or device named as a raster file would block the reader.
    if (!QFileInfo(path).isFile() || !raster.open(QIODevice::ReadOnly))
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
        const double n = std::trunc((YCycleLength + YCycleSpace + image - 1.0) / image);
        *length = YCycleLength - (n - 1) * YCycleSpace;
    }
    return true;
}
