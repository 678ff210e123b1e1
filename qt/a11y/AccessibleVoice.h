#pragma once
// Where the game's messages reach AT-SPI: the Announcement for what is said, the areas'
// accessible descriptions for what they show.

#include "look/Voice.h"

class Announcement;
class QWidget;

class AccessibleVoice final : public Voice {
public:
    // Before the first message: the widgets it speaks through, once they exist.
    void Attach(QWidget& well, QWidget& preview, Announcement& announcement);

    void Say(std::string_view message) override;
    void Describe(AreaName area, std::string_view text) override;

private:
    QWidget* well_ = nullptr;
    QWidget* preview_ = nullptr;
    Announcement* announcement_ = nullptr;
};
