// The demo shop's member store and the points window's routes over it.
#include "DemoMembers.h"
#include "DemoShop.h"
#include "DemoTakeout.h"
#include "core/compat.h"
#include <QDate>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <mutex>

namespace demo {
namespace {

using fakeshop::Reply;
using fakeshop::Request;

// The one lock for all the store's state. It is recursive so that a function passed to
// MemberStore::edit, which runs with the lock held, can call the store again on the same thread
// without deadlocking.
std::recursive_mutex& storeMutex()
{
    static std::recursive_mutex m;
    return m;
}

using compat::ReadAmount;

// The marker that stands for a line break inside a field's text; settle puts it between the three
// lines of its message, and one of kMemos carries the same marker.
const QString kBreak = QStringLiteral("!줄바꿈!");

// MemberFor indexes this list and kMemos with seed % 4, so both must keep four entries; a level
// always comes with the same memo.
const char* const kLevels[] = {"일반", "실버", "골드", "VIP"};
const char* const kMemos[] = {"", "단골 손님", "매운 것 못 드심!줄바꿈!포장 용기 따로", "생일 쿠폰 발송함"};

// The coupons of a member, by a number the member's own: none, a percent discount, an amount
// discount beside it, and a suspended saving coupon with a gift.
std::vector<DemoCoupon> CouponsFor(int seed, const QString& nums)
{
    const QDate today = QDate::currentDate();
    std::vector<DemoCoupon> c;
    // The kinds add up rather than exclude each other: a remainder of 3 gives all three coupons.
    // Member 9001 (9001 % 4 = 1) gets the first alone, 9002 gets the first two.
    const int kinds = seed % 4;
    if (kinds >= 1) {
        DemoCoupon k;
        // The member's number in front keeps coupon numbers apart between members: 9001's first
        // coupon is "900101". settle looks a coupon up by this number, among the member's own
        // coupons.
        k.num = nums + QStringLiteral("01");
        k.couponname = QStringLiteral("10% 할인 쿠폰");
        k.discountYN = QStringLiteral("Y");
        k.discount = QStringLiteral("10%");
        // The period is counted from the day the member is made, not from a fixed date, so the
        // coupon starts out in the middle of its period whenever the server runs.
        k.time1 = today.addDays(-10).toString(QStringLiteral("yyyy-MM-dd"));
        k.time2 = today.addDays(20).toString(QStringLiteral("yyyy-MM-dd"));
        c.push_back(k);
    }
    if (kinds >= 2) {
        DemoCoupon k;
        k.num = nums + QStringLiteral("02");
        k.couponname = QStringLiteral("천원 할인 + 5% 적립");
        k.discountYN = QStringLiteral("Y");
        // The missing "%" is what makes settle take this as a flat amount; the saving below has
        // one and is counted as a share.
        k.discount = QStringLiteral("1000원");
        k.savingYN = QStringLiteral("Y");
        k.saving = QStringLiteral("5%");
        k.timeText = QStringLiteral("30");
        c.push_back(k);
    }
    if (kinds >= 3) {
        DemoCoupon k;
        k.num = nums + QStringLiteral("03");
        k.couponname = QStringLiteral("음료 증정 (중지)");
        // settle refuses a coupon that is not "Y" here, and the member search's detail counts it
        // among the finished ones.
        k.USE = QStringLiteral("N");
        k.savingYN = QStringLiteral("Y");
        k.saving = QStringLiteral("500원");
        k.giftYN = QStringLiteral("Y");
        k.giftText = QStringLiteral("음료 1잔");
        k.timeText = QStringLiteral("0");
        c.push_back(k);
    }
    return c;
}

// A member of the demo shop made from its number, so each takeout order's member is always the same.
DemoMember MemberFor(const QString& nums, const QString& name, const QString& phone)
{
    // Everything below follows from this number alone. A number that does not parse gives 0: the
    // first level, an empty memo, no coupons and 500 points.
    const int seed = nums.toInt();
    DemoMember m;
    m.nums = nums;
    m.name = name;
    m.phone = phone;
    m.sex = seed % 2 ? QStringLiteral("여") : QStringLiteral("남");
    // The day stops at 28 so that the date exists in every month. 9001 gives 1970 + 6, month 1 +
    // 1, day 1 + 13: "1976-02-14".
    m.birthday = QDate(1970 + seed % 35, 1 + seed % 12, 1 + seed % 28).toString(QStringLiteral("yyyy-MM-dd"));
    m.level = QString::fromUtf8(kLevels[seed % 4]);
    m.memo = QString::fromUtf8(kMemos[seed % 4]);
    // The remainder is taken before the last multiplication, so balances run from 500 to 10000 in
    // steps of 500. For 9001: 333037 % 20 = 17, and 500 + 17 * 500 = 9000.
    m.points = 500 + (seed * 37) % 20 * 500;
    m.pcash = QString::number(3 + seed % 3);
    m.pcard = QString::number(1 + seed % 2);
    m.scashcard = QStringLiteral("2");
    m.minscore = QStringLiteral("1000");
    // These two steer the saving in settle: PointUSEYN whether the ordinary saving still counts
    // when points or a coupon are used, PointUSE whether it is reckoned on the sum paid or on the
    // full price.
    m.PointUSEYN = seed % 3 ? QStringLiteral("Y") : QStringLiteral("N");
    m.PointUSE = seed % 2 ? QStringLiteral("1") : QStringLiteral("0");
    m.snsi = seed % 2 ? QStringLiteral("Y") : QStringLiteral("N");
    m.snsf = seed % 3 ? QStringLiteral("N") : QStringLiteral("Y");
    m.snsb = QStringLiteral("N");
    m.snse = seed % 5 ? QStringLiteral("N") : QStringLiteral("Y");
    m.coupons = CouponsFor(seed, nums);
    return m;
}

// Both members of the shared number get "2222". The phone must hold at least one digit, because an
// empty code reads as none pending.
QString CodeFor(const DemoMember& m) { return PhoneDigits(m.phone).right(4); }

} // namespace

// Phone comparisons in the store go through this, so the way a number is typed or stored does not
// matter.
QString PhoneDigits(const QString& phone)
{
    QString d;
    for (QChar c : phone)
        if (c.isDigit()) d += c;
    return d;
}

QString StoredPhone(const QString& phone)
{
    const QString d = PhoneDigits(phone);
    if (d.size() == 11) return d.left(3) + '-' + d.mid(3, 4) + '-' + d.mid(7);
    if (d.size() == 10) return d.left(3) + '-' + d.mid(3, 3) + '-' + d.mid(6);
    return d;
}

// Runs on first use, under the caller's lock, which also guards the plain flag. The flag keeps the
// pair from being added twice.
void MemberStore::seed()
{
    if (m_seeded) return;
    m_seeded = true;
    // Both numbers lie below the 10001 at which add starts counting, so a registered member never
    // gets one of them.
    m_members.push_back(MemberFor(QStringLiteral("9001"), QStringLiteral("김하늘"), kSharedPhone));
    m_members.push_back(MemberFor(QStringLiteral("9002"), QStringLiteral("김바다"), kSharedPhone));
}

// The pointer goes into m_members and is good only until the next member is added, and only under
// the lock. A takeout order's member is found here only after findByPhone or search has taken it
// in.
DemoMember* MemberStore::lookup(const QString& nums)
{
    seed();
    for (DemoMember& m : m_members)
        if (m.nums == nums) return &m;
    return nullptr;
}

// The members returned are copies; changing them leaves the store as it was. Lasting changes go
// through edit or settle.
std::vector<DemoMember> MemberStore::findByPhone(const QString& phone)
{
    const QString digits = PhoneDigits(phone);
    std::vector<DemoMember> found;
    // Without this an empty number would match any member whose phone has no digits.
    if (digits.isEmpty()) return found;
    // The takeout list's lock is taken before the store's, never the other way round.
    const auto fromOrders = DemoTakeoutShop().membersByPhone(digits);
    std::lock_guard<std::recursive_mutex> lock(storeMutex());
    // Orders' members must be in the store before the scan below, or the first lookup of their
    // phone would miss them.
    join(fromOrders, digits);
    for (const DemoMember& m : m_members)
        if (PhoneDigits(m.phone) == digits) found.push_back(m);
    return found;
}

// All the members given share the one phone in digits. A member already in the store is left
// alone, so its points, used coupons and pending code survive later lookups.
void MemberStore::join(const std::vector<std::pair<QString, QString>>& members, const QString& digits)
{
    // findByPhone relies on this call: when no order matches, the loop below never reaches lookup,
    // and the two fixed members would be missing.
    seed();
    // An order's member joins the store at its first lookup, with the order's name and phone.
    for (const auto& [nums, name] : members)
        if (!lookup(nums)) m_members.push_back(MemberFor(nums, name, StoredPhone(digits)));
}

std::vector<DemoMember> MemberStore::search(const QString& text)
{
    // The takeout list's lock is taken before the store's, never the other way round.
    const auto fromOrders = DemoTakeoutShop().members();
    std::lock_guard<std::recursive_mutex> lock(storeMutex());
    // Needed for the case of no takeout orders, when join is never called.
    seed();
    // Each order brings its own phone, while join takes one phone for its whole list, so they go
    // in one at a time.
    for (const auto& o : fromOrders) join({{o.nums, o.name}}, o.digits);
    const QString wanted = text.trimmed();
    const QString digits = PhoneDigits(wanted);
    std::vector<DemoMember> found;
    for (const DemoMember& m : m_members) {
        // The limit of three digits also covers text without any: every phone contains an empty
        // string, so a search for "김" would otherwise find everyone. "1111-22" becomes "111122"
        // and finds both members of the shared number.
        if (wanted.isEmpty() || m.name.contains(wanted) || (digits.size() >= 3 && PhoneDigits(m.phone).contains(digits)))
            found.push_back(m);
    }
    return found;
}

// The copy is made while the lock is held, so the caller can read it after the lock is released.
std::optional<DemoMember> MemberStore::find(const QString& nums)
{
    std::lock_guard<std::recursive_mutex> lock(storeMutex());
    if (const DemoMember* m = lookup(nums)) return *m;
    return std::nullopt;
}

QString MemberStore::add(DemoMember m)
{
    std::lock_guard<std::recursive_mutex> lock(storeMutex());
    seed();
    // Numbers only go up and are not reused.
    m.nums = QString::number(m_next++);
    // This must stay a copy, since m.nums is still read for the return value.
    m_members.push_back(m);
    return m.nums;
}

// apply works on the stored member itself. Its false undoes nothing, so it must check before it
// changes anything. It must not call add, findByPhone or search, which can grow m_members and move
// the member it holds.
bool MemberStore::edit(const QString& nums, const std::function<bool(DemoMember&)>& apply)
{
    std::lock_guard<std::recursive_mutex> lock(storeMutex());
    DemoMember* m = lookup(nums);
    return m && apply(*m);
}

QString MemberStore::sendCode(const QString& nums)
{
    std::lock_guard<std::recursive_mutex> lock(storeMutex());
    DemoMember* m = lookup(nums);
    if (!m) return QString();
    // A pending code stays until a settlement completes or resendCode sets it again.
    if (!m->code.isEmpty()) return QStringLiteral("있음");
    m->code = CodeFor(*m);
    return QStringLiteral("성공");
}

QString MemberStore::resendCode(const QString& nums)
{
    std::lock_guard<std::recursive_mutex> lock(storeMutex());
    DemoMember* m = lookup(nums);
    if (!m) return QString();
    // The code comes from the phone, so sending it again yields the same digits as long as the
    // phone is unchanged.
    m->code = CodeFor(*m);
    return QStringLiteral("성공");
}

// All refusals come before the first change, so a refused settlement leaves the balance, the
// coupons and the pending code as they were. The lock is held throughout, so the balance checked
// is the balance charged.
QString MemberStore::settle(const QString& nums, const QString& paytype, const QString& couponNum,
                            const QString& pointNum, const QString& confirm, const QString& totalPrice)
{
    std::lock_guard<std::recursive_mutex> lock(storeMutex());
    DemoMember* m = lookup(nums);
    if (!m) return QStringLiteral("회원없음");
    const int points = int(ReadAmount(pointNum));
    // Refusals over the balance or the coupon carry the member's current balance, minimum and
    // coupons after the marker word.
    const auto shortOf = [&](const QString& marker) {
        return marker + Field(QStringLiteral("pointnumbers"), QString::number(m->points)) +
               Field(QStringLiteral("minscore"), m->minscore) + CouponBlocks(m->coupons);
    };
    // Spending points needs the code the member was sent.
    if (points > 0 && (m->code.isEmpty() || confirm != m->code)) return QStringLiteral("문자열틀림");
    // The minimum applies to the points spent at once, not to the balance: with a minscore of
    // 1000, spending 500 is refused however many the member has.
    if (points > 0 && points < ReadAmount(m->minscore)) return QStringLiteral("최소포인트부족");
    if (points > m->points) return shortOf(QStringLiteral("포인트모잘람"));
    // end() stands for no coupon in all the steps below. The iterator holds only while the coupon
    // list is unchanged, so the erase comes last.
    auto coupon = m->coupons.end();
    if (!couponNum.isEmpty()) {
        coupon = std::find_if(m->coupons.begin(), m->coupons.end(), [&](const DemoCoupon& c) { return c.num == couponNum; });
        if (coupon == m->coupons.end() || coupon->USE != QStringLiteral("Y")) return shortOf(QStringLiteral("쿠폰모잘람"));
    }
    const double amount = ReadAmount(totalPrice);
    // Points come off before the coupon. For a price of 20000 with 2000 points and a 10% coupon,
    // 18000 is left, and the coupon brings it to 16200.
    double pay = amount - points;
    double couponSaving = 0;
    // A coupon's "10%" and "1000원" both read as their leading number.
    if (coupon != m->coupons.end()) {
        const double d = ReadAmount(coupon->discount);
        // A percentage is taken from what is left after the points; without "%" the number is the
        // sum itself.
        if (coupon->discountYN == QStringLiteral("Y"))
            pay -= coupon->discount.contains(QLatin1Char('%')) ? pay * (d / 100) : d;
    }
    // In the same example the saving is reckoned on 16200 with PointUSE "1", otherwise on 20000.
    const double base = m->PointUSE == QStringLiteral("1") ? pay : amount;
    if (coupon != m->coupons.end() && coupon->savingYN == QStringLiteral("Y")) {
        const double s = ReadAmount(coupon->saving);
        couponSaving = coupon->saving.contains(QLatin1Char('%')) ? std::floor(base * (s / 100)) : s;
    }
    // Any other way of paying takes the cash rate.
    const QString rate = paytype == QStringLiteral("카드")         ? m->pcard
                         : paytype == QStringLiteral("현금영수증") ? m->scashcard
                                                                  : m->pcash;
    // A sale without points or coupon always earns the ordinary saving. The coupon's own saving is
    // added below in either case.
    const bool ordinary = (points == 0 && coupon == m->coupons.end()) || m->PointUSEYN == QStringLiteral("Y");
    // Member 9001 paying cash at 4% earns 648 on 16200; fractions of a point are dropped.
    const int earned = int((ordinary ? std::floor(base * (ReadAmount(rate) / 100)) : 0) + couponSaving);
    // With 9000 points before, 2000 spent and 648 earned, 7648 remain.
    m->points += earned - points;
    // A coupon works once. Nothing below may use the iterator any more.
    if (coupon != m->coupons.end()) m->coupons.erase(coupon);
    // Cleared even when no points were spent, so the next use of points needs a code sent anew.
    m->code.clear();
    // The balance shown is the new one: 16200 paid, 2000 used, 648 earned, 7648 held. The 'f'
    // format keeps large sums from being written with an exponent.
    return QStringLiteral("완료") +
           Field(QStringLiteral("msgText"),
                 paytype + QStringLiteral(" 결제 ") + QString::number(std::floor(pay), 'f', 0) + QStringLiteral("원") +
                     kBreak + QStringLiteral("사용 ") + QString::number(points) + QStringLiteral("P, 적립 ") +
                     QString::number(earned) + QStringLiteral("P") + kBreak + QStringLiteral("보유 ") +
                     QString::number(m->points) + QStringLiteral("P"));
}

// The store lives in memory as long as the process, so registrations and spent points are gone
// after a restart.
MemberStore& DemoMemberStore()
{
    static MemberStore store;
    return store;
}

// The pending code is deliberately absent from the fields: no reply built here shows it.
QString MemberFields(const DemoMember& m)
{
    QString s;
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, QString>>{
             {"nums", m.nums}, {"name", m.name}, {"sex", m.sex}, {"birthday", m.birthday}, {"phone", m.phone},
             {"level", m.level}, {"memo", m.memo}, {"pointnumbers", QString::number(m.points)}, {"pcash", m.pcash},
             {"pcard", m.pcard}, {"scashcard", m.scashcard}, {"minscore", m.minscore}, {"PointUSEYN", m.PointUSEYN},
             {"PointUSE", m.PointUSE}, {"snsi", m.snsi}, {"snsf", m.snsf}, {"snsb", m.snsb}, {"snse", m.snse}})
        s += Field(QString::fromUtf8(k), v);
    return s + CouponBlocks(m.coupons);
}

