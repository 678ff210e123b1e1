#pragma once
// Where what a screen reader is told goes: the front end's own plumbing (AT-SPI objects, UI
// Automation, the page's live region). It only delivers; the Announcer decides what and when.

#include <string_view>

enum class AreaName { GameArea, NextArea };

class Voice {
public:
    // One message of the game, to be spoken now (UTF-8, never empty).
    virtual void Say(std::string_view message) = 0;
    // The area's accessible description is now text (UTF-8, maybe empty); called only when it
    // changes.
    virtual void Describe(AreaName area, std::string_view text) = 0;

protected:
    ~Voice() = default;
};
