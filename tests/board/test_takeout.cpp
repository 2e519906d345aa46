// The takeout loader against canned replies: requests and their log lines, the switch, minimum
// time and counts, the four views with their rows, totals, stripes and colours, both orders, and
// bad replies.
#include "ServedBoard.h"
#include "board/TakeoutOrders.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "platform/SpreadGrid.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <atomic>

using boardtest::Counts;
using boardtest::Group;
using boardtest::Line;
using boardtest::Order;
using boardtest::Record;
using platform::ListView;
using platform::SpreadGrid;

namespace {

const QString kTO = QStringLiteral("/vbPHP/toorderloadtavrel.php");
const QString kCheck = QStringLiteral("/Admin/functioncheck.php");
const QString kCRLF = QStringLiteral("\r\n");

const QColor kOddBack(255, 255, 245), kEvenBack(255, 249, 239);
const QColor kBlack(0, 0, 0), kEvenText(39, 99, 140), kBlue(0, 0, 255);

class TakeoutTest : public boardtest::ChannelTest {
protected:
    frmMain& run(const QString& reply, int sortEntry = 1) { return ChannelTest::run(0, reply, sortEntry); }

    static QStringList listRow(const ListView* l, int r) { return boardtest::RowOf(l, r); }
    static QStringList gridRow(const SpreadGrid* g, int r)
    {
        QStringList s;
        for (int c = 0; c <= g->maxCols(); ++c) s << g->cellText(c, r);
        return s;
    }
    static QStringList column(const ListView* l, int c) { return boardtest::ColumnOf(l, c); }
    static QStringList column(const SpreadGrid* g, int c)
    {
        QStringList s;
        for (int r = 1; r <= g->maxRows(); ++r) s << g->cellText(c, r);
        return s;
    }
};

// Three orders: two menu lines with option groups, one order with the first menu name again, and
// a third; reply order 101, 102, 103, time order 102, 103, 101.
QString ThreeOrders()
{
    return Counts(3, 1, 1, 1, 0, 0) +
           Order("101", "2026-12-10 15:30", "12", "김철수", "010-1111-2222", "포장", "덜 맵게!줄바꿈!수저 2개",
                 Line("김치찌개", "2", Group("맵기", {"보통"}) + Group("추가", {"치즈", "계란"})) + Line("공기밥", "1")) +
           Order("102", "2026-12-10 15:10", "-3", "이영희", "010-3333-4444", "매장", "", Line("김치찌개", "1")) +
           Order("103", "2026-12-10 15:20", "0", "박민수", "010-5555-6666", "포장", "빨리요", Line("된장찌개", "3"));
}

} // namespace

TEST_F(TakeoutTest, RequestsAndTheirLogLinesForAChangedAndAnUnchangedReply)
{
    const QString check = "takeoutYN[Y]takeoutYNTOTime[20]TOTime";
    server.reply(kCheck, check);
    server.reply(kTO, Counts(0));
    frmMain& b = load();
    // The board's first load: phase 0 changed (from the empty store), so its request line went to
    // both logs and its reply to "_WinHttp_1".
    const QString line0 = "Load_포장(0) ... " + url(kCheck) + "?ID=shop&PassWord=****";
    EXPECT_TRUE(plainLog().startsWith(line0 + kCRLF + "Load_포장(1) ... ")) << plainLog().toStdString();
    EXPECT_TRUE(plainLog("_WinHttp_1").startsWith(line0 + kCRLF + "Load_포장(0) ... ResponseStr:" + kCRLF + check + kCRLF))
        << plainLog("_WinHttp_1").toStdString();
    const QString list = ThreeOrders();
    server.reply(kTO, list);
    forget();
    b.Load_포장();

    const auto got = server.requests();
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0].path, kCheck);
    EXPECT_EQ(got[1].path, kTO);
    for (int i : {0, 1}) EXPECT_EQ(got[std::size_t(i)].body, "ID=shop&PassWord=pw1234");

    // Phase 0 is unchanged since the board's load, phase 1 changed; the count poll's takeout
    // phase changed too, the others did not.
    const QString line1 = "Load_포장(1) ... " + url(kTO) + "?ID=shop&PassWord=****";
    const QString lineCount = "Load_포장(Count) ... " + url(kTO) + "?ID=shop&PassWord=****";
    EXPECT_EQ(plainLog(), line1 + kCRLF + lineCount + kCRLF);
    const QStringList w1 = plainLog("_WinHttp_1").split(kCRLF);
    ASSERT_GE(w1.size(), 7);
    EXPECT_TRUE(QRegularExpression("^Load_포장\\(0\\) \\.\\.\\. ResponseStr: 직전과 동일\\. \\d+ms 걸림\\.$")
                    .match(w1[0]).hasMatch())
        << w1[0].toStdString();
    EXPECT_EQ(w1[1], line1);
    EXPECT_EQ(w1[2], "Load_포장(1) ... ResponseStr:");
    EXPECT_TRUE(plainLog("_WinHttp_1").contains(line1 + kCRLF + "Load_포장(1) ... ResponseStr:" + kCRLF + list + kCRLF));
    EXPECT_EQ(StartUp::g_LastReplyTOCheck, check);
    EXPECT_EQ(StartUp::g_LastReplyTOList, list);

    // Once more with the same replies: short lines only, and the views are rebuilt all the same.
    b.L2[0]->clearRows();
    forget();
    b.Load_포장();
    EXPECT_EQ(plainLog(), "");
    EXPECT_EQ(plainLog("_WinHttp_1").count("직전과 동일"), 6);
    EXPECT_EQ(b.L2[0]->rowCount(), 7);
    EXPECT_FALSE(testenv::ReadLog("_WinHttp_1").contains("pw1234"));
}

