// Composed texts: pieces and numbers in order, without allocating.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "look/TextBuffer.h"

TEST(TextBufferTest, NumbersAreWrittenInDecimal)
{
    const std::pair<std::int64_t, const char*> kCases[] = {
        {0, "0"},
        {7, "7"},
        {10000, "10000"},
        {-42, "-42"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& [number, text] : kCases) {
        TextBuffer buffer;
        buffer.AppendNumber(number);
        EXPECT_EQ(buffer.View(), text);
    }
}

TEST(TextBufferTest, PiecesFollowEachOtherAndClearStartsAgain)
{
    TextBuffer buffer("得分");
    buffer.AppendNumber(400).Append("，").Append("行数").AppendNumber(2);
    EXPECT_EQ(buffer.View(), "得分400，行数2");
    EXPECT_STREQ(buffer.CStr(), "得分400，行数2");
    buffer.Clear();
    EXPECT_TRUE(buffer.Empty());
    EXPECT_STREQ(buffer.CStr(), "");
}
