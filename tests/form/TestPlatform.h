#pragma once
// The form's platform with no window: the areas' records on two test canvases, and everything
// else the form asks for written down, so that a test reads what a front end would have shown.
// TestPlatform.cpp makes it the test program's one platform.

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "form/Form.h"
#include "form/Platform.h"
#include "look/Labels.h"
#include "look/Layout.h"
#include "look/Voice.h"
#include "tests/look/TestCanvas.h"

class TestPlatform final : public Platform {
public:
    // The record of each of the form's areas lives on a canvas here.
    void AttachTo(Form& form)
    {
        form_ = &form;
        form.Area(AreaName::GameArea).Attach(well.View());
        form.Area(AreaName::NextArea).Attach(preview.View());
    }

    void ShowArea(AreaName area, const Rect& units) { shown.emplace_back(area, units); }
    void SetLabelText(std::size_t index, std::string_view text) { labels[index] = std::string(text); }
    void SetCommandCaption(Command command, std::string_view caption)
    {
        captions[static_cast<std::size_t>(command)] = std::string(caption);
    }
    void SetCommandEnabled(Command command, bool enabled) { this->enabled[static_cast<std::size_t>(command)] = enabled; }
    void ArmTimer(int milliseconds)
    {
        armed = true;
        armedFor = milliseconds;
        due = now + milliseconds;
        ++arms;
    }
    void DisarmTimer() { armed = false; }
    void CentreOnScreen() { ++centred; }
    void ShowAboutBox()
    {
        ++aboutBoxes;
        if (whileAbout)
            whileAbout();
        // A box that blocks is closed by the time the call returns.
        if (!aboutStaysOpen && form_)
            form_->AboutClosed();
    }
    void EndProgram() { ++ended; }

    std::string Caption(Command command) const { return captions[static_cast<std::size_t>(command)]; }
    bool Enabled(Command command) const { return enabled[static_cast<std::size_t>(command)]; }

    TestCanvas well{Layout::SurfaceOf(Layout::kGameArea).width, Layout::SurfaceOf(Layout::kGameArea).height};
    TestCanvas preview{Layout::SurfaceOf(Layout::kNextArea).width, Layout::SurfaceOf(Layout::kNextArea).height};
    std::vector<std::pair<AreaName, Rect>> shown;
    std::array<std::string, kLabels.size()> labels{};
    std::array<std::string, kMenu.size()> captions{};
    std::array<bool, kMenu.size()> enabled{};
    bool armed = false;
    int armedFor = 0;
    int arms = 0;
    long long now = 0;  // the platform's clock in ms, which only the test moves on
    long long due = 0;  // when the armed timer goes off
    int centred = 0;
    int aboutBoxes = 0;
    int ended = 0;
    std::function<void()> whileAbout;  // what happens while the box is up
    bool aboutStaysOpen = false;       // a box that does not block: the test closes it

private:
    Form* form_ = nullptr;
};

// What a screen reader was told.
class RecordingVoice final : public Voice {
public:
    void Say(std::string_view message) override { said.emplace_back(message); }
    void Describe(AreaName area, std::string_view text) override
    {
        (area == AreaName::GameArea ? well : preview) = std::string(text);
        ++descriptions;
    }

    std::vector<std::string> said;
    std::string well;
    std::string preview;
    int descriptions = 0;
};
