#include <QApplication>

#include <cstdio>

#include "qt/Block1.h"
#include "qt/DisplayCheck.h"

int main(int argc, char* argv[])
{
    DisplayProbe display(argc, argv);
    if (!display.Reachable()) {
        std::fprintf(stderr, "%s\n", NoDisplayLine);
        return 1;
    }
    QApplication application(argc, argv);
    display.Close();
    // Wayland shells find the icon and the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Morvek"));
    Block1 window;
    window.show();
    return QApplication::exec();
}
