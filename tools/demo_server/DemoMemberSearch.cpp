// The member search of the demo shop over its member store: the list that matches a name or a
// phone number, and one member's details by number.
#include "DemoMembers.h"
#include "DemoShop.h"
#include <QDate>
#include <algorithm>
#include <initializer_list>

namespace demo {
namespace {

using fakeshop::Reply;
using fakeshop::Request;

QString Fields(std::initializer_list<std::pair<const char*, QString>> fields)
{
    QString s;
    for (const auto& [k, v] : fields) s += Field(QString::fromUtf8(k), v);
    return s;
}

// One member of the search list.
QString SearchBlock(const DemoMember& m)
{
    return QStringLiteral("<menubrrs>") +
           Fields({{"num", m.nums}, {"name", m.name}, {"phone", m.phone}, {"birthday", m.birthday}, {"sex", m.sex}}) +
           QStringLiteral("</menubrrs>");
}

// What the detail carries beyond the member's own fields: points by kind, the first and last
// visit, and the coupons in force and lapsed. "couponnumber" comes before "finishcouponnumber",
// whose name holds it, as the shop's server writes them.
QString DetailFields(const DemoMember& m)
{
    const int seed = m.nums.toInt();
    int flags = 0;
    for (const QString* f : {&m.snsi, &m.snsf, &m.snsb, &m.snse})
        if (*f == QStringLiteral("Y")) ++flags;
    const auto inForce = std::count_if(m.coupons.begin(), m.coupons.end(), [](const DemoCoupon& c) {
        return c.USE == QStringLiteral("Y");
    });
    const QDate today = QDate::currentDate();
    return Fields({{"snspoint", QString::number(flags * 100)},
                   {"finishpointnumber", QString::number(seed % 3 * 100)},
                   {"buypoint", QString::number(seed % 4 * 5000)},
                   {"firstregdate", today.addDays(-(120 + seed % 300)).toString(QStringLiteral("yyyy-MM-dd"))},
                   {"lastregdate", today.addDays(-(seed % 14)).toString(QStringLiteral("yyyy-MM-dd"))},
                   {"couponnumber", QString::number(inForce)},
                   {"finishcouponnumber", QString::number(qsizetype(m.coupons.size()) - inForce)}});
}

} // namespace

void InstallDemoMemberSearch(fakeshop::FakeShopServer& server)
{
    server.handle(QStringLiteral("/program/SearchMember1.php"), [](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        const std::vector<DemoMember> found = DemoMemberStore().search(r.form.value("textz"));
        Note(r, found.empty() ? "no member" : "members");
        QString list;
        for (const DemoMember& m : found) list += SearchBlock(m);
        return Reply(list);
    });
    server.handle(QStringLiteral("/program/SearchMember1Detail.php"), [](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        const std::optional<DemoMember> m = DemoMemberStore().find(r.form.value("numt"));
        Note(r, m ? "member" : "no member");
        return Reply(m ? MemberFields(*m) + DetailFields(*m) : QString());
    });
}

} // namespace demo
