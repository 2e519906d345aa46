// "오늘 건" of the delivery and reservation panels is the day it is now: a board left open past
// midnight asks the server for the new day at its next poll, whichever channel is shown (the
// deliveries from the day before it on, so that orders still under way stay on the board; the
// reservations for the new day alone), and a click on the option already chosen brings its dates
// to today. The other periods, and dates the staff picked, stay as they are.
#include "ServedBoard.h"
#include "platform/DatePicker.h"
#include <QRadioButton>
#include <QTest>

using boardtest::kListPath;

namespace {

const QString kDelivery = kListPath[2];
// "Optionstring1" of a delivery period sent as the dates given ("날짜선택").
constexpr int kGivenDates = 3;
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
    struct Period {
        QDate from, to;
    };
    // Every delivery and reservation request since the last forget() asked for its period (the
    // delivery ones with this choice), at least one of each went out, and the pickers show them.
    void expectAskedFor(frmMain& b, const Period& delivery, const Period& reservations, int deliveryChoice = 1)
    {
        const auto deliveries = server.requests(kDelivery);
        const auto zzims = server.requests(kZZim);
        ASSERT_FALSE(deliveries.empty());
        ASSERT_FALSE(zzims.empty());
        for (const auto& r : deliveries) {
            EXPECT_EQ(r.form["Optionstring1"], QString::number(deliveryChoice));
            EXPECT_EQ(r.form["Optionstring2"], Text(delivery.from));
            EXPECT_EQ(r.form["Optionstring3"], Text(delivery.to));
        }
        for (const auto& r : zzims) {
            EXPECT_EQ(r.form["day"], Text(reservations.from));
            EXPECT_EQ(r.form["day2"], Text(reservations.to));
        }
        EXPECT_EQ(b.배달_기간[0]->value(), delivery.from);
        EXPECT_EQ(b.배달_기간[1]->value(), delivery.to);
        EXPECT_EQ(b.배달_기간2[0]->value(), reservations.from);
        EXPECT_EQ(b.배달_기간2[1]->value(), reservations.to);
    }
    void expectAskedFor(frmMain& b, const Period& both, int deliveryChoice = 1)
    {
        expectAskedFor(b, both, both, deliveryChoice);
    }
    // The staff choose "오늘 건" on both panels (it loads each list); what was sent is forgotten.
    void chooseToday(frmMain& b)
    {
        QTest::mouseClick(b.optTerm[0], Qt::LeftButton);
        QTest::mouseClick(b.optTerm2[0], Qt::LeftButton);
        forget();
    }
};

} // namespace

TEST_F(TodayTest, TheFirstPollAfterMidnightKeepsTheDayBeforeForDeliveriesWhicheverChannelIsShown)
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
        chooseToday(b);
        b.Timer_Refresh_Timer();
        expectAskedFor(b, {c.day, c.day});
        if (HasFatalFailure()) return;

        // Past midnight the deliveries of the day before stay asked for (an order taken at 23:58
        // and not yet delivered stays on the board), as dates given so that the server reads
        // them; the reservations are the new day's.
        const QDate next = c.day.addDays(1);
        at(next, QTime(0, 0, 2));
        forget();
        b.Timer_Refresh_Timer();
        EXPECT_EQ(server.count(kDelivery), c.deliveries);
        EXPECT_EQ(server.count(kZZim), c.reservations);
        expectAskedFor(b, {c.day, next}, {next, next}, kGivenDates);
        if (HasFatalFailure()) return;
        // "오늘 건" stays chosen, and later polls of the new day ask for the same.
        EXPECT_TRUE(b.optTerm[0]->isChecked());
        EXPECT_TRUE(b.optTerm2[0]->isChecked());
        at(next, QTime(13, 0));
        forget();
        b.Timer_Refresh_Timer();
        expectAskedFor(b, {c.day, next}, {next, next}, kGivenDates);
    }
    // A clock set back is followed too: the period is the day it is now, the deliveries from the
    // day before it.
    at(QDate(2026, 12, 30), QTime(9, 0));
    forget();
    board().Timer_Refresh_Timer();
    expectAskedFor(board(), {QDate(2026, 12, 29), QDate(2026, 12, 30)}, {QDate(2026, 12, 30), QDate(2026, 12, 30)},
                   kGivenDates);
}

