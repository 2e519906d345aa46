// A day the staff picked in the reservation window's date panel belongs to the reservation as it
// was loaded then: an answered load that gives the reservation's own day replaces it, so a later
// load that gives no readable day leaves no pick behind, and "날짜 수정" asks for one again.
#include "waiting_reservation/ReservationReplies.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace detailtest;

namespace {

class ReservationDayReload : public ReservationTest {};

} // namespace

TEST_F(ReservationDayReload, AnAnsweredLoadWithItsOwnDayEndsThePickMadeBeforeIt)
{
    for (const char* unread : {"", "2026-02-30", "내일"}) {
        SCOPED_TRACE(unread);
        frmZZimLoading& f = opened(ReservationReply("Y", {{"day", "2026-12-24"}}));
        f.Command5_Click();
        ASSERT_TRUE(f.fra예약일시->isVisible());
        // The staff type a day and confirm it: a pick.
        f.DTPicker1->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(f.DTPicker1, "28");
        QTest::keyClick(f.DTPicker1, Qt::Key_Return);
        ASSERT_EQ(f.DTPicker1->date(), QDate(2026, 12, 28));

        // Loaded again, answered with the reservation's own day: the picker shows it, the pick is over.
        reload(f, ReservationReply("Y", {{"day", "2026-12-26"}}));
        EXPECT_EQ(f.DTPicker1->date(), QDate(2026, 12, 26));
        // Then answered without a day that can be read: nothing says which day the picker holds.
        reload(f, ReservationReply("Y", {{"day", unread}}));
        if (f.fra예약일시->isHidden()) f.Command5_Click();
        ASSERT_TRUE(f.fra예약일시->isVisible());
        f.Command9_Click();
        EXPECT_EQ(server.count(kZZimTime), 0) << "the day picked two loads ago would move the reservation";
        EXPECT_EQ(boxTexts(), QStringList({"예약일을 확인할 수 없습니다.\r\n날짜를 선택해주세요."}));

        // A day picked now is the staff's and goes out.
        boxes.clear();
        f.DTPicker1->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(f.DTPicker1, "29");
        QTest::keyClick(f.DTPicker1, Qt::Key_Return);
        f.Command9_Click();
        ASSERT_EQ(server.count(kZZimTime), 1);
        EXPECT_EQ(server.last(kZZimTime).form["day"], "2026-12-29");
        f.Unload();
        server.clearRequests();
    }
}
