#include "qt/CrispTexts.h"

#include <QLabel>

#include "qt/PixelRatioEvents.h"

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
    if (MayChangePixelRatio(*event))
        FollowPixelRatio();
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
