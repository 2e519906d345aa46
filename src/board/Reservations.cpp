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
    return words.value(yn, yn);
}

QString MenuNames(const QString& menu)
{
    QStringList names;
    for (const orderlines::MenuLine& line : orderlines::ReadMenuLines(menu)) names.append(line.name);
    return names.join(QLatin1Char(','));
}

QString DateText(const QString& date, const QString& weekday, const QString& time)
{
    return orderlines::DropYears(date) + QLatin1Char('(') + weekday + QStringLiteral(") ") + time;
}

QString MemoText(const QString& memo) { return orderlines::OneLine(orderlines::WithLineBreaks(memo)); }

std::vector<Reservation> ReadReservations(const QString& reply)
{
    std::vector<Reservation> list;
    int position = 0;
    for (const QString& block : orderlines::RecordTexts(reply)) {
        const TaggedRecord rec(block);
        Reservation r;   // every field starts empty for each block
        r.position = ++position;
        r.num = Field(rec, QStringLiteral("num"));
        r.state = StateText(Field(rec, QStringLiteral("YN")));
        r.name = Field(rec, QStringLiteral("requestname"));
        r.group = Field(rec, QStringLiteral("requestoz"));
        r.table = lib_MenuAdd::QelDecodeAA(Field(rec, QStringLiteral("table")));
        r.phone = Field(rec, QStringLiteral("phone"));
        r.party = PartySizeText::Read(Field(rec, QStringLiteral("personcount"))).LongForm();
        r.memo = MemoText(Field(rec, QStringLiteral("memo")));
        r.visits = Field(rec, QStringLiteral("checkcount"));
        r.menu = MenuNames(lib_MenuAdd::QelDecodeAA(Field(rec, QStringLiteral("menu"))));
        r.received = DateText(Field(rec, QStringLiteral("regdates")), Field(rec, QStringLiteral("regdates2")),
                              Field(rec, QStringLiteral("regdates3")));
        r.when = DateText(Field(rec, QStringLiteral("regdatess")), Field(rec, QStringLiteral("regdatess2")),
                          Field(rec, QStringLiteral("regdatess3")));
        r.staff = Field(rec, QStringLiteral("ZZimBookingOrderT3"));
        list.push_back(std::move(r));
    }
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
        if (at != rowOf.constEnd()) {
            rows[*at] = std::move(row);
        } else {
            if (!r.num.isEmpty()) rowOf.insert(r.num, rows.size());
            rows.append(std::move(row));
        }
    }
    return rows;
}

} // namespace reservations
