#pragma once
// The Announcer's voice in a page: messages to the polite live region, the areas'
// descriptions to their accessible descriptions.

#include "look/Voice.h"
#include "web/Page.h"

class PageVoice final : public Voice {
public:
    void Say(std::string_view message) override { PageSay(message.data(), static_cast<int>(message.size())); }
    void Describe(AreaName area, std::string_view text) override
    {
        PageDescribeArea(static_cast<int>(area), text.data(), static_cast<int>(text.size()));
    }
};
