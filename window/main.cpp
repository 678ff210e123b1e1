#include <QApplication>

#include <cstdio>

#include "window/Block1.h"
#include "window/DisplayCheck.h"

int main(int argc, char* argv[])
{
    if (!DisplayReachable(argc, argv)) {
        std::fprintf(stderr, "%s\n", NoDisplayLine);
        return 1;
    }
    QApplication application(argc, argv);
    // Wayland shells find the icon and the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Morvek"));
    Block1 window;
    window.show();
    return QApplication::exec();
}
