// The Windows drop timer's beat in a running game, with the program's own window and the same
// wait as its message loop: at the 300 ms interval of speed 0 and while Down is held (10 ms).
// A period counts only when the tick before it armed the timer itself with the same interval;
// a restart from outside (Down pressed again after a landing, a new game) is left out.
// Its floor is the same timer and wait with no game. Prints one JSON object: the periods'
// distance from the interval, median and p99, in ms.

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "rules/Random.h"
#include "win32/Block1.h"
#include "win32/WaitableClock.h"

namespace {

constexpr std::size_t kSlowPeriods = 100;   // 30 s at 300 ms
constexpr std::size_t kFastPeriods = 1000;  // 10 s at 10 ms

std::uint64_t Seed()
{
    return 99;
}

double Now()
{
    static LARGE_INTEGER frequency{};
    if (frequency.QuadPart == 0)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Quantile(std::vector<double> errors, double q)
{
    if (errors.empty())
        return NAN;
    std::sort(errors.begin(), errors.end());
    const auto at = static_cast<std::size_t>(std::ceil(q * static_cast<double>(errors.size()))) - 1;
    return errors[std::min(at, errors.size() - 1)];
}

void Press(Block1& window, UINT type, WPARAM key)
{
    MSG message{window.Area(AreaName::GameArea).Handle(), type, key, 1, 0, {}};
    window.Dispatch(message);
}

std::vector<double> Run(Block1& window, bool fastDrop, std::size_t wanted)
{
    std::vector<double> errors;
    const int interval = fastDrop ? 10 : 300;
    window.TheForm().start_Click();
    double last = 0;
    bool armed = false;
    const double giveUp = Now() + 3.0 * static_cast<double>(wanted) * interval;
    while (errors.size() < wanted && Now() < giveUp) {
        if (!window.TheForm().Timer().Enabled())
            window.TheForm().start_Click();  // the game ended: a new one
        if (fastDrop && window.TheForm().Timer().Interval() != 10) {
            Press(window, WM_KEYDOWN, VK_DOWN);  // after a landing, Down again
            armed = false;
        }
        const HANDLE timer = window.Clock().Handle();
        const DWORD woke = MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woke == WAIT_OBJECT_0) {
            const double now = Now();
            if (armed && window.TheForm().Timer().Interval() == interval)
                errors.push_back(std::fabs(now - last - interval));
            last = now;
            const int starts = window.TheForm().Timer().Starts();
            window.Tick();
            armed = window.TheForm().Timer().Starts() == starts + 1 && window.TheForm().Timer().Interval() == interval;
            continue;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            window.Dispatch(message);
    }
    if (fastDrop)
        Press(window, WM_KEYUP, VK_DOWN);
    return errors;
}

// The floor: the same timer and wait with no game, restarted at each tick as a tick does.
std::vector<double> RunBare(int interval, std::size_t wanted)
{
    WaitableClock timer;
    timer.Arm(interval);
    std::vector<double> errors;
    double last = Now();
    const HANDLE handle = timer.Handle();
    while (errors.size() < wanted) {
        if (MsgWaitForMultipleObjectsEx(1, &handle, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) != WAIT_OBJECT_0) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            continue;
        }
        const double now = Now();
        errors.push_back(std::fabs(now - last - interval));
        last = now;
        timer.Disarm();
        timer.Arm(interval);
    }
    return errors;
}

void Print(const char* name, const std::vector<double>& errors, bool lastOne)
{
    std::printf("  \"%s\": {\"n\": %zu, \"median_ms\": %.4f, \"p99_ms\": %.4f}%s\n", name, errors.size(),
                Quantile(errors, 0.5), Quantile(errors, 0.99), lastOne ? "" : ",");
}

}  // namespace

int main()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    Block1::Register(instance);
    ClockRandom random(Seed);
    Block1 window(instance, random);
    const std::vector<double> slow = Run(window, false, kSlowPeriods);
    const std::vector<double> fast = Run(window, true, kFastPeriods);
    const std::vector<double> bareSlow = RunBare(300, kSlowPeriods);
    const std::vector<double> bareFast = RunBare(10, kFastPeriods);
    std::printf("{\n");
    Print("win32_game_300", slow, false);
    Print("win32_bare_300", bareSlow, false);
    Print("win32_game_10", fast, false);
    Print("win32_bare_10", bareFast, true);
    std::printf("}\n");
    return 0;
}
