#pragma once
// Replies of the takeout order load, written as the server writes them.
#include "takeout_delivery/ServedDetail.h"

namespace detailtest {

inline const QString kTakeoutLoad = QStringLiteral("/Admin/TOstateload.php");
inline const QString kTakeoutState = QStringLiteral("/Admin/TOstatechangeYN.php");
inline const QString kPaySave = QStringLiteral("/Admin/toeditpay.php");
inline const QString kPlaceSave = QStringLiteral("/Admin/toeditwhere.php");
inline const QString kPickupAsk = QStringLiteral("/Admin/TOTimeEditAdmin.php");

// Every field of a takeout order in the server's order ("YN" before "TOWhereYN"); a field given in
// `changes` replaces its default, one given with the value "-" is left out.
inline QString TakeoutReply(const QString& YN, const std::vector<std::pair<QString, QString>>& changes = {},
                            const QString& menu = MenuLine("김밥", "2", "12500", Group("맛", {{"매운맛", "+0원"}})))
{
    std::vector<std::pair<QString, QString>> f = {
        {"mnums", "77"},          {"requestname", "홍길동"},   {"regdate", "2026-12-10 14:50"},
        {"daytimes", "15:30"},    {"phone", "010-1234-5678"}, {"CARnumber", "12가3456"},
        {"tocarNumber", "34나"},  {"tocarKind", "SUV"},       {"tocarColor", "흰색"},
        {"YN", YN},               {"TOWhereYNs", "Y"},        {"TOWhereYN", "매장"},
        {"pay", "1"},             {"timeeffect", "12"},       {"TODTGet", "N"},
        {"where", "매장"},
    };
    return FieldsWith(std::move(f), changes) + menu;
}

} // namespace detailtest
