/*
 * Builds and defines the process-wide tables declared in the header: a printer-id-to-folder table,
 * ink and colour name tables, loggers and creation mutexes. The folder table is filled by
 * makePrinterIniDir during static initialization and is read-only afterwards. printerIniFilePath
 * joins three parts: the application directory, the folder for an id, and the file name for a
 * printer index. Because all definitions sit in this one file, their construction order is the
 * order in which they appear.
 */
#include "GlobalTables.h"

#include "AppDir.h"

namespace {

// Model folders by printer id. Ids 102..105 and 110 keep their settings under
// the common folder "ini"; the others sit directly in the application
// directory.
std::array<QString, kPrinterIdCount> makePrinterIniDir()
{
    // Starts as 251 empty strings. Any id not assigned below stays empty, and printerIniFilePath
    // reports such an id as having no settings file.
    std::array<QString, kPrinterIdCount> dirs;
    // Folder directly under the application directory, for example top(0, "ZF1600") gives
    // "/ZF1600/".
    const auto top = [&](int id, const char *model) {
        dirs[id] = QStringLiteral("/") + QLatin1String(model) + QStringLiteral("/");
    };
    // Folder under the common "ini" folder, for example underIni(102, "ZUVmeso") gives
    // "/ini/ZUVmeso/".
    const auto underIni = [&](int id, const char *model) {
        dirs[id] = QStringLiteral("/ini/") + QLatin1String(model) + QStringLiteral("/");
    };
    static const char *const kClassic[19] = {
        "ZF1600",
        "ZF1800",
        "ZF2500",
        "ZF3200",
        "ZF3300",
        "ZF1612",
        "ZF1812",
        "ZF2512",
        "ZF3212",
        "ZF3312",
        "ZR1800",
        "ZR2500",
        "ZR3200",
        "ZR3300",
        "ZT1600",
        "ZT1800",
        "ZT2500",
        "ZT3200",
        "ZT3300",
    };
    // Ids 0..18 map one-to-one onto the 19 names, so this bound must stay equal to the array size.
    for (int id = 0; id <= 18; ++id)
        top(id, kClassic[id]);
    static const char *const kHybrid[5] = { "ZH1800", "ZH2500", "ZH3200", "ZH3300", "ZH5000" };
    // Ids 55..59 take kHybrid[0..4]; for example id 57 gives "/ZH3200/".
    for (int id = 55; id <= 59; ++id)
        top(id, kHybrid[id - 55]);
    top(100, "ZUV1610");
    top(101, "ZUV2513");
    underIni(102, "ZUVmeso");
    underIni(103, "ZUVmesoPlus");
    underIni(104, "ZUVgrando");
    underIni(105, "ZUVgrandoPlus");
    underIni(110, "ZUVuvero");
    static const char *const kRoll[5] = { "ZRR1800", "ZRR2500", "ZRR3200", "ZRR3300", "ZRR5000" };
    // Ids 202..206 take kRoll[id - 202]; for example id 204 gives "/ZRR3200/".
    for (int id = 202; id <= 206; ++id)
        top(id, kRoll[id - 202]);
    top(250, "ZTest");
    return dirs;
}

} // namespace

