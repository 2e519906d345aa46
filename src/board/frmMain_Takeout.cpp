// The takeout channel of the board: its loader, which fills the takeout lists and grids, and the
// painting of the grids' heading cells.
#include "board/Quietly.h"
#include "board/TakeoutOrders.h"
#include "board/frmMain.h"
#include "board/lib_Spread.h"
#include "core/ErrorScope.h"
#include "core/Http.h"
#include "core/Reply.h"
#include "core/StartUp.h"
#include "core/lib_misc.h"
#include "platform/Http.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "platform/SpreadGrid.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

using board::Need;
using board::Quietly;
using platform::SpreadGrid;

namespace {

const QColor kOddBack(255, 255, 245), kOddText(0, 0, 0);
const QColor kEvenBack(255, 249, 239), kEvenText(39, 99, 140);

} // namespace

void frmMain::PrepareTakeoutGrids()
{
    SpreadGrid* hidden = Need(Spr[0]);
    hidden->setMaxRows(0);
    hidden->setMaxCols(8);

    auto prepare = [&](SpreadGrid* g, const QStringList& headings, const std::vector<int>& widths) {
        const int cols = int(headings.size()) - 1;
        g->setMaxRows(0);
        g->setMaxCols(cols);
        g->setRowHeightPx(-1, 35);
        g->setRowHeightPx(0, 20);
        for (int c = 0; c <= cols; ++c) g->setCellText(c, 0, headings[c]);
        for (int c = 0; c <= cols; ++c) g->setColWidthPx(c, widths[std::size_t(c)]);
        for (int c = 1; c <= cols; ++c) lib_Spread::SetSpreadColumnType(g, c, 4, QString(), &imgGlobal);
        lib_Spread::스프레드_색상초기화77(g);
        for (int c = 0; c <= cols; ++c) g->setOwnerDrawn(c, 0, true);
    };
    prepare(Need(SprL[0]), {QStringLiteral("NO"), QStringLiteral("상품명"), QStringLiteral("수량")}, {0, 229, 67});
    prepare(Need(SprR[0]),
            {QStringLiteral("NO"), QStringLiteral("고객번호"), QStringLiteral("남은시간"), QStringLiteral("상품명"),
             QStringLiteral("수량"), QStringLiteral("check"), QStringLiteral("name"), QStringLiteral("in/out"),
             QStringLiteral("요청사항"), QStringLiteral("Odd")},
            {0, 161, 109, 229, 66, 0, 0, 98, 310, 0});
}

bool frmMain::Load_포장()
{
    Busy busyScope(*this);
    const platform::KeepConnections oneConnection;   // the poll's requests share a kept connection
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("Load_포장"));

    // 1. No ready or revert while the list is rebuilt.
    eh.on(1, [&] { Need(CMD[5])->setEnabledFlag(false); });
    eh.on(1, [&] { Need(CMD[12])->setEnabledFlag(false); });
    // 3. The shop's switches.
    const std::optional<QString> checkReply = LoaderRequest(
        eh, 3, QStringLiteral("Load_포장(0)"), QStringLiteral("/Admin/functioncheck.php"), StartUp::g_LastReplyTOCheck);
    // 4. Takeout switch and minimum preparation time, from an answer only; a missing field reads
    // as empty.
    if (checkReply) {
        eh.on(4, [&] { ShowSwitch(0, orderlines::Field(*checkReply, QStringLiteral("takeoutYN"))); });
        eh.on(4, [&] { ShowMinutes(6, txt최소준비시간, orderlines::Field(*checkReply, QStringLiteral("TOTime"))); });
    }
    // 5. The takeout orders.
    const std::optional<QString> listReply = LoaderRequest(
        eh, 5, QStringLiteral("Load_포장(1)"), QStringLiteral("/vbPHP/toorderloadtavrel.php"), StartUp::g_LastReplyTOList);

    if (listReply) {
        // 2. Empty and prepare the grids, only now that there is a list to show in them; the
        // order picked in the order grid is picked again after.
        const QString gridPick = pickedGridOrder(0);
        eh.on(2, [&] { PrepareTakeoutGrids(); });
        // 6 to 13, each failing statement skipped without a line.
        Quietly([&] { ShowTakeoutOrders(*listReply); });
        Quietly([&] {
            platform::SpreadGrid* grid = Need(SprR[0]);
            for (int r = 1; !gridPick.isEmpty() && r <= grid->maxRows(); ++r)
                if (grid->cellText(0, r) == gridPick) {
                    grid->selectRow(r - 1);
                    break;
                }
        });
    }
    // Without an answer the grids, lists, counts, switch and minutes stay as they were.
    if (!checkReply || !listReply) ShowUnanswered(0);

    // 14. Whatever happened: the count poll, then ready and revert again.
    Quietly([&] { Load_Count(); });
    Quietly([&] { Need(CMD[5])->setEnabledFlag(true); });
    Quietly([&] { Need(CMD[12])->setEnabledFlag(true); });
    return true;
}

