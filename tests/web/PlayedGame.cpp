// The form with no window, playing a script from stdin for the page check to hold the page
// against: for each line, one line of JSON with what the screen reader was told, the timer's
// state after it, the intervals it armed the timer for, in order, and how many ticks it ran. Games draw from ClockRandom with the fixed seed.
//
//   start | pause        the menu command (F5, F8)
//   key CODE             a key press (the key preview)
//   release CODE         a key released on the well
//   tick                 the drop timer goes off, if it is armed
//   end                  ticks with Down held until the game is over: pressed again whenever a
//                        landing sets the slow interval, as a held key repeats
//   dump PREFIX RATIO    writes PREFIX-GameArea.rgb and PREFIX-NextArea.rgb at that ratio
//
// Usage: played_game SEED

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "form/Form.h"
#include "form/Platform.h"
#include "look/Layout.h"
#include "look/UnitScale.h"
#include "form/VirtualKeys.h"
#include "look/Voice.h"
#include "rules/Random.h"

namespace {

constexpr int kMostTicks = 100000;  // far more than any game with Down held takes

std::uint64_t seed = 0;

std::uint64_t Seed()
{
    return seed;
}

class ScriptPlatform final : public Platform {
public:
    void ShowArea(AreaName, const Rect&) {}
    void SetLabelText(std::size_t, std::string_view) {}
    void SetCommandCaption(Command, std::string_view) {}
    void SetCommandEnabled(Command, bool) {}
    void ArmTimer(int milliseconds)
    {
        armed = milliseconds;
        arms += (arms.empty() ? "" : ",") + std::to_string(milliseconds);
    }
    void DisarmTimer() { armed = 0; }
    void CentreOnScreen() {}
    void ShowAboutBox() {}
    void EndProgram() {}

    int armed = 0;  // 0: disarmed
    std::string arms;  // every interval armed since the last line, as JSON numbers
};

class Heard final : public Voice {
public:
    void Say(std::string_view message) override { said.emplace_back(message); }
    void Describe(AreaName, std::string_view) override {}

    std::vector<std::string> said;
};

// One area's memory, one pixel per unit, and its device picture at a ratio.
struct Surface {
    explicit Surface(const Rect& area)
        : size{Layout::SurfaceOf(area).width, Layout::SurfaceOf(area).height}
        , record(static_cast<std::size_t>(size.width * size.height))
    {
    }
    Pixels View() { return {record.data(), size.width, size.height, size.width}; }
    Size size;
    std::vector<std::uint32_t> record;
};

bool Write(const AreaRecord& area, double ratio, const std::string& path)
{
    const UnitScale scale(ratio);
    const Size units{area.Record().width, area.Record().height};
    const Size device = scale.ToDevice(units);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(device.width * device.height));
    scale.Enlarge(area.Record(), {pixels.data(), device.width, device.height, device.width});
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    for (const std::uint32_t pixel : pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, file);
    }
    return std::fclose(file) == 0;
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    return quoted + '"';
}

}  // namespace

PLATFORM_CALLS_GO_TO(ScriptPlatform)

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: played_game SEED\n");
        return 2;
    }
    seed = std::strtoull(argv[1], nullptr, 10);
    ClockRandom random(Seed);
    ScriptPlatform platform;
    Heard heard;
    Form form(platform, heard, random);
    Surface well(Layout::kGameArea), preview(Layout::kNextArea);
    form.Area(AreaName::GameArea).Attach(well.View());
    form.Area(AreaName::NextArea).Attach(preview.View());
    form.Form_Load();

    const auto tick = [&] {
        if (!platform.armed)
            return false;
        platform.armed = 0;
        form.TimerFired();
        return true;
    };
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        int ticks = 0;
        if (command == "start") {
            form.Choose(Command::start);
        } else if (command == "pause") {
            form.Choose(Command::GamePause);
        } else if (command == "key" || command == "release") {
            int code = 0;
            words >> code;
            if (command == "key")
                form.Form_KeyDown(static_cast<std::int16_t>(code), 0);
            else
                form.KeyReleased(AreaName::GameArea, static_cast<std::int16_t>(code));
        } else if (command == "tick") {
            ticks = tick() ? 1 : 0;
        } else if (command == "end") {
            form.Form_KeyDown(VirtualKeys::kDown, 0);
            for (; ticks < kMostTicks && tick(); ++ticks)
                if (platform.armed && platform.armed != Intervals::kFastDropInterval)
                    form.Form_KeyDown(VirtualKeys::kDown, 0);
        } else if (command == "dump") {
            std::string prefix;
            double ratio = 1;
            words >> prefix >> ratio;
            if (!Write(form.Area(AreaName::GameArea), ratio, prefix + "-GameArea.rgb") ||
                !Write(form.Area(AreaName::NextArea), ratio, prefix + "-NextArea.rgb"))
                return 1;
        } else if (!command.empty()) {
            std::fprintf(stderr, "played_game: unknown command %s\n", command.c_str());
            return 2;
        }
        std::string said;
        for (const std::string& message : heard.said)
            said += (said.empty() ? "" : ",") + Quoted(message);
        heard.said.clear();
        std::printf("{\"said\": [%s], \"timer\": %d, \"armed\": [%s], \"ticks\": %d}\n", said.c_str(), platform.armed,
                    platform.arms.c_str(), ticks);
        platform.arms.clear();
        std::fflush(stdout);
    }
    return 0;
}
