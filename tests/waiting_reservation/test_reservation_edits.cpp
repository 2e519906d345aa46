// The reservation window's field edits end to end against the fake shop: each save's body and log
// lines and the reload after it, the persons and date panels, the phone box's key filter, saves
// that get no answer, and clicks during a slow save.
#include "waiting_reservation/ReservationReplies.h"
#include "platform/ClickLabel.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDateEdit>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace detailtest;
using fakeshop::Reply;

namespace {

const QString kTypeOne = QStringLiteral("<persontype>1</persontype><sexmale>2</sexmale><sexfemale>3</sexfemale>");

// Each edit is tested by its own traffic: accepted() opens a usable reservation with a clean
// record, and bodyEnd() cuts the login off the body so a case lists only what its button adds.
class ReservationEdits : public ReservationTest {
protected:
    // The reservation in state "Y" (every edit usable), what it sent so far forgotten.
    frmZZimLoading& accepted(const std::vector<std::pair<QString, QString>>& changes = {})
    {
        // The changes replace single fields of the reply; a test that needs another party type
        // passes just its personcount.
        return opened(ReservationReply("Y", changes));
    }
    // The body as the server got it, from "&zzimnum=" on.
    QString bodyEnd(const QString& p) const
    {
        const QString body = server.last(p).body;
        // If the marker is missing the whole body comes back, and the comparison then fails with
        // the full text in view.
        return body.mid(body.indexOf("&zzimnum="));
    }
    static bool above(const QWidget* a, const QWidget* b)
    {
        // Qt keeps siblings in stacking order, the later one on top. Both widgets must share a
        // parent: one that is no child of it gets index -1 and would count as lying beneath.
        const QObjectList& kids = a->parentWidget()->children();
        return kids.indexOf(const_cast<QWidget*>(a)) > kids.indexOf(const_cast<QWidget*>(b));
    }
};

// One save: prepare fills the box, click presses the button, and path names the address expected
// to get the request. bodyEnd is used twice, for the body and for the log line.
struct SaveCase {
    const char* name;
    std::function<void(frmZZimLoading&)> prepare;
    void (frmZZimLoading::*click)();
    QString path;
    QString bodyEnd;    // from "&zzimnum=" on, as the server got it
    // Without the brackets, which the checks add together with the rest of the log line.
    QString logName;
};

} // namespace

