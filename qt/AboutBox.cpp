#include "qt/AboutBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "look/WindowTexts.h"

namespace AboutBox {

QString Title()
{
    return QString::fromUtf8(WindowTexts::kAppTitle);
}

QString Text()
{
    const std::string_view text = TextOf(WindowTexts::kAboutText);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::unique_ptr<QMessageBox> Make(QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, Title(), Text(), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Ok)->setText(QString::fromUtf8(WindowTexts::kAboutOk));
    // Selectable text would bring Qt's own context menu (Copy, Select All), which is English.
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    return box;
}

}  // namespace AboutBox
