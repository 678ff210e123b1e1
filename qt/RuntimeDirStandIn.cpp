#include "qt/RuntimeDirStandIn.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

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

// The directory made, for the handlers below; a signal handler can only read what is already
// in memory, and remove it with rmdir.
char madePath[PATH_MAX];
volatile sig_atomic_t madeExists = 0;

void RemoveMade()
{
    if (madeExists)
        rmdir(madePath);
    madeExists = 0;
}

// The signals that end a program by default and that a desktop or a terminal sends; and abort,
// which is how Qt ends when the application object cannot start.
constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGABRT};
constexpr int SignalCount = sizeof EndingSignals / sizeof EndingSignals[0];
struct sigaction previousActions[SignalCount];
bool handled[SignalCount];

extern "C" void RemoveMadeAndEnd(int signal)
{
    RemoveMade();
    // Then as it would have ended without us.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

void HandleEndingSignals()
{
    struct sigaction action {};
    action.sa_handler = RemoveMadeAndEnd;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < SignalCount; ++i) {
        struct sigaction previous {};
        sigaction(EndingSignals[i], nullptr, &previous);
        // One that is ignored (nohup) stays so; one that has a handler would never end it.
        handled[i] = previous.sa_handler == SIG_DFL && !(previous.sa_flags & SA_SIGINFO);
        if (handled[i])
            sigaction(EndingSignals[i], &action, &previousActions[i]);
    }
}

void RestoreEndingSignals()
{
    for (int i = 0; i < SignalCount; ++i) {
        if (handled[i])
            sigaction(EndingSignals[i], &previousActions[i], nullptr);
        handled[i] = false;
    }
}

// An empty directory, mode 0700, in TMPDIR or /tmp; empty if it cannot be made.
std::string MakeOwn()
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/morvek-runtime.XXXXXX";
    if (pattern.size() >= sizeof madePath)
        return {};
    std::strcpy(madePath, pattern.c_str());
    HandleEndingSignals();
    if (!mkdtemp(madePath)) {
        RestoreEndingSignals();
        return {};
    }
    madeExists = 1;
    return madePath;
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

std::string RuntimeDirStandIn::LoginRuntimeDir() { return "/run/user/" + std::to_string(geteuid()); }

RuntimeDirStandIn::RuntimeDirStandIn(const std::string& login)
{
    const char* current = std::getenv(RuntimeDirVariable);
    if (current && *current)
        return;
    std::string standIn = Pick({login});
    if (standIn.empty()) {
        standIn = MakeOwn();
        made_ = !standIn.empty();
    }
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
    if (made_) {
        // Removed while the handlers still stand, so that no signal comes between.
        RemoveMade();
        RestoreEndingSignals();
    }
    made_ = false;
}
