#include "qt/a11y/AccessibleMenuItem.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>

namespace AccessibleMenuItem {
namespace {

const QString kPress = QStringLiteral("Press");
const QString kShowMenu = QStringLiteral("ShowMenu");

// The menu or menu bar the action sits in.
QWidget* Owner(const QAction& action)
{
    for (QObject* object : action.associatedObjects())
        if (qobject_cast<QMenu*>(object) || qobject_cast<QMenuBar*>(object))
            return static_cast<QWidget*>(object);
    return nullptr;
}

QChar Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toUpper();
        ++i;
    }
    return {};
}

QString WithoutAmpersands(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'&')
            text.remove(i, 1);  // "&&" keeps one
    return text;
}

class MenuItemFace : public QAccessibleObject, public QAccessibleActionInterface {
public:
    MenuItemFace(QAction* action, QWidget* owner) : QAccessibleObject(action), owner_(owner) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && Action()->menu() ? QAccessible::queryAccessibleInterface(Action()->menu()) : nullptr;
    }
    int childCount() const override { return Action()->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && Action()->menu() && child->object() == Action()->menu() ? 0 : -1;
    }
    QRect rect() const override
    {
        if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            return bar->actionGeometry(Action()).translated(bar->mapToGlobal(QPoint(0, 0)));
        if (auto* menu = qobject_cast<QMenu*>(owner_))
            return menu->actionGeometry(Action()).translated(menu->mapToGlobal(QPoint(0, 0)));
        return {};
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return WithoutAmpersands(Action()->text());
        if (t == QAccessible::Accelerator)
            return Action()->shortcut().toString();
        return {};
    }
    QAccessible::Role role() const override
    {
        return Action()->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!owner_ || !owner_->isVisible() || !Action()->isVisible())
            state.invisible = true;
        if (auto* menu = qobject_cast<QMenu*>(owner_))
            state.focused = menu->activeAction() == Action();
        else if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            state.focused = bar->activeAction() == Action();
        state.focusable = true;
        state.disabled = Action()->isSeparator() || !Action()->isEnabled();
        state.checkable = Action()->isCheckable();
        state.checked = Action()->isChecked();
        return state;
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override
    {
        if (Action()->isSeparator())
            return {};
        return {Action()->menu() ? kShowMenu : kPress};
    }
    void doAction(const QString& name) override
    {
        if (!Action()->isEnabled())
            return;
        if (name == kPress) {
            Action()->trigger();
        } else if (name == kShowMenu) {
            if (Action()->menu()->isVisible())
                Action()->menu()->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(owner_))
                bar->setActiveAction(Action());
            else if (auto* menu = qobject_cast<QMenu*>(owner_))
                menu->setActiveAction(Action());
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return KeyBinding(*Action()); }

private:
    QAction* Action() const { return static_cast<QAction*>(object()); }

    QWidget* owner_;
};

QAccessibleInterface* ForMenuItem(const QString& className, QObject* object)
{
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto* action = qobject_cast<QAction*>(object);
    QWidget* owner = action ? Owner(*action) : nullptr;
    return owner ? new MenuItemFace(action, owner) : nullptr;
}

}  // namespace

void Install()
{
    QAccessible::installFactory(&ForMenuItem);  // Qt keeps it once, however often it is installed
}

QStringList KeyBinding(const QAction& action)
{
    const QChar letter = Mnemonic(action.text());
    const QString mnemonic = letter.isNull() ? QString() : QString(letter);
    QString path;
    if (!letter.isNull() && qobject_cast<QMenuBar*>(Owner(action)))
        path = QKeySequence(Qt::ALT | Qt::Key(letter.unicode())).toString();
    return {mnemonic, path, action.shortcut().toString()};
}

}  // namespace AccessibleMenuItem
