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

struct LabelLook {
    const char* name;  // the control's name
    Rect box;
    std::string_view text;  // UTF-8; the rules write the four status labels later
    bool ownColour;         // false: the window's default text colour
    Rgb colour;
    double points;
    bool wordWrap;
    bool sizedToText;  // shrinks to its text, within box
};

inline constexpr std::array<LabelLook, 7> kLabels{{
    {"Label2", Layout::kLabel2, WindowTexts::kCredits, true, Colours::kCreditsText, FontSizes::kCreditsPoints,
     false, true},
    {"Label1", Layout::kLabel1, WindowTexts::kInstructions, true, Colours::kInstructionsText,
     FontSizes::kInstructionsPoints, true, false},
    {"LabStartLine", Layout::kLabStartLine, kStartLinePrefix, false, {}, FontSizes::kWindowPoints, false, false},
    {"LabSpeed", Layout::kLabSpeed, kSpeedPrefix, true, Colours::kSpeedText, FontSizes::kWindowPoints, false, false},
    {"Labline", Layout::kLabline, kLinePrefix, true, Colours::kLineText, FontSizes::kWindowPoints, false, false},
    {"Labscore", Layout::kLabscore, kScorePrefix, true, Colours::kScoreText, FontSizes::kWindowPoints, false,
     false},
    {"LabNext", Layout::kLabNext, WindowTexts::kNextLabel, true, Colours::kNextText, FontSizes::kWindowPoints,
     false, false},
}};
