/*
 * Turns a reservation list reply into records, and the records into list rows. ReadReservations
 * takes the blocks as sent and passes single fields through the small text functions above it;
 * ListRows then folds blocks that share a number into one row. Nothing is carried from one call to
 * the next except StateText's fixed word table, so a new reply is read from scratch.
 */
#include "board/Reservations.h"
#include "board/OrderLines.h"
#include "core/Reply.h"
#include "core/lib_MenuAdd.h"
#include "waiting_reservation/PartySizeText.h"
#include <QHash>

namespace reservations {

using orderlines::Field;

QString StateText(const QString& yn)
{
    static const QHash<QString, QString> words = {
        {QStringLiteral("S"), QStringLiteral("대기")},      {QStringLiteral("Y"), QStringLiteral("확정")},
        {QStringLiteral("N"), QStringLiteral("거절")},      {QStringLiteral("X"), QStringLiteral("취소")},
        {QStringLiteral("noshow"), QStringLiteral("NS")}, {QStringLiteral("finish"), QStringLiteral("완료")},
    };
    // The second argument is the fallback, so an unlisted word comes back unchanged. The lookup
    // minds letter case: "s" stays "s".
    return words.value(yn, yn);
}

// Counts opening tags, duplicates included: two blocks numbered 7 count as 2 here but make one row
// in ListRows.
int RecordCount(const QString& reply) { return int(reply.count(QStringLiteral("<menubrrs>"))); }

QString MenuNames(const QString& menu)
{
    QStringList names;
    // The list is held here: its lines view the text it keeps.
    const orderlines::MenuLines lines = orderlines::ReadMenuLines(menu);
    // A line without a name still adds its empty piece, so "A" and a nameless line give "A,".
    for (const orderlines::MenuLine& line : *lines) names.append(line.name.toString());
    return names.join(QLatin1Char(','));
}

QString DateText(const QString& date, const QString& weekday, const QString& time)
{
    // The brackets and the blank are added unconditionally: three empty parts give "() ", not an
    // empty text.
    return orderlines::DropYears(date) + QLatin1Char('(') + weekday + QStringLiteral(") ") + time;
}

// The order matters: the markers first become CR LF, which OneLine then turns into blanks. The
// other way round, their line breaks would remain.
QString MemoText(const QString& memo) { return orderlines::OneLine(orderlines::WithLineBreaks(memo)); }

std::vector<Reservation> ReadReservations(const QString& reply)
{
    std::vector<Reservation> list;
    int position = 0;
    RecordFields rec;
    ForEachBlock(reply, u"<menubrrs>", u"</menubrrs>", [&](QStringView block) {
        // The block is read undecoded, so a field that needs decoding has to be decoded on its own
        // below.
        rec.read(block);
        Reservation r;   // every field starts empty for each block
        r.position = ++position;
        r.num = Field(rec, u"num");
        r.state = StateText(Field(rec, u"YN"));
        r.name = Field(rec, u"requestname");
        r.group = Field(rec, u"requestoz");
        r.table = lib_MenuAdd::QelDecodeAA(Field(rec, u"table"));
        r.phone = Field(rec, u"phone");
        r.party = PartySizeText::Read(Field(rec, u"personcount")).LongForm();
        r.memo = MemoText(Field(rec, u"memo"));
        r.visits = Field(rec, u"checkcount");
        // Two decodings are meant here: the whole field now, then each line inside ReadMenuLines,
        // which MenuNames calls with its AsSent default.
        r.menu = MenuNames(lib_MenuAdd::QelDecodeAA(Field(rec, u"menu")));
        r.received = DateText(Field(rec, u"regdates"), Field(rec, u"regdates2"),
                              Field(rec, u"regdates3"));
        r.when = DateText(Field(rec, u"regdatess"), Field(rec, u"regdatess2"),
                          Field(rec, u"regdatess3"));
        r.staff = Field(rec, u"ZZimBookingOrderT3");
        list.push_back(std::move(r));
    });
    return list;
}

QList<QStringList> ListRows(const std::vector<Reservation>& reservations)
{
    QList<QStringList> rows;
    QHash<QString, qsizetype> rowOf;   // reservation number -> its row
    for (const Reservation& r : reservations) {
        QStringList row = {r.num,   QString::number(r.position), r.received, r.when,  r.state, r.visits, r.name,
                           r.phone, r.group, r.party, r.table, r.menu, r.memo, r.staff};
        // A block without a number is never taken for another reservation.
        const auto at = r.num.isEmpty() ? rowOf.constEnd() : rowOf.constFind(r.num);
        // A later block replaces the row but keeps its place: numbers 5, 7, 5 give the rows 5, 7,
        // and the first shows position 3.
        if (at != rowOf.constEnd()) {
            rows[*at] = std::move(row);
        } else {
            // Must run before the append, while the size is still the index the new row will get.
            if (!r.num.isEmpty()) rowOf.insert(r.num, rows.size());
            rows.append(std::move(row));
        }
    }
    return rows;
}

} // namespace reservations
