// The waiting-list loader against canned replies: its two requests and their log lines, the two
// switches and the minutes per team, the five counts, the three lists with their rows, totals,
// colours and stripes, both orders, the party forms, and bad replies.
#include "ServedBoard.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>

using boardtest::ColumnOf;
using boardtest::Group;
using boardtest::Line;
using boardtest::Record;
using boardtest::RowOf;

namespace {

// The loader asks two addresses in turn: kCheck for the switches and the minutes, then kWait for
// the list. run() hands over the list reply, while a test that cares about the switches sets the
// kCheck reply itself, before run(). The results are read from index 1 of the board's arrays, the
// waiting channel.
const QString kWait = QStringLiteral("/vbPHP/waitorderloadtavrel.php");
const QString kCheck = QStringLiteral("/Admin/functioncheck.php");
const QString kCRLF = QStringLiteral("\r\n");

const QColor kOddBand(255, 255, 224), kEvenBand(247, 251, 255);
// Text colours of columns 3 to 8, which change with the stripe as the background does.
const QColor kOddText(80, 80, 80), kEvenText(50, 50, 50);
const QColor kBlue(0, 0, 255), kRed(255, 0, 0);

QString Total(const QString& n) { return "<persontype>0</persontype><totalcount>" + n + "</totalcount>"; }
// Counts are passed as text, not as numbers, so that a test can also send "두" or "x". Men come
// first: ("2", "1") is shown as "2/1".
QString MenWomen(const QString& m, const QString& f)
{
    return "<persontype>1</persontype><sexmale>" + m + "</sexmale><sexfemale>" + f + "</sexfemale>";
}
QString AdultsChildren(const QString& a, const QString& c)
{
    return "<persontype>2</persontype><big>" + a + "</big><small>" + c + "</small>";
}

// party is a ready fragment from one of the three builders above, and menus is one or more Line()
// results joined together.
QString Entry(const QString& num, const QString& day, const QString& timeeffect, const QString& phone,
              const QString& party, const QString& seat, const QString& menus)
{
    return Record({{"num", num}, {"day", day}, {"timeeffect", timeeffect}, {"phone", phone}, {"personcount", party},
                   {"SelectTable", seat}, {"menus", menus}});
}
// Each count stands between its own name twice, and the pairs follow each other without a gap: (3,
// 1, 1, 0, 5) gives allcount[3]allcount, then scount[1]scount, and so on to fcount[5]fcount. The
// numbers are sent as given and need not match the entries that follow.
QString WaitCounts(int all, int s = 0, int a = 0, int h = 0, int f = 0)
{
    return QStringLiteral("allcount[%1]allcountscount[%2]scountacount[%3]acounthcount[%4]hcountfcount[%5]fcount")
        .arg(all).arg(s).arg(a).arg(h).arg(f);
}

// Three entries in reply order 21, 22, 23; by their time 22, 23, 21.
QString ThreeEntries()
{
    // The entries differ on purpose: one of each party form, one without a seat, and one with a
    // second menu line and two options. 김치찌개 is in both 21 and 22, so the totals have something to
    // add up.
    return WaitCounts(3, 1, 1, 0, 5) +
           Entry("21", "2026-12-10 15:30", "7", "010-1111-2222", MenWomen("2", "1"), "창가 3",
                 Line("김치찌개", "2", Group("맵기", {"보통", "매운맛"})) + Line("공기밥", "1")) +
           Entry("22", "2026-12-10 15:10", "27", "010-3333-4444", AdultsChildren("3", "0"), "", Line("김치찌개", "1")) +
           Entry("23", "2026-12-10 15:20", "17", "010-5555-6666", Total("4"), "A1", Line("된장찌개", "3"));
}

class WaitingTest : public boardtest::ChannelTest {
protected:
    // Fixes the channel to 1. The base class must be named in the call, because this run() hides
    // the inherited one. sortEntry 1 keeps the reply order, 0 sorts by time.
    frmMain& run(const QString& reply, int sortEntry = 1) { return ChannelTest::run(1, reply, sortEntry); }
};

} // namespace