// Suspended coupons are listed too, with their USE of "N"; a member without coupons gives an empty
// string.
QString CouponBlocks(const std::vector<DemoCoupon>& coupons)
{
    QString s;
    for (const DemoCoupon& c : coupons) {
        s += QStringLiteral("<couponbrr>");
        for (const auto& [k, v] : std::initializer_list<std::pair<const char*, QString>>{
                 {"num", c.num}, {"couponname", c.couponname}, {"USE", c.USE}, {"discountYN", c.discountYN},
                 {"discount", c.discount}, {"savingYN", c.savingYN}, {"saving", c.saving}, {"giftYN", c.giftYN},
                 {"giftText", c.giftText}, {"timeText", c.timeText}, {"time1", c.time1}, {"time2", c.time2}})
            s += Field(QString::fromUtf8(k), v);
        s += QStringLiteral("</couponbrr>");
    }
    return s;
}

// The number's field is "nums" here, while the member search's own list calls it "num"; the two
// blocks are not interchangeable.
QString MemberListBlock(const DemoMember& m)
{
    return QStringLiteral("<menubrrs>") + Field(QStringLiteral("nums"), m.nums) + Field(QStringLiteral("name"), m.name) +
           Field(QStringLiteral("phone"), m.phone) + QStringLiteral("</menubrrs>");
}

