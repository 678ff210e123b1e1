#pragma once
// How assistive technology sees a menu command: a menu item whose key binding comes in the
// form AT-SPI clients split, "mnemonic;key path;shortcut", so that a reader says "开始 F5".
// Qt's own menu item gives the shortcut alone, which Orca takes for the key path and drops.

#include <QStringList>

class QAction;

namespace AccessibleMenuItem {

// Once per program; later calls do nothing.
void Install();

// The key binding of a command: its mnemonic letter, the keys that reach it through the menu
// bar, and its shortcut, each empty when it has none.
QStringList KeyBinding(const QAction& action);

}  // namespace AccessibleMenuItem
