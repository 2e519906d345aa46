// The reservation window's load: the request and its log lines, the state's panel and controls,
// time, day, seat style, party, menu total, memo, and replies that lack fields or never come.
#include "waiting_reservation/ReservationReplies.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace detailtest;
using zzim_detail::ReadReservationDetail;

// Adds nothing to ReservationTest; it exists because TEST_F takes the fixture class name as the
// suite name, which groups the window's load tests under ReservationLoad.
class ReservationLoad : public ReservationTest {};

// Opening the window is what sends the request, so the reply has to be set before open(). The
// number given to open(), 812, comes back as the last field of the body.
TEST_F(ReservationLoad, AsksForTheReservationAndLogsBothLines)
{
    server.reply(kZZimLoad, ReservationReply("S"));
    frmZZimLoading& f = open<frmZZimLoading>(812);
    ASSERT_EQ(server.count(kZZimLoad), 1);
    // Compared as one string, so the field order and spelling are part of what is checked, not
    // just the values.
    const QString body = "ID=shop&PassWord=pw1234&zzimnum=812";
    EXPECT_EQ(server.last(kZZimLoad).body, body);
    // The logged line is the address followed by the same body, but with **** in place of the
    // password. Logging the body unchanged would fail here.
    EXPECT_TRUE(logEntries().contains("Load_예약데이터() ... " + url(kZZimLoad) + "ID=shop&PassWord=****&zzimnum=812"));
    // filter() matches on part of a line, so the reply text itself is not checked, only that
    // exactly one response line was written.
    EXPECT_EQ(logEntries("_XmlHttp").filter("Load_예약데이터() ... ResponseStr:").size(), 1);
    EXPECT_FALSE(f.picWait->isVisible());
}

TEST_F(ReservationLoad, AtOpeningOnlyTheLocationAndSeatStyleAreUsable)
{
    server.reply(kZZimLoad, fakeshop::Reply("성공"));   // no state word: nothing enabled by a state
    frmZZimLoading& f = open<frmZZimLoading>(5);
    EXPECT_FALSE(f.Text1->isEnabled());
    EXPECT_FALSE(f.Command2->enabledFlag());
    EXPECT_FALSE(f.Command5->enabledFlag());
    EXPECT_FALSE(f.Text4->isEnabled());
    EXPECT_FALSE(f.Command14->enabledFlag());
    EXPECT_TRUE(f.Combo1->isEnabled());
    EXPECT_TRUE(f.Text13->isEnabled());
    EXPECT_TRUE(f.Command24->enabledFlag());
    // The reply carries no time, so both lists stand on their first entries.
    EXPECT_EQ(f.Combo3->currentText(), "오전 0시");
    EXPECT_EQ(f.Combo4->currentText(), "00분");
    EXPECT_EQ(f.DTPicker1->minimumDate(), QDate(2026, 12, 10));
    // isHidden() reads the panel's own flag, whereas isVisible() would also be false whenever a
    // parent is not showing. The position is checked although the panel is hidden.
    EXPECT_TRUE(f.fra인원->isHidden());
    EXPECT_EQ(f.fra인원->pos(), QPoint(212, 109));
    EXPECT_EQ(f.lblLabel[5]->text(), "좌      석");
    EXPECT_EQ(f.lblLabel[12]->parentWidget(), f.frLabel[13]);
}

