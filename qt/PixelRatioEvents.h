#pragma once
// The events after which a widget may stand at another device pixel ratio. Whatever follows the
// ratio asks the same question, so that none of them misses a change the others see.

#include <QEvent>

inline bool MayChangePixelRatio(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:  // the window went to another screen
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        return true;
    default:
        return false;
    }
}