// Each case changes one box, saves, and looks at the request, both logs and the reload. The
// server's reply stays the same throughout, so after the reload the boxes must show its old values
// again.
TEST_F(ReservationEdits, EachSaveSendsItsValueLogsItsNameAndLoadsAgain)
{
    const QString e = "&zzimnum=812&checks1=";
    // Seat entries 1 and 2 give "N" and "Y", while entry 0 and no entry give an empty value. In
    // the body only "&" and "%" are escaped ("A&B 50%" becomes "A%26B 50%25"); blanks and Korean
    // go as they are. The table has an address of its own and no checks1.
    const SaveCase cases[] = {
        {"no seat style", [](frmZZimLoading& f) { f.Combo1->setCurrentIndex(0); }, &frmZZimLoading::Command10_Click,
         kZZimEdit, e + "standshit&checks2=", "Command10"},
        {"floor seats", [](frmZZimLoading& f) { f.Combo1->setCurrentIndex(1); }, &frmZZimLoading::Command10_Click,
         kZZimEdit, e + "standshit&checks2=N", "Command10"},
        {"table seats", [](frmZZimLoading& f) { f.Combo1->setCurrentIndex(2); }, &frmZZimLoading::Command10_Click,
         kZZimEdit, e + "standshit&checks2=Y", "Command10"},
        {"no choice", [](frmZZimLoading& f) { f.Combo1->setCurrentIndex(-1); }, &frmZZimLoading::Command10_Click,
         kZZimEdit, e + "standshit&checks2=", "Command10"},
        {"name", [](frmZZimLoading& f) { f.Text4->setText("A&B 50%"); }, &frmZZimLoading::Command11_Click, kZZimEdit,
         e + "requestname&checks2=A%26B 50%25", "Command11"},
        {"empty name", [](frmZZimLoading& f) { f.Text4->clear(); }, &frmZZimLoading::Command11_Click, kZZimEdit,
         e + "requestname&checks2=", "Command11"},
        {"phone", [](frmZZimLoading& f) { f.Text5->setText("010-1234-5678"); }, &frmZZimLoading::Command12_Click,
         kZZimEdit, e + "phone&checks2=01012345678", "Command12"},
        {"group", [](frmZZimLoading& f) { f.Text6->setText("동호회 모임"); }, &frmZZimLoading::Command13_Click,
         kZZimEdit, e + "requestoz&checks2=동호회 모임", "Command13"},
        {"memo", [](frmZZimLoading& f) { f.Text7->setPlainText("a\nb"); }, &frmZZimLoading::Command15_Click, kZZimEdit,
         e + "memo&checks2=a b", "Command15"},
        {"location", [](frmZZimLoading& f) { f.Text13->setText("2층 안쪽"); }, &frmZZimLoading::Command24_Click,
         kZZimEdit, e + "xytext&checks2=2층 안쪽", "Command24"},
        {"table", [](frmZZimLoading& f) { f.Text1->setText("B7"); }, &frmZZimLoading::Command2_Click, kZZimTable,
         "&zzimnum=812&table=B7", "Command2"},
    };
    // Each case gets its own window, so a box filled for one save cannot leak into the next.
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        frmZZimLoading& f = accepted();
        c.prepare(f);
        (f.*c.click)();
        ASSERT_EQ(server.count(c.path), 1);
        EXPECT_EQ(bodyEnd(c.path), c.bodyEnd);
        // The body carries the real password, whereas the log line checked next must show stars in
        // its place.
        EXPECT_TRUE(server.last(c.path).body.startsWith("ID=shop&PassWord=pw1234&zzimnum="));
        EXPECT_TRUE(logEntries().contains(c.logName + "() ... " + url(c.path) + "ID=shop&PassWord=****" + c.bodyEnd))
            << logEntries().join("\n").toStdString();
        // The reply goes to a separate log, under the same button name as the request.
        EXPECT_TRUE(logEntries("_XmlHttp").contains(c.logName + "() ... ResponseStr:\r\n성공"));
        EXPECT_EQ(server.count(kZZimLoad), 1);
        EXPECT_TRUE(boxes.empty());
        EXPECT_FALSE(f.picWait->isVisible());
        // The reload shows what the server holds, not what was typed.
        EXPECT_EQ(f.Text4->text(), "홍길동");
        EXPECT_EQ(f.Text1->text(), "A3");
        EXPECT_EQ(f.Combo1->currentText(), "입식");
        f.Unload();
    }
    // A typed "&" and "%" arrive whole at the server.
    frmZZimLoading& f = accepted();
    f.Text4->setText("A&B 50%");
    f.Command11_Click();
    // These are the fields after the server decoded them, unlike the raw text compared in the
    // table. The list is compared in order, so it also fixes the order of the fields.
    const std::vector<std::pair<QString, QString>> fields = {
        {"ID", "shop"}, {"PassWord", "pw1234"}, {"zzimnum", "812"}, {"checks1", "requestname"}, {"checks2", "A&B 50%"}};
    EXPECT_EQ(server.last(kZZimEdit).fields, fields);
}

// The conversions behind the saves, tried on inputs the window tests do not reach.
TEST(ReservationEditValues, MemoPhoneSeatAndDay)
{
    EXPECT_EQ(zzim_detail::MemoValue("a\nb"), "a b");
    // Only the line feed turns into a blank; a carriage return stays, so a Windows line end comes
    // out as "\r" and a blank.
    EXPECT_EQ(zzim_detail::MemoValue("a\r\nb"), "a\r b");
    EXPECT_EQ(zzim_detail::MemoValue("\n\nx\n"), "  x ");
    EXPECT_EQ(zzim_detail::PhoneValue("-010--1234-5678-"), "01012345678");
    // Dashes are all that is taken out. A number written with blanks goes out with them.
    EXPECT_EQ(zzim_detail::PhoneValue("02 123 4567"), "02 123 4567");
    // Entry 3 lies past the two seat styles and gives an empty code, like no choice at all.
    const std::pair<int, const char*> seats[] = {{-1, ""}, {0, ""}, {1, "N"}, {2, "Y"}, {3, ""}};
    for (const auto& [entry, code] : seats) EXPECT_EQ(zzim_detail::SeatCode(entry), code) << entry;
    EXPECT_EQ(zzim_detail::DayValue(QDate(2031, 12, 31)), "2031-12-31");
    // Month and day are padded to two digits.
    EXPECT_EQ(zzim_detail::DayValue(QDate(2027, 1, 5)), "2027-01-05");
}

