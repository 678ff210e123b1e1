// Where a wrapped label's lines break and stand, with advances of a fixed-width test face:
// every CJK character and punctuation mark 14 pixels, every Latin one 7.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/WrappedLines.h"
#include "look/FontSizes.h"
#include "look/Labels.h"

namespace {

class FixedAdvances final : public TextMeasure {
public:
    int Width(std::u16string_view run) override
    {
        int width = 0;
        for (const char16_t c : run)
            width += c >= 0x2000 ? 14 : 7;
        return width;
    }
};

std::vector<std::u16string> Lines(std::u16string_view text, int width, std::vector<int>* tops = nullptr)
{
    FixedAdvances measure;
    WrappedLine lines[16];
    const std::size_t count = WrapLines(text, width, 14, measure, lines, 16);
    std::vector<std::u16string> result;
    for (std::size_t i = 0; i < count; ++i) {
        result.emplace_back(text.substr(lines[i].from, lines[i].to - lines[i].from));
        if (tops)
            tops->push_back(lines[i].top);
    }
    return result;
}

}  // namespace

TEST(WrappedLinesTest, TheInstructionsBreakAsTheDesignShowsThemAndStandAPitchApart)
{
    std::vector<int> tops;
    const auto lines = Lines(u"说明：               请使用小键盘的“箭头”方向盘控制方块的移动，祝您玩得开心！", 113, &tops);
    const std::vector<std::u16string> expected = {u"说明：", u"请使用小键盘", u"的“箭头”方向盘", u"控制方块的移动，",
                                                  u"祝您玩得开心！"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(tops, (std::vector<int>{0, 14, 28, 42, 56}));
}

TEST(WrappedLinesTest, BreakRules)
{
    struct Case {
        const char16_t* text;
        int width;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        // Spaces hang at a break and take no room.
        {u"ab   cd", 14, {u"ab", u"cd"}},
        // Closing punctuation stays with what it closes; the line breaks before the character.
        {u"一二，三", 28, {u"一", u"二，", u"三"}},
        // A quotation mark holds on to both neighbours.
        {u"一二“三”", 42, {u"一", u"二", u"“三”"}},
        // Latin letters break only at spaces; a character wider than the line still comes.
        {u"ab cd ef", 42, {u"ab cd", u"ef"}},
        {u"一二", 7, {u"一", u"二"}},
        {u"", 100, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << "case " << &c - cases;
}

TEST(WrappedLinesTest, ThePitchIsTheFontsPixelSize)
{
    EXPECT_EQ(FontSizes::PixelsOf(9), 12);
    EXPECT_EQ(FontSizes::PixelsOf(10.5), 14);
    EXPECT_EQ(FontSizes::PixelsOf(12), 16);
    EXPECT_EQ(FontSizes::PixelsAt(10.5, 192), 28);
    EXPECT_EQ(FontSizes::PixelsAt(10.5, 144), 21);
}

// The window's one wrapped label, as every front end lays it out: in its box at 96 dpi, the
// lines its font's pixel size apart, within the most lines there is room for.
TEST(WrappedLinesTest, TheWrappedLabelIsLaidOutInItsBoxAt96Dpi)
{
    const LabelLook& look = kLabels[kWrappedLabel];
    ASSERT_TRUE(look.wordWrap);
    const std::u16string text = u"说明：请使用小键盘的“箭头”方向盘控制方块的移动，祝您玩得开心！";
    FixedAdvances measure;
    WrappedLayout layout;
    layout.LayOut(text, measure);
    ASSERT_GT(layout.count, 1u);
    ASSERT_LE(layout.count, kMaxWrappedLines);
    for (std::size_t i = 0; i < layout.count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(measure.Width(std::u16string_view(text).substr(layout.lines[i].from, layout.lines[i].to - layout.lines[i].from)),
                  look.box.width);
        EXPECT_EQ(layout.lines[i].top, static_cast<int>(i) * FontSizes::PixelsOf(look.points));
    }
    EXPECT_EQ(layout.lines[layout.count - 1].to, text.size());
}
