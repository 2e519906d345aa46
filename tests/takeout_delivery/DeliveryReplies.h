#pragma once
// Replies of the delivery order load, written as the server writes them ("regdate" before
// "deliveryregdate", so the plain search for "regdate[" finds the order's own field first).
#include "takeout_delivery/ServedDetail.h"

namespace detailtest {

inline const QString kDeliveryLoad = QStringLiteral("/Admin/deliveryorderload.php");
inline const QString kDeliveryState = QStringLiteral("/Admin/deliverystatechangeYN.php");

// Every field of a delivery order; a field given in `changes` replaces its default, one given
// with the value "-" is left out, a new one goes at the end.
inline QString DeliveryReply(const QString& YN, const std::vector<std::pair<QString, QString>>& changes = {},
                             const QString& menu = MenuLine("치킨 ( x1 )", "1", "18000",
                                                            Group("소스", {{"양념", "+1,000원"}})))
{
    std::vector<std::pair<QString, QString>> f = {
        {"regdate", "2026-12-10 14:50"}, {"memo", "문 앞에 두세요"}, {"type1", "0"},
        {"type2", "1"},                   {"deliverytime", "19:00"}, {"deliveryregdate", "2026-12-10 19:00"},
        {"timeeffect", "25"},             {"address", "서울시 중구 1"}, {"addressPlus", "101호"},
        {"paytype", "1"},                 {"DeliverySetting1", "Y"}, {"deliverytip", "3000"},
        {"totalprice", "25000"},          {"YN", YN},                {"mnums", "5"},
        {"phone", "010-2222-3333"},
    };
    return FieldsWith(std::move(f), changes) + menu;
}

} // namespace detailtest
