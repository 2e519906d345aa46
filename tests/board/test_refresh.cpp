// The refresh cycle: the count poll's four requests, their log lines by phase, the counts it
// stores, the alert sound, the timer's tick and when the counts reach the tabs.
#include "ServedBoard.h"
#include "platform/DatePicker.h"
#include "platform/ListView.h"
#include "platform/Http.h"
#include "platform/PanelButton.h"
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <chrono>
#include <mutex>

using boardtest::Counts;
using fakeshop::Reply;
using boardtest::ServedBoardTest;

namespace {

const QString kTO = QStringLiteral("/vbPHP/toorderloadtavrel.php");
const QString kWait = QStringLiteral("/vbPHP/waitorderloadtavrel.php");
const QString kDelivery = QStringLiteral("/vbPHP/deliveryorderloadtavrel.php");
const QString kZZim = QStringLiteral("/vbPHP/zzimorderload.php");
const QString kCheck = QStringLiteral("/Admin/functioncheck.php");

class RefreshTest : public ServedBoardTest {};

} // namespace

TEST_F(RefreshTest, CountPollSendsFourRequestsAndLogsEachPhaseByItsPreviousReply)
{
    frmMain& b = load();
    b.배달기간선택 = 2;
    b.배달_기간[0]->setValue(QDate(2026, 12, 1));
    b.배달_기간[1]->setValue(QDate(2026, 12, 31));
    b.배달_기간2[0]->setValue(QDate(2026, 11, 30));
    b.배달_기간2[1]->setValue(QDate(2027, 1, 2));
    server.reply(kTO, "allcount[4]allcount");
    server.reply(kWait, "allcount[2]allcount");
    server.reply(kDelivery, "allcount[7]allcount");
    server.reply(kZZim, "<menubrrs>a</menubrrs>");
    forget();

    b.Load_Count();

    // One request each, in this order, with these bodies.
    const auto got = server.requests();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].path, kTO);
    EXPECT_EQ(got[1].path, kWait);
    EXPECT_EQ(got[2].path, kDelivery);
    EXPECT_EQ(got[3].path, kZZim);
    EXPECT_EQ(got[0].body, "ID=shop&PassWord=pw1234");
    EXPECT_EQ(got[1].body, "ID=shop&PassWord=pw1234");
    EXPECT_EQ(got[2].body, "ID=shop&PassWord=pw1234&Optionstring1=3&Optionstring2=2026-12-01&Optionstring3=2026-12-31");
    EXPECT_EQ(got[3].body, "ID=shop&PassWord=pw1234&day=2026-11-30&day2=2027-01-02&select=Y");

    // Every reply differs from its phase's previous one: the request line (password masked) to the
    // main log and, with the reply, to "_WinHttp_1".
    const QString lines[4] = {
        "Load_포장(Count) ... " + url(kTO) + "?ID=shop&PassWord=****",
        "Load_웨이팅(Count) ... " + url(kWait) + "?ID=shop&PassWord=****",
        "Load_배달(Count) ... " + url(kDelivery) +
            "?ID=shop&PassWord=****&Optionstring1=3&Optionstring2=2026-12-01&Optionstring3=2026-12-31",
        "Load_예약(Count) ... " + url(kZZim) + "?ID=shop&PassWord=****&day=2026-11-30&day2=2027-01-02&select=Y"};
    EXPECT_EQ(plainLog(), lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n" + lines[3] + "\r\n");
    EXPECT_EQ(plainLog("_WinHttp_1"),
              lines[0] + "\r\nLoad_포장(Count) ... ResponseStr:\r\nallcount[4]allcount\r\n" +
              lines[1] + "\r\nLoad_웨이팅(Count) ... ResponseStr:\r\nallcount[2]allcount\r\n" +
              lines[2] + "\r\nLoad_배달(Count) ... ResponseStr:\r\nallcount[7]allcount\r\n" +
              lines[3] + "\r\nLoad_예약(Count) ... ResponseStr:\r\n<menubrrs>a</menubrrs>\r\n");
    EXPECT_EQ(StartUp::g_LastReplyTOCount, "allcount[4]allcount");
    EXPECT_EQ(StartUp::g_LastReplyZZimCount, "<menubrrs>a</menubrrs>");

    // The same replies again: one short line per phase, nothing in the main log, and the replies
    // are still read.
    b.ChannelCount = {0, 0, 0, 0};
    forget();
    b.Load_Count();
    EXPECT_EQ(plainLog(), "");
    static const QRegularExpression same(
        "^Load_(포장|웨이팅|배달|예약)\\(Count\\) \\.\\.\\. ResponseStr: 직전과 동일\\. \\d+ms 걸림\\.$");
    const QStringList w1 = plainLog("_WinHttp_1").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(w1.size(), 4);
    const char* order[4] = {"포장", "웨이팅", "배달", "예약"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(same.match(w1[i]).hasMatch()) << w1[i].toStdString();
        EXPECT_TRUE(w1[i].startsWith(QStringLiteral("Load_") + QString::fromUtf8(order[i]))) << w1[i].toStdString();
    }
    EXPECT_EQ(b.ChannelCount, (std::array<int, 4>{4, 2, 7, 1}));
    EXPECT_EQ(server.requests().size(), 4u);

    // The password is in no log at all.
    for (const QString& ch : {QString(), QStringLiteral("_WinHttp_1"), QStringLiteral("_XmlHttp")})
        EXPECT_FALSE(testenv::ReadLog(ch).contains("pw1234")) << ch.toStdString();
}

