// The reservation window's date panel and a reservation's own day: a day before today is shown and
// sent as it is, while a changed day is one from today on, today being the day it is when the staff
// choose (a panel left open over midnight included). A reservation whose reply gave no readable day
// sends a day only once the staff picked one, the one the picker showed included.
#include "waiting_reservation/ReservationReplies.h"
#include "platform/Panel.h"
#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QComboBox>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include "support/QtPrinters.h"

using namespace detailtest;

namespace {

class ReservationDatePanel : public ReservationTest {
protected:
    static void at(const QDate& day, const QTime& time)
    {
        platform::SetNowForTest([day, time] { return QDateTime(day, time); });
    }
};

// What the staff do with the picker.
using Act = std::function<void(platform::DatePicker*)>;
// Arrow keys on the day.
Act Keys(Qt::Key key, int times)
{
    return [key, times](platform::DatePicker* p) {
        p->setCurrentSection(QDateTimeEdit::DaySection);
        for (int i = 0; i < times; ++i) QTest::keyClick(p, key);
    };
}
// The day typed and confirmed with Enter.
Act TypedDay(const char* day)
{
    return [day](platform::DatePicker* p) {
        p->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(p, day);
        QTest::keyClick(p, Qt::Key_Return);
    };
}
// The calendar opened by its arrow, its selection moved by days with the arrow keys, Enter.
Act InCalendar(int days)
{
    return [days](platform::DatePicker* p) {
        QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(p->width() - 8, p->height() / 2));
        QCalendarWidget* calendar = p->calendarWidget();
        ASSERT_TRUE(calendar && calendar->isVisible());
        QTableView* view = calendar->findChild<QTableView*>();
        ASSERT_TRUE(view);
        for (int i = 0; i < std::abs(days); ++i) QTest::keyClick(view, days > 0 ? Qt::Key_Right : Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_FALSE(calendar->isVisible());
    };
}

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
    // Once the reservation has moved on, the picker offers today on again: every day before today
    // is grey, its former day included, and today on is not.
    reload(f, ReservationReply("Y", {{"day", "2026-12-20"}}));
    EXPECT_EQ(f.DTPicker1->minimumDate(), today);
    EXPECT_TRUE(grey(own));
    EXPECT_TRUE(grey(QDate(2026, 12, 7)));
    EXPECT_FALSE(grey(today));
    EXPECT_FALSE(grey(QDate(2026, 12, 20)));
}

