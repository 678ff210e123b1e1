#pragma once
// The window's own texts in the Song face's pixel glyphs. Each of their sizes (12, 14 and 16
// pixels) has a bitmap strike in the face, and Qt lets FreeType draw a strike only for a glyph
// it renders without antialiasing and without a transformation. So at a device pixel ratio of
// 1 the texts are drawn so, and hinted in full, which takes the strikes' own advances: every
// pixel is the text's colour or the background, whatever fontconfig or the desktop asks for.
// At any other ratio Qt scales each glyph from its outline, even where the scaled size has a
// strike, and the outlines are drawn antialiased, as a high-density screen wants them.

#include <QFont>
#include <QObject>

class QWidget;

class CrispTexts : public QObject {
public:
    // Keeps the fonts of panel and of the labels in it right for its device pixel ratio, from
    // now on and on every screen it goes to.
    explicit CrispTexts(QWidget& panel);

    // The font as it draws text at the ratio.
    static QFont AtPixelRatio(QFont font, qreal ratio);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowPixelRatio();

    QWidget& panel_;
    qreal ratio_ = 0;  // what the fonts are set for; none yet
};
