#pragma once
// The program's one window on Linux, the platform under the form: it implements
//  - the window: a fixed dialog frame, centred, off the taskbar, following its screen's ratio;
//  - the drawing areas (image-backed, AreaWidget), the labels (QLabel, the wrapped one drawing
//    the form's lines, WrappedLabel) and the menu bar with its shortcuts, from the form's
//    tables, in the program's own Song face (Fonts, CrispTexts);
//  - the drop timer: a single-shot QTimer;
//  - the key preview, as an event filter on both areas, which claims the game's keys from the
//    menu's shortcuts so that the form takes them;
//  - the About box (AboutBox), the end of the program, and AT-SPI's view of it all (a11y/);
// and hands every event to the form's handler of its name.

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "form/Form.h"
#include "form/Platform.h"
#include "look/Labels.h"
#include "qt/a11y/AccessibleVoice.h"

class Announcement;
class AreaWidget;
class QAction;
class QLabel;
class QMessageBox;
class Random;
struct LabelLook;

class Block1 : public QMainWindow, public Platform {
public:
    Block1();
    // Games draw their random numbers from random, which must outlive the window.
    explicit Block1(Random& random);
    ~Block1() override;

    Form& TheForm() { return form_; }
    Game& GameState() { return form_.GameState(); }
    const DropTimer& Timer() const { return form_.Timer(); }
    // The drop timer's clock went off; tests call it instead of waiting.
    void Tick() { form_.TimerFired(); }
    // Milliseconds to the clock's next tick, -1 when it is not armed.
    int TimerRemaining() const { return clock_.remainingTime(); }

    // Platform, which these carry out. The timer's two and SetCommandEnabled are virtual for
    // the timer benchmark, which watches them.
    void ShowArea(AreaName area, const Rect& units);
    void SetLabelText(std::size_t index, std::string_view text);
    void SetCommandCaption(Command command, std::string_view caption);
    virtual void SetCommandEnabled(Command command, bool enabled);
    virtual void ArmTimer(int milliseconds) { clock_.start(milliseconds); }
    virtual void DisarmTimer() { clock_.stop(); }
    void CentreOnScreen();
    void ShowAboutBox();
    void EndProgram();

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
    void BuildMenus();
    void KeepCentred();

    QSize centredFor_;  // the outer size the window was last centred for

    std::unique_ptr<Random> ownRandom_;
    AccessibleVoice voice_;
    Form form_;
    QTimer clock_;

    AreaWidget* GameArea = nullptr;
    AreaWidget* NextArea = nullptr;
    QLabel* labels_[kLabels.size()]{};
    QAction* commands_[kMenu.size()]{};
    Announcement* announcement_ = nullptr;
};
