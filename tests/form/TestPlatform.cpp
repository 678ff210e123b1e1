#include "tests/form/TestPlatform.h"

// The test program's one platform.
namespace {
TestPlatform& Test(Platform& platform)
{
    return static_cast<TestPlatform&>(platform);
}
}  // namespace

void Platform::ShowArea(DrawingArea area, const Rect& units) { Test(*this).ShowArea(area, units); }
void Platform::SetLabelText(std::size_t index, std::string_view text) { Test(*this).SetLabelText(index, text); }
void Platform::SetCommandCaption(Command command, std::string_view caption) { Test(*this).SetCommandCaption(command, caption); }
void Platform::SetCommandEnabled(Command command, bool enabled) { Test(*this).SetCommandEnabled(command, enabled); }
void Platform::ArmTimer(int milliseconds) { Test(*this).ArmTimer(milliseconds); }
void Platform::DisarmTimer() { Test(*this).DisarmTimer(); }
void Platform::CentreOnScreen() { Test(*this).CentreOnScreen(); }
void Platform::ShowAboutBox() { Test(*this).ShowAboutBox(); }
void Platform::EndProgram() { Test(*this).EndProgram(); }
