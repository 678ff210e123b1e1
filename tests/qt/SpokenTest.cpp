// What a screen reader hears reaches it through the accessible tree: each handler's message
// through the notification, the areas' descriptions as the areas' own. What the messages say
// is the look layer's, checked there.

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
            window.Tick();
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
};

}  // namespace

TEST_F(SpokenTest, EachHandlersMessageAndTheDescriptionsReachTheAccessibleTree)
{
    ExpectDescribed("", "");
    ExpectSaid("新游戏开始，当前 长条，下一个 田字", [&] { Start(0, 0, 6, 0); });
    ExpectDescribed("当前 长条，第4至7列，堆高0行", "田字");

    // A key's handler: the description follows the piece.
    ExpectSaid("", [&] { Click(Qt::Key_Left); });
    ExpectDescribed("当前 长条，第3至6列，堆高0行", "田字");

    // A tick's handler.
    random.PushPiece(1, 0);
    Fill(kWellRows, kWellRows, 3, 6);
    ExpectSaid("消除1行，得分100，行数1。下一个 T形", [&] { Land(); });
    ExpectDescribed("当前 田字，第5至6列，堆高0行", "T形");

    // The Pause command's, by its key and from the menu.
    ExpectSaid("暂停", [&] { Click(Qt::Key_F8); });
    ExpectSaid("继续", [&] { Click(Qt::Key_F8); });
    ExpectSaid("暂停", [&] { Action("GamePause")->trigger(); });
    ExpectSaid("", [&] { window.Tick(); });

    // The end; the timer then stays silent.
    ExpectSaid("新游戏开始，当前 长条，下一个 田字", [&] { Start(0, 0, 6, 0); });
    Fill(3, kWellRows, 1, 1);
    ExpectSaid("游戏结束，得分0，行数0", [&] { Land(); });
    ExpectDescribed("当前 田字，第5至6列，堆高19行", "长条");
    ExpectSaid("", [&] { window.Tick(); });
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
