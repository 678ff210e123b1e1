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
#include "rules/Texts.h"
#include "window/AppIcon.h"
#include "window/Colours.h"
#include "window/CrispTexts.h"
#include "window/Fonts.h"
#include "window/Layout.h"
#include "window/SkipTaskbar.h"
#include "window/Utf8.h"
#include "window/WindowTexts.h"

namespace {

class FloorWindow : public QMainWindow {
public:
    FloorWindow()
    {
        setWindowTitle(QString::fromUtf8(WindowTexts::kCaption));
        setWindowIcon(AppIcon::Icon());
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        Paint(*this, QPalette::Window, Colours::kWindowBack);

        auto* client = new QWidget(this);
        client->setFixedSize(Layout::kClientSize);
        client->setFont(Fonts::Song(Fonts::kWindowPoints));
        setCentralWidget(client);
        (new ImageArea(Layout::kGameArea, Colours::kAreaBack, Layout::kAreaBorder, client))->setFocus();
        new ImageArea(Layout::kNextArea, Colours::kAreaBack, Layout::kAreaBorder, client);

        Label(client, QString::fromUtf8(WindowTexts::kCredits), Layout::kLabel2, Colours::kCreditsText,
              Fonts::kCreditsPoints)
            ->adjustSize();
        Label(client, QString::fromUtf8(WindowTexts::kInstructions), Layout::kLabel1, Colours::kInstructionsText,
              Fonts::kInstructionsPoints)
            ->setWordWrap(true);
        Label(client, FromUtf8(kStartLinePrefix), Layout::kLabStartLine);
        Label(client, FromUtf8(kSpeedPrefix), Layout::kLabSpeed, Colours::kSpeedText);
        Label(client, FromUtf8(kLinePrefix), Layout::kLabline, Colours::kLineText);
        Label(client, FromUtf8(kScorePrefix), Layout::kLabscore, Colours::kScoreText);
        Label(client, QString::fromUtf8(WindowTexts::kNextLabel), Layout::kLabNext, Colours::kNextText);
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

    static QLabel* Label(QWidget* client, const QString& text, const QRect& box, QRgb colour = 0,
                         double points = 0)
    {
        auto* label = new QLabel(text, client);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(box);
        if (colour != 0)
            Paint(*label, QPalette::WindowText, colour);
        if (points != 0)
            label->setFont(Fonts::Song(points));
        return label;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FloorWindow window;
    window.show();
    return QApplication::exec();
}
