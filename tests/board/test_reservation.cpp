// The reservation loader against canned replies: its request, the count from the record blocks,
// the row of each reservation with its state, party, memo, menu and date texts, rows merged by
// number, the seat highlight, the order by "접수", and bad replies.
#include "ServedBoard.h"
#include "board/Reservations.h"
#include "platform/DatePicker.h"
#include "platform/PanelButton.h"
#include <QCoreApplication>

using boardtest::ColumnOf;
using boardtest::Fields;
using boardtest::Line;
using boardtest::Record;
using boardtest::RecordWith;
using boardtest::RowOf;

namespace {

const QString kZZim = QStringLiteral("/vbPHP/zzimorderload.php");
// A row's text is grey by default. Blue appears only on a reservation without a seat, and only
// while the option is on.
const QColor kGrey(80, 80, 80), kBlue(24, 92, 160);

// Builds one record block with every field filled, then lets the changes replace single fields.
// The number also ends the phone text, so "501" gives "010-2000-501" and a row mixed up with
// another shows in two columns.
QString Reservation(const QString& num, const QString& received, const Fields& changes = {})
{
    // The three "regdates" fields make the text of column 2, the three "regdatess" fields that of
    // column 3. With these defaults column 3 reads "12-24(목) 18:00".
    Fields f = {{"num", num},
                {"YN", "Y"},
                {"requestname", "한가람"},
                {"requestoz", "가족 모임"},
                {"table", "3번"},
                {"phone", "010-2000-" + num},
                {"personcount", "<persontype>0</persontype><totalcount>4</totalcount>"},
                {"memo", "창가 자리"},
                {"checkcount", "2"},
                {"menu", Line("코스A", "4")},
                {"regdates", received},
                {"regdates2", "목"},
                {"regdates3", "10:00"},
                {"regdatess", "2026-12-24"},
                {"regdatess2", "목"},
                {"regdatess3", "18:00"},
                {"ZZimBookingOrderT3", "직원"}};
    return RecordWith(f, changes);
}

class ReservationTest : public boardtest::ChannelTest {
protected:
    // Fixes the channel to 3, the index under which the tests read the count, tab and lists. It
    // takes a Reply rather than a text so that a closed connection can be passed too.
    frmMain& run(const fakeshop::Reply& reply) { return ChannelTest::run(3, reply); }
};

} // namespace

TEST(ReservationTexts, StateWordsMenuNamesDatesAndMemos)
{
    // Matching is case-sensitive and unknown words pass through unchanged, hence "y" stays "y"
    // while "Y" becomes "확정".
    const std::pair<QString, QString> states[] = {{"S", "대기"}, {"Y", "확정"},   {"N", "거절"},  {"X", "취소"},
                                                  {"noshow", "NS"}, {"finish", "완료"}, {"y", "y"}, {"", ""},
                                                  {"보류", "보류"}};
    for (const auto& [word, text] : states) EXPECT_EQ(reservations::StateText(word), text) << word.toStdString();

    struct MenuCase {
        QString menu, want;
    };
    // A line without a name still takes its place between the commas, and text without any line
    // block gives an empty result.
    const MenuCase menus[] = {
        {Line("A", "1") + Line("B", "2") + Line("C", "1"), "A,B,C"},
        {Line("라면플랏뚜ㅋ김밥", "1"), "라면+김밥"},   // each line is decoded once more
        {Line("A", "1") + "<menuliner><mnucount>1</mnucount></menuliner>" + Line("C", "1"), "A,,C"},
        {"", ""},
        {"메뉴 없음", ""},
    };
    for (const auto& c : menus) EXPECT_EQ(reservations::MenuNames(c.menu), c.want) << c.menu.toStdString();

    struct DateCase {
        QString date, weekday, time, want;
    };
    // The brackets and the space belong to the fixed pattern, so they remain even when all three
    // parts are empty.
    const DateCase dates[] = {
        // Every year goes, not only the past ones, so the time stays in view.
        {"2020-05-03", "일", "18:00", "05-03(일) 18:00"},
        {"2021-05-03", "월", "18:00", "05-03(월) 18:00"},
        {"2026-12-15", "화", "18:30", "12-15(화) 18:30"},
        {"2030-01-02", "수", "09:00", "01-02(수) 09:00"},
        {"12-15", "화", "18:30", "12-15(화) 18:30"},   // no year
        {"2019-01-01", "", "", "01-01() "},
        {"", "", "", "() "},
    };
    for (const auto& c : dates) EXPECT_EQ(reservations::DateText(c.date, c.weekday, c.time), c.want) << c.date.toStdString();

    // The marker word and a CR LF pair each become a single space. A marker that only looks
    // similar is left as it is.
    EXPECT_EQ(reservations::MemoText("하나!줄바꿈!둘!줄바꿈!셋"), "하나 둘 셋");
    EXPECT_EQ(reservations::MemoText("하나\r\n둘"), "하나 둘");
    EXPECT_EQ(reservations::MemoText("그대로!줄!"), "그대로!줄!");
}

