// One full takeout poll (Load_포장 with its closing count poll: six blocking requests, logging,
// parsing and filling the six views) against the loopback fake shop, with 50, 200 and 1000 takeout
// orders. In the same iteration the same six replies are fetched with bare libcurl POSTs (a fresh
// easy handle each, as the console's transport does), so "ratio" is the console's poll time over
// the plain transfer time of the same bytes. BM_ParseAndFill is the parse-and-fill step alone
// (grids prepared, views rebuilt from a reply already in memory), BM_ParseOnly the reading alone.
#include "board/TakeoutOrders.h"
#include "board/frmMain.h"
#include "core/ConfigFile.h"
#include "core/Http.h"
#include "core/StartUp.h"
#include "platform/Form.h"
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

// The loopback shop and a loaded board, shared by every case.
struct Bench {
    QTemporaryDir dir;
    fakeshop::FakeShopServer server;
    std::map<int, QString> replies;
    int orders = 0;

    Bench()
    {
        platform::SetProgramFolder(dir.path());
        StartUp::g_BaseUrl = server.baseUrl();
        StartUp::g_ShopID = QStringLiteral("shop");
        StartUp::g_Password = QStringLiteral("pw1234");
        StartUp::g_Settings = std::make_shared<lib_config::ConfigFile>();
        StartUp::g_Settings->LoadFile(platform::JoinPath(dir.path(), QStringLiteral("Quenal.cfg")));
        platform::SetPlaySoundHookForTest([](const QString&) {});
        for (int n : {50, 200, 1000}) replies[n] = TakeoutReply(n);
        server.reply("/Admin/functioncheck.php", "takeoutYN[Y]takeoutYN TOTime[15]TOTime");
        server.handle("/vbPHP/toorderloadtavrel.php", [this](const fakeshop::Request&) {
            return fakeshop::Reply(orders ? replies[orders] : QString());
        });
        server.reply("/vbPHP/waitorderloadtavrel.php", "allcount[3]allcount");
        server.reply("/vbPHP/deliveryorderloadtavrel.php", "allcount[2]allcount");
        server.reply("/vbPHP/zzimorderload.php", "<menubrrs>1</menubrrs><menubrrs>2</menubrrs>");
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

// The same six POSTs the poll makes, with bare libcurl.
double CurlSixPosts(const Bench& b)
{
    const QString plain = RequestEnvelope();
    const QString day = QDate(2026, 12, 10).toString(QStringLiteral("yyyy-MM-dd"));
    const std::pair<const char*, QString> posts[6] = {
        {"/Admin/functioncheck.php", plain},
        {"/vbPHP/toorderloadtavrel.php", plain},
        {"/vbPHP/toorderloadtavrel.php", plain},
        {"/vbPHP/waitorderloadtavrel.php", plain},
        {"/vbPHP/deliveryorderloadtavrel.php",
         plain + "&Optionstring1=1&Optionstring2=" + day + "&Optionstring3=" + day},
        {"/vbPHP/zzimorderload.php", plain + "&day=" + day + "&day2=" + day + "&select=Y"},
    };
    const auto start = Clock::now();
    for (const auto& [path, body] : posts) {
        const QByteArray url = b.server.url(QString::fromLatin1(path)).toUtf8();
        const QByteArray bytes = body.toUtf8();
        std::string out;
        CURL* c = curl_easy_init();
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, bytes.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(bytes.size()));
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Sink);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &out);
        curl_easy_perform(c);
        curl_easy_cleanup(c);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_Poll(benchmark::State& state)
{
    Bench& b = Shared();
    b.orders = int(state.range(0));
    frmMain& f = Bench::board();
    f.Load_포장();   // the first poll logs the whole replies; steady state logs the short lines
    double curl = 0, poll = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        f.Load_포장();
        const double t = std::chrono::duration<double>(Clock::now() - start).count();
        poll += t;
        state.SetIterationTime(t);
        curl += CurlSixPosts(b);
    }
    const double n = double(state.iterations());
    state.counters["poll_ms"] = poll / n * 1e3;
    state.counters["curl_ms"] = curl / n * 1e3;
    state.counters["ratio"] = poll / curl;
    state.counters["rows"] = f.L2[0]->topLevelItemCount();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(b.replies[b.orders].toUtf8().size()) * 2);
}
BENCHMARK(BM_Poll)->Arg(50)->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ParseAndFill(benchmark::State& state)
{
    Bench& b = Shared();
    const QString& reply = b.replies[int(state.range(0))];
    frmMain& f = Bench::board();
    for (auto _ : state) {
        f.PrepareTakeoutGrids();
        f.ShowTakeoutOrders(reply);
    }
    state.counters["rows"] = f.L2[0]->topLevelItemCount();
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