// Without a choice of the staff, each midnight moves the delivery period to the day before the new
// day and the new day: two days on the board, never a run of days that grows while it stays open.
// The staff's own choice or dates end it.
TEST_F(TodayTest, EachMidnightWithoutAChoiceAsksForTheDayBeforeTheNewDayAndTheStaffEndIt)
{
    frmMain& b = shown(2);
    const QDate d(2026, 12, 20);
    at(d, QTime(22, 0));
    chooseToday(b);
    struct Step {
        const char* name;
        QDate day;
        QTime time;
        Period delivery;
    };
    const Step steps[] = {
        {"the first midnight", d.addDays(1), QTime(0, 1), {d, d.addDays(1)}},
        {"the same day later", d.addDays(1), QTime(23, 59), {d, d.addDays(1)}},
        {"the second midnight", d.addDays(2), QTime(0, 1), {d.addDays(1), d.addDays(2)}},
        {"days later with the board left open", d.addDays(5), QTime(7, 30), {d.addDays(4), d.addDays(5)}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        at(s.day, s.time);
        forget();
        b.Timer_Refresh_Timer();
        expectAskedFor(b, s.delivery, {s.day, s.day}, kGivenDates);
    }
    // A click on "오늘 건" brings both delivery dates to today (asked for as today's again), and so
    // does the reservation one.
    forget();
    QTest::mouseClick(b.optTerm[0], Qt::LeftButton);
    QTest::mouseClick(b.optTerm2[0], Qt::LeftButton);
    expectAskedFor(b, {d.addDays(5), d.addDays(5)});
    // The next midnight moves it by itself again.
    at(d.addDays(6), QTime(0, 0, 5));
    forget();
    b.Timer_Refresh_Timer();
    expectAskedFor(b, {d.addDays(5), d.addDays(6)}, {d.addDays(6), d.addDays(6)}, kGivenDates);
    // A first date the staff picked under it is theirs: no midnight moves it, and the period goes
    // out as the dates given, as shown.
    b.배달_기간[0]->setValue(d);
    at(d.addDays(7), QTime(0, 0, 5));
    forget();
    b.Timer_Refresh_Timer();
    expectAskedFor(b, {d, d.addDays(6)}, {d.addDays(7), d.addDays(7)}, kGivenDates);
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
         kGivenDates, QDate(2026, 12, 10), QDate(2026, 12, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(QDate(2026, 12, 10), QTime(23, 0));
        frmMain& b = shown(3);
        // Each case from "오늘 건" on both panels.
        QTest::mouseClick(b.optTerm[0], Qt::LeftButton);
        QTest::mouseClick(b.optTerm2[0], Qt::LeftButton);
        for (const auto* dates : {&b.배달_기간, &b.배달_기간2}) {
            EXPECT_EQ((*dates)[0]->value(), QDate(2026, 12, 10));
            EXPECT_EQ((*dates)[1]->value(), QDate(2026, 12, 10));
        }
        c.choose(b);
        at(QDate(2026, 12, 11), QTime(0, 30));
        forget();
        b.Timer_Refresh_Timer();
        expectAskedFor(b, {c.from, c.to}, c.deliveryChoice);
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
        // From then on the period follows the clock again: the deliveries from the day before.
        const QDate next(2026, 12, ++day);
        at(next, QTime(0, 0, 1));
        forget();
        b.Timer_Refresh_Timer();
        ASSERT_EQ(server.count(list), 1);   // the count poll after the takeout list
        EXPECT_EQ(server.last(list).form[panel == 2 ? "Optionstring2" : "day"],
                  Text(panel == 2 ? next.addDays(-1) : next));
        EXPECT_EQ(server.last(list).form[panel == 2 ? "Optionstring3" : "day2"], Text(next));
        if (panel == 2) {
            EXPECT_EQ(server.last(list).form["Optionstring1"], "3");
        }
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

// What the board shows is what it asks: dates the staff picked by hand go out as the dates given,
// whatever option is chosen, for the list and its count alike, at the next poll and at the search
// button. Only the pickers as an option put them there go out as that option.
TEST_F(TodayTest, DatesPickedByHandGoOutAsTheDatesGivenWhateverTheOption)
{
    const QDate today(2026, 12, 10);
    struct Case {
        const char* name;
        int option;                              // chosen first, on a board at today
        std::function<void(frmMain&)> pick;      // then by hand
        int sent;                                // "Optionstring1" of every delivery request after
        QDate from, to;
    };
    const Case cases[] = {
        {"오늘 건 untouched", 0, [](frmMain&) {}, 1, today, today},
        {"오늘 건, from moved back two years", 0,
         [&](frmMain& b) { b.배달_기간[0]->setValue(today.addYears(-2)); }, kGivenDates, today.addYears(-2), today},
        {"오늘 건, to moved on", 0, [&](frmMain& b) { b.배달_기간[1]->setValue(today.addDays(3)); }, kGivenDates,
         today, today.addDays(3)},
        {"오늘 건, both moved to another single day", 0,
         [&](frmMain& b) {
             b.배달_기간[0]->setValue(today.addDays(-4));
             b.배달_기간[1]->setValue(today.addDays(-4));
         },
         kGivenDates, today.addDays(-4), today.addDays(-4)},
        {"전체 untouched", 1, [](frmMain&) {}, 2, today, QDate(2100, 12, 31)},
        {"전체, from moved back two years", 1,
         [&](frmMain& b) { b.배달_기간[0]->setValue(today.addYears(-2)); }, kGivenDates, today.addYears(-2),
         QDate(2100, 12, 31)},
        {"전체, to moved back", 1, [&](frmMain& b) { b.배달_기간[1]->setValue(today.addDays(30)); }, kGivenDates,
         today, today.addDays(30)},
        {"날짜선택 untouched", 2, [](frmMain&) {}, kGivenDates, today, today},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(today, QTime(9, 0));
        frmMain& b = shown(2);
        chooseToday(b);
        QTest::mouseClick(b.optTerm[c.option], Qt::LeftButton);
        c.pick(b);
        for (const char* how : {"the next poll", "the search button"}) {
            SCOPED_TRACE(how);
            forget();
            if (how[4] == 'n') b.Timer_Refresh_Timer();
            else QTest::mouseClick(b.CMD[8], Qt::LeftButton);
            ASSERT_EQ(server.count(kDelivery), 2);   // the list and the count poll's
            for (const auto& r : server.requests(kDelivery)) {
                EXPECT_EQ(r.form["Optionstring1"], QString::number(c.sent));
                EXPECT_EQ(r.form["Optionstring2"], Text(c.from));
                EXPECT_EQ(r.form["Optionstring3"], Text(c.to));
            }
            EXPECT_EQ(b.배달_기간[0]->value(), c.from);
            EXPECT_EQ(b.배달_기간[1]->value(), c.to);
            EXPECT_TRUE(b.optTerm[c.option]->isChecked());
        }
    }
}

// One poll asks one period for a list, its retries and its count: a poll whose list goes out just
// before midnight and whose count poll, or the list's own next attempt after one without an
// answer, goes out just after asks for the list's period, "오늘 건" as the dates given (its number
// would ask for the shop's new day); "전체" names no day and goes out as it is. The next poll asks
// for the new day's.
TEST_F(TodayTest, APollThatStraddlesMidnightAsksOnePeriodForItsListItsRetriesAndItsCount)
{
    const QDate day(2026, 12, 10), next = day.addDays(1), last(2100, 12, 31);
    struct Case {
        const char* name;
        int channel;
        QString path;                 // the channel's list, asked by its loader and by the count poll
        int option;                   // chosen on both panels just before midnight
        const char *choice, *from, *to;
        QString listChoice, laterChoice;   // the choice the list's first attempt sent, and each later request
        Period asked;                 // by every request of the poll
        Period nextPoll;              // what the poll after asks for, both requests
    };
    const Case cases[] = {
        {"deliveries, 오늘 건", 2, kDelivery, 0, "Optionstring1", "Optionstring2", "Optionstring3", "1", "3",
         {day, day}, {day, next}},
        {"deliveries, 전체", 2, kDelivery, 1, "Optionstring1", "Optionstring2", "Optionstring3", "2", "2",
         {day, last}, {day, last}},
        {"reservations", 3, kZZim, 0, "select", "day", "day2", "Y", "Y", {day, day}, {next, next}},
    };
    for (const bool listRetried : {false, true})
    for (const Case& c : cases) {
        SCOPED_TRACE(listRetried ? "midnight between the list's attempts" : "midnight between the list and its count");
        SCOPED_TRACE(c.name);
        at(day, QTime(23, 59, 59));
        frmMain& b = shown(c.channel);
        chooseToday(b);
        if (c.option != 0) {
            QTest::mouseClick(b.optTerm[c.option], Qt::LeftButton);
            QTest::mouseClick(b.optTerm2[c.option], Qt::LeftButton);
            forget();
        }
        // The list's first attempt gets no answer: the next one goes out.
        if (listRetried) server.queue(c.path, {fakeshop::Reply::Close()});
        // The clock passes midnight once the shop has the list's first request.
        const QString path = c.path;
        platform::SetNowForTest([this, path, day, next] {
            return server.count(path) >= 1 ? QDateTime(next, QTime(0, 0, 1)) : QDateTime(day, QTime(23, 59, 59));
        });
        b.Timer_Refresh_Timer();
        const auto asked = server.requests(c.path);
        ASSERT_EQ(asked.size(), listRetried ? 3u : 2u);
        EXPECT_EQ(asked[0].form[c.choice], c.listChoice);
        for (std::size_t k = 1; k < asked.size(); ++k) EXPECT_EQ(asked[k].form[c.choice], c.laterChoice) << k;
        for (const auto& r : asked) {
            EXPECT_EQ(r.form[c.from], Text(c.asked.from));
            EXPECT_EQ(r.form[c.to], Text(c.asked.to));
        }

        // The next poll asks for the new day's period, list and count alike.
        at(next, QTime(0, 0, 5));
        forget();
        b.Timer_Refresh_Timer();
        ASSERT_EQ(server.count(c.path), 2);
        for (const auto& r : server.requests(c.path)) {
            EXPECT_EQ(r.form[c.from], Text(c.nextPoll.from));
            EXPECT_EQ(r.form[c.to], Text(c.nextPoll.to));
        }
    }
}
