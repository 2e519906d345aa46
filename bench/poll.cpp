// One full takeout poll (Load_포장 with its closing count poll: six blocking requests, logging,
// parsing and filling the six views) against the loopback fake shop, with 50, 200, 1000 and 10,000
// takeout orders. In the same iteration the same six replies are fetched with bare libcurl twice:
// a fresh easy handle per POST ("curl_ms", "ratio") and one easy handle reused for the six POSTs of
// the poll, its connection kept alive ("curl1_ms", "ratio_reuse": the goal's baseline). The shop
// keeps connections alive, as a web server in front of the shop's scripts does. BM_ChannelPoll
// does the same for the waiting (1), delivery (2) and reservation (3) loaders with that many entries
// in their own list. BM_Memory gives the resident size after polls of 50 orders, after one of
// 10,000, and after 50 again. BM_ParseAndFill is the parse-and-fill step alone (grids prepared,
// views rebuilt from a reply already in memory), BM_ParseOnly the reading alone. BM_GatewayPoll is
// one takeout poll behind a gateway in front of a hung shop, which answers every request with its
// time-out page (504) once its own wait is over, on a time scale of a tenth: the board waits 1 s
// for a reply (10 s), error pages count as no answer once they held it 200 ms in one poll (2 s),
// and the gateway waits 0 (the shop's own quick error page), 30, 100, 300, 900 or 1500 ms (0.3 s to
// 15 s); "vs_no_answer" is the poll's time over that of a poll against a shop that does not answer.
#include "board/TakeoutOrders.h"
#include "board/frmMain.h"
#include "core/ConfigFile.h"
#include "core/Http.h"
#include "core/StartUp.h"
#include "platform/Form.h"
#include "platform/Http.h"
#include "platform/ListView.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"
#include "support/FakeShopServer.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <curl/curl.h>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <map>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// A takeout list of n orders: two menu lines each, the first with two option groups.
QString TakeoutReply(int n)
{
    QString s = QStringLiteral("allcount[%1]allcount scount[1]scount ycount[2]ycount pcount[3]pcount sbcount[4]sbcount "
                               "fcount[5]fcount")
                    .arg(n);
    for (int i = 0; i < n; ++i) {
        s += QStringLiteral("<menubrrs>num[%1]num daytimes[2026-12-10 %2:%3]daytimes YN[Y]YN timeeffect[%4]timeeffect "
                            "requestname[손님%1]requestname phone[010-1234-%5]phone where[포장]where "
                            "memo[덜 맵게!줄바꿈!수저 2개]memo menus[")
                 .arg(i + 1)
                 .arg(10 + (i * 7) % 12, 2, 10, QLatin1Char('0'))
                 .arg((i * 13) % 60, 2, 10, QLatin1Char('0'))
                 .arg(30 - i % 45)
                 .arg(1000 + i % 9000);
        s += QStringLiteral("<menuliner>\r\n<mnuname>김치찌개</mnuname>\r\n<mnucount>2</mnucount>\r\n<mnuprice>18000</mnuprice>\r\n"
                            "<menubrr>\r\n<field>맵기</field>\r\n<submenu>보통</submenu>\r\n<subprice>+0원</subprice>\r\n"
                            "</menubrr>\r\n<menubrr>\r\n<field>추가</field>\r\n<submenu>치즈</submenu>\r\n"
                            "<subprice>+1,000원</subprice>\r\n<submenu>계란</submenu>\r\n<subprice>+500원</subprice>\r\n"
                            "</menubrr>\r\n</menuliner>\r\n");
        s += QStringLiteral("<menuliner>\r\n<mnuname>메뉴%1</mnuname>\r\n<mnucount>1</mnucount>\r\n<mnuprice>1000</mnuprice>\r\n"
                            "</menuliner>\r\n")
                 .arg(i % 20);
        s += QStringLiteral("]menus</menubrrs>");
    }
    return s;
}

QString Menus(int i)
{
    return QStringLiteral("<menuliner>\r\n<mnuname>삼겹살</mnuname>\r\n<mnucount>2</mnucount>\r\n<mnuprice>30000</mnuprice>\r\n"
                          "<menubrr>\r\n<field>추가</field>\r\n<submenu>된장찌개</submenu>\r\n<subprice>+1,000원</subprice>\r\n"
                          "</menubrr>\r\n</menuliner>\r\n<menuliner>\r\n<mnuname>메뉴%1</mnuname>\r\n<mnucount>1</mnucount>\r\n"
                          "<mnuprice>1000</mnuprice>\r\n</menuliner>\r\n")
        .arg(i % 20);
}

