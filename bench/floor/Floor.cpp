// The floor: the cheapest Qt Widgets program that shows the game's window (its flags, icon,
// menu bar, labels and two image-backed areas) and does nothing else. No game, no timer.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "bench/floor/ImageArea.h"
#include "look/Colours.h"
#include "look/Labels.h"
#include "look/Layout.h"
#include "look/WindowTexts.h"
#include "qt/AppIcon.h"
#include "qt/CrispTexts.h"
#include "qt/Fonts.h"
#include "qt/LookTypes.h"
#include "qt/SkipTaskbar.h"
#include "qt/Utf8.h"
#include "qt/Utf8Ctype.h"
#include "rules/Texts.h"

namespace {

class FloorWindow : public QMainWindow {
public:
    FloorWindow()
    {
        setWindowTitle(QString::fromUtf8(WindowTexts::kCaption));
        setWindowIcon(AppIcon::Icon());
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        Paint(*this, QPalette::Window, ToQRgb(Colours::kWindowBack));

        auto* client = new QWidget(this);
        client->setFixedSize(ToQSize(Layout::kClientSize));
        client->setFont(Fonts::Song(Fonts::kWindowPoints));
        setCentralWidget(client);
        const QRgb back = ToQRgb(Colours::kAreaBack);
        (new ImageArea(ToQRect(Layout::kGameArea), back, Layout::kAreaBorder, client))->setFocus();
        new ImageArea(ToQRect(Layout::kNextArea), back, Layout::kAreaBorder, client);

        for (const LabelLook& look : kLabels)
            Label(client, look);
        new CrispTexts(*client);  // drawn from the face's strikes, as the game draws them

        Fonts::PutSongBehindDesktopFonts();  // the menus' Chinese in Song, as the game has it
        QMenu* game = menuBar()->addMenu(QString::fromUtf8(WindowTexts::kGameMenu));
        game->addAction(QString::fromUtf8(WindowTexts::kStart))->setShortcut(QKeySequence(Qt::Key_F5));
        QAction* pause = game->addAction(FromUtf8(kPauseCaption));
        pause->setShortcut(QKeySequence(Qt::Key_F8));
        pause->setEnabled(false);
        game->addAction(QString::fromUtf8(WindowTexts::kExit))->setShortcut(QKeySequence(Qt::Key_F9));
        menuBar()->addAction(QString::fromUtf8(WindowTexts::kAbout));

        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();
        if (const QScreen* display = screen()) {
            const QRect whole = display->geometry();
            const QSize outer = frameGeometry().size();
            move(whole.left() + (whole.width() - outer.width()) / 2, whole.top() + (whole.height() - outer.height()) / 2);
        }
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        SkipTaskbar(*this);
        QMainWindow::showEvent(event);
        activateWindow();
    }

private:
    static void Paint(QWidget& widget, QPalette::ColorRole role, QRgb colour)
    {
        QPalette colours = widget.palette();
        colours.setColor(role, QColor::fromRgb(colour));
        widget.setPalette(colours);
    }

    static void Label(QWidget* client, const LabelLook& look)
    {
        auto* label = new QLabel(FromUtf8(look.text), client);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(ToQRect(look.box));
        if (look.ownColour)
            Paint(*label, QPalette::WindowText, ToQRgb(look.colour));
        if (look.points != Fonts::kWindowPoints)
            label->setFont(Fonts::Song(look.points));
        if (look.wordWrap)
            label->setWordWrap(true);
        if (look.sizedToText)
            label->adjustSize();
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    // As the game starts: quiet, and on the same locale.
    ChooseUtf8Ctype();
    QApplication application(argc, argv);
    FloorWindow window;
    window.show();
    return QApplication::exec();
}
