// The directory Qt is shown as the runtime directory while it starts: only one it takes as it
// is, since it would change the mode of any other (a home directory of mode 0755 among them),
// and only while XDG_RUNTIME_DIR is unset; one of the game's own when the login has none, gone
// again however the program ends.

#include "qt/RuntimeDirStandIn.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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

TEST(RuntimeDirStandIn, ASetRuntimeDirectoryIsLeftAlone)
{
    ScopedEnvironment environment({"XDG_RUNTIME_DIR"}, {{"XDG_RUNTIME_DIR", "/nowhere"}});
    RuntimeDirStandIn standIn;
    EXPECT_STREQ(std::getenv("XDG_RUNTIME_DIR"), "/nowhere");
    standIn.Release();
    EXPECT_STREQ(std::getenv("XDG_RUNTIME_DIR"), "/nowhere");
}

TEST_F(RuntimeDirStandInTest, WithoutALoginsOneItShowsAPrivateOneOfItsOwnUntilReleased)
{
    struct Case {
        const char* login;
        const char* tmp;  // TMPDIR
        enum { Login, Own, None } shown;
    };
    const std::vector<Case> cases = {
        {"private", "tmp", Case::Login},
        {"missing", "tmp", Case::Own},
        {"shared", "tmp", Case::Own},  // a home of mode 0755, say
        {"link", "tmp", Case::Own},
        {"missing", "missing", Case::None},  // nowhere to make it: Qt does as it would
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.login) + ", TMPDIR " + c.tmp);
        ScopedEnvironment environment({"XDG_RUNTIME_DIR", "TMPDIR"}, {{"TMPDIR", Path(c.tmp)}});
        {
            RuntimeDirStandIn standIn(Path(c.login));
            const char* shown = std::getenv("XDG_RUNTIME_DIR");
            switch (c.shown) {
            case Case::Login:
                EXPECT_STREQ(shown, Path(c.login).c_str());
                EXPECT_TRUE(Left().empty());
                break;
            case Case::Own:
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(fs::path(shown).parent_path(), dir_ / c.tmp);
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
    };
    ScopedEnvironment environment({"XDG_RUNTIME_DIR", "TMPDIR"}, {{"TMPDIR", Path("tmp")}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EXIT(
            {
                RuntimeDirStandIn standIn(Path("missing"));
                if (Left().size() != 1)
                    std::_Exit(100);  // made nothing to remove
                c.end();
            },
            c.ended, "");
        EXPECT_TRUE(Left().empty());
    }
}

}  // namespace
