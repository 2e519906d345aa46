// The demo shop's takeout order window: the load of one order with every field the window reads,
// and the state changes, which the board's list follows.
#include "DemoShop.h"
#include "DemoTakeout.h"
#include <algorithm>

namespace demo {

// Scans m_orders from the front. The pointer goes into the vector and is good only while m_mutex
// is held and m_orders keeps its elements in place.
DemoOrder* TakeoutShop::find(int num)
{
    for (DemoOrder& o : m_orders)
        if (o.num == num) return &o;
    return nullptr;
}

// Builds the reply as name[value]name fields. The menu lines are appended after the last arg call,
// so a percent sign in them is never taken for a placeholder.
QString TakeoutShop::detail(int num)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // One reading of the clock serves advance, the state word and the minutes, so the fields of a
    // reply agree.
    const QDateTime now = m_now();
    // Runs before find, so no pointer into m_orders is held across a call that may change it.
    advance(now);
    const DemoOrder* o = find(num);
    if (!o) return QString();
    const QString state = stateOf(*o, now);
    const qint64 secs = now.secsTo(o->pickup);
    // Rounds down on both sides of zero: 59 seconds left gives 0, 1 second late gives -1, 61
    // seconds late gives -2. Plain division would show 0 for the first minute late. TODTGet turns
    // "Y" at 0, so already in the last minute before pickup.
    const qint64 minutes = secs >= 0 ? secs / 60 : -((-secs + 59) / 60);
    const bool drive = o->where == QStringLiteral("드라이브쓰루");
    // "YN" goes before "TOWhereYN": a reader takes the first "YN[" it finds.
    return QStringLiteral("mnums[%1]mnums requestname[%2]requestname regdate[%3]regdate daytimes[%4]daytimes "
                          "phone[%5]phone CARnumber[%6]CARnumber tocarNumber[%7]tocarNumber tocarKind[%8]tocarKind "
                          "tocarColor[%9]tocarColor ")
               .arg(o->member, o->name, o->placed.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                    o->pickup.toString(QStringLiteral("yyyy-MM-dd HH:mm")), o->phone,
                    drive ? QStringLiteral("12가3456") : QString(), drive ? QStringLiteral("12가3456") : QString(),
                    drive ? QStringLiteral("SUV") : QString(), drive ? QStringLiteral("흰색") : QString()) +
           QStringLiteral("YN[%1]YN TOWhereYNs[%2]TOWhereYNs TOWhereYN[%3]TOWhereYN pay[%4]pay timeeffect[%5]timeeffect "
                          "TODTGet[%6]TODTGet where[%7]where ")
               .arg(state, o->where == QStringLiteral("포장") ? QString() : QStringLiteral("Y"), o->where)
               .arg(o->pay)
               .arg(minutes)
               .arg(minutes <= 0 ? QStringLiteral("Y") : QStringLiteral("N"), o->where) +
           o->menus;
}

bool TakeoutShop::change(int num, const QString& YNt, const QString& reason)
{
    // "PU" and "finish" lead to the same word. The match is exact, and a value not listed here
    // changes nothing.
    static const std::vector<std::pair<QString, QString>> words = {
        {"Y", "접수"}, {"N", "거절"}, {"H", "픽업"}, {"PU", "완료"}, {"finish", "완료"},
        {"X", "취소"}, {"noshow", "noshow"}, {"SB", "대기"},
    };
    std::lock_guard<std::mutex> lock(m_mutex);
    DemoOrder* o = find(num);
    if (!o) return false;
    for (const auto& [value, word] : words) {
        if (value != YNt) continue;
        const QDateTime now = m_now();
        // Both tests need the state from before the assignment below. From 12, "PU" on an open
        // order gives 13, a following "finish" leaves 13, and "N" after that returns to 12.
        if (word == QStringLiteral("완료") && stateOf(*o, now) != word) ++m_completed;
        if (word != QStringLiteral("완료") && stateOf(*o, now) == QStringLiteral("완료")) --m_completed;
        // Keeps the raw state, not stateOf's word: an empty one, once restored, lets the order
        // walk by the clock again.
        m_changes.push_back({num, o->state, o->reason});
        o->state = word;
        o->reason = reason;
        return true;
    }
    return false;
}

bool TakeoutShop::undo()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    while (!m_changes.empty()) {
        const Change c = m_changes.back();
        m_changes.pop_back();
        DemoOrder* o = find(c.num);
        if (!o) continue;   // gone from the shop since
        const QDateTime now = m_now();
        // The same moment is used before and after the restore, so only the restored state can
        // alter the count, by 1, 0 or -1. An order whose clock has meanwhile reached "완료" stays
        // counted.
        const bool wasDone = stateOf(*o, now) == QStringLiteral("완료");
        o->state = c.state;
        o->reason = c.reason;
        const bool isDone = stateOf(*o, now) == QStringLiteral("완료");
        m_completed += int(isDone) - int(wasDone);
        return true;
    }
    return false;
}

// Takes no lock itself, because members() locks m_mutex and a std::mutex cannot be locked twice by
// one thread. The digits must come without hyphens.
std::vector<std::pair<QString, QString>> TakeoutShop::membersByPhone(const QString& digits)
{
    std::vector<std::pair<QString, QString>> found;
    if (digits.isEmpty()) return found;
    for (const OrderMember& m : members())
        if (m.digits == digits) found.emplace_back(m.nums, m.name);
    return found;
}

std::vector<TakeoutShop::OrderMember> TakeoutShop::members()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<OrderMember> found;
    for (const DemoOrder& o : m_orders) {
        // The first order found for a member supplies the name and phone. The phone is copied
        // because remove edits in place: "12-34" becomes "1234".
        if (o.member.isEmpty()) continue;
        if (std::none_of(found.begin(), found.end(), [&](const OrderMember& f) { return f.nums == o.member; }))
            found.push_back({o.member, o.name, QString(o.phone).remove(QLatin1Char('-'))});
    }
    return found;
}

void InstallDemoTakeout(fakeshop::FakeShopServer& server)
{
    // An existing order never yields an empty text, so empty can only mean an unknown number. Text
    // that is no number becomes 0 and is looked up like any other.
    server.handle(QStringLiteral("/Admin/TOstateload.php"), [](const fakeshop::Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        const QString text = DemoTakeoutShop().detail(r.form.value("TONum").toInt());
        Note(r, text.isEmpty() ? "no such order" : "ok");
        return fakeshop::Reply(text.isEmpty() ? QStringLiteral("주문없음") : text);
    });
    server.handle(QStringLiteral("/Admin/TOstatechangeYN.php"), [](const fakeshop::Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        const bool ok = DemoTakeoutShop().change(r.form.value("zzimnum").toInt(), r.form.value("YNt"), r.form.value("reason"));
        Note(r, ok ? "changed" : "refused change");
        return fakeshop::Reply(ok ? QStringLiteral("성공") : QStringLiteral("실패"));
    });
}

} // namespace demo
