#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "rules/LabelText.h"
#include "rules/Texts.h"

namespace {

TEST(LabelText, PrefixThenTheNumberInDecimal)
{
    struct Case {
        std::string_view prefix;
        std::int64_t number;
        std::string text;
    };
    const Case cases[] = {
        {kScorePrefix, 0, "得分:0"},
        {kLinePrefix, 7, "行数:7"},
        {kSpeedPrefix, 10, "速度:10"},
        {kScorePrefix, 2147483647, "得分:2147483647"},
        {kStartLinePrefix, -3, "级别:-3"},
        {kScorePrefix, std::numeric_limits<std::int64_t>::min(), "得分:-9223372036854775808"},
        {"", 1600, "1600"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(LabelText(c.prefix, c.number).View()), c.text) << c.number;
}

}  // namespace
