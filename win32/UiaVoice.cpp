#include "win32/UiaVoice.h"

#include "look/WindowTexts.h"
#include "win32/Wide.h"

namespace {

// From the UI Automation headers of Windows 10 1709: a notification of no particular kind,
// where a newer message replaces one not yet spoken.
constexpr int kNotificationKindOther = 4;
constexpr int kNotificationProcessingMostRecent = 3;
constexpr LPARAM kRootObjectId = -25;  // UiaRootObjectId

template <typename Function>
Function Find(HMODULE library, const char* name)
{
    return library ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

}  // namespace

bool UiaVoice::Bind()
{
    if (!bound_) {
        bound_ = true;
        // From the system directory only, never a same-named file beside the program. The flag
        // needs Windows 8 (or 7 with KB2533623); the notifications need Windows 10 anyway.
        const HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        raise_ = Find<Raise>(core, "UiaRaiseNotificationEvent");
        hostOf_ = Find<HostOf>(core, "UiaHostProviderFromHwnd");
        return_ = Find<Return>(core, "UiaReturnRawElementProvider");
        const HMODULE automation = LoadLibraryExW(L"oleaut32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        allocate_ = Find<Allocate>(automation, "SysAllocString");
        free_ = Find<Free>(automation, "SysFreeString");
    }
    return raise_ && hostOf_ && return_ && allocate_ && free_;
}

void UiaVoice::Say(std::string_view message)
{
    last_.Clear();
    last_.Append(message);
    raised_ = false;
    if (!Bind())
        return;
    const BSTR text = allocate_(Wide(message));
    // Every message is of one kind: the game's.
    const BSTR activity = allocate_(Wide(WindowTexts::kAppTitle));
    if (text && activity)
        raised_ = SUCCEEDED(raise_(this, kNotificationKindOther, kNotificationProcessingMostRecent, text, activity));
    free_(text);
    free_(activity);
}

void UiaVoice::Describe(AreaName, std::string_view)
{
    // The areas are plain windows to UI Automation: what the game says goes out with Say.
}

bool UiaVoice::Answer(WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (static_cast<LONG>(lParam) != kRootObjectId || !Bind())
        return false;
    result = return_(window_, wParam, lParam, this);
    return true;
}

HRESULT UiaVoice::QueryInterface(REFIID id, void** object)
{
    if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IRawElementProviderSimple))) {
        *object = static_cast<IRawElementProviderSimple*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT UiaVoice::get_ProviderOptions(ProviderOptions* options)
{
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
}

HRESULT UiaVoice::GetPatternProvider(PATTERNID, IUnknown** provider)
{
    *provider = nullptr;
    return S_OK;
}

HRESULT UiaVoice::GetPropertyValue(PROPERTYID, VARIANT* value)
{
    value->vt = VT_EMPTY;  // every property is the window's own
    return S_OK;
}

HRESULT UiaVoice::get_HostRawElementProvider(IRawElementProviderSimple** host)
{
    return hostOf_ ? hostOf_(window_, host) : E_FAIL;
}