// Definitions in construction order; keep it.
int g_nPrinterId = 110;
QString g_strPrinterName;
// Filled once by makePrinterIniDir before main() and const afterwards, so lookups need no lock.
const std::array<QString, kPrinterIdCount> g_strPrinterIniDir = makePrinterIniDir();
log4cplus::Logger g_logger;
QMutex g_mutexErrorString;
// Holds the same codes as g_strColorAbbr, with only the first and third entries swapped (Y and C).
const QString g_strColorAbbrYMCK[kColorAbbrCount] = {
    QStringLiteral("Y"),
    QStringLiteral("M"),
    QStringLiteral("C"),
    QStringLiteral("K"),
    QStringLiteral("W1"),
    QStringLiteral("W2"),
    QStringLiteral("V1"),
    QStringLiteral("V2"),
    QStringLiteral("B"),
    QStringLiteral("Lk"),
    QStringLiteral("G"),
    QStringLiteral("Fr"),
    QStringLiteral("W"),
};
QMutex g_mutexPrinterStatus;
QMutex g_mutexStatusMessage;
// Rows follow the order of g_strInkColorName. The L_Cyan and L_Magent rows have their own online
// picture but reuse the highlighted and offline pictures of Cyan and Magenta.
const QString g_strInkBitmap[kInkChannelNameCount][3] = {
    { QStringLiteral(":/background/C.bmp"), QStringLiteral(":/background/c_h.bmp"),
        QStringLiteral(":/background/c_n.bmp") },
    { QStringLiteral(":/background/M.bmp"), QStringLiteral(":/background/m_h.bmp"),
        QStringLiteral(":/background/m_n.bmp") },
    { QStringLiteral(":/background/Y.bmp"), QStringLiteral(":/background/y_h.bmp"),
        QStringLiteral(":/background/y_n.bmp") },
    { QStringLiteral(":/background/K.bmp"), QStringLiteral(":/background/k_h.bmp"),
        QStringLiteral(":/background/k_n.bmp") },
    { QStringLiteral(":/background/OR.bmp"), QStringLiteral(":/background/or_h.bmp"),
        QStringLiteral(":/background/or_n.bmp") },
    { QStringLiteral(":/background/R.bmp"), QStringLiteral(":/background/r_h.bmp"),
        QStringLiteral(":/background/r_n.bmp") },
    { QStringLiteral(":/background/B.bmp"), QStringLiteral(":/background/b_h.bmp"),
        QStringLiteral(":/background/b_n.bmp") },
    { QStringLiteral(":/background/Lk.bmp"), QStringLiteral(":/background/lk_h.bmp"),
        QStringLiteral(":/background/lk_n.bmp") },
    { QStringLiteral(":/background/g.bmp"), QStringLiteral(":/background/g_h.bmp"),
        QStringLiteral(":/background/g_n.bmp") },
    { QStringLiteral(":/background/fr.bmp"), QStringLiteral(":/background/fr_h.bmp"),
        QStringLiteral(":/background/fr_n.bmp") },
    { QStringLiteral(":/background/LC.bmp"), QStringLiteral(":/background/c_h.bmp"),
        QStringLiteral(":/background/c_n.bmp") },
    { QStringLiteral(":/background/lm.bmp"), QStringLiteral(":/background/m_h.bmp"),
        QStringLiteral(":/background/m_n.bmp") },
};
const QString g_strInkColorName[kInkChannelNameCount] = {
    QStringLiteral("Cyan"),
    QStringLiteral("Magent"),
    QStringLiteral("Yellow"),
    QStringLiteral("Black"),
    QStringLiteral("Orange"),
    QStringLiteral("Red"),
    QStringLiteral("Blue"),
    QStringLiteral("L_Black"),
    QStringLiteral("Green"),
    QStringLiteral("F_Red"),
    QStringLiteral("L_Cyan"),
    QStringLiteral("L_Magent"),
};
const QString g_strColorAbbr[kColorAbbrCount] = {
    QStringLiteral("C"),
    QStringLiteral("M"),
    QStringLiteral("Y"),
    QStringLiteral("K"),
    QStringLiteral("W1"),
    QStringLiteral("W2"),
    QStringLiteral("V1"),
    QStringLiteral("V2"),
    QStringLiteral("B"),
    QStringLiteral("Lk"),
    QStringLiteral("G"),
    QStringLiteral("Fr"),
    QStringLiteral("W"),
};
log4cplus::Logger g_loggerSpooler;
QMutex g_mutexSettingStore;
// Indexed by printer index. The names are used exactly as written, including the different case of
// their first letters.
const QString g_strPrinterIniFile[kPrinterIndexCount]
    = { QStringLiteral("printerH0.ini"), QStringLiteral("PrinterH1.ini") };
log4cplus::Logger g_loggerRealDo;

QString printerIniFilePath(int printerId, int printerIndex)
{
    // Both indices are checked before any table access, so id 251 or printer index 2 returns an
    // empty string instead of reading past a table.
    if (printerId < 0 || printerId >= kPrinterIdCount || printerIndex < 0
        || printerIndex >= kPrinterIndexCount)
        return QString();
    const QString &dir = g_strPrinterIniDir[static_cast<size_t>(printerId)];
    // An id with no model, such as 19, has an empty folder here.
    if (dir.isEmpty())
        return QString();
    // For id 110 and index 0 this gives AppDir::path() + "/ini/ZUVuvero/" + "printerH0.ini".
    return AppDir::path() + dir + g_strPrinterIniFile[printerIndex];
}
