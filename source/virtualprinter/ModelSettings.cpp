/*
 * Loads a model's settings by reading the whole file into memory, parsing it as INI text into a
 * map keyed by lower-case "section/key", and copying each recognised number into the struct's
 * fields. A value that is missing, unparsable, not finite or outside its field's range leaves that
 * field's default in place. findInstalled() chooses which file to load when no path is given.
 */
#include "ModelSettings.h"

#include "TextUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#ifdef _WIN32
#include <fstream>
#include <iterator>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Values = std::map<std::string, std::string>; // "section/key" in lower case

// Section names and keys are trimmed and lower-cased, and values are trimmed. Lines before any
// header fall under the empty section, so "x=1" becomes key "/x". A later duplicate key overwrites
// the earlier one.
Values readIni(std::istream &in)
{
    Values values;
    std::string section;
    std::string line;
    while (std::getline(in, line)) {
        const std::string text = TextUtil::trim(line);
        if (text.empty() || text[0] == ';' || text[0] == '#')
            continue;
        if (text[0] == '[') {
            const auto close = text.find(']');
            // A header without ']' takes the rest of the line as its name, so "[ZR" gives section
            // "zr".
            section = TextUtil::lower(
                TextUtil::trim(text.substr(1, close == std::string::npos ? std::string::npos : close - 1)));
            continue;
        }
        const auto eq = text.find('=');
        if (eq == std::string::npos)
            continue;
        std::string value = text.substr(eq + 1);
        // A ';' anywhere in a value starts a comment, so no value can contain one.
        const auto comment = value.find(';');
        if (comment != std::string::npos)
            value.erase(comment);
        values[section + "/" + TextUtil::lower(TextUtil::trim(text.substr(0, eq)))] = TextUtil::trim(value);
    }
    return values;
}

// A model's settings file holds some 15 KB, as the program reads it.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// The whole file; false when it cannot be opened, is no regular file (a pipe
// in its place would block an ordinary open for good) or is larger than
// kMaxFileBytes.
bool readRegularFile(const std::string &path, std::string *text)
{
#ifdef _WIN32
    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, ec) || !in)
        return false;
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return text->size() <= kMaxFileBytes;
#else
    // O_NONBLOCK keeps open() from waiting on a pipe that has no writer; the S_ISREG check then
    // rejects it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    char buffer[4096];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n > 0)
            text->append(buffer, static_cast<std::size_t>(n));
        else
            ok = errno == EINTR;
        // A read interrupted by a signal is retried, and any other read error fails. The size is
        // checked after each chunk, so reading stops within one 4096-byte buffer of the limit.
        ok = ok && text->size() <= kMaxFileBytes;
    }
    ::close(fd);
    return ok;
#endif
}

// The key is looked up in lower case to match readIni's keys. On false, *out is untouched, so the
// caller's default stays.
bool number(const Values &values, const std::string &key, double *out)
{
    const auto it = values.find(TextUtil::lower(key));
    double v = 0;
    if (it == values.end() || !TextUtil::parseDouble(it->second, &v) || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// The range is checked on the double before the cast, so 1e10 never reaches it, and an in-range
// "3.7" is truncated to 3.
void readInt(const Values &values, const std::string &key, int *out, int low, int high)
{
    double v = 0;
    if (number(values, key, &v) && v >= low && v <= high)
        *out = static_cast<int>(v);
}

// There is no range check: any finite number replaces the default.
void readDouble(const Values &values, const std::string &key, double *out)
{
    number(values, key, out);
}

} // namespace

ModelSettings::ModelSettings()
{
    // These defaults apply to every slot the file does not set: each set point is 40 and each
    // voltage 20.
    temperatureSet.fill(40.0);
    voltage.fill(20.0);
    voltageBase.fill(20.0);
}

bool ModelSettings::load(const std::string &path)
{
    std::string text;
    if (!readRegularFile(path, &text))
        return false;
    std::istringstream in(text);
    const Values v = readIni(in);
    sourcePath = path;

    // Upper bounds match the struct's limits, so PieceOfHead=17 is ignored and the default of 4
    // pieces stays.
    readInt(v, "ZR/PieceOfHead", &piecesPerHead, 1, kMaxPieces);
    readInt(v, "ZR/HeadRows", &headRows, 1, kMaxRows);
    readInt(v, "SBoardSetting/m_nColorNum", &colorNum, 0, 12);
    readInt(v, "ZR/WhiteNum", &whiteNum, 0, 8);
    readInt(v, "ZR/VarnishNum", &varnishNum, 0, 8);
    // Keys are numbered from 0, so cTemperatureSet0 to cTemperatureSet19 fill the 20 slots.
    for (std::size_t i = 0; i < temperatureSet.size(); ++i)
        readDouble(v, "SRealTimeCurrentInfo/cTemperatureSet" + std::to_string(i), &temperatureSet[i]);
    for (std::size_t i = 0; i < voltage.size(); ++i) {
        readDouble(v, "SRealTimeCurrentInfo/cVoltage" + std::to_string(i), &voltage[i]);
        readDouble(v, "SRealTimeCurrentInfo/cVoltageBase" + std::to_string(i), &voltageBase[i]);
    }
    readInt(v, "SBoardSetting/m_nEncoder", &encoder, 0, 255);
    readInt(v, "SBoardSetting/m_nGroupNum", &groupNum, 0, 127);
    readInt(v, "SBoardSetting/m_nBitFlag", &bitFlag, 0, 0x7fffffff);
    readDouble(v, "DOUBLE_YAXIS/fMaxoffsetpos", &maxOffsetPos);
    readDouble(v, "DOUBLE_YAXIS/DoubeYRatio", &doubleYRatio);
    readInt(v, "DOUBLE_YAXIS/bCorrectoffset", &correctOffset, 0, 255);
    return true;
}

// Every subdirectory of appDir/ini that holds printerH0.ini is a candidate. Sorting the full paths
// makes the choice the same on every run, whatever order the directory lists them in.
std::string ModelSettings::findInstalled(const std::string &appDir)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> found;
    for (fs::directory_iterator it(fs::path(appDir) / "ini", ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path candidate = it->path() / "printerH0.ini";
        if (fs::is_regular_file(candidate, ec))
            found.push_back(candidate.string());
    }
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.front();
}
