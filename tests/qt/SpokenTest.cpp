// What a screen reader is told as a game goes on: one message for each start, landing, speed
// step, pause, continue and end, and the well's and preview's descriptions kept current.

#include <QAccessible>

#include "tests/qt/WindowFixture.h"
#include "qt/a11y/Announcement.h"

namespace {

class SpokenTest : public WindowTest {
protected:
    Announcement& Said()
    {
        for (QObject* child : window.centralWidget()->children())
            if (auto* announcement = dynamic_cast<Announcement*>(child))
                return *announcement;
        ADD_FAILURE() << "no announcement";
        static Announcement none(nullptr);
        return none;
    }

    // Does the steps and expects exactly one message, text; empty text: none at all.
    template <typename Steps>
    void ExpectSaid(const char* text, Steps steps)
    {
        const int before = Said().Count();
        steps();
        if (*text == '\0') {
            EXPECT_EQ(Said().Count(), before) << "said " << Said().Text().toStdString();
        } else {
            EXPECT_EQ(Said().Count(), before + 1);
            EXPECT_EQ(Said().Text(), QString::fromUtf8(text));
        }
    }

    void ExpectDescribed(const char* well, const char* preview)
    {
        EXPECT_EQ(Face(Area("GameArea"))->text(QAccessible::Description), QString::fromUtf8(well));
        EXPECT_EQ(Face(Area("NextArea"))->text(QAccessible::Description), QString::fromUtf8(preview));
    }

    static QAccessibleInterface* Face(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

    // Drop ticks until the piece lands.
    void Land()
    {
        for (int tick = 0; tick <= kWellRows; ++tick) {
            const bool landing = game.TestBottom() == 1;
            timer.Tick();
            if (landing)
                return;
        }
        ADD_FAILURE() << "the piece did not land";
    }
    void Fill(int fromRow, int toRow, int gapFirst, int gapLast)
    {
        for (int row = fromRow; row <= toRow; ++row)
            for (int column = 1; column <= kWellColumns; ++column)
                game.Board(column, row) = column >= gapFirst && column <= gapLast ? 0 : 1;
    }
    void EmptyWell() { Fill(1, kWellRows, 1, kWellColumns); }
};

}  // namespace

TEST_F(SpokenTest, EveryEventIsOneMessageAndTheDescriptionsFollowThePiece)
{
    ExpectDescribed("", "");
    // Kinds: 0 the bar, 1 T, 2 L, 3 J, 6 the square.
    ExpectSaid("新游戏开始，当前 长条，下一个 田字", [&] { Start(0, 0, 6, 0); });
    ExpectDescribed("当前 长条，第4至7列，堆高0行", "田字");

    // Falling, moving and turning are not news; the description follows.
    ExpectSaid("", [&] { timer.Tick(); });
    ExpectSaid("", [&] { Click(Qt::Key_Left); });
    ExpectDescribed("当前 长条，第3至6列，堆高0行", "田字");
    ExpectSaid("", [&] { Click(Qt::Key_Up); });
    ExpectDescribed("当前 长条，第4列，堆高0行", "田字");
    Click(Qt::Key_Up);
    Click(Qt::Key_Right);

    random.PushPiece(1, 0);
    Fill(kWellRows, kWellRows, 4, 7);
    ExpectSaid("消除1行，得分100，行数1。下一个 T形", [&] { Land(); });
    ExpectDescribed("当前 田字，第5至6列，堆高0行", "T形");

    random.PushPiece(2, 0);
    ExpectSaid("下一个 L形", [&] { Land(); });
    ExpectDescribed("当前 T形，第4至6列，堆高2行", "L形");

    // The T fills the bottom row, and its hundred points reach the first speed step.
    EmptyWell();
    Fill(kWellRows, kWellRows, 4, 6);
    game.Score = 9900;
    random.PushPiece(3, 0);
    ExpectSaid("消除1行，得分10000，行数2。速度1。下一个 J形", [&] { Land(); });
    ExpectDescribed("当前 L形，第4至6列，堆高1行", "J形");

    ExpectSaid("暂停", [&] { Click(Qt::Key_F8); });
    ExpectSaid("继续", [&] { Click(Qt::Key_F8); });
    ExpectSaid("暂停", [&] { Action("GamePause")->trigger(); });
    ExpectSaid("", [&] { timer.Tick(); });

    // A new game from the pause is a new game, not a continue.
    ExpectSaid("新游戏开始，当前 长条，下一个 田字", [&] { Start(0, 0, 6, 0); });
    ExpectDescribed("当前 长条，第4至7列，堆高0行", "田字");

    // The bar lands on a nearly full well and the square has no room.
    Fill(3, kWellRows, 1, 1);
    ExpectSaid("游戏结束，得分0，行数0", [&] { Land(); });
    ExpectDescribed("当前 田字，第5至6列，堆高19行", "长条");
    ExpectSaid("", [&] { timer.Tick(); });
}

TEST_F(SpokenTest, RowsRemovedTogetherAreCountedTogether)
{
    Start(0, 1, 6, 0);  // the bar on end, in column 5
    Fill(kWellRows - 3, kWellRows, 5, 5);
    ExpectSaid("消除4行，得分1600，行数4。下一个 长条", [&] { Land(); });
}

TEST_F(SpokenTest, TheAnnouncementIsAnUnnamedNotificationUntilTheFirstMessage)
{
    QAccessibleInterface* face = Face(&Said());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Notification);
    EXPECT_TRUE(face->state().invisible);
    EXPECT_EQ(face->parent(), Face(window.centralWidget()));
    Start();
    EXPECT_FALSE(face->state().invisible);
    EXPECT_EQ(face->text(QAccessible::Name), Said().Text());
}
