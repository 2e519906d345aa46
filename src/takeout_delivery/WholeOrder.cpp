#include "takeout_delivery/WholeOrder.h"
#include "core/Reply.h"
#include "core/TextScan.h"

namespace {

// Whether the text, line breaks aside (the server's own, or written as its escape words, as a menu
// it stores comes back), ends with the ">" of a tag or the "]name" of a field it holds closed.
bool EndsAnElement(const QString& text)
{
    static const QString escapedBreaks[] = {LineBreakToken, QStringLiteral("!줄!")};
    qsizetype end = text.size();
    for (bool more = true; more && end > 0;) {
        more = false;
        if (text[end - 1].isSpace()) {
            --end;
            more = true;
        }
        for (const QString& b : escapedBreaks)
            if (QStringView(text).left(end).endsWith(b)) {
                end -= b.size();
                more = true;
            }
    }
    if (end == 0) return false;
    if (text[end - 1] == QLatin1Char('>')) return true;
    qsizetype name = end;
    while (name > 0 && (text[name - 1].isLetterOrNumber() || text[name - 1] == QLatin1Char('_'))) --name;
    if (name == end || name == 0 || text[name - 1] != QLatin1Char(']')) return false;
    return StandingOf(QStringView(text).left(end), text.mid(name, end - name)) == FieldStanding::Closed;
}

} // namespace

namespace detail {

QString Wholeness::text() const
{
    switch (fault) {
    case Fault::None: return {};
    case Fault::Missing: return field + QStringLiteral(" 없음");
    case Fault::Open: return field + QStringLiteral(" 닫히지 않음");
    case Fault::EmptyState: return field + QStringLiteral(" 비어 있음");
    case Fault::OpenMenuLine: return QStringLiteral("메뉴 줄 %1 닫히지 않음").arg(line);
    case Fault::CutEnd: return QStringLiteral("응답 끝이 잘림");
    }
    return {};
}

Wholeness WholeOrder(const QString& reply, const OrderFields& fields)
{
    using Fault = Wholeness::Fault;
    auto fieldFault = [&](const QString& name, bool required) -> Fault {
        switch (StandingOf(reply, name)) {
        case FieldStanding::Missing: return required ? Fault::Missing : Fault::None;
        case FieldStanding::Open: return Fault::Open;
        case FieldStanding::Closed: return Fault::None;
        }
        return Fault::None;
    };

    if (const Fault f = fieldFault(fields.state, true); f != Fault::None) return {f, fields.state};
    if (TaggedField(reply, fields.state).value_or(QString()).isEmpty()) return {Fault::EmptyState, fields.state};
    for (const QString& name : fields.required)
        if (const Fault f = fieldFault(name, true); f != Fault::None) return {f, name};
    for (const QString& name : fields.optional)
        if (const Fault f = fieldFault(name, false); f != Fault::None) return {f, name};

    // Each menu line ends before the next begins, as the list reads them: a line cut short would
    // show part of the order as the whole of it.
    static const QString open = QStringLiteral("<menuliner>"), close = QStringLiteral("</menuliner>");
    int line = 0;
    for (qsizetype at = FindText(reply, open); at >= 0;) {
        ++line;
        const textscan::Found next = textscan::FindEither(reply, open, close, at + open.size());
        if (next.which != 1) return {Fault::OpenMenuLine, QString(), line};
        at = FindText(reply, open, next.at + close.size());
    }
    if (!EndsAnElement(reply)) return {Fault::CutEnd, QString()};
    return {};
}

} // namespace detail
