#include "qt/a11y/AccessibleVoice.h"

#include <QWidget>
#include <cassert>

#include "qt/Utf8.h"
#include "qt/a11y/Announcement.h"

void AccessibleVoice::Attach(QWidget& well, QWidget& preview, Announcement& announcement)
{
    well_ = &well;
    preview_ = &preview;
    announcement_ = &announcement;
}

void AccessibleVoice::Say(std::string_view message)
{
    assert(announcement_);
    announcement_->Say(FromUtf8(message));
}

void AccessibleVoice::Describe(AreaName area, std::string_view text)
{
    assert(well_ && preview_);
    QWidget* widget = area == AreaName::GameArea ? well_ : preview_;
    widget->setAccessibleDescription(FromUtf8(text));
}
