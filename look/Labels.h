#pragma once
// The window's labels in the order of the form: where each sits, what it first says, in which
// colour and size. Every label is transparent, aligned top left and shows plain text.

#include <array>
#include <string_view>

#include "look/Colours.h"
#include "look/FontSizes.h"
#include "look/Geometry.h"
#include "look/Layout.h"
#include "look/WindowTexts.h"
#include "rules/Texts.h"

// Laid out so that the table is as small as its fields allow.
struct LabelLook {
    const char* name;  // the control's name
    const char* text;  // UTF-8; the rules write the four status labels later
    Rect box;
    double points;
    Rgb colour;
    bool ownColour;  // false: the window's default text colour
    bool wordWrap;
    bool sizedToText;  // shrinks to its text, within box
};

inline constexpr std::array<LabelLook, 7> kLabels{{
    {"Label2", WindowTexts::kCredits, Layout::kLabel2, FontSizes::kCreditsPoints, Colours::kCreditsText, true, false,
     true},
    {"Label1", WindowTexts::kInstructions, Layout::kLabel1, FontSizes::kInstructionsPoints,
     Colours::kInstructionsText, true, true, false},
    {"LabStartLine", kStartLinePrefix.data(), Layout::kLabStartLine, FontSizes::kWindowPoints, {}, false, false, false},
    {"LabSpeed", kSpeedPrefix.data(), Layout::kLabSpeed, FontSizes::kWindowPoints, Colours::kSpeedText, true, false,
     false},
    {"Labline", kLinePrefix.data(), Layout::kLabline, FontSizes::kWindowPoints, Colours::kLineText, true, false, false},
    {"Labscore", kScorePrefix.data(), Layout::kLabscore, FontSizes::kWindowPoints, Colours::kScoreText, true, false,
     false},
    {"LabNext", WindowTexts::kNextLabel, Layout::kLabNext, FontSizes::kWindowPoints, Colours::kNextText, true, false,
     false},
}};
