// The takeout window's edits: the customer's message, payment method, place and pickup-time
// request, and its three phrase buttons, end to end against the fake shop.
#include "takeout_delivery/TakeoutReplies.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "takeout_delivery/frmCommentLoading.h"
#include "takeout_delivery/frmTOLoading.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using detailtest::TakeoutReply;
using fakeshop::Reply;

namespace {

const QString kLoad = QStringLiteral("/Admin/TOstateload.php");

// Each test starts from two standing answers: a load reply in state 접수 and a list of two phrases.
// A test that needs another answer for a path sets it before the step that requests it.
class TakeoutEditTest : public detailtest::ServedDetailTest {
protected:
    void SetUp() override
    {
        ServedDetailTest::SetUp();
        server.reply(kLoad, TakeoutReply("접수"));
        server.reply("/program/commentloading.php", "<text>곧 준비됩니다</text><text>조금만 기다려 주세요</text>");
    }
    // The window of order 42, loaded and left open.
    frmTOLoading& window()
    {
        // The number 42 comes back in the edits as tonum, or as zzimnum for the message. The
        // request counts start over here, so a path used by several table rows is still expected
        // exactly once per row.
        return openLoaded<frmTOLoading>(42);
    }
    // The opening load is not included: the result is 0 until an edit makes the window load again.
    int loads() const { return server.count(kLoad); }
};

// One row of a table-driven test. The handler is held as a member pointer and called directly, so
// no mouse event or enabled check of the button comes before it.
struct EditCase {
    const char* name;
    std::function<void(frmTOLoading&)> prepare;
    void (frmTOLoading::*click)();
    QString path;
    // Order matters, because the whole list is compared with the request. The test without answers
    // leaves it empty and checks only the count.
    std::vector<std::pair<QString, QString>> fields;   // after ID and PassWord
    QString logName;
    bool reloads;
};

} // namespace

TEST_F(TakeoutEditTest, EachEditSendsItsFieldsLogsItsNameAndReloadsWhereItShould)
{
    // The message text carries a blank, &, = and % so that an error in form encoding would change
    // or split the field. The list rows pair an index with what is sent: payment sends the index
    // itself, place sends the word.
    const EditCase cases[] = {
        {"message", [](frmTOLoading& f) { f.Text1->setText("5분 뒤 & 도착 = 100%"); }, &frmTOLoading::Command10_Click,
         "/Admin/to119msg.php", {{"msgt", "5분 뒤 & 도착 = 100%"}, {"zzimnum", "42"}}, "메세지전달", false},
        {"payment cash", [](frmTOLoading& f) { f.Combo1->setCurrentIndex(0); }, &frmTOLoading::Command11_Click,
         "/Admin/toeditpay.php", {{"paytype", "0"}, {"tonum", "42"}}, "결제방법수정", true},
        {"payment other", [](frmTOLoading& f) { f.Combo1->setCurrentIndex(2); }, &frmTOLoading::Command11_Click,
         "/Admin/toeditpay.php", {{"paytype", "2"}, {"tonum", "42"}}, "결제방법수정", true},
        {"place takeout", [](frmTOLoading& f) { f.Combo2->setCurrentIndex(0); }, &frmTOLoading::Command12_Click,
         "/Admin/toeditwhere.php", {{"wheret", "포장"}, {"tonum", "42"}}, "포장여부수정", true},
        {"place eat-in", [](frmTOLoading& f) { f.Combo2->setCurrentIndex(1); }, &frmTOLoading::Command12_Click,
         "/Admin/toeditwhere.php", {{"wheret", "매장식사"}, {"tonum", "42"}}, "포장여부수정", true},
        {"place drive-through", [](frmTOLoading& f) { f.Combo2->setCurrentIndex(2); }, &frmTOLoading::Command12_Click,
         "/Admin/toeditwhere.php", {{"wheret", "드라이브쓰루"}, {"tonum", "42"}}, "포장여부수정", true},
        {"pickup time", [](frmTOLoading&) {}, &frmTOLoading::Command15_Click, "/Admin/TOTimeEditAdmin.php",
         {{"tonum", "42"}}, "픽업시간요청", true},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply(c.path, "성공");
        frmTOLoading& f = window();
        c.prepare(f);
        // Must be in place before the click, since the message button asks its question inside the
        // handler.
        answers = {platform::vbYes};
        (f.*c.click)();
        ASSERT_EQ(server.count(c.path), 1);
        const auto req = server.last(c.path);
        // The credentials are put in front of the row's own fields, so the check covers names,
        // values, order and the absence of extra fields.
        std::vector<std::pair<QString, QString>> expected = {{"ID", "shop"}, {"PassWord", "pw1234"}};
        expected.insert(expected.end(), c.fields.begin(), c.fields.end());
        EXPECT_EQ(req.fields, expected);
        QString logged = "ID=shop&PassWord=****";
        // The log masks the password and escapes only % and & here. % has to be replaced first, or
        // the % of %26 would itself become %25. "5분 뒤 & 도착 = 100%" is logged as "5분 뒤 %26 도착 =
        // 100%25".
        for (const auto& [k, v] : c.fields) logged += "&" + k + "=" + QString(v).replace("%", "%25").replace("&", "%26");
        EXPECT_TRUE(logEntries().contains(c.logName + "() ... " + url(c.path) + logged)) << logEntries().join("\n").toStdString();
        // The reply goes to a separate log, under the same name as the request.
        EXPECT_TRUE(logEntries("_XmlHttp").contains(c.logName + "() ... ResponseStr:\r\n성공"));
        EXPECT_EQ(loads(), c.reloads ? 1 : 0);
        // The pickup request can unload the window when its setting is ticked. Here it is not, so
        // the window must still be there.
        ASSERT_TRUE(f.isLoaded());
        EXPECT_FALSE(f.picWait->isVisible());
        f.Unload();
    }
}

