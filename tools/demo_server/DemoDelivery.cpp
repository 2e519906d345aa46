// The demo shop's delivery order window routes: the load of one delivery from the shared lists,
// and the state changes, which move it 대기 → 수락 → 출발 → 완료 (or 거절 from any state), so the
// board's list follows what the window did.
#include "DemoLists.h"
#include "DemoShop.h"
#include <QLocale>

namespace demo {
namespace {

using fakeshop::Reply;
using fakeshop::Request;

QString DeliveryLoad(const Delivery& d)
{
    const QDateTime now = QDateTime::currentDateTime();
    // An order for a later time (no minutes asked) shows that time and the minutes left to it;
    // every fourth has no departure step at this shop.
    const bool later = d.asked.isValid();
    const int parts = d.address.lastIndexOf(QStringLiteral(", "));
    return Field("regdate", d.ordered.toString(QStringLiteral("yyyy-MM-dd hh:mm"))) + Field("memo", d.memo) +
           Field("type1", later ? QStringLiteral("1") : QStringLiteral("0")) + Field("type2", QStringLiteral("0")) +
           Field("deliverytime", later ? d.asked.toString(QStringLiteral("HH:mm")) : QString()) +
           Field("deliveryregdate", later ? d.asked.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString()) +
           Field("timeeffect", QString::number(MinutesLeft(d, now))) +
           Field("address", parts < 0 ? d.address : d.address.left(parts)) +
           Field("addressPlus", parts < 0 ? QString() : d.address.mid(parts + 2)) +
           Field("paytype", QString::number(d.paytype)) +
           Field("DeliverySetting1", d.num % 4 == 3 ? QStringLiteral("N") : QStringLiteral("Y")) +
           Field("deliverytip", QLocale(QLocale::English).toString(d.tip)) +
           Field("totalprice", QLocale(QLocale::English).toString(d.price)) + Field("YN", d.state) +
           Field("phone", d.phone) + d.menus;
}

// The next state of a delivery for a state word, or "" when the word does not apply to it.
QString NextState(const QString& state, const QString& word)
{
    if (word == QStringLiteral("거절")) return word;
    if (word == QStringLiteral("수락") && state != QStringLiteral("완료")) return word;
    if (word == QStringLiteral("출발") && state == QStringLiteral("수락")) return word;
    if (word == QStringLiteral("완료") && (state == QStringLiteral("수락") || state == QStringLiteral("출발"))) return word;
    return QString();
}

template <class F>
void Route(fakeshop::FakeShopServer& server, const QString& path, F answer)
{
    server.handle(path, [answer](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        OtherLists& l = DemoLists();
        std::lock_guard<std::mutex> lock(l.mutex);
        Delivery* d = l.findDelivery(r.form.value(QStringLiteral("deliverynum")).toInt());
        if (!d) {
            Note(r, "no such delivery");
            return Reply(QStringLiteral("주문없음"));
        }
        return Reply(answer(*d, r));
    });
}

} // namespace

void InstallDemoDelivery(fakeshop::FakeShopServer& server)
{
    Route(server, QStringLiteral("/Admin/deliveryorderload.php"), [](Delivery& d, const Request& r) {
        Note(r, "ok");
        return DeliveryLoad(d);
    });
    Route(server, QStringLiteral("/Admin/deliverystatechangeYN.php"), [](Delivery& d, const Request& r) {
        const QString next = NextState(d.state, r.form.value(QStringLiteral("YNt")));
        if (next.isEmpty()) {
            Note(r, "state unchanged");
            return QStringLiteral("변경불가");
        }
        d.state = next;
        Note(r, "state changed");
        return QStringLiteral("성공");
    });
}

} // namespace demo
