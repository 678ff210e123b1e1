#include "qt/ScaleVariables.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "qt/PrintableText.h"

namespace {

struct Variable {
    const char* name;
    bool (*usable)(std::string_view);
    double lowest;  // as the line names the range
    double highest;
};

constexpr Variable Variables[] = {
    {"QT_SCALE_FACTOR", UsableScale, SmallestScale, LargestScale},
    {"QT_SCREEN_SCALE_FACTORS", UsableScreenScales, SmallestScale, LargestScale},
    {"QT_FONT_DPI", UsableFontDpi, SmallestScale * StandardDpi, LargestScale * StandardDpi},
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

// As short as it reads back ("0.5", "768"), whatever the locale.
std::string Shortest(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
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
        const std::string setting = std::string(variable.name) + "=" + PrintableText(value, LongestQuoted);
        const std::string lowest = Shortest(variable.lowest);
        const std::string highest = Shortest(variable.highest);
        lines.push_back("morvek: 已忽略 " + setting + "（应为 " + lowest + " 到 " + highest + " 之间的数）。 " + setting
                        + " ignored: not a number from " + lowest + " to " + highest + ".");
        unsetenv(variable.name);
    }
    return lines;
}