// Whether an edit is sent depends on the loaded state, not on the click: the click functions are
// called directly, as if the disabled buttons had let them through.
TEST_F(ReservationEdits, EditsOnlyFromUsableButtonsOfAShownReservation)
{
    // State "S": only the table and the date are the staff's to change; the location always is.
    frmZZimLoading& f = opened(ReservationReply("S"));
    // Command14 saves nothing itself; it would open the persons panel, which is why the panel is
    // checked as well as the requests.
    for (auto click : {&frmZZimLoading::Command10_Click, &frmZZimLoading::Command11_Click,
                       &frmZZimLoading::Command12_Click, &frmZZimLoading::Command13_Click,
                       &frmZZimLoading::Command15_Click, &frmZZimLoading::Command14_Click})
        (f.*click)();
    EXPECT_EQ(server.count(kZZimEdit), 0);
    EXPECT_TRUE(f.fra인원->isHidden());
    f.Unload();

    // A finished reservation keeps its location editable, and only that.
    frmZZimLoading& g = opened(ReservationReply("finish"));
    g.Text13->setText("테라스");
    g.Command24_Click();
    g.Command2_Click();
    g.Command5_Click();
    // Of the three clicks only the location went out. The table has its own address and the date
    // its own panel, so each needs its own check.
    EXPECT_EQ(bodyEnd(kZZimEdit), "&zzimnum=812&checks1=xytext&checks2=테라스");
    EXPECT_EQ(server.count(kZZimTable), 0);
    EXPECT_TRUE(g.fra예약일시->isHidden());
    g.Unload();

    // A window whose load got no answer holds nothing of the reservation: the location box is
    // empty and saving it would wipe the server's.
    platform::ScopedHttpLimits limits(shortLimits());
    // The window's first load takes this closed connection, so it opens with no reservation in it.
    server.queue(kZZimLoad, {Reply::Close()});
    frmZZimLoading& h = open<frmZZimLoading>(812);
    forget();
    h.Command24_Click();
    EXPECT_EQ(server.count(kZZimEdit), 0);
    // An answered load that is not a reservation (no state word) neither.
    reload(h, "주문없음");
    h.Command24_Click();
    EXPECT_EQ(server.count(kZZimEdit), 0);
    // The same button works after a real reservation, here even a cancelled one. So the zeros
    // above come from the missing reservation and not from a dead button.
    reload(h, ReservationReply("X"));
    h.Command24_Click();
    EXPECT_EQ(server.count(kZZimEdit), 1);
}

// The refusal comes before the wait picture, the log line and the request, and no reload follows.
TEST_F(ReservationEdits, AnEmptyTableIsRefusedBeforeAnythingElse)
{
    frmZZimLoading& f = accepted();
    f.Text1->clear();
    // Starts as true, so a message that never appeared cannot pass for one shown without the wait
    // picture.
    bool waitShown = true;
    // Replaces the usual handler to look at the wait picture at the moment of the message;
    // afterwards it would be too late. It still records the call, which the checks below read.
    platform::SetMsgBoxHandler([&](const platform::MsgBoxCall& call) {
        waitShown = f.picWait->isVisible();
        boxes.push_back(call);
        return platform::vbOK;
    });
    f.Command2_Click();
    ASSERT_EQ(boxTexts(), QStringList({"빈칸은 저장할수 없습니다."}));
    EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::OK);
    EXPECT_FALSE(waitShown);
    EXPECT_EQ(server.count(kZZimTable), 0);
    EXPECT_EQ(server.count(kZZimLoad), 0);
    EXPECT_TRUE(logEntries().filter("Command2()").isEmpty());
    // Blanks are a table.
    f.Text1->setText(" ");
    f.Command2_Click();
    // A single blank is sent untrimmed; only a truly empty box is refused.
    EXPECT_EQ(bodyEnd(kZZimTable), "&zzimnum=812&table= ");
}

TEST_F(ReservationEdits, ThePersonsPanelOpensOverTheDarkenedWindow)
{
    frmZZimLoading& f = accepted();
    EXPECT_TRUE(f.fra인원->isHidden());
    f.Command14_Click();
    EXPECT_TRUE(f.picShadow->isVisible());
    EXPECT_TRUE(f.fra인원->isVisible());
    // Together with the next check this gives the order from the top: panel, darkening, the
    // window's own layers.
    EXPECT_TRUE(above(f.fra인원, f.picShadow));
    EXPECT_TRUE(above(f.picShadow, f.frLayer[9]));
    // Centred in a window of 1024 by 768: (1024 - 600) / 2 = 212 and (768 - 550) / 2 = 109.
    EXPECT_EQ(f.fra인원->geometry(), QRect(212, 109, 600, 550));
    EXPECT_FALSE(f.picShadow->pixmap().isNull());
    // Without the skin picture the panel shows its title and a close mark of its own.
    EXPECT_EQ(f.Label1->text(), "인원 수정");
    EXPECT_EQ(f.lbl인원Close->text(), "✕");
    EXPECT_EQ(f.lbl인원Close->geometry(), QRect(535, 0, 60, 55));
    // The page of the loaded type, with the loaded counts; nothing is asked of the server.
    EXPECT_TRUE(f.fra남여->isVisible());
    EXPECT_FALSE(f.fra총인원->isVisible());
    EXPECT_EQ(f.Text9->text(), "2");
    EXPECT_EQ(f.Text10->text(), "3");
    // No request of any kind: the counts come from the load made at opening.
    EXPECT_EQ(server.requests().size(), 0u);

    // The close label sends nothing; the typed count stays until the next load.
    f.Text9->setText("7");
    QTest::mouseClick(f.lbl인원Close, Qt::LeftButton);
    EXPECT_TRUE(f.fra인원->isHidden());
    EXPECT_FALSE(f.picShadow->isVisible());
    f.Command14_Click();
    // Closing is no undo. The typed 7 is still there when the panel opens again, although the
    // reservation holds 2.
    EXPECT_EQ(f.Text9->text(), "7");
    EXPECT_EQ(server.requests().size(), 0u);
    f.Unload();

    // With the artwork the panel shows it and draws no mark of its own.
    StartUp::g_SkinFolder = path("skin");
    QDir().mkpath(path("skin"));
    // As large as the panel, so the size check below compares the picture unscaled.
    QImage art(600, 550, QImage::Format_RGB32);
    art.fill(Qt::darkGreen);
    // Qt cannot write GIF files, so the picture is stored as PNG data under the .gif name.
    ASSERT_TRUE(art.save(path("skin/0407.gif"), "PNG"));
    frmZZimLoading& g = accepted();
    EXPECT_FALSE(g.fra예약일시->picture().isNull());
    EXPECT_EQ(g.fra예약일시->picture().size(), QSize(600, 550));
    // PNG keeps colours exactly, so the middle pixel can be compared for equality.
    EXPECT_EQ(g.fra예약일시->picture().toImage().pixelColor(300, 300), QColor(Qt::darkGreen));
    EXPECT_TRUE(g.lbl예약일시Close->text().isEmpty());
}

