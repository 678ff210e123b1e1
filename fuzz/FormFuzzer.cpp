// Turns any input into a seed and a sequence of window events on the real form, on the test
// platform with its canvases, and checks after every event what the form promises: the areas'
// records, the platform's timer, the Pause command, the About box, the end of the program as a
// page shows it, the labels and what is said, against the game's state and against the fuzzer's
// own account of what the event must do.
//
// Strokes of up to five fingers (one more than the page's fingers hold) on either area go
// through the real Fingers and Gesture to the form, as the page hands them over. The fuzzer's
// own account of the stroke rules (StrokeModel, from the rules as Gesture states them, not
// from its code) says which keys each stroke event stands for; the form must then have done
// what those keys do, one after the other, by the checks of the key presses and releases: the
// timer's state and interval, exactly one full interval started for each key that starts one,
// nothing changed by a stroke event that stands for no key, and the piece moved a column for
// each Left or Right unless a cell is in the way, turned by nothing but a tap, and neither
// dropped nor landed by any stroke.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "form/Gesture.h"
#include "form/LabelIndex.h"
#include "fuzz/FormWindow.h"
#include "fuzz/FreshDrawing.h"
#include "fuzz/FuzzInput.h"
#include "look/Drawing.h"
#include "look/SpokenState.h"
#include "look/SpokenTexts.h"
#include "form/VirtualKeys.h"
#include "rules/ModBlock.h"
#include "rules/Texts.h"

namespace {

enum class Event : std::uint8_t {
    Left, Right, Up, Down, DownReleased,
    ModifiedArrow,      // an arrow with modifiers held: one more byte
    KeyPressed,         // of any code: two more bytes, and one for the modifiers
    ShortcutPressed,    // a menu entry's key, a quarter of them with any modifiers: one more byte
    KeyReleased,        // of any code, on the well: two more bytes
    ReleasedOnPreview,  // of any code: two more bytes
    Start, Pause, Exit,
    About,          // the box stays up until it is closed, as a page's dialog does
    BlockingAbout,  // the box is closed before the command returns
    AboutClosed,
    Tick,      // the armed timer goes off on time
    Ticks,     // 2 to 17 times by one more byte, each an event of its own
    LateTick,  // late by 4 ms times one more byte
    StaleTick, // a tick that was on its way when the timer was disarmed
    // A finger on an area, by its pointer's id (one more than Fingers holds), as the page hands
    // it over, the pointer in the low 3 bits of one more byte: a begin (the area in that byte's
    // bit 3, then a byte for the pixels per unit and two for the point), a move (the kind of
    // move in bits 3 and 4, then three bytes for how far and when), a lift (one byte for how
    // long after its last move) and a cancel.
    StrokeBegin, StrokeMove, StrokeLift, StrokeCancel,
};

// By an input byte, modulo their count: ticks move a game on, so they come most often.
constexpr Event kEvents[] = {
    Event::Tick, Event::Tick, Event::Tick, Event::Tick, Event::Ticks, Event::Ticks, Event::LateTick, Event::LateTick,
    Event::Left, Event::Left, Event::Left, Event::Right, Event::Right, Event::Right, Event::Up, Event::Up,
    Event::ModifiedArrow,
    Event::Down, Event::Down, Event::DownReleased, Event::DownReleased, Event::KeyPressed, Event::ShortcutPressed,
    Event::KeyReleased, Event::ReleasedOnPreview, Event::Start, Event::Pause, Event::Exit, Event::About,
    Event::BlockingAbout, Event::AboutClosed, Event::StaleTick,
    // After the first 32, so that a byte below 32 means the same event as before strokes came.
    Event::StrokeBegin, Event::StrokeBegin, Event::StrokeMove, Event::StrokeMove, Event::StrokeMove,
    Event::StrokeMove, Event::StrokeMove, Event::StrokeMove, Event::StrokeMove, Event::StrokeLift,
    Event::StrokeLift, Event::StrokeCancel,
};
constexpr int kLateStep = 4;  // ms
constexpr int kModifierBits = VirtualKeys::kShiftMask | VirtualKeys::kCtrlMask | VirtualKeys::kAltMask
                            | VirtualKeys::kOtherMask;
constexpr int kMostTicks = 16;
constexpr int kWholeEvery = 16;
constexpr int kPointers = Fingers::kFingers + 1;
constexpr int kPointerBits = 7;  // of a stroke event's first byte; 5 to 7: the last pointer again

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    // 0 past the end.
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Any of the four modifiers' masks, or none.
    std::int16_t Modifiers(std::uint8_t byte) { return static_cast<std::int16_t>(byte & kModifierBits); }
    std::int16_t Code()
    {
        const int low = Byte();
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | Byte() << 8));
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// What the form must have left, followed event by event.
struct Expected {
    bool started = false;
    bool ended = false;   // the game is over, until the next Start
    bool paused = false;  // the Pause command reads 继续
    bool timerEnabled = false;
    int interval = Intervals::kIntervalAtLoad;
    bool aboutUp = false;
    bool enabledUnderAbout = false;
    bool programEnded = false;  // from Exit until the next Start, as the page shows it
};