TEST_F(WaitingTest, RequestsThenTheCountPollAndTheirLogLines)
{
    const QString check = "WaitYN[Y]WaitYNWaitYN2[N]WaitYN2WaitMinute[5]WaitMinute";
    server.reply(kCheck, check);
    frmMain& b = run(ThreeEntries());

    const auto got = server.requests();
    // Two requests come from the loader and four from the count poll after it. The check is an
    // ASSERT because the lines below index into the list.
    ASSERT_EQ(got.size(), 6u);
    // kWait is here twice: first for the loader's list, then again among the poll's four requests.
    const QString paths[6] = {kCheck, kWait, "/vbPHP/toorderloadtavrel.php", kWait,
                              "/vbPHP/deliveryorderloadtavrel.php", "/vbPHP/zzimorderload.php"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[std::size_t(i)].path, paths[i]) << i;
    // The body carries the real password, while the log lines expected below show it as ****.
    EXPECT_EQ(got[0].body, "ID=shop&PassWord=pw1234");
    EXPECT_EQ(got[1].body, "ID=shop&PassWord=pw1234");

    // Both phases are new in this run: request lines to the main log, replies to "_WinHttp_1".
    const QString line0 = "Load_웨이팅(0) ... " + url(kCheck) + "?ID=shop&PassWord=****";
    const QString line1 = "Load_웨이팅(1) ... " + url(kWait) + "?ID=shop&PassWord=****";
    EXPECT_TRUE(plainLog().startsWith(line0 + kCRLF + line1 + kCRLF)) << plainLog().toStdString();
    EXPECT_TRUE(plainLog("_WinHttp_1").startsWith(line0 + kCRLF + "Load_웨이팅(0) ... ResponseStr:" + kCRLF + check + kCRLF +
                                                  line1 + kCRLF + "Load_웨이팅(1) ... ResponseStr:" + kCRLF + ThreeEntries()))
        << plainLog("_WinHttp_1").toStdString();
    EXPECT_EQ(StartUp::g_LastReplyWaitCheck, check);
    EXPECT_EQ(StartUp::g_LastReplyWaitList, ThreeEntries());

    // The same replies again: short lines only, and the lists are rebuilt all the same.
    b.L2[1]->clearRows();
    // Drops what the first run logged. Otherwise its request lines would still be in the main log,
    // which must be empty after the repeat.
    forget();
    b.Load_웨이팅();
    EXPECT_EQ(plainLog(), "");
    // One short line for each of the six requests, the poll's four included.
    const QStringList w1 = plainLog("_WinHttp_1").split(kCRLF, Qt::SkipEmptyParts);
    ASSERT_EQ(w1.size(), 6);
    // The milliseconds vary from run to run, so the line is matched by a pattern.
    EXPECT_TRUE(QRegularExpression("^Load_웨이팅\\(0\\) \\.\\.\\. ResponseStr: 직전과 동일\\. \\d+ms 걸림\\.$").match(w1[0]).hasMatch());
    EXPECT_TRUE(w1[1].startsWith("Load_웨이팅(1) ... ResponseStr: 직전과 동일. "));
    // Entry 21 gives four rows, 22 and 23 one each. The list was emptied before the reload, so six
    // rows prove it was filled again.
    EXPECT_EQ(b.L2[1]->rowCount(), 6);
    EXPECT_FALSE(testenv::ReadLog("_WinHttp_1").contains("pw1234"));
}

TEST_F(WaitingTest, SwitchesAndMinutesPerTeam)
{
    struct Case {
        const char* what;
        QString check;
        bool onSite, app;
        QString minutes;
    };
    // WaitYN feeds switch 1 and WaitYN2 switch 2, and a missing mark counts as off. The minutes
    // keep the leading number, so "15분" becomes 15, and text without one becomes 0.
    const Case cases[] = {
        {"on-site on, app off", "WaitYN[Y]WaitYNWaitYN2[N]WaitYN2WaitMinute[15]WaitMinute", true, false, "15"},
        {"lower-case y is off", "WaitYN[y]WaitYNWaitYN2[Y]WaitYN2WaitMinute[7]WaitMinute", false, true, "7"},
        {"minutes with their unit", "WaitYN[Y]WaitYNWaitYN2[Y]WaitYN2WaitMinute[15분]WaitMinute", true, true, "15"},
        {"minutes not a number", "WaitYN[N]WaitYNWaitMinute[abc]WaitMinute", false, false, "0"},
        {"nothing at all", "", false, false, "0"},
    };
    // One board serves the cases in turn, so each reply must also undo the one before: the fourth
    // has to switch off what the third switched on.
    frmMain& b = load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.reply(kCheck, c.check);
        run(WaitCounts(0));
        EXPECT_EQ(b.기능상태[1], c.onSite);
        EXPECT_EQ(b.기능상태[2], c.app);
        // Picture 1 stands for on and 2 for off. They are compared as QImage, whose equality goes
        // by content.
        EXPECT_EQ(b.p기능상태[1]->picture().toImage(), b.imgList.image(c.onSite ? 1 : 2).toImage());
        EXPECT_EQ(b.p기능상태[2]->picture().toImage(), b.imgList.image(c.app ? 1 : 2).toImage());
        EXPECT_EQ(b.txt팀당준비시간->text(), c.minutes);
        EXPECT_EQ(b.txt팀당준비시간->property("Tag").toString(), c.minutes);
    }
}

