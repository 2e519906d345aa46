// Steps the four channel loaders share: switches, preparation times and counts from a reply, the
// emptied lists and their order, the line and totals views, and the striped background of a
// dispatch list.
#include "board/Quietly.h"
#include "board/frmMain.h"
#include "core/lib_misc.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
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

// Only an exact "Y" turns the switch on; "y", an empty text or anything else turns it off. An
// index outside 기능상태 throws before any state changes.
void frmMain::ShowSwitch(int i, const QString& yn)
{
    if (i < 0 || i >= int(기능상태.size())) throw platform::RunError(9, QStringLiteral("Subscript out of range"));
    기능상태[std::size_t(i)] = yn == QLatin1String("Y");
    if (i < int(m_switchShown.size())) m_switchShown[std::size_t(i)] = true;
    ShowSwitchPicture(i);
}

void frmMain::ShowMinutes(int button, QLineEdit* box, const QString& value)
{
    const QString minutes = QString::number(lib_misc::ToLong(value));
    Need(box)->setText(minutes);
    box->setProperty("Tag", minutes);
    Need(CMD.at(std::size_t(button)))->setEnabledFlag(true);
}

// The first tag has to be the channel's own total, because counts[0] also goes into ChannelCount.
// The counts start at zero, so a reply that cannot be read shows 0, not the -1 that ShowUnanswered
// stores. Init_CMD runs after the store so that it works from the new count.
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

// Returns true only when the caller gives a time column and the first sort entry is chosen. A
// negative byTimeColumn empties the lists and leaves L3's sort column as it was.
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

// Puts the order lines in L2 and the totals in L1. Nothing here empties either list; ClearLists
// does that beforehand.
void frmMain::FillLineViews(int ch, const orderlines::Views& views, int checkColumn, MainRowLook mainLook)
{
    const std::size_t i = std::size_t(ch);
    Quietly([&] {
        QList<QStringList> rows;
        rows.reserve(qsizetype(views.lines.size()));
        for (const QStringList& row : views.lines) rows.append(row);
        platform::ListView* lines = Need(L2.at(i));
        // The look comes from each row's own kind when the row is shown.
        lines->setRowLook([checkColumn, mainLook](const QStringList& cells, int col) {
            platform::ListView::CellLook look;
            // A row too short to have checkColumn yields an empty text and keeps the plain look.
            if (mainLook && cells.value(checkColumn) == QLatin1String("main")) mainLook(col, look);
            return look;
        });
        // The look just set has replaced the striped one. Without this reset PaintStripes would
        // return early and the refilled list would have no bands.
        m_striped[i] = false;
        lines->addRowsCells(rows);
    });
    Quietly([&] {
        QList<QStringList> rows;
        rows.reserve(qsizetype(views.totals.size()));
        int position = 0;
        // Totals of A with 3 and B with 1 become the rows 1, A, 3 and 2, B, 1.
        for (const auto& [name, count] : views.totals) rows.append({QString::number(++position), name, count});
        Need(L1.at(i))->addRowsCells(rows);
    });
}

void frmMain::BlueBoldMainRow(int col, platform::ListView::CellLook& look)
{
    if (col == 0) look.text = kMainText;
    if (col <= 5) look.bold = true;
}

void frmMain::PaintStripes(int ch, int firstText, int lastText)
{
    platform::ListView* list = Need(L2.at(std::size_t(ch)));
    // Painted once per fill: the bands follow the rows' markers whatever the list's width.
    if (m_striped.at(std::size_t(ch))) return;
    const int marker = list->columnCount() - 1;
    // Wraps the look already on the list, so it must run after FillLineViews. The band replaces
    // any background, but bold survives, and so does text colour outside firstText to lastText:
    // with 1 to 5, a blue column 0 stays blue.
    list->setRowLook([inner = list->rowLook(), marker, firstText, lastText](const QStringList& cells, int col) {
        platform::ListView::CellLook look = inner ? inner(cells, col) : platform::ListView::CellLook{};
        // Any marker other than "Odd", even a missing one, gets the even band.
        const bool odd = cells.value(marker) == QLatin1String("Odd");
        look.back = odd ? kOddBand : kEvenBand;
        if (col >= firstText && col <= lastText) look.text = odd ? kOddText : kEvenText;
        return look;
    });
    // Keeps a second call from wrapping the striped look in another layer.
    m_striped[std::size_t(ch)] = true;
}