enum class Said { Nothing, Started, Landed, Paused, Continued };

// What one event must have done.
struct Outcome {
    bool unchanged = false;  // nothing at all may change
    bool restarts = false;   // the platform's timer is armed for a full interval
    Said said = Said::Nothing;
    bool over = false;
    int removed = 0;
    bool speedStep = false;
    bool programEnded = false;
    bool aboutOpened = false;
    int starts = -1;  // if not -1, exactly how many full intervals started (a stroke's keys)
};

// Everything of the window and the game that an event could change.
struct Snapshot {
    explicit Snapshot(const FormWindow& window)
    {
        const Form& form = window.GetForm();
        const Game& g = form.GameState();
        game = {g.Started(), g.BaseInterval, g.LineCount, g.Score, g.ItemX, g.ItemY, g.ItemKind, g.ItemTurn,
                g.NextKind, g.NextTurn, ModBlock::Speed, ModBlock::StartLine};
        std::memcpy(board, &g.Board, sizeof board);
        std::memcpy(cells, g.ItemCell, sizeof cells);
        timer = {form.Timer().Enabled(), form.Timer().Interval(), form.Timer().Starts(), form.Paused(),
                 form.AboutShown(), form.CanChoose(Command::GamePause)};
        const TestPlatform& p = window.platform;
        platform = {p.armed, p.armedFor, p.arms, p.due, p.aboutBoxes, p.ended};
        labels = p.labels;
        captions = p.captions;
        enabled = p.enabled;
        said = window.voice.said.size();
        well = window.voice.well;
        preview = window.voice.preview;
        lastMessage = form.LastMessage();
        programEnded = form.ProgramEnded();
        endChanges = window.endChanges;
    }

    bool operator==(const Snapshot& other) const
    {
        return game == other.game && std::memcmp(board, other.board, sizeof board) == 0
            && std::memcmp(cells, other.cells, sizeof cells) == 0 && timer == other.timer
            && platform == other.platform && labels == other.labels && captions == other.captions
            && enabled == other.enabled && said == other.said && well == other.well && preview == other.preview
            && lastMessage == other.lastMessage && programEnded == other.programEnded
            && endChanges == other.endChanges;
    }

    struct GameState {
        bool started;
        int base, lines, score, x, y, kind, turn, nextKind, nextTurn, speed, startLine;
        bool operator==(const GameState&) const = default;
    } game;
    unsigned char board[sizeof(WellBoard)];
    int cells[2][4];
    struct TimerState {
        bool enabled;
        int interval, starts;
        bool paused, aboutShown, pauseChoosable;
        bool operator==(const TimerState&) const = default;
    } timer;
    struct PlatformState {
        bool armed;
        int armedFor, arms;
        long long due;
        int aboutBoxes, ended;
        bool operator==(const PlatformState&) const = default;
    } platform;
    decltype(TestPlatform::labels) labels;
    decltype(TestPlatform::captions) captions;
    decltype(TestPlatform::enabled) enabled;
    std::size_t said;
    std::string well, preview, lastMessage;
    bool programEnded;
    int endChanges;
};

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string LabelOf(std::string_view prefix, long long number)
{
    return std::string(prefix) + std::to_string(number);
}

// A key a stroke stands for, as the stroke rules say: an arrow pressed and released on the
// area at once, Down pressed and held, or the held Down released on the area.
struct StrokeKey {
    enum How { Tapped, Held, Let };
    std::int16_t code;
    How how;
};

