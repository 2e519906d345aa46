// What staff type into an input while its own save waits for the shop stays in that input and is
// what the next save sends: a save counts as filled the values it sent, not what its input holds
// when the answer lands, and a box the save shows in the server's form (the phone without "-", a
// seat box emptied) is rewritten only while it still holds what was sent. Typed as staff type:
// real keys to the input that has the keyboard, the shop holding each save's reply while they type.
#include "platform/DatePicker.h"
#include "platform/PanelButton.h"
#include "support/StaffKeys.h"
#include "support/WindowMouse.h"
#include "takeout_delivery/ServedDetail.h"
#include "takeout_delivery/TakeoutReplies.h"
#include "takeout_delivery/frmTOLoading.h"
#include "waiting_reservation/PartySizeText.h"
#include "waiting_reservation/ReservationReplies.h"
#include "waiting_reservation/WaitingReplies.h"
#include "waiting_reservation/frmWaitLoading.h"
#include "waiting_reservation/frmZZimLoading.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

using namespace detailtest;
using staffkeys::Press;
using staffkeys::Type;

namespace {

// One save of one window. Staff put the keys in its input, edit it, press the save; while the save
// waits they type on; the shop then holds what was sent.
struct Save {
    const char* name;
    QString load;
    QString opening;                                // the order as the window opens on it
    std::function<DetailForm&()> open;
    std::function<void(DetailForm&)> ready;         // what opens the input's panel, if anything
    std::function<QWidget*(DetailForm&)> input;
    std::function<void()> edit;                     // keys before the save
    std::function<void(DetailForm&)> press;
    QString path, field, sent;                      // the save's request and what it carries
    std::function<void()> during;                   // keys while the save waits
    QString saved;                                  // the order as the shop holds it then
    QString kept;                                   // the input after the save and its reload
    QString sentNext;                               // what the next save of it carries
    bool panelCloses = false;                       // the save closes the input's panel
    // The next save of the input, where it is another button than the first (path, field).
    std::function<void(DetailForm&)> pressNext = {};
    QString nextPath = {};
};

class TypingAcrossSavesTest : public ServedDetailTest {
protected:
    void SetUp() override
    {
        ServedDetailTest::SetUp();
        for (const QString& p : {kPaySave, kPlaceSave, kZZimEdit, kZZimTable, kZZimTime, kZZimState, kWaitState})
            server.reply(p, "성공");
        StartUp::g_Settings->WriteValue("Set", "WaittingTableYN", "Y");
    }
    template <class F>
    std::function<DetailForm&()> opener(int number)
    {
        return [this, number]() -> DetailForm& { return openLoaded<F>(number); };
    }
    static std::function<void()> keys(const QString& text) { return [text] { Type(text); }; }
    static std::function<void()> replacedBy(const QString& text)
    {
        return [text] {
            Press(Qt::Key_A, Qt::ControlModifier);
            Type(text);
        };
    }
    static std::function<void()> steps(Qt::Key key, int times)
    {
        return [key, times] {
            for (int i = 0; i < times; ++i) Press(key);
        };
    }

