#pragma once
// What a front end does for the form: the platform's side of the window. The form decides
// everything the window does; a front end makes the window from the form's tables and carries
// out these calls with its own means, one at a time, on the window's thread.

#include <cstddef>
#include <string_view>

#include "form/Commands.h"
#include "look/Geometry.h"
#include "look/Voice.h"

class Platform {
public:
    // The area's picture changed within units (its own coordinates): show that part anew.
    virtual void ShowArea(DrawingArea area, const Rect& units) = 0;
    // The text of kLabels[index] (UTF-8).
    virtual void SetLabelText(std::size_t index, std::string_view text) = 0;
    // A menu command's caption (UTF-8, without its shortcut) and whether it can be chosen.
    virtual void SetCommandCaption(Command command, std::string_view caption) = 0;
    virtual void SetCommandEnabled(Command command, bool enabled) = 0;
    // The platform's timer: TimerFired once, milliseconds from now (more than 0), unless it is
    // armed again or disarmed first.
    virtual void ArmTimer(int milliseconds) = 0;
    virtual void DisarmTimer() = 0;
    // Places the window in the middle of its screen, by its outer size.
    virtual void CentreOnScreen() = 0;
    // The About box, modal: returns once it is closed.
    virtual void ShowAboutBox() = 0;
    // Ends the program at once, with status 0.
    virtual void EndProgram() = 0;

protected:
    ~Platform() = default;
};
