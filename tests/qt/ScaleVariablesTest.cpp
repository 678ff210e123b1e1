// Qt's scaling variables: a factor the window can use is Qt's; any other is unset before Qt
// reads it, with one line naming it, so that the window starts as without it.

#include "qt/ScaleVariables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/qt/ScopedEnvironment.h"

namespace {

const std::vector<std::string> Variables = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"};

TEST(ScaleVariables, OnlyAFactorTheWindowCanUseIsLeftToQt)
{
    struct Case {
        const char* variable;
        const char* value;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"QT_SCALE_FACTOR", "1", true},
        {"QT_SCALE_FACTOR", "1.25", true},
        {"QT_SCALE_FACTOR", "0.5", true},
        {"QT_SCALE_FACTOR", "8", true},
        {"QT_SCALE_FACTOR", "2e0", true},
        {"QT_SCALE_FACTOR", "0", false},
        {"QT_SCALE_FACTOR", "nan", false},
        {"QT_SCALE_FACTOR", "inf", false},
        {"QT_SCALE_FACTOR", "1e10", false},
        {"QT_SCALE_FACTOR", "100", false},
        {"QT_SCALE_FACTOR", "-1", false},
        {"QT_SCALE_FACTOR", "0.01", false},
        {"QT_SCALE_FACTOR", "0.49", false},
        {"QT_SCALE_FACTOR", "8.01", false},
        {"QT_SCALE_FACTOR", "0x2", false},
        {"QT_SCALE_FACTOR", "1,5", false},
        {"QT_SCALE_FACTOR", "two", false},
        {"QT_SCALE_FACTOR", "2 ", false},
        {"QT_SCREEN_SCALE_FACTORS", "2", true},
        {"QT_SCREEN_SCALE_FACTORS", "1;1.5", true},
        {"QT_SCREEN_SCALE_FACTORS", "HDMI-1=2;DP-1=1", true},
        {"QT_SCREEN_SCALE_FACTORS", "HDMI-1=2;DP-1=100", false},
        {"QT_SCREEN_SCALE_FACTORS", "1;0", false},
        {"QT_SCREEN_SCALE_FACTORS", "HDMI-1=", false},
        {"QT_SCREEN_SCALE_FACTORS", "1;", false},
        {"QT_FONT_DPI", "96", true},
        {"QT_FONT_DPI", "192", true},
        {"QT_FONT_DPI", "48", true},
        {"QT_FONT_DPI", "768", true},
        {"QT_FONT_DPI", "0", false},
        {"QT_FONT_DPI", "9600", false},
        {"QT_FONT_DPI", "dpi", false},
    };
    for (const Case& c : cases) {
        const std::string setting = std::string(c.variable) + "=" + c.value;
        SCOPED_TRACE(setting);
        const ScopedEnvironment environment(Variables, {{c.variable, c.value}});
        const std::vector<std::string> lines = DropUnusableScales();
        const char* left = std::getenv(c.variable);
        if (c.kept) {
            EXPECT_STREQ(left, c.value);
            EXPECT_TRUE(lines.empty());
        } else {
            EXPECT_EQ(left, nullptr);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(setting + " ignored"), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find("已忽略 " + setting), std::string::npos) << lines[0];
            EXPECT_EQ(lines[0].find('\n'), std::string::npos);
        }
    }
}

TEST(ScaleVariables, EachUnusableOneIsDroppedAndNamedTheOthersKept)
{
    const ScopedEnvironment environment(Variables, {{"QT_SCALE_FACTOR", "0"}, {"QT_SCREEN_SCALE_FACTORS", "2"},
                                                    {"QT_FONT_DPI", "1e9"}});
    const std::vector<std::string> lines = DropUnusableScales();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::getenv("QT_SCALE_FACTOR"), nullptr);
    EXPECT_STREQ(std::getenv("QT_SCREEN_SCALE_FACTORS"), "2");
    EXPECT_EQ(std::getenv("QT_FONT_DPI"), nullptr);
}

TEST(ScaleVariables, AValueThatCannotBePrintedIsQuotedOnOneShortLine)
{
    const std::string value = "1\n2\x1b[31m" + std::string(500, '9');
    const ScopedEnvironment environment(Variables, {{"QT_SCALE_FACTOR", value}});
    const std::vector<std::string> lines = DropUnusableScales();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find_first_of("\n\x1b"), std::string::npos) << lines[0];
    EXPECT_LT(lines[0].size(), 300u);
}

}  // namespace
