// The delivery loader against canned replies: its request for each period choice (the same bytes
// under any locale), the switch and the six counts, the three lists with their rows, totals,
// colours and stripes, both orders, the day, time, amount and payment texts, and bad replies.
#include "ServedBoard.h"
#include "board/DeliveryOrders.h"
#include "platform/DatePicker.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QLabel>

using boardtest::ColumnOf;
using boardtest::Fields;
using boardtest::Group;
using boardtest::Line;
using boardtest::Record;
using boardtest::RecordWith;
using boardtest::RowOf;

namespace {

const QString kDelivery = QStringLiteral("/vbPHP/deliveryorderloadtavrel.php");
// The stripe goes by order, not by row: the rows of one order share a band and a text colour. The
// blue is expected only in column 0 of the rows that name a dish.
const QColor kOddBand(255, 255, 224), kEvenBand(247, 251, 255);
const QColor kOddText(80, 80, 80), kEvenText(50, 50, 50), kBlue(0, 0, 255);

// Builds the head of a reply, each value in brackets between two copies of its name, so
// DeliveryCounts(9, 1) gives allcount[9]allcount and scount[1]scount with the rest at 0. The
// switch is fixed at Y; a test that needs it off writes its own head.
QString DeliveryCounts(int all, int s = 0, int y = 0, int n = 0, int start = 0, int finish = 0)
{
    return QStringLiteral("DeliveryYN[Y]DeliveryYNallcount[%1]allcountscount[%2]scountycount[%3]ycount"
                          "ncounts[%4]ncountsstartcount[%5]startcountfinishcount[%6]finishcount")
        .arg(all).arg(s).arg(y).arg(n).arg(start).arg(finish);
}

// A delivery order with every field; the given fields replace or add to them.
QString Order(const QString& num, const QString& menus, const Fields& changes = {})
{
    // The number goes into the phone and the address too, so a value shown under the wrong order
    // stands out. The break marker inside the memo is expected on the board as a single space.
    Fields f = {{"num", num},           {"day", "2026-12-10"},  {"time", "오후 3시 25분"}, {"YN", "대기"},
                {"timeeffect", "12"},   {"requestname", "김철수"}, {"phone", "010-1111-" + num},
                {"where", "배달"},        {"memo", "문 앞에!줄바꿈!벨 누르지 마세요"},
                {"menus", menus},       {"address", "서울 마포구 " + num + "번지"},
                {"totalprice", "25,000"}, {"deliverytip", "3000"}, {"paytype", "1"}};
    return RecordWith(f, changes);
}

// The reply order 31, 32, 33 is the exact reverse of the order by time, so the two sort choices
// cannot pass for each other. Orders 31 and 32 share a dish, which makes the dish totals add up
// across orders. The counts in the head are set freely: four finished beside three listed orders
// shows that they are read, not counted from the records.
QString ThreeOrders()
{
    return DeliveryCounts(3, 1, 1, 0, 1, 4) +
           Order("31", Line("치킨", "1", Group("소스", {"양념", "간장"}) + Group("추가", {"콜라"})) + Line("감자튀김", "2"),
                 {{"day", "2026-12-10"}, {"time", "오후 3시 25분"}}) +
           Order("32", Line("치킨", "2"),
                 {{"day", "2026-12-10"}, {"time", "오전 11시 05분"}, {"totalprice", "18000"}, {"deliverytip", ""},
                  {"paytype", "0"}, {"timeeffect", "40"}}) +
           Order("33", Line("피자", "1"),
                 {{"day", "2026-12-09"}, {"time", "오후 9시 10분"}, {"totalprice", "1,234,500원"},
                  {"deliverytip", "2,500"}, {"paytype", "2"}});
}

class DeliveryTest : public boardtest::ChannelTest {
protected:
    // Fixes the channel to 2, the delivery index in the board's arrays. Sort entry 1 keeps the
    // order of the reply and 0 sorts by the time text.
    frmMain& run(const QString& reply, int sortEntry = 1) { return ChannelTest::run(2, reply, sortEntry); }
};

} // namespace

