#pragma once
// The labels the rules write, by the design's names: their places in kLabels, the order both
// front ends make the labels in.

#include <cstddef>
#include <string_view>

#include "look/Labels.h"
#include "rules/Screen.h"

// The place in kLabels of the label called name; kLabels.size() if there is none.
constexpr std::size_t LabelIndex(std::string_view name)
{
    std::size_t index = 0;
    while (index < kLabels.size() && kLabels[index].name != name)
        ++index;
    return index;
}

constexpr std::size_t LabelIndex(Label label)
{
    switch (label) {
    case Label::Labscore: return LabelIndex("Labscore");
    case Label::Labline: return LabelIndex("Labline");
    case Label::LabSpeed: return LabelIndex("LabSpeed");
    case Label::LabStartLine: return LabelIndex("LabStartLine");
    }
    return kLabels.size();
}

static_assert(kLabels[LabelIndex(Label::Labscore)].text == kScorePrefix);
static_assert(kLabels[LabelIndex(Label::Labline)].text == kLinePrefix);
static_assert(kLabels[LabelIndex(Label::LabSpeed)].text == kSpeedPrefix);
static_assert(kLabels[LabelIndex(Label::LabStartLine)].text == kStartLinePrefix);
