// Every control that sends something from the five detail windows (takeout, delivery, waiting
// entry, waiting entry editor, reservation), pressed after the window's load failed (no answer, an
// error page, a page that is not the order, the order cut short): the shop gets nothing but loads,
// and the window stands.
#include "menu/frmMenuSelectMain.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "takeout_delivery/CutReplies.h"
#include "takeout_delivery/DeliveryReplies.h"
#include "takeout_delivery/ServedDetail.h"
#include "takeout_delivery/TakeoutReplies.h"
#include "takeout_delivery/frmCommentLoading.h"
#include "takeout_delivery/frmDeliveryLoading.h"
#include "takeout_delivery/frmTOLoading.h"
#include "waiting_reservation/frmWaitEdit.h"
#include "waiting_reservation/frmWaitLoading.h"
#include "waiting_reservation/ReservationReplies.h"
#include "waiting_reservation/WaitingReplies.h"
#include "waiting_reservation/frmZZimLoading.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <deque>
#include <functional>
#include <string>
#include <vector>

using fakeshop::Reply;

namespace {

const QString kPhraseLoad = QStringLiteral("/program/commentloading.php");
const QString kPhrase = QStringLiteral("곧 준비됩니다");

// The requests that only read: the windows' loads and the phrase list.
const QStringList kReads = {"/Admin/TOstateload.php", "/Admin/deliveryorderload.php", "/Admin/WaittingLoad.php",
                            "/Admin/zzimstateload.php", kPhraseLoad};

// One control of a window, pressed as the staff would, with what they type first.
struct Press {
    const char* control;
    std::function<void(platform::Form&)> press;
};

// A window with its load, the whole reply of an order in a state whose panel offers the presses
// (spoiled by a test), and the fields of each load that reads that reply: the waiting entry's
// editor, opened over it, loads the same one.
struct Window {
    const char* name;
    QString load;
    QString order;
    std::vector<const detail::OrderFields*> fields;
    std::function<platform::Form&()> form;
    std::vector<Press> presses;
};

template <class F>
Press On(const char* control, std::function<void(F&)> press)
{
    return {control, [press](platform::Form& f) { press(static_cast<F&>(f)); }};
}

// Every window with every control that sends (a state, an edit, a message, a save), in the order
// the staff would reach them.
std::vector<Window> Windows()
{
    using TO = frmTOLoading;
    using DE = frmDeliveryLoading;
    using WA = frmWaitLoading;
    using WE = frmWaitEdit;
    using ZZ = frmZZimLoading;
    return {
        {"takeout", "/Admin/TOstateload.php", detailtest::TakeoutReply("접수"), {&takeout_detail::LoadFields},
         [] () -> platform::Form& { return platform::Forms::get<TO>(); },
         {
             On<TO>("Command4 포장 수락", [](TO& f) { f.Text2->setText("네"); f.Command4_Click(); }),
             On<TO>("Command3 포장 거절", [](TO& f) { f.Text2->setText("재료 소진"); f.Command3_Click(); }),
             On<TO>("Command9 준비 완료", [](TO& f) { f.Command9_Click(); }),
             On<TO>("Command2 포장 픽업", [](TO& f) { f.Command2_Click(); }),
             On<TO>("Command15 픽업시간 요청", [](TO& f) { f.Command15_Click(); }),
             On<TO>("Command6 포장 취소", [](TO& f) { f.Text3->setText("품절"); f.Command6_Click(); }),
             On<TO>("Command6 NO SHOW", [](TO& f) { f.Check1->setChecked(true); f.Command6_Click(); }),
             On<TO>("Command5 계산 완료", [](TO& f) { f.Command5_Click(); }),
             On<TO>("Command7 대기 상태", [](TO& f) { f.Command7_Click(); }),
             On<TO>("Command11 결제방법 수정", [](TO& f) { f.Combo1->setCurrentIndex(1); f.Command11_Click(); }),
             On<TO>("Command12 포장여부 수정", [](TO& f) { f.Combo2->setCurrentIndex(1); f.Command12_Click(); }),
             On<TO>("Command14 메뉴수정", [](TO& f) { f.Command14_Click(); }),
             // The message box filled from the phrases, then sent.
             On<TO>("Command8 상용구, Command10 메세지 전달", [](TO& f) {
                 f.Command8_Click();
                 EXPECT_EQ(f.Text1->text(), kPhrase);
                 f.Command10_Click();
             }),
             On<TO>("Command10 메세지 전달 (typed)", [](TO& f) { f.Text1->setText("5분 뒤 도착"); f.Command10_Click(); }),
         }},
        {"delivery", "/Admin/deliveryorderload.php", detailtest::DeliveryReply("수락"), {&delivery_detail::LoadFields},
         [] () -> platform::Form& { return platform::Forms::get<DE>(); },
         {
             On<DE>("Command4 배달 수락", [](DE& f) { f.Text1->setText("40"); f.Text2->setText("네"); f.Command4_Click(); }),
             On<DE>("Command3 배달 거절", [](DE& f) { f.Command3_Click(); }),
             On<DE>("Command2 배달 출발", [](DE& f) { f.Command2_Click(); }),
             On<DE>("Command5 배달 완료", [](DE& f) { f.Command5_Click(); }),
             On<DE>("Command6 배달 취소", [](DE& f) { f.Text3->setText("주소 불명"); f.Command6_Click(); }),
         }},
        {"waiting entry", "/Admin/WaittingLoad.php", detailtest::WaitingReply("호출"),
         {&waiting_detail::LoadFields, &wait_edit::LoadFields},
         [] () -> platform::Form& { return platform::Forms::get<WA>(); },
         {
             On<WA>("Command9 호출", [](WA& f) { f.Command9_Click(); }),
             On<WA>("cmd안내", [](WA& f) { f.cmd안내_Click(); }),
             On<WA>("cmd입장완료", [](WA& f) { f.txt좌석->setText("5"); f.cmd입장완료_Click(); }),
             On<WA>("cmd계산완료", [](WA& f) { f.cmd계산완료_Click(); }),
             On<WA>("Command6 웨이팅 취소", [](WA& f) { f.Text3->setText("연락 두절"); f.Command6_Click(); }),
             On<WA>("Command6 NO SHOW", [](WA& f) { f.chk노쇼처리->setChecked(true); f.Command6_Click(); }),
             // The editor over it (its own load fails alike): see the modal handler.
             On<WA>("cmd수정, then the editor's 수  정 and 메뉴 선택", [](WA& f) { f.cmd수정_Click(); }),
         }},
        {"waiting entry editor", "/Admin/WaittingLoad.php", detailtest::WaitingReply("호출"), {&wait_edit::LoadFields},
         [] () -> platform::Form& { return platform::Forms::get<WE>(); },
         {
             On<WE>("CMD(1) 수  정", [](WE& f) { f.Text8->setText("4"); f.Text1->setText("2"); f.CMD_Click(1); }),
             On<WE>("CMD(0) 메뉴 선택, CMD(1) 수  정", [](WE& f) { f.CMD_Click(0); f.CMD_Click(1); }),
         }},
        {"reservation", "/Admin/zzimstateload.php", detailtest::ReservationReply("Y"), {&zzim_detail::LoadFields},
         [] () -> platform::Form& { return platform::Forms::get<ZZ>(); },
         {
             On<ZZ>("Command4 예약 수락", [](ZZ& f) { f.Text2->setText("네"); f.Command4_Click(); }),
             On<ZZ>("Command3 예약 거절", [](ZZ& f) { f.Command3_Click(); }),
             On<ZZ>("Command22 계산완료", [](ZZ& f) { f.Command22_Click(); }),
             On<ZZ>("Command6 예약 취소", [](ZZ& f) { f.Text3->setText("연락 두절"); f.Command6_Click(); }),
             On<ZZ>("Command6 NO SHOW", [](ZZ& f) { f.Check1->setChecked(true); f.Command6_Click(); }),
             On<ZZ>("Command7 대기 상태", [](ZZ& f) { f.Command7_Click(); }),
             On<ZZ>("Command10 좌석 저장", [](ZZ& f) { f.Combo1->setCurrentIndex(2); f.Command10_Click(); }),
             On<ZZ>("Command11 이름 저장", [](ZZ& f) { f.Text4->setText("김예약"); f.Command11_Click(); }),
             On<ZZ>("Command12 전화 저장", [](ZZ& f) { f.Text5->setText("010-1111-2222"); f.Command12_Click(); }),
             On<ZZ>("Command13 단체 저장", [](ZZ& f) { f.Text6->setText("동창회"); f.Command13_Click(); }),
             On<ZZ>("Command15 요청 저장", [](ZZ& f) { f.Text7->setPlainText("창가"); f.Command15_Click(); }),
             On<ZZ>("Command24 위치 저장", [](ZZ& f) { f.Text13->setText("2층"); f.Command24_Click(); }),
             On<ZZ>("Command2 테이블 저장", [](ZZ& f) { f.Text1->setText("7"); f.Command2_Click(); }),
             On<ZZ>("Command14 인원 수정, each page's 적용", [](ZZ& f) {
                 f.Command14_Click();
                 f.Text8->setText("4");
                 f.Command16_Click();
                 f.Text9->setText("1");
                 f.Text10->setText("2");
                 f.Command18_Click();
                 f.Text11->setText("3");
                 f.Text12->setText("1");
                 f.Command19_Click();
                 f.lbl인원Close_Click();
             }),
             On<ZZ>("Command5 예약일시 수정, Command9 날짜 수정", [](ZZ& f) {
                 f.Command5_Click();
                 f.Combo3->setCurrentIndex(19);
                 f.Command9_Click();
                 f.lbl예약일시Close_Click();
             }),
             On<ZZ>("Command23 수정내역", [](ZZ& f) { f.Command23_Click(); }),
         }},
    };
}

class FailedLoadSendsTest : public detailtest::ServedDetailTest {
protected:
    void SetUp() override
    {
        ServedDetailTest::SetUp();
        // Seats are given at the waiting entry: its seat box and payment button take part.
        StartUp::g_Settings->WriteValue(QStringLiteral("Set"), QStringLiteral("WaittingTableYN"), QStringLiteral("Y"));
        server.reply(kPhraseLoad, "<text>" + kPhrase + "</text><text>조금만 기다려 주세요</text>");
        // Whatever window opens over a detail window is used as the staff would: a phrase is
        // chosen, the editor's save and menu are pressed, the picker confirms.
        platform::SetShowModalHandler([this](platform::Form& shown) {
            answers = yesToAll();
            if (auto* phrases = dynamic_cast<frmCommentLoading*>(&shown)) {
                ASSERT_NE(phrases->L1, nullptr);
                if (phrases->L1->count() == 0) return;
                phrases->L1->setCurrentRow(0);
                phrases->L1_DblClick();
            } else if (auto* editor = dynamic_cast<frmWaitEdit*>(&shown)) {
                ++editorsShown;
                editor->Text8->setText("4");
                editor->CMD_Click(1);
                if (!editor->isLoaded()) return;
                editor->CMD_Click(0);
                if (editor->isLoaded()) editor->lblTerminate_Click();
            } else if (auto* picker = dynamic_cast<frmMenuSelectMain*>(&shown)) {
                ++pickersShown;
                picker->CmdLabel_Click(7);
            }
        });
    }
    void TearDown() override
    {
        platform::SetShowModalHandler({});
        ServedDetailTest::TearDown();
    }
    static std::deque<int> yesToAll() { return std::deque<int>(8, platform::vbYes); }
    // The paths of the requests the shop got that do more than read.
    QStringList sends() const
    {
        QStringList out;
        for (const fakeshop::Request& r : server.requests())
            if (!kReads.contains(r.path)) out << r.path + " " + r.body;
        return out;
    }

