#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <locale.h>
#endif

// Small string helpers for the virtual printer, which uses no Qt so that it
// stands alone like a vendor's driver library.
namespace TextUtil {

inline std::string trim(const std::string &text)
{
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    const auto first = std::find_if(text.begin(), text.end(), notSpace);
    const auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

inline std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

inline std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// Reads a whole text as a decimal number ("3.5", "-2", "1e-3"), whatever
// locale the host process runs in: a comma-decimal locale must not read
// "3.5" as 3. False for anything else, including trailing characters.
inline bool parseDouble(const std::string &text, double *value)
{
    const char *first = text.data();
    const char *last = text.data() + text.size();
    if (first != last && *first == '+')
        ++first;
    double v = 0;
    const auto [end, error] = std::from_chars(first, last, v);
    if (first == last || error != std::errc() || end != last)
        return false;
    *value = v;
    return true;
}

// vsnprintf in the "C" locale, so logged numbers read the same everywhere.
inline std::string formatClassic(const char *pattern, va_list args)
{
    char text[512];
#ifdef _WIN32
    static const _locale_t classic = _create_locale(LC_ALL, "C");
    _vsnprintf_l(text, sizeof text, pattern, classic, args);
    text[sizeof text - 1] = '\0';
#else
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const locale_t previous = uselocale(classic);
    std::vsnprintf(text, sizeof text, pattern, args);
    uselocale(previous);
#endif
    return text;
}

} // namespace TextUtil
