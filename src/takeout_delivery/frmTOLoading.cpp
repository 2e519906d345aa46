#include "takeout_delivery/frmTOLoading.h"
#include "core/Reply.h"
#include <QLabel>

frmTOLoading::frmTOLoading() : DetailForm(QStringLiteral("frmTOLoading"), 155) {}

bool frmTOLoading::Load_포장데이터()
{
    const QString reply = LoadRequest(QStringLiteral("Load_포장데이터()"), QStringLiteral("/Admin/TOstateload.php"), QStringLiteral("TONum"));
    // The window may have been closed while the request let window events run.
    if (!isLoaded()) return true;
    // The title is the order's customer.
    if (auto v = TaggedField(reply, QStringLiteral("requestname"))) lblTitle->setText(*v);
    return true;
}
