// The order board window: loading with and without saved settings, the visible channel, tabs and
// title, closing, the clock, the title toggle, minimising and the places of its controls.
#include "board/frmMain.h"
#include "core/ConfigFile.h"
#include "core/StartUp.h"
#include "core/WindowUtils.h"
#include "core/Log.h"
#include "platform/ClickLabel.h"
#include "platform/Clock.h"
#include "platform/DatePicker.h"
#include "platform/Form.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "platform/SpreadGrid.h"
#include "ServedBoard.h"
#include "support/TestEnv.h"
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

using platform::Forms;

namespace {

// The tab of the open channel is yellow and the other tabs grey; the buttons CMD(4) to CMD(12) are
// grey too.
const QColor kYellow(255, 213, 0);
const QColor kGrey(231, 231, 231);

// Adds one helper to the shared fixture, from which the tests take load(), board(), log(), path(),
// folder() and the counter ended.
class BoardTest : public boardtest::BoardFixture {
protected:
    // Reads the control's own hidden flag, not isVisible(): a control inside a hidden panel, or in
    // a window not yet on screen, still counts as shown if it was not hidden itself. A null
    // pointer counts as not shown.
    static bool shown(const QWidget* w) { return w && !w->isHidden(); }
};

} // namespace

// Both rounds must give the same board, so a missing settings object has to act just like an empty
// configuration: channel 0, first sort entry, highlight on.
TEST_F(BoardTest, FirstStartOpensTakeoutWithDefaults)
{
    // With the configuration file missing, and with no configuration object at all.
    for (bool withSettings : {true, false}) {
        SCOPED_TRACE(withSettings ? "settings without a file" : "no settings object");
        // The object must be gone before load(), because Form_Load is where the settings are read.
        if (!withSettings) StartUp::g_Settings.reset();
        frmMain& b = load();

        EXPECT_EQ(b.JobNO, 0);
        EXPECT_FALSE(b.로딩중);
        // Exactly one order panel and its count panel may be open, here those of channel 0.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shown(b.picFrame[i]), i == 0) << i;
            EXPECT_EQ(shown(b.picNum[i]), i == 0) << i;
        }
        // Sort boxes are offered on channels 0 and 2; the boxes of 1 and 3 exist but are hidden.
        // With no stored menuset the first entry is selected.
        EXPECT_EQ(b.cob순서[0]->currentText(), "남은시간순");
        EXPECT_EQ(b.cob순서[2]->currentText(), "남은시간순");
        EXPECT_FALSE(shown(b.cob순서[1]));
        EXPECT_FALSE(shown(b.cob순서[3]));
        // The seat highlight starts switched on. Its state and its picture go together: image 1
        // stands for on, image 2 for off.
        EXPECT_TRUE(b.기능상태[4]);
        EXPECT_EQ(b.p기능상태[4]->picture().toImage(), b.imgList.image(1).toImage());
        EXPECT_TRUE(b.optTerm[0]->isChecked());
        EXPECT_TRUE(b.optTerm2[0]->isChecked());
        EXPECT_EQ(b.배달기간선택, 0);
        EXPECT_EQ(b.예약기간선택, 0);
        // All four date boxes start on the day of the test clock, the same fixed 2026-12-10 that
        // the clock label shows after its first tick.
        for (auto* d : {b.배달_기간[0], b.배달_기간[1], b.배달_기간2[0], b.배달_기간2[1]}) EXPECT_EQ(d->value(), QDate(2026, 12, 10));
        // The first takeout load, here without a server, got no answer: its tab says so.
        EXPECT_EQ(b.CMD[0]->caption(), "포  장\r\n( -1 )");
        EXPECT_EQ(b.lblTitle->text(), "포장 타브렐");
        EXPECT_TRUE(shown(b.CMD[5]));
        EXPECT_TRUE(shown(b.CMD[12]));
        EXPECT_EQ(b.CMD[11]->caption(), "◀");
        EXPECT_EQ(b.CMD[9]->caption(), "◀");
        // The design placeholders are gone; the clock waits for its first tick. The first takeout
        // load got no answer, so it shows no minimum time and no counts, and "적 용" waits for one.
        EXPECT_EQ(b.txt최소준비시간->text(), "");
        EXPECT_EQ(b.txt팀당준비시간->text(), "");
        EXPECT_FALSE(b.CMD[6]->enabledFlag());
        EXPECT_FALSE(b.CMD[7]->enabledFlag());
        for (auto* l : b.lbl포장_갯수) EXPECT_EQ(l->text(), "");
        for (auto* l : b.lbl웨이팅_갯수) EXPECT_EQ(l->text(), "");
        for (auto* l : b.lbl배달_갯수) EXPECT_EQ(l->text(), "");
        EXPECT_EQ(b.lblClock->text(), "");
        // Timers: refresh off until the first activation, clock running, closer never.
        EXPECT_FALSE(b.Timer_Refresh->isActive());
        EXPECT_EQ(b.Timer_Refresh->interval(), 15000);
        EXPECT_TRUE(b.TimerClock->isActive());
        EXPECT_EQ(b.TimerClock->interval(), 500);
        EXPECT_FALSE(b.Timer_Closer->isActive());
        EXPECT_EQ(b.window()->size(), QSize(1024, 768));
        // The window is centred on the primary screen, whose own origin is added because it need
        // not be 0,0. On a 1920 x 1080 screen at the origin that gives x = (1920 - 1024) / 2 = 448
        // and y = (1080 - 768) / 2 = 156.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(b.window()->pos(), QPoint(screen.left() + (screen.width() - 1024) / 2,
                                            screen.top() + (screen.height() - 768) / 2));
        EXPECT_TRUE(b.window()->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(b.window()->windowTitle(), "타브렐");
        // Error lines in the log carry the mark "e)", so its absence shows that no step of the
        // load reported an error.
        EXPECT_FALSE(log().contains("e)")) << log().toStdString();   // nothing failed
        Forms::clear();
    }
}