// The fuzzer's own account of one finger's stroke, from the rules alone (a tap under the slop
// is Up; past it the stroke is settled sideways, down or up by its travel from the start;
// sideways a column per pitch travelled from the start, and Down held once it goes down by a
// pitch from where it went sideways; Down released at the lift unless flicked).
class StrokeModel {
public:
    void Begin(AreaName area, double unitPixels, Gesture::Point at)
    {
        *this = {};
        area_ = area;
        pitch_ = std::max(Drawing::kCellPitch * unitPixels, Gesture::kMinPitch);
        start_ = previous_ = last_ = at;
        settled_ = Settled::Open;
    }

    void Move(Gesture::Point at, std::vector<StrokeKey>& keys)
    {
        previous_ = last_;
        last_ = at;
        const double across = at.x - start_.x;
        const double down = at.y - start_.y;
        if (settled_ == Settled::Open && (std::abs(across) >= Gesture::kSlop || std::abs(down) >= Gesture::kSlop)) {
            if (std::abs(down) > std::abs(across)) {
                settled_ = down > 0 ? Settled::Down : Settled::Nothing;
                if (down > 0)
                    keys.push_back({VirtualKeys::kDown, StrokeKey::Held});
            } else {
                settled_ = Settled::Sideways;
                turnedAt_ = at.y;
            }
        }
        if (settled_ != Settled::Sideways)
            return;
        const int columns = static_cast<int>(std::trunc(across / pitch_));
        for (; columns_ < columns; ++columns_)
            keys.push_back({VirtualKeys::kRight, StrokeKey::Tapped});
        for (; columns_ > columns; --columns_)
            keys.push_back({VirtualKeys::kLeft, StrokeKey::Tapped});
        if (at.y - turnedAt_ >= pitch_) {
            settled_ = Settled::Down;
            keys.push_back({VirtualKeys::kDown, StrokeKey::Held});
        }
    }

    void Lift(double time, std::vector<StrokeKey>& keys)
    {
        const double moving = last_.time - previous_.time;
        const bool flicked = moving > 0 && time - last_.time <= Gesture::kFlickStill
                          && (last_.y - previous_.y) / moving >= Gesture::kFlickSpeed;
        if (settled_ == Settled::Open)
            keys.push_back({VirtualKeys::kUp, StrokeKey::Tapped});
        else if (settled_ == Settled::Down && !flicked)
            keys.push_back({VirtualKeys::kDown, StrokeKey::Let});
        settled_ = Settled::Nothing;
    }

    void Cancel(std::vector<StrokeKey>& keys)
    {
        if (settled_ == Settled::Down)
            keys.push_back({VirtualKeys::kDown, StrokeKey::Let});
        settled_ = Settled::Nothing;
    }

    AreaName Area() const { return area_; }
    double Pitch() const { return pitch_; }
    Gesture::Point Start() const { return start_; }

private:
    enum class Settled { Nothing, Open, Sideways, Down };
    Settled settled_ = Settled::Nothing;
    AreaName area_ = AreaName::GameArea;
    double pitch_ = Gesture::kMinPitch;
    Gesture::Point start_{}, previous_{}, last_{};
    double turnedAt_ = 0;
    int columns_ = 0;
};

class Session {
public:
    Session(FormWindow& window, FreshDrawing& drawing) : window_(window), drawing_(drawing) {}
    void Play(Event event, Input& input);
    // Once the input's last event is over.
    void Finish() { CheckAreas(true); }

private:
    // One event: what it did is checked once it is over.
    template <typename Send>
    void Step(Send deliver);
    Outcome Deliver(Event event, Input& input);
    Outcome Press(std::int16_t code, std::int16_t modifiers);
    Outcome Release(std::int16_t code, AreaName focus);
    // What an arrow key's press and a key's release must do, however they came.
    Outcome Pressed(std::int16_t code);
    Outcome Released(std::int16_t code, AreaName focus);
    Outcome Stroke(Fingers::Phase phase, Input& input);
    // A command, delivered by deliver: from the menu or by its shortcut.
    template <typename Send>
    Outcome Choose(Command command, bool aboutBlocks, Send deliver);
    Outcome Choose(Command command, bool aboutBlocks)
    {
        return Choose(command, aboutBlocks, [&] { window_.Choose(command, aboutBlocks); });
    }
    Outcome CloseAbout();
    Outcome Tick(int late);
    Outcome StaleTick();
    void CheckPromises(const Snapshot& before, const Outcome& outcome);
    void CheckSaid(const Snapshot& before, const Outcome& outcome);
    void CheckAreas(bool whole);
    void CheckShown();

