// The Windows front end under test: the real window of the program, on this thread, with the
// pieces from a fixed clock. Keys go through the same Handle() the message loop calls; the
// timer's ticks are driven directly. Run as: win32_tests DPI [SEED PREFIX]
//   DPI     the dpi the desktop is set to, which the window must follow
//   SEED    what the clock says at every new game
//   PREFIX  where to write both areas' surfaces (PREFIX-before-GameArea.rgb and so on) before
//           and after Start, to compare with the Qt build's for the same seed
// Prints each failed check and exits with the number of failures.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "form/LabelIndex.h"
#include "look/Labels.h"
#include "look/Layout.h"
#include "look/UnitScale.h"
#include "form/VirtualKeys.h"
#include "look/WindowTexts.h"
#include "rules/ModBlock.h"
#include "rules/Random.h"
#include "win32/AreaWindow.h"
#include "win32/Block1.h"
#include "win32/Ids.h"
#include "win32/Wide.h"

namespace {

int failures = 0;

// The menu commands' identifiers, as the menu bar gives them.
constexpr UINT StartId = Ids::kFirstCommand + static_cast<int>(Command::start);
constexpr UINT PauseId = Ids::kFirstCommand + static_cast<int>(Command::GamePause);
constexpr UINT ExitId = Ids::kFirstCommand + static_cast<int>(Command::qui);
constexpr UINT AboutId = Ids::kFirstCommand + static_cast<int>(Command::abo);

void Check(bool ok, const char* what, int line)
{
    if (!ok) {
        std::printf("FAILED line %d: %s\n", line, what);
        ++failures;
    }
}
#define CHECK(condition) Check((condition), #condition, __LINE__)

std::uint64_t seed = 1;

std::uint64_t FixedClock()
{
    return seed;
}

void Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A key as the message loop gets it, through the window's own treatment of it.
void Key(Block1& window, UINT type, WPARAM key, HWND target)
{
    MSG message{target, type, key, 1, GetTickCount(), {}};
    window.Dispatch(message);
}

void Press(Block1& window, WPARAM key)
{
    Key(window, WM_KEYDOWN, key, GetFocus() ? GetFocus() : window.Area(AreaName::GameArea).Handle());
}

RECT InClient(HWND parent, HWND child)
{
    RECT box;
    GetWindowRect(child, &box);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&box), 2);
    return box;
}

bool Same(const RECT& box, const Rect& expected)
{
    return box.left == expected.left && box.top == expected.top && box.right == expected.Right()
           && box.bottom == expected.Bottom();
}

// The caption of a menu item, UTF-16 compared with the UTF-8 we expect.
bool ItemReads(HMENU menu, UINT item, UINT by, const char* expected)
{
    wchar_t text[64];
    GetMenuStringW(menu, item, text, 64, by);
    return std::wcscmp(text, Wide(expected)) == 0;
}

// One item of the game menu as the menu draws it, read by its place: a text command (a
// separator keeps its identifier and state, and shows none of it), its caption and shortcut
// after the tab, and whether it is greyed.
struct ItemSeen {
    UINT id;
    const char* caption;
    const char* shortcut;
    bool enabled;
};

void CheckGameMenu(HWND window, const ItemSeen (&expected)[3], int line)
{
    const HMENU game = GetSubMenu(GetMenu(window), 0);
    const bool rows = GetMenuItemCount(game) == 3;
    Check(rows, "the game menu has three items", line);
    for (int at = 0; rows && at < 3; ++at) {
        const ItemSeen& want = expected[at];
        wchar_t text[64] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = 64;
        const bool read = GetMenuItemInfoW(game, at, TRUE, &item) != 0;
        char wanted[64];
        std::snprintf(wanted, sizeof wanted, "%s\t%s", want.caption, want.shortcut);
        const bool ok = read && item.wID == want.id && (item.fType & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)) == 0
                        && std::wcscmp(text, Wide(wanted)) == 0 && ((item.fState & MFS_GRAYED) == 0) == want.enabled;
        if (!ok) {
            char shown[128];
            WideCharToMultiByte(CP_UTF8, 0, text, -1, shown, sizeof shown, nullptr, nullptr);
            std::printf("  item %d: id %u, type %#x, state %#x, text \"%s\"; expected id %u, \"%s\", %s\n", at,
                        item.wID, item.fType, item.fState, shown, want.id, wanted, want.enabled ? "enabled" : "greyed");
        }
        Check(ok, "a game menu item as drawn", line);
    }
}

