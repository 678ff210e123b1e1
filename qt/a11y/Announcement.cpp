#include "qt/a11y/Announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>
#include <QWindow>

namespace {

class AnnouncementFace : public QAccessibleObject {
public:
    explicit AnnouncementFace(Announcement* announcement) : QAccessibleObject(announcement) {}

    QWindow* window() const override
    {
        const auto* owner = qobject_cast<const QWidget*>(object()->parent());
        return owner ? owner->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Announcement*>(object())->Text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = static_cast<const Announcement*>(object())->Text().isEmpty();
        return state;
    }
};

QAccessibleInterface* ForAnnouncement(const QString& className, QObject* object)
{
    // Without a meta-object of its own it is asked about as a QObject.
    if (className != QLatin1String("QObject"))
        return nullptr;
    auto* announcement = dynamic_cast<Announcement*>(object);
    return announcement ? new AnnouncementFace(announcement) : nullptr;
}

}  // namespace

Announcement::Announcement(QWidget* parent) : QObject(parent)
{
    QAccessible::installFactory(&ForAnnouncement);  // Qt keeps it once, however often it is installed
}

void Announcement::Say(const QString& text)
{
    text_ = text;
    ++count_;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