// A panel opened on one day and left open over midnight offers no day before the new day: the
// day it was opened on is no new day any more, whichever way the staff reach it, and a day picked
// before midnight is not sent after it. The reservation's own day stays choosable.
TEST_F(ReservationDatePanel, APanelLeftOpenOverMidnightOffersNoDayBeforeTheNewDay)
{
    const QDate openDay(2026, 12, 10), next(2026, 12, 11);
    struct Case {
        const char* name;
        const char* own;      // the reservation's day
        QDate before;         // the day the panel shows at 23:58
        Act after;            // what the staff do after midnight
        QDate shown;          // then, and sent by "날짜 수정" (invalid: nothing may be sent)
    };
    const Case cases[] = {
        {"down twice from tomorrow, now today", "2026-12-11", next, Keys(Qt::Key_Down, 2), next},
        {"down twice onto its own earlier day", "2026-12-05", next, Keys(Qt::Key_Down, 2), QDate(2026, 12, 5)},
        {"down onto its own day, yesterday now", "2026-12-10", next, Keys(Qt::Key_Down, 1), openDay},
        {"the day before typed", "2026-12-24", QDate(2026, 12, 24), TypedDay("10"), QDate(2026, 12, 24)},
        {"the day before in the calendar", "2026-12-24", QDate(2026, 12, 14), InCalendar(-4), next},
        {"the day before set", "2026-12-24", QDate(2026, 12, 24), [](platform::DatePicker* p) { p->setDate(QDate(2026, 12, 10)); },
         next},
        {"picked before midnight, sent after", "2026-12-24", openDay, [](platform::DatePicker*) {}, QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(openDay, QTime(23, 58));
        frmZZimLoading& f = opened(ReservationReply("Y", {{"day", c.own}}));
        f.Command5_Click();
        ASSERT_TRUE(f.fra예약일시->isVisible());
        f.DTPicker1->setDate(c.before);
        ASSERT_EQ(f.DTPicker1->date(), c.before);
        at(next, QTime(0, 1));
        c.after(f.DTPicker1);
        if (HasFatalFailure()) return;
        EXPECT_EQ(f.DTPicker1->date(), c.shown.isValid() ? c.shown : c.before);
        f.Command9_Click();
        if (c.shown.isValid()) {
            ASSERT_EQ(server.count(kZZimTime), 1);
            EXPECT_EQ(server.last(kZZimTime).form["day"], zzim_detail::DayValue(c.shown));
        } else {
            EXPECT_EQ(server.count(kZZimTime), 0);
            EXPECT_EQ(boxTexts(), QStringList({"지난 날짜로는 변경할 수 없습니다.\r\n날짜를 다시 선택해주세요."}));
            EXPECT_TRUE(logEntries().contains("frmZZimLoading→Command9_Click ... <보내지 않음>: 지난 날짜 2026-12-10"));
            EXPECT_TRUE(f.fra예약일시->isVisible());
            // The staff choose again: the picker now offers the new day on.
            Keys(Qt::Key_Down, 1)(f.DTPicker1);
            EXPECT_EQ(f.DTPicker1->date(), next);
            EXPECT_EQ(f.DTPicker1->minimumDate(), next);
            f.Command9_Click();
            ASSERT_EQ(server.count(kZZimTime), 1);
            EXPECT_EQ(server.last(kZZimTime).form["day"], "2026-12-11");
        }
        f.Unload();
        forget();
    }
}

// A reservation whose reply gave no readable day: whatever day the staff pick is sent, the one the
// picker showed included; until they pick one, nothing is sent.
TEST_F(ReservationDatePanel, ADayPickedForAReservationWithoutOneIsSentTheShownOneIncluded)
{
    const QDate shown(2026, 12, 10);   // the first day the picker offers: today
    struct Case {
        const char* name;
        Act pick;
        QDate sent;   // invalid: nothing is sent, the staff are asked to choose
    };
    const Case cases[] = {
        {"the shown day confirmed in the calendar", InCalendar(0), shown},
        {"another day in the calendar", InCalendar(3), QDate(2026, 12, 13)},
        {"a step up and back", [](platform::DatePicker* p) {
             Keys(Qt::Key_Up, 1)(p);
             Keys(Qt::Key_Down, 1)(p);
         }, shown},
        {"the shown day typed", TypedDay("10"), shown},
        {"a later day typed", TypedDay("20"), QDate(2026, 12, 20)},
        {"nothing", [](platform::DatePicker*) {}, QDate()},
        {"the box entered and left", [](platform::DatePicker* p) {
             QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason), out(QEvent::FocusOut, Qt::TabFocusReason);
             QApplication::sendEvent(p, &in);
             QApplication::sendEvent(p, &out);
         }, QDate()},
        {"a day before today typed, refused", TypedDay("05"), QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmZZimLoading& f = opened(ReservationReply("Y", {{"day", ""}}));
        f.Command5_Click();
        ASSERT_TRUE(f.fra예약일시->isVisible());
        ASSERT_EQ(f.DTPicker1->date(), shown);
        c.pick(f.DTPicker1);
        if (HasFatalFailure()) return;
        f.Command9_Click();
        if (c.sent.isValid()) {
            ASSERT_EQ(server.count(kZZimTime), 1);
            EXPECT_EQ(server.last(kZZimTime).form["day"], zzim_detail::DayValue(c.sent));
            EXPECT_TRUE(boxTexts().isEmpty());
        } else {
            EXPECT_EQ(server.count(kZZimTime), 0);
            EXPECT_EQ(boxTexts(), QStringList({"예약일을 확인할 수 없습니다.\r\n날짜를 선택해주세요."}));
            EXPECT_EQ(f.DTPicker1->date(), shown);
        }
        f.Unload();
        forget();
    }
}