    std::vector<Save> saves()
    {
        using TO = frmTOLoading;
        using ZZ = frmZZimLoading;
        using WA = frmWaitLoading;
        const auto none = [](DetailForm&) {};
        const QString y = ReservationReply("Y");
        const auto zz = [y](const std::vector<std::pair<QString, QString>>& saved) { return ReservationReply("Y", saved); };
        const auto edit = [](void (ZZ::*button)(), QLineEdit* ZZ::*box) {
            return std::pair{[button](DetailForm& f) { (as<ZZ>(f).*button)(); },
                             std::function<QWidget*(DetailForm&)>([box](DetailForm& f) { return as<ZZ>(f).*box; })};
        };
        const auto [name, nameBox] = edit(&ZZ::Command11_Click, &ZZ::Text4);
        const auto [party, partyBox] = edit(&ZZ::Command13_Click, &ZZ::Text6);
        const auto [place, placeBox] = edit(&ZZ::Command24_Click, &ZZ::Text13);
        const auto [phone, phoneBox] = edit(&ZZ::Command12_Click, &ZZ::Text5);
        const auto [table, tableBox] = edit(&ZZ::Command2_Click, &ZZ::Text1);
        return {
            {"reservation 모임명", kZZimLoad, y, opener<ZZ>(812), none, partyBox, replacedBy("partyA"), party,
             kZZimEdit, "checks2", "partyA", keys("BB"), zz({{"requestoz", "partyA"}}), "partyABB", "partyABB"},
            {"reservation 고객명", kZZimLoad, y, opener<ZZ>(812), none, nameBox, replacedBy("Kim"), name, kZZimEdit,
             "checks2", "Kim", keys("ra"), zz({{"requestname", "Kim"}}), "Kimra", "Kimra"},
            {"reservation 위치", kZZimLoad, y, opener<ZZ>(812), none, placeBox, replacedBy("door"), place, kZZimEdit,
             "checks2", "door", keys(" side"), zz({{"xytext", "door"}}), "door side", "door side"},
            // Sent without "-": the box is rewritten so only while it still holds what was sent.
            {"reservation 연락처", kZZimLoad, y, opener<ZZ>(812), none, phoneBox,
             [] {
                 Press(Qt::Key_End);
                 Type("9");
             },
             phone, kZZimEdit, "checks2", "010123456789", keys("0"), zz({{"phone", "010123456789"}}), "010-1234-567890",
             "0101234567890"},
            // Several lines, sent as one.
            {"reservation 요청사항", kZZimLoad, y, opener<ZZ>(812), none,
             [](DetailForm& f) { return as<ZZ>(f).Text7; },
             [] {
                 Press(Qt::Key_A, Qt::ControlModifier);
                 Type("window");
                 Press(Qt::Key_Return);
                 Type("quiet");
             },
             [](DetailForm& f) { as<ZZ>(f).Command15_Click(); }, kZZimEdit, "checks2", "window quiet", keys(" pls"),
             zz({{"memo", "window quiet"}}), "window\nquiet pls", "window quiet pls"},
            {"reservation 좌석종류", kZZimLoad, y, opener<ZZ>(812), none, [](DetailForm& f) { return as<ZZ>(f).Combo1; },
             steps(Qt::Key_Up, 1), [](DetailForm& f) { as<ZZ>(f).Command10_Click(); }, kZZimEdit, "checks2", "N",
             steps(Qt::Key_Up, 1), zz({{"standshit", "N"}}), "미선택", ""},
            {"reservation 좌석", kZZimLoad, y, opener<ZZ>(812), none, tableBox, replacedBy("B7"), table, kZZimTable,
             "table", "B7", keys("8"), zz({{"table", "B7"}}), "B78", "B78"},
            // The seat typed with the answer: "수락" sends it, the seat's own save sends it next.
            {"reservation 좌석 during 수락", kZZimLoad, ReservationReply("S"), opener<ZZ>(812), none, tableBox,
             replacedBy("A5"), [](DetailForm& f) { as<ZZ>(f).Command4_Click(); }, kZZimState, "table", "A5", keys("7"),
             zz({{"table", "A5"}}), "A57", "A57", false, table, kZZimTable},
            {"reservation 인원", kZZimLoad, y, opener<ZZ>(812), [](DetailForm& f) { as<ZZ>(f).Command14_Click(); },
             [](DetailForm& f) { return as<ZZ>(f).Text9; }, replacedBy("4"),
             [](DetailForm& f) { as<ZZ>(f).Command18_Click(); }, kZZimEdit, "checks2",
             PartySizeText::MenWomen("4", "3").Text(), keys("5"),
             zz({{"personcount", PartySizeText::MenWomen("4", "3").Text()}}), "45",
             PartySizeText::MenWomen("45", "3").Text(), true},
            {"reservation 예약시간", kZZimLoad, y, opener<ZZ>(812), [](DetailForm& f) { as<ZZ>(f).Command5_Click(); },
             [](DetailForm& f) { return as<ZZ>(f).Combo3; }, steps(Qt::Key_Down, 1),
             [](DetailForm& f) { as<ZZ>(f).Command9_Click(); }, kZZimTime, "time", "오후 7시 30분", steps(Qt::Key_Down, 1),
             zz({{"time", "오후 7시 30분"}}), "오후 8시", "오후 8시 30분", true},
            {"takeout 결제방법", kTakeoutLoad, TakeoutReply("접수"), opener<TO>(42), none,
             [](DetailForm& f) { return as<TO>(f).Combo1; }, steps(Qt::Key_Up, 1),
             [](DetailForm& f) { as<TO>(f).Command11_Click(); }, kPaySave, "paytype", "0", steps(Qt::Key_Down, 2),
             TakeoutReply("접수", {{"pay", "0"}}), "기타", "2"},
            {"takeout 포장여부", kTakeoutLoad, TakeoutReply("접수"), opener<TO>(42), none,
             [](DetailForm& f) { return as<TO>(f).Combo2; }, steps(Qt::Key_Down, 1),
             [](DetailForm& f) { as<TO>(f).Command12_Click(); }, kPlaceSave, "wheret", "드라이브쓰루",
             steps(Qt::Key_Up, 2), TakeoutReply("접수", {{"where", "드라이브쓰루"}}), "포장", "포장"},
            // The seat box is emptied after "입장 완료" only while it holds the seat that went out.
            {"waiting 좌석 with 입장 완료", kWaitLoad, WaitingReply("대기"), opener<WA>(31), none,
             [](DetailForm& f) { return as<WA>(f).txt좌석; }, keys("7"),
             [this](DetailForm& f) {
                 answers = {platform::vbYes};
                 as<WA>(f).cmd입장완료_Click();
             },
             kWaitState, "table", "7", keys("8"), WaitingReply("완료"), "78", "78"},
        };
    }
};

} // namespace

