// The takeout window's payment completion: the order loaded again first (lines another client
// changed are shown and nothing goes out until the next press; a load without an answer sends
// nothing), the finish request, the points question, the points window over the darkened window
// with the order's phone, amount (the server's total) and member, and the close or reload after
// it; then the chain the points window leads to when the customer is no member.
#include "takeout_delivery/TakeoutReplies.h"
#include "takeout_delivery/frmTOLoading.h"
#include "core/lib_INI.h"
#include "members/frmMemberAdd.h"
#include "members/frmMsgboxSignUp.h"
#include "platform/ClickLabel.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "points/frmMemberSavingUSE.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <optional>

using namespace detailtest;

namespace {
const QString kState = QStringLiteral("/Admin/TOstatechangeYN.php");
const QString kLoad = QStringLiteral("/Admin/TOstateload.php");
const QString kLookup = QStringLiteral("/program/SearchMember1Detail6.php");
const QString kAsk = QStringLiteral("적립을 하시겠습니까?");
const QString kWalkIn = QStringLiteral("비회원 현장접수일경우 적립이 불가능합니다.");
const QString kNoAnswerText = QStringLiteral("error! 재시도해주세요.");
} // namespace

class TakeoutCompletion : public ServedDetailTest {
protected:
    // What the points window held when it showed, and whether the takeout window was darkened.
    struct PointsSeen {
        int shown = 0;
        QString caller, label29, phone, amount, label27;
        bool shadowShown = false;
    };

    void SetUp() override
    {
        ServedDetailTest::SetUp();
        server.reply(kState, "성공");
        server.reply(kLookup, "<menubrrs>nums[77]nums name[홍길동]name phone[010-1234-5678]phone</menubrrs>");
        platform::SetShowModalHandler([this](platform::Form& shown) {
            auto* p = dynamic_cast<frmMemberSavingUSE*>(&shown);
            if (!p || !p->isLoaded()) return;
            ++points.shown;
            points.caller = p->m_Caller;
            points.label29 = p->Label29->text();
            points.phone = p->txt번호->text();
            points.amount = p->txt금액->text();
            points.label27 = p->Label27->text();
            auto& t = platform::Forms::get<frmTOLoading>();
            points.shadowShown = t.picShadow && t.picShadow->isVisible();
            p->picTerminate_Click(1);
        });
    }
    frmTOLoading& opened(const QString& YN = QStringLiteral("접수"), const std::vector<std::pair<QString, QString>>& changes = {},
                         const QString& menu = MenuLine("김밥", "2", "12500"))
    {
        server.reply(kLoad, TakeoutReply(YN, changes, menu));
        return openLoaded<frmTOLoading>(812);
    }
    void setClose(const QString& value) { lib_INI::WriteINI("Set", "AutoCancelTO", value, path("Quenal.cfg")); }
    // The list's rows and the total under it, as the staff see them.
    static QStringList listed(const frmTOLoading& f)
    {
        QStringList out;
        for (int r = 0; r < f.L1->rowCount(); ++r)
            out << QStringList{f.L1->cell(r, 0), f.L1->cell(r, 1), f.L1->cell(r, 2)}.join("|");
        return out << f.Label13->text();
    }

    PointsSeen points;
};

TEST_F(TakeoutCompletion, FinishThenThePointsWindowWithTheOrdersPhoneAmountAndMember)
{
    frmTOLoading& f = opened("접수", {{"phone", "010-1234-5678"}, {"mnums", "77"}},
                             MenuLine("김밥", "2", "12500") + MenuLine("라면", "3", "12500"));
    ASSERT_EQ(f.Label13->text(), "25,000원");
    // The amount is the order's total as the server gave it, whatever the total label shows (an
    // edit the server did not take shows its own there).
    f.Label13->setText("31,250원");
    f.Text2->setText("감사합니다");
    answers = {platform::vbYes};
    f.Command5_Click();
    ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(
        kState, "ID=shop&PassWord=pw1234&YNt=finish&reason=감사합니다&zzimnum=812", "계산완료()"));
    ASSERT_EQ(boxTexts(), QStringList{kAsk});
    EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::YesNo);
    ASSERT_EQ(points.shown, 1);
    EXPECT_EQ(points.caller, "포장");
    EXPECT_EQ(points.label29, "포장");
    EXPECT_EQ(points.phone, "01012345678");
    EXPECT_EQ(points.amount, "25,000");   // grouping kept
    EXPECT_EQ(points.label27, "77");
    EXPECT_TRUE(points.shadowShown);
    EXPECT_FALSE(f.picShadow->isVisible());
    // Its first activation looked the member up by the phone, for the takeout channel.
    EXPECT_EQ(server.last(kLookup).form.value("phonet"), "01012345678");
    EXPECT_EQ(server.last(kLookup).form.value("textType"), "포장");
    // The order was loaded just before the finish; the close setting is 0: it is loaded again
    // after it, and the window stays.
    EXPECT_EQ(server.count(kLoad), 2);
    ASSERT_TRUE(f.isLoaded());
    EXPECT_FALSE(f.picWait->isVisible());
}

