#include <QApplication>

#include "window/Block1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Wayland shells find the icon and the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Morvek"));
    Block1 window;
    window.show();
    return QApplication::exec();
}
