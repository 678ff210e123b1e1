// The directory Qt is shown as the runtime directory while it starts: only one it takes as it
// is, since it would change the mode of any other (a home directory of mode 0755 among them),
// and only while XDG_RUNTIME_DIR is unset.

#include "qt/RuntimeDirStandIn.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/qt/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

class RuntimeDirStandInTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/morvek-runtime.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        Make("private", 0700);
        Make("shared", 0755);
        Make("group", 0770);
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

TEST(RuntimeDirStandIn, AnUnsetOneIsUnsetAgainOnRelease)
{
    ScopedEnvironment environment({"XDG_RUNTIME_DIR"}, {});
    RuntimeDirStandIn standIn;
    if (const char* shown = std::getenv("XDG_RUNTIME_DIR")) {
        EXPECT_EQ(RuntimeDirStandIn::Pick({shown}), shown);
    }
    standIn.Release();
    EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), nullptr);
}

}  // namespace
