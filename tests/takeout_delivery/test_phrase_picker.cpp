// The canned-phrase picker: where a chosen phrase lands, where the picker opens, the manager.
#include "PhraseFixture.h"
#include "platform/PanelButton.h"
#include <QTimer>
#include <mutex>

using fakeshop::Reply;
using phrasetest::Blocks;
using phrasetest::PhraseTest;
using phrasetest::StandIn;

namespace {

// Chooses a row as the staff do: select it, then double-click.
void choose(frmCommentLoading& p, int row)
{
    // The double-click handler acts on the selected row, so the row has to be selected first.
    p.L1->setCurrentRow(row);
    p.L1_DblClick();
}

} // namespace

TEST(PhraseTarget, FollowsTheChannelWordAndTheCaption)
{
    using phrases::PhraseTarget;
    struct Case {
        QString caller, caption;
        std::optional<PhraseTarget> target;
    };
    // The word picks the window and the caption picks the boxes. The caption "상용구 (취소)" gives
    // Text3 for "웨이팅" and for "배달", but no target for "기타". An unknown or empty word gives no
    // target even with a caption such as "상용구 (포장긴급)" that is valid for takeout.
    const Case cases[] = {
        {"포장", "상용구 (포장긴급)", PhraseTarget{"frmTOLoading", {"Text1"}}},
        {"포장", "상용구 (포장)", PhraseTarget{"frmTOLoading", {"Text2", "Text3"}}},
        {"포장", "상용구 (포장취소)", PhraseTarget{"frmTOLoading", {"Text2", "Text3"}}},
        {"웨이팅", "상용구 (웨이팅)", PhraseTarget{"frmWaitLoading", {"Text3"}}},
        {"웨이팅", "상용구 (취소)", PhraseTarget{"frmWaitLoading", {"Text3"}}},
        {"배달", "상용구 (수락/거절)", PhraseTarget{"frmDeliveryLoading", {"Text2"}}},
        {"배달", "상용구 (취소)", PhraseTarget{"frmDeliveryLoading", {"Text3"}}},
        {"배달", "상용구 (긴급)", PhraseTarget{"frmDeliveryLoading", {"Text2"}}},
        {"예약", "상용구 (예약)", PhraseTarget{"frmZZimLoading", {"Text2"}}},
        {"예약", "상용구 (예약취소)", PhraseTarget{"frmZZimLoading", {"Text3"}}},
        {"기타", "상용구 (취소)", std::nullopt},
        {"", "상용구 (포장긴급)", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.caller + " / " + c.caption).toStdString());
        const auto t = phrases::PhraseTargetFor(c.caller, c.caption);
        // This has to be an assertion that ends the test: on a mismatch the comparisons below
        // could read the form of an empty expected target.
        ASSERT_EQ(t.has_value(), c.target.has_value());
        if (t) {
            EXPECT_EQ(t->form, c.target->form);
            EXPECT_EQ(t->boxes, c.target->boxes);
        }
    }
}