TEST_F(WaitingTest, EntriesFillTheThreeListsWithCountsColoursAndStripes)
{
    frmMain& b = run(ThreeEntries(), 1);   // "주문순"

    // These come from the five marks in the reply, not from counting entries: the last is 5
    // although only three entries are sent.
    const char* counts[5] = {"3", "1", "1", "0", "5"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(b.lbl웨이팅_갯수[k]->text(), counts[k]) << k;
    EXPECT_EQ(b.ChannelCount[1], 3);
    EXPECT_EQ(b.CMD[1]->caption(), "웨이팅\r\n( 3 )");

    // Phone, party, minutes and seat stand on the first row of an entry only; its second menu
    // line, 공기밥, is a main row with those cells empty. Options become sub rows without a quantity.
    // The last column holds the stripe, which changes per entry and not per row.
    const QList<QStringList> lines = {
        {"21", "010-1111-2222", "2/1", "7", "김치찌개", "2", "main", "", "창가 3", "Odd"},
        {"21", "", "", "", "  맵기 - 보통", "", "sub", "", "", "Odd"},
        {"21", "", "", "", "  맵기 - 매운맛", "", "sub", "", "", "Odd"},
        {"21", "", "", "", "공기밥", "1", "main", "", "", "Odd"},
        {"22", "010-3333-4444", "3/0", "27", "김치찌개", "1", "main", "", "", ""},
        {"23", "010-5555-6666", "4", "17", "된장찌개", "3", "main", "", "A1", "Odd"},
    };
    boardtest::ExpectRows(b.L2[1], lines);
    // Quantities are added up by menu name, 2 + 1 = 3 for 김치찌개, in the order the names first
    // appear. Options are not counted.
    boardtest::ExpectRows(b.L1[1], {{"1", "김치찌개", "3"}, {"2", "공기밥", "1"}, {"3", "된장찌개", "3"}});

    ASSERT_EQ(b.L3[1]->rowCount(), 3);
    const QStringList store = RowOf(b.L3[1], 0);
    // Guards the read of store[4] below, which would run past the end of a shorter row.
    ASSERT_GE(store.size(), 5);
    EXPECT_EQ(store.mid(0, 4), QStringList({"21", "2026-12-10 15:30", "7", ""}));
    EXPECT_TRUE(store[4].startsWith("<menuliner>"));
    EXPECT_EQ(store.mid(5), QStringList({"010-1111-2222", "", "창가 3", "", "2/1"}));
    // No sort column is set, so the rows keep the order of the reply.
    EXPECT_EQ(b.L3[1]->sortColumn(), -1);

    // Main rows: the phone in blue, the party in red; stripes by entry, the text of columns 3 to
    // 8 by stripe.
    for (int r = 0; r < b.L2[1]->rowCount(); ++r) {
        SCOPED_TRACE(r);
        const bool main = b.L2[1]->cell(r, 6) == "main";
        const bool odd = b.L2[1]->cell(r, 9) == "Odd";
        // The colour depends on the row kind, not on the text: 공기밥 is a main row and gets blue
        // although its phone cell is empty. QColor() means the cell has no colour of its own.
        EXPECT_EQ(b.L2[1]->cellForeColor(r, 1), main ? kBlue : QColor());
        EXPECT_EQ(b.L2[1]->cellForeColor(r, 2), main ? kRed : QColor());
        for (int c = 0; c < 10; ++c) EXPECT_EQ(boardtest::BackOf(b.L2[1], r, c), odd ? kOddBand : kEvenBand) << c;
        for (int c = 3; c <= 8; ++c) EXPECT_EQ(b.L2[1]->cellForeColor(r, c), odd ? kOddText : kEvenText) << c;
        EXPECT_EQ(b.L2[1]->cellForeColor(r, 0), QColor());
        EXPECT_FALSE(b.L2[1]->cellBold(r, 4));
    }
}

TEST_F(WaitingTest, ByTimeTheEntriesFollowTheirDay)
{
    frmMain& b = run(ThreeEntries(), 0);   // "남은시간순"
    // Column 1 holds the day and time. Written with fixed widths, these sort the same as text and
    // as times.
    EXPECT_EQ(b.L3[1]->sortColumn(), 1);
    EXPECT_EQ(ColumnOf(b.L3[1], 0), QStringList({"22", "23", "21"}));
    EXPECT_EQ(ColumnOf(b.L2[1], 0), QStringList({"22", "23", "21", "21", "21", "21"}));
    // Stripes follow the order shown: 23 is now the second entry and loses the "Odd" it had in
    // reply order.
    EXPECT_EQ(ColumnOf(b.L2[1], 9), QStringList({"Odd", "", "Odd", "Odd", "Odd", "Odd"}));
    // The totals follow the sorted entries too, so 공기밥 from entry 21 moves to the end.
    EXPECT_EQ(ColumnOf(b.L1[1], 1), QStringList({"김치찌개", "된장찌개", "공기밥"}));
    EXPECT_EQ(boardtest::BackOf(b.L2[1], 1, 0), kEvenBand);
}

TEST_F(WaitingTest, PartyInItsShortForm)
{
    struct Case {
        const char* what;
        QString party;
        QString want;
    };
    // The type picks which tags are read. An unknown type gives an empty text even with a count
    // present, and a missing first count leaves its side of the slash empty, as in "/1".
    const Case cases[] = {
        {"total", Total("4"), "4"},
        {"men and women", MenWomen("2", "1"), "2/1"},
        {"adults and children", AdultsChildren("3", "0"), "3/0"},
        {"counts as sent", MenWomen("두", "x"), "두/x"},
        {"unknown type", "<persontype>5</persontype><totalcount>6</totalcount>", ""},
        {"no party at all", "", ""},
        {"count tag missing", "<persontype>2</persontype><small>1</small>", "/1"},
    };
    frmMain& b = load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first entry always has a party; the second is the case and never shows the first's.
        run(WaitCounts(2) + Entry("1", "d1", "1", "p1", Total("9"), "", Line("A", "1")) +
            Entry("2", "d2", "1", "p2", c.party, "", Line("B", "1")));
        EXPECT_EQ(b.L2[1]->cell(0, 2), "9");
        // Each entry has one menu line without options, so row 1 is the second entry in both
        // lists.
        EXPECT_EQ(b.L2[1]->cell(1, 2), c.want);
        EXPECT_EQ(b.L3[1]->cell(1, 9), c.want);
    }
}