    int editorsShown = 0;
    int pickersShown = 0;
};

} // namespace

TEST_F(FailedLoadSendsTest, NoControlOfAnyDetailWindowSendsAfterAFailedLoad)
{
    platform::ScopedHttpLimits limits(shortLimits());
    struct Failure {
        const char* name;
        std::function<Reply(const Window&)> reply;
    };
    std::vector<Failure> failures = {
        {"no answer", [](const Window&) { return Reply::Hang(); }},
        {"error page 500",
         [](const Window&) { return Reply(500, "<html><body><h1>500 Internal Server Error</h1></body></html>"); }},
        // Answered, but not with the order: no state word, no party.
        {"a page that names no order", [](const Window&) { return Reply("<html><body>로그인이 필요합니다</body></html>"); }},
    };
    // Answered with the order of a state whose panel offers the presses, but not whole: nothing
    // may go out built from the blanks ("계산완료" with an empty table).
    for (const detailtest::Spoiled& s : detailtest::SpoiledReplies())
        failures.push_back({s.name, [s](const Window& w) {
            QString order = w.order;
            for (const detail::OrderFields* f : w.fields) order = s.make(order, *f);
            return Reply(order);
        }});
    const std::vector<Window> windows = Windows();
    for (const Failure& failure : failures) {
        for (const Window& w : windows) {
            SCOPED_TRACE(std::string(w.name) + ", load: " + failure.name);
            server.reply(w.load, failure.reply(w));
            platform::Form& f = w.form();
            f.Load();
            auto& detail = static_cast<DetailForm&>(f);
            detail.m_FirstActivated = true;
            detail.g_MemberID = 42;
            f.Show();
            ASSERT_GE(server.count(w.load), 1) << "the window loaded";
            for (const Press& p : w.presses) {
                SCOPED_TRACE(p.control);
                server.clearRequests();
                answers = yesToAll();
                p.press(f);
                EXPECT_EQ(sends(), QStringList());
                ASSERT_TRUE(f.isLoaded());
            }
            f.Unload();
            answers.clear();
        }
    }
    // The editor over the waiting entry was reached where the entry window offered it; no picker
    // opened on lines no load gave.
    EXPECT_GE(editorsShown, 1);
    EXPECT_EQ(pickersShown, 0);
}