// The counts are sent as typed, with no trimming and no check for a number: "", "두명" and " 4" all
// reach the server unchanged between their tags.
TEST_F(ReservationEdits, EachPartyPageSendsTheCountsAsTyped)
{
    struct Case {
        // The loaded type decides which page the panel shows, so it must fit the button of the
        // row. The button of another page sends nothing.
        const char* loaded;   // the party the reservation has
        void (frmZZimLoading::*click)();
        const char* first;
        const char* second;
        const char* sent;
    };
    const char* type0 = "<persontype>0</persontype><totalcount>4</totalcount>";
    const char* type2 = "<persontype>2</persontype><big>2</big><small>1</small>";
    const Case cases[] = {
        {type0, &frmZZimLoading::Command16_Click, "2", "", "<persontype>0</persontype><totalcount>2</totalcount>"},
        {type0, &frmZZimLoading::Command16_Click, "", "", "<persontype>0</persontype><totalcount></totalcount>"},
        {type0, &frmZZimLoading::Command16_Click, "두명", "", "<persontype>0</persontype><totalcount>두명</totalcount>"},
        {type0, &frmZZimLoading::Command16_Click, " 4", "", "<persontype>0</persontype><totalcount> 4</totalcount>"},
        {"<persontype>1</persontype><sexmale>1</sexmale><sexfemale>1</sexfemale>", &frmZZimLoading::Command18_Click,
         "2", "3", "<persontype>1</persontype><sexmale>2</sexmale><sexfemale>3</sexfemale>"},
        {"<persontype>1</persontype><sexmale>1</sexmale><sexfemale>1</sexfemale>", &frmZZimLoading::Command18_Click,
         "", "두명", "<persontype>1</persontype><sexmale></sexmale><sexfemale>두명</sexfemale>"},
        {type2, &frmZZimLoading::Command19_Click, "2", "3", "<persontype>2</persontype><big>2</big><small>3</small>"},
        {type2, &frmZZimLoading::Command19_Click, " 4", "", "<persontype>2</persontype><big> 4</big><small></small>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        frmZZimLoading& f = accepted({{"personcount", c.loaded}});
        f.Command14_Click();
        // The second entry stays null for type 0, whose page has a single box. Types 1 and 2 fill
        // both.
        QLineEdit* boxes2[2] = {};
        if (c.click == &frmZZimLoading::Command16_Click) boxes2[0] = f.Text8;
        if (c.click == &frmZZimLoading::Command18_Click) boxes2[0] = f.Text9, boxes2[1] = f.Text10;
        if (c.click == &frmZZimLoading::Command19_Click) boxes2[0] = f.Text11, boxes2[1] = f.Text12;
        boxes2[0]->setText(c.first);
        if (boxes2[1]) boxes2[1]->setText(c.second);
        // The server now holds the new party.
        server.reply(kZZimLoad, ReservationReply("Y", {{"personcount", c.sent}}));
        (f.*c.click)();
        ASSERT_EQ(server.count(kZZimEdit), 1);
        EXPECT_EQ(bodyEnd(kZZimEdit), QString("&zzimnum=812&checks1=personcount&checks2=") + c.sent);
        EXPECT_EQ(server.count(kZZimLoad), 1);
        EXPECT_TRUE(f.fra인원->isHidden());
        EXPECT_FALSE(f.picShadow->isVisible());
        EXPECT_FALSE(f.picWait->isVisible());
        // The reply now holds the tags just sent, so the strip must show the long form read from
        // them, for the counts that are no numbers too.
        EXPECT_EQ(f.Label20->text(), PartySizeText::Read(c.sent).LongForm());
        f.Unload();
    }
    // The long form of the new party in the strip.
    frmZZimLoading& f = accepted();
    f.Command14_Click();
    f.Text9->setText("4");
    server.reply(kZZimLoad, ReservationReply("Y", {{"personcount", "<persontype>1</persontype><sexmale>4</sexmale>"
                                                                   "<sexfemale>3</sexfemale>"}}));
    // A real mouse click, which also shows that the button can be reached on the panel above the
    // darkening.
    QTest::mouseClick(f.Command18, Qt::LeftButton);
    EXPECT_EQ(f.Label20->text(), "남 : 4명, 여: 3명");
    EXPECT_EQ(logEntries().filter("Command18() ... ").size(), 1);
    // A page not shown sends nothing: the panel offers no change of type.
    forget();
    f.Command14_Click();
    // The reservation is still of type 1, so Command16 (type 0) and Command19 (type 2) lie on
    // hidden pages.
    f.Command16_Click();
    f.Command19_Click();
    EXPECT_EQ(server.count(kZZimEdit), 0);
}

// Covers the day and time words of one request, from the values as loaded to the last entries of
// both lists.
TEST_F(ReservationEdits, TheDatePanelSendsTheDayAndTheTimeWords)
{
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> loaded;
        std::function<void(frmZZimLoading&)> pick;
        const char* sent;   // after "&zzimnum=812"
    };
    // A past day of the reservation itself is kept, even when only the time changes. A past day
    // set on the picker is not: 2026-11-30 becomes today, 2026-12-10. Hour entry 20 reads "오후 8시"
    // and entry 24 "오후 12시"; minute entry 5 reads "50분". Without a loaded time both lists stand at
    // their first entry, "오전 0시 00분".
    const Case cases[] = {
        {"as loaded", {}, [](frmZZimLoading&) {}, "&day=2026-12-24&time=오후 6시 30분"},
        {"a day before today", {{"day", "2026-12-01"}}, [](frmZZimLoading&) {}, "&day=2026-12-01&time=오후 6시 30분"},
        {"a day before today, only the time changed",
         {{"day", "2026-12-09"}},
         [](frmZZimLoading& f) { f.Combo3->setCurrentIndex(20); },
         "&day=2026-12-09&time=오후 8시 30분"},
        {"picked before today", {}, [](frmZZimLoading& f) { f.DTPicker1->setDate(QDate(2026, 11, 30)); },
         "&day=2026-12-10&time=오후 6시 30분"},
        {"last entries",
         {},
         [](frmZZimLoading& f) {
             f.DTPicker1->setDate(QDate(2031, 12, 31));
             f.Combo3->setCurrentIndex(24);
             f.Combo4->setCurrentIndex(5);
         },
         "&day=2031-12-31&time=오후 12시 50분"},
        {"no time loaded", {{"time", ""}}, [](frmZZimLoading&) {}, "&day=2026-12-24&time=오전 0시 00분"},
    };
    // The request has a fixed form, so the whole table is run again under each locale: neither the
    // digits of the day nor the Korean time words may follow the system's format.
    testenv::UnderEachLocale([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            frmZZimLoading& f = accepted(c.loaded);
            f.Command5_Click();
            ASSERT_TRUE(f.fra예약일시->isVisible());
            EXPECT_TRUE(f.picShadow->isVisible());
            c.pick(f);
            // A day and time that no case sends, so the strip checked at the end can only have
            // them from the reload.
            server.reply(kZZimLoad, ReservationReply("Y", {{"day", "2026-12-31"}, {"time", "오후 7시 00분"}}));
            f.Command9_Click();
            ASSERT_EQ(server.count(kZZimTime), 1);
            EXPECT_EQ(bodyEnd(kZZimTime), QString("&zzimnum=812") + c.sent);
            EXPECT_TRUE(logEntries().contains("Command9() ... " + url(kZZimTime) + "ID=shop&PassWord=****&zzimnum=812" +
                                              c.sent));
            EXPECT_TRUE(logEntries("_XmlHttp").contains("Command9() ... ResponseStr:\r\n성공"));
            EXPECT_TRUE(f.fra예약일시->isHidden());
            EXPECT_FALSE(f.picShadow->isVisible());
            EXPECT_EQ(f.Label5->text(), "2026-12-31 오후 7시 00분");
            f.Unload();
        }
    });
}

