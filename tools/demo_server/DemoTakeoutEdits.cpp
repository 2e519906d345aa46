// The takeout order window's edits in the demo shop: the customer's urgent message is kept with the
// order, the payment method, the place and the menu lines change what the next load shows, and a
// pickup-time request moves the pickup ten minutes later, as the customer's answer would.
#include "DemoShop.h"
#include "DemoLists.h"
#include "DemoTakeout.h"

namespace demo {

bool TakeoutShop::edit(int num, const std::function<bool(DemoOrder&)>& apply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    DemoOrder* o = find(num);
    return o && apply(*o);
}

namespace {

using fakeshop::Reply;
using fakeshop::Request;

// A route that applies one edit to the order named by the field `numberField`.
void editRoute(fakeshop::FakeShopServer& server, const QString& path, const QString& numberField,
               std::function<bool(DemoOrder&, const Request&)> apply)
{
    server.handle(path, [numberField, apply](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        const bool ok = DemoTakeoutShop().edit(r.form.value(numberField).toInt(),
                                               [&](DemoOrder& o) { return apply(o, r); });
        Note(r, ok ? "edited" : "refused edit");
        return Reply(ok ? QStringLiteral("성공") : QStringLiteral("실패"));
    });
}

} // namespace

void InstallDemoTakeoutEdits(fakeshop::FakeShopServer& server)
{
    editRoute(server, QStringLiteral("/Admin/to119msg.php"), QStringLiteral("zzimnum"), [](DemoOrder& o, const Request& r) {
        o.message = r.form.value(QStringLiteral("msgt"));
        return !o.message.isEmpty();
    });
    editRoute(server, QStringLiteral("/Admin/toeditpay.php"), QStringLiteral("tonum"), [](DemoOrder& o, const Request& r) {
        bool ok = false;
        const int pay = r.form.value(QStringLiteral("paytype")).toInt(&ok);
        if (!ok || pay < 0 || pay > 2) return false;
        o.pay = pay;
        return true;
    });
    editRoute(server, QStringLiteral("/Admin/toeditwhere.php"), QStringLiteral("tonum"), [](DemoOrder& o, const Request& r) {
        const QString word = r.form.value(QStringLiteral("wheret"));
        // The place list says "매장"; the console sends it as "매장식사".
        if (word == QStringLiteral("매장식사")) o.where = QStringLiteral("매장");
        else if (word == QStringLiteral("포장") || word == QStringLiteral("드라이브쓰루")) o.where = word;
        else return false;
        return true;
    });
    // The menu lines arrive escaped, as the loads send them back: the console decodes them there.
    editRoute(server, QStringLiteral("/vbPHP/tomenuorderEdit.php"), QStringLiteral("tonum"), [](DemoOrder& o, const Request& r) {
        const QString menu = r.form.value(QStringLiteral("menu"));
        if (!menu.contains(QStringLiteral("<menuliner>"))) return false;
        o.menus = StoredMenuLines(menu);
        return true;
    });
    editRoute(server, QStringLiteral("/Admin/TOTimeEditAdmin.php"), QStringLiteral("tonum"), [](DemoOrder& o, const Request&) {
        o.pickup = o.pickup.addSecs(10 * 60);
        return true;
    });
}

} // namespace demo
