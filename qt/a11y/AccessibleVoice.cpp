#include "qt/a11y/AccessibleVoice.h"

#include <QWidget>

#include "qt/Utf8.h"
#include "qt/a11y/Announcement.h"

AccessibleVoice::AccessibleVoice(QWidget& well, QWidget& preview, Announcement& announcement)
    : well_(well)
    , preview_(preview)
    , announcement_(announcement)
{
}

void AccessibleVoice::Say(std::string_view message)
{
    announcement_.Say(FromUtf8(message));
}

void AccessibleVoice::Describe(DrawingArea area, std::string_view text)
{
    QWidget& widget = area == DrawingArea::GameArea ? well_ : preview_;
    widget.setAccessibleDescription(FromUtf8(text));
}