TEST_F(WaitingTest, AnEntryMissingAFieldNeverShowsThePreviousEntrysValue)
{
    const QString reply = WaitCounts(2) +
                          Entry("1", "2026-12-10 15:00", "12", "010-1", MenWomen("1", "1"), "B2",
                                Line("라면", "2", Group("맵기", {"매운맛"}))) +
                          // Only a number and a menu line without quantity; its group has no name.
                          Record({{"num", "2"},
                                  {"menus", "<menuliner><mnuname>만두</mnuname><menubrr><submenu>고기</submenu>"
                                            "</menubrr></menuliner>"}});
    frmMain& b = run(reply);
    // Rows 0 and 1 belong to the first entry, its menu line and one option, so the second entry
    // starts at row 2.
    EXPECT_EQ(RowOf(b.L2[1], 2), QStringList({"2", "", "", "", "만두", "", "main", "", "", ""}));
    // An option row is two spaces, the group name, " - " and the option. With an empty name, three
    // spaces remain before the dash.
    EXPECT_EQ(RowOf(b.L2[1], 3), QStringList({"2", "", "", "", "   - 고기", "", "sub", "", "", ""}));
    // Column 4 is compared with itself, so this line checks the other nine.
    EXPECT_EQ(RowOf(b.L3[1], 1), QStringList({"2", "", "", "", b.L3[1]->cell(1, 4), "", "", "", "", ""}));
    // A missing quantity leaves the total empty; it becomes neither 0 nor the 2 of the entry
    // before.
    EXPECT_EQ(ColumnOf(b.L1[1], 2), QStringList({"2", ""}));
}