TEST_F(TakeoutTest, SwitchMinimumTimeAndCounts)
{
    struct Case {
        const char* what;
        QString check;
        bool on;
        QString minutes;
    };
    const Case cases[] = {
        {"on, 15", "takeoutYN[Y]takeoutYNTOTime[15]TOTime", true, "15"},
        {"lower-case y is off", "takeoutYN[y]takeoutYNTOTime[15]TOTime", false, "15"},
        {"empty time", "takeoutYN[Y]takeoutYNTOTime[]TOTime", true, "0"},
        {"non-numeric time", "takeoutYN[N]takeoutYNTOTime[abc]TOTime", false, "0"},
        {"missing fields", "", false, "0"},
    };
    frmMain& b = load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.reply(kCheck, c.check);
        run(Counts(9, 1, 2, 3, 4, 5));
        EXPECT_EQ(b.기능상태[0], c.on);
        EXPECT_EQ(b.p기능상태[0]->picture().toImage(), b.imgList.image(c.on ? 1 : 2).toImage());
        EXPECT_EQ(b.txt최소준비시간->text(), c.minutes);
        EXPECT_EQ(b.txt최소준비시간->property("Tag").toString(), c.minutes);
    }
    const char* want[6] = {"9", "1", "2", "3", "4", "5"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(b.lbl포장_갯수[k]->text(), want[k]) << k;
    EXPECT_EQ(b.CMD[0]->caption(), "포  장\r\n( 9 )");

    // Missing counts read 0; "allcount" is the channel's count, not the number of records.
    run("scount[2]scount" + Order("1", "a", "1", "n", "p", "w", "", Line("A", "1")));
    const char* missing[6] = {"0", "2", "0", "0", "0", "0"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(b.lbl포장_갯수[k]->text(), missing[k]) << k;
    EXPECT_EQ(b.CMD[0]->caption(), "포  장\r\n( 0 )");
    EXPECT_EQ(b.L2[0]->rowCount(), 1);
}

TEST_F(TakeoutTest, OrdersInReplyOrderFillEveryView)
{
    frmMain& b = run(ThreeOrders(), 1);   // "주문순"
    const QString memo1 = "덜 맵게\r\n수저 2개";

    // Line views: main rows and option rows, stripes per order.
    const QList<QStringList> grid = {
        {"101", "010-1111-2222", "12분전", "김치찌개", "x 2", "main", "김철수", "포장", memo1, "Odd"},
        {"101", "", "", "  맵기 - 보통", "", "sub", "", "", "", "Odd"},
        {"101", "", "", "  추가 - 치즈", "", "sub", "", "", "", "Odd"},
        {"101", "", "", "  추가 - 계란", "", "sub", "", "", "", "Odd"},
        {"101", "", "", "공기밥", "x 1", "main", "김철수", "포장", memo1, "Odd"},
        {"102", "010-3333-4444", "-3분지남", "김치찌개", "x 1", "main", "이영희", "매장", "", ""},
        {"103", "010-5555-6666", "0분전", "된장찌개", "x 3", "main", "박민수", "포장", "빨리요", "Odd"},
    };
    ASSERT_EQ(b.SprR[0]->maxRows(), int(grid.size()));
    ASSERT_EQ(b.L2[0]->rowCount(), int(grid.size()));
    for (int r = 0; r < int(grid.size()); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(gridRow(b.SprR[0], r + 1), grid[r]);
        QStringList list = grid[r];
        list[8].replace("\r\n", " ");   // the list shows the request on one line
        EXPECT_EQ(listRow(b.L2[0], r), list);
    }

    // Totals: one row per menu name, the repeated name summed.
    EXPECT_EQ(column(b.SprL[0], 1), QStringList({"김치찌개", "공기밥", "된장찌개"}));
    EXPECT_EQ(column(b.SprL[0], 2), QStringList({"3", "1", "3"}));
    ASSERT_EQ(b.L1[0]->rowCount(), 3);
    EXPECT_EQ(listRow(b.L1[0], 0), QStringList({"1", "김치찌개", "3"}));
    EXPECT_EQ(listRow(b.L1[0], 1), QStringList({"2", "공기밥", "1"}));
    EXPECT_EQ(listRow(b.L1[0], 2), QStringList({"3", "된장찌개", "3"}));

    // Hidden stores: one row per order.
    ASSERT_EQ(b.Spr[0]->maxRows(), 3);
    EXPECT_EQ(gridRow(b.Spr[0], 1).mid(0, 4), QStringList({"101", "2026-12-10 15:30", "12분전", "Y"}));
    EXPECT_EQ(gridRow(b.Spr[0], 1).mid(5), QStringList({"010-1111-2222", "김철수", "포장", memo1}));
    EXPECT_TRUE(b.Spr[0]->cellText(4, 1).contains("<menuliner>"));
    ASSERT_EQ(b.L3[0]->rowCount(), 3);
    EXPECT_EQ(b.L3[0]->cell(0, 8), "덜 맵게 수저 2개");
    EXPECT_EQ(b.L3[0]->sortColumn(), -1);

    // Grid colours by stripe.
    for (int r = 1; r <= b.SprR[0]->maxRows(); ++r) {
        const bool odd = b.SprR[0]->cellText(9, r) == "Odd";
        for (int c : {1, 3, 8}) {
            EXPECT_EQ(b.SprR[0]->cellBackColor(c, r), odd ? kOddBack : kEvenBack) << r;
            EXPECT_EQ(b.SprR[0]->cellForeColor(c, r), odd ? kBlack : kEvenText) << r;
        }
    }
    // List: main rows blue and bold in the item and sub-items 1 to 5, option rows plain.
    for (int r = 0; r < b.L2[0]->rowCount(); ++r) {
        const bool main = b.L2[0]->cell(r, 5) == "main";
        EXPECT_EQ(b.L2[0]->cellForeColor(r, 0), main ? kBlue : QColor()) << r;
        for (int c = 0; c <= 5; ++c) EXPECT_EQ(b.L2[0]->cellBold(r, c), main) << r << "," << c;
        for (int c = 6; c <= 9; ++c) EXPECT_FALSE(b.L2[0]->cellBold(r, c)) << r << "," << c;
    }
    // Ready and revert are back.
    EXPECT_TRUE(b.CMD[5]->enabledFlag());
    EXPECT_TRUE(b.CMD[12]->enabledFlag());
}

TEST_F(TakeoutTest, ByTimeBothViewsFollowTheOrderTime)
{
    frmMain& b = run(ThreeOrders(), 0);   // "남은시간순"
    EXPECT_EQ(b.L3[0]->sortColumn(), 1);
    EXPECT_EQ(column(b.Spr[0], 0), QStringList({"102", "103", "101"}));
    EXPECT_EQ(column(b.L3[0], 0), QStringList({"102", "103", "101"}));
    const QStringList nums = {"102", "103", "101", "101", "101", "101", "101"};
    const QStringList stripes = {"Odd", "", "Odd", "Odd", "Odd", "Odd", "Odd"};
    EXPECT_EQ(column(b.SprR[0], 0), nums);
    EXPECT_EQ(column(b.L2[0], 0), nums);
    EXPECT_EQ(column(b.SprR[0], 9), stripes);
    EXPECT_EQ(column(b.L2[0], 9), stripes);
    EXPECT_EQ(column(b.L1[0], 1), QStringList({"김치찌개", "된장찌개", "공기밥"}));
    EXPECT_EQ(column(b.SprL[0], 2), QStringList({"3", "3", "1"}));
    EXPECT_EQ(b.SprR[0]->cellBackColor(1, 2), kEvenBack);

    // Equal times keep the server's order.
    run(Counts(2) + Order("1", "same", "1", "a", "", "", "", Line("A", "1")) +
            Order("2", "same", "1", "b", "", "", "", Line("B", "1")) + Order("3", "earlier", "1", "c", "", "", "", Line("C", "1")),
        0);
    EXPECT_EQ(column(b.SprR[0], 0), QStringList({"3", "1", "2"}));
    EXPECT_EQ(column(b.L2[0], 0), QStringList({"3", "1", "2"}));
}

TEST_F(TakeoutTest, ARecordMissingAFieldNeverShowsThePreviousOrdersValue)
{
    const QString reply =
        Counts(2) +
        Order("1", "2026-12-10 15:00", "7", "김철수", "010-1", "포장", "메모",
              Line("라면", "2", Group("맵기", {"매운맛"}))) +
        // Only a number and menu lines; its line lacks the quantity, its group the group name.
        Record({{"num", "2"},
                {"menus", "<menuliner><mnuname>만두</mnuname><menubrr><submenu>고기</submenu></menubrr></menuliner>"}});
    frmMain& b = run(reply);
    EXPECT_EQ(gridRow(b.Spr[0], 2), QStringList({"2", "", "", "", b.Spr[0]->cellText(4, 2), "", "", "", ""}));
    EXPECT_EQ(listRow(b.L3[0], 1), QStringList({"2", "", "", "", b.L3[0]->cell(1, 4), "", "", "", ""}));
    EXPECT_EQ(gridRow(b.SprR[0], 3), QStringList({"2", "", "", "만두", "x ", "main", "", "", "", ""}));
    EXPECT_EQ(gridRow(b.SprR[0], 4), QStringList({"2", "", "", "   - 고기", "", "sub", "", "", "", ""}));
    EXPECT_EQ(listRow(b.L2[0], 2), QStringList({"2", "", "", "만두", "x ", "main", "", "", "", ""}));
    // A line without a name or quantity counts 0 in the totals; no previous line's values.
    EXPECT_EQ(column(b.L1[0], 2), QStringList({"2", ""}));
}

TEST_F(TakeoutTest, RecordWithoutNumberAndOrderWithoutMenuLines)
{
    const QString reply =
        Counts(4) + Order("1", "t1", "1", "a", "p1", "w", "", Line("A", "1")) +
        Record({{"daytimes", "t2"}, {"requestname", "b"}, {"phone", "p2"}, {"menus", Line("B", "2")}}) +   // no "num"
        Order("3", "t3", "1", "c", "p3", "w", "", "") +                                                     // no lines
        Order("4", "t4", "1", "d", "p4", "w", "", Line("A", "4"));
    frmMain& b = run(reply);

    // The grid views leave out the order without a number; the lists keep it, with an empty number.
    EXPECT_EQ(column(b.Spr[0], 0), QStringList({"1", "3", "4"}));
    EXPECT_EQ(column(b.SprR[0], 0), QStringList({"1", "4"}));
    EXPECT_EQ(column(b.L3[0], 0), QStringList({"1", "", "3", "4"}));
    EXPECT_EQ(column(b.L2[0], 0), QStringList({"1", "", "4"}));
    EXPECT_EQ(column(b.L2[0], 1), QStringList({"p1", "p2", "p4"}));
    // Order 3 has no rows but takes its turn in the stripes.
    EXPECT_EQ(column(b.SprR[0], 9), QStringList({"Odd", "Odd"}));         // orders 1 and 4 of 1, 3, 4
    EXPECT_EQ(column(b.L2[0], 9), QStringList({"Odd", "", ""}));          // orders 1, 2 and 4 of 1..4
    EXPECT_EQ(column(b.SprL[0], 2), QStringList({"5"}));
    EXPECT_EQ(column(b.L1[0], 2), QStringList({"5", "2"}));
}

TEST_F(TakeoutTest, RemainingAndOverdueTimes)
{
    struct Case {
        const char* what;
        QString fields;   // the record's fields between num and menus
        QString want;
    };
    const Case cases[] = {
        {"remaining", "timeeffect[12]timeeffect", "12분전"},
        {"overdue keeps its minus", "timeeffect[-3]timeeffect", "-3분지남"},
        {"empty value", "timeeffect[]timeeffect", "분전"},
        {"no word at all", "", ""},
    };
    frmMain& b = load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first order always has a time; the second is the case.
        run(Counts(2) + "<menubrrs>num[1]numtimeeffect[30]timeeffectmenus[" + Line("A", "1") + "]menus</menubrrs>" +
            "<menubrrs>num[2]num" + c.fields + "menus[" + Line("B", "1") + "]menus</menubrrs>");
        EXPECT_EQ(b.SprR[0]->cellText(2, 1), "30분전");
        EXPECT_EQ(b.SprR[0]->cellText(2, 2), c.want);
        EXPECT_EQ(b.L2[0]->cell(1, 2), c.want);
        EXPECT_EQ(b.Spr[0]->cellText(2, 2), c.want);
    }
}

