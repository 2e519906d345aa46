// The demo shop's order lists. A takeout order arrives every 40 seconds while fewer than five wait
// for the staff, and waits ("대기") until the console accepts or rejects it; it carries the alert
// mark for its first 30 seconds, so the console rings and shows it. The orders the shop starts with walk through their states
// (accepted, preparing, ready for pickup) until they are completed. The other three channels' lists
// are in DemoLists.cpp.
#include "DemoMenu.h"
#include "DemoShop.h"
#include "DemoTakeout.h"
#include <QDateTime>
#include <algorithm>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

namespace demo {
namespace {

using fakeshop::Reply;
using fakeshop::Request;

constexpr int kArrivalSeconds = 40;
// A shop left alone for an hour would otherwise show ninety orders waiting, which no shop has.
constexpr int kMostWaiting = 5;
constexpr int kAlertSeconds = 30;
constexpr int kAcceptedUntil = 5 * 60, kPreparingUntil = 10 * 60, kPickupUntil = 14 * 60;

const char* const kNames[] = {"김민준", "이서연", "박지호", "최수아", "정우진", "강하은", "윤도윤", "임지아"};
const char* const kMemos[] = {"", "수저 2개 넣어주세요", "덜 맵게 해주세요!줄바꿈!도착하면 전화 드릴게요", "",
                              "김치 빼주세요", ""};

} // namespace


TakeoutShop::TakeoutShop(std::function<QDateTime()> clock)
    : m_now(std::move(clock)), m_arrivals(kArrivalSeconds, kMostWaiting, QDateTime())
{
    const QDateTime now = m_now();
    // Orders placed over the last 13 minutes, in every state, and one that has just come in.
    for (int ago : {780, 660, 540, 400, 300, 200, 120, 60}) add(now.addSecs(-ago), false);
    add(now.addSecs(-5), true);
    m_arrivals = Arrivals(kArrivalSeconds, kMostWaiting, now.addSecs(-5));
    // A walk-in order taken at the counter, without membership: it earns no points. It stays in
    // progress until the console finishes it.
    add(now.addSecs(-240), false);
    DemoOrder& walkIn = m_orders.back();
    walkIn.name = QStringLiteral("현장접수");
    walkIn.member.clear();
    walkIn.state = QStringLiteral("접수");
}

QString TakeoutShop::stateOf(const DemoOrder& o, const QDateTime& now) const
{
    if (!o.state.isEmpty()) return o.state;
    if (o.waits) return QStringLiteral("대기");
    const qint64 age = o.placed.secsTo(now);
    if (age < kAcceptedUntil) return QStringLiteral("접수");
    if (age < kPreparingUntil) return QStringLiteral("준비");
    if (age < kPickupUntil) return QStringLiteral("픽업");
    return QStringLiteral("완료");
}

QString TakeoutShop::takeout()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const QDateTime now = m_now();
    advance(now);
    int waiting = 0, accepted = 0, preparing = 0, pickup = 0, open = 0;
    bool alert = false;
    QString records;
    for (const DemoOrder& o : m_orders) {
        const QString state = stateOf(o, now);
        QString yn;
        if (state == QStringLiteral("대기")) {
            yn = QStringLiteral("S");
            ++waiting;
            // A new order rings until the console has taken it up or its first seconds are over.
            // With the clock set back, an order placed after the clock's now has not arrived: no
            // ring for it.
            const qint64 age = o.placed.secsTo(now);
            if (o.state.isEmpty() && age >= 0 && age < kAlertSeconds) alert = true;
        } else if (state == QStringLiteral("접수")) {
            yn = QStringLiteral("Y");
            ++accepted;
        } else if (state == QStringLiteral("준비")) {
            yn = QStringLiteral("P");
            ++preparing;
        } else if (state == QStringLiteral("픽업")) {
            yn = QStringLiteral("B");
            ++pickup;
        } else {
            continue;   // closed: rejected, cancelled, no-show or completed
        }
        ++open;
        // Minutes until the pickup time; past it, negative.
        const qint64 secs = now.secsTo(o.pickup);
        const qint64 minutes = secs >= 0 ? secs / 60 : -((-secs + 59) / 60);
        records += QStringLiteral("<menubrrs>num[%1]num daytimes[%2]daytimes YN[%3]YN timeeffect[%4]timeeffect "
                                  "requestname[%5]requestname phone[%6]phone where[%7]where memo[%8]memo "
                                  "menus[%9]menus</menubrrs>")
                       .arg(o.num)
                       .arg(o.pickup.toString(QStringLiteral("yyyy-MM-dd HH:mm")), yn)
                       .arg(minutes)
                       .arg(o.name, o.phone, o.where, o.memo, o.menus);
    }
    return QStringLiteral("allcount[%1]allcount scount[%2]scount ycount[%3]ycount pcount[%4]pcount "
                          "sbcount[%5]sbcount fcount[%6]fcount")
               .arg(open)
               .arg(waiting)
               .arg(accepted)
               .arg(preparing)
               .arg(pickup)
               .arg(m_completed) +
           (alert ? QStringLiteral("[알림해라]") : QString()) + records;
}