// An unreadable day leaves the picker on a day of its own choosing. Sending that one would move
// the reservation, so the save waits until the staff confirm a day.
TEST_F(ReservationEdits, ADayTheReplyDidNotGiveIsSentOnlyOncePicked)
{
    // No day, a day the calendar does not have, and a word: all three count as unreadable.
    for (const char* unread : {"", "2026-02-30", "내일"}) {
        SCOPED_TRACE(unread);
        frmZZimLoading& f = accepted({{"day", unread}});
        f.Command5_Click();
        ASSERT_TRUE(f.fra예약일시->isVisible());
        // A change of the time is no pick of a day, so the save after it is still refused.
        f.Combo3->setCurrentIndex(20);
        f.Command9_Click();
        EXPECT_EQ(server.count(kZZimTime), 0) << "an untouched picker would move the reservation to its own default day";
        EXPECT_EQ(boxTexts(), QStringList({"예약일을 확인할 수 없습니다.\r\n날짜를 선택해주세요."}));
        // The panel stays open after the refusal, so the day can be picked at once.
        EXPECT_TRUE(f.fra예약일시->isVisible());
        boxes.clear();

        // The staff type a day into the picker and confirm it.
        f.DTPicker1->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(f.DTPicker1, "28");
        QTest::keyClick(f.DTPicker1, Qt::Key_Return);
        f.Command9_Click();
        ASSERT_EQ(server.count(kZZimTime), 1);
        // The hour chosen before the refusal goes out as well, with the loaded 30 minutes.
        EXPECT_EQ(bodyEnd(kZZimTime), "&zzimnum=812&day=2026-12-28&time=오후 8시 30분");
        f.Unload();
        // Clears the counts for the next unreadable value, since each pass expects exactly one
        // request.
        server.clearRequests();
    }
}

