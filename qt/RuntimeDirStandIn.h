#pragma once
// Qt 6.4 looks for "flatpak-info" in the runtime directory while the application object starts.
// Without XDG_RUNTIME_DIR it makes one, TMPDIR/runtime-USER (at "/" when TMPDIR cannot hold
// it), says so on stderr and leaves it behind; with one that is not the user's, or not a
// directory, it says so and does the same. The game has no use for a runtime directory: for
// that moment only, Qt is shown one where it only looks. That is the one set if Qt takes it as
// it is, else the login's, else an empty directory of the game's, private to the user, in the
// first usable temporary directory, removed again as soon as the application object exists,
// or when a signal ends the program before that.

#include <optional>
#include <string>
#include <vector>

class RuntimeDirStandIn {
public:
    // Leaves XDG_RUNTIME_DIR as it is if Qt takes it so. Else sets it to /run/user/UID if Qt
    // takes that, else to a new directory morvek-runtime.XXXXXX of mode 0700 in TMPDIR, /tmp or
    // /var/tmp, the first where one can be made; left as it was if none can.
    RuntimeDirStandIn() : RuntimeDirStandIn(LoginRuntimeDir(), TemporaryDirs()) {}
    // The same with other directories in place of /run/user/UID and the temporary ones.
    RuntimeDirStandIn(const std::string& login, const std::vector<std::string>& temporaries);
    ~RuntimeDirStandIn() { Release(); }
    RuntimeDirStandIn(const RuntimeDirStandIn&) = delete;
    RuntimeDirStandIn& operator=(const RuntimeDirStandIn&) = delete;

    // Puts the variables back as they were, once the application object exists, and removes
    // the directory it made.
    void Release();

    // The first that Qt would take as it is, without changing it: a directory, not a link,
    // owned by this user, mode 0700. Empty if there is none.
    static std::string Pick(const std::vector<std::string>& candidates);

    static std::string LoginRuntimeDir();
    // TMPDIR (if set), /tmp, /var/tmp.
    static std::vector<std::string> TemporaryDirs();

private:
    bool set_ = false;
    bool made_ = false;
    std::optional<std::string> runtimeDir_;  // as it was
    bool waylandSet_ = false;
    std::optional<std::string> waylandDisplay_;  // as it was
};
