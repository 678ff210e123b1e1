// Which platform Qt would use, and whether it answers: the check must stop the program only
// when every X11 or Wayland display it would try is missing, and leave other platforms alone;
// where none was named and only a Wayland compositor answers, Qt is to be told to use it.

#include "qt/DisplayCheck.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/qt/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

// No server listens on this display number.
constexpr const char* DeadDisplay = ":65000";
constexpr const char* SocketName = "wayland-0";

const std::vector<std::string> Variables = {
    "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"};

// Sets exactly the given variables of the list above, unsets the others, and puts all back.
class Environment : public ScopedEnvironment {
public:
    explicit Environment(const std::map<std::string, std::string>& values) : ScopedEnvironment(Variables, values) {}
};

// A runtime directory with a listening Wayland-like socket, and a plain file beside it.
class DisplayCheckTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/morvek-display.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        socket_ = (dir_ / SocketName).string();
        file_ = (dir_ / "not-a-socket").string();
        std::ofstream(file_) << "x";
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(listener_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socket_.copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(listener_, 8), 0);
    }
    void TearDown() override
    {
        if (listener_ >= 0)
            close(listener_);
        fs::remove_all(dir_);
    }

    fs::path dir_;
    std::string socket_;
    std::string file_;
    int listener_ = -1;
};

struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    bool reachable;
    std::string platform = "";  // what Qt is told; none when it picks
};

TEST_F(DisplayCheckTest, StopsOnlyWhenNoDisplayQtWouldTryAnswers)
{
    const std::string runtime = dir_.string();
    const std::vector<Case> cases = {
        {"nothing set", {}, {}, false},
        {"X11 display with no server", {{"DISPLAY", DeadDisplay}}, {}, false},
        {"offscreen needs no display", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {"offscreen with options", {{"QT_QPA_PLATFORM", "offscreen:size=800x600"}}, {}, true},
        {"falls back to offscreen", {{"QT_QPA_PLATFORM", "xcb;offscreen"}, {"DISPLAY", DeadDisplay}}, {}, true},
        {"-platform wins", {{"DISPLAY", DeadDisplay}}, {"-platform", "offscreen"}, true},
        {"-platform xcb over offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, {"-platform", "xcb"}, false},
        {"Wayland socket in the runtime dir",
         {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", SocketName}}, {}, true},
        {"Wayland's default socket name", {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", runtime}}, {}, true},
        {"Wayland socket missing",
         {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", "wayland-9"}}, {}, false},
        {"Wayland without a runtime dir", {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", SocketName}}, {}, false},
        {"Wayland socket by absolute path", {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", socket_}}, {}, true},
        {"absolute path to a plain file", {{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", file_}}, {}, false},
        {"socket handed down", {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_SOCKET", "3"}}, {}, true},
        {"Wayland session, no X11",
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", SocketName}}, {}, true},
        {"X11 is the default, but Wayland answers",
         {{"DISPLAY", DeadDisplay}, {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", SocketName}}, {}, true, "wayland"},
        {"only a compositor, at its default name", {{"XDG_RUNTIME_DIR", runtime}}, {}, true, "wayland"},
        {"only a compositor, by path", {{"WAYLAND_DISPLAY", socket_}}, {}, true, "wayland"},
        {"neither answers", {{"DISPLAY", DeadDisplay}, {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", "wayland-9"}}, {}, false},
        {"a Wayland session's compositor", {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", socket_}}, {}, true},
        {"offscreen asked for, Wayland there", {{"QT_QPA_PLATFORM", "offscreen"}, {"WAYLAND_DISPLAY", socket_}}, {}, true},
        {"xcb asked for, Wayland there",
         {{"QT_QPA_PLATFORM", "xcb"}, {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", SocketName}}, {}, false},
    };
    for (const auto& c : cases) {
        const Environment environment(c.environment);
        std::vector<std::string> strings = {"morvek"};
        strings.insert(strings.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> argv;
        for (auto& s : strings)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        const DisplayProbe probe(static_cast<int>(strings.size()), argv.data());
        EXPECT_EQ(probe.Reachable(), c.reachable) << c.what;
        EXPECT_EQ(probe.Platform() ? probe.Platform() : "", c.platform) << c.what;
    }
}

}  // namespace