TEST_F(BoardTest, SavedSettingsAreApplied)
{
    // One configuration file and what the board must make of it. The name is only for the failure
    // message; jobNo is the value kept in JobNO, which may lie outside 0..3.
    struct Case {
        const char* name;
        const char* cfg;
        int jobNo;
        int sort0, sort2;     // selected entries; -1 none
        bool bold;
        bool logsError;
    };
    // A wrong number and a wrong type differ. JobNO=7 or -1 is kept as it stands, opens no panel
    // and logs nothing, while "abc" is logged and leaves channel 0. A sort entry that cannot be
    // selected leaves the box at -1. A missing highlight setting means on, but an unreadable one
    // ("maybe") is logged and ends as off.
    const Case cases[] = {
        {"delivery, by order, highlight off",
         "[SetTO]\r\nmenuset=1\r\n[SetDV]\r\nmenuset=1\r\n[SetBK]\r\nbold_empty_table=False\r\n[SetTVR]\r\nJobNO=2\r\n", 2, 1, 1,
         false, false},
        {"reservations", "[SetTVR]\r\nJobNO=3\r\n", 3, 0, 0, true, false},
        {"waiting list, highlight as a number", "[SetTVR]\r\nJobNO=1\r\n[SetBK]\r\nbold_empty_table=0\r\n", 1, 0, 0, false, false},
        {"channel outside 0..3", "[SetTVR]\r\nJobNO=7\r\n", 7, 0, 0, true, false},
        {"negative channel", "[SetTVR]\r\nJobNO=-1\r\n", -1, 0, 0, true, false},
        {"channel not a number", "[SetTVR]\r\nJobNO=abc\r\n", 0, 0, 0, true, true},
        {"sort entry out of range", "[SetTO]\r\nmenuset=5\r\n[SetDV]\r\nmenuset=x\r\n", 0, -1, -1, true, true},
        {"highlight not a truth value", "[SetBK]\r\nbold_empty_table=maybe\r\n", 0, 0, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testenv::WriteFile(path("Quenal.cfg"), c.cfg);
        // The log file is named after the day, for instance 261210.log for 10 December 2026. It is
        // removed before each load, or an error from an earlier row would fail the rows that
        // expect none.
        QFile::remove(path(QDate::currentDate().toString("yyMMdd") + ".log"));
        frmMain& b = load();

        EXPECT_EQ(b.JobNO, c.jobNo);
        // For 7 or -1 the comparison is false for each i, so the same three lines also check that
        // all panels are hidden and all four tabs grey.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shown(b.picFrame[i]), i == c.jobNo) << i;
            EXPECT_EQ(shown(b.picNum[i]), i == c.jobNo) << i;
            EXPECT_EQ(b.CMD[i]->backColor(), i == c.jobNo ? kYellow : kGrey) << i;
        }
        // The buttons CMD(5) and CMD(12) disappear on channel 3 alone; a channel outside 0..3
        // keeps them.
        EXPECT_EQ(shown(b.CMD[5]), c.jobNo != 3);
        EXPECT_EQ(shown(b.CMD[12]), c.jobNo != 3);
        const QString titles[] = {"포장 타브렐", "웨이팅 타브렐", "배달 타브렐", "예약 타브렐"};
        // The range check comes before the index, since 7 or -1 would read outside the array. With
        // such a channel the title stays at the takeout text it has from the start.
        EXPECT_EQ(b.lblTitle->text(), c.jobNo >= 0 && c.jobNo <= 3 ? titles[c.jobNo] : QString("포장 타브렐"));
        EXPECT_EQ(b.cob순서[0]->currentIndex(), c.sort0);
        EXPECT_EQ(b.cob순서[2]->currentIndex(), c.sort2);
        EXPECT_EQ(b.기능상태[4], c.bold);
        EXPECT_EQ(b.p기능상태[4]->picture().toImage(), b.imgList.image(c.bold ? 1 : 2).toImage());
        EXPECT_FALSE(b.로딩중);
        // Without a server no loader shows a minimum time (outside 0..3 none runs at all).
        EXPECT_EQ(b.txt최소준비시간->text(), "");
        // The expected text stops at "[Erl:=", so a row passes whichever step failed; the rows
        // without an error allow no error line at all.
        if (c.logsError)
            EXPECT_TRUE(log().contains("e)frmMain->Form_Load[Erl:=")) << log().toStdString();
        else
            EXPECT_FALSE(log().contains("e)")) << log().toStdString();
        // The failed steps cost only themselves: the rest of the load still ran.
        EXPECT_EQ(b.CMD[9]->caption(), "◀");
        EXPECT_TRUE(b.optTerm2[0]->isChecked());
        Forms::clear();
    }
}

// Three settings are bad, each in its own way: 9 is no entry of the sort box, "?" is no truth
// value and "zwei" is no number. Three log lines prove that each step catches its own failure; if
// the first one ended the load, there would be one line.
TEST_F(BoardTest, EverySettingFailureIsLoggedOnItsOwn)
{
    testenv::WriteFile(path("Quenal.cfg"),
                       "[SetTO]\r\nmenuset=9\r\n[SetBK]\r\nbold_empty_table=?\r\n[SetTVR]\r\nJobNO=zwei\r\n");
    load();
    EXPECT_EQ(log().count("e)frmMain->Form_Load[Erl:="), 3) << log().toStdString();
}