// The filter works on typed characters, whether they come from keys or an input method. Moving the
// cursor and deleting still work, and pasted text passes.
TEST_F(ReservationEdits, ThePhoneBoxTakesOnlyDigitsAndBackspace)
{
    struct Case {
        const char* name;
        std::function<void(QLineEdit*)> type;
        const char* after;   // the box held "010" with the cursor at its end
    };
    // Builds what an input method sends: a finished text, or with a preedit only a syllable still
    // being composed.
    auto commit = [](const QString& text, const QString& preedit = {}) {
        return [text, preedit](QLineEdit* t) {
            QInputMethodEvent e(preedit, {});
            e.setCommitString(text);
            QCoreApplication::sendEvent(t, &e);
        };
    };
    const Case cases[] = {
        {"digit", [](QLineEdit* t) { QTest::keyClicks(t, "59"); }, "01059"},
        {"letter", [](QLineEdit* t) { QTest::keyClick(t, 'a'); }, "010"},
        {"dash", [](QLineEdit* t) { QTest::keyClick(t, '-'); }, "010"},
        {"blank", [](QLineEdit* t) { QTest::keyClick(t, ' '); }, "010"},
        {"full-width digit",
         [](QLineEdit* t) {
             // Unicode counts this character as a digit, so a filter asking only for that would
             // let it in. The box takes just 0 to 9.
             QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "１");
             QCoreApplication::sendEvent(t, &e);
         },
         "010"},
        {"backspace", [](QLineEdit* t) { QTest::keyClick(t, Qt::Key_Backspace); }, "01"},
        {"left, then a digit",
         [](QLineEdit* t) {
             // The cursor moves from the end to before the last 0, so the 9 lands there: "01" +
             // "9" + "0".
             QTest::keyClick(t, Qt::Key_Left);
             QTest::keyClick(t, '9');
         },
         "0190"},
        {"home, delete",
         [](QLineEdit* t) {
             QTest::keyClick(t, Qt::Key_Home);
             QTest::keyClick(t, Qt::Key_Delete);
         },
         "10"},
        {"home, end, a digit",
         [](QLineEdit* t) {
             QTest::keyClick(t, Qt::Key_Home);
             QTest::keyClick(t, Qt::Key_End);
             QTest::keyClick(t, '7');
         },
         "0107"},
        {"korean through the input method", commit("가"), "010"},
        {"composing korean", commit("", "ㄱ"), "010"},
        {"digits through the input method", commit("7"), "0107"},
        {"paste", [](QLineEdit* t) {
             // The dash and the blank come in with the paste. On saving, the dash is removed and
             // the blank stays.
             QGuiApplication::clipboard()->setText("-12 3");
             QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
         }, "010-12 3"},
    };
    frmZZimLoading& f = accepted();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.Text5->setText("010");
        f.Text5->setCursorPosition(3);
        c.type(f.Text5);
        EXPECT_EQ(f.Text5->text(), c.after);
    }
    // Called directly, the filter answers through its argument: 0 swallows the key, an unchanged
    // value lets it through. 8 is the backspace.
    int KeyAscii = 'x';
    f.Text5_KeyPress(KeyAscii);
    EXPECT_EQ(KeyAscii, 0);
    KeyAscii = 8;
    f.Text5_KeyPress(KeyAscii);
    EXPECT_EQ(KeyAscii, 8);
}

