#pragma once
// A word-wrapped label that draws its lines where the form's layout puts them, the font's pixel
// size apart, from advances measured in its own font. It stays a QLabel, so assistive
// technology reads its text as it is.

#include <QLabel>
#include <array>

#include "form/WrappedLines.h"

struct LabelLook;

class WrappedLabel final : public QLabel {
    Q_OBJECT  // the tests find it by class and name

public:
    WrappedLabel(const LabelLook& look, QWidget* parent);

    // The lines as laid out for the current font and width, in logical pixels.
    std::size_t LineCount() const;
    const WrappedLine& Line(std::size_t index) const { return lines_[index]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Relayout() const;

    static constexpr std::size_t kMaxLines = 8;

    double points_;
    mutable QString laidOut_;  // the text, font and width the lines are for
    mutable QFont laidOutFont_;
    mutable int laidOutWidth_ = -1;
    mutable std::array<WrappedLine, kMaxLines> lines_{};
    mutable std::size_t count_ = 0;
};