// The game menu for the Pause item's caption and state; 开始 and 退出 never change.
void CheckMenuFor(HWND window, const char* pause, bool pauseEnabled, int line)
{
    const ItemSeen expected[3] = {{StartId, "开始", "F5", true},
                                  {PauseId, pause, "F8", pauseEnabled},
                                  {ExitId, "退出", "F9", true}};
    CheckGameMenu(window, expected, line);
}
#define CHECK_MENU(window, pause, enabled) CheckMenuFor((window), (pause), (enabled), __LINE__)

bool PauseEnabled(HWND window)
{
    const HMENU game = GetSubMenu(GetMenu(window), 0);
    return (GetMenuState(game, PauseId, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
}

bool PauseReads(HWND window, const char* caption)
{
    char expected[32];
    std::snprintf(expected, sizeof expected, "%s\tF8", caption);
    return ItemReads(GetSubMenu(GetMenu(window), 0), PauseId, MF_BYCOMMAND, expected);
}

void CheckLayout(const Block1& window, int dpi, bool centred = true)
{
    CHECK(window.DpiNow() == dpi);
    const UnitScale scale(dpi / 96.0);
    RECT client;
    GetClientRect(window.Window(), &client);
    const Size size = scale.ToDevice(Layout::kClientSize);
    CHECK(client.right == size.width && client.bottom == size.height);
    CHECK(Same(InClient(window.Window(), window.Area(AreaName::GameArea).Handle()), scale.ToDevice(Layout::kGameArea)));
    CHECK(Same(InClient(window.Window(), window.Area(AreaName::NextArea).Handle()), scale.ToDevice(Layout::kNextArea)));
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const RECT box = InClient(window.Window(), window.Labels().Handle(i));
        const Rect expected = scale.ToDevice(kLabels[i].box);
        if (kLabels[i].sizedToText)
            CHECK(box.left == expected.left && box.top == expected.top && box.right <= expected.Right()
                  && box.right > box.left);
        else
            CHECK(Same(box, expected));
    }
    // A fixed dialog frame, off the taskbar through its hidden owner.
    const LONG_PTR style = GetWindowLongPtrW(window.Window(), GWL_STYLE);
    CHECK((style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) == 0);
    CHECK((style & WS_SYSMENU) != 0);
    CHECK((GetWindowLongPtrW(window.Window(), GWL_EXSTYLE) & (WS_EX_TOOLWINDOW | WS_EX_APPWINDOW)) == 0);
    CHECK(GetWindow(window.Window(), GW_OWNER) == window.Owner() && !IsWindowVisible(window.Owner()));
    CHECK((GetWindowLongPtrW(window.Area(AreaName::GameArea).Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0);
    if (!centred)
        return;
    // Centred on the screen.
    RECT outer;
    GetWindowRect(window.Window(), &outer);
    CHECK(outer.left == (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
    CHECK(outer.top == (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);
}

// An icon of size pixels square: the look layer's block, opaque.
void CheckIconPicture(HICON icon, int size)
{
    CHECK(icon != nullptr);
    if (!icon)
        return;
    ICONINFO info{};
    GetIconInfo(icon, &info);
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    CHECK(bitmap.bmWidth == size && bitmap.bmHeight == size);
    constexpr int kLargest = 64;
    CHECK(size <= kLargest);
    if (size > kLargest)
        return;
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    static std::uint32_t pixels[kLargest * kLargest];
    const HDC screen = GetDC(nullptr);
    CHECK(GetDIBits(screen, info.hbmColor, 0, size, pixels, &format, DIB_RGB_COLORS) == size);
    ReleaseDC(nullptr, screen);
    CHECK((pixels[0] & 0xffffff) == 0x000000);  // the black edge
    const std::uint32_t face = pixels[(size / 2) * size + size / 2] & 0xffffff;
    if (face != 0x0000ff)
        std::printf("  the face at %d pixels is %06x\n", size, face);
    CHECK(face == 0x0000ff);  // the blue face
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

// The icon resource, at both sizes, as Windows reads it, and the window's icons made from it
// at the system's sizes: the caption's and the task switcher's.
void CheckIcon(HINSTANCE instance, const Block1& window)
{
    for (const int size : {16, 32}) {
        const auto icon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(Ids::kIcon), IMAGE_ICON, size, size, 0));
        CheckIconPicture(icon, size);
        DestroyIcon(icon);
    }
    CheckIconPicture(reinterpret_cast<HICON>(GetClassLongPtrW(window.Window(), GCLP_HICON)), GetSystemMetrics(SM_CXICON));
    CheckIconPicture(reinterpret_cast<HICON>(GetClassLongPtrW(window.Window(), GCLP_HICONSM)),
                     GetSystemMetrics(SM_CXSMICON));
}

void CheckMenuBeforeStart(const Block1& window)
{
    const HMENU bar = GetMenu(window.Window());
    CHECK(ItemReads(bar, 0, MF_BYPOSITION, WindowTexts::kGameMenu));
    CHECK(ItemReads(bar, 1, MF_BYPOSITION, WindowTexts::kAbout));
    const HMENU game = GetSubMenu(bar, 0);
    CHECK(ItemReads(game, StartId, MF_BYCOMMAND, "开始\tF5"));
    CHECK(ItemReads(game, ExitId, MF_BYCOMMAND, "退出\tF9"));
    CHECK_MENU(window.Window(), "暂停", false);
    CHECK(!window.TheForm().Timer().Enabled() && window.TheForm().Timer().Interval() == 250);
    CHECK(GetFocus() == window.Area(AreaName::GameArea).Handle());
}

// Each label says what the look layer gives it; the instructions' line breaks, and the spaces
// that hang at a break, are the front end's.
void CheckLabelTexts(const Block1& window)
{
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        wchar_t shown[256];
        GetWindowTextW(window.Labels().Handle(i), shown, 256);
        const Wide expected(kLabels[i].text);
        const wchar_t* a = shown;
        const wchar_t* b = expected.Text();
        bool same = true;
        while (same && (*a || *b)) {
            while (*a == L' ' || *a == L'\r' || *a == L'\n')
                ++a;
            while (*b == L' ')
                ++b;
            same = *a == *b;
            if (*a)
                ++a;
            if (*b)
                ++b;
        }
        if (!same)
            std::printf("  label %s reads otherwise\n", kLabels[i].name);
        CHECK(same);
    }
}

// With the test prefix's 宋体, the instructions break where the Qt build breaks them (before
// 请, after the opening quote's word, after the comma), at every dpi: laid out at 96 dpi, their
// lines stand the font's 14 pixels apart there.
void CheckInstructionLines(const Block1& window)
{
    const wchar_t* expected[] = {L"说明：", L"请使用小键盘", L"的“箭头”方向盘", L"控制方块的移动，", L"祝您玩得开心！"};
    const std::size_t index = LabelIndex("Label1");
    wchar_t text[256];
    GetWindowTextW(window.Labels().Handle(index), text, 256);
    CHECK(window.Labels().LineCount() == 5);
    for (std::size_t i = 0; i < window.Labels().LineCount() && i < 5; ++i) {
        const WrappedLine& line = window.Labels().Lines()[i];
        const bool same = line.to - line.from == std::wcslen(expected[i])
                          && std::wcsncmp(text + line.from, expected[i], line.to - line.from) == 0;
        if (!same || line.top != static_cast<int>(i) * 14) {
            char shown[128];
            const int length = WideCharToMultiByte(CP_UTF8, 0, text + line.from, static_cast<int>(line.to - line.from),
                                                   shown, sizeof shown - 1, nullptr, nullptr);
            shown[length] = '\0';
            std::printf("  line %d reads %s at %d\n", static_cast<int>(i), shown, line.top);
        }
        CHECK(same && line.top == static_cast<int>(i) * 14);
    }
}

void CheckKeysBeforeStart(Block1& window)
{
    const int starts = window.TheForm().Timer().Starts();
    for (const WPARAM key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN})
        Press(window, key);
    CHECK(window.TheForm().Timer().Starts() == starts && !window.TheForm().Timer().Enabled() && window.TheForm().Timer().Interval() == 250);
}

void CheckStart(Block1& window)
{
    Press(window, VK_F5);  // the accelerator
    CHECK(window.TheForm().GameState().Started());
    CHECK(window.TheForm().Timer().Enabled() && window.TheForm().Timer().Interval() == 300);
    CHECK(window.Clock().Armed());
    CHECK_MENU(window.Window(), "暂停", true);
    wchar_t text[32];
    GetWindowTextW(window.Labels().Handle(LabelIndex("Labscore")), text, 32);
    CHECK(std::wcscmp(text, L"得分:0") == 0);
    GetWindowTextW(window.Labels().Handle(LabelIndex("LabSpeed")), text, 32);
    CHECK(std::wcscmp(text, L"速度:0") == 0);
    // A new game is news to a screen reader; whether Wine passes it on is its own affair.
    CHECK(window.Voice().LastMessage().substr(0, 15) == "新游戏开始");
    std::printf("new game message (%s): %.*s\n", window.Voice().Raised() ? "raised" : "not raised",
                static_cast<int>(window.Voice().LastMessage().size()), window.Voice().LastMessage().data());
}

void CheckKeys(Block1& window)
{
    struct Case {
        WPARAM key;
        int column;  // the move it makes, if there is room
        bool restarts;
    };
    // Each of Left, Right and Up restarts the interval; Shift does not matter.
    for (const Case& c : {Case{VK_LEFT, -1, true}, Case{VK_RIGHT, +1, true}, Case{VK_UP, 0, true}}) {
        const int x = window.TheForm().GameState().ItemX;
        const int starts = window.TheForm().Timer().Starts();
        Press(window, c.key);
        CHECK(window.TheForm().GameState().ItemX == x + c.column || c.key == VK_UP);
        CHECK(window.TheForm().Timer().Starts() == starts + 1 && window.TheForm().Timer().Enabled());
    }
    // With Alt held an arrow is a system key to Windows, and acts all the same.
    const int before = window.TheForm().GameState().ItemX;
    Key(window, WM_SYSKEYDOWN, VK_RIGHT, window.Area(AreaName::GameArea).Handle());
    CHECK(window.TheForm().GameState().ItemX == before + 1);
    Key(window, WM_SYSKEYDOWN, VK_LEFT, window.Area(AreaName::GameArea).Handle());
    const int turn = window.TheForm().GameState().ItemTurn;
    Press(window, 'A');  // not an arrow
    CHECK(window.TheForm().GameState().ItemTurn == turn && window.TheForm().Timer().Interval() == 300);
    // Down: the fast drop until it is released on the well.
    Press(window, VK_DOWN);
    CHECK(window.TheForm().Timer().Interval() == 10 && window.TheForm().Timer().Enabled());
    Key(window, WM_KEYUP, VK_DOWN, window.Area(AreaName::NextArea).Handle());
    CHECK(window.TheForm().Timer().Interval() == 10);
    Key(window, WM_KEYUP, VK_DOWN, window.Area(AreaName::GameArea).Handle());
    CHECK(window.TheForm().Timer().Interval() == 300);
    // Tab takes the focus to the preview and back; the keys still reach the game there.
    Press(window, VK_TAB);
    CHECK(GetFocus() == window.Area(AreaName::NextArea).Handle());
    const int starts = window.TheForm().Timer().Starts();
    Press(window, VK_LEFT);
    CHECK(window.TheForm().Timer().Starts() == starts + 1);
    Press(window, VK_TAB);
    CHECK(GetFocus() == window.Area(AreaName::GameArea).Handle());
}

void CheckTicksAndPause(Block1& window)
{
    const int row = window.TheForm().GameState().ItemY;
    window.Tick();
    CHECK(window.TheForm().GameState().ItemY == row + 1 && window.TheForm().Timer().Enabled());
    Press(window, VK_F8);
    CHECK(PauseReads(window.Window(), "继续") && !window.TheForm().Timer().Enabled() && !window.Clock().Armed());
    CHECK_MENU(window.Window(), "继续", true);
    window.Tick();  // a tick that was due as it paused does nothing
    CHECK(window.TheForm().GameState().ItemY == row + 1);
    Press(window, VK_F8);
    CHECK(PauseReads(window.Window(), "暂停") && window.TheForm().Timer().Enabled() && window.TheForm().Timer().Interval() == 300);
    // A key while paused sets the game running; the caption stays.
    Press(window, VK_F8);
    Press(window, VK_RIGHT);
    CHECK(window.TheForm().Timer().Enabled() && PauseReads(window.Window(), "继续"));
    Press(window, VK_F8);
    CHECK(PauseReads(window.Window(), "暂停"));
}

void CheckGameOver(Block1& window)
{
    for (int tick = 0; tick < 5000 && PauseEnabled(window.Window()); ++tick)
        window.Tick();
    CHECK(!PauseEnabled(window.Window()) && !window.TheForm().Timer().Enabled());
    CHECK_MENU(window.Window(), "暂停", false);
    Press(window, VK_F8);  // disabled: nothing
    CHECK(!window.TheForm().Timer().Enabled() && PauseReads(window.Window(), "暂停"));
    Press(window, VK_F5);
    CHECK(PauseEnabled(window.Window()) && window.TheForm().Timer().Enabled() && window.TheForm().GameState().Score == 0);
}

// The About box is modal: what the test sees of it, it sees from inside its loop.
struct AboutSeen {
    bool found = false;
    wchar_t button[32] = {};
    bool icon = false;
    bool timerHeld = false;
};

AboutSeen* seen = nullptr;
const Block1* aboutWindow = nullptr;

LRESULT CALLBACK Observer(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_APP)
        return DefWindowProcW(window, message, wParam, lParam);
    const HWND box = FindWindowW(L"#32770", L"Morvek");
    if (box) {
        seen->found = true;
        const HWND button = FindWindowExW(box, nullptr, L"Button", nullptr);
        GetWindowTextW(button, seen->button, 32);
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                seen->icon = true;
        seen->timerHeld = !aboutWindow->TheForm().Timer().Enabled();
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return 0;
}

void CheckAbout(Block1& window)
{
    WNDCLASSW type{};
    type.lpfnWndProc = Observer;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"AboutObserver";
    RegisterClassW(&type);
    const HWND observer = CreateWindowW(L"AboutObserver", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    AboutSeen about;
    seen = &about;
    aboutWindow = &window;
    const bool running = window.TheForm().Timer().Enabled();
    PostMessageW(observer, WM_APP, 0, 0);
    SendMessageW(window.Window(), WM_COMMAND, AboutId, 0);
    CHECK(about.found);
    CHECK(std::wcscmp(about.button, L"确定") == 0);
    CHECK(about.icon);
    CHECK(about.timerHeld);
    CHECK(window.TheForm().Timer().Enabled() == running);
    DestroyWindow(observer);
}

// What the area shows on screen, read back through its window.
bool ScreenShowsSurface(const AreaWindow& area)
{
    UpdateWindow(area.Handle());
    const ConstPixels surface = area.Record().Surface();
    const HDC source = GetDC(area.Handle());
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, surface.width, -surface.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP copy = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC memory = CreateCompatibleDC(source);
    SelectObject(memory, copy);
    BitBlt(memory, 0, 0, surface.width, surface.height, source, 0, 0, SRCCOPY);
    GdiFlush();
    bool same = true;
    const auto* shown = static_cast<const std::uint32_t*>(bits);
    for (int y = 0; y < surface.height && same; ++y)
        for (int x = 0; x < surface.width; ++x)
            if ((shown[y * surface.width + x] & 0xffffff) != (surface.Row(y)[x] & 0xffffff)) {
                std::printf("  %d,%d on screen %06x, drawn %06x\n", x, y, shown[y * surface.width + x] & 0xffffff,
                            surface.Row(y)[x] & 0xffffff);
                same = false;
                break;
            }
    DeleteDC(memory);
    DeleteObject(copy);
    ReleaseDC(area.Handle(), source);
    return same;
}

// A move to a monitor of another dpi: the window, its parts and its fonts follow, and the
// device pictures are drawn anew from the records, which stay as they were.
void CheckDpiChange(Block1& window, int from, int to)
{
    const ConstPixels record = window.Area(AreaName::GameArea).Record().Record();
    const std::uint32_t corner = record.Row(3)[3];
    // The system suggests a place on the new monitor; the top left keeps all of it on screen.
    RECT outer;
    GetWindowRect(window.Window(), &outer);
    OffsetRect(&outer, -outer.left, -outer.top);
    SendMessageW(window.Window(), WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&outer));
    Pump();
    CheckLayout(window, to, false);
    CHECK(window.Area(AreaName::GameArea).Record().Record().Row(3)[3] == corner);
    for (const bool next : {false, true}) {
        const AreaWindow& area = window.Area(next ? AreaName::NextArea : AreaName::GameArea);
        const ConstPixels units = area.Record().Record();
        const ConstPixels shown = area.Record().Surface();
        const UnitScale scale(to / 96.0);
        CHECK(shown.width == scale.ToDevice(units.width) && shown.height == scale.ToDevice(units.height));
        // Every device pixel is the unit pixel it covers.
        bool same = true;
        for (int y = 0; y < units.height && same; ++y)
            for (int x = 0; x < units.width && same; ++x)
                same = scale.ToDevice(x) == scale.ToDevice(x + 1) || scale.ToDevice(y) == scale.ToDevice(y + 1)
                       || shown.Row(scale.ToDevice(y))[scale.ToDevice(x)] == units.Row(y)[x];
        CHECK(same);
        CHECK(ScreenShowsSurface(area));
    }
    SendMessageW(window.Window(), WM_DPICHANGED, MAKEWPARAM(from, from), reinterpret_cast<LPARAM>(&outer));
    Pump();
    CheckLayout(window, from, false);
}

// The record as 8-bit RGB, top row first, for comparing with the Qt build's.
void WriteSurface(const char* prefix, const char* when, const char* name, const AreaWindow& area)
{
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "%s-%s-%s.rgb", prefix, when, name);
    std::FILE* file = std::fopen(path, "wb");
    if (!file) {
        CHECK(file != nullptr);
        return;
    }
    const ConstPixels record = area.Record().Record();
    for (int y = 0; y < record.height; ++y)
        for (int x = 0; x < record.width; ++x) {
            const std::uint32_t pixel = record.Row(y)[x];
            const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                          static_cast<unsigned char>(pixel >> 8), static_cast<unsigned char>(pixel)};
            std::fwrite(rgb, 1, 3, file);
        }
    std::fclose(file);
}

}  // namespace