TEST_F(ReservationTest, RequestBodyWithThePickersDatesUnderAnyLocale)
{
    frmMain& b = load();
    // The range crosses a year end, and 2027-02-03 needs its leading zeros whatever the locale.
    b.배달_기간2[0]->setValue(QDate(2026, 12, 10));
    b.배달_기간2[1]->setValue(QDate(2027, 2, 3));
    testenv::UnderEachLocale([&] {
        // Without this, requests of the load or of the previous locale would be counted among the
        // five below.
        forget();
        b.Load_예약();
        const auto got = server.requests();
        // The list request comes first, then the four of the count poll. The poll's last one must
        // carry the same body as the list request. A failed ASSERT leaves only this lambda, not
        // the whole test.
        ASSERT_EQ(got.size(), 5u);
        EXPECT_EQ(got[0].path, kZZim);
        EXPECT_EQ(got[0].rawBody, QByteArray("ID=shop&PassWord=pw1234&day=2026-12-10&day2=2027-02-03&select=Y"));
        EXPECT_EQ(got[4].rawBody, got[0].rawBody);
    });
}

TEST_F(ReservationTest, EveryReservationIsARowSortedByWhenItCameIn)
{
    const QString menu = Line("코스A", "2") + Line("와인", "1");
    // Each record has another "persontype": 0 shows the total, 1 men and women, 2 big and small.
    // The years are chosen so that sorting by full date would give 501, 503, 502, while the shown
    // text without the year gives 503, 502, 501.
    const QString reply =
        Reservation("501", "2020-05-03", {{"YN", "S"}, {"memo", "창가!줄바꿈!유아 의자 1개!줄바꿈!조용한 곳"},
                                          {"menu", menu}, {"table", "!123!룸"}}) +
        Reservation("502", "2026-05-01", {{"YN", "noshow"}, {"personcount",
                                                              "<persontype>1</persontype><sexmale>2</sexmale>"
                                                              "<sexfemale>3</sexfemale>"}}) +
        Reservation("503", "2021-04-30", {{"YN", "finish"}, {"personcount",
                                                               "<persontype>2</persontype><big>2</big><small>1</small>"}});
    frmMain& b = run(reply);
    EXPECT_EQ(b.ChannelCount[3], 3);
    EXPECT_EQ(b.CMD[3]->caption(), "예  약\r\n( 3 )");
    // This channel fills L2 only, so the other two lists stay empty.
    EXPECT_EQ(b.L1[3]->rowCount(), 0);
    EXPECT_EQ(b.L3[3]->rowCount(), 0);
    EXPECT_EQ(b.L2[3]->sortColumn(), 2);

    // By "접수", every year dropped: "04-30(목) ..." < "05-01(목) ..." < "05-03(목) ...".
    const QList<QStringList> rows = {
        {"503", "3", "04-30(목) 10:00", "12-24(목) 18:00", "완료", "2", "한가람", "010-2000-503", "가족 모임",
         "대 : 2명, 소: 1명", "3번", "코스A", "창가 자리", "직원"},
        {"502", "2", "05-01(목) 10:00", "12-24(목) 18:00", "NS", "2", "한가람", "010-2000-502", "가족 모임",
         "남 : 2명, 여: 3명", "3번", "코스A", "창가 자리", "직원"},
        {"501", "1", "05-03(목) 10:00", "12-24(목) 18:00", "대기", "2", "한가람", "010-2000-501", "가족 모임",
         "총 4명", "＆룸", "코스A,와인", "창가 유아 의자 1개 조용한 곳", "직원"},
    };
    boardtest::ExpectRows(b.L2[3], rows);
}

