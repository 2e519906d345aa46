#pragma once
// The member replies of the points window read into plain rows: the member lookup's three kinds
// (no member, one member with coupons, a list of members), the coupons, and the settlement's
// answer. No widget is touched here; the window puts the rows in place.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace points {

// One coupon as the window lists it: the number (the row's own text) and the six texts of its row.
// A tag the block lacks gives "" (never the previous coupon's value).
struct CouponRow {
    QString num;          // "num": sent as the coupon's number
    QString couponname;   // the drop-down list's entry
    QString status;       // "진행중" when "USE" is exactly "Y", else "진행중지"
    QString discount;     // "discount" when "discountYN" is exactly "Y", else ""
    QString saving;       // "saving" when "savingYN" is exactly "Y", else ""
    QString gift;         // "giftText" when "giftYN" is exactly "Y", else ""
    QString period;       // "D": time1 + " ~ " + time2; "0": "당일"; else timeText + "일간"
    bool operator==(const CouponRow&) const = default;
};

// One member of a detail reply, every field as the server sent it; a tag missing from the reply
// gives "" (its name is listed in `missing`), never another member's value.
struct MemberDetail {
    QString nums, name, sex, birthday, phone, level;
    QString memo;                 // "!줄바꿈!" turned into CR LF
    QString pointnumbers;         // the point balance
    QString pcash, pcard, scashcard, minscore, PointUSEYN, PointUSE;
    bool snsi = false, snsf = false, snsb = false, snse = false;   // exactly "Y"
    std::vector<CouponRow> coupons;
    QStringList missing;          // member tags the reply lacks
};

// One row of the list of members that share a phone number.
struct MemberListRow {
    QString nums, name, phone;
    bool operator==(const MemberListRow&) const = default;
};

enum class LookupKind {
    NoMember,     // "없습니당" anywhere: offer to register the number
    OneMember,    // exactly one "<menubrrs>"
    MemberList,   // any other count, none included
};

// Which of the three a lookup reply is, in the order the server's words are tested.
LookupKind KindOf(const QString& reply);
// The member fields of a detail reply, each from its first occurrence anywhere in the reply (so a
// coupon's "couponname[" ahead of the member's "name[" gives the name from the coupon: the
// server writes the member first), and its "<couponbrr>" blocks in order.
MemberDetail ReadMemberDetail(const QString& reply);
// The coupons of a reply, one per "<couponbrr>" block, each read inside its block.
std::vector<CouponRow> ReadCoupons(const QString& reply);
// The members of a list reply, one per "<menubrrs>" block, each read inside its block.
std::vector<MemberListRow> ReadMemberList(const QString& reply);

// The rates line: "현금 : " + pcash + "% , 카드 : " + pcard + "% , 현금영수증 : " + scashcard + "% ".
QString RatesLine(const MemberDetail& m);
// The same of the rates the reply holds: each part only when its field was found ("현금 : " + pcash
// + "% , ", "카드 : " + pcard + "% , ", "현금영수증 : " + scashcard + "% "); "" when none was.
QString FoundRatesLine(const MemberDetail& m);

// ---- the settlement's answer ----
enum class SettlementOutcome {
    WrongCode,      // "문자열틀림"
    BelowMinimum,   // "최소포인트부족"
    ShortOf,        // "쿠폰모잘람" or "포인트모잘람": the coupons and points are rebuilt
    Done,           // "완료"
    Other,          // none of them ("" included)
};
struct SettlementReply {
    SettlementOutcome outcome = SettlementOutcome::Other;
    std::optional<QString> pointnumbers;   // ShortOf: the points held now; nothing when absent
    QString minscore;                      // ShortOf
    std::vector<CouponRow> coupons;        // ShortOf: the member's coupons now
    std::optional<QString> msgText;        // Done: the server's words, "!줄바꿈!" as CR LF
};
SettlementReply ReadSettlement(const QString& reply);

} // namespace points
