#include <QApplication>

#include "window/Block1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Block1 window;
    window.show();
    return QApplication::exec();
}
