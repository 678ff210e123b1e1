#pragma once
// The program's one window on Windows, the platform under the form: it implements
//  - the window: a fixed dialog frame, centred, off the taskbar, following the monitor's dpi;
//  - the drawing areas (DIB sections, AreaWindow), the labels (static controls, StaticLabels)
//    and the menu bar with its shortcuts' texts (MenuBar), from the form's tables;
//  - the drop timer: a waitable timer the message loop waits on beside the messages;
//  - the key preview, key releases and Tab between the two areas, in the message loop;
//  - the About box (AboutBox), the end of the program, and UI Automation's notifications
//    (UiaVoice);
// and hands every event to the form's handler of its name.

#include <windows.h>

#include "form/Form.h"
#include "form/Platform.h"
#include "win32/AreaWindow.h"
#include "win32/MenuBar.h"
#include "win32/StaticLabels.h"
#include "win32/UiaVoice.h"
#include "win32/WaitableClock.h"

class Random;

class Block1 final : public Platform {
public:
    // Registers the window classes; once per process, before the first Block1.
    static void Register(HINSTANCE instance);

    // Creates the window, centred and shown, with the well focused.
    Block1(HINSTANCE instance, Random& random);

    // Runs the message loop until the program ends; F9 and the close box end the process.
    int Run();
    // One message as the loop treats it: Tab to the area the form names, the key preview,
    // which keeps the game's keys (the menu's shortcuts among them), and key releases on the
    // areas, to the form; then the window it is for.
    void Dispatch(MSG& message);
    // The waitable timer went off.
    void Tick() { form_.TimerFired(); }

    HWND Window() const { return window_; }
    HWND Owner() const { return owner_; }
    Form& TheForm() { return form_; }
    const Form& TheForm() const { return form_; }
    const AreaWindow& Area(AreaName area) const { return area == AreaName::GameArea ? GameArea : NextArea; }
    const StaticLabels& Labels() const { return labels_; }
    const UiaVoice& Voice() const { return voice_; }
    const WaitableClock& Clock() const { return clock_; }
    int DpiNow() const { return dpi_; }

    // Platform, which these carry out
    void ShowArea(AreaName area, const Rect& units);
    void SetLabelText(std::size_t index, std::string_view text) { labels_.SetText(index, text); }
    void SetCommandCaption(Command command, std::string_view caption) { menu_.SetCaption(command, caption); }
    void SetCommandEnabled(Command command, bool enabled) { menu_.SetEnabled(command, enabled); }
    void ArmTimer(int milliseconds) { clock_.Arm(milliseconds); }
    void DisarmTimer() { clock_.Disarm(); }
    void CentreOnScreen();
    void ShowAboutBox();
    void EndProgram();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    void Rescale(int dpi);
    // The area that had the focus last, and an area's window.
    AreaName FocusedArea() const { return focused_ == GameArea.Handle() ? AreaName::GameArea : AreaName::NextArea; }
    HWND Handle(AreaName area) const { return area == AreaName::GameArea ? GameArea.Handle() : NextArea.Handle(); }

    HWND owner_;  // hidden: an owned window has no taskbar button
    HWND window_;
    int dpi_ = 0;
    WaitableClock clock_;
    UiaVoice voice_;
    Form form_;
    MenuBar menu_;
    AreaWindow GameArea;
    AreaWindow NextArea;
    StaticLabels labels_;
    HWND focused_;  // the area that had the focus last: always one of the two
};
