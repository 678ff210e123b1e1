// Built into the portable program only. Before main, and so before Qt starts fontconfig, it
// points fontconfig at the fonts.conf beside the program: the system's setup may belong to
// another fontconfig version, whose caches ours would rebuild under ~/.cache, or may not exist.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace {

constexpr char kConfigName[] = "fonts.conf";

__attribute__((constructor)) void UseTheArchivesFontconfig()
{
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0)
        return;
    std::string config(program, static_cast<std::size_t>(length));
    config.erase(config.rfind('/') + 1);
    config += kConfigName;
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
}

}  // namespace
