/*
 * Turns a delivery list reply into the texts of the board's rows. ReadOrders takes the fields from
 * each decoded record and finishes the time, amount and payment texts there, so StoreRows and
 * BuildViews only arrange them in columns. The menus field stays markup in the order and is handed
 * to the shared orderlines::BuildViews through a member pointer. Nothing is kept between calls,
 * and both row builders can run on the same orders in either sequence.
 */
#include "board/DeliveryOrders.h"
#include "core/compat.h"
#include "core/lib_MenuAdd.h"

namespace delivery {

using orderlines::Field;

QString TimeText(const QString& day, QString time)
{
    time.replace(QStringLiteral("오전"), QStringLiteral("AM"));
    time.replace(QStringLiteral("오후"), QStringLiteral("PM"));
    // The blank goes together with the hour sign, so "3시 25분" becomes "3:25"; an hour with no
    // blank after it keeps its sign.
    time.replace(QStringLiteral("시 "), QStringLiteral(":"));
    time.remove(QStringLiteral("분"));
    // The joining blank is written even when both parts are empty.
    return orderlines::DropYears(day) + QLatin1Char(' ') + time;
}

QString AmountText(const QString& totalprice, const QString& deliverytip)
{
    // The sum is taken on numbers and grouped once at the end: "12,000원" and "3,000" give
    // "15,000".
    return compat::FormatThousands(compat::ReadAmount(totalprice) + compat::ReadAmount(deliverytip));
}

QString PayWord(const QString& paytype)
{
    // The whole text must match, so "01" or " 1" gives no word.
    if (paytype == QLatin1String("0")) return QStringLiteral("현금");
    if (paytype == QLatin1String("1")) return QStringLiteral("카드");
    if (paytype == QLatin1String("2")) return QStringLiteral("기타");
    return QString();
}

std::vector<Order> ReadOrders(const QString& reply)
{
    std::vector<Order> orders;
    orderlines::ForEachDecodedRecord(reply, [&](const RecordFields& rec) {
        Order o;   // every field starts empty for each record
        o.num = Field(rec, u"num");
        o.timeText = TimeText(Field(rec, u"day"), Field(rec, u"time"));
        o.YN = Field(rec, u"YN");
        // TimeEffect tells a missing word from an empty value: "7" gives "7분전", an empty value
        // gives "분전" alone, and only a missing word leaves the field empty.
        if (const auto minutes = orderlines::TimeEffect(rec)) o.elapsed = *minutes + QStringLiteral("분전");
        o.name = Field(rec, u"requestname");
        o.phone = Field(rec, u"phone");
        o.where = Field(rec, u"where");
        // Breaks stay in the order as CR LF, the pair OneLine looks for when the rows are built.
        o.memo = orderlines::WithLineBreaks(Field(rec, u"memo"));
        o.menus = Field(rec, u"menus");
        o.address = Field(rec, u"address");
        o.amount = AmountText(Field(rec, u"totalprice"), Field(rec, u"deliverytip"));
        o.payWord = PayWord(Field(rec, u"paytype"));
        orders.push_back(std::move(o));
    });
    return orders;
}

QList<QStringList> StoreRows(const std::vector<Order>& orders)
{
    // Row i belongs to orders[i]; no order is skipped, even one without menu lines.
    QList<QStringList> rows;
    rows.reserve(qsizetype(orders.size()));
    for (const Order& o : orders)
        rows.append({o.num, o.timeText, o.elapsed, o.YN, o.menus, o.phone, o.name, o.where, o.address,
                     orderlines::OneLine(o.memo), o.amount, o.payWord});
    return rows;
}

orderlines::Views BuildViews(const std::vector<Order>& orders)
{
    using Place = orderlines::LinePlace<Order>;
    // The first function makes the row of a menu line, the second that of an option. Both must
    // give the same thirteen columns in the same places; the fourteenth, the marker, is not filled
    // in here.
    return orderlines::BuildViews<Order>(
        orders, &Order::menus,
        [](const Place& at, const orderlines::MenuLine& m) {
            const Order& o = at.order;
            // Lines count from 1. The second line of an order still carries its number, customer
            // name, time and phone, but blanks for what onFirst wraps.
            const bool first = at.line == 1;
            auto onFirst = [first](const QString& s) { return first ? s : QString(); };
            return QStringList{o.num,
                               onFirst(QString::number(at.position)),
                               onFirst(o.address),
                               onFirst(o.elapsed),
                               orderlines::Joined(QStringLiteral("(%1) ").arg(at.line), m.name.view()),
                               orderlines::Joined(u"x ", m.count.view()),
                               QStringLiteral("main"),
                               onFirst(orderlines::OneLine(o.memo)),
                               onFirst(o.amount),
                               onFirst(o.payWord),
                               o.name,
                               o.timeText,
                               o.phone};
        },
        [](const Place& at, const orderlines::Option& opt) {
            return QStringList{at.order.num, QString(), QString(), QString(), orderlines::OptionText(opt, QStringLiteral("    ")),
                               QString(), QStringLiteral("sub"), QString(), QString(), QString(), QString(), QString(),
                               QString()};
        });
}

} // namespace delivery
