/*
 * Turns the order lines in a reply into display rows and a total, then shows them in a list and a
 * label. Reading touches no widget: ReadMenuLineRows builds the rows and the sum, and
 * ReadOrderTokenRows first converts tokens to the same kind of text and then reuses it.
 * SetupMenuLineList gives the list its columns and FillMenuLines its rows. The kind of a row
 * travels as its fourth cell, which the look callback reads back to choose colour and weight.
 */
#include "takeout_delivery/MenuLineList.h"
#include "core/Reply.h"
#include "core/compat.h"
#include "core/lib_MenuAdd.h"
#include "menu/ItemLine.h"
#include "platform/Fonts.h"
#include "platform/ListView.h"
#include <QLabel>

namespace menu_lines {

namespace {

QString MainPrice(const QString& price)
{
    const QString t = compat::Trim(price);
    // A price that reads as a number is regrouped, so "12000" becomes "12,000원". Other text is
    // kept as received, outer spaces included, and only gains the suffix.
    if (const auto v = compat::CDbl(t)) return compat::FormatThousands(*v) + QStringLiteral("원");
    return price + QStringLiteral("원");
}

} // namespace

double MainRowAmount(const QString& priceCell) { return compat::ReadAmount(priceCell); }

MenuLines ReadMenuLineRows(const QString& reply, MainPriceCell priceCell)
{
    MenuLines out;
    bool anyMain = false;
    double sum = 0;
    for (const QString& raw : RecordBlocks(reply, QStringLiteral("<menuliner>"), QStringLiteral("</menuliner>"))) {
        const QString line = lib_MenuAdd::QelDecodeAA(raw);
        Row main;
        main.item = ElementText(line, QStringLiteral("<mnuname>"), QStringLiteral("</mnuname>"));
        main.count = QStringLiteral("x ") + ElementText(line, QStringLiteral("<mnucount>"), QStringLiteral("</mnucount>"));
        const QString price = ElementText(line, QStringLiteral("<mnuprice>"), QStringLiteral("</mnuprice>"));
        main.price = priceCell == MainPriceCell::Formatted ? MainPrice(price) : price;
        main.kind = QStringLiteral("main");
        // The amount is read back from the finished cell, so the total follows what the row shows:
        // "12,000원" adds 12000. Neither the count nor the option prices enter the sum.
        sum += MainRowAmount(main.price);
        anyMain = true;
        out.rows.push_back(main);
        for (const QString& group : RecordBlocks(line, QStringLiteral("<menubrr>"), QStringLiteral("</menubrr>"))) {
            const QString field = ElementText(group, QStringLiteral("<field>"), QStringLiteral("</field>"));
            const QStringList titles = RecordBlocks(group, QStringLiteral("<submenu>"), QStringLiteral("</submenu>"));
            const QStringList prices = RecordBlocks(group, QStringLiteral("<subprice>"), QStringLiteral("</subprice>"));
            // Titles and prices pair by position and the titles decide the number of rows. With
            // three titles and two prices, value(2) gives an empty string instead of reading out
            // of range; surplus prices are ignored.
            for (qsizetype k = 0; k < titles.size(); ++k)
                out.rows.push_back({QStringLiteral("  ") + field + QStringLiteral(" - ") + titles[k], QString(),
                                    menu::ShownOptionPrice(prices.value(k)), QStringLiteral("sub")});
        }
    }
    // The flag, not the sum, decides: main rows that add up to 0 still give the total "0원".
    if (anyMain) out.total = compat::FormatThousands(sum) + QStringLiteral("원");
    return out;
}

std::optional<MenuLines> ReadOrderTokenRows(const QString& tokens)
{
    const std::optional<MenuLineText> text = lib_MenuAdd::TryXML_Order(tokens);
    if (!text) return std::nullopt;
    return ReadMenuLineRows(*text);
}

void SetupMenuLineList(platform::ListView* list, const ColumnWidths& widths)
{
    if (!list) return;
    using A = platform::ListView::Align;
    // Clearing first keeps a repeated setup from stacking a second set of columns.
    list->clearColumns();
    list->addColumn(QStringLiteral("메뉴"), widths[0], A::Left);
    list->addColumn(QStringLiteral("갯수"), widths[1], A::Center);
    list->addColumn(QStringLiteral("가격"), widths[2], A::Right);
    list->addColumn(QStringLiteral("check"), widths[3], A::Left);
    list->setBorder(false);
    list->setFont(platform::WindowFont(QStringLiteral("Mapo당인리발전소"), 11.25));
}

void FillMenuLines(platform::ListView* list, QLabel* totalLabel, const MenuLines& lines)
{
    if (list) {
        list->clearRows();
        QList<QStringList> cells;
        cells.reserve(qsizetype(lines.rows.size()));
        for (const Row& r : lines.rows) cells.push_back(r.cells());
        // The look of a row by the kind in its hidden fourth column.
        list->setRowLook([](const QStringList& rowCells, int col) {
            platform::ListView::CellLook look;
            if (col >= 3) return look;
            // value(3) gives an empty string for a row with fewer cells, which then takes the
            // option look.
            const bool main = rowCells.value(3) == QLatin1String("main");
            look.text = QColor::fromRgb(main ? kMainRowColour : kOptionRowColour);
            look.bold = main;
            return look;
        });
        list->addRowsCells(cells);
    }
    if (totalLabel && lines.total) totalLabel->setText(*lines.total);
}

} // namespace menu_lines
