// The demo shop's reservation window: the load of one reservation from the shared lists (with an
// edit history for some of them) and its state changes, which the board's next poll shows.
#include "DemoLists.h"
#include "DemoShop.h"
#include <QDate>
#include <map>

namespace demo {
namespace {

using fakeshop::Reply;
using fakeshop::Request;

QString Field(const QString& name, const QString& value) { return name + QLatin1Char('[') + value + QLatin1Char(']') + name; }

// "오후 6시 30분": the three words of the reservation's time.
QString TimeWords(const QTime& t)
{
    const QString half = t.hour() < 12 ? QStringLiteral("오전") : QStringLiteral("오후");
    return half + QStringLiteral(" %1시 %2분").arg(t.hour() % 12).arg(t.minute() / 10 * 10, 2, 10, QLatin1Char('0'));
}

QString Change(const QString& when, const QString& what, const QString& before, const QString& after, const QString& who)
{
    return QStringLiteral("<checkedit><regdate>") + when + QStringLiteral("</regdate><check>") + what +
           QStringLiteral("</check><old>") + before + QStringLiteral("</old><new>") + after +
           QStringLiteral("</new><order>") + who + QStringLiteral("</order></checkedit>");
}

// A made-up history for every third reservation: a moved time and a new table.
QString History(const Reservation& z)
{
    if (z.num % 3 != 0) return QString();
    const QString day = z.received.date().toString(QStringLiteral("yyyy-MM-dd"));
    return Change(day + QStringLiteral(" 10:02"), QStringLiteral("time"), TimeWords(z.when.time().addSecs(-3600)),
                  TimeWords(z.when.time()), QStringLiteral("점장")) +
           Change(day + QStringLiteral(" 10:05"), QStringLiteral("table"), QStringLiteral("홀 2"), z.table,
                  QStringLiteral("직원"));
}

QString Load(const Reservation& z, int noshows)
{
    const QString day = z.when.date().toString(QStringLiteral("yyyy-MM-dd"));
    return Field("YN", z.YN) + Field("time", TimeWords(z.when.time())) + Field("day", day) +
           Field("regdate", z.received.toString(QStringLiteral("yyyy-MM-dd HH:mm"))) +
           Field("counts", QString::number(z.visits + 1)) +
           Field("yester", z.visits ? z.when.date().addDays(-30).toString(QStringLiteral("yyyy-MM-dd")) : QString()) +
           Field("nscount", QString::number(noshows)) + Field("changet", History(z)) + Field("table", z.table) +
           Field("xytext", z.num % 2 ? QStringLiteral("창가 쪽 4인석") : QString()) +
           Field("standshit", z.num % 3 == 0 ? QString() : z.num % 3 == 1 ? QStringLiteral("N") : QStringLiteral("Y")) +
           Field("personcount", z.party) + Field("requestname", z.name) + Field("phone", z.phone) +
           Field("requestoz", z.group) + Field("memo", z.memo) + z.menus;
}

int Number(const Request& r)
{
    bool ok = false;
    const int num = r.form.value(QStringLiteral("zzimnum")).toInt(&ok);
    return ok ? num : 0;
}

} // namespace

void InstallDemoReservation(fakeshop::FakeShopServer& server)
{
    server.handle(QStringLiteral("/Admin/zzimstateload.php"), [](const Request& r) {
        if (!SignedIn(r)) {
            Note(r, "refused");
            return Reply(QStringLiteral("로그인 실패"));
        }
        OtherLists& l = DemoLists();
        std::lock_guard lock(l.mutex);
        const Reservation* z = l.findReservation(Number(r));
        if (!z) {
            Note(r, "no such reservation");
            return Reply(QStringLiteral("주문없음"));
        }
        int noshows = 0;
        for (const Reservation& o : l.reservations)
            if (o.phone == z->phone && o.YN == QStringLiteral("noshow")) ++noshows;
        Note(r, "ok");
        return Reply(Load(*z, noshows));
    });
    server.handle(QStringLiteral("/Admin/zzimstatechangeYN.php"), [](const Request& r) {
        if (!SignedIn(r)) {
            Note(r, "refused");
            return Reply(QStringLiteral("로그인 실패"));
        }
        static const QStringList states = {"S", "Y", "N", "X", "noshow", "finish"};
        const QString YNt = r.form.value(QStringLiteral("YNt"));
        OtherLists& l = DemoLists();
        std::lock_guard lock(l.mutex);
        Reservation* z = l.findReservation(Number(r));
        if (!z || !states.contains(YNt)) {
            Note(r, "refused");
            return Reply(QStringLiteral("실패"));
        }
        z->YN = YNt;
        if (r.form.contains(QStringLiteral("table"))) z->table = r.form.value(QStringLiteral("table"));
        Note(r, "changed");
        return Reply(QStringLiteral("성공"));
    });
}

} // namespace demo
