/*
 * Parses KDVEXLOR_SIM text into a SimulatorConfig. The text is split at ';', each item at its
 * first '=', and the lower-cased key is dispatched to a handler that validates the value and sets
 * one field. A failed item is recorded in problems and parsing goes on with the next. Numeric
 * fields then keep their defaults, while the path keys store even an empty value.
 */
#include "SimulatorConfig.h"

#include "TextUtil.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

// This is the floor for speed: at 0.001, every duration becomes 1000 times longer.
constexpr double kMinimumSpeed = 0.001;
// A day: divided by the lowest speed it still fits the clock's range.
constexpr long long kMaximumReconnectMilliseconds = 24LL * 60 * 60 * 1000;

// The whole text must be consumed without a range error. "12" gives 12 and "0x1F" gives 31, while
// "12ab" and overflowing values fail. With base 0 a leading zero means octal, so "010" reads as 8.
bool parseInteger(const std::string &text, long long *value)
{
    if (text.empty())
        return false;
    char *end = nullptr;
    errno = 0;
    // Base 0 takes decimal and 0x-prefixed hexadecimal, which suits error codes.
    const long long v = std::strtoll(text.c_str(), &end, 0);
    if (errno != 0 || end != text.c_str() + text.size())
        return false;
    *value = v;
    return true;
}

// Infinity and NaN are rejected so they never reach the divisions by speed.
bool parseNumber(const std::string &text, double *value)
{
    double v = 0;
    if (!TextUtil::parseDouble(text, &v) || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

} // namespace

SimulatorConfig SimulatorConfig::parse(const std::string &text)
{
    SimulatorConfig config;
    // Builds a handler for a bool member. Any integer is accepted and any nonzero value sets it,
    // so "open_fail=2" turns the switch on, while "open_fail=yes" becomes a problem.
    const auto flag = [&config](bool SimulatorConfig::*member) {
        return [&config, member](const std::string &value) {
            long long v = 0;
            if (!parseInteger(value, &v))
                return false;
            config.*member = v != 0;
            return true;
        };
    };
    // Builds a handler for a byte count. Negative values are refused, so -1 (switch off) can only
    // come from the default.
    const auto count = [&config](long long SimulatorConfig::*member) {
        return [&config, member](const std::string &value) {
            long long v = 0;
            if (!parseInteger(value, &v) || v < 0)
                return false;
            config.*member = v;
            return true;
        };
    };
    const std::map<std::string, std::function<bool(const std::string &)>> handlers {
        { "speed",
            [&config](const std::string &value) {
                double v = 0;
                // Every duration is divided by the speed; the floor keeps
                // them far inside the clock's range.
                if (!parseNumber(value, &v) || v < kMinimumSpeed)
                    return false;
                config.speed = v;
                return true;
            } },
        { "log",
            [&config](const std::string &value) {
                config.callLogPath = value;
                // An empty value is reported as a problem but still stored, which leaves the path
                // empty and the feature off.
                return !value.empty();
            } },
        { "capture",
            [&config](const std::string &value) {
                config.capturePath = value;
                return !value.empty();
            } },
        { "model_ini",
            [&config](const std::string &value) {
                config.modelIniPath = value;
                return !value.empty();
            } },
        { "disconnect_after", count(&SimulatorConfig::disconnectAfter) },
        { "reconnect_after",
            [&config](const std::string &value) {
                long long v = 0;
                // At most a day. Divided by the minimum speed this becomes 8.64e10 ms, still
                // within the clock's range.
                if (!parseInteger(value, &v) || v < 0 || v > kMaximumReconnectMilliseconds)
                    return false;
                config.reconnectAfter = v;
                return true;
            } },
        { "short_send", count(&SimulatorConfig::shortSendAfter) },
        { "open_fail", flag(&SimulatorConfig::openFails) },
        { "calibration_refuse", flag(&SimulatorConfig::calibrationRefused) },
        { "move_refuse", flag(&SimulatorConfig::moveRefused) },
        { "head_data_fail", flag(&SimulatorConfig::headDataFails) },
        { "busy_forever", flag(&SimulatorConfig::busyForever) },
        { "board_data_fail", flag(&SimulatorConfig::boardDataReadFails) },
        { "uv_status_fail", flag(&SimulatorConfig::uvStatusReadFails) },
        { "service_fail", flag(&SimulatorConfig::serviceSettingFails) },
        { "error_code",
            [&config](const std::string &value) {
                long long v = 0;
                if (!parseInteger(value, &v))
                    return false;
                // hasErrorCode tells a configured "error_code=0" apart from no error code at all.
                config.hasErrorCode = true;
                config.errorCode = v;
                return true;
            } },
        { "board_status",
            [&config](const std::string &value) {
                long long v = 0;
                // The value must fit a 32-bit int, and is checked before the narrowing cast.
                if (!parseInteger(value, &v) || v < -2147483648LL || v > 2147483647LL)
                    return false;
                config.boardSettingStatus = static_cast<int>(v);
                return true;
            } },
    };

    for (const std::string &pair : TextUtil::split(text, ';')) {
        const std::string item = TextUtil::trim(pair);
        if (item.empty())
            continue;
        const auto eq = item.find('=');
        // An item without '=' is all key with an empty value. Keys are case-insensitive, while
        // values keep their case.
        const std::string key = TextUtil::lower(TextUtil::trim(item.substr(0, eq)));
        const std::string value
            = eq == std::string::npos ? std::string() : TextUtil::trim(item.substr(eq + 1));
        const auto handler = handlers.find(key);
        if (handler == handlers.end())
            config.problems.push_back("unknown key '" + key + "'");
        else if (!handler->second(value))
            config.problems.push_back("bad value '" + value + "' for '" + key + "'");
    }
    return config;
}

SimulatorConfig SimulatorConfig::fromEnvironment()
{
    // An unset variable parses as empty text, which gives all defaults and no problems.
    const char *text = std::getenv("KDVEXLOR_SIM");
    return parse(text ? std::string(text) : std::string());
}
