/*
 * Turns tagged reply text into plain structs, keeping nothing between calls. KindOf tells which
 * reader suits a lookup reply, ReadMemberDetail or ReadMemberList, while ReadSettlement sorts its
 * own reply by marker words. Member and settlement fields are searched for in the whole reply;
 * coupons and list rows are first cut into blocks and read inside them, so a tag absent from one
 * block is not filled from the next.
 */
#include "points/MemberReplies.h"
#include "core/Reply.h"

namespace points {

namespace {

const QString kY = QStringLiteral("Y");

// An absent tag and an empty one both come back as "". Code that must tell them apart calls
// TaggedField itself.
QString field(QStringView text, const QString& name) { return TaggedField(text, name).value_or(QString()); }

QString withBreaks(QString s) { return s.replace(LineBreakToken, QStringLiteral("\r\n")); }

CouponRow readCoupon(QStringView block)
{
    CouponRow c;
    c.num = field(block, QStringLiteral("num"));
    c.couponname = field(block, QStringLiteral("couponname"));
    c.status = field(block, QStringLiteral("USE")) == kY ? QStringLiteral("진행중") : QStringLiteral("진행중지");
    // The flag decides, not the text: with discountYN "N" and discount "10%" the column stays
    // empty.
    if (field(block, QStringLiteral("discountYN")) == kY) c.discount = field(block, QStringLiteral("discount"));
    if (field(block, QStringLiteral("savingYN")) == kY) c.saving = field(block, QStringLiteral("saving"));
    if (field(block, QStringLiteral("giftYN")) == kY) c.gift = field(block, QStringLiteral("giftText"));
    // A block without timeText ends in the last branch and its period reads just "일간"; "7" gives
    // "7일간".
    const QString kind = field(block, QStringLiteral("timeText"));
    if (kind == QStringLiteral("D"))
        c.period = field(block, QStringLiteral("time1")) + QStringLiteral(" ~ ") + field(block, QStringLiteral("time2"));
    else if (kind == QStringLiteral("0"))
        c.period = QStringLiteral("당일");
    else
        c.period = kind + QStringLiteral("일간");
    return c;
}

} // namespace

LookupKind KindOf(const QString& reply)
{
    // Tested before the count, so a reply with this marker is NoMember even when it also holds a
    // member block.
    if (ResultMarker(reply, QStringLiteral("없습니당"))) return LookupKind::NoMember;
    return reply.count(QStringLiteral("<menubrrs>")) == 1 ? LookupKind::OneMember : LookupKind::MemberList;
}

std::vector<CouponRow> ReadCoupons(const QString& reply)
{
    std::vector<CouponRow> rows;
    for (QStringView block : RecordBlockViews(reply, u"<couponbrr>", u"</couponbrr>")) rows.push_back(readCoupon(block));
    return rows;
}

MemberDetail ReadMemberDetail(const QString& reply)
{
    MemberDetail m;
    // A missing tag leaves its target untouched and only records the name, so the target must be
    // empty beforehand to read as "".
    auto take = [&](const char* tag, QString& into) {
        const QString name = QString::fromUtf8(tag);
        const std::optional<QString> v = TaggedField(reply, name);
        if (v) into = *v;
        else m.missing << name;
    };
    take("nums", m.nums);
    take("name", m.name);
    take("sex", m.sex);
    take("birthday", m.birthday);
    take("phone", m.phone);
    take("level", m.level);
    take("memo", m.memo);
    m.memo = withBreaks(m.memo);
    take("pointnumbers", m.pointnumbers);
    take("pcash", m.pcash);
    take("pcard", m.pcard);
    take("scashcard", m.scashcard);
    take("minscore", m.minscore);
    take("PointUSEYN", m.PointUSEYN);
    take("PointUSE", m.PointUSE);
    QString flag;
    for (auto [tag, into] : {std::pair{"snsi", &m.snsi}, {"snsf", &m.snsf}, {"snsb", &m.snsb}, {"snse", &m.snse}}) {
        // The four passes share this string and take() leaves it alone when a tag is missing:
        // without the clear, "Y" for snsi would also turn a missing snsf true.
        flag.clear();
        take(tag, flag);
        *into = flag == kY;
    }
    m.coupons = ReadCoupons(reply);
    return m;
}

std::vector<MemberListRow> ReadMemberList(const QString& reply)
{
    std::vector<MemberListRow> rows;
    for (QStringView block : RecordBlockViews(reply, u"<menubrrs>", u"</menubrrs>"))
        rows.push_back({field(block, QStringLiteral("nums")), field(block, QStringLiteral("name")),
                        field(block, QStringLiteral("phone"))});
    return rows;
}

QString RatesLine(const MemberDetail& m)
{
    // All three parts are written whatever was found: an empty pcash gives "현금 : % , ".
    return QStringLiteral("현금 : ") + m.pcash + QStringLiteral("% , ") + QStringLiteral("카드 : ") + m.pcard +
           QStringLiteral("% , ") + QStringLiteral("현금영수증 : ") + m.scashcard + QStringLiteral("% ");
}

QString FoundRatesLine(const MemberDetail& m)
{
    QString line;
    // What counts is whether the tag was found, not whether it held text. With only pcard found,
    // as "3", the line is "카드 : 3% , ", its closing comma kept.
    if (!m.missing.contains(QStringLiteral("pcash"))) line += QStringLiteral("현금 : ") + m.pcash + QStringLiteral("% , ");
    if (!m.missing.contains(QStringLiteral("pcard"))) line += QStringLiteral("카드 : ") + m.pcard + QStringLiteral("% , ");
    if (!m.missing.contains(QStringLiteral("scashcard")))
        line += QStringLiteral("현금영수증 : ") + m.scashcard + QStringLiteral("% ");
    return line;
}

SettlementReply ReadSettlement(const QString& reply)
{
    SettlementReply s;
    // The first marker that matches wins, so a refusal outranks "완료" in the same reply. With no
    // match the outcome keeps its default, Other.
    if (ResultMarker(reply, QStringLiteral("문자열틀림"))) {
        s.outcome = SettlementOutcome::WrongCode;
    } else if (ResultMarker(reply, QStringLiteral("최소포인트부족"))) {
        s.outcome = SettlementOutcome::BelowMinimum;
    } else if (ResultMarker(reply, QStringLiteral("쿠폰모잘람")) || ResultMarker(reply, QStringLiteral("포인트모잘람"))) {
        s.outcome = SettlementOutcome::ShortOf;
        // Kept optional, unlike minscore, so that a balance the reply lacks differs from an empty
        // one.
        s.pointnumbers = TaggedField(reply, QStringLiteral("pointnumbers"));
        s.minscore = field(reply, QStringLiteral("minscore"));
        s.coupons = ReadCoupons(reply);
    } else if (ResultMarker(reply, QStringLiteral("완료"))) {
        s.outcome = SettlementOutcome::Done;
        if (std::optional<QString> m = TaggedField(reply, QStringLiteral("msgText"))) s.msgText = withBreaks(*m);
    }
    return s;
}

} // namespace points
