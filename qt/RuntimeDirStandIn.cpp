#include "qt/RuntimeDirStandIn.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

constexpr const char* RuntimeDirVariable = "XDG_RUNTIME_DIR";
// Anything else, Qt would chmod to this.
constexpr mode_t OwnerOnly = 0700;

bool TakenAsItIs(const std::string& path)
{
    struct stat info {};
    return !path.empty() && lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == geteuid() && (info.st_mode & 0777) == OwnerOnly;
}

}  // namespace

std::string RuntimeDirStandIn::Pick(const std::vector<std::string>& candidates)
{
    for (const std::string& candidate : candidates) {
        if (TakenAsItIs(candidate))
            return candidate;
    }
    return {};
}

RuntimeDirStandIn::RuntimeDirStandIn()
{
    const char* current = std::getenv(RuntimeDirVariable);
    if (current && *current)
        return;
    // The one a login makes; the user's home; the one Qt made on an earlier run, in TMPDIR.
    std::vector<std::string> candidates{"/run/user/" + std::to_string(geteuid())};
    if (const passwd* user = getpwuid(geteuid()); user) {
        if (user->pw_dir)
            candidates.emplace_back(user->pw_dir);
        const char* tmp = std::getenv("TMPDIR");
        candidates.push_back(std::string(tmp && *tmp ? tmp : "/tmp") + "/runtime-" + user->pw_name);
    }
    const std::string standIn = Pick(candidates);
    if (standIn.empty())
        return;
    setenv(RuntimeDirVariable, standIn.c_str(), 1);
    set_ = true;
}

void RuntimeDirStandIn::Release()
{
    if (set_)
        unsetenv(RuntimeDirVariable);
    set_ = false;
}