TEST_F(ReservationTest, SameNumberMergesAndABlockWithoutNumberKeepsItsOwnRow)
{
    // The second 601 block replaces the first one's row, name and received date included, so 601
    // moves from before 602 to after it.
    const QString reply = Reservation("601", "2026-12-01", {{"requestname", "첫째"}}) +
                          Reservation("602", "2026-12-02", {{"requestname", "둘째"}}) +
                          Reservation("601", "2026-12-03", {{"requestname", "첫째 수정"}}) +
                          // No number at all, then an empty one: neither may overwrite 602's row.
                          Record({{"YN", "S"}, {"requestname", "번호 없음"}, {"regdates", "2026-12-04"}}) +
                          Record({{"num", ""}, {"requestname", "빈 번호"}, {"regdates", "2026-12-05"}});
    frmMain& b = run(reply);
    // The count is taken from the blocks, so it is 5 although the merge leaves four rows.
    EXPECT_EQ(b.ChannelCount[3], 5);
    EXPECT_EQ(ColumnOf(b.L2[3], 0), QStringList({"602", "601", "", ""}));
    // Column 1 holds the block's position in the reply. The merged row takes the later position,
    // so 601 shows 3 and no row shows 1.
    EXPECT_EQ(ColumnOf(b.L2[3], 1), QStringList({"2", "3", "4", "5"}));
    EXPECT_EQ(ColumnOf(b.L2[3], 6), QStringList({"둘째", "첫째 수정", "번호 없음", "빈 번호"}));
    // The block without fields shows none of the block before it.
    EXPECT_EQ(RowOf(b.L2[3], 2),
              QStringList({"", "4", "12-04() ", "() ", "대기", "", "번호 없음", "", "", "", "", "", "", ""}));
}

TEST_F(ReservationTest, ReservationsWithoutASeatStandOutWhileTheOptionIsOn)
{
    const QString reply = Reservation("701", "2026-12-01") + Reservation("702", "2026-12-02", {{"table", ""}});
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        frmMain& b = load();
        // Has to be set before the run, because the loader picks the colours while it fills the
        // rows.
        b.기능상태[4] = on;
        run(reply);
        ASSERT_EQ(b.L2[3]->rowCount(), 2);
        // The highlight covers columns 0 to 11. The row with a seat stays grey in both passes, so
        // the option alone does not colour it.
        for (int c = 0; c <= 11; ++c) {
            EXPECT_EQ(b.L2[3]->cellForeColor(0, c), kGrey) << c;
            EXPECT_EQ(b.L2[3]->cellForeColor(1, c), on ? kBlue : kGrey) << c;
        }
        for (int r : {0, 1})
            for (int c = 0; c < 14; ++c) EXPECT_FALSE(b.L2[3]->cellBold(r, c));
        // An invalid QColor means the cell has no colour of its own. The last two columns stay
        // that way even in the highlighted row.
        for (int c : {12, 13}) EXPECT_EQ(b.L2[3]->cellForeColor(1, c), QColor()) << c;
    }
}

TEST_F(ReservationTest, CountsAndBadReplies)
{
    // The count is the number of record blocks, shown on the tab at once; an empty answer is an
    // empty list; no answer (an error page of the server included) is -1 and keeps the list.
    struct Case {
        const char* what;
        fakeshop::Reply reply;
        int count;
        int rows;
    };
    // In "three" the number 1 comes twice, which gives count 3 but two rows.
    const Case counts[] = {
        {"three", Reservation("1", "d") + Reservation("2", "d") + Reservation("1", "d"), 3, 2},
        {"no reservations", "목록없음", 0, 0},
        {"an empty answer", "", 0, 0},
        {"an error page", boardtest::ErrorPage(), -1, 1},
        {"no answer", fakeshop::Reply::Close(), -1, 1},
    };
    frmMain& b = load();
    for (const auto& c : counts) {
        SCOPED_TRACE(c.what);
        // Puts one known row in the list before each case. That tells a kept list, one row, from
        // an emptied one, none.
        run(Reservation("9", "2026-12-09"));
        run(c.reply);
        EXPECT_EQ(b.ChannelCount[3], c.count);
        EXPECT_EQ(b.CMD[3]->caption(), QStringLiteral("예  약\r\n( %1 )").arg(c.count));
        EXPECT_EQ(b.L2[3]->rowCount(), c.rows);
        QCoreApplication::processEvents();   // a server that gave no answer is asked again
    }
    // A block cut off in the middle still counts, so one whole and one broken block give 2. The 5
    // MB memo is a single block and gives 1.
    expectSaneAfterBadReplies(
        3, Reservation("9", "2026-12-09"),
        {{"truncated", Reservation("1", "2026-12-01") + "<menubrrs>num[2]numrequestname[반쪽", 2},
         {"5 MB", Reservation("1", "2026-12-01", {{"memo", QString(5 * 1024 * 1024, QChar('x'))}}), 1}});
}
