// The labels as the form lays them out, for the page's build (the characters each strike must
// hold, the client area's size and colour: web/CMakeLists.txt) and for tests/web/strikes-check
// (the Qt build's target, tests/web/CMakeLists.txt):
// the table of look/Labels.h as JSON with the client area's size and background, and a wrapped
// label's lines from the form's WrapLines with advances the page gives.
//   label-layout labels [SEED]   with SEED, the texts as the rules write them at Start
//   label-layout characters      per pixel size ("PX CHARACTERS" a line), every character a label
//                                can show: its first text, and all ten digits after the prefix
//                                of a label the rules write
//   label-layout wrap WIDTH PITCH < (text as UTF-8 on the first line, then "CODEPOINT ADVANCE" lines)
// prints "FROM TO TOP" a line, in UTF-16 units of the text.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "form/LabelIndex.h"
#include "form/WrappedLines.h"
#include "look/FontSizes.h"
#include "look/Labels.h"
#include "rules/Game.h"
#include "rules/LabelText.h"
#include "rules/Random.h"
#include "rules/Screen.h"

namespace {

// The window's texts are all in the Basic Multilingual Plane.
std::u16string Utf16Of(const std::string& utf8)
{
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : 3;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1f : lead & 0x0f;
        for (int k = 1; k < length; ++k)
            code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        out.push_back(static_cast<char16_t>(code));
        i += length;
    }
    return out;
}

void PrintJsonString(const char* utf8)
{
    std::putchar('"');
    for (const char* c = utf8; *c; ++c) {
        if (*c == '"' || *c == '\\')
            std::putchar('\\');
        std::putchar(*c);
    }
    std::putchar('"');
}

// Keeps what the rules write on the labels, and nothing else.
class LabelScreen final : public Screen {
public:
    std::array<std::string, kLabels.size()> texts;

    LabelScreen()
    {
        for (std::size_t i = 0; i < kLabels.size(); ++i)
            texts[i] = kLabels[i].text;
    }
    void DrawFrame() override {}
    void DrawBack() override {}
    void ShowItem() override {}
    void ClearItem() override {}
    void ShowNextItem() override {}
    void SetLabel(Label label, std::string_view text) override { texts[LabelIndex(label)] = text; }
    void SetTimerInterval(int) override {}
    void SetTimerEnabled(bool) override {}
    void SetPauseCaption(std::string_view) override {}
    void SetPauseEnabled(bool) override {}
};

std::uint64_t seed = 0;

std::uint64_t Seed()
{
    return seed;
}

int PrintLabels(bool started)
{
    LabelScreen screen;
    ClockRandom random(Seed);
    Game game(screen, random);
    if (started)
        game.start_Click();
    const Rgb back = Colours::kWindowBack;
    std::printf("{\"client\":[%d,%d],\"back\":[%d,%d,%d],\"labels\":[", Layout::kClientSize.width,
                Layout::kClientSize.height, back.red, back.green, back.blue);
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const LabelLook& label = kLabels[i];
        std::printf(i ? ",\n{\"name\":" : "{\"name\":");
        PrintJsonString(label.name);
        std::printf(",\"text\":");
        PrintJsonString(screen.texts[i].c_str());
        std::printf(",\"box\":[%d,%d,%d,%d],\"px\":%d,\"pitch\":%d,", label.box.left, label.box.top, label.box.width,
                    label.box.height, FontSizes::PixelsOf(label.points), FontSizes::PixelsOf(label.points));
        if (label.ownColour)
            std::printf("\"colour\":[%d,%d,%d]", label.colour.red, label.colour.green, label.colour.blue);
        else
            std::printf("\"colour\":null");
        std::printf(",\"wordWrap\":%s,\"sizedToText\":%s}", label.wordWrap ? "true" : "false",
                    label.sizedToText ? "true" : "false");
    }
    std::printf("]}\n");
    return 0;
}

int PrintCharacters()
{
    std::map<int, std::set<char16_t>> bySize;
    const auto add = [&](int px, std::string_view utf8) {
        for (const char16_t unit : Utf16Of(std::string(utf8)))
            bySize[px].insert(unit);
    };
    for (const LabelLook& label : kLabels)
        add(FontSizes::PixelsOf(label.points), label.text);
    for (const Label label : {Label::Labscore, Label::Labline, Label::LabSpeed, Label::LabStartLine}) {
        const LabelLook& look = kLabels[LabelIndex(label)];
        add(FontSizes::PixelsOf(look.points), LabelText(look.text, 1234567890).View());
    }
    for (const auto& [px, units] : bySize) {
        std::printf("%d ", px);
        for (const char16_t unit : units) {  // back to UTF-8: the window's texts are all in the BMP
            if (unit < 0x80)
                std::putchar(static_cast<int>(unit));
            else if (unit < 0x800)
                std::printf("%c%c", 0xc0 | unit >> 6, 0x80 | (unit & 0x3f));
            else
                std::printf("%c%c%c", 0xe0 | unit >> 12, 0x80 | (unit >> 6 & 0x3f), 0x80 | (unit & 0x3f));
        }
        std::printf("\n");
    }
    return 0;
}

class GivenAdvances final : public TextMeasure {
public:
    explicit GivenAdvances(std::map<char16_t, int> advances) : advances_(std::move(advances)) {}
    int Width(std::u16string_view run) override
    {
        int sum = 0;
        for (const char16_t unit : run) {
            const auto found = advances_.find(unit);
            if (found == advances_.end()) {
                std::fprintf(stderr, "label-layout: no advance for U+%04X\n", static_cast<unsigned>(unit));
                std::exit(1);
            }
            sum += found->second;
        }
        return sum;
    }

private:
    std::map<char16_t, int> advances_;
};

int PrintLines(int width, int pitch)
{
    std::string utf8;
    std::getline(std::cin, utf8);
    std::map<char16_t, int> advances;
    unsigned long code = 0;
    int advance = 0;
    while (std::cin >> code >> advance)
        advances[static_cast<char16_t>(code)] = advance;
    const std::u16string text = Utf16Of(utf8);
    GivenAdvances measure(std::move(advances));
    std::array<WrappedLine, 64> lines{};
    const std::size_t count = WrapLines(text, width, pitch, measure, lines.data(), lines.size());
    for (std::size_t i = 0; i < count; ++i)
        std::printf("%zu %zu %d\n", lines[i].from, lines[i].to, lines[i].top);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "labels" && (argc == 2 || argc == 3)) {
        if (argc == 3)
            seed = std::strtoull(argv[2], nullptr, 10);
        return PrintLabels(argc == 3);
    }
    if (mode == "characters" && argc == 2)
        return PrintCharacters();
    if (mode == "wrap" && argc == 4)
        return PrintLines(std::atoi(argv[2]), std::atoi(argv[3]));
    std::fprintf(stderr, "usage: label-layout labels [SEED] | label-layout characters | label-layout wrap WIDTH PITCH < text-and-advances\n");
    return 2;
}
