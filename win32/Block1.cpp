#include "win32/Block1.h"

#include "look/Colours.h"
#include "look/Drawing.h"
#include "look/Intervals.h"
#include "look/Layout.h"
#include "look/Steering.h"
#include "look/VirtualKeys.h"
#include "look/WindowTexts.h"
#include "rules/ModBlock.h"
#include "rules/Texts.h"
#include "win32/AboutBox.h"
#include "win32/Dpi.h"
#include "win32/Ids.h"
#include "win32/Wide.h"

namespace {

constexpr wchar_t kClass[] = L"MorvekBlock1";
// A fixed dialog frame with the close box only: no sizing border, no minimize or maximize.
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
static_assert(Ids::kAreaFocused == WM_APP);
// Polls the drop timer while a menu or a move runs a modal loop of its own.
constexpr UINT_PTR kModalPoll = 1;

COLORREF ColourOf(Rgb colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

HWND MakeOwner(HINSTANCE instance)
{
    // Never shown; owning the main window keeps it off the taskbar without the tool window's
    // small caption.
    return CreateWindowExW(0, L"STATIC", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

HWND MakeMain(HINSTANCE instance, HWND owner, HMENU menu)
{
    return CreateWindowExW(kExStyle, kClass, Wide(WindowTexts::kCaption), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           Layout::kClientSize.width, Layout::kClientSize.height, owner, menu, instance, nullptr);
}

}  // namespace

void Block1::Register(HINSTANCE instance)
{
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = Procedure;
    type.hInstance = instance;
    type.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(Ids::kIcon), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    type.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(Ids::kIcon), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = CreateSolidBrush(ColourOf(Colours::kWindowBack));
    type.lpszClassName = kClass;
    RegisterClassExW(&type);
    DrawArea::Register(instance);
}

Block1::Block1(HINSTANCE instance, Random& random)
    : owner_(MakeOwner(instance))
    , window_(MakeMain(instance, owner_, nullptr))
    , game(*this, random)
    , Timer1(Intervals::kTimer1Interval)
    // Created in tab order: the well first, so it has the focus when the window opens.
    , GameArea(instance, window_, Ids::kGameArea, Layout::kGameArea, Colours::kAreaBack)
    , NextArea(instance, window_, Ids::kNextArea, Layout::kNextArea, Colours::kAreaBack)
    , labels_(window_, ColourOf(Colours::kWindowBack))
    , focused_(GameArea.Handle())
    , announcer_(game, voice_)
{
    voice_.Attach(window_);
    SetMenu(window_, menu_.Bar());
    // No input method on the areas, so that a Chinese one never eats an arrow key.
    ImmAssociateContextEx(GameArea.Handle(), nullptr, 0);
    ImmAssociateContextEx(NextArea.Handle(), nullptr, 0);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    Rescale(Dpi::OfWindow(window_));
    Form_Load();
    ShowWindow(window_, SW_SHOW);
    SetFocus(GameArea.Handle());
}

void Block1::Rescale(int dpi)
{
    dpi_ = dpi;
    const UnitScale scale(static_cast<double>(dpi) / Dpi::kBase);
    const Size client = scale.ToDevice(Layout::kClientSize);
    const SIZE outer = Dpi::OuterSize({client.width, client.height}, kStyle, kExStyle, dpi);
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps, or a frame the estimate got wrong: the client area decides.
    RECT inside;
    GetClientRect(window_, &inside);
    if (inside.right != client.width || inside.bottom != client.height)
        SetWindowPos(window_, nullptr, 0, 0, outer.cx + client.width - inside.right,
                     outer.cy + client.height - inside.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GameArea.Rescale(scale);
    NextArea.Rescale(scale);
    labels_.Rescale(scale, dpi);
}

void Block1::CentreOnScreen()
{
    RECT outer;
    GetWindowRect(window_, &outer);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    SetWindowPos(window_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Block1::Form_Load()
{
    ModBlock::Speed = 0;
    ModBlock::StartLine = 0;
    ModBlock::BlockColor = Colours::kBlockFace;
    CentreOnScreen();
    ModBlock::InitItemShape();
}

void Block1::Form_Unload()
{
}

int Block1::Run()
{
    for (;;) {
        // Without a timer (none could be made) the wait is for messages alone: a null handle
        // would fail the wait at once, and the loop would spin.
        const HANDLE timer = Timer1.Handle();
        const DWORD woke = MsgWaitForMultipleObjectsEx(timer ? 1 : 0, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woke == WAIT_OBJECT_0) {
            Tick();
            continue;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return static_cast<int>(message.wParam);
            Handle(message);
        }
    }
}

void Block1::Handle(MSG& message)
{
    // The window's key preview: every key press, whichever area has the focus, with Alt held
    // too (a system key to Windows).
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        if (message.wParam == VK_TAB && message.message == WM_KEYDOWN) {
            // Only the two areas take the focus: Tab goes from one to the other.
            SetFocus(focused_ == GameArea.Handle() ? NextArea.Handle() : GameArea.Handle());
            return;
        }
        std::int16_t shift = 0;
        if (GetKeyState(VK_SHIFT) < 0)
            shift |= VirtualKeys::kShiftBit;
        if (GetKeyState(VK_CONTROL) < 0)
            shift |= VirtualKeys::kCtrlBit;
        if (message.message == WM_SYSKEYDOWN)
            shift |= VirtualKeys::kAltBit;
        Form_KeyDown(static_cast<std::int16_t>(message.wParam), shift);
    } else if (message.message == WM_KEYUP && message.hwnd == GameArea.Handle()) {
        GameArea_KeyUp(static_cast<std::int16_t>(message.wParam), 0);
    }
    if (!TranslateAcceleratorW(window_, menu_.Accelerators(), &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    Repaint();
}

void Block1::Tick()
{
    if (Timer1.Due())
        Timer1_Timer();
    Repaint();
}

void Block1::Repaint()
{
    // What the handler drew is repainted once it is done.
    GameArea.Flush();
    NextArea.Flush();
}

LRESULT CALLBACK Block1::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Set once the window's parts exist; what comes before is the system's.
    if (auto* self = reinterpret_cast<Block1*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->Message(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Block1::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case Ids::kStart: start_Click(); return 0;
        case Ids::kPause: GamePause_Click(); return 0;
        case Ids::kExit: qui_Click(); return 0;
        case Ids::kAbout: abo_Click(); return 0;
        default: break;
        }
        break;
    case WM_GETOBJECT: {
        LRESULT element = 0;
        if (voice_.Answer(wParam, lParam, element))
            return element;
        break;
    }
    case WM_CTLCOLORSTATIC:
        return labels_.Colour(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
    case Ids::kAreaFocused:
        focused_ = reinterpret_cast<HWND>(lParam);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            SetFocus(focused_);
        return 0;
    case WM_ENTERMENULOOP:
    case WM_ENTERSIZEMOVE:
        SetTimer(window_, kModalPoll, USER_TIMER_MINIMUM, nullptr);
        return 0;
    case WM_EXITMENULOOP:
    case WM_EXITSIZEMOVE:
        KillTimer(window_, kModalPoll);
        return 0;
    case WM_TIMER:
        if (wParam == kModalPoll && WaitForSingleObject(Timer1.Handle(), 0) == WAIT_OBJECT_0)
            Tick();
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        Rescale(HIWORD(wParam));
        return 0;
    }
    case WM_CLOSE:
        Form_Unload();
        ExitProcess(0);
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void Block1::Form_KeyDown(std::int16_t KeyCode, std::int16_t /*Shift*/)
{
    // A move or a turn changes the columns the well's description gives.
    if (Steering::KeyDown(game, *this, KeyCode))
        announcer_.Flush();
}

void Block1::GameArea_KeyUp(std::int16_t KeyCode, std::int16_t /*Shift*/)
{
    Steering::KeyUp(game, *this, KeyCode);
}

void Block1::Timer1_Timer()
{
    game.Timer1_Timer();
    announcer_.Flush();
}

void Block1::start_Click()
{
    game.start_Click();
    announcer_.Flush();
}

void Block1::GamePause_Click()
{
    if (paused_) {
        SetPauseCaption(kPauseCaption);
        Timer1.SetEnabled(true);
        announcer_.PauseToggled(false);
    } else {
        SetPauseCaption(kContinueCaption);
        Timer1.SetEnabled(false);
        announcer_.PauseToggled(true);
    }
    announcer_.Flush();
}

void Block1::qui_Click()
{
    ExitProcess(0);
}

void Block1::abo_Click()
{
    // The game holds still under the box and goes on as it was.
    const bool running = Timer1.Enabled();
    Timer1.SetEnabled(false);
    AboutBox::Show(window_);
    Timer1.SetEnabled(running);
}

// Screen

void Block1::DrawFrame()
{
    Drawing::DrawFrame(GameArea);
}

void Block1::DrawBack()
{
    Drawing::DrawBack(GameArea, game);
}

void Block1::ShowItem()
{
    Drawing::ShowItem(GameArea, game);
}

void Block1::ClearItem()
{
    Drawing::ClearItem(GameArea, game);
}

void Block1::ShowNextItem()
{
    Drawing::ShowNextItem(NextArea, game);
    announcer_.NextItemShown();
}

void Block1::SetLabel(Label label, std::string_view text)
{
    labels_.SetText(label, text);
    announcer_.LabelSet(label);
}

void Block1::SetTimerInterval(int milliseconds)
{
    Timer1.SetInterval(milliseconds);
}

void Block1::SetTimerEnabled(bool enabled)
{
    Timer1.SetEnabled(enabled);
}

void Block1::SetPauseCaption(std::string_view text)
{
    paused_ = text == kContinueCaption;
    menu_.SetPauseCaption(text);
}

void Block1::SetPauseEnabled(bool enabled)
{
    menu_.SetPauseEnabled(enabled);
    announcer_.PauseEnabled(enabled);
}