TEST_F(BoardTest, TabsAndTitleFollowCountsAndChannel)
{
    frmMain& b = load();
    // The fields are set by hand and Init_CMD() then draws them, so no server is needed. Index i
    // of ChannelCount belongs to tab i, and the large last count shows that numbers appear without
    // separators.
    b.ChannelCount = {3, 12, 0, 1234567};
    b.JobNO = 1;
    EXPECT_TRUE(b.Init_CMD());
    const QString want[] = {"포  장\r\n( 3 )", "웨이팅\r\n( 12 )", "배  달\r\n( 0 )", "예  약\r\n( 1234567 )"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b.CMD[i]->caption(), want[i]) << i;
        EXPECT_EQ(b.CMD[i]->backColor(), i == 1 ? kYellow : kGrey) << i;
    }
    EXPECT_EQ(b.lblTitle->text(), "웨이팅 타브렐");

    // Outside 0..3: every tab grey, the title keeps what it showed.
    b.JobNO = 4;
    // The count changes together with the invalid channel, to show that the captions are still
    // redrawn when no tab can be yellow and no title fits.
    b.ChannelCount[0] = 5;
    EXPECT_TRUE(b.Init_CMD());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.CMD[i]->backColor(), kGrey) << i;
    EXPECT_EQ(b.CMD[0]->caption(), "포  장\r\n( 5 )");
    EXPECT_EQ(b.lblTitle->text(), "웨이팅 타브렐");
    EXPECT_EQ(b.CMD[4]->caption(), "포 스\r\n( 555 )");   // nothing changes the POS button
}

TEST_F(BoardTest, ActivationRefreshesTabsAndStartsTheRefreshTimer)
{
    frmMain& b = board();
    // Showing the window activates it, and the first activation is what starts the refresh timer;
    // after a plain load it is still off.
    b.Show();
    EXPECT_TRUE(b.Timer_Refresh->isActive());
    // Stopped by hand, so that the last check proves the second activation starts the timer again
    // and does not just find it running.
    b.Timer_Refresh->stop();
    // Set after Show(), so the caption "( 4 )" can only come from the call of Activate() below.
    b.ChannelCount = {4, 0, 0, 0};
    b.Activate();
    EXPECT_EQ(b.CMD[0]->caption(), "포  장\r\n( 4 )");
    EXPECT_TRUE(b.Timer_Refresh->isActive());
}