// Three clicks in turn: with no text only a hint appears, with No nothing is sent, with Yes the
// message goes out once.
TEST_F(TakeoutEditTest, TheMessageAsksFirstAndKeepsItsText)
{
    server.reply("/Admin/to119msg.php", "성공");
    frmTOLoading& f = window();
    f.Text1->clear();
    // A real mouse event here, which also proves that the button is wired to its handler.
    QTest::mouseClick(f.Command10, Qt::LeftButton);
    ASSERT_EQ(boxTexts(), QStringList({"메세지를 작성후 클릭해주세요."}));
    EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::OK);
    // A text of blanks is a message.
    f.Text1->setText(" ");
    answers = {platform::vbNo};
    f.Command10_Click();
    // last() and back() need a non-empty list, so stop here if no question came.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxTexts().last(), "메세지를 전송 하시겠습니까?");
    EXPECT_EQ(boxes.back().buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(server.count("/Admin/to119msg.php"), 0);
    answers = {platform::vbYes};
    f.Command10_Click();
    EXPECT_EQ(server.count("/Admin/to119msg.php"), 1);
    // A sent message is not cleared from its box.
    EXPECT_EQ(f.Text1->text(), " ");
}

// Index -1 is a combo box without a selection. Both handlers must stop before the request, and
// with no edit there is no reload either.
TEST_F(TakeoutEditTest, NothingChosenSendsNothing)
{
    frmTOLoading& f = window();
    f.Combo1->setCurrentIndex(-1);
    f.Combo2->setCurrentIndex(-1);
    f.Command11_Click();
    f.Command12_Click();
    EXPECT_EQ(server.count("/Admin/toeditpay.php"), 0);
    EXPECT_EQ(server.count("/Admin/toeditwhere.php"), 0);
    EXPECT_EQ(loads(), 0);
}

TEST_F(TakeoutEditTest, TheListsAreSentOnlyForAnOrderALoadNamed)
{
    // A first load with no answer: the lists hold nothing of the order and offer nothing.
    platform::ScopedHttpLimits limits(shortLimits());
    // The connection closes without a reply, so this window has never seen its order.
    server.reply("/Admin/TOstateload.php", Reply::Close());
    frmTOLoading& f = open<frmTOLoading>(9);
    forget();
    for (QWidget* c : std::initializer_list<QWidget*>{f.Combo1, f.Combo2}) EXPECT_FALSE(c->isEnabled());
    EXPECT_FALSE(f.Command11->enabledFlag());
    EXPECT_FALSE(f.Command12->enabledFlag());
    // Qt lets code select an entry in a disabled combo box. With a valid choice made, only the
    // missing order can be what stops the two handlers.
    f.Combo1->setCurrentIndex(1);
    f.Combo2->setCurrentIndex(1);
    f.Command11_Click();
    f.Command12_Click();
    EXPECT_EQ(server.count("/Admin/toeditpay.php"), 0);
    EXPECT_EQ(server.count("/Admin/toeditwhere.php"), 0);
    // An answer that is not the order (no state word) neither.
    server.reply("/Admin/TOstateload.php", "주문없음 pay[1]pay where[매장]where");
    // The reply has pay and where values but no YN field, so it does not count as an order even
    // though the lists could be filled from it.
    f.Load_포장데이터();
    f.Command11_Click();
    f.Command12_Click();
    EXPECT_EQ(server.count("/Admin/toeditpay.php"), 0);
    EXPECT_EQ(server.count("/Admin/toeditwhere.php"), 0);
    // The order itself: its choices are sent; a later load without an answer keeps them so.
    server.reply("/Admin/TOstateload.php", TakeoutReply("접수"));
    f.Load_포장데이터();
    EXPECT_TRUE(f.Combo1->isEnabled());
    EXPECT_TRUE(f.Command12->enabledFlag());
    // This failure follows a good load, so the order stays known and the payment edit below is
    // still sent.
    server.queue("/Admin/TOstateload.php", {Reply::Close()});
    f.Load_포장데이터();
    boxes.clear();
    f.Command11_Click();
    EXPECT_EQ(server.count("/Admin/toeditpay.php"), 1);
}