TEST_F(TakeoutTest, ButtonsAreDisabledWhileTheListLoadsAndEnabledAfterwards)
{
    frmMain& b = load();
    // The server looks at the board's buttons while the loader waits for its reply (the UI thread
    // is blocked in the request meanwhile).
    std::atomic<int> seen{-1};
    server.handle(kTO, [&](const fakeshop::Request&) {
        if (seen < 0) seen = (b.CMD[5]->enabledFlag() ? 1 : 0) + (b.CMD[12]->enabledFlag() ? 2 : 0);
        return fakeshop::Reply(Counts(0));
    });
    b.Load_포장();
    EXPECT_EQ(seen, 0);
    EXPECT_TRUE(b.CMD[5]->enabledFlag());
    EXPECT_TRUE(b.CMD[12]->enabledFlag());
}

TEST_F(TakeoutTest, BadRepliesEmptyTheViewsAndNeverStopTheLoader)
{
    QString big = Counts(1) + Order("1", "t", "1", "a", "p", "w", QString(5 * 1024 * 1024, QChar('x')), Line("A", "1"));
    struct Case {
        const char* what;
        QString reply;
        int lineRows, gridRows;
    };
    const Case cases[] = {
        {"empty", "", 0, 0},
        {"garbage", "<<>>]]allcount[[menubrrs>\x01\x02 ]menus menus[", 0, 0},
        {"an opening tag alone", "<menubrrs>", 0, 0},
        {"unclosed blocks",
         "<menubrrs>num[1]nummenus[<menuliner><mnuname>A</mnuname><mnucount>2</mnucount><menubrrs>num[2]nummenus["
         "<menuliner><mnuname>B</mnuname><mnucount>1</mnucount><menubrr><field>f</field><submenu>o",
         3, 3},
        {"5 MB", big, 1, 1},
    };
    frmMain& b = load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(ThreeOrders());
        ASSERT_EQ(b.L2[0]->rowCount(), 7);
        run(c.reply);
        EXPECT_EQ(b.L2[0]->rowCount(), c.lineRows);
        EXPECT_EQ(b.SprR[0]->maxRows(), c.gridRows);
        EXPECT_TRUE(b.CMD[5]->enabledFlag());
        EXPECT_TRUE(b.CMD[12]->enabledFlag());
        EXPECT_EQ(server.count("/vbPHP/zzimorderload.php"), 1);   // the count poll still ran
        EXPECT_FALSE(plainLog().contains("e)"));
    }
    // An empty reply reads as nothing at all.
    run("");
    for (auto* l : b.lbl포장_갯수) EXPECT_EQ(l->text(), "0");
    EXPECT_EQ(b.L1[0]->rowCount(), 0);
    EXPECT_EQ(b.L3[0]->rowCount(), 0);
    EXPECT_EQ(b.SprL[0]->maxRows(), 0);
    EXPECT_EQ(b.Spr[0]->maxRows(), 0);
    EXPECT_EQ(b.ChannelCount[0], 0);
}

