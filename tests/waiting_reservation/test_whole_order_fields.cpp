// The fields each detail window's load reads, against replies written as the server writes them:
// the whole reply is the order, and a reply cut anywhere short of its end is not, except where the
// cut falls between two whole elements after the last field the window needs (before or between
// menu lines: the reply has no mark of its end, so an order with fewer lines reads the same).
#include "takeout_delivery/DeliveryReplies.h"
#include "takeout_delivery/TakeoutReplies.h"
#include "takeout_delivery/WholeOrder.h"
#include "takeout_delivery/frmDeliveryLoading.h"
#include "takeout_delivery/frmTOLoading.h"
#include "waiting_reservation/ReservationReplies.h"
#include "waiting_reservation/WaitingReplies.h"
#include "waiting_reservation/frmWaitEdit.h"
#include "waiting_reservation/frmWaitLoading.h"
#include "waiting_reservation/frmZZimLoading.h"
#include <gtest/gtest.h>
#include "support/QtPrinters.h"

using namespace detailtest;

TEST(WholeOrderFields, EveryCutOfAWindowsReplyShortOfItsMenuLinesIsNotTheOrder)
{
    struct Window {
        const char* name;
        QString reply;
        const detail::OrderFields& fields;
    };
    const Window windows[] = {
        {"takeout", TakeoutReply("접수"), takeout_detail::LoadFields},
        {"delivery", DeliveryReply("수락"), delivery_detail::LoadFields},
        {"waiting", WaitingReply("호출"), waiting_detail::LoadFields},
        {"waiting entry editor", WaitingReply("호출"), wait_edit::LoadFields},
        {"reservation", ReservationReply("Y"), zzim_detail::LoadFields},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        EXPECT_TRUE(detail::WholeOrder(w.reply, w.fields).whole()) << detail::WholeOrder(w.reply, w.fields).text().toStdString();
        for (qsizetype at = 0; at < w.reply.size(); ++at) {
            const QString cut = w.reply.left(at);
            if (!detail::WholeOrder(cut, w.fields).whole()) continue;
            // Only whole menu lines were lost (or the line break after the last one), or whole
            // fields the window can do without.
            const QString lost = w.reply.mid(at).trimmed();
            const QString next = lost.left(lost.indexOf(QLatin1Char('[')));
            EXPECT_TRUE(lost.isEmpty() || lost.startsWith(QStringLiteral("<menuliner>")) ||
                        (!next.isEmpty() && next != w.fields.state && !w.fields.required.contains(next)))
                << "cut at " << at << ": " << cut.toStdString();
        }
    }
}