void InstallDemoMembers(fakeshop::FakeShopServer& server)
{
    // The reply has three shapes: a fixed text for nobody, the full member when the phone finds
    // one, and a short list when it finds several, whose numbers the next route accepts.
    server.handle(QStringLiteral("/program/SearchMember1Detail6.php"), [](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        const std::vector<DemoMember> found = DemoMemberStore().findByPhone(r.form.value("phonet"));
        Note(r, found.empty() ? "no member" : found.size() == 1 ? "one member" : "several members");
        if (found.empty()) return Reply(QStringLiteral("없습니당"));
        if (found.size() == 1)
            return Reply(QStringLiteral("<menubrrs>") + MemberFields(found.front()) + QStringLiteral("</menubrrs>"));
        QString list;
        for (const DemoMember& m : found) list += MemberListBlock(m);
        return Reply(list);
    });
    // A member by number (the points window loads the member taken from the list of a shared number).
    server.handle(QStringLiteral("/program/SearchMember1Detail4.php"), [](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        // On this route "phonet" carries the member's number, not a phone.
        const std::optional<DemoMember> m = DemoMemberStore().find(r.form.value("phonet"));
        Note(r, m ? "one member" : "no member");
        if (!m) return Reply(QStringLiteral("없습니당"));
        return Reply(QStringLiteral("<menubrrs>") + MemberFields(*m) + QStringLiteral("</menubrrs>"));
    });
    server.handle(QStringLiteral("/program/SendComfirmNumber.php"), [](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        const QString answer = DemoMemberStore().sendCode(r.form.value("numt"));
        Note(r, answer.isEmpty() ? "no member" : "code");
        // The store answers an unknown member with an empty string, which becomes the failure word
        // here; "있음" passes through unchanged.
        return Reply(answer.isEmpty() ? QStringLiteral("실패") : answer);
    });
    server.handle(QStringLiteral("/program/SendComfirmNumberRefresh.php"), [](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        // The registration's sign-up code has its own "checks"; the point-use code is this store's.
        if (r.form.value("checks") != QStringLiteral("포인트사용인증")) return Reply(QStringLiteral("성공"));
        const QString answer = DemoMemberStore().resendCode(r.form.value("numt"));
        Note(r, answer.isEmpty() ? "no member" : "code again");
        return Reply(answer.isEmpty() ? QStringLiteral("실패") : answer);
    });
    server.handle(QStringLiteral("/program/SavingUSECouponCash.php"), [](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        // settle's refusals go out as ordinary replies, so the text alone tells them from a
        // completed settlement.
        const QString answer = DemoMemberStore().settle(r.form.value("numt"), r.form.value("paytype"),
                                                        r.form.value("couponNum"), r.form.value("PointNum"),
                                                        r.form.value("confirm"), r.form.value("totalPrice"));
        Note(r, "settlement");
        return Reply(answer);
    });
}

} // namespace demo