TEST_F(TakeoutCompletion, CompletionTable)
{
    struct Row {
        const char* name;
        fakeshop::Reply finish;
        int answer;
        bool walkIn;
        QString close;
        QStringList messages;
        int pointsShown;
        bool stillOpen;
        int loads;   // the one before the finish, and the reload after it
    };
    const QString none = QStringLiteral("error! 재시도해주세요.");
    const Row rows[] = {
        {"answered, yes", "성공", platform::vbYes, false, "0", {kAsk}, 1, true, 2},
        {"answered, yes, closes", "성공", platform::vbYes, false, "1", {kAsk}, 1, false, 1},
        {"answered, no", "성공", platform::vbNo, false, "0", {kAsk}, 0, true, 2},
        {"answered, no, closes", "성공", platform::vbNo, false, "1", {kAsk}, 0, false, 1},
        {"walk-in, yes", "성공", platform::vbYes, true, "0", {kAsk, kWalkIn}, 0, true, 2},
        {"walk-in, yes, closes", "성공", platform::vbYes, true, "1", {kAsk, kWalkIn}, 0, false, 1},
        {"walk-in, no", "성공", platform::vbNo, true, "0", {kAsk}, 0, true, 2},
        {"state word", "완료", platform::vbYes, false, "0", {kAsk}, 1, true, 2},
        {"garbage", "<html>500</html>", platform::vbYes, false, "1", {kAsk}, 1, false, 1},
        {"slow", fakeshop::Reply("성공").after(150), platform::vbYes, false, "0", {kAsk}, 1, true, 2},
        {"no answer", "", platform::vbYes, false, "0", {none}, 0, true, 2},
        {"no answer, close setting", "", platform::vbYes, false, "1", {none}, 0, true, 2},
        {"error page", fakeshop::Reply(500, "<html>Internal Server Error</html>"), platform::vbYes, false, "1", {none}, 0,
         true, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        setClose(r.close);
        server.reply(kState, r.finish);
        points = {};
        frmTOLoading& f = opened("준비", {{"requestname", r.walkIn ? "현장접수" : "홍길동"}});
        answers = {r.answer};
        f.Command5_Click();
        EXPECT_EQ(server.count(kState), 1);
        EXPECT_EQ(boxTexts(), r.messages);
        EXPECT_EQ(points.shown, r.pointsShown);
        ASSERT_EQ(f.isLoaded(), r.stillOpen);
        EXPECT_EQ(server.count(kLoad), r.loads);
        if (f.isLoaded()) {
            EXPECT_FALSE(f.picWait->isVisible());
            f.Unload();
        }
    }
}

TEST_F(TakeoutCompletion, ADoubleClickDuringASlowFinishPostsOnce)
{
    server.reply(kState, fakeshop::Reply("성공").after(150));
    frmTOLoading& f = opened();
    answers = {platform::vbNo};
    whileRequested(kState, [&f] { f.Command5_Click(); });
    f.Command5_Click();
    EXPECT_EQ(server.count(kState), 1);
    EXPECT_EQ(boxTexts(), QStringList{kAsk});
}

TEST_F(TakeoutCompletion, ChainToTheRegistrationAndTheShopJoinDialog)
{
    server.reply(kLookup, "없습니당");
    server.reply("/program/MemberLevelLoading.php",
                 "<menubrrs>num[1]num levelnum[1]levelnum levelname[일반]levelname cash[3]cash card[2]card "
                 "cashcard[1]cashcard point[0]point YN[Y]YN</menubrrs>");
    server.reply("/program/CheckPhone.php", "pointz[120]pointz 없습니당");
    struct Seen {
        bool pointsShown = false, registrationShown = false, dialogShown = false;
        QString phone, cash, past;
        int widthBefore = 0, widthAfter = 0;
        bool pointsLoadedAfter = true;
    } seen;
    platform::SetShowModalHandler([&seen](platform::Form& shown) {
        if (auto* d = dynamic_cast<frmMsgboxSignUp*>(&shown)) {
            seen.dialogShown = true;
            seen.phone = d->PhoneT->text();
            seen.cash = d->PerCash;
            seen.past = d->PastSaving;
            seen.widthBefore = platform::Forms::get<frmMemberAdd>().window()->width();
            d->CMD_Click(0);
        } else if (auto* a = dynamic_cast<frmMemberAdd*>(&shown)) {
            seen.registrationShown = true;
            a->Timer1_Timer();
            a->CMD_Click(0);
            seen.widthAfter = a->window()->width();
            a->picTerminate_Click(0);
        } else if (dynamic_cast<frmMemberSavingUSE*>(&shown)) {
            seen.pointsShown = true;
        }
    });
    frmTOLoading& f = opened("준비", {{"phone", "010-5555-0002"}});
    answers = {platform::vbYes, platform::vbYes};   // points, then the sign-up offer
    f.Command5_Click();
    EXPECT_TRUE(seen.pointsShown);
    EXPECT_TRUE(seen.registrationShown);
    ASSERT_TRUE(seen.dialogShown);
    EXPECT_EQ(seen.phone, "01055550002");
    EXPECT_EQ(seen.cash, "3");
    EXPECT_EQ(seen.past, "120");
    EXPECT_EQ(seen.widthBefore, 465);
    EXPECT_EQ(seen.widthAfter, 1024);
    // Closing the registration window closed the points window; the takeout window goes on.
    EXPECT_FALSE(platform::Forms::get<frmMemberSavingUSE>().isLoaded());
    ASSERT_TRUE(f.isLoaded());
    EXPECT_FALSE(f.picShadow->isVisible());
}

// Another client changed the order's menu while the window was open (74,000원 -> 22,500원): the
// press loads the order first, shows its new lines and total, says so and sends nothing; the next
// press finishes it, and the points window gets the server's total.
TEST_F(TakeoutCompletion, LinesChangedAtTheServerAreShownBeforeTheFinishAndThePointsGetTheirTotal)
{
    frmTOLoading& f = opened("접수", {}, MenuLine("갈비", "2", "74000", Group("굽기", {{"바싹", "+0원"}})));
    ASSERT_EQ(listed(f), QStringList({"갈비|x 2|74,000원", "  굽기 - 바싹||+0원", "74,000원"}));
    server.reply(kLoad, TakeoutReply("접수", {}, MenuLine("김밥", "3", "22500")));
    answers = {platform::vbYes};
    f.Command5_Click();
    EXPECT_EQ(server.count(kState), 0);
    EXPECT_EQ(server.count(kLoad), 1);
    EXPECT_EQ(listed(f), QStringList({"김밥|x 3|22,500원", "22,500원"}));
    EXPECT_EQ(boxTexts(), QStringList{takeout_detail::LinesChangedText});
    EXPECT_EQ(points.shown, 0);
    ASSERT_TRUE(f.isLoaded());
    EXPECT_FALSE(f.picWait->isVisible());
    EXPECT_TRUE(logEntries().contains(
        "frmTOLoading→Command5_Click ... <보내지 않음>: 서버의 메뉴가 바뀜 (합계 74,000원 → 22,500원)"));

    boxes.clear();
    answers = {platform::vbYes};
    f.Command5_Click();
    EXPECT_EQ(server.count(kState), 1);
    EXPECT_EQ(server.count(kLoad), 3);   // before the finish, and the reload after it
    EXPECT_EQ(boxTexts(), QStringList{kAsk});
    ASSERT_EQ(points.shown, 1);
    EXPECT_EQ(points.amount, "22,500");
}

// What the load just before the finish finds decides whether the finish goes out: the lines the
// staff see, compared as values; an order another client moved on; no answer or an error page.
TEST_F(TakeoutCompletion, TheLoadBeforeTheFinishDecidesWhetherItGoesOut)
{
    const QString kimbap = MenuLine("김밥", "2", "12500", Group("맛", {{"매운맛", "+500원"}}));
    struct Row {
        const char* name;
        fakeshop::Reply load;
        bool finishes;
        QStringList messages;
        QString amount;        // handed on when it finishes
        QStringList listedAfter;   // empty: the lines shown before stay
    };
    const Row rows[] = {
        {"the same lines", TakeoutReply("접수", {}, kimbap), true, {kAsk}, "12,500", {}},
        {"the same lines, written otherwise",
         TakeoutReply("접수", {}, MenuLine("김밥", "02", "12,500", Group("맛", {{"매운맛", "+500"}}))), true, {kAsk},
         "12,500", {}},
        {"the same lines, other member and phone",
         TakeoutReply("접수", {{"mnums", "78"}, {"phone", "010-9999-0000"}}, kimbap), true, {kAsk}, "12,500", {}},
        {"another option, the same total",
         TakeoutReply("접수", {}, MenuLine("김밥", "2", "12500", Group("맛", {{"순한맛", "+500원"}}))), false,
         {takeout_detail::LinesChangedText}, {},
         {"김밥|x 2|12,500원", "  맛 - 순한맛||+500원", "12,500원"}},
        {"another count, the same total",
         TakeoutReply("접수", {}, MenuLine("김밥", "3", "12500", Group("맛", {{"매운맛", "+500원"}}))), false,
         {takeout_detail::LinesChangedText}, {},
         {"김밥|x 3|12,500원", "  맛 - 매운맛||+500원", "12,500원"}},
        {"a line added", TakeoutReply("접수", {}, kimbap + MenuLine("라면", "1", "4500")), false,
         {takeout_detail::LinesChangedText}, {},
         {"김밥|x 2|12,500원", "  맛 - 매운맛||+500원", "라면|x 1|4,500원", "17,000원"}},
        {"finished by another client", TakeoutReply("완료", {}, kimbap), false, {takeout_detail::DealtElsewhereText}, {},
         {}},
        {"put back to waiting by another client", TakeoutReply("대기", {}, kimbap), false,
         {takeout_detail::DealtElsewhereText}, {}, {}},
        {"a page that is not the order", "점검 중입니다", false, {kNoAnswerText}, {}, {}},
        {"no answer", fakeshop::Reply::Hang(), false, {kNoAnswerText}, {}, {}},
        {"cut off", fakeshop::Reply::Close(), false, {kNoAnswerText}, {}, {}},
        {"a gateway's error page", fakeshop::Reply(502, "<html>502 Bad Gateway</html>"), false, {kNoAnswerText}, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        points = {};
        frmTOLoading& f = opened("접수", {}, kimbap);
        const QStringList before = listed(f);
        server.reply(kLoad, r.load);
        answers = {platform::vbYes};
        {
            // Only a load that gets no answer waits briefly.
            std::optional<platform::ScopedHttpLimits> limits;
            if (r.load.fault != fakeshop::Reply::Fault::None) limits.emplace(shortLimits());
            f.Command5_Click();
        }
        EXPECT_EQ(server.count(kState), r.finishes ? 1 : 0);
        EXPECT_EQ(boxTexts(), r.messages);
        EXPECT_EQ(points.shown, r.finishes ? 1 : 0);
        if (r.finishes) {
            EXPECT_EQ(points.amount, r.amount);
        }
        ASSERT_TRUE(f.isLoaded());
        EXPECT_FALSE(f.picWait->isVisible());
        if (!r.finishes) {
            EXPECT_EQ(listed(f), r.listedAfter.isEmpty() ? before : r.listedAfter);
            EXPECT_EQ(logEntries().filter("frmTOLoading→Command5_Click ... <보내지 않음>: ").size(), 1);
            // Dealt with elsewhere: the log says why.
            EXPECT_EQ(logEntries().contains("frmTOLoading→Command5_Click ... <보내지 않음>: 주문이 진행 중이 아님"),
                      r.messages == QStringList{takeout_detail::DealtElsewhereText});
        }
        f.Unload();
        forget();
    }
}

// A pay method or place staff chose without "수정" stays theirs through the load before the finish
// and the reload after it, whether chosen before the press or while that load waits.
TEST_F(TakeoutCompletion, AChoiceNotYetSavedStandsThroughTheFinish)
{
    struct Row {
        const char* name;
        bool whileLoading;
        QComboBox* frmTOLoading::*combo;
    };
    const Row rows[] = {
        {"pay method, before the press", false, &frmTOLoading::Combo1},
        {"pay method, while the load waits", true, &frmTOLoading::Combo1},
        {"place, before the press", false, &frmTOLoading::Combo2},
        {"place, while the load waits", true, &frmTOLoading::Combo2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        frmTOLoading& f = opened();
        QComboBox* combo = f.*r.combo;
        ASSERT_EQ(combo->currentIndex(), 1);   // the order's own: pay "1", place "매장"
        if (r.whileLoading) whileRequested(kLoad, [combo] { combo->setCurrentIndex(2); });
        else combo->setCurrentIndex(2);
        answers = {platform::vbNo};
        f.Command5_Click();
        EXPECT_EQ(server.count(kState), 1);
        EXPECT_EQ(server.count(kLoad), 2);   // before the finish, and the reload after it
        EXPECT_EQ(boxTexts(), QStringList{kAsk});
        EXPECT_EQ(combo->currentIndex(), 2);
        f.Unload();
        forget();
    }
}