// The three ways to close share one table, and each must store the channel, end the program once
// and unload the board. The busy check covers the first two.
TEST_F(BoardTest, EveryCloseStoresTheChannelAndEndsTheProgramAndNoneWhileTheBoardWorks)
{
    // The close mark, the window system's close and the end of the run from outside (TERM, HUP,
    // INT) are one close: the same steps, and none while a board action or poll runs.
    const struct {
        const char* name;
        std::function<void(frmMain&)> close;
    } closes[] = {
        {"its close mark", [](frmMain& b) { QTest::mouseClick(b.lblTerminate, Qt::LeftButton, {}, QPoint(30, 27)); }},
        {"Alt+F4", [](frmMain& b) { testenv::WindowSystemClose(b.window()); }},
        {"a signal", [this](frmMain&) {
             // endRun() only asks for the end, so events are processed in slices of up to 5 ms
             // until ended changes. The deadline of 60 seconds turns a close that does not come
             // into a failed check instead of a hanging test.
             Forms::endRun();
             const QDeadlineTimer hang(60000);
             while (ended == 0 && !hang.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
         }},
    };
    for (int i = 0; i < 3; ++i) {
        const auto& c = closes[i];
        // The rows store 1, 2 and 3 but not 0, because 0 is also what a board without a stored
        // channel opens with and would prove nothing.
        const int channel = i + 1;   // each close stores another channel
        SCOPED_TRACE(c.name);
        Forms::clear();
        // The counter must start at 0 for each row, both for the wait loop of the signal row and
        // for the exact check on 1.
        ended = 0;
        frmMain& b = board();
        b.Show();
        // Without this a refresh could start on its own and make the board busy just when the
        // close is expected to work.
        b.Timer_Refresh->stop();
        b.JobNO = channel;
        {
            // (The end of the run waits for the work instead: the platform's own tests show it.)
            platform::Form::Busy working(b);
            // The guard keeps the board busy up to the closing brace, so these closes must leave
            // it open. The signal row is left out: its wait loop would spend the full 60 seconds,
            // since the end cannot come while the guard of this same block lives.
            if (i < 2) {
                c.close(b);
                EXPECT_EQ(ended, 0);
                EXPECT_TRUE(b.isVisible());
            }
        }
        // The guard is gone now, so the same action that was refused above has to go through.
        c.close(b);
        EXPECT_EQ(ended, 1);
        // The closed board is still read here, so Forms::clear() may come only after this line.
        EXPECT_FALSE(b.isLoaded());

        // A new ConfigFile reads the file from disk. Looking into the settings object in memory
        // would not show that the channel was really saved.
        lib_config::ConfigFile cfg;
        cfg.LoadFile(path("Quenal.cfg"));
        EXPECT_EQ(cfg.ReadValue("SetTVR", "JobNO", ""), QString::number(channel));
        // The next start opens that channel's panel.
        Forms::clear();
        // Closes the circle: the value written by the close is read by the next load, which must
        // open that panel and not the default one.
        frmMain& again = load();
        EXPECT_EQ(again.JobNO, channel);
        EXPECT_TRUE(shown(again.picFrame[channel]));
        EXPECT_FALSE(shown(again.picFrame[0]));
    }
}

// With no settings object there is nowhere to store the channel, and the close must still end the
// program and unload the board.
TEST_F(BoardTest, CloseWithoutSettingsStillEnds)
{
    StartUp::g_Settings.reset();
    frmMain& b = load();
    b.lblTerminate_Click();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(b.isLoaded());
}

TEST_F(BoardTest, FailedSettingSavesWriteTheErrorLine)
{
    frmMain& b = load();
    // The configuration file cannot be written: a folder stands in its place.
    QFile::remove(path("Quenal.cfg"));
    // A folder with the file's name cannot be opened for writing, so the save fails on purpose.
    // This is an ASSERT because without the folder the saves would succeed and the checks below
    // would mean nothing.
    ASSERT_TRUE(QDir(folder()).mkdir("Quenal.cfg"));
    struct Case {
        const char* what;
        std::function<void()> act;
        QString line;
    };
    // The order matters: the switch is clicked while the board is loaded, and the close, which
    // unloads it, comes last. Each handler logs under its own name.
    const Case cases[] = {
        {"the seat highlight switch", [&] { b.p기능상태_Click(4); }, "e)frmMain->p기능상태_Click[Erl:=1, Eno:=75]"},
        {"the channel at close", [&] { b.lblTerminate_Click(); }, "e)frmMain->lblTerminate_Click[Erl:=1, Eno:=75]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_TRUE(testenv::ReadLog().contains(c.line)) << testenv::ReadLog().toStdString();
    }
    // The switch still flipped, and the board still closed.
    EXPECT_FALSE(b.기능상태[4]);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(b.isLoaded());
}

TEST_F(BoardTest, ClockText)
{
    struct Case {
        QDateTime at;
        const char* text;
    };
    // The rows cover the edges of the 12-hour clock: hour 0 is shown as AM 12, hour 12 as PM 12,
    // and 15 as PM 3 (15 - 12). The hour has no leading zero, minutes and seconds have two digits,
    // and the weekday is its Korean short form.
    const Case cases[] = {
        {QDateTime(QDate(2026, 12, 10), QTime(15, 7, 45)), "2026-12-10 (목) PM 3:07:45"},
        {QDateTime(QDate(2026, 12, 13), QTime(9, 5, 3)), "2026-12-13 (일) AM 9:05:03"},
        {QDateTime(QDate(2027, 1, 4), QTime(0, 0, 0)), "2027-01-04 (월) AM 12:00:00"},
        {QDateTime(QDate(2026, 12, 12), QTime(12, 30, 9)), "2026-12-12 (토) PM 12:30:09"},
        {QDateTime(QDate(2026, 12, 8), QTime(23, 59, 59)), "2026-12-08 (화) PM 11:59:59"},
    };
    frmMain& b = load();
    for (const auto& c : cases) {
        // The clock is set before the handler is called directly, so no row has to wait for the
        // half-second timer.
        platform::SetNowForTest([&] { return c.at; });
        b.TimerClock_Timer();
        EXPECT_EQ(b.lblClock->text(), QString::fromUtf8(c.text));
    }
}

TEST_F(BoardTest, ClockTicksEveryHalfSecond)
{
    frmMain& b = load();
    // Here the handler is not called: the running timer must fill the label itself, so the check
    // waits until the text appears. The expected time is the fixture's fixed clock.
    EXPECT_TRUE(testenv::Becomes([&] { return b.lblClock->text(); }, QString("2026-12-10 (목) PM 3:07:45")));
}

TEST_F(BoardTest, TitleClickTogglesTheGridsInFrontOfTheLists)
{
    frmMain& b = board();
    b.Show();
    // Qt keeps the children of a widget in stacking order, the last one on top, so a higher index
    // means in front. Both grids of a channel must lie over their lists.
    auto gridsInFront = [&](int i) {
        const QObjectList& kids = b.picFrame[i]->children();
        return kids.indexOf(b.SprL[i]) > kids.indexOf(b.L1[i]) && kids.indexOf(b.SprR[i]) > kids.indexOf(b.L2[i]);
    };
    // Not simply the opposite of gridsInFront: if only one of the two grids had moved, both checks
    // would be false and the test would fail.
    auto gridsBehind = [&](int i) {
        const QObjectList& kids = b.picFrame[i]->children();
        return kids.indexOf(b.SprL[i]) < kids.indexOf(b.L1[i]) && kids.indexOf(b.SprR[i]) < kids.indexOf(b.L2[i]);
    };
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(gridsBehind(i)) << i;
    EXPECT_FALSE(b.titleColor().isValid());   // the system's colour, not black

    // The first click only turns the title from the system's colour to black and leaves the lists
    // in front. The second makes it blue and raises the grids, and the third goes back to black
    // and the lists.
    const struct { QColor colour; bool front; } steps[] = {
        {QColor(0, 0, 0), false}, {QColor(0, 0, 255), true}, {QColor(0, 0, 0), false}};
    for (const auto& s : steps) {
        QTest::mouseClick(b.lblTitle, Qt::LeftButton, {}, QPoint(20, 18));
        EXPECT_EQ(b.titleColor(), s.colour);
        EXPECT_EQ(b.lblTitle->palette().color(QPalette::WindowText), s.colour);
        // One click switches all four channels, including those whose panels are hidden at the
        // moment.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.front ? gridsInFront(i) : gridsBehind(i), true) << i;
    }
    // The grids' places are those of the lists.
    for (int i = 0; i < 4; ++i) {
        // A grid has to cover its list exactly, or parts of the list would show around it after
        // the switch.
        EXPECT_EQ(b.SprL[i]->geometry(), b.L1[i]->geometry());
        EXPECT_EQ(b.SprR[i]->geometry(), b.L2[i]->geometry());
        // The grids take no keyboard focus through the Tab key, even when they lie behind the
        // lists.
        EXPECT_FALSE(b.SprL[i]->tabStop());
        EXPECT_FALSE(b.SprR[i]->tabStop());
        EXPECT_FALSE(shown(b.Spr[i]));
        EXPECT_EQ(b.Spr[i]->geometry(), QRect(0, 600, 100, 100));
    }
}

TEST_F(BoardTest, MinimiseLabelMinimises)
{
    frmMain& b = board();
    b.Show();
    EXPECT_EQ(b.lblMinimize->cursor().shape(), b.lblTerminate->cursor().shape());
    // The point is the middle of the 60 x 55 label: 60 / 2 = 30 and 55 / 2 = 27.
    QTest::mouseClick(b.lblMinimize, Qt::LeftButton, {}, QPoint(30, 27));
    // The state is a set of flags, so the one bit is tested rather than the whole value.
    EXPECT_TRUE(b.window()->windowState() & Qt::WindowMinimized);
}

TEST_F(BoardTest, SkinPicturesReplaceTheBuiltInOnes)
{
    // A 2 x 1 and a 1 x 1 GIF stand for the shop's pictures.
    const QByteArray gif1x1 = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
    QDir(folder()).mkdir("skin");
    StartUp::g_SkinFolder = path("skin");

    // A shop whose takeout is switched off, for the takeout load to show.
    fakeshop::FakeShopServer server;
    // The answer carries its value between two takeoutYN marks; the N there switches takeout off,
    // which makes the loader ask for the off picture.
    server.reply("/Admin/functioncheck.php", "takeoutYN[N]takeoutYN");
    StartUp::g_BaseUrl = server.baseUrl();

    struct Case { const char* name; bool on, off; int count; };
    // The count is the number of pictures in the list after the load. One skin picture is enough
    // to drop the built-in pair, so "only the off picture" gives 1, while no skin picture at all
    // gives the built-in 2.
    const Case cases[] = {{"both", true, true, 2}, {"only the off picture", false, true, 1}, {"none", false, false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed first, since a picture left by the row before would change the
        // count.
        QFile::remove(path("skin/0105a.gif"));
        QFile::remove(path("skin/0105b.gif"));
        if (c.on) testenv::WriteFile(path("skin/0105a.gif"), gif1x1);
        if (c.off) testenv::WriteFile(path("skin/0105b.gif"), gif1x1);
        frmMain& b = load();
        EXPECT_EQ(b.imgList.count(), c.count);
        // The size tells where image 1 came from: 1 x 1 is the test's GIF, 81 x 34 the built-in
        // one. In the second row the off picture moves up to place 1, as it is the only one.
        if (c.on || c.off) EXPECT_EQ(b.imgList.image(1).size(), QSize(1, 1));
        else EXPECT_EQ(b.imgList.image(1).size(), QSize(81, 34));   // the built-in pair
        // A skin without these pictures is a normal case for the load itself and must not be
        // logged there.
        EXPECT_FALSE(log().contains("Form_Load")) << log().toStdString();
        // Without a second picture the takeout loader cannot show its switch off, and says so.
        EXPECT_EQ(log().contains("e)frmMain->Load_포장[Erl:=4,"), c.count == 1) << log().toStdString();
        // Empties the log for the next row, whose check may expect that the takeout line is
        // absent.
        QFile::remove(lib_misc::LogFilePath(QString()));
        Forms::clear();
    }

    // An unreadable background is logged; the built-in one stays.
    testenv::WriteFile(path("skin/0101.gif"), "not a picture");
    load();
    // The comma after the 2 fixes the step that failed but leaves the error number open.
    EXPECT_TRUE(log().contains("e)frmMain->Form_Load[Erl:=2,")) << log().toStdString();
}

// The list comes to 129 names: 13 buttons, 17 kinds of control for each of 4 channels (68), 10
// strips, 32 numbered switches, counters, options and date boxes, and 6 single controls.
TEST_F(BoardTest, EveryControlIsFoundByItsIndexedName)
{
    frmMain& b = load();
    QStringList names;
    for (int i = 0; i <= 12; ++i) names << QString("CMD(%1)").arg(i);
    for (int i = 0; i < 4; ++i)
        for (const char* a : {"picFrame", "picNum", "C1", "B1", "B2", "F1", "F2", "LB1", "LB2", "L1", "L2", "L3", "SprL",
                              "SprR", "Spr", "picBg", "cob순서"})
            names << QString("%1(%2)").arg(QString::fromUtf8(a)).arg(i);
    for (int k = 0; k < 10; ++k) names << QString("P1(%1)").arg(k);
    for (int k = 0; k < 5; ++k) names << QString("p기능상태(%1)").arg(k) << QString("lbl웨이팅_갯수(%1)").arg(k);
    for (int k = 0; k < 6; ++k) names << QString("lbl포장_갯수(%1)").arg(k) << QString("lbl배달_갯수(%1)").arg(k);
    for (int k = 0; k < 3; ++k) names << QString("optTerm(%1)").arg(k) << QString("optTerm2(%1)").arg(k);
    for (int k = 0; k < 2; ++k) names << QString("배달_기간(%1)").arg(k) << QString("배달_기간2(%1)").arg(k);
    names << "txt최소준비시간" << "txt팀당준비시간" << "lblTitle" << "lblClock" << "lblMinimize" << "lblTerminate";
    // Exactly one hit is required, so a name used twice fails as well as a missing one; findChild
    // alone would return the first and hide the double.
    for (const QString& n : names) EXPECT_EQ(b.window()->findChildren<QWidget*>(n).size(), 1) << n.toStdString();
}

TEST_F(BoardTest, ControlsSitWhereTheBoardPutsThem)
{
    frmMain& b = load();
    QWidget* w = b.window();
    // Turns a control's place into window coordinates however deep it is nested, so that controls
    // of different panels can be compared in one table.
    auto at = [&](QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
    struct Case { QWidget* c; QRect window; };
    // Sums such as 257 + 80 keep the strip's left edge and the offset inside it apart: strip P1(0)
    // starts at 257 and its switch 80 further right, at 337. The switches lie 2 pixels below the
    // strips' top, 656 against 654.
    std::vector<Case> cases = {
        {b.lblTitle, {13, 11, 191, 36}},     {b.lblClock, {395, 15, 361, 31}},   {b.lblMinimize, {905, 0, 60, 55}},
        {b.lblTerminate, {965, 0, 60, 55}},  {b.CMD[0], {4, 708, 75, 55}},       {b.CMD[1], {82, 708, 75, 55}},
        {b.CMD[2], {160, 708, 75, 55}},      {b.CMD[3], {238, 708, 75, 55}},     {b.CMD[4], {316, 708, 75, 55}},
        {b.picNum[0], {400, 704, 458, 63}},  {b.CMD[12], {861, 708, 80, 55}},    {b.CMD[5], {943, 708, 80, 55}},
        {b.picFrame[0], {0, 55, 1024, 645}}, {b.C1[0], {14, 650, 996, 48}},      {b.C1[3], {14, 650, 996, 48}},
        // Bottom strips: panel y 599 is window y 654.
        {b.P1[0], {257, 654, 175, 39}},      {b.P1[1], {440, 654, 262, 39}},     {b.P1[2], {172, 654, 350, 39}},
        {b.P1[3], {525, 654, 282, 39}},      {b.P1[5], {157, 654, 175, 39}},     {b.P1[4], {340, 654, 237, 39}},
        {b.P1[6], {576, 654, 360, 39}},      {b.P1[8], {97, 654, 215, 39}},      {b.P1[9], {320, 654, 237, 39}},
        {b.P1[7], {556, 654, 360, 39}},
        {b.p기능상태[0], {257 + 80, 656, 81, 34}}, {b.p기능상태[1], {172 + 125, 656, 81, 34}},
        {b.p기능상태[2], {172 + 255, 656, 81, 34}}, {b.p기능상태[3], {157 + 80, 656, 81, 34}},
        {b.p기능상태[4], {97 + 125, 656, 81, 34}},
        {b.txt최소준비시간, {540, 660, 51, 27}},  {b.CMD[6], {622, 658, 70, 30}},
        {b.txt팀당준비시간, {645, 660, 51, 27}},  {b.CMD[7], {727, 658, 70, 30}},
        {b.optTerm[0], {350, 658, 78, 30}},  {b.optTerm[1], {430, 658, 58, 30}},  {b.optTerm[2], {490, 658, 88, 30}},
        {b.배달_기간[0], {581, 661, 125, 25}}, {b.배달_기간[1], {726, 661, 125, 25}}, {b.CMD[8], {856, 658, 70, 30}},
        {b.optTerm2[0], {330, 658, 78, 30}}, {b.배달_기간2[0], {561, 661, 125, 25}}, {b.배달_기간2[1], {706, 661, 125, 25}},
        {b.CMD[10], {836, 658, 70, 30}},
    };
    // Six counters of 76 pixels start 2 pixels inside the panel at x 400. The last one starts at
    // 400 + 2 + 380 = 782 and ends at 858, the panel's right edge (400 + 458).
    for (int k = 0; k < 6; ++k) cases.push_back({b.lbl포장_갯수[k], {400 + 2 + 76 * k, 732, 76, 28}});
    // The waiting list has five counters and starts 40 pixels further right, so they run from 442
    // to 822.
    for (int k = 0; k < 5; ++k) cases.push_back({b.lbl웨이팅_갯수[k], {400 + 42 + 76 * k, 732, 76, 28}});
    for (int k = 0; k < 6; ++k) cases.push_back({b.lbl배달_갯수[k], {400 + 2 + 76 * k, 732, 76, 28}});
    for (const auto& c : cases) EXPECT_EQ(at(c.c), c.window) << c.c->objectName().toStdString();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.picFrame[i]->backColor(), QColor(238, 240, 244));
}

// Fonts and colours of the window's own controls and of the bottom strips' contents.
TEST_F(BoardTest, ControlsCarryTheirFontsAndColours)
{
    frmMain& b = board();
    b.Show();
    const QString face = "Mapo당인리발전소";
    const QColor grey(80, 80, 80);
    // Finds captions by their object names. A wrong name gives null, which the ASSERT in the loop
    // below catches before the pointer is used.
    auto named = [&](const char* name) { return b.window()->findChild<QWidget*>(QString::fromUtf8(name)); };
    // An empty colour in text means that the text colour of this control is not checked.
    struct Case { QWidget* c; QString family; int px; bool bold; QColor text; };
    std::vector<Case> cases = {
        {b.lblTitle, "여기어때 잘난체", 32, true, {}},  {b.lblClock, face, 21, false, grey},
        {b.CMD[0], face, 19, false, {}},             {b.CMD[4], face, 19, false, {}},
        {b.CMD[5], face, 19, false, {}},             {b.CMD[12], face, 19, false, {}},
        {b.CMD[6], face, 16, false, {}},             {b.CMD[8], face, 16, false, {}},
        {b.CMD[11], face, 16, false, {}},            {b.optTerm[0], face, 16, false, {}},
        {b.optTerm2[2], face, 16, false, {}},        {b.배달_기간[0], face, 16, false, {}},
        {b.txt최소준비시간, face, 15, false, {}},       {b.txt팀당준비시간, face, 15, false, {}},
        {b.cob순서[0], face, 15, false, {}},          {named("Label기능상태1"), face, 15, false, grey},
        {named("Label좌석미지정"), face, 15, false, {}},
    };
    for (auto* l : b.lbl포장_갯수) cases.push_back({l, face, 21, false, grey});
    for (auto* l : b.lbl배달_갯수) cases.push_back({l, face, 21, false, grey});
    for (const auto& c : cases) {
        ASSERT_NE(c.c, nullptr);
        SCOPED_TRACE(c.c->objectName().toStdString());
        // This is the family the control asks for, not the font that was found for it, so the
        // check also holds on a machine without these fonts.
        EXPECT_EQ(c.c->font().families().value(0), c.family);
        EXPECT_EQ(c.c->font().pixelSize(), c.px);
        EXPECT_EQ(c.c->font().bold(), c.bold);
        if (c.text.isValid()) {
            EXPECT_EQ(c.c->palette().color(QPalette::WindowText), c.text);
        }
    }
    for (int i = 4; i <= 12; ++i) EXPECT_EQ(b.CMD[i]->backColor(), kGrey) << i;   // tabs follow the channel
    // Option buttons on white, switches on light grey: what the staff see.
    for (auto* o : {b.optTerm[0], b.optTerm[1], b.optTerm[2], b.optTerm2[0], b.optTerm2[1], b.optTerm2[2]}) {
        // The control is drawn and a pixel near its top right corner is read, away from the button
        // mark and the text, because the palette alone would not show what is really painted.
        const QImage img = o->grab().toImage();
        EXPECT_EQ(QColor(img.pixel(img.width() - 2, 2)), QColor(255, 255, 255)) << o->objectName().toStdString();
    }
    for (auto* p : b.p기능상태) EXPECT_EQ(p->backColor(), QColor(224, 224, 224)) << p->objectName().toStdString();
    for (auto* c : b.C1) {
        EXPECT_EQ(c->backColor(), QColor(255, 255, 255));
        EXPECT_EQ(c->borderColor(), QColor(176, 176, 176));
        EXPECT_EQ(c->borderWidth(), 2);
    }
}

// Every list of every channel: place, frame, heading strip, columns, look.
TEST_F(BoardTest, OrderListsOfEveryChannel)
{
    using A = platform::ListView::Align;
    // A width of 0 marks a column that exists in the list but cannot be seen; it still counts for
    // the column numbers.
    struct Col { const char* heading; int width; A align; };
    const A L = A::Left, R = A::Right, C = A::Center;
    const std::vector<Col> left = {{"NO", 0, L}, {"상품명", 229, C}, {"수량", 67, C}};
    // The left list of the reservations has other widths. It is set up like the rest although that
    // channel keeps it hidden.
    const std::vector<Col> leftHidden = {{"NO", 0, L}, {"상품명", 250, C}, {"수량", 57, C}};
    // What differs between the channels: the place of the right list, its heading, whether a sort
    // box is shown, its columns and the headings of the hidden list L3.
    struct Channel {
        QRect l2;
        const char* heading2;
        bool sortBox;
        std::vector<Col> right;
        QStringList hidden;
    };
    const Channel channels[4] = {
        {{340, 45, 668, 542}, "출고할 메뉴", true,
         {{"NO", 0, L}, {"고객번호", 161, C}, {"남은시간", 109, C}, {"상품명", 230, C}, {"수량", 67, C}, {"check", 0, L},
          {"name", 0, L}, {"in/out", 98, C}, {"요청사항", 310, L}, {"Odd", 0, L}},
         {"0", "포장", "약속", "상태", "메뉴", "번호", "이름", "inout", "요청사항"}},
        {{340, 45, 668, 542}, "출고할 메뉴", false,
         {{"NO", 0, L}, {"고객번호", 145, C}, {"인원", 57, C}, {"경과시간", 70, C}, {"상품명", 267, C}, {"수량", 45, C},
          {"check", 0, L}, {"name", 0, L}, {"좌석", 81, C}, {"Odd", 0, L}},
         {"0", "포장", "약속", "상태", "메뉴", "번호", "이름", "테이블", "inout", "인원"}},
        {{340, 45, 668, 542}, "출고할 메뉴", true,
         {{"NO", 0, L}, {"NO", 37, C}, {"주소", 252, R}, {"남은시간", 98, C}, {"상품명", 222, L}, {"수량", 57, C},
          {"check", 0, L}, {"요청사항", 184, C}, {"주문금액", 82, R}, {"결제", 43, C}, {"name", 0, L}, {"시간", 0, C},
          {"고객번호", 0, L}, {"Odd", 0, L}},
         {"0", "포장", "약속", "상태", "메뉴", "번호", "이름", "inout", "주소", "요청사항", "주문금액", "결제항목"}},
        {{15, 45, 993, 542}, "예약 메뉴", false,
         {{"0", 0, L}, {"NO", 37, C}, {"접수", 0, C}, {"예약일시", 145, C}, {"상태", 0, C}, {"재방문", 0, C},
          {"고객명", 70, C}, {"연락처", 139, C}, {"모임명", 115, C}, {"인원", 132, C}, {"좌석", 64, C}, {"메뉴", 500, L},
          {"요청사항", 220, L}, {"접수자", 80, L}},
         {"0", "포장", "약속", "상태", "메뉴", "번호", "이름", "inout"}},
    };
    frmMain& b = board();
    b.Show();
    // An ASSERT in here leaves only this helper. It ends the column checks of the one list before
    // a column that does not exist is asked for, and the test goes on with the next list.
    auto checkColumns = [](platform::ListView* lv, const std::vector<Col>& cols) {
        ASSERT_EQ(lv->columnCount(), int(cols.size())) << lv->objectName().toStdString();
        for (int c = 0; c < int(cols.size()); ++c) {
            SCOPED_TRACE(lv->objectName().toStdString() + " column " + std::to_string(c));
            EXPECT_EQ(lv->columnHeading(c), QString::fromUtf8(cols[c].heading));
            EXPECT_EQ(lv->columnWidthPx(c), cols[c].width);
            EXPECT_EQ(lv->columnAlign(c), cols[c].align);
        }
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("channel " + std::to_string(i));
        b.JobNO = i;
        // The panels are switched by hand, without the board's own channel change, so that the
        // lists of channel i are really on screen when they are drawn and measured below.
        for (int k = 0; k < 4; ++k) b.picFrame[k]->setVisible(k == i);
        const Channel& ch = channels[i];

        checkColumns(b.L1[i], i == 3 ? leftHidden : left);
        checkColumns(b.L2[i], ch.right);
        ASSERT_EQ(b.L3[i]->columnCount(), ch.hidden.size());
        for (int c = 0; c < ch.hidden.size(); ++c) EXPECT_EQ(b.L3[i]->columnHeading(c), ch.hidden[c]);
        EXPECT_FALSE(shown(b.L3[i]));

        // Places: lists, frames 1 pixel out and 31 up, strips 31 high, headings centred.
        EXPECT_EQ(b.L1[i]->geometry(), QRect(15, 45, 317, 542));
        EXPECT_EQ(b.L2[i]->geometry(), ch.l2);
        // Worked out for channel 0, whose list starts at 340 and is 668 wide: the frame starts at
        // 339 and is 671 wide, the strip 670. For channel 3 the frame starts at 14 and is 996
        // wide.
        EXPECT_EQ(b.B2[i]->geometry(), QRect(ch.l2.x() - 1, 14, ch.l2.width() + 3, 575));
        EXPECT_EQ(b.F2[i]->geometry(), QRect(ch.l2.x() - 1, 14, ch.l2.width() + 2, 31));
        EXPECT_EQ(b.B1[i]->geometry(), QRect(14, 14, 320, 575));
        EXPECT_EQ(b.F1[i]->geometry(), QRect(14, 14, 319, 31));
        EXPECT_EQ(b.B2[i]->borderColor(), QColor(176, 176, 176));
        EXPECT_EQ(b.B2[i]->borderWidth(), 2);
        // Both strips follow one rule: the heading sits in the middle, with the half pixel of an
        // odd remainder dropped, 3 pixels below the top.
        for (auto [strip, head] : {std::pair{b.F1[i], b.LB1[i]}, std::pair{b.F2[i], b.LB2[i]}}) {
            EXPECT_EQ(head->x(), (strip->width() - head->width()) / 2);
            EXPECT_EQ(head->y(), 3);
            EXPECT_EQ(head->palette().color(QPalette::WindowText), QColor(80, 80, 80));
        }
        EXPECT_EQ(b.LB1[i]->text(), "준비할 메뉴");
        EXPECT_EQ(b.LB2[i]->text(), QString::fromUtf8(ch.heading2));
        EXPECT_EQ(shown(b.cob순서[i]), ch.sortBox);
        EXPECT_EQ(b.cob순서[i]->width(), 137);
        // The box is placed by the width of the heading. In a strip of 670 with a heading of 131
        // it starts at 670 - 131 - 7 = 532 and ends at 669, one pixel before the strip's end. The
        // reservations have another heading text, so the check on the end leaves them out.
        EXPECT_EQ(b.cob순서[i]->pos(), QPoint(b.F2[i]->width() - b.LB2[i]->width() - 7, 2));
        if (i != 3) {
            EXPECT_EQ(b.cob순서[i]->x() + 137, b.F2[i]->width() - 1);
        }
        // The reservations use one wide list that starts where the left list would be, so the left
        // list, its strip and its frame are hidden there.
        EXPECT_EQ(shown(b.L1[i]), i != 3);
        EXPECT_EQ(shown(b.F1[i]), i != 3);
        EXPECT_EQ(shown(b.B1[i]), i != 3);
        EXPECT_FALSE(shown(b.picBg[i]));

        // Look: no border, the window's own font family first, 32-pixel rows, coloured headings.
        for (auto* lv : {b.L1[i], b.L2[i]}) {
            SCOPED_TRACE(lv->objectName().toStdString());
            EXPECT_FALSE(lv->hasBorder());
            EXPECT_EQ(lv->font().families().value(0), "Mapo당인리발전소");
            EXPECT_TRUE(lv->font().families().contains("NanumGothic"));
            EXPECT_EQ(lv->rowHeight(), 32);
            EXPECT_TRUE(lib_ListView::IsSubclassed(lv));
        }
        // The hidden list is left out of the special drawing and keeps a different, bold font.
        EXPECT_FALSE(lib_ListView::IsSubclassed(b.L3[i]));
        EXPECT_EQ(b.L3[i]->font().families().value(0), "굴림");
        EXPECT_TRUE(b.L3[i]->font().bold());

        // What the staff see: a row of 32 pixels and the heading colour beside the heading text.
        platform::ListView* lv = b.L2[i];
        // visualRect() gives an empty rectangle for an index that does not exist, so one row is
        // needed to measure its height. Column 1 is used because column 0 has no width.
        lv->addRow("1");
        QApplication::processEvents();
        EXPECT_EQ(lv->visualRect(lv->model()->index(0, 1)).height(), 32);
        const QImage head = lv->header()->grab().toImage();
        // Two pixels right of where column 1 starts and two below the top lies the heading's
        // background, clear of its text.
        EXPECT_EQ(QColor(head.pixel(lv->header()->sectionPosition(1) + 2, 2)), QColor(238, 243, 253));
        lv->clearRows();
    }
}