TEST(DeliveryTexts, DayTimeAmountAndPayment)
{
    struct TimeCase {
        QString day, time, want;
    };
    // Day and time are joined by one space, which stays when either is empty, so two empty texts
    // give a lone space. The morning and afternoon words become AM and PM, a time without one
    // passes as it is, and the digits are not padded: 9:5 stays 9:5.
    const TimeCase times[] = {
        // Every year goes, not only the past ones, so the time stays in view.
        {"2021-05-03", "오후 3시 25분", "05-03 PM 3:25"},
        {"2023-05-03", "오후 3시 25분", "05-03 PM 3:25"},
        {"2026-12-15", "오후 3시 25분", "12-15 PM 3:25"},
        {"2030-01-02", "오전 9시 5분", "01-02 AM 9:5"},
        {"12-15", "오후 3시 25분", "12-15 PM 3:25"},   // no year
        {"12026-12-15", "", "12026-12-15 "},           // five digits are no year
        {"2019-12-31", "오전 9시 5분", "12-31 AM 9:5"},
        {"2018-01-02", "오전 12시 00분", "01-02 AM 12:00"},
        {"2020-02-29", "15:30", "02-29 15:30"},
        {"2021-2020-07-07", "", "07-07 "},   // every year text goes, in its turn
        {"", "", " "},
    };
    for (const auto& c : times) EXPECT_EQ(delivery::TimeText(c.day, c.time), c.want) << c.day.toStdString();

    struct AmountCase {
        QString price, tip, want;
    };
    // Commas, the won sign and a leading space do not stop a number from being read, so 1,234,500
    // plus 2,500 gives 1,237,000. Empty or unreadable text counts as 0, which leaves only the tip
    // for "abc". The result is shown in whole won: 999.5 becomes 1,000.
    const AmountCase amounts[] = {
        {"25000", "3000", "28,000"},        {"25,000", "3,000", "28,000"},   {"1,234,500원", "2,500원", "1,237,000"},
        {"12500", "", "12,500"},            {"", "", "0"},                   {"abc", "3000", "3,000"},
        {"999.5", "0", "1,000"},            {"-500", "500", "0"},            {" 7000", "1000", "8,000"},
    };
    for (const auto& c : amounts)
        EXPECT_EQ(delivery::AmountText(c.price, c.tip), c.want) << c.price.toStdString() << " + " << c.tip.toStdString();

    // The code must match exactly: " 1" with its space gives no word, and neither does an unknown
    // code.
    const std::pair<QString, QString> words[] = {{"0", "현금"}, {"1", "카드"}, {"2", "기타"}, {"3", ""},
                                                 {"", ""},      {" 1", ""},     {"카드", ""}};
    for (const auto& [type, word] : words) EXPECT_EQ(delivery::PayWord(type), word) << type.toStdString();
}

TEST_F(DeliveryTest, RequestBodyForEachPeriodIsTheSameUnderAnyLocale)
{
    frmMain& b = load();
    // A one-digit month and day, and two different years, show that the dates go out padded with
    // zeros and that each picker feeds its own field.
    b.배달_기간[0]->setValue(QDate(2026, 12, 1));
    b.배달_기간[1]->setValue(QDate(2027, 1, 9));
    const QString dates = "&Optionstring2=2026-12-01&Optionstring3=2027-01-09";
    testenv::UnderEachLocale([&] {
        for (int choice : {0, 1, 2}) {
            b.배달기간선택 = choice;
            // Starts the request list afresh, so that the five requests and the first position
            // below belong to this load alone.
            forget();
            b.Load_배달();
            const auto got = server.requests();
            ASSERT_EQ(got.size(), 5u);
            ASSERT_EQ(got[0].path, kDelivery);
            // Dates set by hand go out as the dates given, whatever the choice.
            const QByteArray want = ("ID=shop&PassWord=pw1234&Optionstring1=3" + dates).toUtf8();
            // Compares the raw bytes, so the order of the fields and their encoding count as well.
            // The first option stays 3 for all three choices.
            EXPECT_EQ(got[0].rawBody, want);
            // The count poll's delivery request carries the same period.
            EXPECT_EQ(server.requests(kDelivery).back().rawBody, want);
        }
    });
    // A failed ASSERT inside the lambda leaves only the lambda. Without this check the test would
    // go on and might read a second request that is not there.
    if (HasFatalFailure()) return;
    // The request and the count poll after it.
    EXPECT_EQ(server.requests()[1].path, "/vbPHP/toorderloadtavrel.php");
    // The password travels in the body of each request, so the log is searched for it; an empty
    // log passes too.
    EXPECT_TRUE(plainLog().isEmpty() || !plainLog().contains("pw1234"));
}

