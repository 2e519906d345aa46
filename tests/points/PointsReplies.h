#pragma once
// Replies of the points window's endpoints, written as the server writes them.
#include "support/ReplyFields.h"
#include <QString>

namespace pointstest {

// One coupon block: every field in the server's order; a field given in `changes` replaces its
// default, one given with the value "-" is left out.
inline QString Coupon(const replyfields::FieldList& changes = {})
{
    const replyfields::FieldList f = {
        {"num", "501"},         {"couponname", "10% 할인"}, {"USE", "Y"},      {"discountYN", "Y"},
        {"discount", "10%"},    {"savingYN", "N"},          {"saving", ""},    {"giftYN", "N"},
        {"giftText", ""},       {"timeText", "D"},          {"time1", "2026-12-01"}, {"time2", "2026-12-31"},
    };
    return QStringLiteral("<couponbrr>") + replyfields::TaggedWith(f, changes) + QStringLiteral("</couponbrr>");
}

// The member's fields of a one-member reply, in the server's order (the name before the coupons).
inline replyfields::FieldList MemberFields()
{
    return {
        {"nums", "1234"},       {"name", "홍길동"},       {"sex", "남"},          {"birthday", "1990-05-05"},
        {"phone", "010-1234-5678"}, {"level", "골드"},   {"memo", "단골!줄바꿈!매운 것 못 드심"},
        {"pointnumbers", "3500"}, {"pcash", "3"},         {"pcard", "2"},         {"scashcard", "1"},
        {"minscore", "1000"},   {"PointUSEYN", "Y"},      {"PointUSE", "1"},      {"snsi", "Y"},
        {"snsf", "N"},          {"snsb", "y"},            {"snse", "Y"},
    };
}

// A one-member reply: the member's fields with changes ("-" leaves a field out), then the coupons,
// all in one "<menubrrs>" block.
inline QString OneMember(const replyfields::FieldList& changes = {}, const QString& coupons = Coupon())
{
    return QStringLiteral("<menubrrs>") + replyfields::TaggedWith(MemberFields(), changes) + coupons +
           QStringLiteral("</menubrrs>");
}

// One member of a list reply.
inline QString ListedMember(const QString& nums, const QString& name, const QString& phone)
{
    return QStringLiteral("<menubrrs>") + replyfields::Tagged({{"nums", nums}, {"name", name}, {"phone", phone}}) +
           QStringLiteral("</menubrrs>");
}

} // namespace pointstest
