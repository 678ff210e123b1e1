#include "look/Announcer.h"

#include "look/SpokenState.h"
#include "look/SpokenTexts.h"
#include "look/Voice.h"
#include "rules/Game.h"
#include "rules/ModBlock.h"

using namespace SpokenTexts;

namespace {

// A sentence of its own, after a stop if the message has one already.
TextBuffer& Sentence(TextBuffer& message)
{
    if (!message.Empty())
        message.Append(kStop);
    return message;
}

TextBuffer& ScoreAndRows(TextBuffer& message, const Game& game)
{
    return message.Append(kScore).AppendNumber(game.Score).Append(kComma).Append(kRows).AppendNumber(game.LineCount);
}

}  // namespace

Announcer::Announcer(const Game& game, Voice& voice)
    : game_(game)
    , voice_(voice)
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

void Announcer::Compose(TextBuffer& message) const
{
    message.Clear();
    const char* const next = SpokenState::PieceName(game_.NextKind);
    if (started_) {
        message.Append(kGameStarted).Append(kComma).Append(kCurrent).Append(SpokenState::PieceName(game_.ItemKind));
        message.Append(kComma).Append(kNext).Append(next);
    } else {
        if (removed_ > 0) {
            Sentence(message).Append(kRemovedBefore).AppendNumber(removed_).Append(kRemovedAfter).Append(kComma);
            ScoreAndRows(message, game_);
        }
        if (speedStep_)
            Sentence(message).Append(kSpeed).AppendNumber(speed_);
        if (ended_)
            ScoreAndRows(Sentence(message).Append(kGameOver).Append(kComma), game_);
        else if (next_)
            Sentence(message).Append(kNext).Append(next);
    }
    if (pause_ == Pause::Paused)
        Sentence(message).Append(kPaused);
    else if (pause_ == Pause::Continued)
        Sentence(message).Append(kContinued);
}

void Announcer::Describe(AreaName area, TextBuffer& shown, std::string_view text)
{
    if (shown.View() == text)
        return;
    shown.Clear();
    shown.Append(text);
    voice_.Describe(area, text);
}

void Announcer::Flush()
{
    Describe(AreaName::GameArea, wellDescription_, SpokenState::WellDescription(game_).View());
    Describe(AreaName::NextArea, previewDescription_,
             game_.Started() ? SpokenState::PieceName(game_.NextKind) : "");
    Compose(last_);
    if (!last_.Empty())
        voice_.Say(last_.View());
    Forget();
}

void Announcer::Forget()
{
    removed_ = 0;
    speedStep_ = next_ = started_ = ended_ = false;
    pause_ = Pause::None;
}