TEST_F(RefreshTest, AnEmptyReplyEqualsTheEmptyStoreAtFirst)
{
    frmMain& b = load();
    StartUp::g_LastReplyWaitCount.clear();
    server.reply(kWait, "");
    forget();
    b.Load_Count();
    EXPECT_FALSE(plainLog().contains("Load_웨이팅(Count)"));
    EXPECT_TRUE(plainLog("_WinHttp_1").contains("Load_웨이팅(Count) ... ResponseStr: 직전과 동일. "));
    EXPECT_EQ(StartUp::g_LastReplyWaitCount, "");
}

TEST_F(RefreshTest, CountsByEachChannelsRule)
{
    struct Case {
        const char* what;
        int channel;
        Reply reply;
        int want;   // from a previous count of 9
    };
    const Case cases[] = {
        {"takeout number", 0, "allcount[5]allcount", 5},
        {"takeout missing field keeps the count", 0, "scount[3]scount", 9},
        {"takeout empty value is 0", 0, "allcount[]allcount", 0},
        {"takeout lenient reading", 0, "allcount[12개]allcount", 12},
        {"waiting number", 1, "allcount[3]allcount", 3},
        {"waiting missing field keeps the count", 1, "", 9},
        {"waiting empty value is 0", 1, "allcount[]allcount", 0},
        {"delivery number", 2, "allcount[6]allcount", 6},
        {"delivery non-numeric keeps the count", 2, "allcount[12개]allcount", 9},
        {"delivery empty value keeps the count", 2, "allcount[]allcount", 9},
        {"delivery missing field keeps the count", 2, "", 9},
        {"reservations count their records", 3, "<menubrrs>1</menubrrs><menubrrs>2</menubrrs><menubrrs>3</menubrrs>", 3},
        {"reservations without records", 3, "목록없음", 0},
        {"reservations empty answer", 3, "", 0},
        // No answer, an error page of the server included, is -1 on every channel: the tabs' sign
        // that the poll failed.
        {"takeout error page", 0, boardtest::ErrorPage(), -1},
        {"waiting error page", 1, boardtest::ErrorPage(), -1},
        {"delivery error page", 2, boardtest::ErrorPage(), -1},
        {"reservations error page", 3, boardtest::ErrorPage(), -1},
        {"takeout not found", 0, Reply(404, "allcount[5]allcount"), -1},
        {"waiting no answer", 1, Reply::Close(), -1},
    };
    frmMain& b = load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QCoreApplication::processEvents();   // a server that gave no answer is asked again
        server.reply(boardtest::kListPath[c.channel], c.reply);
        b.ChannelCount[std::size_t(c.channel)] = 9;
        b.Load_Count();
        EXPECT_EQ(b.ChannelCount[std::size_t(c.channel)], c.want);
        b.Init_CMD();
        EXPECT_TRUE(b.CMD[c.channel]->caption().endsWith(QStringLiteral("\r\n( %1 )").arg(c.want)));
    }
}