// Each opener's caption writes exactly its boxes of the window of its channel, and nothing else.
TEST_F(PhraseTest, AChosenPhraseReplacesExactlyItsBoxes)
{
    // Two phrases, with the second one chosen later, show that the selected row is written and not
    // simply the first.
    server.reply("/program/commentloading.php", Blocks({"첫 문구", "잠시만 기다려 주세요"}));
    // The four windows exist side by side, so a phrase that lands in the wrong window is noticed.
    // Their order here is what the window index of each case refers to.
    StandIn* windows[] = {&detail<phrasetest::TakeoutStandIn>(), &detail<phrasetest::WaitStandIn>(),
                          &detail<phrasetest::DeliveryStandIn>(), &detail<phrasetest::ReservationStandIn>()};
    struct Case {
        QString caller, caption;
        int window;              // index into windows
        std::array<bool, 3> written;
    };
    const Case cases[] = {
        {"포장", "상용구 (포장긴급)", 0, {true, false, false}},
        {"포장", "상용구 (포장)", 0, {false, true, true}},
        {"웨이팅", "상용구 (웨이팅)", 1, {false, false, true}},
        {"배달", "상용구 (수락/거절)", 2, {false, true, false}},
        {"배달", "상용구 (취소)", 2, {false, false, true}},
        {"예약", "상용구 (예약)", 3, {false, true, false}},
        {"예약", "상용구 (예약취소)", 3, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // Old text in each box makes a kept box tell apart from a cleared one, and shows that the
        // phrase replaces the text instead of being added to it. It also removes what the case
        // before wrote.
        for (StandIn* w : windows) w->fill("이전 글");
        boxes.clear();
        answers = {platform::vbYes};
        auto& p = picker(c.caller, c.caption);
        // The channel word goes out as selectText, so the shop can send the list for that channel.
        EXPECT_EQ(server.last("/program/commentloading.php").form.value("selectText"), c.caller);
        choose(p, 1);
        // One question per choice. The check also guards the reads of boxes[0] that follow.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "상용구를 입력하시겠습니까?");
        EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::YesNo);
        EXPECT_FALSE(p.isLoaded()) << "the picker closes once it has written";
        for (int w = 0; w < 4; ++w) {
            const QStringList texts = windows[w]->texts();
            // For "상용구 (포장)" the window is 0 and the flags are false, true, true: Text2 and Text3
            // of window 0 must hold the phrase, while its Text1 and the nine boxes of the other
            // three windows must still hold the old text.
            for (int b = 0; b < 3; ++b)
                EXPECT_EQ(texts[b], w == c.window && c.written[b] ? "잠시만 기다려 주세요" : "이전 글")
                    << "window " << w << " Text" << b + 1;
        }
    }
}

TEST_F(PhraseTest, NoUnknownWordOrMissingSelectionWritesNothing)
{
    server.reply("/program/commentloading.php", Blocks({"A", "B"}));
    auto& to = detail<phrasetest::TakeoutStandIn>();
    to.fill("그대로");

    // No: nothing written, the picker stays open.
    answers = {platform::vbNo};
    auto& p = picker("포장", "상용구 (포장)");
    choose(p, 0);
    ASSERT_TRUE(p.isLoaded());
    EXPECT_EQ(to.texts(), QStringList({"그대로", "그대로", "그대로"}));

    // A double-click with no row selected asks nothing and writes nothing.
    boxes.clear();
    // Row 0 is still selected from the refused choice, so the selection must be cleared for the
    // double-click to find no row.
    p.L1->clearSelection();
    p.L1_DblClick();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(p.isLoaded());
    p.Unload();

    // Another word: the list of that word, nothing written, the picker stays open.
    answers = {platform::vbYes};
    // The caption is a valid takeout caption and the answer is yes, so only the unknown word can
    // be what stops the write.
    auto& other = picker("기타", "상용구 (포장)");
    EXPECT_EQ(server.last("/program/commentloading.php").form.value("selectText"), "기타");
    choose(other, 0);
    EXPECT_TRUE(other.isLoaded());
    EXPECT_EQ(to.texts(), QStringList({"그대로", "그대로", "그대로"}));
}

TEST_F(PhraseTest, AWindowWithoutTheBoxOrNotOpenGetsNothing)
{
    server.reply("/program/commentloading.php", Blocks({"A"}));
    answers = {platform::vbYes};
    // No waiting window is open: nothing to write into, and nothing breaks.
    auto& p = picker("웨이팅", "상용구 (웨이팅)");
    choose(p, 0);
    // Compare the unknown word, which keeps the picker open: here the word has a target, only its
    // window is not there, and the picker still closes after the yes.
    EXPECT_FALSE(p.isLoaded());
}

TEST_F(PhraseTest, ThePickerOpensCentredOverItsChannelsWindow)
{
    server.reply("/program/commentloading.php", "");
    detail<phrasetest::DeliveryStandIn>(120, 60);
    auto& p = picker("배달", "상용구 (취소)");
    EXPECT_EQ(p.window()->size(), QSize(670, 710));
    // The offsets 177 and 29 are half of what is left when 670 by 710 is centred in 1024 by 768.
    // Added to the window's own position they give (297, 89); a window away from the origin proves
    // that the picker follows it.
    EXPECT_EQ(p.window()->pos(), QPoint(120 + 177, 60 + 29));
    EXPECT_EQ(p.lblTitle->text(), "상용구 선택");
    EXPECT_EQ(p.CMD[0]->caption(), "상용구 관리");
    EXPECT_EQ(p.L1->count(), 0);
}

