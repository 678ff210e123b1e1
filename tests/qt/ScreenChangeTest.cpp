// The window moved between screens of different device pixel ratios: each surface is drawn
// again at the new ratio, exactly as if everything had been drawn there, and the texts take
// the face's bitmap strikes or its outlines as the ratio asks.

#include <QApplication>
#include <QScreen>

#include <string>

#include "tests/qt/SameImage.h"
#include "tests/qt/TextPixels.h"
#include "tests/qt/WindowFixture.h"
#include "look/Colours.h"
#include "look/Drawing.h"
#include "look/Layout.h"

namespace {

class ScreenChangeTest : public WindowTest {
protected:
    QScreen* ScreenNamed(const char* name)
    {
        for (QScreen* screen : QApplication::screens()) {
            if (screen->name() == QString::fromUtf8(name))
                return screen;
        }
        ADD_FAILURE() << "no screen " << name;
        return QApplication::primaryScreen();
    }

    bool RatioFollows(QScreen* screen) const { return window.devicePixelRatio() == screen->devicePixelRatio(); }
    // Qt 6.8's offscreen platform keeps a shown window at ratio 1 on every screen (6.4's gives
    // it the screen's): there a move cannot be watched, and the X11 run has to show it. On any
    // other platform a window left at its old ratio is a fault.
    static bool Offscreen() { return QGuiApplication::platformName() == QStringLiteral("offscreen"); }
    std::string RatioStaysBehind(QScreen* screen) const
    {
        return "the window stays at ratio " + std::to_string(window.devicePixelRatio()) + " on a screen of ratio "
            + std::to_string(screen->devicePixelRatio()) + " (platform "
            + QGuiApplication::platformName().toStdString() + ")";
    }

    // Both areas as a fresh drawing of the game would leave them on screen.
    void ExpectFreshDrawingOn(QScreen* screen)
    {
        QWidget holder;
        holder.setScreen(screen);
        AreaRecord wellRecord(Colours::kAreaBack);
        AreaRecord nextRecord(Colours::kAreaBack);
        AreaWidget well(wellRecord, Layout::kGameArea, &holder);
        AreaWidget next(nextRecord, Layout::kNextArea, &holder);
        ASSERT_EQ(well.Image().devicePixelRatio(), screen->devicePixelRatio());
        Drawing::DrawFrame(wellRecord);
        Drawing::DrawBack(wellRecord, game);
        Drawing::ShowItem(wellRecord, game);
        Drawing::ShowNextItem(nextRecord, game);
        EXPECT_TRUE(SameImage(Area("GameArea")->Image(), well.Image())) << "well";
        EXPECT_TRUE(SameImage(Area("NextArea")->Image(), next.Image())) << "preview";
        EXPECT_EQ(Area("GameArea")->Image().devicePixelRatio(), screen->devicePixelRatio());
    }
};

}  // namespace

TEST_F(ScreenChangeTest, SurfacesFollowTheScreensPixelRatio)
{
    Start(3, 2, 4, 1);
    game.Board(1, 20) = 1;
    game.Board(10, 20) = 1;
    window.TheForm().DrawBack();
    game.MoveRight();
    window.TheForm().ShowChanges();
    ExpectFreshDrawingOn(window.screen());

    for (const char* name : {"two", "one and a half", "one", "one and a half"}) {
        SCOPED_TRACE(name);
        QScreen* screen = ScreenNamed(name);
        window.setScreen(screen);
        ASSERT_EQ(window.screen(), screen);
        if (!RatioFollows(screen)) {
            if (Offscreen())
                GTEST_SKIP() << RatioStaysBehind(screen);
            FAIL() << RatioStaysBehind(screen);
        }
        ExpectFreshDrawingOn(screen);
        // Drawing goes on at the new ratio.
        game.Rotate();
        game.Timer1_Timer();
        ExpectFreshDrawingOn(screen);
    }
}

TEST_F(ScreenChangeTest, TextsFollowTheScreensPixelRatio)
{
    QScreen* one = ScreenNamed("one");
    window.setScreen(one);
    auto* score = Child<QLabel>("Labscore");
    const QImage crisp = score->grab().toImage();
    for (const char* name : {"two", "one", "one and a half", "one"}) {
        SCOPED_TRACE(name);
        QScreen* screen = ScreenNamed(name);
        window.setScreen(screen);
        ASSERT_EQ(window.screen(), screen);
        if (!RatioFollows(screen)) {
            if (Offscreen())
                GTEST_SKIP() << RatioStaysBehind(screen);
            FAIL() << RatioStaysBehind(screen);
        }
        const bool strikes = screen->devicePixelRatio() == 1;
        for (QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_EQ(PixelsOf(*label).between == 0, strikes);
        }
        if (strikes) {
            EXPECT_TRUE(SameImage(score->grab().toImage(), crisp));
        }
    }
}
