// Steps the four channel loaders share: switches, preparation times and counts from a reply, the
// emptied lists and their order, the line and totals views, and the striped background of a
// dispatch list.
#include "board/Quietly.h"
#include "board/frmMain.h"
#include "core/lib_misc.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using board::Need;
using board::Quietly;

namespace {

const QColor kMainText(0, 0, 255);
const QColor kOddBand(255, 255, 224), kOddText(80, 80, 80);
const QColor kEvenBand(247, 251, 255), kEvenText(50, 50, 50);

} // namespace

void frmMain::ShowSwitch(int i, const QString& yn)
{
    if (i < 0 || i >= int(기능상태.size())) throw platform::RunError(9, QStringLiteral("Subscript out of range"));
    기능상태[std::size_t(i)] = yn == QLatin1String("Y");
    ShowSwitchPicture(i);
}

void frmMain::ShowMinutes(QLineEdit* box, const QString& value)
{
    const QString minutes = QString::number(lib_misc::ToLong(value));
    Need(box)->setText(minutes);
    box->setProperty("Tag", minutes);
}

void frmMain::ShowCounts(std::span<QLabel* const> labels, const QString& reply, const std::vector<const char*>& tags,
                         int channel)
{
    std::vector<int> counts(tags.size(), 0);
    Quietly([&] { counts = orderlines::ReadCounts(reply, tags); });
    for (std::size_t k = 0; k < labels.size() && k < counts.size(); ++k)
        Quietly([&] { Need(labels[k])->setText(QString::number(counts[k])); });
    if (!counts.empty()) ChannelCount[std::size_t(channel)] = counts[0];
    Quietly([&] { Init_CMD(); });
}

bool frmMain::ClearLists(int ch, int byTimeColumn)
{
    const std::size_t i = std::size_t(ch);
    Quietly([&] { Need(L1.at(i))->clearRows(); });
    Quietly([&] { Need(L2.at(i))->clearRows(); });
    Quietly([&] { Need(L3.at(i))->clearRows(); });
    if (byTimeColumn < 0) return false;
    // "남은시간순" is the first entry of the takeout panel's box, which orders every channel.
    bool byTime = false;
    Quietly([&] { byTime = Need(cob순서[0])->currentIndex() == 0; });
    Quietly([&] { Need(L3.at(i))->setSortColumn(byTime ? byTimeColumn : -1); });
    return byTime;
}

void frmMain::FillLineViews(int ch, const orderlines::Views& views, int checkColumn,
                            const std::function<void(QTreeWidgetItem*, const QFont&)>& mainLook)
{
    const std::size_t i = std::size_t(ch);
    Quietly([&] {
        QList<QStringList> rows;
        rows.reserve(qsizetype(views.lines.size()));
        for (const QStringList& row : views.lines) rows.append(row);
        platform::ListView* lines = Need(L2.at(i));
        const QFont font = lines->font();
        lines->addRowsCells(rows, [&](int, QTreeWidgetItem* item) {
            if (item->text(checkColumn) == QLatin1String("main")) mainLook(item, font);
        });
    });
    Quietly([&] {
        QList<QStringList> rows;
        rows.reserve(qsizetype(views.totals.size()));
        int position = 0;
        for (const auto& [name, count] : views.totals) rows.append({QString::number(++position), name, count});
        Need(L1.at(i))->addRowsCells(rows);
    });
}

void frmMain::BlueBoldMainRow(QTreeWidgetItem* item, const QFont& listFont)
{
    QFont bold = listFont;
    bold.setBold(true);
    item->setForeground(0, kMainText);
    for (int c = 0; c <= 5; ++c) item->setFont(c, bold);
}

void frmMain::PaintStripes(int ch, int firstText, int lastText)
{
    platform::ListView* list = Need(L2.at(std::size_t(ch)));
    const int columns = list->columnCount();
    const int marker = columns - 1;
    for (int r = 0; r < list->rowCount(); ++r) {
        Quietly([&] {
            QTreeWidgetItem* item = list->topLevelItem(r);
            const bool odd = item->text(marker) == QLatin1String("Odd");
            const QBrush band(odd ? kOddBand : kEvenBand);
            for (int c = 0; c < columns; ++c) item->setBackground(c, band);
            for (int c = firstText; c <= lastText && c < columns; ++c) item->setForeground(c, odd ? kOddText : kEvenText);
        });
    }
}
