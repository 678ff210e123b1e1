#pragma once
// Tells a screen reader what happens in the game, in Chinese, as it happens. The rules do not
// know about it: the window passes on the Screen calls that mark an event, and after each
// handler (tick, key, command) Flush says in one message what the handler did, through an
// Announcement. It also keeps the areas' accessible descriptions current: the well's gives the
// current piece, its columns and the height of the stack, the preview's the next piece.

#include <string>

#include "rules/Screen.h"

class Announcement;
class Game;
class QWidget;

class Announcer {
public:
    Announcer(const Game& game, QWidget& well, QWidget& preview, Announcement& announcement);

    // From the rules' Screen calls.
    void LabelSet(Label label);       // a new score, row count or speed
    void NextItemShown();             // a new game or a landing
    void PauseEnabled(bool enabled);  // on at a new game, off at its end
    // From the window's Pause command.
    void PauseToggled(bool paused);

    // Says what was gathered since the last call, if anything, and brings both descriptions
    // up to date.
    void Flush();

    // The message the last Flush spoke; empty if it had nothing to say.
    const std::string& LastMessage() const { return last_; }

private:
    std::string Message() const;
    void Forget();  // drops what was gathered

    const Game& game_;
    QWidget& well_;
    QWidget& preview_;
    Announcement& announcement_;

    int rows_ = 0;   // the row count and speed last heard of
    int speed_ = 0;
    int removed_ = 0;
    bool speedStep_ = false;
    bool next_ = false;
    bool started_ = false;
    bool ended_ = false;
    enum class Pause { None, Paused, Continued } pause_ = Pause::None;

    std::string last_;
};
