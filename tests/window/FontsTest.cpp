// Every text the window shows is drawn with real glyphs: the Song face the window picks has
// every character itself, and the controls that keep the desktop's font have a face for each
// character in their font's own list of families.

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>

#include "rules/Texts.h"
#include "tests/window/WindowFixture.h"
#include "window/AboutBox.h"
#include "window/Fonts.h"
#include "window/Utf8.h"
#include "window/WindowTexts.h"

namespace {

const QString kDigits = QStringLiteral("0123456789");

// Whitespace and line breaks are laid out, not drawn.
bool Drawn(char32_t character)
{
    return !QChar::isSpace(character) && QChar::category(character) != QChar::Other_Control;
}

// The characters of text that the face font resolves to, without falling back, lacks.
QString MissingFromFace(const QFont& font, const QString& text)
{
    QFont alone = font;
    alone.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont face = QRawFont::fromFont(alone);
    QString missing;
    for (const char32_t character : text.toUcs4()) {
        if (Drawn(character) && !face.supportsCharacter(character))
            missing += QString::fromUcs4(&character, 1);
    }
    return missing;
}

// The characters of text that no family of font's list has a face for.
QString MissingFromFamilies(const QFont& font, const QString& text)
{
    QString missing = text;
    for (const QString& family : font.families()) {
        QFont one = font;
        one.setFamilies({family});
        missing = MissingFromFace(one, missing);
    }
    return missing;
}

// The characters of text that nothing Qt would fall back to can draw.
QString MissingEverywhere(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QString missing;
    for (const char32_t character : text.toUcs4()) {
        if (Drawn(character) && !metrics.inFontUcs4(character))
            missing += QString::fromUcs4(&character, 1);
    }
    return missing;
}

QString AllTexts()
{
    using namespace WindowTexts;
    QString all = kDigits;
    for (const char* text : {kCaption, kNextLabel, kInstructions, kCredits, kGameMenu, kStart, kExit, kAbout})
        all += QString::fromUtf8(text);
    for (const std::string_view text :
         {kScorePrefix, kLinePrefix, kSpeedPrefix, kStartLinePrefix, kPauseCaption, kContinueCaption})
        all += FromUtf8(text);
    return all + AboutBox::Title() + AboutBox::Text();
}

}  // namespace

TEST(FontsTest, TheSongFaceHasEveryCharacterTheWindowShows)
{
    const QStringList serif = {QStringLiteral("宋体"),           QStringLiteral("SimSun"),
                               QStringLiteral("NSimSun"),        QStringLiteral("Noto Serif CJK SC"),
                               QStringLiteral("Source Han Serif SC"), QStringLiteral("AR PL UMing CN"),
                               QStringLiteral("AR PL SungtiL GB")};
    for (const double points : {Fonts::kWindowPoints, Fonts::kInstructionsPoints, Fonts::kCreditsPoints}) {
        SCOPED_TRACE(points);
        const QFont song = Fonts::Song(points);
        // A Song face is installed with the game, so one of them is what the list comes to.
        EXPECT_TRUE(serif.contains(QFontInfo(song).family())) << QFontInfo(song).family().toStdString();
        EXPECT_EQ(MissingFromFace(song, AllTexts()).toStdString(), "");
    }
}

TEST(FontsTest, TheDesktopFontKeepsItsLookWithTheSongFacesBehindIt)
{
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSizeF(9.5);
    desktop.setWeight(QFont::Medium);
    const QFont backed = Fonts::WithSongBehind(desktop);
    EXPECT_EQ(backed.families().value(0), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(backed.families().mid(1), Fonts::SongFamilies());
    EXPECT_EQ(QFontInfo(backed).family(), QFontInfo(desktop).family());
    EXPECT_EQ(backed.pointSizeF(), 9.5);
    EXPECT_EQ(backed.weight(), QFont::Medium);
    EXPECT_EQ(Fonts::WithSongBehind(backed), backed);
}

TEST_F(WindowTest, EveryLabelsOwnFaceHasEveryCharacterItShows)
{
    Start();
    for (QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(MissingFromFace(label->font(), label->text() + kDigits).toStdString(), "");
    }
}

TEST_F(WindowTest, ControlsInTheDesktopFontHaveAFaceForEveryCharacter)
{
    const auto box = AboutBox::Make(&window);
    auto* boxText = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(boxText, nullptr);
    // Fonts by class come with the polish, just before a window is first shown.
    for (QWidget* shown : {static_cast<QWidget*>(Child<QMenu>("Game")), static_cast<QWidget*>(box.get())})
        shown->ensurePolished();
    const QString menuTexts = QString::fromUtf8(WindowTexts::kGameMenu) + QString::fromUtf8(WindowTexts::kAbout)
        + QString::fromUtf8(WindowTexts::kStart) + QString::fromUtf8(WindowTexts::kExit) + FromUtf8(kPauseCaption)
        + FromUtf8(kContinueCaption);
    struct Row {
        const char* what;
        QFont font;
        QString text;
    };
    const Row rows[] = {
        {"menu bar", window.menuBar()->font(), menuTexts},
        {"game menu", Child<QMenu>("Game")->font(), menuTexts},
        {"about box", boxText->font(), boxText->text() + box->windowTitle()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(MissingFromFamilies(row.font, row.text).toStdString(), "");
        EXPECT_EQ(MissingEverywhere(row.font, row.text).toStdString(), "");
        // The desktop's own face comes first, so it still draws what it can.
        EXPECT_EQ(QFontInfo(row.font).family().toStdString(), QFontInfo(QApplication::font()).family().toStdString());
    }
}

TEST_F(WindowTest, TheCaptionHasGlyphsInTheDesktopFont)
{
    // The window manager draws the caption; where Qt draws it, it uses the default font.
    EXPECT_EQ(MissingEverywhere(QApplication::font(), window.windowTitle()).toStdString(), "");
}
