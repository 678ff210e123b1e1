// The directory Qt is shown as the runtime directory while it starts: only one it takes as it
// is, since it would change the mode of any other (a home directory of mode 0755 among them)
// or make one of its own beside one that is someone else's; one of the game's own, in the first
// temporary directory that can hold it, when neither the variable nor the login has one, gone
// again however the program ends, and the variables put back.

#include "qt/RuntimeDirStandIn.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/qt/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

class RuntimeDirStandInTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/morvek-runtime-test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        Make("private", 0700);
        Make("shared", 0755);
        Make("group", 0770);
        Make("tmp", 0700);
        fs::create_directory_symlink(dir_ / "private", dir_ / "link");
        std::ofstream(dir_ / "file") << "x";
        chmod((dir_ / "file").c_str(), 0700);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Make(const char* name, mode_t mode)
    {
        fs::create_directory(dir_ / name);
        ASSERT_EQ(chmod((dir_ / name).c_str(), mode), 0);
    }
    std::string Path(const std::string& name) const { return name.empty() ? name : (dir_ / name).string(); }
    // What is in the temporary directory given to the stand-in.
    std::vector<std::string> Left() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_ / "tmp"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path dir_;
};

TEST_F(RuntimeDirStandInTest, OnlyADirectoryOfTheUsersAloneIsPicked)
{
    struct Case {
        std::vector<std::string> candidates;
        std::string picked;
    };
    const std::vector<Case> cases = {
        {{"private"}, "private"},
        {{"missing", "shared", "private"}, "private"},
        {{"group", "file"}, ""},
        {{"link"}, ""},  // a link is no runtime directory for Qt, even to a private one
        {{"", "private", "shared"}, "private"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> paths;
        std::string trace;
        for (const std::string& name : c.candidates) {
            paths.push_back(Path(name));
            trace += "'" + name + "' ";
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(RuntimeDirStandIn::Pick(paths), Path(c.picked));
    }
}

TEST_F(RuntimeDirStandInTest, WithoutALoginsOneItShowsAPrivateOneOfItsOwnUntilReleased)
{
    struct Case {
        const char* login;
        std::vector<std::string> temporaries;
        enum { Login, Own, None } shown;
    };
    const std::vector<Case> cases = {
        {"private", {"tmp"}, Case::Login},
        {"missing", {"tmp"}, Case::Own},
        {"shared", {"tmp"}, Case::Own},  // a home of mode 0755, say
        {"link", {"tmp"}, Case::Own},
        {"missing", {"missing", "tmp"}, Case::Own},  // TMPDIR=/nonexistent, say
        {"missing", {"file", "tmp"}, Case::Own},
        {"missing", {"missing", "file"}, Case::None},  // nowhere to make it: Qt does as it would
    };
    for (const Case& c : cases) {
        std::vector<std::string> temporaries;
        std::string trace = std::string(c.login) + ", in";
        for (const std::string& name : c.temporaries) {
            temporaries.push_back(Path(name));
            trace += " '" + name + "'";
        }
        SCOPED_TRACE(trace);
        ScopedEnvironment environment({"XDG_RUNTIME_DIR"}, {});
        {
            RuntimeDirStandIn standIn(Path(c.login), temporaries);
            const char* shown = std::getenv("XDG_RUNTIME_DIR");
            switch (c.shown) {
            case Case::Login:
                EXPECT_STREQ(shown, Path(c.login).c_str());
                EXPECT_TRUE(Left().empty());
                break;
            case Case::Own:
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(fs::path(shown).parent_path(), dir_ / "tmp");
                EXPECT_EQ(RuntimeDirStandIn::Pick({shown}), shown) << "not taken as it is";
                EXPECT_TRUE(fs::is_empty(shown));
                break;
            case Case::None:
                EXPECT_EQ(shown, nullptr);
                break;
            }
            standIn.Release();
            EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), nullptr);
            EXPECT_TRUE(Left().empty());
        }
        EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), nullptr);
    }
}

TEST(RuntimeDirStandIn, TheTemporaryDirectoriesAreTmpdirsThenTheSystemsOwn)
{
    {
        ScopedEnvironment environment({"TMPDIR"}, {{"TMPDIR", "/nonexistent"}});
        EXPECT_EQ(RuntimeDirStandIn::TemporaryDirs(), (std::vector<std::string>{"/nonexistent", "/tmp", "/var/tmp"}));
    }
    ScopedEnvironment environment({"TMPDIR"}, {});
    EXPECT_EQ(RuntimeDirStandIn::TemporaryDirs(), (std::vector<std::string>{"/tmp", "/var/tmp"}));
}

