// A day the staff picked in the reservation window's date panel and did not save is theirs through
// every load; without a pick, a load that gives no readable day leaves nothing to send, and
// "날짜 수정" asks for one.
#include "waiting_reservation/ReservationReplies.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace detailtest;

namespace {

class ReservationDayReload : public ReservationTest {
protected:
    // The staff type a day of this month in the open date panel and confirm it: a pick.
    static void pick(frmZZimLoading& f, const char* day)
    {
        f.DTPicker1->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(f.DTPicker1, day);
        QTest::keyClick(f.DTPicker1, Qt::Key_Return);
    }
};

} // namespace

// Answered loads with the reservation's own day, then with none that can be read, leave the pick;
// "날짜 수정" sends it.
TEST_F(ReservationDayReload, APickNotYetSavedStandsThroughAnsweredLoads)
{
    for (const char* unread : {"", "2026-02-30", "내일"}) {
        SCOPED_TRACE(unread);
        frmZZimLoading& f = opened(ReservationReply("Y", {{"day", "2026-12-24"}}));
        f.Command5_Click();
        ASSERT_TRUE(f.fra예약일시->isVisible());
        pick(f, "28");
        ASSERT_EQ(f.DTPicker1->date(), QDate(2026, 12, 28));

        reload(f, ReservationReply("Y", {{"day", "2026-12-26"}}));
        EXPECT_EQ(f.DTPicker1->date(), QDate(2026, 12, 28));
        reload(f, ReservationReply("Y", {{"day", unread}}));
        EXPECT_EQ(f.DTPicker1->date(), QDate(2026, 12, 28));
        if (f.fra예약일시->isHidden()) f.Command5_Click();
        ASSERT_TRUE(f.fra예약일시->isVisible());
        f.Command9_Click();
        ASSERT_EQ(server.count(kZZimTime), 1);
        EXPECT_EQ(server.last(kZZimTime).form["day"], "2026-12-28");
        EXPECT_TRUE(boxes.empty());
        f.Unload();
        server.clearRequests();
    }
}

// Without a pick the picker shows the reservation's day; after a load that gives none that can be
// read, nothing says which day it holds: "날짜 수정" asks, and a day picked then goes out.
TEST_F(ReservationDayReload, WithoutAPickALoadWithoutAReadableDayLeavesNoDayToSend)
{
    for (const char* unread : {"", "2026-02-30", "내일"}) {
        SCOPED_TRACE(unread);
        frmZZimLoading& f = opened(ReservationReply("Y", {{"day", "2026-12-24"}}));
        reload(f, ReservationReply("Y", {{"day", "2026-12-26"}}));
        EXPECT_EQ(f.DTPicker1->date(), QDate(2026, 12, 26));
        reload(f, ReservationReply("Y", {{"day", unread}}));
        if (f.fra예약일시->isHidden()) f.Command5_Click();
        ASSERT_TRUE(f.fra예약일시->isVisible());
        f.Command9_Click();
        EXPECT_EQ(server.count(kZZimTime), 0) << "a day the reply did not give would move the reservation";
        EXPECT_EQ(boxTexts(), QStringList({"예약일을 확인할 수 없습니다.\r\n날짜를 선택해주세요."}));

        boxes.clear();
        pick(f, "29");
        f.Command9_Click();
        ASSERT_EQ(server.count(kZZimTime), 1);
        EXPECT_EQ(server.last(kZZimTime).form["day"], "2026-12-29");
        f.Unload();
        server.clearRequests();
    }
}