TEST_F(WaitingTest, BadRepliesLeaveASaneBoard)
{
    // The second entry has a phone of 5 * 1024 * 1024 characters with its menus behind it, so the
    // menu line is found only by reading past the long field.
    const QString big = WaitCounts(1) + Entry("1", "d", "1", "p", Total("2"), "", Line("A", "1")) +
                        "<menubrrs>num[2]numphone[" + QString(5 * 1024 * 1024, QChar('x')) + "]phonemenus[" +
                        Line("B", "1") + "]menus</menubrrs>";
    frmMain& b = load();
    expectSaneAfterBadReplies(
        1, ThreeEntries(),
        {{"truncated", WaitCounts(2) + "<menubrrs>num[1]nummenus[<menuliner><mnuname>A</mnuname><mnucount>2", 1},
         {"5 MB", big, 2}});
    // No answer at all changes nothing: switches, minutes, counts and lists stay as they were,
    // and the tab says the poll failed.
    server.reply(kCheck, "WaitYN[Y]WaitYNWaitYN2[Y]WaitYN2WaitMinute[5]WaitMinute");
    run(ThreeEntries());
    // Taken before the server stops, to compare with the lists after the failed load.
    const int rows[3] = {b.L1[1]->rowCount(), b.L2[1]->rowCount(), b.L3[1]->rowCount()};
    server.stop();
    forget();
    // Called directly, since run() would hand over a new reply.
    b.Load_웨이팅();
    // Both switches and the 5 minutes were set by the last good reply. An empty reply would have
    // given off, off and 0, so no answer is not treated as an empty one.
    EXPECT_TRUE(b.기능상태[1]);
    EXPECT_TRUE(b.기능상태[2]);
    EXPECT_EQ(b.txt팀당준비시간->text(), "5");
    QStringList counts;
    for (auto* l : b.lbl웨이팅_갯수) counts << l->text();
    EXPECT_EQ(counts, QStringList({"3", "1", "1", "0", "5"}));
    // -1 marks the failed poll and also appears in the tab's caption, while the five count labels
    // keep their numbers.
    EXPECT_EQ(b.ChannelCount[1], -1);
    EXPECT_EQ(b.CMD[1]->caption(), "웨이팅\r\n( -1 )");
    EXPECT_EQ(b.L1[1]->rowCount(), rows[0]);
    EXPECT_EQ(b.L2[1]->rowCount(), rows[1]);
    EXPECT_EQ(b.L3[1]->rowCount(), rows[2]);
}

TEST_F(WaitingTest, TheSeatColumnStaysInViewBesideTheScrollBar)
{
    // More entries than the list shows: the vertical scroll bar takes its width from the goods
    // column, so no horizontal bar comes and the last column ends inside the list.
    QString reply = WaitCounts(30);
    // Thirty entries of one row each; they differ only in their numbers, 100 to 129.
    for (int i = 0; i < 30; ++i)
        reply += Entry(QString::number(100 + i), "2026-12-10 15:30", "7", "010-1111-2222", Total("2"), "창가",
                       Line("김치찌개", "1"));
    frmMain& b = run(reply);
    // The window must be shown and the waiting tab chosen first: a widget inside a hidden parent
    // never counts as visible, and neither would its scroll bar. The pending events are then run
    // so that the layout settles.
    b.window()->show();
    b.CMD_Click(1);
    QCoreApplication::processEvents();
    platform::ListView* list = b.L2[1];
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    // A maximum of 0 means there is nothing to scroll sideways.
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    // The right edge of the seat column, its position in the viewport plus its width, must not
    // pass the viewport's own width.
    EXPECT_LE(list->header()->sectionViewportPosition(8) + list->columnWidthPx(8), list->viewport()->width());
    // The seat column keeps its 81 pixels; the goods column gives way and falls below its usual
    // 267.
    EXPECT_EQ(list->columnWidthPx(8), 81);
    EXPECT_LT(list->columnWidthPx(4), 267);

    // Without the bar the goods column has its whole width again.
    server.reply(kWait, WaitCounts(1) + Entry("1", "2026-12-10 15:30", "7", "010", Total("2"), "창가", Line("김밥", "1")));
    b.Load_웨이팅();
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    // Exactly 267 again, so the narrowing is undone and does not add up over reloads.
    EXPECT_EQ(list->columnWidthPx(4), 267);
}
