// The board's waiting, delivery and reservation lists of the demo shop, answered from the shared
// lists (DemoLists.h) with counts that match what each list holds. A new waiting entry comes in
// every three minutes while fewer than 14 wait, and carries the alert mark for its first 30 seconds.
#include "DemoLists.h"
#include "DemoMenu.h"
#include "DemoShop.h"
#include <QRegularExpression>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <random>

namespace demo {
namespace {

using fakeshop::Reply;
using fakeshop::Request;

// The cap counts only entries in "대기", so the list itself can grow well past 14 entries.
constexpr int kWaitingArrivalSeconds = 180, kAlertSeconds = 30, kMostWaiting = 14;

// A line of one item with at most one option, priced as the console's menu picker prices it.
QString Line(const QString& name, int count, int price, const QString& group = QString(), const QString& option = QString())
{
    if (option.isEmpty()) return OrderedLine(name, count, price);
    // Each option goes in with the amount 1000, whatever it is; the group is used only when there
    // is an option.
    return OrderedLine(name, count, price, {{group, {{option, 1000}}}});
}

// Form 0 uses only `a`, as the total; form 1 splits the party by sex and form 2 into big and
// small. A form outside 0 to 2 is written as form 2, and callers pass `i % 3`.
QString Party(int form, int a, int b)
{
    if (form == 0) return QStringLiteral("<persontype>0</persontype><totalcount>%1</totalcount>").arg(a);
    if (form == 1)
        return QStringLiteral("<persontype>1</persontype><sexmale>%1</sexmale><sexfemale>%2</sexfemale>").arg(a).arg(b);
    return QStringLiteral("<persontype>2</persontype><big>%1</big><small>%2</small>").arg(a).arg(b);
}

const char* const kNames[] = {"한가람", "오세훈", "신예린", "조민혁", "배수지", "문태오", "서하늘", "장보람"};
QString Name(int i) { return QString::fromUtf8(kNames[i % int(std::size(kNames))]); }
// Made from the index alone, so an entry keeps its number between runs, and both parts stay four
// digits long for the small indexes used here: 20 gives 2000 + 740 and 1000 + 1420,
// "010-2740-2420".
QString Phone(int i) { return QStringLiteral("010-%1-%2").arg(2000 + (i * 37) % 8000).arg(1000 + (i * 71) % 9000); }

// Pre-orders of a waiting party, one or two lines of the shop's menu, the same for the same party.
QString WaitingMenus(int i)
{
    std::mt19937 rng(std::uint32_t(1000 + i));
    // `n` must not be zero. The C++ standard fixes the output of mt19937 but not that of its
    // distributions, so the plain remainder keeps the picks equal on every platform.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    QString lines = CatalogueLine(pick);
    // Both lines draw from the same generator, so the second depends on how many numbers the first
    // took.
    if (i % 2) lines += CatalogueLine(pick);
    return lines;
}

// The index comes from the list's size, so numbers stay unique only as long as entries are never
// erased: a party that leaves changes its state instead. The caller holds the lock, and the append
// may move the vector, which ends the life of pointers got from findWaiting().
void AddWaiting(OtherLists& l, const QDateTime& at, const QString& state, const QString& seat)
{
    const int i = int(l.waiting.size());
    WaitingEntry e;
    e.num = 301 + i;
    e.registered = at;
    e.state = state;
    e.name = Name(i);
    e.phone = Phone(i);
    e.party = Party(i % 3, 2 + i % 4, i % 2 + 1);
    e.seat = seat;
    e.menus = WaitingMenus(i);
    // Every other party must sit together.
    e.together = e.num % 2;
    l.waiting.push_back(e);
}

} // namespace

// Expects empty lists, since it appends, and takes no lock itself: the caller must make sure that
// nobody else can reach `l` yet or hold the mutex.
void SeedLists(OtherLists& l, const QDateTime& now)
{
    const QString waitingStates[] = {"완료", "완료2", "호출", "안내", "대기", "대기", "대기", "취소"};
    // Oldest first, six minutes apart: the first registered 48 minutes ago, the last 6. The bound
    // 8 must match the number of states above.
    for (int i = 0; i < 8; ++i)
        AddWaiting(l, now.addSecs(-60 * (48 - 6 * i)), waitingStates[i],
                   i < 3 ? QStringLiteral("%1번").arg(i + 4) : QString());
    // Must follow the loop, as back() needs an entry. The last one is 6 minutes old, already two
    // intervals, so the first poll finds 360 seconds passed and brings a party registered at that
    // very moment, with the alert mark.
    l.waitingArrivals.emplace(kWaitingArrivalSeconds, kMostWaiting, l.waiting.back().registered);

    // Deliveries of the last three days and today, in every state, with tips and each way to pay.
    const QString deliveryStates[] = {"완료", "완료", "취소", "완료", "거절", "완료", "출발", "수락", "수락", "대기", "대기"};
    const char* const streets[] = {"양화로", "월드컵로", "독막로", "와우산로", "홍익로"};
    const char* const memos[] = {"", "문 앞에 두고 벨 눌러주세요", "수저 빼주세요!줄바꿈!리뷰 이벤트 참여해요", "",
                                 "맵지 않게 해주세요"};
    for (int i = 0; i < int(std::size(deliveryStates)); ++i) {
        Delivery d;
        d.num = 701 + i;
        // The first five go back in steps of twelve hours, from 60 hours to 12; the other six in
        // steps of nine minutes, from 54 to 9.
        const int minutesAgo = i < 5 ? (5 - i) * 24 * 60 / 2 : (11 - i) * 9;   // older ones over three days
        d.ordered = now.addSecs(-60 * minutesAgo);
        // The recent ones are today's, even in the first hour after midnight: "오늘 건" is never empty.
        if (i >= 5 && d.ordered.date() < now.date()) d.ordered = QDateTime(now.date(), QTime(0, 0));
        // Odd numbers were ordered for a later time of their day.
        if (d.num % 2) d.asked = QDateTime(d.ordered.date(), QTime(19, 30));
        d.state = deliveryStates[i];
        d.name = Name(i + 3);
        d.phone = Phone(i + 20);
        // The delivery window cuts the address at its last ", " into address and addressPlus, so
        // that separator must stay before the room: index 5 gives "서울시 마포구 양화로 45, 201호".
        d.address = QStringLiteral("서울시 마포구 %1 %2, %3호")
                        .arg(QString::fromUtf8(streets[i % 5]))
                        .arg(10 + i * 7)
                        .arg(101 + i % 4 * 100);
        d.memo = QString::fromUtf8(memos[i % 5]);
        d.menus = i % 2 ? Line(QStringLiteral("후라이드치킨"), 1, 19000, QStringLiteral("소스"), QStringLiteral("양념 소스")) +
                              Line(QStringLiteral("콜라 1.25L"), 1, 2500)
                        : Line(QStringLiteral("양념치킨"), 1 + i % 2, 20000) + Line(QStringLiteral("치즈볼"), 2, 4000);
        // Added up from the lines just built, so it has to come after them. The tip is kept apart
        // and is not part of this price.
        d.price = LinesPrice(d.menus);
        d.tip = (i % 3) * 1000 + 2000;
        d.paytype = i % 3;
        l.deliveries.push_back(d);
    }

    // Reservations over several days around today, one of each state and more.
    const QString reservationStates[] = {"finish", "noshow", "Y", "Y", "S", "S", "N", "X", "Y"};
    const char* const groups[] = {"가족 모임", "동창회", "회식", "생일", "", "상견례"};
    for (int i = 0; i < int(std::size(reservationStates)); ++i) {
        Reservation r;
        r.num = 501 + i;
        // Between one and three days back plus some hours, so it always lies before now and before
        // the reserved time.
        r.received = now.addDays(-3 + i % 3).addSecs(-3600 * (i + 1));
        // Two reservations a day from yesterday on, which puts "finish" and "noshow" in the past.
        // Index 4 falls on tomorrow, 12 + 12 % 9 = 15, at 15:00.
        r.when = QDateTime(now.date().addDays(-1 + i / 2), QTime(12 + (i * 3) % 9, i % 2 ? 30 : 0));
        r.YN = reservationStates[i];
        r.name = Name(i + 5);
        r.group = QString::fromUtf8(groups[i % 6]);
        r.table = i % 3 == 1 ? QString() : QStringLiteral("룸 %1").arg(1 + i % 4);
        r.phone = Phone(i + 40);
        r.party = Party(i % 3, 2 + i, 1 + i % 2);
        r.memo = i % 2 ? QStringLiteral("창가 자리 부탁드려요!줄바꿈!유아 의자 1개") : QString();
        r.menus = i % 3 == 2 ? QString()
                             : Line(QStringLiteral("코스 A"), 2 + i, 35000) + Line(QStringLiteral("와인"), 1, 40000);
        r.staff = i % 2 ? QStringLiteral("앱") : QStringLiteral("직원");
        r.xytext = r.num % 2 ? QStringLiteral("창가 쪽 4인석") : QString();
        // Goes by the number, not the index: 501 has no choice, 502 is "N", 503 is "Y", and so on
        // in turn.
        r.seat = r.num % 3 == 0 ? QString() : r.num % 3 == 1 ? QStringLiteral("N") : QStringLiteral("Y");
        r.visits = i % 4;
        l.reservations.push_back(r);
    }
}

namespace {

// The locale is named outright, so the day is Korean whatever language the machine is set to.
QString Weekday(const QDate& d) { return QLocale(QLocale::Korean).dayName(d.dayOfWeek(), QLocale::ShortFormat); }
QString Day(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

} // namespace

// Call it with the lock held: besides reading, it may append a party. That happens before the
// records are written, so a new party shows in the same answer.
QString WaitingListAt(OtherLists& l, const QDateTime& now)
{
    // Parties keep coming while the queue has room.
    if (l.waitingArrivals) {
        const auto waiting = std::count_if(l.waiting.begin(), l.waiting.end(),
                                           [](const WaitingEntry& e) { return e.state == QStringLiteral("대기"); });
        // The entry gets the time of its slot, not of the poll: with the last slot at 12:00:00 and
        // a poll at 12:03:20, it is registered at 12:03:00 and is 20 seconds old, still within the
        // alert.
        if (const std::optional<QDateTime> at = l.waitingArrivals->due(now, int(waiting)))
            AddWaiting(l, *at, QStringLiteral("대기"), QString());
    }
    // The four counts always add up to `shown`, because a state that fits none of them is skipped
    // before it is counted. "완료" and "완료2" share one count.
    int shown = 0, s = 0, a = 0, h = 0, f = 0;
    bool alert = false;
    QString records;
    for (const WaitingEntry& e : l.waiting) {
        if (e.state == QStringLiteral("대기")) ++s;
        else if (e.state == QStringLiteral("안내")) ++a;
        else if (e.state == QStringLiteral("호출")) ++h;
        else if (e.state.startsWith(QStringLiteral("완료"))) ++f;
        else continue;
        ++shown;
        const qint64 age = e.registered.secsTo(now);
        // Only a party that has come in is new: with the clock set back, one registered after the
        // clock's now has not arrived yet.
        if (e.state == QStringLiteral("대기") && age >= 0 && age < kAlertSeconds) alert = true;
        records += QStringLiteral("<menubrrs>") + Field("num", QString::number(e.num)) +
                   Field("day", e.registered.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) +
                   Field("timeeffect", QString::number(age / 60)) + Field("names", e.name) + Field("phone", e.phone) +
                   Field("YN", e.state) + Field("personcount", e.party) + Field("SelectTable", e.seat) +
                   Field("menus", e.menus) + QStringLiteral("</menubrrs>");
    }
    // The alert mark stands once for the whole list, between the counts and the records, however
    // many parties are new.
    return Field("allcount", QString::number(shown)) + Field("scount", QString::number(s)) +
           Field("acount", QString::number(a)) + Field("hcount", QString::number(h)) +
           Field("fcount", QString::number(f)) + (alert ? QStringLiteral("[알림해라]") : QString()) + records;
}

namespace {

// Twelve-hour clock with two-digit minutes: 00:05 is "오전 12시 05분", 13:07 is "오후 1시 07분".
QString DeliveryTime(const QTime& t)
{
    const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return (t.hour() < 12 ? QStringLiteral("오전 ") : QStringLiteral("오후 ")) + QString::number(h) +
           QStringLiteral("시 ") + QStringLiteral("%1").arg(t.minute(), 2, 10, QChar('0')) + QStringLiteral("분");
}

// Runs under the caller's lock. "2" asks for everything and "3" for a span of days; any other
// choice, or none, means today.
QString DeliveryList(OtherLists& l, const Request& r)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString choice = r.form.value(QStringLiteral("Optionstring1"));
    QDate from = now.date(), to = now.date();
    if (choice == QStringLiteral("2")) {
        from = QDate(1900, 1, 1);
        to = QDate(9999, 12, 31);
    } else if (choice == QStringLiteral("3")) {
        // Both ends are included and only dates are compared, so an order late on the last day is
        // still shown.
        from = QDate::fromString(r.form.value(QStringLiteral("Optionstring2")), QStringLiteral("yyyy-MM-dd"));
        to = QDate::fromString(r.form.value(QStringLiteral("Optionstring3")), QStringLiteral("yyyy-MM-dd"));
    }
    int shown = 0, s = 0, y = 0, n = 0, start = 0, fin = 0;
    QString records;
    for (const Delivery& d : l.deliveries) {
        if (d.ordered.date() < from || d.ordered.date() > to) continue;
        ++shown;
        // Unlike in the waiting list, an order in some other state would still be listed and
        // counted in `shown`. Declined and cancelled orders share one count.
        if (d.state == QStringLiteral("대기")) ++s;
        else if (d.state == QStringLiteral("수락")) ++y;
        else if (d.state == QStringLiteral("거절") || d.state == QStringLiteral("취소")) ++n;
        else if (d.state == QStringLiteral("출발")) ++start;
        else if (d.state == QStringLiteral("완료")) ++fin;
        // The price is written with thousands separators ("20,000") but the tip as bare digits
        // ("2000"); the address goes out whole, while the window's load splits it.
        records += QStringLiteral("<menubrrs>") + Field("num", QString::number(d.num)) + Field("day", Day(d.ordered.date())) +
                   Field("time", DeliveryTime(d.ordered.time())) + Field("YN", d.state) +
                   Field("timeeffect", QString::number(MinutesLeft(d, now))) + Field("requestname", d.name) +
                   Field("phone", d.phone) + Field("where", QStringLiteral("배달")) + Field("memo", d.memo) +
                   Field("menus", d.menus) + Field("address", d.address) +
                   Field("totalprice", QLocale(QLocale::English).toString(d.price)) +
                   Field("deliverytip", QString::number(d.tip)) + Field("paytype", QString::number(d.paytype)) +
                   QStringLiteral("</menubrrs>");
    }
    return Field("DeliveryYN", QStringLiteral("Y")) + Field("allcount", QString::number(shown)) +
           Field("scount", QString::number(s)) + Field("ycount", QString::number(y)) +
           Field("ncounts", QString::number(n)) + Field("startcount", QString::number(start)) +
           Field("finishcount", QString::number(fin)) + records;
}

// Filters by the reserved date, not by when the request came in. A limit that is absent or
// unreadable leaves that side open.
QString ReservationList(OtherLists& l, const Request& r)
{
    const QDate from = QDate::fromString(r.form.value(QStringLiteral("day")), QStringLiteral("yyyy-MM-dd"));
    const QDate to = QDate::fromString(r.form.value(QStringLiteral("day2")), QStringLiteral("yyyy-MM-dd"));
    QString records;
    for (const Reservation& z : l.reservations) {
        if (from.isValid() && z.when.date() < from) continue;
        if (to.isValid() && z.when.date() > to) continue;
        // The names differ by one letter: "regdates" and its numbered fields tell when the request
        // came in, "regdatess" and its own tell the reserved time.
        records += QStringLiteral("<menubrrs>") + Field("num", QString::number(z.num)) + Field("YN", z.YN) +
                   Field("requestname", z.name) + Field("requestoz", z.group) + Field("table", z.table) +
                   Field("phone", z.phone) + Field("personcount", z.party) + Field("memo", z.memo) +
                   Field("checkcount", QString::number(z.visits)) + Field("menu", z.menus) +
                   Field("regdates", Day(z.received.date())) + Field("regdates2", Weekday(z.received.date())) +
                   Field("regdates3", z.received.toString(QStringLiteral("HH:mm"))) +
                   Field("regdatess", Day(z.when.date())) + Field("regdatess2", Weekday(z.when.date())) +
                   Field("regdatess3", z.when.toString(QStringLiteral("HH:mm"))) + Field("ZZimBookingOrderT3", z.staff) +
                   QStringLiteral("</menubrrs>");
    }
    // This list carries no counts, so an empty one is answered with a word of its own.
    return records.isEmpty() ? QStringLiteral("목록없음") : records;
}

// Returns a pointer into the vector, or null when no item has the number. Use it only under the
// lock and before anything is appended.
template <class T>
T* FindIn(std::vector<T>& items, int num)
{
    for (T& t : items)
        if (t.num == num) return &t;
    return nullptr;
}

} // namespace

qint64 MinutesLeft(const Delivery& d, const QDateTime& now)
{
    constexpr int kDeliveryMinutes = 60;
    const QDateTime due = d.asked.isValid() ? d.asked : d.ordered.addSecs(60 * kDeliveryMinutes);
    // Integer division drops the fraction toward zero, so the overdue side is rounded separately:
    // 59 seconds left gives 0, 1 second over gives -1, 60 still -1 and 61 gives -2.
    const qint64 secs = now.secsTo(due);
    // Whole minutes, rounded down: a minute past the due time is already one overdue.
    return secs >= 0 ? secs / 60 : -((-secs + 59) / 60);
}

WaitingEntry* OtherLists::findWaiting(int num) { return FindIn(waiting, num); }
Delivery* OtherLists::findDelivery(int num) { return FindIn(deliveries, num); }
Reservation* OtherLists::findReservation(int num) { return FindIn(reservations, num); }

OtherLists& DemoLists()
{
    // The language runs this initializer once even if several requests arrive together, so seeding
    // needs no lock. The lists are never deleted, so a request still running at exit finds them
    // alive.
    static OtherLists* lists = [] {
        auto* l = new OtherLists;
        SeedLists(*l, QDateTime::currentDateTime());
        return l;
    }();
    return *lists;
}

void InstallDemoLists(fakeshop::FakeShopServer& server)
{
    // The stored handler copies only the function pointer, so it outlives this call. Sign-in is
    // checked before the lists are touched, and the lock is held until the whole answer is built.
    auto route = [&server](const QString& path, QString (*list)(OtherLists&, const Request&)) {
        server.handle(path, [list](const Request& r) {
            if (auto refused = Refusal(r)) return *refused;
            Note(r, "ok");
            OtherLists& l = DemoLists();
            std::lock_guard<std::mutex> lock(l.mutex);
            return Reply(list(l, r));
        });
    };
    // Wrapped because WaitingListAt() takes a time instead of a request; without captures the
    // lambda still converts to the plain function pointer.
    route(QStringLiteral("/vbPHP/waitorderloadtavrel.php"), [](OtherLists& l, const Request&) {
        return WaitingListAt(l, QDateTime::currentDateTime());
    });
    route(QStringLiteral("/vbPHP/deliveryorderloadtavrel.php"), DeliveryList);
    route(QStringLiteral("/vbPHP/zzimorderload.php"), ReservationList);
}

QString StoredMenuLines(QString sent)
{
    // Matches only right before the closing tag, which the lookahead leaves in place: "콜라 ( x2 )"
    // becomes "콜라", while other brackets within a name stay.
    static const QRegularExpression countMark(QStringLiteral(" \\( x[^)<]*\\)(?=</mnuname>)"));
    return sent.remove(countMark);
}

} // namespace demo
