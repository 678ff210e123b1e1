#pragma once
// What Qt says while the application object starts is held back. A fatal message there (a
// platform plugin that cannot load, a display or screen that cannot be reached) would end the
// program with an abort, a core and advice to reinstall; it ends it instead with the game's one
// line, naming what failed, and status 1. Once Qt has started, what it said goes out as it
// would have, and its handler is back.

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class StartMessages {
public:
    // beforeExit runs before a fatal message ends the program (removes what the start made).
    using Cleanup = void (*)(void* data);
    StartMessages(Cleanup beforeExit, void* data);
    ~StartMessages() { Release(); }
    StartMessages(const StartMessages&) = delete;
    StartMessages& operator=(const StartMessages&) = delete;

    // Qt has started: what it said is written as Qt would have, and its handler takes over.
    void Release();

    // The line for Qt's fatal message, given what it said before.
    static std::string FailureLine(const std::vector<std::string>& said, std::string_view fatal);

private:
    struct Held {
        QtMsgType type;
        bool hasCategory;  // none and an empty one are written differently
        std::string category;
        std::string file;
        std::string function;
        int line;
        QString message;
    };
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    Cleanup beforeExit_;
    void* data_;
    QtMessageHandler previous_ = nullptr;
    bool installed_ = false;
    std::mutex heldLock_;  // Qt's threads may speak while it starts
    std::vector<Held> held_;
};