// Each save as staff make it: edit, press the save, type on while the shop holds its reply, let it
// go. The input shows the sent value with the keys typed meanwhile and still has the keyboard (a
// panel the save closes leaves it with the window, never with an input beneath), and the next save
// sends all of it.
TEST_F(TypingAcrossSavesTest, TypingDuringAnInputsOwnSaveStaysAndIsWhatTheNextSaveSends)
{
    for (const Save& s : saves()) {
        SCOPED_TRACE(s.name);
        server.reply(s.load, s.opening);
        DetailForm& f = s.open();
        s.ready(f);
        QWidget* input = s.input(f);
        input->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(staffkeys::KeysGoTo(), input);
        s.edit();
        server.reply(s.load, s.saved);
        whileRequested(s.path, s.during);
        s.press(f);
        ASSERT_EQ(server.count(s.path), 1);
        EXPECT_EQ(server.last(s.path).form[s.field], s.sent);
        EXPECT_EQ(server.count(s.load), 1);
        EXPECT_FALSE(f.waitingForServer());
        EXPECT_EQ(textOf(input), s.kept);
        EXPECT_EQ(staffkeys::KeysGoTo(), s.panelCloses ? static_cast<QWidget*>(f.window()) : input);

        const QString next = s.nextPath.isEmpty() ? s.path : s.nextPath;
        server.clearRequests();
        s.ready(f);
        (s.pressNext ? s.pressNext : s.press)(f);
        ASSERT_EQ(server.count(next), 1);
        EXPECT_EQ(server.last(next).form[s.field], s.sentNext);
        f.Unload();
        forget();
    }
}

// The save pressed with the mouse, as staff press it, and typing straight on: the button takes no
// keys, so they stay in the box the whole time, through the wait and the answer.
TEST_F(TypingAcrossSavesTest, KeysTypedStraightOnAfterTheSaveWasPressedGoIntoTheBox)
{
    using ZZ = frmZZimLoading;
    using Mouse = testenv::WindowMouse;
    const struct {
        const char* name;
        QLineEdit* ZZ::*box;
        platform::PanelButton* ZZ::*save;
        QString path, field, saved;
    } cases[] = {
        {"위치", &ZZ::Text13, &ZZ::Command24, kZZimEdit, "checks2", "xytext"},
        {"고객명", &ZZ::Text4, &ZZ::Command11, kZZimEdit, "checks2", "requestname"},
        {"좌석", &ZZ::Text1, &ZZ::Command2, kZZimTable, "table", "table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply(kZZimLoad, ReservationReply("Y"));
        ZZ& f = openLoaded<ZZ>(812);
        QLineEdit* box = f.*c.box;
        Mouse::click(f.window(), Mouse::screenPoint(box));
        ASSERT_EQ(staffkeys::KeysGoTo(), box);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type("door");
        server.reply(kZZimLoad, ReservationReply("Y", {{c.saved, "door"}}));
        whileRequested(c.path, [] { Type(" side"); });
        Mouse::pass(1000);
        Mouse::click(f.window(), Mouse::screenPoint(f.*c.save));
        ASSERT_EQ(server.count(c.path), 1);
        EXPECT_EQ(server.last(c.path).form[c.field], "door");
        EXPECT_EQ(staffkeys::KeysGoTo(), box);
        Type("s");
        EXPECT_EQ(box->text(), "door sides");
        f.Unload();
        forget();
    }
}