int main(int argc, char** argv)
{
    const int dpi = argc > 1 ? std::atoi(argv[1]) : 96;
    if (argc > 2)
        seed = std::strtoull(argv[2], nullptr, 10);
    const char* surfaces = argc > 3 ? argv[3] : nullptr;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    Block1::Register(instance);
    ClockRandom random(FixedClock);
    Block1 window(instance, random);
    SetForegroundWindow(window.Window());
    Pump();

    CheckLayout(window, dpi);
    CheckIcon(instance, window);
    CheckMenuBeforeStart(window);
    CheckLabelTexts(window);
    CheckInstructionLines(window);
    CheckKeysBeforeStart(window);
    if (surfaces) {
        WriteSurface(surfaces, "before", "GameArea", window.Area(AreaName::GameArea));
        WriteSurface(surfaces, "before", "NextArea", window.Area(AreaName::NextArea));
    }
    CheckStart(window);
    Pump();
    CHECK(ScreenShowsSurface(window.Area(AreaName::GameArea)));
    CHECK(ScreenShowsSurface(window.Area(AreaName::NextArea)));
    if (surfaces) {
        WriteSurface(surfaces, "after", "GameArea", window.Area(AreaName::GameArea));
        WriteSurface(surfaces, "after", "NextArea", window.Area(AreaName::NextArea));
    }
    CheckDpiChange(window, dpi, dpi == 96 ? 144 : 96);
    CheckKeys(window);
    CheckTicksAndPause(window);
    CheckAbout(window);
    CheckGameOver(window);
    std::printf("win32_tests at %d dpi: %d failed\n", dpi, failures);
    return failures;
}
