// A member's memo of a megabyte shown in its multi-line box and painted, as the points window
// shows it: arg 0, ordinary text (words with blanks); arg 1, one run without a blank (a corrupt or
// hostile reply), which the box wraps anywhere.
#include "core/FormControls.h"
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

QString Memo(bool unbroken)
{
    if (unbroken) return QString(1024 * 1024, QChar(u'가'));
    QString s;
    s.reserve(1024 * 1024);
    while (s.size() < 1024 * 1024) s += QStringLiteral("덜 맵게 해 주세요 수저 2개 ");
    return s;
}

void BM_MemoShow(benchmark::State& state)
{
    const QString memo = Memo(state.range(0) == 1);
    QPlainTextEdit box;
    box.resize(248, 138);
    QImage image(248, 138, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        form_controls::ShowText(&box, memo);
        box.render(&image);
    }
}
BENCHMARK(BM_MemoShow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