    FormWindow& window_;
    FreshDrawing& drawing_;
    Expected expected_;
    int events_ = 0;
    // The fingers down as the page's fingers hold them, and where each pointer was last.
    struct Finger {
        int pointer = -1;
        StrokeModel stroke;
    };
    Finger fingers_[Fingers::kFingers];
    Gesture::Point pointers_[kPointers]{};
    double clock_ = 0;  // the strokes' time, ms
    int lastPointer_ = 0;

    const Game& game() const { return window_.GetForm().GameState(); }
};

void Session::Play(Event event, Input& input)
{
    if (event == Event::Ticks) {
        const int ticks = 2 + input.Byte() % kMostTicks;
        for (int tick = 0; tick < ticks; ++tick)
            Step([&] { return Tick(0); });
    } else {
        Step([&] { return Deliver(event, input); });
    }
}

template <typename Send>
void Session::Step(Send deliver)
{
    const Snapshot before(window_);
    window_.platform.shown.clear();
    const Outcome outcome = deliver();
    CheckPromises(before, outcome);
}

Outcome Session::Deliver(Event event, Input& input)
{
    switch (event) {
    case Event::Left: return Press(VirtualKeys::kLeft, 0);
    case Event::Right: return Press(VirtualKeys::kRight, 0);
    case Event::Up: return Press(VirtualKeys::kUp, 0);
    case Event::Down: return Press(VirtualKeys::kDown, 0);
    case Event::ModifiedArrow: {
        const std::uint8_t byte = input.Byte();
        return Press(static_cast<std::int16_t>(VirtualKeys::kLeft + byte % 4), input.Modifiers(byte >> 2));
    }
    case Event::DownReleased: return Release(VirtualKeys::kDown, AreaName::GameArea);
    case Event::KeyPressed: {
        const std::int16_t code = input.Code();
        return Press(code, input.Modifiers(input.Byte()));
    }
    case Event::ShortcutPressed: {
        const std::uint8_t byte = input.Byte();
        return Press(kMenu[byte % kMenu.size()].key, byte >= 0xc0 ? input.Modifiers(byte >> 2) : 0);
    }
    case Event::KeyReleased: return Release(input.Code(), AreaName::GameArea);
    case Event::ReleasedOnPreview: return Release(input.Code(), AreaName::NextArea);
    case Event::Start: return Choose(Command::start, false);
    case Event::Pause: return Choose(Command::GamePause, false);
    case Event::Exit: return Choose(Command::qui, false);
    case Event::About: return Choose(Command::abo, false);
    case Event::BlockingAbout: return Choose(Command::abo, true);
    case Event::AboutClosed: return CloseAbout();
    case Event::Tick:
    case Event::Ticks: return Tick(0);
    case Event::LateTick: return Tick(kLateStep * (1 + input.Byte()));
    case Event::StaleTick: return StaleTick();
    case Event::StrokeBegin: return Stroke(Fingers::Phase::Begin, input);
    case Event::StrokeMove: return Stroke(Fingers::Phase::Move, input);
    case Event::StrokeLift: return Stroke(Fingers::Phase::Lift, input);
    case Event::StrokeCancel: return Stroke(Fingers::Phase::Cancel, input);
    }
    return {};
}

Outcome Session::Press(std::int16_t code, std::int16_t modifiers)
{
    // A shortcut's key chooses its command when pressed alone, as the menu shows it; with
    // modifiers it does nothing, but it is still the game's, so that no platform acts on it.
    for (const MenuCommand& entry : kMenu)
        if (entry.key != 0 && entry.key == code) {
            const auto press = [&] { Check(window_.PressKey(code, modifiers), "a menu's shortcut is the game's key"); };
            if (modifiers == 0)
                return Choose(entry.command, false, press);
            press();
            Outcome outcome;
            outcome.unchanged = true;
            return outcome;
        }
    // The arrows steer whatever is held with them.
    const bool arrow = code >= VirtualKeys::kLeft && code <= VirtualKeys::kDown;
    Check(window_.PressKey(code, modifiers) == arrow,
          "a key is the game's exactly when it is an arrow key or a shortcut");
    if (arrow)
        return Pressed(code);
    Outcome outcome;
    outcome.unchanged = true;
    return outcome;
}

