#include "qt/a11y/AccessibleArea.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "qt/AreaWidget.h"

namespace AccessibleArea {
namespace {

QAccessibleInterface* ForArea(const QString& className, QObject* object)
{
    // Qt asks with the object's own class first, then with each base class in turn.
    if (className != QLatin1String(AreaWidget::staticMetaObject.className()))
        return nullptr;
    auto* area = qobject_cast<AreaWidget*>(object);
    return area ? new QAccessibleWidget(area, QAccessible::Canvas) : nullptr;
}

}  // namespace

void Install()
{
    QAccessible::installFactory(&ForArea);  // Qt keeps it once, however often it is installed
}

}  // namespace AccessibleArea