TEST_F(ReservationLoad, TheStateWordChoosesThePanelAndTheUsableControls)
{
    // One step in the window's life: the state word sent and what must then be usable. A row needs
    // a panel from 0 to 2, because the position check below uses it as an index into the panel
    // array.
    struct Row {
        const char* YN;
        int panel;          // 0 accept/reject, 1 cancel/finish, 2 standby, -1 none
        bool table;         // Text1, Command2, Command5
        bool edits;         // the controls of state "Y"
    };
    // One window through a life: the state-"Y" controls, once usable, stay so.
    const Row rows[] = {
        {"S", 0, true, false},      {"Y", 1, true, true}, {"finish", 2, false, true}, {"s", 2, false, true},
        {"S", 0, true, true},       {"noshow", 2, false, true}, {"X", 2, false, true}, {"N", 2, false, true},
    };
    frmZZimLoading& f = opened(ReservationReply("unknown"));
    EXPECT_EQ(f.fra취소_계산완료->pos(), QPoint(20, 750));   // design places kept for an unknown word
    EXPECT_EQ(f.fra대기->pos(), QPoint(20, 895));
    // ... and no panel offers a change on a state the window does not know.
    for (auto* p : {f.fra수락거절, f.fra취소_계산완료, f.fra대기}) EXPECT_FALSE(shown(p));
    // Calls the handler directly, past the hidden panel, so a count of zero shows that the handler
    // itself sends nothing in an unknown state.
    f.Command4_Click();
    EXPECT_EQ(server.count(kZZimState), 0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.YN);
        reload(f, ReservationReply(r.YN));
        const std::array<platform::Panel*, 3> panels{f.fra수락거절, f.fra취소_계산완료, f.fra대기};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(panels[size_t(i)]), i == r.panel) << i;
        // Whichever panel is chosen moves to the same place, away from the design positions
        // checked above for the unknown word.
        EXPECT_EQ(panels[size_t(r.panel)]->pos(), QPoint(20, 605));
        EXPECT_EQ(f.Text1->isEnabled(), r.table);
        EXPECT_EQ(f.Command2->enabledFlag(), r.table);
        EXPECT_EQ(f.Command5->enabledFlag(), r.table);
        // The element type is spelled out because these controls are of different widget classes,
        // from which a braced list cannot deduce a common pointer type.
        for (QWidget* c : std::initializer_list<QWidget*>{f.Text4, f.Text5, f.Text6, f.Text7})
            EXPECT_EQ(c->isEnabled(), r.edits);
        for (platform::PanelButton* b : {f.Command10, f.Command11, f.Command12, f.Command13, f.Command14, f.Command15})
            EXPECT_EQ(b->enabledFlag(), r.edits);
    }
    // An answered reply without a state word leaves no action panel.
    reload(f, ReservationReply("-"));
    // The last row, "N", left the standby panel showing, so this proves that a panel already on
    // screen is taken away.
    for (auto* p : {f.fra수락거절, f.fra취소_계산완료, f.fra대기}) EXPECT_FALSE(shown(p));
}

// Hour and minute are looked up separately, each as an index into its list, with -1 for no
// matching entry.
TEST_F(ReservationLoad, TimeSelectsOnlyExactEntries)
{
    struct Row {
        const char* time;
        int hour;
        int minute;
    };
    // Afternoon hours begin at entry 12: "오후 0시" is 12, "오후 6시" is 12 + 6 = 18 and "오후 12시" is 24.
    // Minutes go in tens, so "10분" is entry 1 and "15분" has none, though its hour, 9, still
    // counts. The second blank in "오후  6시 30분" makes both parts fail.
    const Row rows[] = {
        {"오후 12시 00분", 24, 0}, {"오후 0시 10분", 12, 1}, {"오전 9시 15분", 9, -1}, {"오후  6시 30분", -1, -1},
        {"오후 6시", 18, -1},       {"", -1, -1},            {"18:30", -1, -1},
    };
    for (const Row& r : rows) {
        const auto d = ReadReservationDetail(ReservationReply("S", {{"time", r.time}}));
        EXPECT_EQ(d.hour, r.hour) << r.time;
        EXPECT_EQ(d.minute, r.minute) << r.time;
    }
    // Entries 0 to 24. The hour indexes above depend on this length and order.
    EXPECT_EQ(zzim_detail::HourEntries().size(), 25);
    // In the window a time matching nothing leaves the lists as they were.
    frmZZimLoading& f = opened(ReservationReply("S", {{"time", "오후 12시 50분"}}));
    // The hour matches and moves to "오후 7시"; 15 minutes matches nothing, so the minute list keeps
    // the 50 from the load before.
    reload(f, ReservationReply("S", {{"time", "오후 7시 15분"}}));
    EXPECT_EQ(f.Combo3->currentText(), "오후 7시");
    EXPECT_EQ(f.Combo4->currentText(), "50분");
}