Outcome Session::Pressed(std::int16_t code)
{
    Outcome outcome;
    if (!expected_.started || expected_.aboutUp) {
        outcome.unchanged = true;
        return outcome;
    }
    if (code == VirtualKeys::kDown) {
        expected_.interval = Intervals::kFastDropInterval;
        outcome.restarts = expected_.timerEnabled;  // a new interval while it is enabled
    } else {
        // Left, Right and Up disable the timer and enable it again, whatever they did.
        expected_.timerEnabled = true;
        outcome.restarts = true;
    }
    return outcome;
}

Outcome Session::Release(std::int16_t code, AreaName focus)
{
    window_.ReleaseKey(code, focus);
    return Released(code, focus);
}

Outcome Session::Released(std::int16_t code, AreaName focus)
{
    Outcome outcome;
    if (focus != AreaName::GameArea || code != VirtualKeys::kDown || !expected_.started || expected_.aboutUp) {
        outcome.unchanged = true;
        return outcome;
    }
    expected_.interval = game().DropInterval();
    outcome.restarts = expected_.timerEnabled;
    return outcome;
}

Outcome Session::Stroke(Fingers::Phase phase, Input& input)
{
    using Phase = Fingers::Phase;
    const std::uint8_t byte = input.Byte();
    // Half of the events go on with the pointer of the last one, so that strokes go on.
    const int chosen = byte & kPointerBits;
    const int pointer = lastPointer_ = chosen < kPointers ? chosen : lastPointer_;
    // The finger the page's fingers give the event to: a free one for a new stroke, else the
    // first that holds the pointer.
    Finger* finger = nullptr;
    for (Finger& each : fingers_)
        if (each.pointer == (phase == Phase::Begin ? -1 : pointer) && !finger)
            finger = &each;
    Gesture::Point& at = pointers_[pointer];
    std::vector<StrokeKey> keys;
    AreaName area = AreaName::GameArea;
    double unitPixels = 1;
    switch (phase) {
    case Phase::Begin: {
        area = byte & 0x08 ? AreaName::NextArea : AreaName::GameArea;
        unitPixels = (1 + input.Byte() % 32) / 8.0;
        const double x = input.Byte();
        at = {x, static_cast<double>(input.Byte()), clock_};
        if (finger)
            finger->stroke.Begin(area, unitPixels, at);
        break;
    }
    case Phase::Move: {
        const int a = input.Byte();
        const int b = input.Byte();
        const int t = input.Byte();
        const Gesture::Point start = finger ? finger->stroke.Start() : at;
        const double pitch = finger ? finger->stroke.Pitch() : Gesture::kMinPitch;
        switch (byte >> 3 & 3) {
        case 0:  // about the slop from the start, half a pixel at a time
            at = {start.x + (a % 49 - 24) / 2.0, start.y + (b % 49 - 24) / 2.0, clock_ += t};
            break;
        case 1:  // whole and quarter pitches from the start, or a quarter pixel short or past them
            at = {start.x + pitch * (a % 17 - 8) / 4 + (a / 17 % 3 - 1) / 4.0, start.y + pitch * (b % 9 - 2) / 4,
                  clock_ += t};
            break;
        case 2: {  // down at up to twice the flick's speed, soon after the last
            const double time = 1 + t % 40;
            at = {at.x + (b % 9 - 4) / 2.0, at.y + time * Gesture::kFlickSpeed * (a % 13) / 6, clock_ += time};
            break;
        }
        default:  // anywhere near the last
            at = {at.x + static_cast<std::int8_t>(a), at.y + static_cast<std::int8_t>(b), clock_ += t};
            break;
        }
        if (finger)
            finger->stroke.Move(at, keys);
        break;
    }
    case Phase::Lift:
        at.time = clock_ += input.Byte() % 128;
        if (finger)
            finger->stroke.Lift(at.time, keys);
        break;
    case Phase::Cancel:
        if (finger)
            finger->stroke.Cancel(keys);
        break;
    }
    if (finger) {
        area = finger->stroke.Area();
        finger->pointer = phase == Phase::Begin || phase == Phase::Move ? pointer : -1;
    }

    // Where the piece must be once the keys have moved it: a column each way unless a cell is
    // in the way (the board stays as it is while a piece is steered).
    const Game& g = game();
    const bool steering = expected_.started && !expected_.aboutUp;
    int column = g.ItemX;
    bool turns = false;
    for (const StrokeKey& key : keys) {
        turns = turns || key.code == VirtualKeys::kUp;
        const int step = key.code == VirtualKeys::kRight ? 1 : key.code == VirtualKeys::kLeft ? -1 : 0;
        bool free = step != 0 && steering;
        for (int i = 0; i < ModBlock::kCells && free; ++i)
            free = g.Board(column + g.ItemCell[0][i] + step, g.ItemY + g.ItemCell[1][i]) != 1;
        if (free)
            column += step;
    }
    const Snapshot::GameState before = Snapshot(window_).game;
    unsigned char board[sizeof(WellBoard)];
    std::memcpy(board, &g.Board, sizeof board);

    window_.Stroke(area, pointer, phase, at, unitPixels);

    // The keys' outcomes, one after the other.
    Outcome outcome;
    outcome.unchanged = true;
    outcome.starts = 0;
    const auto add = [&](const Outcome& key) {
        outcome.unchanged = outcome.unchanged && key.unchanged;
        outcome.starts += key.restarts ? 1 : 0;
    };
    for (const StrokeKey& key : keys) {
        if (key.how != StrokeKey::Let)
            add(Pressed(key.code));
        if (key.how != StrokeKey::Held)
            add(Released(key.code, area));
    }
    outcome.restarts = outcome.starts > 0;
    Check(g.ItemY == before.y && g.ItemKind == before.kind && std::memcmp(board, &g.Board, sizeof board) == 0,
          "a stroke neither drops nor lands the piece");
    if (!turns) {
        Check(g.ItemX == column, "a stroke moves the piece a column for each Left or Right it stands for");
        Check(g.ItemTurn == before.turn, "only a tap turns the piece");
    }
    return outcome;
}