TEST_F(DeliveryTest, OrdersFillTheThreeListsWithSwitchCountsColoursAndStripes)
{
    frmMain& b = run(ThreeOrders(), 1);   // "주문순"
    EXPECT_TRUE(b.기능상태[3]);
    EXPECT_EQ(b.p기능상태[3]->picture().toImage(), b.imgList.image(1).toImage());
    const char* counts[6] = {"3", "1", "1", "0", "1", "4"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(b.lbl배달_갯수[k]->text(), counts[k]) << k;
    EXPECT_EQ(b.ChannelCount[2], 3);
    EXPECT_EQ(b.CMD[2]->caption(), "배  달\r\n( 3 )");

    const QString memo = "문 앞에 벨 누르지 마세요";
    // This year keeps its year text; only the years 2018 to 2021 are dropped.
    const QString t31 = "12-10 PM 3:25", t32 = "12-10 AM 11:05", t33 = "12-09 PM 9:10";
    // Each row repeats the order number in column 0, but the position, address, age, memo, amount
    // and payment stand only on the order's first row. A further dish repeats the name, time and
    // phone, and an option row has only its text. The amount is price plus tip: 25,000 + 3,000 =
    // 28,000 for order 31, and 18,000 alone for order 32, whose tip is empty.
    const QList<QStringList> lines = {
        {"31", "1", "서울 마포구 31번지", "12분전", "(1) 치킨", "x 1", "main", memo, "28,000", "카드", "김철수", t31, "010-1111-31", "Odd"},
        {"31", "", "", "", "    소스 - 양념", "", "sub", "", "", "", "", "", "", "Odd"},
        {"31", "", "", "", "    소스 - 간장", "", "sub", "", "", "", "", "", "", "Odd"},
        {"31", "", "", "", "    추가 - 콜라", "", "sub", "", "", "", "", "", "", "Odd"},
        {"31", "", "", "", "(2) 감자튀김", "x 2", "main", "", "", "", "김철수", t31, "010-1111-31", "Odd"},
        {"32", "2", "서울 마포구 32번지", "40분전", "(1) 치킨", "x 2", "main", memo, "18,000", "현금", "김철수", t32, "010-1111-32", ""},
        {"33", "3", "서울 마포구 33번지", "12분전", "(1) 피자", "x 1", "main", memo, "1,237,000", "기타", "김철수", t33, "010-1111-33", "Odd"},
    };
    boardtest::ExpectRows(b.L2[2], lines);
    // Totals are summed by dish over the orders, 1 + 2 = 3 for the first, and listed as the dishes
    // first appear. Options are not counted.
    boardtest::ExpectRows(b.L1[2], {{"1", "치킨", "3"}, {"2", "감자튀김", "2"}, {"3", "피자", "1"}});

    ASSERT_EQ(b.L3[2]->rowCount(), 3);
    const QStringList store = RowOf(b.L3[2], 1);
    ASSERT_GE(store.size(), 5);
    EXPECT_EQ(store.mid(0, 4), QStringList({"32", t32, "40분전", "대기"}));
    // Column 4 holds the order's menu markup as text, so only its start is checked here.
    EXPECT_TRUE(store[4].startsWith("<menuliner>"));
    EXPECT_EQ(store.mid(5), QStringList({"010-1111-32", "김철수", "배달", "서울 마포구 32번지", memo, "18,000", "현금"}));
    // -1 means that no column sorts the list, which leaves the orders as the reply gave them.
    EXPECT_EQ(b.L3[2]->sortColumn(), -1);

    for (int r = 0; r < b.L2[2]->rowCount(); ++r) {
        SCOPED_TRACE(r);
        const bool main = b.L2[2]->cell(r, 6) == "main";
        const bool odd = b.L2[2]->cell(r, 13) == "Odd";
        // An invalid QColor stands for a cell with no text colour of its own, as on the option
        // rows.
        EXPECT_EQ(b.L2[2]->cellForeColor(r, 0), main ? kBlue : QColor());
        for (int c = 0; c <= 5; ++c) EXPECT_EQ(b.L2[2]->cellBold(r, c), main) << c;
        for (int c = 6; c <= 13; ++c) EXPECT_FALSE(b.L2[2]->cellBold(r, c)) << c;
        for (int c = 0; c < 14; ++c) EXPECT_EQ(boardtest::BackOf(b.L2[2], r, c), odd ? kOddBand : kEvenBand) << c;
        for (int c = 1; c <= 12; ++c) EXPECT_EQ(b.L2[2]->cellForeColor(r, c), odd ? kOddText : kEvenText) << c;
    }
}

TEST_F(DeliveryTest, ByTimeTheOrdersFollowTheirTimeText)
{
    // The sort compares text, which works here because the month and day come first and AM sorts
    // before PM.
    frmMain& b = run(ThreeOrders(), 0);   // "남은시간순": "...12-09 PM..." < "...12-10 AM..." < "...12-10 PM..."
    EXPECT_EQ(b.L3[2]->sortColumn(), 1);
    EXPECT_EQ(ColumnOf(b.L3[2], 0), QStringList({"33", "32", "31"}));
    EXPECT_EQ(ColumnOf(b.L2[2], 0), QStringList({"33", "32", "31", "31", "31", "31", "31"}));
    // Positions and stripes are given after the sort: order 33 comes last in the reply but is
    // number 1 here. The dish list follows the same order.
    EXPECT_EQ(ColumnOf(b.L2[2], 1), QStringList({"1", "2", "3", "", "", "", ""}));
    EXPECT_EQ(ColumnOf(b.L2[2], 13), QStringList({"Odd", "", "Odd", "Odd", "Odd", "Odd", "Odd"}));
    EXPECT_EQ(ColumnOf(b.L1[2], 1), QStringList({"피자", "치킨", "감자튀김"}));
}

TEST_F(DeliveryTest, SwitchAndCountsFromTheListReply)
{
    struct Case {
        const char* what;
        QString head;
        bool on;
        QStringList counts;
    };
    // One board takes the cases in turn, so the zeros in the second also show that a count missing
    // from the reply is reset and does not keep the first case's value. A number is read up to the
    // first other character, and text without one gives 0.
    const Case cases[] = {
        {"all there", DeliveryCounts(9, 1, 2, 3, 4, 5), true, {"9", "1", "2", "3", "4", "5"}},
        {"lower-case y is off", "DeliveryYN[y]DeliveryYNallcount[2]allcount", false, {"2", "0", "0", "0", "0", "0"}},
        {"the refused count is spelled with an s", "ncount[7]ncountncounts[3]ncounts", false, {"0", "0", "0", "3", "0", "0"}},
        {"counts not numbers", "DeliveryYN[Y]DeliveryYNallcount[abc]allcountscount[2개]scount", true, {"0", "2", "0", "0", "0", "0"}},
    };
    frmMain& b = load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.head);
        EXPECT_EQ(b.기능상태[3], c.on);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(b.lbl배달_갯수[k]->text(), c.counts[k]) << k;
        EXPECT_EQ(b.ChannelCount[2], c.counts[0].toInt());
    }
}