TEST_F(ReservationLoad, TheDayIsTakenWhenARealDayEvenBeforeToday)
{
    frmZZimLoading& f = opened(ReservationReply("S", {{"day", "2026-12-24"}}));
    EXPECT_EQ(f.DTPicker1->date(), QDate(2026, 12, 24));
    struct Row {
        const char* day;
        QDate shown;
        QDate earliest;   // the first day the picker offers: the reservation's own or today
    };
    // Has to be the same day the fixture's window takes as today, which is also the picker's
    // minimum in the opening test.
    const QDate today(2026, 12, 10);
    // Rows run in order on one window, so a text that is no real day expects the day and the
    // minimum left by the row before it. For a real day the minimum is the earlier of that day and
    // today: 2026-12-09 gives itself, 2027-1-5 gives 2026-12-10.
    const Row rows[] = {
        {"2026-12-09", QDate(2026, 12, 9), QDate(2026, 12, 9)},   // yesterday: its own day
        {"2031-02-30", QDate(2026, 12, 9), QDate(2026, 12, 9)},   // no such day: kept
        {"", QDate(2026, 12, 9), QDate(2026, 12, 9)},
        {"내일 저녁", QDate(2026, 12, 9), QDate(2026, 12, 9)},
        {"2026-12-10", today, today},                             // today
        {"2026/12/13", QDate(2026, 12, 13), today},               // the other forms the server may write
        {"2026.12.14", QDate(2026, 12, 14), today},
        {"2026-12-9", QDate(2026, 12, 9), QDate(2026, 12, 9)},    // yesterday again, unpadded
        {"2025-3-1", QDate(2025, 3, 1), QDate(2025, 3, 1)},       // last year
        {"2027-1-5", QDate(2027, 1, 5), today},
        {"2026/12-15", QDate(2027, 1, 5), today},                 // two separators: no day
        {"2027-01-05", QDate(2027, 1, 5), today},
    };
    for (const Row& r : rows) {
        reload(f, ReservationReply("S", {{"day", r.day}}));
        EXPECT_EQ(f.DTPicker1->date(), r.shown) << r.day;
        EXPECT_EQ(f.DTPicker1->minimumDate(), r.earliest) << r.day;
    }
    EXPECT_EQ(f.Label5->text(), "2027-01-05 오후 6시 30분");
}

// Needs no window or server, hence plain TEST: DayOfText is called directly.
TEST(ReservationDay, TheDayTextInEachFormTheServerWrites)
{
    struct Row { const char* text; QDate day; };
    // Accepted are year, month and day in that order, with one kind of separator throughout,
    // single digits allowed and outer blanks ignored. 2028 is a leap year and 2027 is not, so only
    // the first 29 February is a day. A trailing time, missing separators and full-width digits
    // all give no day.
    const Row rows[] = {
        {"2026-12-13", QDate(2026, 12, 13)}, {"2026/12/13", QDate(2026, 12, 13)}, {"2026.12.13", QDate(2026, 12, 13)},
        {" 2026.1.2 ", QDate(2026, 1, 2)},   {"2028/02/29", QDate(2028, 2, 29)},  {"2027/02/29", QDate()},
        {"2026-12/13", QDate()},             {"13.12.2026", QDate()},             {"2026-12-13 18:30", QDate()},
        {"20261213", QDate()},               {"", QDate()},                       {"２０２６-12-13", QDate()},
    };
    // An empty optional becomes the invalid QDate(), which is how the table writes "no day".
    for (const Row& r : rows)
        EXPECT_EQ(zzim_detail::DayOfText(QString::fromUtf8(r.text)).value_or(QDate()), r.day) << r.text;
}

