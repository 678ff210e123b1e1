#pragma once
// Qt 6.4 looks for "flatpak-info" in the runtime directory while the application object starts,
// and without XDG_RUNTIME_DIR it makes one, TMPDIR/runtime-USER, says so on stderr and leaves
// it behind. The game has no use for a runtime directory: for that moment only, Qt is shown one
// where it only looks. That is the login's own if there is one; else an empty directory of the
// game's, private to the user, in the user's temporary directory, and removed again as soon as
// the application object exists, or when a signal ends the program before that.

#include <string>
#include <vector>

class RuntimeDirStandIn {
public:
    // Sets XDG_RUNTIME_DIR if it is unset: to /run/user/UID if Qt takes it as it is, else to a
    // new directory TMPDIR/morvek-runtime.XXXXXX (/tmp when TMPDIR is unset) of mode 0700. Left
    // unset if that cannot be made.
    RuntimeDirStandIn() : RuntimeDirStandIn(LoginRuntimeDir()) {}
    // The same with another directory in place of /run/user/UID.
    explicit RuntimeDirStandIn(const std::string& login);
    ~RuntimeDirStandIn() { Release(); }
    RuntimeDirStandIn(const RuntimeDirStandIn&) = delete;
    RuntimeDirStandIn& operator=(const RuntimeDirStandIn&) = delete;

    // Unsets it again, once the application object exists, and removes the directory it made.
    void Release();

    // The first that Qt would take as it is, without changing it: a directory, not a link,
    // owned by this user, mode 0700. Empty if there is none.
    static std::string Pick(const std::vector<std::string>& candidates);

    static std::string LoginRuntimeDir();

private:
    bool set_ = false;
    bool made_ = false;
};
