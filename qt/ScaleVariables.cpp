#include "qt/ScaleVariables.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

struct Variable {
    const char* name;
    bool (*usable)(std::string_view);
    const char* lowest;
    const char* highest;
};

constexpr Variable Variables[] = {
    {"QT_SCALE_FACTOR", UsableScale, "0.5", "8"},
    {"QT_SCREEN_SCALE_FACTORS", UsableScreenScales, "0.5", "8"},
    {"QT_FONT_DPI", UsableFontDpi, "48", "768"},
};
// A value quoted in the line is cut to this.
constexpr std::size_t LongestQuoted = 40;

// The number in text, in full, or nan. Digits, a point, an exponent: strtod alone would also
// take "inf", "nan" and hex, and a locale's decimal comma.
double Number(std::string_view text)
{
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return NAN;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size() ? value : NAN;
}

bool InRange(double factor)
{
    return std::isfinite(factor) && factor >= SmallestScale && factor <= LargestScale;
}

}  // namespace

bool UsableScale(std::string_view text)
{
    return InRange(Number(text));
}

bool UsableScreenScales(std::string_view list)
{
    while (true) {
        const auto end = list.find(';');
        std::string_view entry = list.substr(0, end);
        if (const auto equals = entry.find('='); equals != std::string_view::npos)
            entry = entry.substr(equals + 1);
        if (!UsableScale(entry))
            return false;
        if (end == std::string_view::npos)
            return true;
        list = list.substr(end + 1);
    }
}

bool UsableFontDpi(std::string_view text)
{
    return InRange(Number(text) / StandardDpi);
}

std::vector<std::string> DropUnusableScales()
{
    std::vector<std::string> lines;
    for (const Variable& variable : Variables) {
        const char* value = std::getenv(variable.name);
        // Set but empty is unset to Qt.
        if (!value || !*value || variable.usable(value))
            continue;
        std::string quoted;
        for (const char c : std::string_view(value).substr(0, LongestQuoted)) {
            if (static_cast<unsigned char>(c) >= ' ' && c != 0x7f)
                quoted += c;
        }
        const std::string setting = std::string(variable.name) + "=" + quoted;
        lines.push_back("morvek: 已忽略 " + setting + "（应为 " + variable.lowest + " 到 " + variable.highest
                        + " 之间的数）。 " + setting + " ignored: not a number from " + variable.lowest + " to "
                        + variable.highest + ".");
        unsetenv(variable.name);
    }
    return lines;
}