TEST_F(PhraseTest, TheManagersEditsShowOnceItCloses)
{
    // The shop keeps what the last save sent, as the server does.
    auto stored = std::make_shared<std::pair<std::mutex, QString>>();
    stored->second = Blocks({"A"});
    // The handlers hold their own share of the stored text, so it lives as long as they do. The
    // lock keeps a load from reading the text while a save is changing it.
    server.handle("/program/commentloading.php", [stored](const fakeshop::Request&) {
        std::lock_guard<std::mutex> lock(stored->first);
        return Reply(stored->second);
    });
    server.handle("/program/commentsave.php", [stored](const fakeshop::Request& r) {
        std::lock_guard<std::mutex> lock(stored->first);
        // A save carries the whole list, not just the new phrase, so it replaces the stored text
        // outright.
        stored->second = r.form.value("commentText");
        return Reply("ok");
    });
    auto& p = picker("포장", "상용구 (포장)");
    ASSERT_EQ(rows(p.L1), QStringList({"A"}));
    int opened = 0;
    // This handler plays the staff in the modal manager: type a phrase, add it, close.
    // CMD_Click(0) goes on with the picker once it returns.
    platform::SetShowModalHandler([&](platform::Form& f) {
        auto* m = dynamic_cast<frmComment*>(&f);
        // A failed assertion leaves only this lambda, not the test. The count of openings would
        // then stay 0 and be reported below.
        ASSERT_NE(m, nullptr);
        ++opened;
        EXPECT_EQ(m->m_Caller, "포장");
        EXPECT_EQ(m->caption(), "상용구 관리 (포장)");
        m->Text1->setPlainText("새 문구");
        m->CMD_Click(2);
        m->lblTerminate_Click();
    });
    p.CMD_Click(0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(saves(), 1);
    // The new phrase was typed in the manager and reaches the picker through the shop, by the
    // picker loading its list again after the manager closes.
    EXPECT_EQ(rows(p.L1), QStringList({"A", "새 문구"}));
}

TEST_F(PhraseTest, TheManagerButtonWorksOnAnEmptyListAndRefusesWhenDisabled)
{
    server.reply("/program/commentloading.php", "");
    server.reply("/program/commentsave.php", "ok");
    auto& p = picker("예약", "상용구 (예약)");
    p.CMD[0]->setEnabledFlag(false);
    p.CMD_Click(0);
    EXPECT_TRUE(mainLog().contains("frmCommentLoading→CMD_Click Disabled ... Quit"));
    // The one load is the picker's own from opening. The refused click neither opened the manager,
    // which would load too, nor refreshed the list.
    EXPECT_EQ(loads(), 1);
    p.CMD[0]->setEnabledFlag(true);
    platform::SetShowModalHandler([](platform::Form& f) { dynamic_cast<frmComment&>(f).lblTerminate_Click(); });
    p.CMD_Click(0);
    EXPECT_EQ(saves(), 0) << "closed unchanged";
    // One load when the picker opens, one by the manager, and one by the picker after the manager
    // closes. That last one happens even though nothing was saved.
    EXPECT_EQ(loads(), 3) << "picker, manager, picker again";
}

// The picker's own requests hold it busy: the window system's close (Alt+F4) while its list loads
// again after the manager is ignored; once the load has ended the close closes the picker.
TEST_F(PhraseTest, TheWindowSystemsCloseWaitsForThePickersLoad)
{
    shortWait();
    // The replies are used in order: the picker's first load, the manager's load, then the
    // picker's second load, which hangs and so keeps the picker busy until the short wait runs
    // out.
    server.queue("/program/commentloading.php", {Blocks({"A"}), Blocks({"A"}), Reply::Hang()});
    auto& p = picker("포장", "상용구 (포장)");
    bool closed = false;
    QTimer waiting;
    waiting.setInterval(2);
    QObject::connect(&waiting, &QTimer::timeout, [&] {
        // The third request marks the picker's second load as under way. Closing sooner would test
        // a picker that is not yet waiting.
        if (loads() < 3) return;
        waiting.stop();
        testenv::WindowSystemClose(p.window());
        closed = true;
        EXPECT_TRUE(p.isLoaded());
    });
    platform::SetShowModalHandler([&](platform::Form& f) {
        dynamic_cast<frmComment&>(f).lblTerminate_Click();
        waiting.start();
    });
    p.CMD_Click(0);
    // Without this check the test could pass with the timer never having fired, and the
    // expectation inside it never having run.
    EXPECT_TRUE(closed);
    ASSERT_TRUE(p.isLoaded());
    // The load that got no answer leaves the list empty; the "A" from the first load does not
    // stay.
    EXPECT_EQ(p.L1->count(), 0);
    testenv::WindowSystemClose(p.window());
    EXPECT_FALSE(p.isLoaded());
}

TEST_F(PhraseTest, ThePickerOpensFreshForEveryOpener)
{
    server.reply("/program/commentloading.php", Blocks({"A"}));
    auto& to = detail<phrasetest::TakeoutStandIn>();
    int shown = 0;
    platform::SetShowModalHandler([&](platform::Form& f) {
        auto& p = dynamic_cast<frmCommentLoading&>(f);
        ++shown;
        EXPECT_EQ(p.m_Caller, "포장");
        EXPECT_EQ(p.caption(), "상용구 (포장긴급)");
        EXPECT_EQ(p.window()->windowTitle(), "상용구 (포장긴급)");
        EXPECT_EQ(rows(p.L1), QStringList({"A"}));
        answers = {platform::vbYes};
        choose(p, 0);
    });
    // Open prepares the picker and leaves showing it to this function, which passes it on to the
    // modal handler above.
    const auto show = [](frmCommentLoading& p) { platform::showModal(p); };
    frmCommentLoading::Open("포장", "상용구 (포장긴급)", show);
    // The same call again must load again and still show one row, so nothing is carried over from
    // the first opening.
    frmCommentLoading::Open("포장", "상용구 (포장긴급)", show);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(loads(), 2);
    EXPECT_EQ(to.Text1->text(), "A");
    EXPECT_FALSE(platform::Forms::get<frmCommentLoading>().isLoaded());
}

TEST_F(PhraseTest, BadRepliesGiveASaneList)
{
    QString big;
    // The size counts UTF-16 units, and an entry takes 21 to 26 of them, so the text holds more
    // than 200,000 phrases and row 70000 surely exists.
    for (int i = 0; big.size() < 5 * 1024 * 1024; ++i) big += "<text>문구 " + QString::number(i) + " 입니다</text>";
    struct Case {
        const char* name;
        Reply reply;
        int rows;
    };
    // The error page and the truncated reply both contain complete phrases and still give no rows:
    // a failed answer is not parsed. The garbage is a complete answer, and its opened but unclosed
    // tag gives one row. Its length of 9 is passed along with the bytes.
    const Case cases[] = {
        {"refusal", Reply("로그인 실패"), 0},
        {"500 page", Reply(500, "<text>Internal</text>"), 0},
        {"no answer", Reply::Close(), 0},
        {"hang", Reply::Hang(), 0},
        {"truncated", Reply::Drop("<text>A</text><text>B</text>"), 0},
        {"garbage", Reply::Bytes(QByteArray("\x80\x81<text>\xc3", 9)), 1},
    };
    // A large list within the ordinary wait.
    server.reply("/program/commentloading.php", Reply(big));
    auto& first = picker("포장", "상용구 (포장)");
    EXPECT_EQ(first.L1->count(), phrases::ParsePhraseList(big).size());
    EXPECT_EQ(first.L1->item(70000)->text(), "문구 70000 입니다");
    first.Unload();

    // The short wait starts only now, because the large list above needs the ordinary one. It
    // keeps the hanging reply from holding up the test.
    shortWait();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply("/program/commentloading.php", c.reply);
        auto& p = picker("포장", "상용구 (포장)");
        EXPECT_EQ(p.L1->count(), c.rows);
        EXPECT_TRUE(boxes.empty()) << "the picker shows no message";
        p.Unload();
    }
}
