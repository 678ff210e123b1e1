#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "qt/Block1.h"
#include "qt/DescriptorRoom.h"
#include "qt/DisplayCheck.h"
#include "qt/RuntimeDirStandIn.h"
#include "qt/ScaleVariables.h"
#include "qt/ScreenColours.h"
#include "qt/StartMessages.h"
#include "qt/Utf8Ctype.h"

namespace {

constexpr const char* PlatformVariable = "QT_QPA_PLATFORM";

void Say(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

int main(int argc, char* argv[])
{
    // First, before anything takes one.
    if (std::string line; !RoomForDescriptors(line)) {
        Say(line);
        return 1;
    }
    DisplayProbe display(argc, argv);
    if (!display.Reachable()) {
        Say(NoDisplayLine);
        return 1;
    }
    // All before Qt reads the environment, so that starting prints nothing and makes nothing.
    for (const std::string& line : DropUnusableScales())
        Say(line);
    ChooseUtf8Ctype();
    if (display.Platform())
        setenv(PlatformVariable, display.Platform(), 1);
    RuntimeDirStandIn runtimeDir;
    StartMessages messages([](void* standIn) { static_cast<RuntimeDirStandIn*>(standIn)->Release(); }, &runtimeDir);
    QApplication application(argc, argv);
    runtimeDir.Release();
    if (display.Platform())
        unsetenv(PlatformVariable);
    display.Close();
    messages.Release();
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->depth() < FewestColourBits) {
        Say(TooFewColoursLine(screen->depth()));
        return 1;
    }
    // Wayland shells find the icon and the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Morvek"));
    Block1 window;
    window.show();
    return QApplication::exec();
}