TEST_F(ReservationLoad, SeatStyleAndPartyForms)
{
    // Only a capital "Y" gives entry 2. An empty or absent code gives 0, and any other text tried
    // here gives 1, including the small "y".
    const std::pair<const char*, int> seats[] = {{"Y", 2}, {"", 0}, {"-", 0}, {"N", 1}, {"y", 1}, {"좌식", 1}};
    for (const auto& [code, entry] : seats)
        EXPECT_EQ(ReadReservationDetail(ReservationReply("S", {{"standshit", code}})).seat, entry) << code;

    frmZZimLoading& f = opened(ReservationReply("Y"));
    EXPECT_EQ(f.Combo1->currentText(), "입식");
    struct Party {
        const char* text;
        const char* shown;
        // A pointer to member, so the table can name a page without a window; f.*page finds the
        // real panel later.
        platform::Panel* frmZZimLoading::*page;
    };
    // The order matters here too. An unknown persontype, 7, or no party at all clears the text but
    // leaves the page as it was, which is the total page only because the row before had chosen
    // it. A known type without its count still shows the fixed words, "총 명".
    const Party parties[] = {
        {"<persontype>0</persontype><totalcount>4</totalcount>", "총 4명", &frmZZimLoading::fra총인원},
        {"<persontype>1</persontype><sexmale>2</sexmale><sexfemale>3</sexfemale>", "남 : 2명, 여: 3명",
         &frmZZimLoading::fra남여},
        {"<persontype>2</persontype><big>2</big><small>1</small>", "대 : 2명, 소: 1명", &frmZZimLoading::fra대소},
        {"<persontype>0</persontype>", "총 명", &frmZZimLoading::fra총인원},
        {"<persontype>7</persontype><totalcount>9</totalcount>", "", &frmZZimLoading::fra총인원},   // page kept
        {"-", "", &frmZZimLoading::fra총인원},
    };
    for (const Party& p : parties) {
        SCOPED_TRACE(p.text);
        reload(f, ReservationReply("Y", {{"personcount", p.text}}));
        EXPECT_EQ(f.Label20->text(), QString::fromUtf8(p.shown));
        for (auto page : {&frmZZimLoading::fra총인원, &frmZZimLoading::fra남여, &frmZZimLoading::fra대소})
            EXPECT_EQ(!(f.*page)->isHidden(), page == p.page);
    }
    EXPECT_EQ(f.Text8->text(), "");
    // Reuses the second row: its sexmale 2 goes to Text9 and its sexfemale 3 to Text10.
    reload(f, ReservationReply("Y", {{"personcount", parties[1].text}}));
    EXPECT_EQ(f.Text9->text(), "2");
    EXPECT_EQ(f.Text10->text(), "3");
}

