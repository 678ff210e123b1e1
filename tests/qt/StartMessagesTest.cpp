// The line a fatal message of Qt's at start becomes: what failed, in both languages, none of
// Qt's advice to reinstall.

#include "qt/StartMessages.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "qt/DisplayCheck.h"

namespace {

constexpr const char* NoPlugin =
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: offscreen, xcb.";

TEST(StartMessages, AFatalMessageAtStartBecomesTheLineThatNamesWhatFailed)
{
    struct Case {
        const char* what;
        std::vector<std::string> said;
        std::string fatal;
        std::vector<std::string> line;  // what it holds
    };
    const std::vector<Case> cases = {
        {"a platform that is not there", {"Could not find the Qt platform plugin \"bogus\" in \"\""}, NoPlugin,
         {"“bogus”", "\"bogus\" could not be loaded", "QT_QPA_PLATFORM"}},
        {"X11 there, its display not",
         {"could not connect to display :81.7",
          "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."},
         NoPlugin, {NoDisplayLine}},
        {"Wayland there, its compositor not",
         {"Failed to create wl_display (No such file or directory)",
          "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found."},
         NoPlugin, {NoDisplayLine}},
        {"a plugin there that does not load",
         {"Could not load the Qt platform plugin \"eglfs\" in \"\" even though it was found."}, NoPlugin,
         {"“eglfs”", "\"eglfs\" could not be loaded"}},
        {"the first plugin's name", {"unrelated", "Could not find the Qt platform plugin \"a\" in \"\"",
                                     "Could not find the Qt platform plugin \"b\" in \"\""},
         NoPlugin, {"\"a\""}},
        {"a name that is no text", {"Could not find the Qt platform plugin \"x\x1b[2Jy\" in \"\""}, NoPlugin,
         {"\"x[2Jy\""}},
        {"another fatal message", {}, "QWidget: Must construct a QApplication before a QWidget",
         {"图形界面无法启动", "The window system could not start: QWidget: Must construct a QApplication before a QWidget"}},
        {"Qt's advice is left out", {}, NoPlugin,
         {"could not start: This application failed to start because no Qt platform plugin could be initialized."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = StartMessages::FailureLine(c.said, c.fatal);
        EXPECT_EQ(line.rfind("morvek: ", 0), 0u) << line;
        for (const std::string& part : c.line)
            EXPECT_NE(line.find(part), std::string::npos) << line << "\n  lacks " << part;
        EXPECT_EQ(line.find("einstall"), std::string::npos) << line;
        EXPECT_EQ(line.find_first_of("\n\x1b"), std::string::npos) << line;
    }
}

// What a handler before the guard was given: the category, or "(none)", then the message.
std::vector<std::string> given;

void Keep(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    given.push_back(std::string(context.category ? context.category : "(none)") + " " + message.toStdString());
}

Q_LOGGING_CATEGORY(startCategory, "morvek.start")

TEST(StartMessages, WhatQtSaysWhileItStartsGoesOutOnceItHasStartedAsItWould)
{
    given.clear();
    const QtMessageHandler before = qInstallMessageHandler(Keep);
    bool cleaned = false;
    {
        StartMessages messages([](void* flag) { *static_cast<bool*>(flag) = true; }, &cleaned);
        qCWarning(startCategory, "first");
        QMessageLogger(nullptr, 0, nullptr, nullptr).warning("second");
        EXPECT_TRUE(given.empty()) << "written before the start was over";
        messages.Release();
        EXPECT_EQ(given, (std::vector<std::string>{"morvek.start first", "(none) second"}));
        qCWarning(startCategory, "after");
    }
    qInstallMessageHandler(before);
    EXPECT_EQ(given.size(), 3u) << "the handler before it is not back";
    EXPECT_FALSE(cleaned);
}

TEST(StartMessages, AFatalMessageAtStartEndsWithTheLineStatusOneAndTheCleanUp)
{
    EXPECT_EXIT(
        {
            StartMessages messages([](void*) { std::fputs("cleaned up\n", stderr); }, nullptr);
            QMessageLogger().warning("Could not find the Qt platform plugin \"bogus\" in \"\"");
            qFatal("%s", NoPlugin);
        },
        testing::ExitedWithCode(1), "^morvek: .*\"bogus\" could not be loaded[^\n]*\ncleaned up\n$");
}

}  // namespace