// The counterpart of the pickup row in the table above: with Check3 ticked, a successful request
// unloads the window instead of leaving it open.
TEST_F(TakeoutEditTest, ThePickupRequestClosesTheWindowWhenTheSettingSaysSo)
{
    server.reply("/Admin/TOTimeEditAdmin.php", "성공");
    frmTOLoading& f = window();
    f.Check3->click();
    EXPECT_EQ(f.m_AutoCancelTO, 1);
    f.Command15_Click();
    EXPECT_EQ(server.count("/Admin/TOTimeEditAdmin.php"), 1);
    EXPECT_FALSE(f.isLoaded());
}

// No answer: the staff are told, the window stays open, and shows the order again where the edit
// would have reloaded it; the pickup request never closes then.
TEST_F(TakeoutEditTest, AnEditWithoutAnAnswerSaysSoAndStaysOpen)
{
    // Shortened limits let the hanging replies run out quickly; every row waits for one.
    platform::ScopedHttpLimits limits(shortLimits());
    const EditCase cases[] = {
        {"message", [](frmTOLoading& f) { f.Text1->setText("곧 나와요"); }, &frmTOLoading::Command10_Click,
         "/Admin/to119msg.php", {}, "메세지전달", false},
        {"payment", [](frmTOLoading& f) { f.Combo1->setCurrentIndex(2); }, &frmTOLoading::Command11_Click,
         "/Admin/toeditpay.php", {}, "결제방법수정", true},
        {"place", [](frmTOLoading& f) { f.Combo2->setCurrentIndex(2); }, &frmTOLoading::Command12_Click,
         "/Admin/toeditwhere.php", {}, "포장여부수정", true},
        {"pickup time, close ticked", [](frmTOLoading& f) { f.Check3->click(); }, &frmTOLoading::Command15_Click,
         "/Admin/TOTimeEditAdmin.php", {}, "픽업시간요청", true},
    };
    // An error page of the server is no answer, whatever its body says.
    for (const Reply& failed : {Reply::Hang(), Reply::Close(), Reply(""), Reply(500, "<html>성공 완료</html>")}) {
        // Four kinds of failure times four edits gives sixteen windows. Only the edit's path
        // fails; the load path keeps its good answer, so the reload can succeed.
        for (const EditCase& c : cases) {
            SCOPED_TRACE(c.name);
            server.reply(c.path, failed);
            frmTOLoading& f = window();
            c.prepare(f);
            answers = {platform::vbYes};
            (f.*c.click)();
            EXPECT_EQ(server.count(c.path), 1);
            ASSERT_TRUE(f.isLoaded());
            // contains, not equality, because the message row also records its question box.
            EXPECT_TRUE(boxTexts().contains("error! 재시도해주세요."));
            EXPECT_EQ(loads(), c.reloads ? 1 : 0);
            EXPECT_FALSE(f.picWait->isVisible());
            // What the staff entered stays for another try, though the reload showed the order's
            // own choice (카드, 매장).
            if (c.click == &frmTOLoading::Command10_Click) {
                EXPECT_EQ(f.Text1->text(), "곧 나와요");
            }
            if (c.click == &frmTOLoading::Command11_Click) {
                // Index 2 was chosen before the click. The reload brings 카드, so the handler has to
                // put the unsent choice back afterwards.
                EXPECT_EQ(f.Combo1->currentText(), "기타");
            }
            if (c.click == &frmTOLoading::Command12_Click) {
                EXPECT_EQ(f.Combo2->currentText(), "드라이브쓰루");
            }
            // click() toggles, so a tick carried into the next round would be switched off by it
            // instead of on.
            f.Check3->setChecked(false);
            f.CloseBox_Click(1);
            f.Unload();
        }
    }
}