TEST_F(ReservationLoad, MenuTotalCountsMainRowsAsTheyStand)
{
    struct Row {
        const char* name;
        QString menu;
        const char* total;
        // The price cell must repeat the server's text unchanged, even where the total is
        // reformatted. A null pointer means that no row at all is expected.
        const char* firstPrice;
    };
    // In the first row 12000 + 3000 gives 15,000; the option's 500 is left out. "12,000" must
    // count as twelve thousand, not stop at the comma as 12, and "8000원" as 8000. With no line the
    // total is blank rather than a zero amount.
    const Row rows[] = {
        {"two lines, an option", MenuLine("코스A", "1", "12000", Group("음료", {{"콜라", "500"}})) + MenuLine("샐러드", "1", "3000"),
         "15,000원", "12000"},
        {"a price with a comma counts whole", MenuLine("코스B", "1", "12,000"), "12,000원", "12,000"},
        {"a price with its unit", MenuLine("코스C", "1", "8000원"), "8,000원", "8000원"},
        {"no line", QString(), "", nullptr},
    };
    frmZZimLoading& f = opened(ReservationReply("S"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        reload(f, ReservationReply("S", {}, r.menu));
        EXPECT_EQ(f.Label36->text(), QString::fromUtf8(r.total));
        if (r.firstPrice) EXPECT_EQ(f.L1->cell(0, 2), QString::fromUtf8(r.firstPrice));
        else EXPECT_EQ(f.L1->rowCount(), 0);
    }
}

TEST_F(ReservationLoad, ShowsEveryFieldAndAnEmptyOneShowsEmpty)
{
    frmZZimLoading& f = opened(ReservationReply("Y"));
    EXPECT_EQ(f.Label3->text(), "2026-12-10 11:20");
    EXPECT_EQ(f.Label5->text(), "2026-12-24 오후 6시 30분");
    EXPECT_EQ(f.Label7->text(), "3회");
    EXPECT_EQ(f.Label9->text(), "2026-11-02");
    EXPECT_EQ(f.Label29->text(), "NOSHOW : 1회");
    EXPECT_EQ(f.Text1->text(), "A3");
    EXPECT_EQ(f.Text13->text(), "창가 쪽");
    EXPECT_EQ(f.Text4->text(), "홍길동");
    EXPECT_EQ(f.Text5->text(), "010-1234-5678");
    EXPECT_EQ(f.Text6->text(), "동창회");
    EXPECT_EQ(f.Text7->toPlainText(), "유아의자\n조용한 자리");
    EXPECT_TRUE(f.m_수정내역.startsWith("<checkedit>"));
    // Typed before the reload, so that the checks at the end can tell whether the load overwrote
    // them.
    f.Text2->setText("typed");
    f.Text3->setText("typed");
    reload(f, ReservationReply("Y", {{"regdate", ""}, {"counts", ""}, {"yester", ""}, {"nscount", ""},
                                     {"changet", ""}, {"table", ""}, {"requestname", ""}, {"memo", ""},
                                     {"day", ""}, {"time", ""}}));
    // Empty fields still make a complete answer, so the window stops waiting. Compare the
    // truncated reply in the last test, which leaves it waiting.
    EXPECT_FALSE(f.waitingForServer());
    for (QLabel* l : {f.Label3, f.Label9}) EXPECT_EQ(l->text(), "") << l->objectName().toStdString();
    // The blank that joins day and time remains when both are empty, just as the units remain in
    // the two counts below.
    EXPECT_EQ(f.Label5->text(), " ");
    EXPECT_EQ(f.Label7->text(), "회");
    EXPECT_EQ(f.Label29->text(), "NOSHOW : 회");
    EXPECT_EQ(f.Text1->text(), "");
    EXPECT_EQ(f.Text4->text(), "");
    EXPECT_EQ(f.Text7->toPlainText(), "");
    // The earlier change history must be dropped as well, or it would be carried over into this
    // reservation.
    EXPECT_EQ(f.m_수정내역, "");
    // Answers staff typed and have not sent stay theirs.
    EXPECT_EQ(f.Text2->text(), "typed");
    EXPECT_EQ(f.Text3->text(), "typed");
}

// A reply that lacks fields (not the order, for the window) reads them as empty, never as an
// earlier reservation's.
TEST(ReservationDetail, AMissingFieldReadsEmpty)
{
    const zzim_detail::ReservationDetail d = zzim_detail::ReadReservationDetail(
        ReservationReply("Y", {{"regdate", "-"}, {"counts", "-"}, {"yester", "-"}, {"nscount", "-"}, {"changet", "-"},
                               {"table", "-"}, {"requestname", "-"}, {"memo", "-"}, {"day", "-"}, {"time", "-"}}));
    for (const QString& v : {d.regdate, d.dayAndTime, d.counts, d.yester, d.noshows, d.changet, d.table, d.requestname, d.memo})
        EXPECT_EQ(v, "");
    // An empty optional and -1 keep "not given" apart from real values; 0 would mean the first
    // entry of the hour or minute list.
    EXPECT_FALSE(d.day.has_value());
    EXPECT_EQ(d.hour, -1);
    EXPECT_EQ(d.minute, -1);
}

TEST_F(ReservationLoad, AMemoWithoutBlanksIsShownWholeAndWrapsAnywhere)
{
    // Laid out word by word, a run this long keeps the window still for seconds; the next load's
    // ordinary memo wraps between words again.
    const QString unbroken(20000, QChar(u'가'));
    frmZZimLoading& f = opened(ReservationReply("Y", {{"memo", unbroken}}));
    EXPECT_EQ(f.Text7->toPlainText(), unbroken);
    EXPECT_EQ(f.Text7->wordWrapMode(), QTextOption::WrapAnywhere);
    reload(f, ReservationReply("Y"));
    EXPECT_EQ(f.Text7->toPlainText(), "유아의자\n조용한 자리");
    // The wrap mode has to be set on each load, in both directions; otherwise the long memo's mode
    // would stay on this one.
    EXPECT_EQ(f.Text7->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(ReservationLoad, NoAnswerKeepsEverythingAndSaysSoOnce)
{
    // Keeps the hanging reply from holding the test for the normal time limit; it must stay in
    // scope through both faults.
    platform::ScopedHttpLimits limits(shortLimits());
    frmZZimLoading& f = opened(ReservationReply("Y"));
    f.Text3->setText("취소 사유");
    const std::vector<fakeshop::Reply> faults = {fakeshop::Reply::Close(), fakeshop::Reply::Hang()};
    for (const auto& fault : faults) {
        // Clears what the previous round recorded. Without it the second fault would find two
        // message boxes instead of one.
        forget();
        server.queue(kZZimLoad, {fault});
        f.Act("test", [&] { f.Load_예약데이터(); });
        EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
        EXPECT_EQ(f.Text3->text(), "취소 사유");
        EXPECT_EQ(f.Text4->text(), "홍길동");
        EXPECT_EQ(f.Label36->text(), "15,000원");
        EXPECT_EQ(f.Combo1->currentText(), "입식");
        EXPECT_EQ(f.Label20->text(), "남 : 2명, 여: 3명");
        EXPECT_FALSE(f.m_수정내역.isEmpty());
        // The state the reservation is in now is unknown: no panel offers a change on it, and
        // the previous state's buttons send nothing.
        for (auto* p : {f.fra수락거절, f.fra취소_계산완료, f.fra대기}) EXPECT_FALSE(shown(p));
        // The panels are already hidden, so calling the handlers directly tests their own refusal.
        f.Command22_Click();
        f.Command6_Click();
        EXPECT_EQ(server.count(kZZimState), 0);
    }
}

TEST_F(ReservationLoad, AHungFirstLoadLeavesNothingToClick)
{
    platform::ScopedHttpLimits limits(shortLimits());
    server.reply(kZZimLoad, fakeshop::Reply::Hang());
    // A state change would succeed if it were sent, so the zero count below comes from the window
    // and not from a server that does not answer.
    server.reply(kZZimState, "성공");
    frmZZimLoading& f = open<frmZZimLoading>(812);
    EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
    for (auto* p : {f.fra수락거절, f.fra취소_계산완료, f.fra대기}) EXPECT_FALSE(shown(p));
    // A click where "예약 수락" stands, and the button's own procedure: nothing goes out for a
    // reservation that never loaded.
    const QPoint at = f.Command4->mapTo(f.window(), f.Command4->rect().center());
    QTest::mouseClick(f.window(), Qt::LeftButton, {}, at);
    f.Command4_Click();
    f.Command3_Click();
    f.Command22_Click();
    f.Command7_Click();
    EXPECT_EQ(server.count(kZZimState), 0);
}

TEST_F(ReservationLoad, GarbageHugeAndTruncatedRepliesGiveASaneWindow)
{
    // Tags and field markers that open and never close, with the beginnings of a time and a day in
    // them. None of it may reach the controls.
    const QString garbage = QStringLiteral("<html>500 Internal Server Error <menuliner><mnuname>time[오후 day[2027-");
    frmZZimLoading& f = opened(garbage);
    for (auto* p : {f.fra수락거절, f.fra취소_계산완료, f.fra대기}) EXPECT_FALSE(shown(p));
    EXPECT_EQ(f.Combo3->currentText(), "오전 0시");

    // Cut short, it is not the reservation: nothing is offered on it, and the window waits.
    const QString whole = ReservationReply("S");
    // The text searched for must occur in the reply: indexOf() would otherwise give -1, and
    // left(-1) returns the whole string, so nothing would be cut.
    reload(f, whole.left(whole.indexOf("requestname")));
    EXPECT_FALSE(shown(f.fra수락거절));
    EXPECT_TRUE(f.waitingForServer());
    EXPECT_EQ(f.Text4->text(), "");

    // Starts without menu lines, so the rows come from the lines appended after the other fields.
    // The size counts UTF-16 units, not bytes.
    QString huge = ReservationReply("S", {}, QString());
    const QString line = MenuLine("라면", "1", "4000");
    while (huge.size() < 5 * 1024 * 1024) huge += line;
    reload(f, huge);
    // A lower bound is enough to show that the rows were read in bulk; the checks after it show
    // that the ordinary fields and the panel still work with a reply this long.
    EXPECT_GT(f.L1->rowCount(), 1000);
    EXPECT_EQ(f.Text4->text(), "홍길동");
    EXPECT_TRUE(shown(f.fra수락거절));
    EXPECT_FALSE(f.waitingForServer());
}