template <typename Send>
Outcome Session::Choose(Command command, bool aboutBlocks, Send deliver)
{
    deliver();
    Outcome outcome;
    if (expected_.aboutUp) {
        outcome.unchanged = true;
        return outcome;
    }
    switch (command) {
    case Command::start:
        expected_.started = true;
        expected_.ended = false;
        expected_.programEnded = false;
        expected_.paused = false;
        expected_.timerEnabled = true;
        expected_.interval = kBaseInterval;
        outcome.restarts = true;
        outcome.said = Said::Started;
        break;
    case Command::GamePause:
        if (!expected_.started || expected_.ended) {
            outcome.unchanged = true;
            break;
        }
        expected_.paused = !expected_.paused;
        // Continue after a move while paused finds the timer running already.
        outcome.restarts = !expected_.paused && !expected_.timerEnabled;
        expected_.timerEnabled = !expected_.paused;
        outcome.said = expected_.paused ? Said::Paused : Said::Continued;
        break;
    case Command::qui:
        expected_ = {};
        expected_.programEnded = true;
        outcome.programEnded = true;
        break;
    case Command::abo:
        outcome.aboutOpened = true;
        if (aboutBlocks) {
            outcome.restarts = expected_.timerEnabled;
        } else {
            expected_.aboutUp = true;
            expected_.enabledUnderAbout = expected_.timerEnabled;
            expected_.timerEnabled = false;
        }
        break;
    }
    return outcome;
}

Outcome Session::CloseAbout()
{
    window_.CloseAbout();
    Outcome outcome;
    if (!expected_.aboutUp) {
        outcome.unchanged = true;
        return outcome;
    }
    expected_.aboutUp = false;
    expected_.timerEnabled = expected_.enabledUnderAbout;
    outcome.restarts = expected_.timerEnabled;  // a full interval from the close
    return outcome;
}

