#pragma once
// Tells a screen reader what happens in the game, in Chinese, as it happens. The rules do not
// know about it: the form passes on the Screen calls that mark an event, and after each
// handler (tick, key, command) Flush says in one message what the handler did, through a Voice.
// It also keeps the areas' descriptions current: the well's gives the current piece, its
// columns and the height of the stack, the preview's the next piece.

#include <string_view>

#include "look/TextBuffer.h"
#include "look/Voice.h"
#include "rules/Screen.h"

class Game;

class Announcer {
public:
    Announcer(const Game& game, Voice& voice);

    // From the rules' Screen calls.
    void LabelSet(Label label);       // a new score, row count or speed
    void NextItemShown();             // a new game or a landing
    void PauseEnabled(bool enabled);  // on at a new game, off at its end
    // From the window's Pause command.
    void PauseToggled(bool paused);

    // Says what was gathered since the last call, if anything, and brings both descriptions
    // up to date.
    void Flush();

    Voice& TheVoice() const { return voice_; }
    // The message the last Flush spoke; empty if it had nothing to say.
    std::string_view LastMessage() const { return last_.View(); }

private:
    // What was gathered, in one message.
    void Compose(TextBuffer& message) const;
    void Describe(AreaName area, TextBuffer& shown, std::string_view text);
    void Forget();  // drops what was gathered

    const Game& game_;
    Voice& voice_;

    int rows_ = 0;  // the row count and speed last heard of
    int speed_ = 0;
    int removed_ = 0;
    bool speedStep_ = false;
    bool next_ = false;
    bool started_ = false;
    bool ended_ = false;
    enum class Pause { None, Paused, Continued } pause_ = Pause::None;

    TextBuffer last_;
    TextBuffer wellDescription_;  // as the voice was last told
    TextBuffer previewDescription_;
};
