// The point purchase over the demo shop's member store: the points bought (with their bonus) join
// the member's balance, so the next lookup shows them.
#include "DemoMembers.h"
#include "DemoShop.h"
#include "core/compat.h"
#include <cmath>

namespace demo {

using fakeshop::Reply;
using fakeshop::Request;

QString BuyPoints(const QString& nums, const QString& money)
{
    const std::optional<double> points = compat::ReadAmountChecked(money);
    // The store keeps whole points; a bonus of a fraction of a point is dropped.
    if (!points || *points <= 0 || *points > 1e9) return QStringLiteral("실패");
    const bool bought = DemoMemberStore().edit(nums, [&](DemoMember& m) {
        m.points += int(std::floor(*points));
        return true;
    });
    return bought ? QStringLiteral("성공") : QStringLiteral("실패");
}

void InstallDemoPointBuy(fakeshop::FakeShopServer& server)
{
    server.handle(QStringLiteral("/program/PointBuyAdmin.php"), [](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        const QString answer = BuyPoints(r.form.value("phone"), r.form.value("money"));
        Note(r, answer == QStringLiteral("성공") ? "points bought" : "purchase refused");
        return Reply(answer);
    });
}

} // namespace demo
