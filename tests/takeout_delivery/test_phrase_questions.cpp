// The questions of the phrase windows whose yes drops text staff wrote default to no, so Enter
// keeps it: the manager's delete, and the picker's phrase over a box that already holds text.
#include "PhraseFixture.h"

using phrasetest::Blocks;
using phrasetest::PhraseTest;

TEST_F(PhraseTest, APhraseOverTypedTextAsksWithNoAsTheDefault)
{
    server.reply("/program/commentloading.php", Blocks({"잠시만 기다려 주세요"}));
    auto& to = detail<phrasetest::TakeoutStandIn>();
    struct Case {
        const char* name;
        QString caption;
        QStringList texts;   // Text1, Text2, Text3 before the choice
        bool defaultNo;
    };
    const Case cases[] = {
        {"empty boxes: nothing to lose", "상용구 (포장)", {"", "", ""}, false},
        {"the reason staff typed", "상용구 (포장)", {"", "", "재료 소진"}, true},
        {"the hidden answer box", "상용구 (포장)", {"", "손님께 전화함", ""}, true},
        {"text only in a box the phrase leaves alone", "상용구 (포장긴급)", {"", "메모", "메모"}, false},
        {"the urgent message staff typed", "상용구 (포장긴급)", {"곧 나갑니다", "", ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        to.Text1->setText(c.texts[0]);
        to.Text2->setPlainText(c.texts[1]);
        to.Text3->setText(c.texts[2]);
        boxes.clear();
        answers = {platform::vbNo};
        auto& p = picker("포장", c.caption);
        p.L1->setCurrentRow(0);
        p.L1_DblClick();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "상용구를 입력하시겠습니까?");
        EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(boxes[0].defaultNo, c.defaultNo);
        EXPECT_EQ(to.texts(), c.texts) << "No writes nothing";
        p.Unload();
    }
}

TEST_F(PhraseTest, DeletingAPhraseAsksWithNoAsTheDefault)
{
    server.reply("/program/commentloading.php", Blocks({"A", "B"}));
    auto& m = manager("배달");
    m.L1->setCurrentRow(1);
    answers = {platform::vbNo};
    m.L1_DblClick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "상용구를 삭제하시겠습니까?");
    EXPECT_TRUE(boxes[0].defaultNo);
    EXPECT_EQ(rows(m.L1), QStringList({"A", "B"}));
}
