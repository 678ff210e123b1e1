#include <QApplication>

#include <cstdio>

#include "qt/Block1.h"
#include "qt/DisplayCheck.h"
#include "qt/RuntimeDirStandIn.h"
#include "qt/Utf8Ctype.h"

int main(int argc, char* argv[])
{
    DisplayProbe display(argc, argv);
    if (!display.Reachable()) {
        std::fprintf(stderr, "%s\n", NoDisplayLine);
        return 1;
    }
    // Both before Qt reads the environment, so that starting prints nothing and makes nothing.
    ChooseUtf8Ctype();
    RuntimeDirStandIn runtimeDir;
    QApplication application(argc, argv);
    runtimeDir.Release();
    display.Close();
    // Wayland shells find the icon and the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Morvek"));
    Block1 window;
    window.show();
    return QApplication::exec();
}