// The list of one of the other channels with n entries, each with two menu lines.
QString ChannelReply(int channel, int n)
{
    QString s;
    if (channel == 1) s = QStringLiteral("allcount[%1]allcount scount[1]scount acount[2]acount hcount[3]hcount fcount[4]fcount").arg(n);
    if (channel == 2)
        s = QStringLiteral("DeliveryYN[Y]DeliveryYN allcount[%1]allcount scount[1]scount ycount[2]ycount ncounts[0]ncounts "
                           "startcount[3]startcount finishcount[4]finishcount")
                .arg(n);
    for (int i = 0; i < n; ++i) {
        const QString day = QStringLiteral("2026-12-10 %1:%2").arg(10 + (i * 7) % 12, 2, 10, QLatin1Char('0')).arg((i * 13) % 60, 2, 10, QLatin1Char('0'));
        const QString party = QStringLiteral("<persontype>1</persontype><sexmale>2</sexmale><sexfemale>%1</sexfemale>").arg(i % 3);
        if (channel == 1)
            s += QStringLiteral("<menubrrs>num[%1]num day[%2]day timeeffect[%3]timeeffect phone[010-1234-%4]phone "
                                "personcount[%5]personcount SelectTable[%6번]SelectTable menus[%7]menus</menubrrs>")
                     .arg(i + 1).arg(day).arg(i % 60).arg(1000 + i).arg(party).arg(i % 12).arg(Menus(i));
        if (channel == 2)
            s += QStringLiteral("<menubrrs>num[%1]num day[2026-12-10]day time[오후 %2시 %3분]time YN[대기]YN timeeffect[%4]timeeffect "
                                "requestname[손님%1]requestname phone[010-1234-%5]phone where[배달]where memo[문 앞에!줄바꿈!벨]memo "
                                "menus[%6]menus address[서울시 마포구 양화로 %1]address totalprice[25,000]totalprice "
                                "deliverytip[3000]deliverytip paytype[%7]paytype</menubrrs>")
                     .arg(i + 1).arg(1 + i % 11).arg(i % 60).arg(i % 90).arg(1000 + i).arg(Menus(i)).arg(i % 3);
        if (channel == 3)
            s += QStringLiteral("<menubrrs>num[%1]num YN[Y]YN requestname[손님%1]requestname requestoz[모임]requestoz table[룸 %2]table "
                                "phone[010-1234-%3]phone personcount[%4]personcount memo[창가!줄바꿈!유아 의자]memo "
                                "checkcount[1]checkcount menu[%5]menu regdates[%6]regdates regdates2[목]regdates2 "
                                "regdates3[10:00]regdates3 regdatess[2026-12-24]regdatess regdatess2[목]regdatess2 "
                                "regdatess3[18:00]regdatess3 ZZimBookingOrderT3[직원]ZZimBookingOrderT3</menubrrs>")
                     .arg(i + 1).arg(i % 9).arg(1000 + i).arg(party).arg(Menus(i)).arg(day);
    }
    return s;
}

const char* ListPath(int channel)
{
    static const char* const paths[4] = {"/vbPHP/toorderloadtavrel.php", "/vbPHP/waitorderloadtavrel.php",
                                         "/vbPHP/deliveryorderloadtavrel.php", "/vbPHP/zzimorderload.php"};
    return paths[channel];
}

// The loopback shop and a loaded board, shared by every case.
struct Bench {
    QTemporaryDir dir;
    fakeshop::FakeShopServer server{0, "127.0.0.1", 1000};
    std::map<int, QString> replies;
    int orders = 0;
    std::map<std::pair<int, int>, QString> channelReplies;   // by channel (1 to 3) and entries
    int busyChannel = 0;                                     // the channel whose list is long now (0: none)
    int busyEntries = 0;

    Bench()
    {
        platform::SetProgramFolder(dir.path());
        StartUp::g_BaseUrl = server.baseUrl();
        StartUp::g_ShopID = QStringLiteral("shop");
        StartUp::g_Password = QStringLiteral("pw1234");
        StartUp::g_Settings = std::make_shared<lib_config::ConfigFile>();
        StartUp::g_Settings->LoadFile(platform::JoinPath(dir.path(), QStringLiteral("Quenal.cfg")));
        platform::SetPlaySoundHookForTest([](const QString&) {});
        for (int n : {50, 200, 1000, 10000}) replies[n] = TakeoutReply(n);
        server.reply("/Admin/functioncheck.php", "takeoutYN[Y]takeoutYN TOTime[15]TOTime");
        server.handle("/vbPHP/toorderloadtavrel.php", [this](const fakeshop::Request&) {
            return fakeshop::Reply(orders ? replies[orders] : QString());
        });
        const char* const small[4] = {nullptr, "allcount[3]allcount", "allcount[2]allcount",
                                      "<menubrrs>1</menubrrs><menubrrs>2</menubrrs>"};
        for (int ch : {1, 2, 3}) {
            for (int n : {50, 200, 1000, 10000}) channelReplies[{ch, n}] = ChannelReply(ch, n);
            server.handle(ListPath(ch), [this, ch, text = QString::fromUtf8(small[ch])](const fakeshop::Request&) {
                return fakeshop::Reply(busyChannel == ch ? channelReplies.at({ch, busyEntries}) : text);
            });
        }
        board().Load();
    }
    static frmMain& board() { return platform::Forms::get<frmMain>(); }
};

