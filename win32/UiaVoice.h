#pragma once
// The game's messages for a screen reader, as UI Automation notifications from the main window
// (UiaRaiseNotificationEvent: Windows 10 1709 and later). The functions are looked up at run
// time, when the first message goes out or a client first asks for the window; where they are
// missing the messages go nowhere. The labels, being static controls, are read either way.

#include <windows.h>

#include <uiautomationcore.h>

#include "look/TextBuffer.h"
#include "look/Voice.h"

class UiaVoice final : public Voice, private IRawElementProviderSimple {
public:
    void Say(std::string_view message) override;
    void Describe(AreaName area, std::string_view text) override;

    void Attach(HWND window) { window_ = window; }
    // WM_GETOBJECT: the window's own element, which the notifications come from.
    bool Answer(WPARAM wParam, LPARAM lParam, LRESULT& result);

    // The last message said, and whether it went out as a notification.
    std::string_view LastMessage() const { return last_.View(); }
    bool Raised() const { return raised_; }

private:
    using Raise = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);
    using HostOf = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
    using Return = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
    using Allocate = BSTR(WINAPI*)(const OLECHAR*);
    using Free = void(WINAPI*)(BSTR);

    bool Bind();

    // IRawElementProviderSimple: an element of its own that defers to the window's.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }  // lives as long as the window
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override;

    HWND window_ = nullptr;
    bool bound_ = false;
    Raise raise_ = nullptr;
    HostOf hostOf_ = nullptr;
    Return return_ = nullptr;
    Allocate allocate_ = nullptr;
    Free free_ = nullptr;
    bool raised_ = false;
    TextBuffer last_;
};
