// What the form tells a screen reader as a game goes on, through the Announcer that hears its
// Screen calls: one message for each start, landing, speed step, pause, continue and end, and the
// well's and preview's descriptions kept current.

#include "form/VirtualKeys.h"
#include "tests/form/FormFixture.h"

namespace {

class ScreenAnnouncementsTest : public FormTest {
protected:
    // Runs handlers of the form, each of which says what it did at its end. Expects exactly one
    // message, text; empty text: none at all.
    template <typename Steps>
    void ExpectSaid(const char* text, Steps steps)
    {
        const std::size_t before = voice.said.size();
        steps();
        if (*text == '\0') {
            EXPECT_EQ(voice.said.size(), before) << "said " << voice.said.back();
            EXPECT_EQ(form.LastMessage(), "");
        } else {
            ASSERT_EQ(voice.said.size(), before + 1);
            EXPECT_EQ(voice.said.back(), text);
            EXPECT_EQ(form.LastMessage(), text);
        }
    }
    void ExpectDescribed(const char* well, const char* preview)
    {
        EXPECT_EQ(voice.well, well);
        EXPECT_EQ(voice.preview, preview);
    }
    void EmptyWell() { Fill(1, kWellRows, 1, kWellColumns); }
    void Key(std::int16_t code) { form.Form_KeyDown(code, 0); }
};

}  // namespace

TEST_F(ScreenAnnouncementsTest, EveryEventIsOneMessageAndTheDescriptionsFollowThePiece)
{
    ExpectSaid("", [] {});
    ExpectDescribed("", "");
    EXPECT_EQ(voice.descriptions, 0);  // nothing changed yet
    // Kinds: 0 the bar, 1 T, 2 L, 3 J, 6 the square.
    ExpectSaid("新游戏开始，当前 长条，下一个 田字", [&] { Start(0, 0, 6, 0); });
    ExpectDescribed("当前 长条，第4至7列，堆高0行", "田字");

    // Falling, moving and turning are not news; the description follows, and only a change
    // reaches the voice.
    const int described = voice.descriptions;
    ExpectSaid("", [&] { form.Timer1_Timer(); });
    EXPECT_EQ(voice.descriptions, described);
    ExpectSaid("", [&] { Key(VirtualKeys::kLeft); });
    ExpectDescribed("当前 长条，第3至6列，堆高0行", "田字");
    EXPECT_EQ(voice.descriptions, described + 1);
    ExpectSaid("", [&] { Key(VirtualKeys::kUp); });
    ExpectDescribed("当前 长条，第4列，堆高0行", "田字");
    ExpectSaid("", [&] { Key(VirtualKeys::kUp); });
    ExpectSaid("", [&] { Key(VirtualKeys::kRight); });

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

    ExpectSaid("暂停", [&] { form.GamePause_Click(); });
    ExpectSaid("继续", [&] { form.GamePause_Click(); });
    ExpectSaid("暂停", [&] { form.GamePause_Click(); });

    // A new game from the pause is a new game, not a continue.
    ExpectSaid("新游戏开始，当前 长条，下一个 田字", [&] { Start(0, 0, 6, 0); });
    ExpectDescribed("当前 长条，第4至7列，堆高0行", "田字");

    // The bar lands on a nearly full well and the square has no room.
    Fill(3, kWellRows, 1, 1);
    ExpectSaid("游戏结束，得分0，行数0", [&] { Land(); });
    ExpectDescribed("当前 田字，第5至6列，堆高19行", "长条");
}

TEST_F(ScreenAnnouncementsTest, RowsRemovedTogetherAreCountedTogether)
{
    ExpectSaid("新游戏开始，当前 长条，下一个 田字", [&] { Start(0, 1, 6, 0); });  // the bar on end, in column 5
    Fill(kWellRows - 3, kWellRows, 5, 5);
    ExpectSaid("消除4行，得分1600，行数4。下一个 长条", [&] { Land(); });
}
