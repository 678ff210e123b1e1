#include "win32/Block1.h"

#include "look/Colours.h"
#include "look/Layout.h"
#include "form/VirtualKeys.h"
#include "win32/AboutBox.h"
#include "win32/ColourRef.h"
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

HWND MakeOwner(HINSTANCE instance)
{
    // Never shown; owning the main window keeps it off the taskbar without the tool window's
    // small caption.
    return CreateWindowExW(0, L"STATIC", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

HWND MakeMain(HINSTANCE instance, HWND owner)
{
    return CreateWindowExW(kExStyle, kClass, Wide(WindowTexts::kCaption), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           Layout::kClientSize.width, Layout::kClientSize.height, owner, nullptr, instance, nullptr);
}

// The modifiers held with a key, in the form's masks: Alt from the message itself.
std::int16_t HeldModifiers(const MSG& message)
{
    static_assert(VirtualKeys::kShiftMask == 1 && VirtualKeys::kCtrlMask == 2 && VirtualKeys::kAltMask == 4);
    return static_cast<std::int16_t>((GetKeyState(VK_SHIFT) < 0) | (GetKeyState(VK_CONTROL) < 0) << 1
                                     | (HIWORD(message.lParam) & KF_ALTDOWN) >> 11);
}

}  // namespace

void Block1::Register(HINSTANCE instance)
{
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = Procedure;
    type.hInstance = instance;
    // The small icon too: the system takes the image of its size from the same resource.
    type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(Ids::kIcon));
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = CreateSolidBrush(ColourOf(Colours::kWindowBack));
    type.lpszClassName = kClass;
    RegisterClassExW(&type);
    AreaWindow::Register(instance);
}

Block1::Block1(HINSTANCE instance, Random& random)
    : owner_(MakeOwner(instance))
    , window_(MakeMain(instance, owner_))
    , form_(*this, voice_, random)
    // Created in tab order: the well first, so it has the focus when the window opens.
    , GameArea(instance, window_, Ids::kGameArea, Layout::kGameArea, form_.Area(AreaName::GameArea))
    , NextArea(instance, window_, Ids::kNextArea, Layout::kNextArea, form_.Area(AreaName::NextArea))
    , labels_(window_)
    , focused_(GameArea.Handle())
{
    voice_.Attach(window_);
    SetMenu(window_, menu_.Bar());
    // No input method on the areas, so that a Chinese one never eats an arrow key.
    ImmAssociateContextEx(GameArea.Handle(), nullptr, 0);
    ImmAssociateContextEx(NextArea.Handle(), nullptr, 0);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // At 96 dpi first, where the wrapped label is laid out, then at the window's.
    Rescale(Dpi::kBase);
    Rescale(Dpi::OfWindow(window_));
    form_.Form_Load();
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

int Block1::Run()
{
    for (;;) {
        // Without a timer (none could be made) the wait is for messages alone: a null handle
        // would fail the wait at once, and the loop would spin.
        const HANDLE timer = clock_.Handle();
        const DWORD woke = MsgWaitForMultipleObjectsEx(timer ? 1 : 0, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (timer && woke == WAIT_OBJECT_0) {
            Tick();
            continue;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return static_cast<int>(message.wParam);
            Dispatch(message);
        }
    }
}

void Block1::Dispatch(MSG& message)
{
    // The window's key preview: every key press, whichever area has the focus, with Alt held
    // too (a system key to Windows).
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        if (message.wParam == VK_TAB && message.message == WM_KEYDOWN) {
            SetFocus(Handle(Form::TabTarget(FocusedArea())));
            return;
        }
        // The form chooses a shortcut's command itself; the key goes on to the area, which
        // does nothing with it.
        form_.KeyPressed(static_cast<std::int16_t>(message.wParam), HeldModifiers(message));
    } else if (message.message == WM_KEYUP) {
        // A release on either area, as the area's own handler would hear it.
        const auto code = static_cast<std::int16_t>(message.wParam);
        if (message.hwnd == GameArea.Handle())
            form_.KeyReleased(AreaName::GameArea, code);
        else if (message.hwnd == NextArea.Handle())
            form_.KeyReleased(AreaName::NextArea, code);
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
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
        // kMenu is in the order of Command.
        if (const unsigned entry = LOWORD(wParam) - Ids::kFirstCommand; entry < kMenu.size()) {
            form_.Choose(static_cast<Command>(entry));
            return 0;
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
    case WM_DRAWITEM:
        labels_.Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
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
        if (wParam == kModalPoll && WaitForSingleObject(clock_.Handle(), 0) == WAIT_OBJECT_0)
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
        form_.Form_Unload();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Platform

void Block1::ShowArea(AreaName area, const Rect& units)
{
    (area == AreaName::GameArea ? GameArea : NextArea).Show(units);
}

void Block1::ShowAboutBox()
{
    AboutBox::Show(window_);
    form_.AboutClosed();
}

void Block1::EndProgram()
{
    ExitProcess(0);
}

// The program's one platform is its window.
PLATFORM_CALLS_GO_TO(Block1)
