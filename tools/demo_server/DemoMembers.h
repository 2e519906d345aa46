#pragma once
// The demo shop's members: who a phone number finds, their points, saving rates and coupons, the
// point-use codes sent to them, and what a settlement does to their points. The takeout orders
// that carry a member number lead to that member by the order's phone; one fixed number is shared
// by two members; any other number finds nobody until a member is registered with it.
//
// Other parts of the demo shop (registration, point purchase, member search) add their routes in
// their own files over this store, through the functions below.
#include "support/FakeShopServer.h"
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace demo {

struct DemoCoupon {
    QString num, couponname;
    QString USE = QStringLiteral("Y");               // "Y" while in force
    QString discountYN = QStringLiteral("N"), discount;   // "10%" or "1000원"
    QString savingYN = QStringLiteral("N"), saving;       // "5%" or "500원"
    QString giftYN = QStringLiteral("N"), giftText;
    QString timeText = QStringLiteral("D"), time1, time2; // "D" a period, "0" the day, else days
};

struct DemoMember {
    QString nums;                    // the member's number, given by the store
    QString name, sex, birthday, phone, level, memo;   // phone as stored, with "-"
    int points = 0;                  // the point balance
    QString pcash = QStringLiteral("3"), pcard = QStringLiteral("2"), scashcard = QStringLiteral("1");
    QString minscore = QStringLiteral("1000");
    QString PointUSEYN = QStringLiteral("Y"), PointUSE = QStringLiteral("1");
    QString snsi = QStringLiteral("N"), snsf = QStringLiteral("N"), snsb = QStringLiteral("N"), snse = QStringLiteral("N");
    std::vector<DemoCoupon> coupons;
    QString code;                    // the point-use code sent last, "" when none is pending
};

// The phone number shared by two members (a family's one phone).
inline const QString kSharedPhone = QStringLiteral("010-1111-2222");

// A phone number's digits alone ("010-1234-5678" and "01012345678" are one number).
QString PhoneDigits(const QString& phone);
// A phone number as the store keeps it: "010-1234-5678" from its eleven digits, "010-123-4567" from
// ten; any other number as its digits.
QString StoredPhone(const QString& phone);

class MemberStore {
public:
    // Every member a phone number finds, by its digits; none for an empty number.
    std::vector<DemoMember> findByPhone(const QString& phone);
    // Every member whose name holds the text or whose phone holds its digits (three or more), in
    // the store's order; everyone for an empty text. The takeout orders' members are among them.
    std::vector<DemoMember> search(const QString& text);
    // The member of a number; nothing when the store has none.
    std::optional<DemoMember> find(const QString& nums);
    // Registers a member under the next free number (its nums is ignored); returns that number.
    QString add(DemoMember m);
    // Changes a member under the store's lock; false for an unknown number or when apply refuses.
    bool edit(const QString& nums, const std::function<bool(DemoMember&)>& apply);

    // Sends a point-use code: "성공" when none was pending, "있음" when one already was (it stays);
    // "" for an unknown member. The demo's code is the last four digits of the member's phone.
    QString sendCode(const QString& nums);
    // Sends the pending code again (a new one when none was pending): "성공", "" for an unknown member.
    QString resendCode(const QString& nums);
    // A settlement from the points window, as the server judges it; the reply text.
    QString settle(const QString& nums, const QString& paytype, const QString& couponNum, const QString& pointNum,
                   const QString& confirm, const QString& totalPrice);

private:
    DemoMember* lookup(const QString& nums);   // under the lock
    void seed();                               // under the lock
    // Takes in the takeout orders' members not yet in the store, with their orders' name and phone
    // (under the lock).
    void join(const std::vector<std::pair<QString, QString>>& members, const QString& digits);
    std::vector<DemoMember> m_members;
    int m_next = 10001;
    bool m_seeded = false;
};

// The one member store of the demo server.
MemberStore& DemoMemberStore();

// A member's fields as the member detail replies carry them (name before the coupons, which
// follow as "<couponbrr>" blocks).
QString MemberFields(const DemoMember& m);
// The member's coupons, one "<couponbrr>" block each.
QString CouponBlocks(const std::vector<DemoCoupon>& coupons);
// One member of a list: "<menubrrs>" with the number, name and phone.
QString MemberListBlock(const DemoMember& m);

// The points window's routes: the lookup by phone, the point-use code and the settlement.
void InstallDemoMembers(fakeshop::FakeShopServer& server);
// The member search ("/program/SearchMember1.php", by name or phone) and the member detail by number
// ("/program/SearchMember1Detail.php"), which the member search and point purchase windows load.
void InstallDemoMemberSearch(fakeshop::FakeShopServer& server);
// The point purchase ("/program/PointBuyAdmin.php"): "&money=" points join the balance of the
// member "&phone=" names; "성공", or "실패" for an unknown member or an amount that is no purchase.
void InstallDemoPointBuy(fakeshop::FakeShopServer& server);
QString BuyPoints(const QString& nums, const QString& money);
// The registration window's routes (levels, phone check, sign-up code, creation) and the shop-join
// dialog's invitations (DemoMemberAdd.cpp).
void InstallDemoMemberAdd(fakeshop::FakeShopServer& server);

} // namespace demo
