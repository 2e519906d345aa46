#include "takeout_delivery/frmDeliveryLoading.h"

frmDeliveryLoading::frmDeliveryLoading() : DetailForm(QStringLiteral("frmDeliveryLoading"), detail::DeliveryTraits) {}

bool frmDeliveryLoading::Load_배달데이터()
{
    LoadRequest(QStringLiteral("Load_배달데이터()"), QStringLiteral("/Admin/deliveryorderload.php"), QStringLiteral("deliverynum"));
    return true;
}
