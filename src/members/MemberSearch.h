#pragma once
// The replies of the member search window: the list of members that match a search text, and one
// member's details. Pure readers; the window fills its controls from what they return.
#include <QList>
#include <QString>

namespace member_search {

// One row of the member list, from a "<menubrrs>" block of the search reply.
struct MemberRow {
    QString num;   // the member number, the row's hidden first column
    QString name;
    QString phone;
    QString birthday;
    QString sex;
};

// Every "<menubrrs>" block in reply order; a tag missing from a block is "" in that row (never the
// block before's value). Text around the blocks is ignored; an empty reply gives no rows.
QList<MemberRow> ReadMemberRows(const QString& reply);

// One member's details, each "" where the reply lacks the tag. The memo shows "!줄바꿈!" as a line
// break; a social-media flag is set exactly when its value is "Y".
struct MemberDetail {
    QString name, sex, birthday, phone;
    QString pointnumbers, snspoint, finishpointnumber, buypoint;
    QString firstregdate, lastregdate;
    QString couponnumber, finishcouponnumber, level;
    QString memo;
    bool snsi = false, snsf = false, snsb = false, snse = false;
};

MemberDetail ReadMemberDetail(const QString& reply);

} // namespace member_search
