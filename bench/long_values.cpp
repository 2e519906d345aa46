// A list and a grid holding a field of a megabyte (a menu name or memo as a reply may carry it):
// filling them, repainting them whole and a click that selects a row and repaints, each beside the
// same list with short values. Arg 0: every value short; arg 1: one cell of each row holds the
// long value (the same shared string). 50 rows in each case.
#include "core/FormControls.h"
#include "platform/ListView.h"
#include "platform/SpreadGrid.h"
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kRows = 50;

const QString& LongValue()
{
    static const QString v = [] {
        QString s;
        s.reserve(1024 * 1024);
        while (s.size() < 1024 * 1024) s += QStringLiteral("덜 맵게 해 주세요 수저 2개 ");
        return s;
    }();
    return v;
}

QString Memo(bool longValue)
{
    return longValue ? LongValue() : QStringLiteral("덜 맵게 해 주세요 수저 2개");
}

QList<QStringList> Rows(bool longValue)
{
    QList<QStringList> rows;
    for (int r = 0; r < kRows; ++r)
        rows.append({QString::number(r + 1), QStringLiteral("김치찌개"), QStringLiteral("2"), Memo(longValue)});
    return rows;
}

std::unique_ptr<platform::ListView> MakeList()
{
    auto lv = std::make_unique<platform::ListView>();
    lv->resize(1000, 600);
    lv->addColumn(QStringLiteral("NO"), 60);
    lv->addColumn(QStringLiteral("메뉴"), 200);
    lv->addColumn(QStringLiteral("수량"), 60);
    lv->addColumn(QStringLiteral("요청사항"), 600);
    lv->setRowHeight(20);
    return lv;
}

std::unique_ptr<platform::SpreadGrid> MakeGrid(bool longValue)
{
    auto g = std::make_unique<platform::SpreadGrid>();
    g->resize(1000, 600);
    g->setMaxCols(4);
    g->setColWidthPx(4, 600);
    std::vector<platform::SpreadGrid::RowData> rows;
    for (const QStringList& r : Rows(longValue)) rows.push_back({r, {}, {}});
    g->addRows(rows);
    return g;
}

// Paints the widget into an image, as a repaint of the window would.
void Repaint(QWidget& w)
{
    static QImage image(1000, 600, QImage::Format_ARGB32_Premultiplied);
    w.render(&image);
}

void BM_ListFill(benchmark::State& state)
{
    const QList<QStringList> rows = Rows(state.range(0) == 1);
    for (auto _ : state) {
        auto lv = MakeList();
        lv->addRowsCells(rows);
        Repaint(*lv);
    }
}
BENCHMARK(BM_ListFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListRepaint(benchmark::State& state)
{
    auto lv = MakeList();
    lv->addRowsCells(Rows(state.range(0) == 1));
    for (auto _ : state) Repaint(*lv);
}
BENCHMARK(BM_ListRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListClick(benchmark::State& state)
{
    auto lv = MakeList();
    lv->addRowsCells(Rows(state.range(0) == 1));
    int row = 0;
    for (auto _ : state) {
        lv->selectRow(row++ % kRows);
        Repaint(*lv);
    }
}
BENCHMARK(BM_ListClick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GridFill(benchmark::State& state)
{
    for (auto _ : state) {
        auto g = MakeGrid(state.range(0) == 1);
        Repaint(*g);
    }
}
BENCHMARK(BM_GridFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GridRepaint(benchmark::State& state)
{
    auto g = MakeGrid(state.range(0) == 1);
    for (auto _ : state) Repaint(*g);
}
BENCHMARK(BM_GridRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GridClick(benchmark::State& state)
{
    auto g = MakeGrid(state.range(0) == 1);
    int row = 0;
    for (auto _ : state) {
        g->selectRow(row++ % kRows);
        Repaint(*g);
    }
}
BENCHMARK(BM_GridClick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A member's memo of a megabyte shown in its multi-line box and painted, as the points window shows
// it: arg 0 the long value (words with blanks); arg 1 one run without a blank (a corrupt or hostile
// reply), which the box wraps anywhere.
void BM_MemoShow(benchmark::State& state)
{
    const QString memo = state.range(0) == 1 ? QString(1024 * 1024, QChar(u'가')) : LongValue();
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