TEST_F(RefreshTest, FailedReservationPollShowsMinusOneOnItsTabAtTheNextCaptionRefresh)
{
    frmMain& b = load();
    server.reply(kZZim, "<menubrrs>1</menubrrs><menubrrs>2</menubrrs>");
    b.Load_Count();
    b.Init_CMD();
    EXPECT_EQ(b.CMD[3]->caption(), "예  약\r\n( 2 )");

    // The server stops answering the reservation list: the count poll stores -1, which the tab
    // shows only once the captions are refreshed.
    server.reply(kZZim, fakeshop::Reply::Close());
    b.Load_Count();
    EXPECT_EQ(b.ChannelCount[3], -1);
    EXPECT_EQ(b.CMD[3]->caption(), "예  약\r\n( 2 )");
    b.Init_CMD();
    EXPECT_EQ(b.CMD[3]->caption(), "예  약\r\n( -1 )");
}

TEST_F(RefreshTest, AlertSoundStartsOncePerCycleWhileAnyListIsFlagged)
{
    frmMain& b = load();
    const QString wav = path("sound/접수.wav");

    // Two flagged replies, one of them twice: one start.
    server.reply(kTO, "allcount[1]allcount[알림해라][알림해라]");
    server.reply(kDelivery, "allcount[1]allcount[알림해라]");
    forget();
    b.Load_Count();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], wav);

    // The server keeps the mark: it starts again in the next cycle (the replies are unchanged).
    b.Load_Count();
    EXPECT_EQ(played.size(), 2u);

    // Marks in the reservation list count too.
    server.reply(kTO, "allcount[1]allcount");
    server.reply(kDelivery, "allcount[1]allcount");
    server.reply(kZZim, "<menubrrs>x</menubrrs>[알림해라]");
    forget();
    b.Load_Count();
    EXPECT_EQ(played.size(), 1u);

    // No mark anywhere: nothing.
    server.reply(kZZim, "목록없음");
    forget();
    b.Load_Count();
    EXPECT_TRUE(played.empty());

    // A missing sound file plays nothing and logs nothing.
    QFile::remove(wav);
    server.reply(kWait, "allcount[1]allcount[알림해라]");
    forget();
    b.Load_Count();
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(plainLog(), "Load_웨이팅(Count) ... " + url(kWait) + "?ID=shop&PassWord=****\r\n");
}

