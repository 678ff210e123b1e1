// Every text the window shows is drawn with real glyphs: the window's own Song face has every
// character itself and draws it as UMing does, and the controls that keep the desktop's font
// have a face for each character in their font's own list of families.

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>

#include "qt/SongFace.h"
#include "look/WindowTexts.h"
#include "rules/Texts.h"
#include "tests/qt/SameImage.h"
#include "tests/qt/WindowFixture.h"
#include "qt/AboutBox.h"
#include "qt/Fonts.h"
#include "qt/Utf8.h"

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
    for (const char* text : {kCaption, kNextLabel, kInstructions, kCredits, kGameMenu, kStart, kExit, kAbout, kAboutOk})
        all += QString::fromUtf8(text);
    for (const std::string_view text :
         {kScorePrefix, kLinePrefix, kSpeedPrefix, kStartLinePrefix, kPauseCaption, kContinueCaption})
        all += FromUtf8(text);
    return all + AboutBox::Title() + AboutBox::Text();
}

}  // namespace

TEST(FontsTest, TheSongFaceIsOursAndHasEveryCharacterTheWindowShows)
{
    for (const double points : {Fonts::kWindowPoints, Fonts::kInstructionsPoints, Fonts::kCreditsPoints}) {
        SCOPED_TRACE(points);
        const QFont song = Fonts::Song(points);
        EXPECT_EQ(QFontInfo(song).family(), QString::fromUtf8(SongFace::kFamily));
        EXPECT_EQ(MissingFromFace(song, AllTexts()).toStdString(), "");
    }
}

// Our face is UMing's, cut down: the panel looks exactly as it does in UMing itself.
TEST_F(WindowTest, ThePanelLooksAsInUMing)
{
    const QString uming = QStringLiteral("AR PL UMing CN");
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
        GTEST_SKIP() << "UMing is compared on the machine's own fonts";
    ASSERT_TRUE(QFontDatabase::hasFamily(uming)) << "fonts-arphic-uming, which the face is made from";
    QWidget* client = window.centralWidget();
    const auto inUMing = [&] {
        const QImage ours = client->grab().toImage();
        std::vector<std::pair<QLabel*, QFont>> kept;
        for (QLabel* label : client->findChildren<QLabel*>()) {
            kept.emplace_back(label, label->font());
            QFont font = label->font();
            font.setFamilies({uming});
            label->setFont(font);
        }
        const QImage theirs = client->grab().toImage();
        for (auto& [label, font] : kept)
            label->setFont(font);
        return SameImage(ours, theirs);
    };
    EXPECT_TRUE(inUMing()) << "before any game";
    Start(1, 0, 6, 1);
    EXPECT_TRUE(inUMing()) << "in a game";
}

TEST(FontsTest, TheDesktopFontKeepsItsLookWithTheSongFaceBehindIt)
{
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSizeF(9.5);
    desktop.setWeight(QFont::Medium);
    const QFont backed = Fonts::WithSongBehind(desktop);
    EXPECT_EQ(backed.families().value(0), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(backed.families().mid(1), QStringList{QString::fromUtf8(SongFace::kFamily)});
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
    // The captions, both of the pause command's, and the shortcut texts Qt writes beside them.
    QString menuTexts = QString::fromUtf8(WindowTexts::kGameMenu) + FromUtf8(kContinueCaption);
    for (const QAction* action : window.findChildren<QAction*>())
        menuTexts += action->text() + action->shortcut().toString(QKeySequence::NativeText);
    struct Row {
        const char* what;
        QFont font;
        QString text;
    };
    const Row rows[] = {
        {"menu bar", window.menuBar()->font(), menuTexts},
        {"game menu", Child<QMenu>("Game")->font(), menuTexts},
        {"about box", boxText->font(), boxText->text() + box->windowTitle()},
        {"about button", box->button(QMessageBox::Ok)->font(), box->button(QMessageBox::Ok)->text()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(MissingFromFamilies(row.font, row.text).toStdString(), "");
        EXPECT_EQ(MissingEverywhere(row.font, row.text).toStdString(), "");
        // The desktop's own face comes first, so it still draws what it can.
        EXPECT_EQ(QFontInfo(row.font).family().toStdString(), QFontInfo(QApplication::font()).family().toStdString());
    }
}
