#pragma once
// Where the game's messages reach AT-SPI: the Announcement for what is said, the areas'
// accessible descriptions for what they show.

#include "look/Voice.h"

class Announcement;
class QWidget;

class AccessibleVoice final : public Voice {
public:
    AccessibleVoice(QWidget& well, QWidget& preview, Announcement& announcement);

    void Say(std::string_view message) override;
    void Describe(DrawingArea area, std::string_view text) override;

private:
    QWidget& well_;
    QWidget& preview_;
    Announcement& announcement_;
};
