/*
 * Turns the server's text replies to the registration and shop-join requests into plain structs
 * and enums, and builds two of the texts sent back. Records are cut out of a reply first and their
 * fields read inside each cut, while totals and account details are read from the whole reply.
 * Outcomes come from marker words tested in a fixed order, with a fallback when none is found.
 * Nothing is kept between calls, so the functions can be called in any order.
 */
#include "members/MemberAddReplies.h"
#include "core/Reply.h"

namespace members {

namespace {
// A field of a record: "" when the record lacks it, never a value of another record.
QString FieldOf(QStringView record, const QString& name) { return TaggedField(record, name).value_or(QString()); }
} // namespace

LevelList ReadLevels(const QString& reply)
{
    LevelList list;
    // The fields are read in the server's order: "num[" also stands inside "levelnum[", "cash[" and
    // "card[" inside "cashcard[", so the first occurrence is the record's own only in that order.
    for (QStringView record : RecordBlockViews(reply, u"<menubrrs>", u"</menubrrs>")) {
        MemberLevel l;
        l.num = FieldOf(record, QStringLiteral("num"));
        l.levelnum = FieldOf(record, QStringLiteral("levelnum"));
        l.levelname = FieldOf(record, QStringLiteral("levelname"));
        l.cash = FieldOf(record, QStringLiteral("cash"));
        l.card = FieldOf(record, QStringLiteral("card"));
        l.cashcard = FieldOf(record, QStringLiteral("cashcard"));
        l.point = FieldOf(record, QStringLiteral("point"));
        list.levels.push_back(std::move(l));
    }
    // Read from the whole reply, not from a record, and left optional so that a caller can tell a
    // missing total from an empty one.
    list.pointz = TaggedField(reply, QStringLiteral("pointz"));
    return list;
}

QString RateCell(const QString& rate) { return rate + QLatin1Char('%'); }

QString RateOfCell(const QString& cell)
{
    QString r = cell;
    return r.remove(QLatin1Char('%'));
}

// Collects the savings, the total and the account details whatever the outcome is, so a caller
// must look at outcome before using them.
PhoneCheck ReadPhoneCheck(const QString& reply)
{
    PhoneCheck c;
    for (QStringView block : RecordBlockViews(reply, u"<saving>", u"</saving>"))
        c.savings.push_back({FieldOf(block, QStringLiteral("savingre")), FieldOf(block, QStringLiteral("savingpo"))});
    c.pointz = TaggedField(reply, QStringLiteral("pointz"));
    // The empty reply has to be tested first: it holds no marker and would otherwise fall through
    // to Account.
    if (reply.isEmpty()) c.outcome = PhoneOutcome::NoAnswer;
    else if (ResultMarker(reply, QStringLiteral("매장있음"))) c.outcome = PhoneOutcome::InShop;
    else if (ResultMarker(reply, QStringLiteral("없습니당"))) c.outcome = PhoneOutcome::NoAccount;
    else c.outcome = PhoneOutcome::Account;
    c.name = TaggedField(reply, QStringLiteral("name"));
    c.birthday = TaggedField(reply, QStringLiteral("birthday"));
    c.sex = TaggedField(reply, QStringLiteral("sex"));
    c.birthcheck = TaggedField(reply, QStringLiteral("birthcheck"));
    return c;
}

SendOutcome ReadSendReply(const QString& reply)
{
    if (ResultMarker(reply, QStringLiteral("있음"))) return SendOutcome::SentBefore;
    if (ResultMarker(reply, QStringLiteral("성공"))) return SendOutcome::Sent;
    return SendOutcome::Failed;
}

// The first marker found decides, and a reply with none of the three, an empty one included,
// counts as Failed.
CreateOutcome ReadCreateReply(const QString& reply)
{
    if (ResultMarker(reply, QStringLiteral("문자열틀림"))) return CreateOutcome::WrongCode;
    if (ResultMarker(reply, QStringLiteral("있음"))) return CreateOutcome::Exists;
    if (ResultMarker(reply, QStringLiteral("완료"))) return CreateOutcome::Created;
    return CreateOutcome::Failed;
}

// Each flag takes 12 characters with its leading space, which is part of the text. The tag names
// and the Y are the ones member_search::ReadMemberDetail reads back.
QString SnsConsentText(bool insta, bool facebook, bool blog, bool other)
{
    const auto flag = [](const char* name, bool on) {
        const QString n = QString::fromLatin1(name);
        return QLatin1Char(' ') + n + QLatin1Char('[') + (on ? QLatin1Char('Y') : QLatin1Char('N')) + QLatin1Char(']') + n;
    };
    return flag("snsi", insta) + flag("snsf", facebook) + flag("snsb", blog) + flag("snse", other);
}

QString MemoText(const QString& memo)
{
    QString out;
    out.reserve(memo.size());
    for (qsizetype i = 0; i < memo.size(); ++i) {
        const QChar c = memo[i];
        if (c == QLatin1Char('\r')) {
            // Steps over the LF of a CR LF pair so that the pair gives one token; LF followed by
            // CR still gives two. The bound test covers a CR that ends the memo.
            if (i + 1 < memo.size() && memo[i + 1] == QLatin1Char('\n')) ++i;
            out += LineBreakToken;
        } else if (c == QLatin1Char('\n')) {
            out += LineBreakToken;
        } else {
            out.append(c);
        }
    }
    return out;
}

QString JoinCode(const QString& reply) { return TaggedField(reply, QStringLiteral("code")).value_or(QString()); }

} // namespace members