TEST_F(TakeoutEditTest, ADoubleClickDuringASlowReplySendsOneMessage)
{
    // The promise holds the server's reply back until the clicks made during the wait are done.
    // The handler keeps its own copy of the shared future.
    auto clicked = std::make_shared<std::promise<void>>();
    std::shared_future<void> done = clicked->get_future().share();
    server.handle("/Admin/to119msg.php", [done](const fakeshop::Request&) {
        // The limit lets the server go on even if the test never releases it.
        done.wait_for(std::chrono::seconds(60));
        return Reply("성공");
    });
    frmTOLoading& f = window();
    f.Text1->setText("곧 나와요");
    // Runs while the first message is in flight. Yes is ready, so a second click that got through
    // would ask and send again.
    whileRequested("/Admin/to119msg.php", [&] {
        answers = {platform::vbYes};
        f.Command10_Click();
        f.Command11_Click();
        f.Command8_Click();
        clicked->set_value();
    });
    answers = {platform::vbYes};
    // This is the first click; the ones above happen inside it, before it returns.
    f.Command10_Click();
    EXPECT_EQ(server.count("/Admin/to119msg.php"), 1);
    EXPECT_EQ(server.count("/program/commentloading.php"), 0);
    // A single question shows that the second click was stopped before asking, not just before
    // sending.
    EXPECT_EQ(boxTexts(), QStringList({"메세지를 전송 하시겠습니까?"}));
}

// The phrase buttons open the picker over the darkened window; a chosen phrase lands in the boxes
// of the caption, also in a box the state keeps disabled, and the message button sends it.
TEST_F(TakeoutEditTest, PhraseButtonsFillTheirBoxesThroughThePicker)
{
    struct Case {
        const char* name;
        void (frmTOLoading::*click)();
        QString caption;
        bool message;   // Text1; else Text2 and Text3
    };
    const Case cases[] = {
        {"message", &frmTOLoading::Command8_Click, "상용구 (포장긴급)", true},
        {"answer", &frmTOLoading::Command20_Click, "상용구 (포장)", false},
        {"cancel answer", &frmTOLoading::Command21_Click, "상용구 (포장)", false},
    };
    server.reply("/Admin/to119msg.php", "성공");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In state 완료 the message box is disabled, which the assertion below confirms before the
        // phrase is put there.
        server.reply(kLoad, TakeoutReply("완료"));
        frmTOLoading& f = window();
        ASSERT_FALSE(f.Text1->isEnabled());
        // The same old text in all three boxes makes an untouched box as visible as a filled one.
        f.Text1->setText("이전");
        f.Text2->setText("이전");
        f.Text3->setText("이전");
        int shown = 0;
        // Takes the place of the user while the picker is open. A failed ASSERT leaves only this
        // lambda, so shown stays 0 and the check after the click fails too.
        platform::SetShowModalHandler([&](platform::Form& shownForm) {
            auto* p = dynamic_cast<frmCommentLoading*>(&shownForm);
            ASSERT_NE(p, nullptr);
            ++shown;
            EXPECT_EQ(p->m_Caller, "포장");
            EXPECT_EQ(p->caption(), c.caption);
            EXPECT_TRUE(f.picShadow->isVisible());
            EXPECT_EQ(p->window()->pos(), f.window()->pos() + QPoint(177, 29));
            // Rows count from 0, so this is the second phrase; taking the first by mistake would
            // be noticed.
            p->L1->setCurrentRow(1);
            answers = {platform::vbYes};
            p->L1_DblClick();
        });
        (f.*c.click)();
        // The handler refers to locals of this round and must not outlive them.
        platform::SetShowModalHandler({});
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(f.picShadow->isVisible());
        EXPECT_EQ(loads(), 0) << "the window does not reload";
        const QString phrase = "조금만 기다려 주세요";
        EXPECT_EQ(f.Text1->text(), c.message ? phrase : "이전");
        EXPECT_EQ(f.Text2->text(), c.message ? "이전" : phrase);
        EXPECT_EQ(f.Text3->text(), c.message ? "이전" : phrase);
        if (c.message) {
            answers = {platform::vbYes};
            f.Command10_Click();
            EXPECT_EQ(server.last("/Admin/to119msg.php").form.value("msgt"), phrase);
        }
        f.Unload();
    }
}