Outcome Session::Tick(int late)
{
    Outcome outcome;
    if (!window_.platform.armed) {
        outcome.unchanged = true;  // nothing goes off
        return outcome;
    }
    const Game& g = game();
    const bool landing = g.TestBottom() == 1;
    const int lines = g.LineCount;
    const int speed = ModBlock::Speed;
    window_.FireTimer(late);
    outcome.restarts = true;
    if (!landing)
        return outcome;
    outcome.said = Said::Landed;
    outcome.over = g.TestBottom() == 1;
    outcome.removed = g.LineCount - lines;
    outcome.speedStep = ModBlock::Speed > speed;
    expected_.interval = g.DropInterval();
    expected_.timerEnabled = !outcome.over;
    expected_.ended = expected_.ended || outcome.over;
    outcome.restarts = !outcome.over;
    return outcome;
}

Outcome Session::StaleTick()
{
    Outcome outcome;
    outcome.unchanged = true;
    if (!window_.platform.armed)
        window_.FireStaleTimer();
    return outcome;
}

void Session::CheckPromises(const Snapshot& before, const Outcome& outcome)
{
    const Form& form = window_.GetForm();
    const Game& g = game();
    const TestPlatform& platform = window_.platform;

    if (outcome.unchanged)
        Check(Snapshot(window_) == before, "an event that does nothing changes nothing");

    Check(g.Started() == expected_.started, "a game exists from the first Start until the program ends");
    Check(form.AboutShown() == expected_.aboutUp, "the About box is up from its command until it is closed");

    // The timer.
    const DropTimer& timer = form.Timer();
    Check(timer.Enabled() == expected_.timerEnabled, "Timer1 is enabled as it must be");
    Check(timer.Interval() == expected_.interval, "Timer1 holds the interval it must");
    Check(platform.armed == (timer.Enabled() && timer.Interval() > 0),
          "the platform's timer is armed exactly when Timer1 is enabled");
    if (platform.armed)
        Check(platform.armedFor == timer.Interval(), "the platform's timer is armed for Timer1's interval");
    Check((platform.arms > before.platform.arms) == outcome.restarts, "a full interval starts where it must");
    if (outcome.starts >= 0)
        Check(platform.arms - before.platform.arms == outcome.starts,
              "a stroke starts a full interval for each of its keys that starts one");
    if (outcome.restarts)
        Check(platform.due == platform.now + timer.Interval(), "a full interval counts from now");

    // The menu.
    const bool pausable = expected_.started && !expected_.ended;
    Check(form.CanChoose(Command::GamePause) == pausable, "Pause can be chosen exactly while a game runs or is paused");
    Check(platform.Enabled(Command::GamePause) == pausable, "the Pause command is shown enabled exactly when it can be chosen");
    Check(form.Paused() == expected_.paused, "the form is paused exactly when Pause was chosen to pause");
    Check(platform.Caption(Command::GamePause) == (expected_.paused ? kContinueCaption : kPauseCaption),
          "the Pause command reads 继续 exactly while paused");
    for (const MenuCommand& entry : kMenu)
        if (entry.command != Command::GamePause) {
            Check(form.CanChoose(entry.command), "Start, Exit and About can always be chosen");
            Check(platform.Enabled(entry.command), "Start, Exit and About are always shown enabled");
            Check(platform.Caption(entry.command) == entry.caption, "only the Pause command changes its caption");
        }
    Check(platform.ended == before.platform.ended + (outcome.programEnded ? 1 : 0), "Exit ends the program, once");
    Check(form.ProgramEnded() == expected_.programEnded, "the program stands ended from Exit until the next Start");
    Check(window_.endChanges - before.endChanges
              == (outcome.programEnded || before.programEnded != expected_.programEnded ? 1 : 0),
          "the page is told of the end at Exit, and when the next game starts, once each");
    Check(platform.aboutBoxes == before.platform.aboutBoxes + (outcome.aboutOpened ? 1 : 0),
          "About shows one box, only when no box is up");

    // The areas. Only where the drawing or the form changed something can a picture have
    // changed since the last check; the whole of both is compared at every end of a program
    // and every kWholeEvery events, which comparing at every event took half of the time.
    drawing_.Follow(g);
    const bool whole = outcome.programEnded || ++events_ % kWholeEvery == 0;
    CheckAreas(whole);
    // Where a page's program ended, the window keeps its last picture until the next Start.
    if (!outcome.programEnded)
        CheckShown();

    // The labels.
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const std::string_view name = kLabels[i].name;
        if (name != "Labscore" && name != "Labline" && name != "LabSpeed" && name != "LabStartLine")
            Check(platform.labels[i] == kLabels[i].text, "the labels the rules do not write keep their texts");
    }
    if (g.Started()) {
        Check(platform.labels[LabelIndex(Label::Labscore)] == LabelOf(kScorePrefix, g.Score), "the score label");
        Check(platform.labels[LabelIndex(Label::Labline)] == LabelOf(kLinePrefix, g.LineCount), "the row label");
        Check(platform.labels[LabelIndex(Label::LabSpeed)] == LabelOf(kSpeedPrefix, ModBlock::Speed), "the speed label");
        Check(platform.labels[LabelIndex(Label::LabStartLine)] == LabelOf(kStartLinePrefix, ModBlock::StartLine),
              "the level label");
    } else {
        Check(platform.labels == before.labels, "without a game the labels keep what they read");
    }

    CheckSaid(before, outcome);
}

