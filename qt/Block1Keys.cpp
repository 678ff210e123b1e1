// The arrow keys: the window sees every key press first, whichever area has the focus.

#include <QKeyEvent>

#include "look/Announcer.h"
#include "look/Steering.h"
#include "qt/Block1.h"
#include "qt/DrawArea.h"
#include "qt/VirtualKeys.h"

bool Block1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeated presses count: holding an arrow keeps moving the piece.
        Form_KeyDown(VirtualKeys::CodeOf(key->key()), VirtualKeys::ShiftOf(key->modifiers()));
    } else if (event->type() == QEvent::KeyRelease && watched == GameArea) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // X11 sends a release before every repeated press; only the real release ends a fast drop.
        if (!key->isAutoRepeat())
            GameArea_KeyUp(VirtualKeys::CodeOf(key->key()), VirtualKeys::ShiftOf(key->modifiers()));
    }
    // The area still gets the key, so Tab moves the focus on.
    return QMainWindow::eventFilter(watched, event);
}

void Block1::Form_KeyDown(std::int16_t KeyCode, std::int16_t /*Shift*/)
{
    // A move or a turn changes the columns the well's description gives.
    if (Steering::KeyDown(game, *this, KeyCode))
        announcer_->Flush();
}

void Block1::GameArea_KeyUp(std::int16_t KeyCode, std::int16_t /*Shift*/)
{
    Steering::KeyUp(game, *this, KeyCode);
}