TEST_F(RuntimeDirStandInTest, ASetRuntimeDirectoryIsStoodInForUnlessQtTakesItAsItIs)
{
    struct Case {
        std::string set;  // XDG_RUNTIME_DIR
        bool kept;
    };
    const std::vector<Case> cases = {
        {Path("private"), true},
        {Path("shared"), false},  // Qt would chmod it
        {Path("group"), false},
        {Path("file"), false},
        {Path("link"), false},
        {"/nowhere", false},
        {"", false},  // set but empty is unset to Qt
        {"/", false},  // root's: another user's, or not of mode 0700
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("XDG_RUNTIME_DIR=" + c.set);
        ScopedEnvironment environment({"XDG_RUNTIME_DIR"}, {{"XDG_RUNTIME_DIR", c.set}});
        RuntimeDirStandIn standIn(Path("missing"), {Path("tmp")});
        const std::string shown = std::getenv("XDG_RUNTIME_DIR");
        if (c.kept) {
            EXPECT_EQ(shown, c.set);
        } else {
            EXPECT_EQ(fs::path(shown).parent_path(), dir_ / "tmp");
            EXPECT_EQ(RuntimeDirStandIn::Pick({shown}), shown) << "not taken as it is";
        }
        standIn.Release();
        EXPECT_STREQ(std::getenv("XDG_RUNTIME_DIR"), c.set.c_str());
        EXPECT_TRUE(Left().empty());
    }
}

TEST_F(RuntimeDirStandInTest, ACompositorInTheRuntimeDirectorySetIsStillFound)
{
    struct Case {
        const char* what;
        std::map<std::string, std::string> set;  // besides XDG_RUNTIME_DIR, the shared one
        std::optional<std::string> during;  // WAYLAND_DISPLAY while it stands in
    };
    const std::string shared = Path("shared");
    const std::vector<Case> cases = {
        {"a name", {{"WAYLAND_DISPLAY", "wl-1"}}, shared + "/wl-1"},
        {"a path", {{"WAYLAND_DISPLAY", "/elsewhere/wl-1"}}, "/elsewhere/wl-1"},
        {"unset: Qt tries no Wayland", {}, std::nullopt},
        {"unset in a Wayland session", {{"XDG_SESSION_TYPE", "wayland"}}, shared + "/wayland-0"},
        {"unset, Wayland asked for", {{"QT_QPA_PLATFORM", "wayland"}}, shared + "/wayland-0"},
        {"a socket handed down", {{"WAYLAND_SOCKET", "3"}, {"WAYLAND_DISPLAY", "wl-1"}}, "wl-1"},
    };
    const auto get = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> values = c.set;
        values["XDG_RUNTIME_DIR"] = shared;
        ScopedEnvironment environment(
            {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"}, values);
        const std::optional<std::string> was = get("WAYLAND_DISPLAY");
        RuntimeDirStandIn standIn(Path("missing"), {Path("tmp")});
        EXPECT_EQ(get("WAYLAND_DISPLAY"), c.during);
        standIn.Release();
        EXPECT_EQ(get("WAYLAND_DISPLAY"), was);
    }
}

TEST_F(RuntimeDirStandInTest, ItsOwnGoesWhenASignalEndsTheProgramBeforeTheRelease)
{
    struct Case {
        const char* how;
        std::function<void()> end;
        std::function<bool(int)> ended;
    };
    const std::vector<Case> cases = {
        {"SIGTERM", [] { raise(SIGTERM); }, testing::KilledBySignal(SIGTERM)},
        {"SIGINT", [] { raise(SIGINT); }, testing::KilledBySignal(SIGINT)},
        {"SIGHUP", [] { raise(SIGHUP); }, testing::KilledBySignal(SIGHUP)},
        {"abort", [] { std::abort(); }, testing::KilledBySignal(SIGABRT)},
        {"GLib's trap", [] { raise(SIGTRAP); }, testing::KilledBySignal(SIGTRAP)},
        {"SIGPIPE", [] { raise(SIGPIPE); }, testing::KilledBySignal(SIGPIPE)},
        {"SIGUSR1", [] { raise(SIGUSR1); }, testing::KilledBySignal(SIGUSR1)},
        {"a real-time signal", [] { raise(SIGRTMIN + 2); }, testing::KilledBySignal(SIGRTMIN + 2)},
    };
    ScopedEnvironment environment({"XDG_RUNTIME_DIR"}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EXIT(
            {
                RuntimeDirStandIn standIn(Path("missing"), {Path("tmp")});
                if (Left().size() != 1)
                    std::_Exit(100);  // made nothing to remove
                c.end();
            },
            c.ended, "");
        EXPECT_TRUE(Left().empty());
    }
}

}  // namespace
