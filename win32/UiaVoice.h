#pragma once
// The game's messages for a screen reader, as UI Automation notifications from the main window
// (UiaRaiseNotificationEvent, looked up at run time: Windows 10 1709 and later). Where it is
// missing the messages go nowhere; the labels, being static controls, are read either way.

#include <windows.h>

#include "look/TextBuffer.h"
#include "look/Voice.h"

class UiaVoice final : public Voice {
public:
    void Say(std::string_view message) override;
    void Describe(DrawingArea area, std::string_view text) override;

    void Attach(HWND window) { window_ = window; }
    // The last message said, as it went out.
    std::string_view LastMessage() const { return last_.View(); }

private:
    HWND window_ = nullptr;
    TextBuffer last_;
};