TEST_F(DeliveryTest, AnOrderMissingAFieldNeverShowsThePreviousOrdersValue)
{
    // The first order has every field and the second only three, so a value carried over would
    // show in the second order's cells. Payment code 7 is unknown and gives no word.
    const QString reply = DeliveryCounts(2) + Order("1", Line("치킨", "1")) +
                          Record({{"num", "2"}, {"paytype", "7"}, {"menus", Line("피자", "1")}});
    frmMain& b = run(reply);
    EXPECT_EQ(RowOf(b.L2[2], 1), QStringList({"2", "2", "", "", "(1) 피자", "x 1", "main", "", "0", "", "", " ", "", ""}));
    // Column 4 is compared with itself, which leaves the menu markup out of this check. The amount
    // is 0 with no price or tip, and the time is the lone joining space.
    EXPECT_EQ(RowOf(b.L3[2], 1), QStringList({"2", " ", "", "", b.L3[2]->cell(1, 4), "", "", "", "", "", "0", ""}));
}

TEST_F(DeliveryTest, BadRepliesLeaveASaneBoard)
{
    const QString big = DeliveryCounts(1) + Order("1", Line("A", "1"), {{"memo", QString(5 * 1024 * 1024, QChar('x'))}});
    frmMain& b = load();
    // The truncated reply announces two orders but breaks off inside the first one's menu, with
    // its closing tags missing.
    expectSaneAfterBadReplies(
        2, ThreeOrders(),
        {{"truncated", DeliveryCounts(2) + "<menubrrs>num[1]nummenus[<menuliner><mnuname>A</mnuname><mnucount>2", 1},
         {"5 MB", big, 1}});
    // No answer changes nothing: the switch, counts and lists stay as they were, and the tab says
    // the poll failed.
    run(ThreeOrders());
    const bool on = b.기능상태[3];
    QStringList counts;
    for (auto* l : b.lbl배달_갯수) counts << l->text();
    const int rows[3] = {b.L1[2]->rowCount(), b.L2[2]->rowCount(), b.L3[2]->rowCount()};
    // With empty lists the comparison of row counts below would prove nothing.
    ASSERT_GT(rows[1], 0);
    server.stop();
    forget();
    b.Load_배달();
    EXPECT_EQ(b.기능상태[3], on);
    QStringList after;
    for (auto* l : b.lbl배달_갯수) after << l->text();
    EXPECT_EQ(after, counts);
    // Only the tab's count turns to -1 when the poll gets no answer; the six labels keep the
    // numbers of the last good reply.
    EXPECT_EQ(b.ChannelCount[2], -1);
    EXPECT_EQ(b.CMD[2]->caption(), "배  달\r\n( -1 )");
    EXPECT_EQ(b.L1[2]->rowCount(), rows[0]);
    EXPECT_EQ(b.L2[2]->rowCount(), rows[1]);
    EXPECT_EQ(b.L3[2]->rowCount(), rows[2]);
}