TEST_F(RefreshTest, NoAnswerMarksTheCountsAndIsNeverTheSameAsBefore)
{
    frmMain& b = load();
    server.reply(kTO, "allcount[3]allcount");
    server.reply(kWait, "allcount[2]allcount");
    server.reply(kDelivery, "allcount[4]allcount");
    server.reply(kZZim, "<menubrrs>1</menubrrs>");
    b.Load_Count();
    ASSERT_EQ(b.ChannelCount, (std::array<int, 4>{3, 2, 4, 1}));
    const QString deliveryCount = StartUp::g_LastReplyDeliveryCount;

    // The server answers with an error page (whose alert mark rings nothing), then not at all.
    bool first = true;
    for (const Reply& failure : {boardtest::ErrorPage().withStatus(503), Reply::Close()}) {
        SCOPED_TRACE(failure.status);
        QCoreApplication::processEvents();
        server.reply(kTO, failure);
        server.reply(kWait, failure);
        server.reply(kDelivery, failure);
        server.reply(kZZim, failure);
        forget();
        b.Load_Count();
        EXPECT_EQ(b.ChannelCount, (std::array<int, 4>{-1, -1, -1, -1}));
        EXPECT_TRUE(played.empty());
        // Each poll is logged whole (what came, with the status of an error page), never as the
        // same as before; the main log has the request lines of the first poll without an answer
        // only. The stores keep the last answer.
        EXPECT_EQ(plainLog().count("(Count) ... " + url("/")), first ? 4 : 0);
        EXPECT_EQ(plainLog("_WinHttp_1").count("(Count) ... " + url("/")), 4);
        EXPECT_EQ(plainLog("_WinHttp_1").count("직전과 동일"), 0);
        first = false;
        if (failure.fault == Reply::Fault::None) {
            EXPECT_TRUE(plainLog("_WinHttp_1").contains("Load_포장(Count) ... ResponseStr (503):\r\n" +
                                                        boardtest::ErrorPageText() + "\r\n"));
        }
        EXPECT_EQ(StartUp::g_LastReplyTOCount, "allcount[3]allcount");
        EXPECT_EQ(StartUp::g_LastReplyDeliveryCount, deliveryCount);
    }

    // Answered again, as before: the first answers are logged whole, the next ones as the same.
    QCoreApplication::processEvents();
    server.reply(kTO, "allcount[3]allcount");
    server.reply(kWait, "allcount[2]allcount");
    server.reply(kDelivery, "allcount[4]allcount");
    server.reply(kZZim, "<menubrrs>1</menubrrs>");
    forget();
    b.Load_Count();
    EXPECT_EQ(b.ChannelCount, (std::array<int, 4>{3, 2, 4, 1}));
    EXPECT_EQ(plainLog().count("(Count) ... " + url("/")), 4);
    EXPECT_EQ(plainLog("_WinHttp_1").count("직전과 동일"), 0);
    forget();
    b.Load_Count();
    EXPECT_EQ(plainLog(), "");
    EXPECT_EQ(plainLog("_WinHttp_1").count("직전과 동일"), 4);
}

