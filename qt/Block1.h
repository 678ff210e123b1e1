#pragma once
// The program's one window. It owns the game and the drop timer and is the game's screen:
// the rules draw, write the labels and drive the timer and the Pause command through it.

#include <QMainWindow>
#include <cstdint>
#include <memory>

#include "rules/Game.h"
#include "rules/Random.h"
#include "rules/Screen.h"
#include "qt/DropTimer.h"

class AccessibleVoice;
class Announcement;
class Announcer;
class DrawArea;
class QAction;
class QLabel;
class QMenu;
class QMessageBox;
struct LabelLook;

class Block1 : public QMainWindow, public Screen {
public:
    Block1();
    // Games draw their random numbers from random, which must outlive the window.
    explicit Block1(Random& random);
    ~Block1() override;

    Game& GameState() { return game; }
    DropTimer& Timer() { return Timer1; }

    // Screen
    void DrawFrame() override;
    void DrawBack() override;
    void ShowItem() override;
    void ClearItem() override;
    void ShowNextItem() override;
    void SetLabel(Label label, std::string_view text) override;
    void SetTimerInterval(int milliseconds) override;
    void SetTimerEnabled(bool enabled) override;
    void SetPauseCaption(std::string_view text) override;
    void SetPauseEnabled(bool enabled) override;

protected:
    // Shows the About box until it is closed; tests look at the box instead.
    virtual void RunAboutBox(QMessageBox& box);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Block1(std::unique_ptr<Random> ownRandom, Random* random);

    void BuildControls();
    QLabel* AddLabel(const LabelLook& look);
    void BuildActions();
    void BuildMenus();
    void CentreOnScreen();
    void KeepCentred();

    void Form_Load();
    void Form_Unload();
    void Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift);
    void GameArea_KeyUp(std::int16_t KeyCode, std::int16_t Shift);
    void Timer1_Timer();
    void start_Click();
    void GamePause_Click();
    void qui_Click();
    void abo_Click();

    QSize centredFor_;  // the outer size the window was last centred for

    std::unique_ptr<Random> ownRandom_;
    Game game;
    DropTimer Timer1;

    DrawArea* GameArea = nullptr;
    DrawArea* NextArea = nullptr;
    QLabel* Labscore = nullptr;
    QLabel* Labline = nullptr;
    QLabel* LabSpeed = nullptr;
    QLabel* LabStartLine = nullptr;
    QLabel* LabNext = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

    QMenu* GameMenu = nullptr;  // the "Game" menu; the name alone would hide the class
    QAction* start = nullptr;
    QAction* GamePause = nullptr;
    QAction* qui = nullptr;
    QAction* abo = nullptr;

    Announcement* announcement_ = nullptr;
    std::unique_ptr<AccessibleVoice> voice_;
    std::unique_ptr<Announcer> announcer_;  // what a screen reader hears
};
