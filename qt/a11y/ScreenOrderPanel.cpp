#include "qt/a11y/ScreenOrderPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>

namespace {

class ScreenOrderFace : public QAccessibleWidget {
public:
    explicit ScreenOrderFace(QWidget* panel) : QAccessibleWidget(panel) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = Children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> Children() const
    {
        QList<QWidget*> widgets;
        QList<QAccessibleInterface*> others;
        for (QObject* object : widget()->children()) {
            if (auto* child = qobject_cast<QWidget*>(object)) {
                if (!child->isWindow())
                    widgets.push_back(child);
            } else if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object)) {
                others.push_back(face);
            }
        }
        std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
            const QPoint p = a->geometry().topLeft(), q = b->geometry().topLeft();
            return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
        });
        QList<QAccessibleInterface*> children;
        for (QWidget* child : widgets)
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child))
                children.push_back(face);
        return children + others;
    }
};

QAccessibleInterface* ForPanel(const QString& className, QObject* object)
{
    // No meta-object of its own: Qt asks about it as a QWidget.
    if (className != QLatin1String("QWidget"))
        return nullptr;
    auto* panel = dynamic_cast<ScreenOrderPanel*>(object);
    return panel ? new ScreenOrderFace(panel) : nullptr;
}

}  // namespace

ScreenOrderPanel::ScreenOrderPanel(QWidget* parent) : QWidget(parent)
{
    QAccessible::installFactory(&ForPanel);  // Qt keeps it once, however often it is installed
}