// No answer to a save: the staff are told, the reservation is loaded again, and what they typed
// stays (in its open panel) for another try.
TEST_F(ReservationEdits, ASaveWithoutAnAnswerSaysSoAndKeepsWhatWasTyped)
{
    platform::ScopedHttpLimits limits(shortLimits());
    // One save that fails and is tried again. kept tells whether the typed values survived; panel
    // gives the edit panel that must stay open, or null for a box on the window itself.
    struct Case {
        const char* name;
        std::function<void(frmZZimLoading&)> type;
        void (frmZZimLoading::*click)();
        QString path;
        std::function<bool(frmZZimLoading&)> kept;
        std::function<platform::Panel*(frmZZimLoading&)> panel;
    };
    const Case cases[] = {
        {"name", [](frmZZimLoading& f) { f.Text4->setText("김철수"); }, &frmZZimLoading::Command11_Click, kZZimEdit,
         [](frmZZimLoading& f) { return f.Text4->text() == "김철수"; }, [](frmZZimLoading&) { return nullptr; }},
        {"party",
         [](frmZZimLoading& f) {
             f.Command14_Click();
             f.Text9->setText("5");
         },
         &frmZZimLoading::Command18_Click, kZZimEdit,
         [](frmZZimLoading& f) { return f.Text9->text() == "5" && f.Text10->text() == "3"; },
         [](frmZZimLoading& f) { return f.fra인원; }},
        {"date",
         [](frmZZimLoading& f) {
             f.Command5_Click();
             f.Combo3->setCurrentIndex(20);
             f.DTPicker1->setDate(QDate(2027, 1, 2));
         },
         &frmZZimLoading::Command9_Click, kZZimTime,
         [](frmZZimLoading& f) { return f.Combo3->currentText() == "오후 8시" && f.DTPicker1->date() == QDate(2027, 1, 2); },
         [](frmZZimLoading& f) { return f.fra예약일시; }},
    };
    // Hang never answers, so that save ends only at the time limit; Close ends at once. Both must
    // lead to the same result.
    for (const Reply& silence : {Reply::Hang(), Reply::Close()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            frmZZimLoading& f = accepted();
            c.type(f);
            // An answer typed for a state change, which the reload would empty, stays as well.
            f.Text3->setText("재료 소진");
            // Only the first request meets the silence. The retry further down gets the usual
            // answer.
            server.queue(c.path, {silence});
            (f.*c.click)();
            EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
            // The reload takes place even after a failed save, so what is kept below was kept in
            // spite of it.
            EXPECT_EQ(server.count(kZZimLoad), 1);
            EXPECT_TRUE(c.kept(f));
            EXPECT_EQ(f.Text3->text(), "재료 소진");
            if (platform::Panel* p = c.panel(f)) {
                EXPECT_TRUE(p->isVisible());
                EXPECT_TRUE(f.picShadow->isVisible());
            }
            EXPECT_FALSE(f.picWait->isVisible());
            EXPECT_EQ(f.Label3->text(), "2026-12-10 11:20");
            // The retry goes out with what was typed and, answered, closes the panel.
            boxes.clear();
            (f.*c.click)();
            // Fatal on a mismatch, because the next line reads the second request by its index.
            ASSERT_EQ(server.count(c.path), 2);
            // Equal bodies show that nothing of the input was lost or altered between the two
            // tries.
            EXPECT_EQ(server.requests(c.path)[1].body, server.requests(c.path)[0].body);
            EXPECT_TRUE(boxes.empty());
            if (platform::Panel* p = c.panel(f)) {
                EXPECT_TRUE(p->isHidden());
            }
            f.Unload();
        }
    }
    // With the server silent to the reload too, one message, and nothing typed is lost.
    frmZZimLoading& f = accepted();
    f.Text6->setText("새 모임");
    server.queue(kZZimEdit, {Reply::Close()});
    server.queue(kZZimLoad, {Reply::Close()});
    f.Command13_Click();
    // Two requests failed, the save and its reload, but the staff see one message.
    EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
    EXPECT_EQ(f.Text6->text(), "새 모임");
}

