#pragma once
// The labels the rules write, by the design's names: their places in kLabels, the order every
// front end makes the labels in.

#include <cstddef>
#include <cstdint>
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

// By the rules' Label, in its order.
inline constexpr std::uint8_t kLabelIndexes[] = {LabelIndex("Labscore"), LabelIndex("Labline"), LabelIndex("LabSpeed"),
                                                 LabelIndex("LabStartLine")};

constexpr std::size_t LabelIndex(Label label)
{
    return kLabelIndexes[static_cast<std::size_t>(label)];
}

static_assert(std::string_view(kLabels[LabelIndex(Label::Labscore)].text) == kScorePrefix);
static_assert(std::string_view(kLabels[LabelIndex(Label::Labline)].text) == kLinePrefix);
static_assert(std::string_view(kLabels[LabelIndex(Label::LabSpeed)].text) == kSpeedPrefix);
static_assert(std::string_view(kLabels[LabelIndex(Label::LabStartLine)].text) == kStartLinePrefix);