void TakeoutShop::advance(const QDateTime& now)
{
    const auto waiting = std::count_if(m_orders.begin(), m_orders.end(), [&](const DemoOrder& o) {
        return stateOf(o, now) == QStringLiteral("대기");
    });
    if (const std::optional<QDateTime> at = m_arrivals.due(now, int(waiting))) add(*at, true);
    for (DemoOrder& o : m_orders) {
        if (o.state.isEmpty() && !o.waits && o.placed.secsTo(now) >= kPickupUntil) {
            o.state = QStringLiteral("완료");
            ++m_completed;
        }
    }
}

void TakeoutShop::add(const QDateTime& placed, bool waits)
{
    auto pick = [&](int n) { return int(m_rng() % unsigned(n)); };
    DemoOrder o;
    o.num = m_next++;
    o.placed = placed;
    o.waits = waits;
    o.pickup = placed.addSecs(60 * (6 + pick(20)));
    o.name = QString::fromUtf8(kNames[pick(int(std::size(kNames)))]);
    o.phone = QStringLiteral("010-%1-%2").arg(1000 + pick(9000)).arg(1000 + pick(9000));
    o.where = pick(3) == 0 ? QStringLiteral("매장") : QStringLiteral("포장");
    o.memo = QString::fromUtf8(kMemos[pick(int(std::size(kMemos)))]);
    o.pay = pick(3);
    o.member = pick(2) == 0 ? QString::number(300 + pick(600)) : QString();
    // Lines of the shop's own menu, priced as the console's menu picker prices the lines it adds.
    const int lines = 1 + pick(3);
    for (int j = 0; j < lines; ++j) o.menus += CatalogueLine(pick);
    m_orders.push_back(std::move(o));
}

TakeoutShop& DemoTakeoutShop()
{
    static TakeoutShop shop;
    return shop;
}

void InstallDemoOrders(fakeshop::FakeShopServer& server)
{
    TakeoutShop* shop = &DemoTakeoutShop();
    auto route = [&server](const QString& path, std::function<QString()> text) {
        server.handle(path, [text](const Request& r) {
            if (auto refused = Refusal(r)) return *refused;
            Note(r, "ok");
            return Reply(text());
        });
    };
    // A channel switched off at the board lists nothing.
    route(QStringLiteral("/vbPHP/toorderloadtavrel.php"), [shop] {
        return CurrentFunctions().takeout ? shop->takeout()
                                          : QStringLiteral("allcount[0]allcount scount[0]scount ycount[0]ycount "
                                                           "pcount[0]pcount sbcount[0]sbcount fcount[0]fcount");
    });
}

} // namespace demo
