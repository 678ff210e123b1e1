// The menu and its commands, the drop tick and the end of the program.

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "look/Announcer.h"
#include "look/WindowTexts.h"
#include "qt/AboutBox.h"
#include "qt/Block1.h"
#include "qt/Utf8.h"
#include "qt/a11y/AccessibleMenuItem.h"
#include "rules/Texts.h"

namespace {

QAction* MakeAction(Block1& window, const char* name, std::string_view caption, const QKeySequence& shortcut)
{
    auto* action = new QAction(FromUtf8(caption), &window);
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcut(shortcut);
    return action;
}

}  // namespace

void Block1::BuildActions()
{
    start = MakeAction(*this, "start", WindowTexts::kStart, QKeySequence(Qt::Key_F5));
    connect(start, &QAction::triggered, this, &Block1::start_Click);
    GamePause = MakeAction(*this, "GamePause", kPauseCaption, QKeySequence(Qt::Key_F8));
    GamePause->setEnabled(false);
    connect(GamePause, &QAction::triggered, this, &Block1::GamePause_Click);
    qui = MakeAction(*this, "qui", WindowTexts::kExit, QKeySequence(Qt::Key_F9));
    connect(qui, &QAction::triggered, this, &Block1::qui_Click);
    abo = MakeAction(*this, "abo", WindowTexts::kAbout, QKeySequence());
    connect(abo, &QAction::triggered, this, &Block1::abo_Click);
}

void Block1::BuildMenus()
{
    AccessibleMenuItem::Install();
    GameMenu = menuBar()->addMenu(QString::fromUtf8(WindowTexts::kGameMenu));
    GameMenu->setObjectName(QStringLiteral("Game"));
    GameMenu->addAction(start);
    GameMenu->addAction(GamePause);
    GameMenu->addAction(qui);
    // A command of its own on the menu bar; the bar turns its "&A" into Alt+A.
    menuBar()->addAction(abo);
}

void Block1::Timer1_Timer()
{
    game.Timer1_Timer();
    announcer_->Flush();
}

void Block1::start_Click()
{
    game.start_Click();
    announcer_->Flush();
}

void Block1::GamePause_Click()
{
    if (GamePause->text() == FromUtf8(kContinueCaption)) {
        SetPauseCaption(kPauseCaption);
        Timer1.SetEnabled(true);
        announcer_->PauseToggled(false);
    } else {
        SetPauseCaption(kContinueCaption);
        Timer1.SetEnabled(false);
        announcer_->PauseToggled(true);
    }
    announcer_->Flush();
}

void Block1::qui_Click()
{
    QCoreApplication::exit(0);
}

void Block1::abo_Click()
{
    // The game holds still under the box and goes on as it was.
    const bool running = Timer1.Enabled();
    Timer1.SetEnabled(false);
    const auto box = AboutBox::Make(this);
    RunAboutBox(*box);
    // Not every window manager hands the focus back when the box goes.
    activateWindow();
    Timer1.SetEnabled(running);
}

void Block1::RunAboutBox(QMessageBox& box)
{
    box.exec();
}

void Block1::Form_Unload()
{
}

void Block1::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
    QCoreApplication::exit(0);
}