TEST_F(TakeoutTest, UnreachableServerChangesNothingAndStillEndsWithButtonsEnabled)
{
    frmMain& b = run(ThreeOrders());
    ASSERT_EQ(b.L2[0]->rowCount(), 7);
    server.stop();
    forget();
    b.Load_포장();
    // No answer is no list: the views, counts, switch and minutes stay; the tab says the poll failed.
    EXPECT_EQ(b.L2[0]->rowCount(), 7);
    EXPECT_EQ(b.SprR[0]->maxRows(), 7);
    EXPECT_EQ(b.lbl포장_갯수[0]->text(), "3");
    EXPECT_TRUE(b.기능상태[0]);
    EXPECT_EQ(b.txt최소준비시간->text(), "15");
    EXPECT_EQ(b.CMD[0]->caption(), "포  장\r\n( -1 )");
    EXPECT_TRUE(b.CMD[5]->enabledFlag());
    EXPECT_TRUE(b.CMD[12]->enabledFlag());
}

TEST_F(TakeoutTest, GridsArePreparedWithTheirHeadingsWidthsAndKinds)
{
    frmMain& b = run(ThreeOrders());
    const QStringList right = {"NO", "고객번호", "남은시간", "상품명", "수량", "check", "name", "in/out", "요청사항", "Odd"};
    const int rightWidths[] = {0, 161, 109, 229, 66, 0, 0, 98, 310, 0};
    ASSERT_EQ(b.SprR[0]->maxCols(), 9);
    for (int c = 0; c <= 9; ++c) {
        SCOPED_TRACE(c);
        if (c > 0) {
            EXPECT_EQ(b.SprR[0]->cellText(c, 0), right[c]);
        }
        EXPECT_EQ(b.SprR[0]->colWidthPx(c), rightWidths[c]);
        EXPECT_TRUE(b.SprR[0]->ownerDrawn(c, 0));
        if (c > 0) {
            const auto f = b.SprR[0]->columnFormat(c);
            EXPECT_EQ(f.type, SpreadGrid::CellType::StaticText);
            EXPECT_EQ(f.hAlign, SpreadGrid::HAlign::Center);
        }
    }
    const int leftWidths[] = {0, 229, 67};
    ASSERT_EQ(b.SprL[0]->maxCols(), 2);
    for (int c = 0; c <= 2; ++c) EXPECT_EQ(b.SprL[0]->colWidthPx(c), leftWidths[c]);
    EXPECT_EQ(b.SprL[0]->cellText(1, 0), "상품명");
    EXPECT_EQ(b.SprR[0]->rowHeightPx(1), 35);
    EXPECT_EQ(b.SprR[0]->rowHeightPx(0), 20);
    EXPECT_EQ(b.Spr[0]->maxCols(), 8);
    EXPECT_TRUE(b.SprR[0]->reDraw());
    EXPECT_TRUE(b.SprL[0]->reDraw());
    EXPECT_FALSE(b.SprR[0]->tabStop());
}

