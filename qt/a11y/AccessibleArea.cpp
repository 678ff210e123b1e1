#include "qt/a11y/AccessibleArea.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "qt/DrawArea.h"

namespace AccessibleArea {
namespace {

QAccessibleInterface* ForArea(const QString& className, QObject* object)
{
    // DrawArea has no meta-object of its own, so Qt asks about it as a QFrame.
    if (className != QLatin1String("QFrame"))
        return nullptr;
    auto* area = dynamic_cast<DrawArea*>(object);
    return area ? new QAccessibleWidget(area, QAccessible::Canvas) : nullptr;
}

}  // namespace

void Install()
{
    QAccessible::installFactory(&ForArea);  // Qt keeps it once, however often it is installed
}

}  // namespace AccessibleArea
