#pragma once
// What the board's order lists have in common, as plain data: reading a record's fields and its
// menu lines, the counts of a list reply, and building the two views of the dispatch channels (one
// row per menu line and per option, striped by order; one totals row per menu name). No widget is
// touched here; each channel's reader (TakeoutOrders, WaitingOrders, DeliveryOrders, Reservations)
// says what goes in which column.
#include "core/Reply.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orderlines {

// A field name[value]name of a record; "" when the record has none (never another record's value).
QString Field(const QString& record, const QString& name);
// The same from a record read once for all its fields.
QString Field(const RecordFields& record, QStringView name);
// The "timeeffect" value of a record, read only when the record holds the word "timeeffect"
// anywhere; nullopt otherwise.
std::optional<QString> TimeEffect(const RecordFields& record);

// Reads a list reply's "<menubrrs>" records one after the other, each decoded once, into one
// record reader whose memory serves them all: f(const RecordFields&) for each, in reply order.
// The record's views last until f returns.
template <class F>
void ForEachDecodedRecord(QStringView reply, F&& f);
// A record block decoded (QelDecodeAA), in `buffer` when decoding changed it.
QStringView DecodedRecord(QStringView block, QString& buffer);
// Every "!줄바꿈!" as a line break (CR LF).
QString WithLineBreaks(QString text);
// The text on one line: every CR LF becomes one blank.
QString OneLine(QString text);
// A date as the board shows it: every four-digit year followed by "-" removed ("2026-12-15"
// shows "12-15"), so that the time after it stays in view. Dates sent or stored keep their year.
QString DropYears(QString date);

// Each count tag of a list reply read leniently; a missing or unreadable count is 0.
std::vector<int> ReadCounts(const QString& reply, const std::vector<const char*>& tags);

// A piece of a menu line: a view into the menu text the lines were read from (which the list of
// lines keeps), or a text of its own (a line built by hand). Copies view the same characters.
class LineText {
public:
    LineText() = default;
    LineText(QStringView view) : m_view(view) {}
    LineText(const QString& text) : m_own(text), m_view(m_own) {}
    LineText(const char* utf8) : LineText(QString::fromUtf8(utf8)) {}
    LineText(const LineText& other) : m_own(other.m_own), m_view(other.m_view) {}
    LineText& operator=(const LineText& other)
    {
        m_own = other.m_own;   // shares the characters m_view points into
        m_view = other.m_view;
        return *this;
    }
    QStringView view() const { return m_view; }
    QString toString() const { return m_view.toString(); }
    operator QString() const { return toString(); }
    qsizetype size() const { return m_view.size(); }
    friend bool operator==(const LineText& a, const LineText& b) { return a.m_view == b.m_view; }

private:
    QString m_own;   // empty for a view into the lines' text
    QStringView m_view;
};

// One option of a menu line.
struct Option {
    LineText group;   // the option group's name
    LineText name;    // the option's title
};
// A cell's text made of two pieces ("x " and a quantity), in one allocation.
QString Joined(QStringView first, QStringView second);
// An option row's text: the indent, the group's name, " - " and the option's title.
QString OptionText(const Option& option, const QString& indent);
// One menu line. Missing parts are empty.
struct MenuLine {
    LineText name;
    LineText count;
    std::vector<Option> options;   // in the order of groups, then options within a group
};
// An order's menu lines, read once and shared by the views that show them.
using MenuLines = std::shared_ptr<const std::vector<MenuLine>>;
// How the menu text given to ReadMenuLines stands. Decoded: a field of a record that was decoded
// whole; decoding a decoded text changes nothing more, so its lines are read as they stand.
enum class MenuText { AsSent, Decoded };
// Every "<menuliner>" of an order's menu text, each decoded once more before reading. The lines
// view the text, which the list keeps (shared, not copied).
MenuLines ReadMenuLines(const QString& menus, MenuText text = MenuText::AsSent);

// Sorts ascending by a text member (code-unit comparison); equal texts keep their order.
template <class T>
void SortBy(std::vector<T>& items, QString T::*key)
{
    std::stable_sort(items.begin(), items.end(),
                     [key](const T& a, const T& b) { return QStringView(a.*key).compare(QStringView(b.*key)) < 0; });
}

// One row per distinct menu name (exact comparison), in the order the names first appear: the
// first quantity text as received, then the decimal text of the running sum of the texts' leading
// numbers.
class Totals {
public:
    void add(QStringView name, QStringView count);
    const std::vector<std::pair<QString, QString>>& rows() const { return m_rows; }

private:
    // Looked up by a view: a name seen before costs no copy.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(QStringView s) const { return qHash(s); }
    };
    std::vector<std::pair<QString, QString>> m_rows;
    std::unordered_map<QString, std::size_t, Hash, std::equal_to<>> m_index;
};

// The two views of a dispatch channel.
struct Views {
    std::vector<QStringList> lines;                     // line rows, the stripe marker last
    std::vector<std::pair<QString, QString>> totals;   // menu name, quantity
};

// Where a line row stands: its order, the order's position (1, 2, ...), the line's number in the
// order (1, 2, ...) and the order's stripe marker ("Odd" or "").
template <class Order>
struct LinePlace {
    const Order& order;
    int position;
    int line;
    const QString& marker;
};

// Builds both views: for every order (each takes its turn in the stripes, also one without menu
// lines; the first is "Odd"), for every menu line of its menu lines (linesOf), the main row, then
// one option row per option. The row functions give every column but the marker, which is appended.
template <class Order, class LinesOf>
Views BuildViewsOf(const std::vector<Order>& orders, LinesOf&& linesOf,
                   const std::function<QStringList(const LinePlace<Order>&, const MenuLine&)>& mainRow,
                   const std::function<QStringList(const LinePlace<Order>&, const Option&)>& optionRow)
{
    Views v;
    Totals totals;
    bool odd = false;
    int position = 0;
    for (const Order& o : orders) {
        odd = !odd;
        ++position;
        const QString marker = odd ? QStringLiteral("Odd") : QString();
        const std::vector<MenuLine>& lines = linesOf(o);
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const LinePlace<Order> at{o, position, int(j) + 1, marker};
            v.lines.push_back(mainRow(at, lines[j]) << marker);
            for (const Option& opt : lines[j].options) v.lines.push_back(optionRow(at, opt) << marker);
            totals.add(lines[j].name.view(), lines[j].count.view());
        }
    }
    v.totals = totals.rows();
    return v;
}

// The same, reading each order's menu text (menus, a field of a decoded record) for its lines.
template <class Order>
Views BuildViews(const std::vector<Order>& orders, QString Order::*menus,
                 const std::function<QStringList(const LinePlace<Order>&, const MenuLine&)>& mainRow,
                 const std::function<QStringList(const LinePlace<Order>&, const Option&)>& optionRow)
{
    MenuLines read;
    return BuildViewsOf<Order>(
        orders,
        [&](const Order& o) -> const std::vector<MenuLine>& {
            read = ReadMenuLines(o.*menus, MenuText::Decoded);
            return *read;
        },
        mainRow, optionRow);
}

template <class F>
void ForEachDecodedRecord(QStringView reply, F&& f)
{
    QString decoded;
    RecordFields record;
    ForEachBlock(reply, u"<menubrrs>", u"</menubrrs>", [&](QStringView block) {
        record.read(DecodedRecord(block, decoded));
        f(std::as_const(record));
    });
}

} // namespace orderlines
