#pragma once
// Qt 6.4 looks for "flatpak-info" in the runtime directory while the application object starts,
// and without XDG_RUNTIME_DIR it makes one, /tmp/runtime-USER, and says so on stderr. The game
// has no use for a runtime directory: for that moment only, Qt is shown a directory that is
// already the user's alone, where it only looks.

#include <string>
#include <vector>

class RuntimeDirStandIn {
public:
    // Sets XDG_RUNTIME_DIR if it is unset and a stand-in is found: /run/user/UID, else the home
    // directory from the password database, else the TMPDIR/runtime-USER Qt made before.
    RuntimeDirStandIn();
    ~RuntimeDirStandIn() { Release(); }
    RuntimeDirStandIn(const RuntimeDirStandIn&) = delete;
    RuntimeDirStandIn& operator=(const RuntimeDirStandIn&) = delete;

    // Unsets it again, once the application object exists.
    void Release();

    // The first that Qt would take as it is, without changing it: a directory, not a link,
    // owned by this user, mode 0700. Empty if there is none.
    static std::string Pick(const std::vector<std::string>& candidates);

private:
    bool set_ = false;
};