TEST_F(RefreshTest, TickRunsTheCurrentChannelsLoaderOnly)
{
    frmMain& b = load();
    server.reply(kTO, Counts(1) + boardtest::Order("7", "2026-12-10 15:30", "5", "손님", "010", "포장", "",
                                                   boardtest::Line("라면", "1")));

    // Takeout: its two requests, then the four of the count poll.
    b.JobNO = 0;
    forget();
    b.Timer_Refresh_Timer();
    EXPECT_EQ(server.count(kCheck), 1);
    EXPECT_EQ(server.count(kTO), 2);
    EXPECT_EQ(server.count(kWait), 1);
    EXPECT_EQ(server.count(kDelivery), 1);
    EXPECT_EQ(server.count(kZZim), 1);
    EXPECT_EQ(b.L2[0]->rowCount(), 1);

    // Another channel: the takeout loader does not run, so its list is not rebuilt.
    server.reply(kTO, Counts(0));
    for (int ch : {1, 2, 3}) {
        SCOPED_TRACE(ch);
        b.JobNO = ch;
        forget();
        b.Timer_Refresh_Timer();
        EXPECT_LE(server.count(kTO), 1);
        EXPECT_EQ(b.L2[0]->rowCount(), 1);
    }

    // No channel at all: nothing.
    b.JobNO = 7;
    forget();
    b.Timer_Refresh_Timer();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(RefreshTest, TickDoesNothingWhileABoardActionRuns)
{
    frmMain& b = load();
    b.JobNO = 0;
    forget();
    {
        frmMain::Busy action(b);
        EXPECT_TRUE(b.busy());
        b.Timer_Refresh_Timer();
        EXPECT_TRUE(server.requests().empty());
    }
    EXPECT_FALSE(b.busy());
    b.Timer_Refresh_Timer();
    EXPECT_EQ(server.count(kCheck), 1);
}

TEST_F(RefreshTest, CountsOfOtherChannelsReachTheirTabsAtTheNextInitCmd)
{
    server.reply(kTO, Counts(2));
    server.reply(kWait, "allcount[5]allcount");
    server.reply(kDelivery, "allcount[6]allcount");
    server.reply(kZZim, "<menubrrs>1</menubrrs><menubrrs>2</menubrrs>");
    frmMain& b = load();

    // The load's takeout loader showed its own count; the count poll after it stored the others.
    EXPECT_EQ(b.CMD[0]->caption(), "포  장\r\n( 2 )");
    EXPECT_EQ(b.CMD[1]->caption(), "웨이팅\r\n( 0 )");
    EXPECT_EQ(b.CMD[2]->caption(), "배  달\r\n( 0 )");
    EXPECT_EQ(b.CMD[3]->caption(), "예  약\r\n( 0 )");
    EXPECT_EQ(b.ChannelCount, (std::array<int, 4>{2, 5, 6, 2}));

    // The next loader run shows them.
    server.reply(kWait, "allcount[8]allcount");
    b.Load_포장();
    EXPECT_EQ(b.CMD[1]->caption(), "웨이팅\r\n( 5 )");
    EXPECT_EQ(b.CMD[2]->caption(), "배  달\r\n( 6 )");
    EXPECT_EQ(b.CMD[3]->caption(), "예  약\r\n( 2 )");
    EXPECT_EQ(b.ChannelCount[1], 8);

    // So does an activation of the board.
    b.Activate();
    EXPECT_EQ(b.CMD[1]->caption(), "웨이팅\r\n( 8 )");
}

TEST_F(RefreshTest, AServerThatHangsCostsAPollOneRequestsAttempts)
{
    // The takeout poll asks: the functions, the list, then the four counts (the list again first).
    struct Case {
        const char* what;
        QString hangs;
        QStringList notSent;   // the paths of the requests the poll does not send
    };
    const Case cases[] = {
        {"the functions hang", kCheck, {kTO, kTO, kWait, kDelivery, kZZim}},
        {"the list hangs", kTO, {kTO, kWait, kDelivery, kZZim}},
    };
    frmMain& b = load();
    b.JobNO = 0;
    const QString order = Counts(1) + boardtest::Order("7", "2026-12-10 15:30", "5", "손님", "010", "포장", "",
                                                       boardtest::Line("라면", "1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.reply(kCheck, "takeoutYN[Y]takeoutYNTOTime[15]TOTime");
        server.reply(kTO, order);
        b.Timer_Refresh_Timer();
        ASSERT_EQ(b.L2[0]->rowCount(), 1);
        QCoreApplication::processEvents();

        platform::HttpLimits l;
        l.resolveMs = l.connectMs = l.sendMs = l.receiveMs = l.waitMs = 200;
        platform::ScopedHttpLimits limits(l);
        server.reply(c.hangs, Reply::Hang());
        forget();
        b.Timer_Refresh_Timer();

        // The hanging request's three attempts, and nothing more in this poll.
        EXPECT_EQ(server.count(c.hangs), 3);
        EXPECT_EQ(server.requests().size(), c.hangs == kCheck ? 3u : 4u);
        // Its attempts are logged; each request not sent writes one line saying so and why, and
        // claims no attempt.
        const QString xml = plainLog("_XmlHttp");
        EXPECT_EQ(xml.count("GetWinHttp ... <실패2>: "), 3);
        EXPECT_EQ(xml.count("GetWinHttp ... 재시도"), 2);
        EXPECT_EQ(xml.count("ms 걸림. " + url(c.hangs) + "?ID=shop&PassWord=****"), 3);
        {
            const QStringList lines = testenv::LogEntries(testenv::ReadLog(QStringLiteral("_XmlHttp")));
            QStringList notSent;
            for (const QString& line : lines)
                if (line.startsWith("GetWinHttp ... <보내지 않음>: 서버가 직전 요청에 응답하지 않음 ("))
                    notSent << line.mid(line.indexOf("). http") + 3).section('?', 0, 0);
            QStringList want;
            for (const QString& p : c.notSent) want << url(p);
            EXPECT_EQ(notSent, want);
        }
        // And the board shows what it showed, its tab saying the poll failed.
        EXPECT_EQ(b.L2[0]->rowCount(), 1);
        EXPECT_EQ(b.lbl포장_갯수[0]->text(), "1");
        EXPECT_EQ(b.CMD[0]->caption(), "포  장\r\n( -1 )");
        EXPECT_TRUE(plainLog().contains("Load_포장(1) ... " + url(kTO) + "?ID=shop&PassWord=****\r\n"));

        // The server is back: the next tick, after the window's events ran, asks it afresh.
        server.reply(kCheck, "takeoutYN[Y]takeoutYNTOTime[15]TOTime");
        server.reply(kTO, order);
        QCoreApplication::processEvents();
        forget();
        b.Timer_Refresh_Timer();
        EXPECT_EQ(server.count(kCheck), 1);
        EXPECT_EQ(server.count(kTO), 2);
        EXPECT_EQ(server.requests().size(), 6u);
        EXPECT_EQ(b.L2[0]->rowCount(), 1);
        EXPECT_EQ(b.lbl포장_갯수[0]->text(), "1");
    }
}

TEST_F(RefreshTest, BehindAGatewayAPollWaitsNoMoreRequestsThanAgainstAServerThatDoesNotAnswer)
{
    // A gateway in front of a hung shop answers each request with its time-out page once its own
    // wait is over. Its wait is the board's clock moved on as it answers, far beyond what a busy
    // machine adds: error pages that held the board 10 s in all, in one poll, count as no answer.
    // A shop that does not answer is waited out for real, on short limits. The takeout poll sends
    // six requests.
    platform::HttpLimits pages;
    pages.resolveMs = pages.connectMs = pages.sendMs = pages.receiveMs = pages.waitMs = 30000;
    pages.slowPagesMs = 10000;
    platform::HttpLimits silence = pages;
    silence.resolveMs = silence.connectMs = silence.sendMs = silence.receiveMs = silence.waitMs = 400;
    const Reply timeoutPage(504, QStringLiteral("<html><center><h1>504 Gateway Time-out</h1></center></html>"));
    struct Case {
        const char* what;
        Reply reply;      // to every request the gateway passes on
        int waitedMs;     // the gateway's wait before each page, on the board's clock
        bool answers;     // false: the board's own limits end each attempt
        int reached;      // requests (attempts included) that reached it in one poll
        int notSent;      // the poll's requests not sent
    };
    const Case cases[] = {
        // The measure: a shop that does not answer costs a poll one request's three attempts.
        {"no answer at all", Reply::Hang(), 0, false, 3, 5},
        {"a gateway that waits longer than the board", Reply(timeoutPage).after(4000), 0, false, 3, 5},
        {"a gateway's time-out page after 15 s", timeoutPage, 15000, true, 1, 5},
        {"time-out pages after 6 s: two add up", timeoutPage, 6000, true, 2, 4},
        // The shop's own error pages come at once: the poll's other requests go.
        {"quick error pages", boardtest::ErrorPage(), 0, true, 6, 0},
    };
    frmMain& b = load();
    const QString order = Counts(1) + boardtest::Order("7", "2026-12-10 15:30", "5", "손님", "010", "포장", "",
                                                       boardtest::Line("라면", "1"));
    server.reply(kTO, order);
    b.Timer_Refresh_Timer();
    ASSERT_EQ(b.L2[0]->rowCount(), 1);
    const QString shop = StartUp::g_BaseUrl;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScopedHttpLimits limits(c.answers ? pages : silence);
        fakeshop::FakeShopServer gateway;
        gateway.fallback([reply = c.reply, waited = c.waitedMs](const fakeshop::Request&) {
            // The board waits in its request meanwhile; its limits are longer than the gateway's wait.
            if (waited) platform::AdvanceTickForTest(waited);
            return reply;
        });
        StartUp::g_BaseUrl = gateway.baseUrl();
        // Two ticks: the second one is no "same as before" of the first.
        for (int tick = 0; tick < 2; ++tick) {
            SCOPED_TRACE(tick);
            QCoreApplication::processEvents();   // the window's events ran between the ticks
            gateway.clearRequests();
            forget();
            b.Timer_Refresh_Timer();
            EXPECT_EQ(int(gateway.requests().size()), c.reached);
            EXPECT_EQ(plainLog("_XmlHttp").count("GetWinHttp ... <보내지 않음>: "), c.notSent);
            EXPECT_EQ(plainLog("_WinHttp_1").count("직전과 동일"), 0);
            // The board shows what it showed, its tab saying the poll failed.
            EXPECT_EQ(b.L2[0]->rowCount(), 1);
            EXPECT_EQ(b.lbl포장_갯수[0]->text(), "1");
            EXPECT_EQ(b.CMD[0]->caption(), "포  장\r\n( -1 )");
        }
        gateway.stop();
        StartUp::g_BaseUrl = shop;
        QCoreApplication::processEvents();
        b.Timer_Refresh_Timer();
        EXPECT_EQ(b.CMD[0]->caption(), "포  장\r\n( 1 )");
    }
}

TEST_F(RefreshTest, InputQueuedDuringAPollRunsBeforeTheNextTick)
{
    frmMain& b = load();
    b.JobNO = 0;
    using Clock = std::chrono::steady_clock;
    std::mutex m;
    std::vector<std::pair<QString, Clock::time_point>> events;   // requests and the click, as they came
    auto record = [&](const QString& what) {
        std::lock_guard<std::mutex> lock(m);
        events.emplace_back(what, Clock::now());
    };

    QPushButton button("확인");
    button.resize(80, 30);
    button.show();
    QObject::connect(&button, &QPushButton::clicked, [&] { record("click"); });

    // The poll's first request is slower than the timer's interval; the staff click meanwhile.
    const int intervalMs = 150;
    int checks = 0;
    server.handle(kCheck, [&](const fakeshop::Request&) {
        record("check");
        Reply r("takeoutYN[Y]takeoutYNTOTime[15]TOTime");
        if (++checks == 1) {
            testenv::PostClick(&button, 10, 10);
            r.after(2 * intervalMs + 100);
        }
        return r;
    });
    for (const QString& path : {kTO, kWait, kDelivery, kZZim})
        server.handle(path, [&, path](const fakeshop::Request&) {
            record(path);
            return Reply("allcount[0]allcount");
        });

    b.Timer_Refresh->setInterval(intervalMs);
    b.Timer_Refresh->start();
    for (int i = 0; i < 2000; ++i) {
        {
            std::lock_guard<std::mutex> lock(m);
            if (std::count_if(events.begin(), events.end(), [](const auto& e) { return e.first == "check"; }) >= 2) break;
        }
        platform::Delay(5);
    }
    b.Timer_Refresh->stop();

    std::lock_guard<std::mutex> lock(m);
    QStringList order;
    for (const auto& e : events) order << e.first;
    ASSERT_GE(order.size(), 8) << order.join(", ").toStdString();
    // One whole poll, then the click, then the next tick's first request.
    EXPECT_EQ(order.mid(0, 8), (QStringList{"check", kTO, kTO, kWait, kDelivery, kZZim, "click", "check"}))
        << order.join(", ").toStdString();
    // The next tick came a whole interval after the poll's last request (timers may fire a
    // little early, never much).
    const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(events[7].second - events[5].second);
    EXPECT_GE(gap.count(), intervalMs * 9 / 10);
}

TEST_F(RefreshTest, TickOnEachChannelSendsItsRequestsThenTheCountPollAndCanRing)
{
    const QString check = kCheck;
    struct Case {
        int channel;
        std::vector<QString> paths;
    };
    const Case cases[] = {
        {0, {check, kTO, kTO, kWait, kDelivery, kZZim}},
        {1, {check, kWait, kTO, kWait, kDelivery, kZZim}},
        {2, {kDelivery, kTO, kWait, kDelivery, kZZim}},
        {3, {kZZim, kTO, kWait, kDelivery, kZZim}},
    };
    frmMain& b = load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        b.JobNO = c.channel;
        server.reply(kTO, Counts(1));
        forget();
        b.Timer_Refresh_Timer();
        std::vector<QString> got;
        for (const auto& r : server.requests()) got.push_back(r.path);
        EXPECT_EQ(got, c.paths);
        EXPECT_TRUE(played.empty());

        // A new takeout order flagged by the server rings whatever channel is on show.
        server.reply(kTO, Counts(1) + "[알림해라]");
        forget();
        b.Timer_Refresh_Timer();
        EXPECT_EQ(played.size(), 1u);
    }
}
