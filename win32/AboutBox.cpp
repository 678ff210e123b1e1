#include "win32/AboutBox.h"

#include "look/WindowTexts.h"
#include "win32/Wide.h"

namespace AboutBox {
namespace {

// Every activation on this thread while the box is up is the box's own: it is modal.
LRESULT CALLBACK Activating(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        // The only button of an MB_OK box, whatever its identifier.
        if (const HWND button = FindWindowExW(reinterpret_cast<HWND>(wParam), nullptr, L"Button", nullptr))
            SetWindowTextW(button, Wide(WindowTexts::kAboutOk));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void Show(HWND owner)
{
    const HHOOK hook = SetWindowsHookExW(WH_CBT, Activating, nullptr, GetCurrentThreadId());
    MessageBoxW(owner, Wide(WindowTexts::kAboutText.data()), Wide(WindowTexts::kAppTitle), MB_OK | MB_ICONINFORMATION);
    if (hook)
        UnhookWindowsHookEx(hook);
}

}  // namespace AboutBox
