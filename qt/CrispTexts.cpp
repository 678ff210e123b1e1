#include "qt/CrispTexts.h"

#include <QEvent>
#include <QLabel>

CrispTexts::CrispTexts(QWidget& panel)
    : QObject(&panel)
    , panel_(panel)
{
    FollowPixelRatio();
    panel.installEventFilter(this);
}

QFont CrispTexts::AtPixelRatio(QFont font, qreal ratio)
{
    const bool strikes = ratio == 1;
    font.setStyleStrategy(strikes ? QFont::NoAntialias : QFont::PreferDefault);
    font.setHintingPreference(strikes ? QFont::PreferFullHinting : QFont::PreferDefaultHinting);
    return font;
}

bool CrispTexts::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:  // the window went to another screen
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        FollowPixelRatio();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CrispTexts::FollowPixelRatio()
{
    const qreal ratio = panel_.devicePixelRatio();
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    // A label with a font of its own keeps its strategy and hinting from it, not from the panel.
    panel_.setFont(AtPixelRatio(panel_.font(), ratio));
    for (QLabel* label : panel_.findChildren<QLabel*>()) {
        if (label->testAttribute(Qt::WA_SetFont))
            label->setFont(AtPixelRatio(label->font(), ratio));
    }
}
