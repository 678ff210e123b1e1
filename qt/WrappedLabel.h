#pragma once
// The word-wrapped label (kLabels[kWrappedLabel]), which draws its lines where the form's layout puts them (WrappedLayout),
// from advances measured in its own font. It stays a QLabel, so assistive
// technology reads its text as it is.

#include <QLabel>

#include "form/WrappedLines.h"

class QPainter;

class WrappedLabel final : public QLabel {
    Q_OBJECT  // the tests find it by class and name

public:
    explicit WrappedLabel(QWidget* parent);

    // The lines as laid out for the current font and width, in logical pixels.
    std::size_t LineCount() const;
    const WrappedLine& Line(std::size_t index) const { return layout_.lines[index]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Relayout() const;
    void DrawLines(QPainter& painter) const;

    mutable QString laidOut_;  // the text and font the lines are for
    mutable QFont laidOutFont_;
    mutable WrappedLayout layout_;
};
