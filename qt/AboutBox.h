#pragma once
// The About box: a modal information box with one OK button, captioned in Chinese.

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace AboutBox {

QString Title();
// Three paragraphs: credits, what the lite version leaves out, how to reach the makers.
QString Text();
std::unique_ptr<QMessageBox> Make(QWidget* parent);

}  // namespace AboutBox
