#pragma once
// Replies of the member search endpoints as the shop's server writes them.
#include "support/ReplyFields.h"
#include <QString>

namespace membertest {

using replyfields::FieldList;

// One "<menubrrs>" block of the search reply.
inline QString MemberBlock(const FieldList& fields)
{
    return QStringLiteral("<menubrrs>") + replyfields::Tagged(fields) + QStringLiteral("</menubrrs>");
}

inline FieldList Member(const QString& num, const QString& name, const QString& phone, const QString& birthday,
                        const QString& sex)
{
    return {{"num", num}, {"name", name}, {"phone", phone}, {"birthday", birthday}, {"sex", sex}};
}

// A full detail reply: every tag the window reads, in the server's order.
inline FieldList FullDetail()
{
    return {{"name", "김하늘"},
            {"sex", "여"},
            {"birthday", "1990-03-15"},
            {"phone", "010-1234-5678"},
            {"pointnumbers", "12,500"},
            {"snspoint", "300"},
            {"finishpointnumber", "0"},
            {"buypoint", "5000"},
            {"firstregdate", "2024-01-02"},
            {"lastregdate", "2026-12-01"},
            {"couponnumber", "2"},
            {"finishcouponnumber", "1"},
            {"level", "VIP"},
            {"memo", "매운 것 싫어함!줄바꿈!창가 자리"},
            {"snsi", "Y"},
            {"snsf", "N"},
            {"snsb", "Y"},
            {"snse", "N"}};
}

} // namespace membertest
