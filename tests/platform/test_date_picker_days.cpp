// The calendar of a date picker that offers the days from today on: every day it shows that cannot
// be picked looks so, greyed, and every day that can be picked looks as the calendar draws it.
#include "platform/Clock.h"
#include "platform/DatePicker.h"
#include <QCalendarWidget>
#include <QTextCharFormat>
#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 12, 10);

struct ClockAtToday {
    ClockAtToday() { platform::SetNowForTest([] { return QDateTime(kToday, QTime(10, 0)); }); }
    ~ClockAtToday() { platform::SetNowForTest({}); }
};

} // namespace

TEST(DatePickerDays, DaysThatCannotBePickedLookGreyedAndTheOthersDoNot)
{
    const ClockAtToday clock;
    struct Case {
        const char* name;
        QDate kept;   // the stored day the picker keeps (invalid: none)
    };
    const Case cases[] = {
        {"no stored day", QDate()},
        {"a stored day today", kToday},
        {"a stored day later", QDate(2026, 12, 20)},
        {"a stored day earlier", QDate(2026, 12, 5)},
        {"a stored day months earlier", QDate(2026, 9, 14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::DatePicker picker;
        picker.setEarliestToday(c.kept);
        QCalendarWidget* calendar = picker.calendarWidget();
        ASSERT_TRUE(calendar);
        const QDate lowest = picker.minimumDate();
        // The days the calendar can show: from the page of the minimum's month on, which starts at
        // most two weeks before the month, to well after today.
        const QDate shownFrom = QDate(lowest.year(), lowest.month(), 1).addDays(-14);
        const QBrush pickable = calendar->dateTextFormat(kToday).foreground();
        EXPECT_EQ(pickable.style(), Qt::NoBrush);   // today as the calendar draws any pickable day
        for (QDate d = shownFrom; d <= QDate(2027, 1, 31); d = d.addDays(1)) {
            const QTextCharFormat look = calendar->dateTextFormat(d);
            if (picker.allows(d) && d >= lowest) {
                EXPECT_EQ(look.foreground(), pickable) << d.toString(Qt::ISODate).toStdString();
            } else {
                EXPECT_NE(look.foreground(), pickable) << d.toString(Qt::ISODate).toStdString();
                EXPECT_EQ(look.foreground().color(), QColor(176, 176, 176)) << d.toString(Qt::ISODate).toStdString();
            }
        }
        // The days just before today, before the minimum or not, cannot be picked and look it.
        EXPECT_FALSE(picker.allows(kToday.addDays(-1)));
        EXPECT_EQ(calendar->dateTextFormat(kToday.addDays(-1)).foreground().color(), QColor(176, 176, 176));
    }
}

// Past midnight the day that has just become the past greys too, and a kept day moved on leaves
// no grey on the days that can be picked.
TEST(DatePickerDays, TheGreyedDaysFollowTheClockAndTheStoredDay)
{
    QDate today = kToday;
    platform::SetNowForTest([&today] { return QDateTime(today, QTime(23, 59)); });
    platform::DatePicker picker;
    picker.setEarliestToday(QDate(2026, 12, 5));
    QCalendarWidget* calendar = picker.calendarWidget();
    ASSERT_TRUE(calendar);
    auto grey = [&](const QDate& d) { return calendar->dateTextFormat(d).foreground().color() == QColor(176, 176, 176); };
    EXPECT_TRUE(grey(QDate(2026, 12, 4)));
    EXPECT_FALSE(grey(QDate(2026, 12, 5)));
    EXPECT_FALSE(grey(kToday));

    today = kToday.addDays(1);
    picker.followToday();
    EXPECT_TRUE(grey(kToday));
    EXPECT_FALSE(grey(today));

    // The stored day moves on past today: it greys with the rest before today.
    picker.setKept(QDate(2026, 12, 20));
    EXPECT_EQ(picker.minimumDate(), today);
    EXPECT_TRUE(grey(QDate(2026, 12, 5)));
    EXPECT_TRUE(grey(kToday));
    EXPECT_FALSE(grey(today));
    EXPECT_FALSE(grey(QDate(2026, 12, 20)));
    platform::SetNowForTest({});
}
