// The reservation window's date panel and a reservation's own day: a day before the window opened
// is shown and sent as it is, while a changed day is one from the opening day on.
#include "waiting_reservation/ReservationReplies.h"
#include "platform/Panel.h"
#include <QCalendarWidget>
#include <QComboBox>
#include <QTest>
#include <QTextCharFormat>
#include <functional>
#include <gtest/gtest.h>

using namespace detailtest;

namespace {

class ReservationDatePanel : public ReservationTest {};

} // namespace

// A reservation of a day before the window opened keeps its day; a changed day is one from the
// opening day on, whichever way the staff change it.
TEST_F(ReservationDatePanel, APastReservationKeepsItsDayAndNoOtherPastDayCanBePicked)
{
    const QDate own(2026, 12, 5), today(2026, 12, 10);
    struct Case {
        const char* name;
        QDate from;                                   // the day shown before the change
        std::function<void(platform::DatePicker*)> change;
        QDate shown;                                  // after it, and sent by "날짜 수정"
    };
    auto days = [](int n) {
        return [n](platform::DatePicker* p) {
            p->setCurrentSection(QDateTimeEdit::DaySection);
            p->stepBy(n);
        };
    };
    auto typed = [](const char* text) {
        return [text](platform::DatePicker* p) {
            p->setSelectedSection(QDateTimeEdit::DaySection);
            QTest::keyClicks(p, text);
            QTest::keyClick(p, Qt::Key_Return);
        };
    };
    auto set = [](QDate d) { return [d](platform::DatePicker* p) { p->setDate(d); }; };
    const Case cases[] = {
        {"untouched", own, [](platform::DatePicker*) {}, own},
        {"a day up from its own day", own, days(1), today},
        {"a day down from today", today, days(-1), own},
        {"down from its own day", own, days(-1), own},
        {"the up key", own, [](platform::DatePicker* p) {
             p->setCurrentSection(QDateTimeEdit::DaySection);
             QTest::keyClick(p, Qt::Key_Up);
         }, today},
        {"a day between, typed", own, typed("07"), own},
        {"a day between, typed from today", today, typed("08"), today},
        {"a later day, typed", own, typed("20"), QDate(2026, 12, 20)},
        {"a day between, set upwards", own, set(QDate(2026, 12, 7)), today},
        {"a day between, set downwards", today, set(QDate(2026, 12, 9)), own},
        {"a day before its own", today, set(QDate(2026, 11, 30)), own},
        {"back to its own day", QDate(2027, 1, 3), set(own), own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmZZimLoading& f = opened(ReservationReply("Y", {{"day", "2026-12-05"}}));
        f.Command5_Click();
        ASSERT_TRUE(f.fra예약일시->isVisible());
        EXPECT_EQ(f.DTPicker1->date(), own);
        EXPECT_EQ(f.DTPicker1->minimumDate(), own);
        f.DTPicker1->setDate(c.from);
        ASSERT_EQ(f.DTPicker1->date(), c.from);
        c.change(f.DTPicker1);
        EXPECT_EQ(f.DTPicker1->date(), c.shown);
        f.Command9_Click();
        ASSERT_EQ(server.count(kZZimTime), 1);
        EXPECT_EQ(server.last(kZZimTime).form["day"], zzim_detail::DayValue(c.shown));
        f.Unload();
    }
    // The days no change may reach are grey in the calendar; its own day and today are not.
    frmZZimLoading& f = opened(ReservationReply("Y", {{"day", "2026-12-05"}}));
    QCalendarWidget* calendar = f.DTPicker1->calendarWidget();
    ASSERT_TRUE(calendar);
    auto grey = [&](const QDate& d) { return calendar->dateTextFormat(d).foreground().color() == QColor(176, 176, 176); };
    EXPECT_FALSE(grey(own));
    for (QDate d = own.addDays(1); d < today; d = d.addDays(1)) EXPECT_TRUE(grey(d)) << d.toString().toStdString();
    EXPECT_FALSE(grey(today));
    // Once the reservation has moved on, the picker offers today on again, with nothing grey.
    reload(f, ReservationReply("Y", {{"day", "2026-12-20"}}));
    EXPECT_EQ(f.DTPicker1->minimumDate(), today);
    EXPECT_FALSE(grey(QDate(2026, 12, 7)));
}
