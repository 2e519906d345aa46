// The delivery channel of the board: its loader, which asks for the delivery orders of the chosen
// period and fills the delivery switch, the six counts and the delivery panel's lists.
#include "board/DeliveryOrders.h"
#include "board/Quietly.h"
#include "board/frmMain.h"
#include "core/ErrorScope.h"
#include "core/StartUp.h"
#include "platform/Http.h"
#include "platform/ListView.h"

using board::Need;
using board::Quietly;

bool frmMain::Load_배달()
{
    Busy busyScope(*this);
    const platform::KeepConnections oneConnection;   // the poll's requests share a kept connection
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("Load_배달"));
    const OnePoll onePoll(*this);   // the list and the count poll ask for one period
    // 1, 2. The orders of the period the panel shows.
    const std::optional<QString> listReply =
        LoaderRequest(eh, 1, QStringLiteral("Load_배달(1)"), QStringLiteral("/vbPHP/deliveryorderloadtavrel.php"),
                      StartUp::g_LastReplyDeliveryList, [this] { return DeliveryListParams(); });

    // 3 to 9, each failing statement skipped without a line. Without an answer the switch, counts
    // and lists stay as they were.
    if (listReply) Quietly([&] { ShowDeliveryOrders(*listReply); });
    else ShowUnanswered(2);

    // 10. Whatever happened: the count poll.
    Quietly([&] { Load_Count(); });
    return true;
}

void frmMain::ShowDeliveryOrders(const QString& listReply)
{
    // The order the staff picked stays picked through the rebuild, which the lists show at once.
    const ListsRebuild rebuild(*this, 2);
    // 3. The delivery switch comes with the list.
    Quietly([&] { ShowSwitch(3, orderlines::Field(listReply, QStringLiteral("DeliveryYN"))); });
    // 4. Counts, the channel's count and the tabs.
    ShowCounts(lbl배달_갯수, listReply, {"allcount", "scount", "ycount", "ncounts", "startcount", "finishcount"}, 2);
    // 5, 6. Empty the lists; order by the time text ("남은시간순") or as the server sent them.
    const bool byTime = ClearLists(2, 1);

    // 7. The orders, each read from empty fields.
    std::vector<delivery::Order> orders;
    Quietly([&] { orders = delivery::ReadOrders(listReply); });
    if (byTime) orderlines::SortBy(orders, &delivery::Order::timeText);
    Quietly([&] { Need(L3[2])->addRowsCells(delivery::StoreRows(orders)); });

    // 8. Line rows and totals; main rows in blue and bold.
    orderlines::Views views;
    Quietly([&] { views = delivery::BuildViews(orders); });
    FillLineViews(2, views, 6, BlueBoldMainRow);
    // 9. The striped background; the text of columns 1 to 12 by stripe.
    Quietly([&] { PaintStripes(2, 1, 12); });
}