void frmMain::ShowTakeoutOrders(const QString& listReply)
{
    // The order the staff picked stays picked through the rebuild, which the lists show at once.
    const ListsRebuild rebuild(*this, 0);
    // 6. Counts, the channel's count and the tabs.
    ShowCounts(lbl포장_갯수, listReply, {"allcount", "scount", "ycount", "pcount", "sbcount", "fcount"}, 0);
    // 7, 8. Empty the lists; order by time ("남은시간순") or as the server sent them.
    const bool byTime = ClearLists(0, 1);

    // 9. The orders, each read from empty fields.
    std::vector<takeout::Order> orders;
    Quietly([&] { orders = takeout::ReadOrders(listReply); });
    std::vector<takeout::Order> gridOrders;   // orders with a number, the hidden grid's rows
    for (const auto& o : orders)
        if (!o.num.isEmpty()) gridOrders.push_back(o);
    if (byTime) takeout::SortByDaytimes(gridOrders);
    Quietly([&] {
        std::vector<SpreadGrid::RowData> rows;
        rows.reserve(gridOrders.size());
        for (const auto& o : gridOrders)
            rows.push_back({{o.num, o.daytimes, o.remain, o.YN, o.menus, o.phone, o.name, o.where, o.memo}, {}, {}});
        Need(Spr[0])->addRows(rows);
    });
    Quietly([&] {
        QList<QStringList> rows;
        rows.reserve(qsizetype(orders.size()));
        for (const auto& o : orders)
            rows.append({o.num, o.daytimes, o.remain, o.YN, o.menus, o.phone, o.name, o.where, orderlines::OneLine(o.memo)});
        Need(L3[0])->addRowsCells(rows);
    });

    // 10 to 12. The grid views: totals and line rows, each row coloured by its order's stripe.
    orderlines::Views gridViews;
    bool gridViewsBuilt = false;
    Quietly([&] {
        gridViews = takeout::BuildViews(gridOrders, false);
        gridViewsBuilt = true;
        const orderlines::Views& v = gridViews;
        std::vector<SpreadGrid::RowData> totals, lines;
        totals.reserve(v.totals.size());
        for (const auto& [name, count] : v.totals) totals.push_back({{QString(), name, count}, {}, {}});
        lines.reserve(v.lines.size());
        for (const QStringList& row : v.lines) {
            const bool odd = row.value(9) == QStringLiteral("Odd");
            lines.push_back({row, odd ? kOddBack : kEvenBack, odd ? kOddText : kEvenText});
        }
        Need(SprL[0])->addRows(totals);
        Need(SprR[0])->addRows(lines);
    });

    // 13. The list views, in the hidden list's order; main rows in blue and bold. When every order
    // has a number, those are the grid's orders in the grid's order: the grid's rows serve, with
    // the request text on one line.
    orderlines::Views listViews;
    Quietly([&] {
        if (gridViewsBuilt && gridOrders.size() == orders.size()) {
            listViews = takeout::WithMemoOnOneLine(std::move(gridViews));
            return;
        }
        std::vector<takeout::Order> listOrders = orders;
        if (byTime) takeout::SortByDaytimes(listOrders);
        listViews = takeout::BuildViews(listOrders, true);
    });
    FillLineViews(0, listViews, 5, BlueBoldMainRow);
}

void frmMain::drawHeading(SpreadGrid* grid, int Col, int Row, QPainter* hDC, const QRect& rect)
{
    if (Row != 0 && Col != 0) return;   // only heading cells are the board's to paint
    if (!hDC) return;
    Quietly([&] { hDC->fillRect(rect, QColor(0, 141, 238)); });
    QString text;
    Quietly([&] { text = Need(grid)->cellText(Col, Row); });
    if (text.isEmpty()) return;
    Quietly([&] {
        hDC->setPen(QColor(255, 255, 255));
        hDC->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
    });
}

void frmMain::SprL_DrawItem(int Index, int Col, int Row, QPainter* hDC, const QRect& rect)
{
    if (Index < 0 || Index >= int(SprL.size())) return;
    drawHeading(SprL[std::size_t(Index)], Col, Row, hDC, rect);
}

void frmMain::SprR_DrawItem(int Index, int Col, int Row, QPainter* hDC, const QRect& rect)
{
    if (Index < 0 || Index >= int(SprR.size())) return;
    drawHeading(SprR[std::size_t(Index)], Col, Row, hDC, rect);
}
