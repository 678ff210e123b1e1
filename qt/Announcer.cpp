#include "qt/Announcer.h"

#include <QWidget>

#include "rules/Game.h"
#include "rules/ModBlock.h"
#include "qt/a11y/Announcement.h"
#include "qt/SpokenState.h"
#include "qt/SpokenTexts.h"
#include "qt/Utf8.h"

using namespace SpokenTexts;

namespace {

void Append(std::string& message, std::string_view sentence)
{
    if (sentence.empty())
        return;
    if (!message.empty())
        message.append(kStop);
    message.append(sentence);
}

std::string ScoreAndRows(const Game& game)
{
    return std::string(kScore) + std::to_string(game.Score) + std::string(kComma) + std::string(kRows)
           + std::to_string(game.LineCount);
}

void Describe(QWidget& area, std::string_view text)
{
    const QString description = FromUtf8(text);
    if (area.accessibleDescription() != description)
        area.setAccessibleDescription(description);
}

}  // namespace

Announcer::Announcer(const Game& game, QWidget& well, QWidget& preview, Announcement& announcement)
    : game_(game)
    , well_(well)
    , preview_(preview)
    , announcement_(announcement)
{
}

void Announcer::LabelSet(Label label)
{
    // A new game sets the labels back; only growth is news.
    if (label == Label::Labline) {
        if (game_.LineCount > rows_)
            removed_ += game_.LineCount - rows_;
        rows_ = game_.LineCount;
    } else if (label == Label::LabSpeed) {
        speedStep_ = speedStep_ || ModBlock::Speed > speed_;
        speed_ = ModBlock::Speed;
    }
}

void Announcer::NextItemShown()
{
    next_ = true;
}

void Announcer::PauseEnabled(bool enabled)
{
    if (enabled) {
        // Whatever happened before in this handler belonged to the game that was replaced.
        Forget();
        rows_ = game_.LineCount;
        speed_ = ModBlock::Speed;
        started_ = true;
        next_ = true;
    } else {
        ended_ = true;
    }
}

void Announcer::PauseToggled(bool paused)
{
    pause_ = paused ? Pause::Paused : Pause::Continued;
}

std::string Announcer::Message() const
{
    std::string message;
    const std::string next = std::string(kNext) + std::string(SpokenState::PieceName(game_.NextKind));
    if (started_) {
        Append(message, std::string(kGameStarted) + std::string(kComma) + std::string(kCurrent)
                            + std::string(SpokenState::PieceName(game_.ItemKind)) + std::string(kComma) + next);
    } else {
        if (removed_ > 0)
            Append(message, std::string(kRemovedBefore) + std::to_string(removed_) + std::string(kRemovedAfter)
                                + std::string(kComma) + ScoreAndRows(game_));
        if (speedStep_)
            Append(message, std::string(kSpeed) + std::to_string(speed_));
        if (ended_)
            Append(message, std::string(kGameOver) + std::string(kComma) + ScoreAndRows(game_));
        else if (next_)
            Append(message, next);
    }
    if (pause_ == Pause::Paused)
        Append(message, kPaused);
    else if (pause_ == Pause::Continued)
        Append(message, kContinued);
    return message;
}

void Announcer::Flush()
{
    Describe(well_, SpokenState::Well(game_));
    Describe(preview_, game_.Started() ? SpokenState::PieceName(game_.NextKind) : std::string_view());
    last_ = Message();
    if (!last_.empty())
        announcement_.Say(FromUtf8(last_));
    Forget();
}

void Announcer::Forget()
{
    removed_ = 0;
    speedStep_ = next_ = started_ = ended_ = false;
    pause_ = Pause::None;
}
