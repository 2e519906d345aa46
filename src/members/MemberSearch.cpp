#include "members/MemberSearch.h"
#include "core/Reply.h"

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
        rows.append({field(b, QStringLiteral("num")), field(b, QStringLiteral("name")), field(b, QStringLiteral("phone")),
                     field(b, QStringLiteral("birthday")), field(b, QStringLiteral("sex"))});
    }
    return rows;
}

MemberDetail ReadMemberDetail(const QString& reply)
{
    MemberDetail d;
    const QStringView r(reply);
    d.name = field(r, QStringLiteral("name"));
    d.sex = field(r, QStringLiteral("sex"));
    d.birthday = field(r, QStringLiteral("birthday"));
    d.phone = field(r, QStringLiteral("phone"));
    d.pointnumbers = field(r, QStringLiteral("pointnumbers"));
    d.snspoint = field(r, QStringLiteral("snspoint"));
    d.finishpointnumber = field(r, QStringLiteral("finishpointnumber"));
    d.buypoint = field(r, QStringLiteral("buypoint"));
    d.firstregdate = field(r, QStringLiteral("firstregdate"));
    d.lastregdate = field(r, QStringLiteral("lastregdate"));
    d.couponnumber = field(r, QStringLiteral("couponnumber"));
    d.finishcouponnumber = field(r, QStringLiteral("finishcouponnumber"));
    d.level = field(r, QStringLiteral("level"));
    d.memo = field(r, QStringLiteral("memo")).replace(LineBreakToken, QStringLiteral("\r\n"));
    d.snsi = field(r, QStringLiteral("snsi")) == QStringLiteral("Y");
    d.snsf = field(r, QStringLiteral("snsf")) == QStringLiteral("Y");
    d.snsb = field(r, QStringLiteral("snsb")) == QStringLiteral("Y");
    d.snse = field(r, QStringLiteral("snse")) == QStringLiteral("Y");
    return d;
}

} // namespace member_search
