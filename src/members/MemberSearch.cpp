/*
 * Reads the two replies of the member search into value structs. Both readers go through one field
 * helper that turns a missing tag into an empty string, so callers never meet an absent value. The
 * list reader searches each block separately, while the detail reader searches the whole reply
 * with tables of tags.
 */
#include "members/MemberSearch.h"
#include "core/Reply.h"
#include <utility>

namespace member_search {
namespace {

QString field(QStringView text, const QString& name) { return TaggedField(text, name).value_or(QString()); }

} // namespace

QList<MemberRow> ReadMemberRows(const QString& reply)
{
    QList<MemberRow> rows;
    const QList<QStringView> blocks =
        RecordBlockViews(reply, QStringLiteral("<menubrrs>"), QStringLiteral("</menubrrs>"));
    rows.reserve(blocks.size());
    for (QStringView b : blocks) {
        // The values fill MemberRow by position, so their order must follow the order of its
        // fields; all are strings, and the compiler would not notice a swap.
        rows.append({field(b, QStringLiteral("num")), field(b, QStringLiteral("name")), field(b, QStringLiteral("phone")),
                     field(b, QStringLiteral("birthday")), field(b, QStringLiteral("sex"))});
    }
    return rows;
}

MemberDetail ReadMemberDetail(const QString& reply)
{
    // Pairs each text field with its tag, so a new field needs one more row here and no further
    // code. The table is built once and shared by later calls.
    static const std::pair<QString MemberDetail::*, const char*> texts[] = {
        {&MemberDetail::name, "name"},
        {&MemberDetail::sex, "sex"},
        {&MemberDetail::birthday, "birthday"},
        {&MemberDetail::phone, "phone"},
        {&MemberDetail::pointnumbers, "pointnumbers"},
        {&MemberDetail::snspoint, "snspoint"},
        {&MemberDetail::finishpointnumber, "finishpointnumber"},
        {&MemberDetail::buypoint, "buypoint"},
        {&MemberDetail::firstregdate, "firstregdate"},
        {&MemberDetail::lastregdate, "lastregdate"},
        {&MemberDetail::couponnumber, "couponnumber"},
        {&MemberDetail::finishcouponnumber, "finishcouponnumber"},
        {&MemberDetail::level, "level"},
        {&MemberDetail::memo, "memo"},
    };
    static const std::pair<bool MemberDetail::*, const char*> flags[] = {
        {&MemberDetail::snsi, "snsi"}, {&MemberDetail::snsf, "snsf"}, {&MemberDetail::snsb, "snsb"}, {&MemberDetail::snse, "snse"}};
    MemberDetail d;
    const QStringView r(reply);
    for (const auto& [target, tag] : texts) d.*target = field(r, QString::fromLatin1(tag));
    d.memo = WithLineBreaks(d.memo);
    // The comparison is exact: "N", "y" and a missing tag all leave the flag false.
    for (const auto& [target, tag] : flags) d.*target = field(r, QString::fromLatin1(tag)) == QStringLiteral("Y");
    return d;
}

} // namespace member_search
