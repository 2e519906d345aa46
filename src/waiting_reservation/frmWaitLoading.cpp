#include "waiting_reservation/frmWaitLoading.h"
#include "core/Reply.h"
#include <QLabel>

frmWaitLoading::frmWaitLoading() : DetailForm(QStringLiteral("frmWaitLoading"), detail::WaitingTraits) {}

bool frmWaitLoading::Load_웨이팅데이터()
{
    const QString reply = LoadRequest(QStringLiteral("Load_웨이팅데이터()"), QStringLiteral("/Admin/WaittingLoad.php"), QStringLiteral("WaitNum"));
    // The window may have been closed while the request let window events run.
    if (!isLoaded()) return true;
    if (auto v = TaggedField(reply, QStringLiteral("names"))) lblTitle->setText(*v);
    return true;
}
