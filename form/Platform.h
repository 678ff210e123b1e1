#pragma once
// What a front end does for the form: the platform's side of the window. The form decides
// everything the window does; a front end makes the window from the form's tables and carries
// out these calls with its own means, one at a time, on the window's thread.
//
// Each program has one front end. Its window class derives from Platform and carries out each
// call in a member function of the same name; PLATFORM_CALLS_GO_TO(Window), in one of its source
// files, defines these to call them, as a program's platform files do, so that a call costs what
// a call of the front end's own costs.

#include <cstddef>
#include <string_view>

#include "form/Commands.h"
#include "look/Geometry.h"
#include "look/Voice.h"

class Platform {
public:
    // The area's picture changed within units (its own coordinates): show that part anew.
    void ShowArea(AreaName area, const Rect& units);
    // The text of kLabels[index] (UTF-8).
    void SetLabelText(std::size_t index, std::string_view text);
    // A menu command's caption (UTF-8, without its shortcut) and whether it can be chosen.
    void SetCommandCaption(Command command, std::string_view caption);
    void SetCommandEnabled(Command command, bool enabled);
    // The platform's timer: the form's TimerFired once, milliseconds from now (more than 0),
    // unless it is armed again or disarmed first.
    void ArmTimer(int milliseconds);
    void DisarmTimer();
    // Places the window in the middle of its screen, by its outer size.
    void CentreOnScreen();
    // The About box, modal. The front end calls Form::AboutClosed once it is closed: before it
    // returns, where the box blocks until then, or later, where it does not (a page's dialog).
    void ShowAboutBox();
    // Ends the program at once, with status 0. A program that cannot end (a page) does nothing
    // here and hands the form EventOver after its events: the form renews itself.
    void EndProgram();

protected:
    Platform() = default;
    ~Platform() = default;
};

#define PLATFORM_CALLS_GO_TO(Window)                                                                              \
    void Platform::ShowArea(AreaName area, const Rect& units) { static_cast<Window&>(*this).ShowArea(area, units); } \
    void Platform::SetLabelText(std::size_t index, std::string_view text)                                        \
    {                                                                                                            \
        static_cast<Window&>(*this).SetLabelText(index, text);                                                   \
    }                                                                                                            \
    void Platform::SetCommandCaption(Command command, std::string_view caption)                                  \
    {                                                                                                            \
        static_cast<Window&>(*this).SetCommandCaption(command, caption);                                         \
    }                                                                                                            \
    void Platform::SetCommandEnabled(Command command, bool enabled)                                              \
    {                                                                                                            \
        static_cast<Window&>(*this).SetCommandEnabled(command, enabled);                                         \
    }                                                                                                            \
    void Platform::ArmTimer(int milliseconds) { static_cast<Window&>(*this).ArmTimer(milliseconds); }            \
    void Platform::DisarmTimer() { static_cast<Window&>(*this).DisarmTimer(); }                                  \
    void Platform::CentreOnScreen() { static_cast<Window&>(*this).CentreOnScreen(); }                            \
    void Platform::ShowAboutBox() { static_cast<Window&>(*this).ShowAboutBox(); }                                \
    void Platform::EndProgram() { static_cast<Window&>(*this).EndProgram(); }