TEST(TakeoutViews, TheGridsRowsWithTheMemoOnOneLineAreTheListsRows)
{
    // The board builds the list views from the grid views when both show the same orders: that
    // must give what building them for the list gives, whatever the request text holds.
    const QStringList memos = {"덜 맵게\r\n수저 2개", "", "a\r\nb\r\nc", "only\rCR", "only\nLF", "\r\n", "끝\r\n"};
    std::vector<takeout::Order> orders;
    for (int i = 0; i < memos.size(); ++i) {
        takeout::Order o;
        o.num = QString::number(100 + i);
        o.phone = "010-0000-000" + QString::number(i);
        o.name = "손님";
        o.where = "포장";
        o.memo = memos[i];
        std::vector<orderlines::MenuLine> lines;
        lines.push_back({"김치찌개", "2", {{"맵기", "보통"}, {"추가", "치즈"}}});
        if (i % 2 == 0) lines.push_back({"공기밥", "1", {}});
        o.lines = std::make_shared<const std::vector<orderlines::MenuLine>>(std::move(lines));
        orders.push_back(o);
    }
    const orderlines::Views forList = takeout::BuildViews(orders, true);
    const orderlines::Views fromGrid = takeout::WithMemoOnOneLine(takeout::BuildViews(orders, false));
    ASSERT_EQ(fromGrid.lines.size(), forList.lines.size());
    for (std::size_t r = 0; r < forList.lines.size(); ++r) EXPECT_EQ(fromGrid.lines[r], forList.lines[r]) << r;
    EXPECT_EQ(fromGrid.totals, forList.totals);
    EXPECT_EQ(forList.lines[0][8], "덜 맵게 수저 2개");
}
