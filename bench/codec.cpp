// Throughput of the reply readers and the order codec over a 1 MB takeout order list, beside a
// plain memcpy of the same buffer. Every figure counts the bytes of the reply as the console holds
// it (a QString, UTF-16), so MB/s figures compare directly with the memcpy line. After the usual
// table, a summary gives each routine in MB/s (10^6 bytes) and as a share of the memcpy.
#include "board/TakeoutOrders.h"
#include "core/Reply.h"
#include "core/StartUp.h"
#include "core/lib_MenuAdd.h"
#include <benchmark/benchmark.h>
#include <QString>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// An order-list reply as the takeout list endpoint sends it, about 1 MB of UTF-8.
const QString& Reply1MB()
{
    static const QString reply = [] {
        QString s = QStringLiteral("allcount[0]allcountscount[3]scountycount[5]ycount");
        int n = 0;
        qsizetype utf8 = s.toUtf8().size();
        while (utf8 < 1024 * 1024) {
            ++n;
            QString rec = QStringLiteral("<menubrrs>num[%1]numdaytimes[2026-03-04 12:%2]daytimesYN[Y]YN"
                                         "timeeffect[-%3]timeeffectrequestname[홍길동]requestname"
                                         "phone[010-1234-%4]phonewhere[매장]wherememo[덜 맵게!줄바꿈!수저 2개]memo"
                                         "menus[")
                              .arg(n)
                              .arg(n % 60, 2, 10, QLatin1Char('0'))
                              .arg(n % 30)
                              .arg(n % 10000, 4, 10, QLatin1Char('0'));
            for (int line = 0; line < 3; ++line) {
                rec += QStringLiteral("<menuliner>\r\n<mnuname>김치찌개플랏뚜ㅋ공기밥 ( x1 )</mnuname>\r\n"
                                      "<mnucount>2</mnucount>\r\n<mnuprice>18000</mnuprice>\r\n"
                                      "<menubrr>\r\n<field>맵기</field>\r\n<submenu>보통</submenu>\r\n"
                                      "<subprice>+0원</subprice>\r\n</menubrr>\r\n<menubrr>\r\n<field>추가</field>\r\n"
                                      "<submenu>치즈</submenu>\r\n<subprice>+1,000원</subprice>\r\n"
                                      "<submenu>계란</submenu>\r\n<subprice>+500원</subprice>\r\n</menubrr>\r\n"
                                      "</menuliner>\r\n");
            }
            rec += QStringLiteral("]menus</menubrrs>");
            utf8 += rec.toUtf8().size();
            s += rec;
        }
        s.replace(QStringLiteral("allcount[0]"), QStringLiteral("allcount[%1]").arg(n));
        return s;
    }();
    return reply;
}

void SetBytes(benchmark::State& state, const QString& text)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()) * int64_t(sizeof(QChar)));
}

void BM_Memcpy(benchmark::State& state)
{
    const QString& text = Reply1MB();
    const size_t bytes = size_t(text.size()) * sizeof(QChar);
    std::vector<char> dst(bytes);
    for (auto _ : state) {
        std::memcpy(dst.data(), text.constData(), bytes);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    SetBytes(state, text);
}
BENCHMARK(BM_Memcpy);

void BM_QelDecodeAA(benchmark::State& state)
{
    const QString& text = Reply1MB();
    for (auto _ : state) benchmark::DoNotOptimize(lib_MenuAdd::QelDecodeAA(text));
    SetBytes(state, text);
}
BENCHMARK(BM_QelDecodeAA);

void BM_QelEncodeAA(benchmark::State& state)
{
    const QString& text = Reply1MB();
    for (auto _ : state) benchmark::DoNotOptimize(lib_MenuAdd::QelEncodeAA(text));
    SetBytes(state, text);
}
BENCHMARK(BM_QelEncodeAA);

// The whole reply at once: every menu line of every order.
void BM_TOKEN_Order(benchmark::State& state)
{
    StartUp::g_TokenSeparator = QStringLiteral("◈");
    const QString& text = Reply1MB();
    for (auto _ : state) benchmark::DoNotOptimize(lib_MenuAdd::TOKEN_Order(text));
    SetBytes(state, text);
}
BENCHMARK(BM_TOKEN_Order);

void BM_RecordBlocks(benchmark::State& state)
{
    const QString& text = Reply1MB();
    for (auto _ : state) benchmark::DoNotOptimize(RecordBlocks(text, QStringLiteral("<menubrrs>"), QStringLiteral("</menubrrs>")));
    SetBytes(state, text);
}
BENCHMARK(BM_RecordBlocks);

// What a list loader does: split the orders, decode each, read its fields (the record's brackets
// indexed once, each value made a string as the loader keeps it), split its menu lines and read
// their name and option groups.
void BM_RecordsAndFields(benchmark::State& state)
{
    const QString& text = Reply1MB();
    static const QString fields[] = {"num", "daytimes", "YN", "timeeffect", "requestname", "phone", "where", "memo", "menus"};
    QString decoded;
    RecordFields block;
    for (auto _ : state) {
        qsizetype seen = 0;
        ForEachBlock(text, u"<menubrrs>", u"</menubrrs>", [&](QStringView rec) {
            block.read(lib_MenuAdd::QelDecodeAA(rec, decoded));
            QString menus;
            for (const QString& f : fields) {
                QString v = block.field(f).value_or(QString());
                seen += v.size();
                if (f == QLatin1String("menus")) menus = v;
            }
            ForEachBlock(menus, u"<menuliner>", u"</menuliner>", [&](QStringView line) {
                seen += RecordBlockViews(line, u"<mnuname>", u"</mnuname>").size();
                ForEachBlock(line, u"<menubrr>", u"</menubrr>", [&](QStringView) { ++seen; });
            });
        });
        benchmark::DoNotOptimize(seen);
    }
    SetBytes(state, text);
}
BENCHMARK(BM_RecordsAndFields);

// The takeout loader itself: every order with its fields and its menu lines down to each option.
void BM_ReadOrders(benchmark::State& state)
{
    const QString& text = Reply1MB();
    for (auto _ : state) benchmark::DoNotOptimize(takeout::ReadOrders(text));
    SetBytes(state, text);
}
BENCHMARK(BM_ReadOrders);

// The usual console table, then each routine's MB/s beside the memcpy of the same run.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own reporter does.
    SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const auto it = r.counters.find("bytes_per_second");
            if (it != r.counters.end()) m_rates.emplace_back(r.benchmark_name(), double(it->second) / 1e6);
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        double memcpyRate = 0;
        for (const auto& [name, rate] : m_rates)
            if (name == "BM_Memcpy") memcpyRate = rate;
        std::printf("\nreply: %.2f MB of UTF-8, %.2f MB as held in memory (UTF-16)\n",
                    double(Reply1MB().toUtf8().size()) / 1e6, double(Reply1MB().size() * 2) / 1e6);
        std::printf("%-22s %12s %12s\n", "routine", "MB/s", "of memcpy");
        for (const auto& [name, rate] : m_rates)
            std::printf("%-22s %12.1f %11.2f%%\n", name.c_str(), rate, memcpyRate > 0 ? 100.0 * rate / memcpyRate : 0.0);
    }

private:
    std::vector<std::pair<std::string, double>> m_rates;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
