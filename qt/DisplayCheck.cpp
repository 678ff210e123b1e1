#include "qt/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "qt/WaylandName.h"

namespace {

// Debian's Qt falls back to X11 when nothing else is asked for.
constexpr std::string_view DefaultPlatform = "xcb";
// What Qt is asked for when only a Wayland compositor answers.
constexpr const char* FallbackPlatform = "wayland";

std::string_view Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The platforms Qt tries in turn, in the order QGuiApplication picks them; chosen is whether
// the user named them.
std::string PlatformList(int argc, char** argv, bool& chosen)
{
    std::string list(DefaultPlatform);
    chosen = false;
    if (Env("XDG_SESSION_TYPE") == "wayland")
        list = "wayland;" + list;
    if (!Env("QT_QPA_PLATFORM").empty()) {
        list = Env("QT_QPA_PLATFORM");
        chosen = true;
    }
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            list = argv[i + 1];
            chosen = true;
        }
    }
    return list;
}

// Each entry of "name:option;name", without its options.
std::vector<std::string_view> Names(std::string_view list)
{
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const auto end = list.find(';');
        const auto entry = list.substr(0, end);
        names.push_back(entry.substr(0, entry.find(':')));
        list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
    }
    return names;
}

// The open connection, or null; also when the server has no such screen (DISPLAY=:0.7), which
// Qt cannot use either.
xcb_connection_t* ConnectX()
{
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection) == 0 && screen >= 0
        && screen < xcb_setup_roots_length(xcb_get_setup(connection)))
        return connection;
    xcb_disconnect(connection);
    return nullptr;
}

bool WaylandReachable()
{
    // A socket handed down by the compositor cannot be tried without using it up.
    if (!Env("WAYLAND_SOCKET").empty())
        return true;
    std::string path(Env("WAYLAND_DISPLAY").empty() ? DefaultWaylandName : Env("WAYLAND_DISPLAY"));
    if (path.front() != '/') {
        if (Env("XDG_RUNTIME_DIR").empty())
            return false;
        path = std::string(Env("XDG_RUNTIME_DIR")) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return reached;
}

}  // namespace

DisplayProbe::DisplayProbe(int argc, char** argv)
{
    // Names() points into the list, so the list must outlive the loop.
    bool chosen = false;
    const std::string list = PlatformList(argc, argv, chosen);
    for (const auto name : Names(list)) {
        if (name.empty())
            continue;
        if (name == "xcb") {
            x_ = ConnectX();
            reachable_ = x_ != nullptr;
        } else if (name.starts_with("wayland")) {
            reachable_ = WaylandReachable();
        } else {
            reachable_ = true;
        }
        if (reachable_)
            return;
    }
    // Qt would try only X11 here; a compositor started without Xwayland still answers.
    if (!chosen && WaylandReachable()) {
        reachable_ = true;
        platform_ = FallbackPlatform;
    }
}

DisplayProbe::~DisplayProbe()
{
    Close();
}

void DisplayProbe::Close()
{
    if (x_)
        xcb_disconnect(x_);
    x_ = nullptr;
}