Bench& Shared()
{
    static Bench b;
    return b;
}

size_t Sink(char*, size_t size, size_t n, void* out)
{
    static_cast<std::string*>(out)->append(size * n, '\0');
    return size * n;
}

// The POSTs one poll of a channel makes (its own requests, then the four of the count poll), with
// bare libcurl: a fresh handle for each POST, or one handle for all of them (its connection kept).
double CurlPosts(const Bench& b, int channel, bool reuse)
{
    const QString plain = RequestEnvelope();
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    auto body = [&](int ch) {
        if (ch == 2) return plain + "&Optionstring1=1&Optionstring2=" + day + "&Optionstring3=" + day;
        if (ch == 3) return plain + "&day=" + day + "&day2=" + day + "&select=Y";
        return plain;
    };
    std::vector<std::pair<QString, QString>> posts;
    if (channel <= 1) posts.emplace_back(QStringLiteral("/Admin/functioncheck.php"), plain);
    posts.emplace_back(QString::fromLatin1(ListPath(channel)), body(channel));
    for (int ch = 0; ch < 4; ++ch) posts.emplace_back(QString::fromLatin1(ListPath(ch)), body(ch));
    const auto start = Clock::now();
    CURL* shared = reuse ? curl_easy_init() : nullptr;
    for (const auto& [path, text] : posts) {
        const QByteArray url = b.server.url(path).toUtf8();
        const QByteArray bytes = text.toUtf8();
        std::string out;
        CURL* c = reuse ? shared : curl_easy_init();
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, bytes.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(bytes.size()));
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Sink);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &out);
        curl_easy_perform(c);
        if (!reuse) curl_easy_cleanup(c);
    }
    if (shared) curl_easy_cleanup(shared);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The poll's times beside both bare-libcurl baselines, fetched right after each poll.
struct Times {
    double poll = 0, fresh = 0, reused = 0;
    // Adds the poll that began at start; returns its time in seconds.
    double add(Clock::time_point start, const Bench& b, int channel)
    {
        const double t = std::chrono::duration<double>(Clock::now() - start).count();
        poll += t;
        fresh += CurlPosts(b, channel, false);
        reused += CurlPosts(b, channel, true);
        return t;
    }
    void report(benchmark::State& state) const
    {
        const double n = double(state.iterations());
        state.counters["poll_ms"] = poll / n * 1e3;
        state.counters["curl_ms"] = fresh / n * 1e3;
        state.counters["curl1_ms"] = reused / n * 1e3;
        state.counters["ratio"] = poll / fresh;
        state.counters["ratio_reuse"] = poll / reused;
    }
};