void Session::CheckAreas(bool whole)
{
    const Form& form = window_.GetForm();
    for (const AreaName area : {AreaName::GameArea, AreaName::NextArea}) {
        const ConstPixels record = form.Area(area).Record();
        Rect part = whole ? record.Bounds() : drawing_.Repainted(area);
        if (!whole)
            for (const auto& [where, units] : window_.platform.shown)
                if (where == area)
                    part = Union(part, units);
        Check(drawing_.Matches(area, record, part), "both areas' records are a fresh drawing of the state");
    }
}

void Session::CheckShown()
{
    for (const AreaName area : {AreaName::GameArea, AreaName::NextArea}) {
        Rect shown;
        for (const auto& [where, units] : window_.platform.shown)
            if (where == area)
                shown = Union(shown, units);
        const Rect changed = drawing_.Changed(area);
        Check(changed.Empty() || Intersect(changed, shown) == changed, "every pixel that changed is shown anew");
    }
}

void Session::CheckSaid(const Snapshot& before, const Outcome& outcome)
{
    using namespace SpokenTexts;
    const Form& form = window_.GetForm();
    const Game& g = game();
    const auto& said = window_.voice.said;
    const std::size_t count = said.size() - before.said;
    if (outcome.said == Said::Nothing) {
        Check(count == 0, "an event that is no news says nothing");
    } else {
        Check(count == 1, "news is one message");
        const std::string& message = said.back();
        Check(form.LastMessage() == message, "the last message is the one said");
        const std::string next = std::string(kNext) + SpokenState::PieceName(g.NextKind);
        switch (outcome.said) {
        case Said::Started:
            Check(message.rfind(kGameStarted, 0) == 0, "a new game is said first");
            Check(Contains(message, std::string(kCurrent) + SpokenState::PieceName(g.ItemKind)), "a new game names its piece");
            Check(Contains(message, next), "a new game names the next piece");
            break;
        case Said::Landed:
            Check(!Contains(message, kGameStarted), "a landing is no new game");
            Check(Contains(message, kGameOver) == outcome.over, "the end is said exactly when the game ends");
            if (!outcome.over)
                Check(Contains(message, next), "a landing names the next piece");
            Check(Contains(message, std::string(kRemovedBefore) + std::to_string(outcome.removed) + kRemovedAfter)
                      == (outcome.removed > 0),
                  "the rows removed are said");
            if (outcome.speedStep)
                Check(Contains(message, std::string(kSpeed) + std::to_string(ModBlock::Speed)), "a new speed is said");
            break;
        case Said::Paused: Check(message == kPaused, "a pause is said"); break;
        case Said::Continued: Check(message == kContinued, "continuing is said"); break;
        case Said::Nothing: break;
        }
    }
    // (An event that changes nothing was checked whole already.)
    if (g.Started() && !outcome.unchanged) {
        Check(window_.voice.well == SpokenState::WellDescription(g).View(), "the well's description follows the state");
        Check(window_.voice.preview == SpokenState::PieceName(g.NextKind), "the preview's description follows the state");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made once: the areas' memory is large.
    static FormWindow window;
    static FreshDrawing drawing;
    TakeSeed(data, size);
    window.Open();
    drawing.Reset();
    Session session(window, drawing);
    Input input(data, size);
    while (input.More())
        session.Play(kEvents[input.Byte() % std::size(kEvents)], input);
    session.Finish();
    return 0;
}
