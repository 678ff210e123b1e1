#include "qt/RuntimeDirStandIn.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "qt/WaylandName.h"

namespace {

constexpr const char* RuntimeDirVariable = "XDG_RUNTIME_DIR";
constexpr const char* WaylandDisplayVariable = "WAYLAND_DISPLAY";
constexpr const char* WaylandSocketVariable = "WAYLAND_SOCKET";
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

// Every signal whose default ends the program and that can be caught: those a desktop or a
// terminal sends, an abort (Qt's end when the application object cannot start), GLib's trap,
// a fault, and the real-time ones.
constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE,
                                 SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                                 SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSYS};
struct sigaction previousActions[NSIG];
bool handled[NSIG];

extern "C" void RemoveMadeAndEnd(int signal)
{
    RemoveMade();
    // Then as it would have ended without us: a fault again at once, the others when this
    // handler returns and unblocks them.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

void Handle(int signal, const struct sigaction& action)
{
    struct sigaction previous {};
    sigaction(signal, nullptr, &previous);
    // One that is ignored (nohup) stays so; one that has a handler would never end it.
    handled[signal] = previous.sa_handler == SIG_DFL && !(previous.sa_flags & SA_SIGINFO);
    if (handled[signal])
        sigaction(signal, &action, &previousActions[signal]);
}

void HandleEndingSignals()
{
    struct sigaction action {};
    action.sa_handler = RemoveMadeAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : EndingSignals)
        Handle(signal, action);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        Handle(signal, action);
}

void RestoreEndingSignals()
{
    for (int signal = 1; signal < NSIG; ++signal) {
        if (handled[signal])
            sigaction(signal, &previousActions[signal], nullptr);
        handled[signal] = false;
    }
}

// An empty directory, mode 0700, in the first of the temporary directories where one can be
// made; empty if none.
std::string MakeOwn(const std::vector<std::string>& temporaries)
{
    HandleEndingSignals();
    for (const std::string& temporary : temporaries) {
        const std::string pattern = temporary + "/morvek-runtime.XXXXXX";
        if (temporary.empty() || pattern.size() >= sizeof madePath)
            continue;
        std::strcpy(madePath, pattern.c_str());
        if (mkdtemp(madePath)) {
            madeExists = 1;
            return madePath;
        }
    }
    RestoreEndingSignals();
    return {};
}

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void Put(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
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

std::vector<std::string> RuntimeDirStandIn::TemporaryDirs()
{
    std::vector<std::string> dirs;
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp)
        dirs.emplace_back(tmp);
    dirs.insert(dirs.end(), {"/tmp", "/var/tmp"});
    return dirs;
}

RuntimeDirStandIn::RuntimeDirStandIn(const std::string& login, const std::vector<std::string>& temporaries)
{
    runtimeDir_ = Variable(RuntimeDirVariable);
    if (runtimeDir_ && TakenAsItIs(*runtimeDir_))
        return;
    std::string standIn = Pick({login});
    if (standIn.empty()) {
        standIn = MakeOwn(temporaries);
        made_ = !standIn.empty();
    }
    if (standIn.empty())
        return;
    // A compositor's socket in the runtime directory set is still found there. WAYLAND_DISPLAY
    // only where it was set or Wayland is to be tried anyway: Qt tries Wayland first when it is.
    if (runtimeDir_ && !runtimeDir_->empty() && !Variable(WaylandSocketVariable)) {
        waylandDisplay_ = Variable(WaylandDisplayVariable);
        const bool named = waylandDisplay_ && !waylandDisplay_->empty();
        const bool tried = Variable("XDG_SESSION_TYPE") == "wayland"
            || Variable("QT_QPA_PLATFORM").value_or("").find("wayland") != std::string::npos;
        const std::string name = named ? *waylandDisplay_ : DefaultWaylandName;
        if ((named || tried) && name.front() != '/') {
            setenv(WaylandDisplayVariable, (*runtimeDir_ + '/' + name).c_str(), 1);
            waylandSet_ = true;
        }
    }
    setenv(RuntimeDirVariable, standIn.c_str(), 1);
    set_ = true;
}

void RuntimeDirStandIn::Release()
{
    if (set_)
        Put(RuntimeDirVariable, runtimeDir_);
    set_ = false;
    if (waylandSet_)
        Put(WaylandDisplayVariable, waylandDisplay_);
    waylandSet_ = false;
    if (made_) {
        // Removed while the handlers still stand, so that no signal comes between.
        RemoveMade();
        RestoreEndingSignals();
    }
    made_ = false;
}