// After a save without an answer the reload shows the action panel of the reservation's state
// again; the open edit panel and the darkening stay above it, so a click where "예약 취소" or
// "계산완료" lies beneath reaches neither until the panel closes.
TEST_F(ReservationEdits, AnOpenPanelStaysAboveTheActionButtonsAfterASaveWithoutAnAnswer)
{
    platform::ScopedHttpLimits limits(shortLimits());
    struct Case {
        const char* name;
        void (frmZZimLoading::*open)();
        void (frmZZimLoading::*save)();
        QString path;
        // The panel's own close click, used at the end to lay the buttons beneath open again.
        void (frmZZimLoading::*close)();
    };
    const Case cases[] = {
        {"party", &frmZZimLoading::Command14_Click, &frmZZimLoading::Command18_Click, kZZimEdit,
         &frmZZimLoading::lbl인원Close_Click},
        {"date", &frmZZimLoading::Command5_Click, &frmZZimLoading::Command9_Click, kZZimTime,
         &frmZZimLoading::lbl예약일시Close_Click},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmZZimLoading& f = accepted();
        QWidget* win = f.window();
        // A left click at the window's point where the button lies, on whatever is on top there.
        const auto clickWhere = [&](platform::PanelButton* b) {
            // The point is worked out from the button but clicked through the window, so the click
            // goes to whatever lies on top there. Calling the button's click function would prove
            // nothing about the stacking.
            const QPoint at = b->mapTo(win, b->rect().center());
            QWidget* hit = win->childAt(at);
            if (!hit) return;
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(win, at));
        };
        // Everything a cancel needs is ready: its answer typed, its question answered Yes.
        f.Text3->setText("재료 소진");
        answers = {platform::vbYes, platform::vbYes};
        (f.*c.open)();
        server.queue(c.path, {Reply::Close()});
        (f.*c.save)();
        ASSERT_EQ(server.count(kZZimLoad), 1);
        // The action panel must be showing again, otherwise the clicks below would miss for the
        // wrong reason.
        ASSERT_TRUE(f.fra취소_계산완료->isVisible());
        for (platform::PanelButton* b : {f.Command6, f.Command22}) clickWhere(b);
        EXPECT_EQ(server.count(kZZimState), 0);
        // Only the failed save spoke. A click that got through to Command6 would have added the
        // cancel question.
        EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));

        // Once the panel is closed the same click reaches the button beneath.
        (f.*c.close)();
        clickWhere(f.Command22);
        // The counterpart: the same point now reaches Command22, so it was the open panel that
        // held the clicks back.
        EXPECT_EQ(server.count(kZZimState), 1);
        EXPECT_TRUE(server.last(kZZimState).body.contains("&YNt=finish"));
        f.Unload();
        forget();
    }
}

// While a save is under way the window ignores the same button, the panel's close label, the other
// panel and other edits, and does not make up for them later.
TEST_F(ReservationEdits, ClicksDuringASlowSaveAreIgnored)
{
    frmZZimLoading& f = accepted();
    f.Command14_Click();
    server.queue(kZZimEdit, {Reply("성공").after(400)});
    // Taken inside the wait, because the save's own end closes the panel and the final state could
    // not tell the two apart.
    bool stayedOpen = false;
    whileRequested(kZZimEdit, [&] {
        QTest::mouseClick(f.Command18, Qt::LeftButton);
        f.lbl인원Close_Click();
        stayedOpen = f.fra인원->isVisible() && f.picShadow->isVisible();
        f.Command5_Click();
        f.Command11_Click();
        f.Command24_Click();
    });
    QTest::mouseClick(f.Command18, Qt::LeftButton);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(server.count(kZZimEdit), 1);
    // One load for one save: none of the ignored clicks ran afterwards.
    EXPECT_EQ(server.count(kZZimLoad), 1);
    EXPECT_TRUE(f.fra예약일시->isHidden());
    EXPECT_TRUE(f.fra인원->isHidden());
    EXPECT_FALSE(f.picShadow->isVisible());
}

// A click on the window's close label during a save is dropped and not carried out later: the
// window is still open when the save has ended, and a new click is needed to close it.
TEST_F(ReservationEdits, TheCloseLabelDuringASaveWaitsForItsEnd)
{
    // Command11 saves a box of the window and Command16 one of the open panel. The type 0 party is
    // loaded because only its page holds Command16.
    for (auto click : {&frmZZimLoading::Command11_Click, &frmZZimLoading::Command16_Click}) {
        frmZZimLoading& f = accepted({{"personcount", "<persontype>0</persontype><totalcount>4</totalcount>"}});
        f.Command14_Click();
        server.queue(kZZimEdit, {Reply("성공").after(300)});
        whileRequested(kZZimEdit, [&] { f.lblTerminate_Click(); });
        (f.*click)();
        // Fatal on failure, since the lines after it go on using the window.
        ASSERT_TRUE(f.isLoaded());
        EXPECT_EQ(server.count(kZZimEdit), 1);
        EXPECT_EQ(server.count(kZZimLoad), 1);   // the save's own end: the reservation as saved
        f.lblTerminate_Click();
        EXPECT_FALSE(f.isLoaded());
        forget();
    }
}
