/*
 * Stands in for the display: drawing calls are logged in order, while labels, timer and pause
 * settings keep their latest value, with counters showing how often some were set. Tests read the
 * public fields directly, and no timer really runs.
 */
#pragma once
// A Screen that remembers what the rules did to it.

#include <map>
#include <string>
#include <vector>

#include "rules/Screen.h"

class RecordingScreen : public Screen {
public:
    std::vector<std::string> calls;  // drawing operations, in order
    std::map<Label, std::string> labels;
    int labelWrites = 0;
    int interval = 250;
    int intervalWrites = 0;
    bool timerEnabled = false;
    int timerStarts = 0;  // each enable starts a full interval
    std::string pauseCaption = "暂停";
    bool pauseEnabled = false;

    void DrawFrame() override { calls.push_back("frame"); }
    void DrawBack() override { calls.push_back("back"); }
    void ShowItem() override { calls.push_back("show"); }
    void ClearItem() override { calls.push_back("clear"); }
    void ShowNextItem() override { calls.push_back("next"); }
    void SetLabel(Label label, std::string_view text) override
    {
        labels[label] = std::string(text);
        ++labelWrites;
    }
    void SetTimerInterval(int milliseconds) override
    {
        interval = milliseconds;
        ++intervalWrites;
    }
    void SetTimerEnabled(bool enabled) override
    {
        // Enabling a timer that is already on counts too, since that restarts its interval.
        if (enabled)
            ++timerStarts;
        timerEnabled = enabled;
    }
    void SetPauseCaption(std::string_view text) override { pauseCaption = std::string(text); }
    void SetPauseEnabled(bool enabled) override { pauseEnabled = enabled; }

    // Starts a new stretch of recording. The latest labels, interval, timer and pause states stay,
    // as does intervalWrites.
    void Forget()
    {
        calls.clear();
        labelWrites = 0;
        timerStarts = 0;
    }
};
