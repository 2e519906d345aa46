#include "waiting_reservation/frmZZimLoading.h"

frmZZimLoading::frmZZimLoading() : DetailForm(QStringLiteral("frmZZimLoading"), detail::ReservationTraits) {}

bool frmZZimLoading::Load_예약데이터()
{
    LoadRequest(QStringLiteral("Load_예약데이터()"), QStringLiteral("/Admin/zzimstateload.php"), QStringLiteral("zzimnum"));
    return true;
}
