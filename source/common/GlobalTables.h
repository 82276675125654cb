#pragma once

#include <QMutex>
#include <QString>

#include <array>
#include <log4cplus/logger.h>

// Process-wide tables and shared objects that exist before main() runs.
// They are defined in one translation unit so that they are constructed in a
// fixed order and destroyed in the reverse order at exit.

constexpr int kPrinterIdCount = 251; // valid printer ids are 0..250
constexpr int kPrinterIndexCount = 2;
constexpr int kInkChannelNameCount = 12;
constexpr int kColorAbbrCount = 13;

// Current printer id: an index into g_strPrinterIniDir. Not changed while the
// program runs.
extern int g_nPrinterId;

// Name of the current printer, shown by the main window. Empty in this build.
extern QString g_strPrinterName;

// Per printer id, the settings folder relative to the application directory,
// beginning and ending with "/" (empty: the model has no settings file).
extern const std::array<QString, kPrinterIdCount> g_strPrinterIniDir;

// Settings file name per printer index (0 or 1).
extern const QString g_strPrinterIniFile[kPrinterIndexCount];

// Ink channel names; also the row keys of g_strInkBitmap.
extern const QString g_strInkColorName[kInkChannelNameCount];

// Ink tank pictures per channel: column 0 online, 1 highlighted (unused),
// 2 offline.
extern const QString g_strInkBitmap[kInkChannelNameCount][3];

// Channel short codes in C-M-Y-K and in Y-M-C-K order.
extern const QString g_strColorAbbr[kColorAbbrCount];
extern const QString g_strColorAbbrYMCK[kColorAbbrCount];

// Loggers, created unbound; each is bound to its named logger ("log",
// "log.spooler", "log.RealDo") when its component starts.
extern log4cplus::Logger g_logger;
extern log4cplus::Logger g_loggerSpooler;
extern log4cplus::Logger g_loggerRealDo;

// Creation mutexes of the reference-counted singletons, held while their
// getInstance() creates or fetches the instance.
extern QMutex g_mutexSettingStore;
extern QMutex g_mutexPrinterStatus;
extern QMutex g_mutexStatusMessage;
extern QMutex g_mutexErrorString;

// Absolute path of the settings file of a printer index for a printer id, or
// an empty string when the id is out of range or its model has no folder.
QString printerIniFilePath(int printerId, int printerIndex);
