#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One job as handed to the Spooler in a print request: element 0 of a
// pointer request block. The calibration page sends one with every numeric
// field 0, which also marks it as a calibration print.
struct _JOB_INFO
{
    QString strFilePath; // absolute path of the raster file
    QList<_JOB_INFO> listJobs; // jobs printed after this one in one run; left empty
    double fMargin = 0.0;
    double fYOrigin = 0.0; // the store's fYOrigin at the time of the request
    qint32 nPrintMode = 0;
    qint32 nYCycleTimes = 0;
    double fYCycleLength = 0.0; // 0 when the job repeats by copy
    double fYCycleSpace = 0.0;
    qint32 nFilePrint = 0; // 1 marks a file print
};

Q_DECLARE_METATYPE(_JOB_INFO *)