// Resident set size of the process, in MB.
double ResidentMB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Runs first, so the 50-order figure is that of a board that never held a long list.
void BM_Memory(benchmark::State& state)
{
    Bench& b = Shared();
    frmMain& f = Bench::board();
    double before = 0, peak = 0, after = 0;
    for (auto _ : state) {
        b.orders = 50;
        for (int i = 0; i < 3; ++i) f.Load_포장();
        before = ResidentMB();
        b.orders = 10000;
        f.Load_포장();
        peak = ResidentMB();
        b.orders = 50;
        for (int i = 0; i < 3; ++i) f.Load_포장();
        after = ResidentMB();
    }
    state.counters["rss_50_MB"] = before;
    state.counters["rss_10000_MB"] = peak;
    state.counters["rss_back_to_50_MB"] = after;
    state.counters["rss_kept_MB"] = after - before;
}
BENCHMARK(BM_Memory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Poll(benchmark::State& state)
{
    Bench& b = Shared();
    b.orders = int(state.range(0));
    frmMain& f = Bench::board();
    f.Load_포장();   // the first poll logs the whole replies; steady state logs the short lines
    Times times;
    for (auto _ : state) {
        const auto start = Clock::now();
        f.Load_포장();
        state.SetIterationTime(times.add(start, b, 0));
    }
    times.report(state);
    state.counters["rows"] = f.L2[0]->rowCount();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(b.replies[b.orders].toUtf8().size()) * 2);
}
BENCHMARK(BM_Poll)->Arg(50)->Arg(200)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ChannelPoll(benchmark::State& state)
{
    Bench& b = Shared();
    const int channel = int(state.range(0));
    b.orders = 0;
    b.busyChannel = channel;
    b.busyEntries = int(state.range(1));
    frmMain& f = Bench::board();
    auto load = [&] {
        if (channel == 1) f.Load_웨이팅();
        if (channel == 2) f.Load_배달();
        if (channel == 3) f.Load_예약();
    };
    load();   // the first poll logs the whole replies; steady state logs the short lines
    Times times;
    for (auto _ : state) {
        const auto start = Clock::now();
        load();
        state.SetIterationTime(times.add(start, b, channel));
    }
    // The rows the polls built, before the short list below replaces them.
    const int rows = f.L2[std::size_t(channel)]->rowCount();
    b.busyChannel = 0;
    load();   // back to the short list, so the next case starts from the same board
    times.report(state);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ChannelPoll)
    ->ArgsProduct({{1, 2, 3}, {50, 200, 1000, 10000}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ParseAndFill(benchmark::State& state)
{
    Bench& b = Shared();
    const QString& reply = b.replies[int(state.range(0))];
    frmMain& f = Bench::board();
    for (auto _ : state) {
        f.PrepareTakeoutGrids();
        f.ShowTakeoutOrders(reply);
    }
    state.counters["rows"] = f.L2[0]->rowCount();
}
BENCHMARK(BM_ParseAndFill)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ParseOnly(benchmark::State& state)
{
    const QString& reply = Shared().replies[int(state.range(0))];
    for (auto _ : state) {
        auto orders = takeout::ReadOrders(reply);
        takeout::SortByDaytimes(orders);
        benchmark::DoNotOptimize(takeout::BuildViews(orders, false));
        benchmark::DoNotOptimize(takeout::BuildViews(orders, true));
    }
}
BENCHMARK(BM_ParseOnly)->Arg(1000)->Unit(benchmark::kMillisecond);

// The scaled limits of BM_GatewayPoll.
platform::HttpLimits GatewayLimits()
{
    platform::HttpLimits l;
    l.resolveMs = l.connectMs = l.sendMs = l.receiveMs = l.waitMs = 1000;
    l.slowPagesMs = 200;
    return l;
}

// One takeout poll against a stand-in shop that gives every request this reply; its time in
// seconds and the requests that reached the stand-in (attempts included).
std::pair<double, int> PollBehind(const fakeshop::Reply& reply)
{
    Bench& b = Shared();
    b.orders = 50;
    const platform::ScopedHttpLimits limits(GatewayLimits());
    fakeshop::FakeShopServer gateway;
    gateway.fallback([reply](const fakeshop::Request&) { return reply; });
    const QString shop = StartUp::g_BaseUrl;
    StartUp::g_BaseUrl = gateway.baseUrl();
    QCoreApplication::processEvents();   // a poll starts after the window's events ran
    const auto start = Clock::now();
    Bench::board().Load_포장();
    const double t = std::chrono::duration<double>(Clock::now() - start).count();
    StartUp::g_BaseUrl = shop;
    const int reached = int(gateway.requests().size());
    gateway.stop();
    QCoreApplication::processEvents();
    return {t, reached};
}

// A poll against a shop that does not answer: the measure of the gateway polls.
double NoAnswerPoll()
{
    static const double t = PollBehind(fakeshop::Reply::Hang()).first;
    return t;
}

void BM_GatewayPoll(benchmark::State& state)
{
    const int wait = int(state.range(0));
    const fakeshop::Reply reply =
        wait == 0 ? fakeshop::Reply(500, "<html>500 Internal Server Error</html>")
                  : fakeshop::Reply(504, "<html><h1>504 Gateway Time-out</h1></html>").after(wait);
    double total = 0;
    int reached = 0;
    for (auto _ : state) {
        const auto [t, n] = PollBehind(reply);
        state.SetIterationTime(t);
        total += t;
        reached = n;
    }
    const double poll = total / double(state.iterations());
    state.counters["poll_ms"] = poll * 1e3;
    state.counters["no_answer_ms"] = NoAnswerPoll() * 1e3;
    state.counters["vs_no_answer"] = poll / NoAnswerPoll();
    state.counters["requests"] = reached;
}
BENCHMARK(BM_GatewayPoll)
    ->Arg(0)->Arg(30)->Arg(100)->Arg(300)->Arg(900)->Arg(1500)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::Forms::clear();
    return 0;
}
