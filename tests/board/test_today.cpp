// "오늘 건" of the delivery and reservation panels is the day it is now: a board left open past
// midnight asks the server for the new day at its next poll, whichever channel is shown, and a
// click on the option already chosen brings its dates to today. The other periods, and dates the
// staff picked, stay as they are.
#include "ServedBoard.h"
#include "platform/DatePicker.h"
#include <QRadioButton>
#include <QTest>

using boardtest::kListPath;

namespace {

const QString kDelivery = kListPath[2];
const QString kZZim = kListPath[3];

QString Text(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

class TodayTest : public boardtest::ServedBoardTest {
protected:
    // The board shown, as staff see it, on the channel given.
    frmMain& shown(int channel)
    {
        frmMain& b = board();
        if (!b.isLoaded()) load();
        b.Show();
        b.JobNO = channel;
        return b;
    }
    static void at(const QDate& day, const QTime& time)
    {
        platform::SetNowForTest([day, time] { return QDateTime(day, time); });
    }
    // Every delivery and reservation request since the last forget() asked for this period (the
    // delivery ones with this choice), and at least one of each went out.
    void expectAskedFor(const QString& from, const QString& to, int deliveryChoice = 1)
    {
        const auto deliveries = server.requests(kDelivery);
        const auto reservations = server.requests(kZZim);
        ASSERT_FALSE(deliveries.empty());
        ASSERT_FALSE(reservations.empty());
        for (const auto& r : deliveries) {
            EXPECT_EQ(r.form["Optionstring1"], QString::number(deliveryChoice));
            EXPECT_EQ(r.form["Optionstring2"], from);
            EXPECT_EQ(r.form["Optionstring3"], to);
        }
        for (const auto& r : reservations) {
            EXPECT_EQ(r.form["day"], from);
            EXPECT_EQ(r.form["day2"], to);
        }
    }
    static void expectShown(frmMain& b, const QDate& from, const QDate& to)
    {
        for (const auto* dates : {&b.배달_기간, &b.배달_기간2}) {
            EXPECT_EQ((*dates)[0]->value(), from);
            EXPECT_EQ((*dates)[1]->value(), to);
        }
    }
};

} // namespace

TEST_F(TodayTest, TheFirstPollAfterMidnightAsksForTheNewDayWhicheverChannelIsShown)
{
    struct Case {
        const char* name;
        int channel;        // the channel shown: its loader and the count poll after it
        QDate day;          // the poll just before midnight asks for it, the one after for the next
        int deliveries, reservations;   // requests per poll
    };
    const Case cases[] = {
        {"delivery", 2, QDate(2026, 12, 10), 2, 1},
        {"reservations", 3, QDate(2026, 12, 11), 1, 2},
        {"takeout, into the new year", 0, QDate(2026, 12, 31), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmMain& b = shown(c.channel);
        at(c.day, QTime(23, 59, 58));
        forget();
        b.Timer_Refresh_Timer();
        expectAskedFor(Text(c.day), Text(c.day));
        if (HasFatalFailure()) return;

        const QDate next = c.day.addDays(1);
        at(next, QTime(0, 0, 2));
        forget();
        b.Timer_Refresh_Timer();
        EXPECT_EQ(server.count(kDelivery), c.deliveries);
        EXPECT_EQ(server.count(kZZim), c.reservations);
        expectAskedFor(Text(next), Text(next));
        if (HasFatalFailure()) return;
        // The pickers show the day asked for, and "오늘 건" stays chosen.
        expectShown(b, next, next);
        EXPECT_TRUE(b.optTerm[0]->isChecked());
        EXPECT_TRUE(b.optTerm2[0]->isChecked());
    }
    // A clock set back is followed too: the period is the day it is now.
    at(QDate(2026, 12, 30), QTime(9, 0));
    forget();
    board().Timer_Refresh_Timer();
    expectAskedFor("2026-12-30", "2026-12-30");
}

TEST_F(TodayTest, OtherPeriodsAndDatesPickedByTheStaffStayAcrossMidnight)
{
    struct Case {
        const char* name;
        std::function<void(frmMain&)> choose;   // at 2026-12-10, on both panels
        int deliveryChoice;
        QDate from, to;                         // asked for after midnight
    };
    const Case cases[] = {
        {"전체",
         [](frmMain& b) {
             QTest::mouseClick(b.optTerm[1], Qt::LeftButton);
             QTest::mouseClick(b.optTerm2[1], Qt::LeftButton);
         },
         2, QDate(2026, 12, 10), QDate(2100, 12, 31)},
        {"날짜선택",
         [](frmMain& b) {
             QTest::mouseClick(b.optTerm[2], Qt::LeftButton);
             QTest::mouseClick(b.optTerm2[2], Qt::LeftButton);
             for (auto* d : {b.배달_기간[0], b.배달_기간2[0]}) d->setValue(QDate(2026, 12, 1));
         },
         3, QDate(2026, 12, 1), QDate(2026, 12, 10)},
        {"dates picked under 오늘 건",
         [](frmMain& b) {
             for (auto* d : {b.배달_기간[1], b.배달_기간2[1]}) d->setValue(QDate(2026, 12, 12));
         },
         1, QDate(2026, 12, 10), QDate(2026, 12, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(QDate(2026, 12, 10), QTime(23, 0));
        frmMain& b = shown(3);
        // Each case from "오늘 건" on both panels.
        QTest::mouseClick(b.optTerm[0], Qt::LeftButton);
        QTest::mouseClick(b.optTerm2[0], Qt::LeftButton);
        expectShown(b, QDate(2026, 12, 10), QDate(2026, 12, 10));
        c.choose(b);
        at(QDate(2026, 12, 11), QTime(0, 30));
        forget();
        b.Timer_Refresh_Timer();
        expectAskedFor(Text(c.from), Text(c.to), c.deliveryChoice);
        expectShown(b, c.from, c.to);
    }
}

TEST_F(TodayTest, AClickOnTheChosenTodayBringsItsDatesToTodayAndReloads)
{
    frmMain& b = shown(0);
    for (int panel : {2, 3}) {
        SCOPED_TRACE(panel);
        auto& options = panel == 2 ? b.optTerm : b.optTerm2;
        auto& dates = panel == 2 ? b.배달_기간 : b.배달_기간2;
        const int& choice = panel == 2 ? b.배달기간선택 : b.예약기간선택;
        const QString list = kListPath[panel];
        int day = 10 + (panel == 2 ? 0 : 4);
        // Each way of asking for today again: past midnight with no poll yet, after dates picked
        // under it, from the keyboard. One load of the panel's list (and the count poll) each.
        const std::function<void()> asks[] = {
            [] {},
            [&] {
                dates[0]->setValue(QDate(2026, 11, 1));
                dates[1]->setValue(QDate(2026, 11, 2));
            },
            [&] { options[0]->setFocus(); },
        };
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const QDate today(2026, 12, ++day);
            at(today, QTime(0, 10));
            asks[k]();
            forget();
            ASSERT_TRUE(options[0]->isChecked());
            if (k == 2) QTest::keyClick(options[0], Qt::Key_Space);
            else QTest::mouseClick(options[0], Qt::LeftButton);
            EXPECT_TRUE(options[0]->isChecked());
            EXPECT_EQ(choice, 0);
            EXPECT_EQ(dates[0]->value(), today);
            EXPECT_EQ(dates[1]->value(), today);
            ASSERT_EQ(server.count(list), 2);
            for (const auto& r : server.requests(list)) {
                EXPECT_EQ(r.form[panel == 2 ? "Optionstring2" : "day"], Text(today));
                EXPECT_EQ(r.form[panel == 2 ? "Optionstring3" : "day2"], Text(today));
            }
        }
        // The other options chosen again do what they did: nothing.
        QTest::mouseClick(options[1], Qt::LeftButton);
        forget();
        QTest::mouseClick(options[1], Qt::LeftButton);
        EXPECT_EQ(server.count(list), 0);
        EXPECT_EQ(dates[1]->value(), QDate(2100, 12, 31));
        // "오늘 건" chosen from another option loads once, not once more for the click.
        QTest::mouseClick(options[0], Qt::LeftButton);
        EXPECT_EQ(server.count(list), 2);
        // From then on the period follows the clock again.
        const QDate next(2026, 12, ++day);
        at(next, QTime(0, 0, 1));
        forget();
        b.Timer_Refresh_Timer();
        ASSERT_EQ(server.count(list), 1);   // the count poll after the takeout list
        EXPECT_EQ(server.last(list).form[panel == 2 ? "Optionstring2" : "day"], Text(next));
        // While the board loads, the chosen option does nothing.
        at(QDate(2026, 12, 30), QTime(8, 0));
        forget();
        b.로딩중 = true;
        QTest::mouseClick(options[0], Qt::LeftButton);
        b.로딩중 = false;
        EXPECT_EQ(server.count(list), 0);
        EXPECT_NE(dates[0]->value(), QDate(2026, 12, 30));
    }
}
