// The waiting-list channel of the board: its loader, which reads the two waiting switches and the
// preparation time per team, then fills the waiting panel's counts and lists.
#include "board/Quietly.h"
#include "board/WaitingOrders.h"
#include "board/frmMain.h"
#include "core/ErrorScope.h"
#include "core/StartUp.h"
#include "platform/Http.h"
#include "platform/ListView.h"

using board::Need;
using board::Quietly;

namespace {

const QColor kPhoneText(0, 0, 255), kPartyText(255, 0, 0);

} // namespace

bool frmMain::Load_웨이팅()
{
    Busy busyScope(*this);
    const platform::KeepConnections oneConnection;   // the poll's requests share a kept connection
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("Load_웨이팅"));

    // 1. The shop's switches.
    const std::optional<QString> checkReply =
        LoaderRequest(eh, 1, QStringLiteral("Load_웨이팅(0)"), QStringLiteral("/Admin/functioncheck.php"),
                      StartUp::g_LastReplyWaitCheck);
    // 2, 3. On-site and app waiting, and the minutes per team, from an answer only; a missing
    // field reads as empty.
    eh.rearm();
    if (checkReply) {
        eh.on(2, [&] { ShowSwitch(1, orderlines::Field(*checkReply, QStringLiteral("WaitYN"))); });
        eh.on(2, [&] { ShowSwitch(2, orderlines::Field(*checkReply, QStringLiteral("WaitYN2"))); });
        eh.on(3, [&] { ShowMinutes(7, txt팀당준비시간, orderlines::Field(*checkReply, QStringLiteral("WaitMinute"))); });
    }
    // 4. The waiting list.
    const std::optional<QString> listReply =
        LoaderRequest(eh, 4, QStringLiteral("Load_웨이팅(1)"), QStringLiteral("/vbPHP/waitorderloadtavrel.php"),
                      StartUp::g_LastReplyWaitList);

    // 5 to 10, each failing statement skipped without a line.
    if (listReply) Quietly([&] { ShowWaitingEntries(*listReply); });
    // Without an answer the lists, counts, switches and minutes stay as they were.
    if (!checkReply || !listReply) ShowUnanswered(1);

    // 11. Whatever happened: the count poll.
    eh.rearm();
    Quietly([&] { Load_Count(); });
    return true;
}

void frmMain::ShowWaitingEntries(const QString& listReply)
{
    // The entry the staff picked stays picked through the rebuild, which the lists show at once.
    const ListsRebuild rebuild(*this, 1);
    // 5. Counts, the channel's count and the tabs.
    ShowCounts(lbl웨이팅_갯수, listReply, {"allcount", "scount", "acount", "hcount", "fcount"}, 1);
    // 6, 7. Empty the lists; order by the entry's time ("남은시간순") or as the server sent them.
    const bool byTime = ClearLists(1, 1);

    // 8. The entries, each read from empty fields.
    std::vector<waiting::Entry> entries;
    Quietly([&] { entries = waiting::ReadEntries(listReply); });
    if (byTime) orderlines::SortBy(entries, &waiting::Entry::day);
    Quietly([&] { Need(L3[1])->addRowsCells(waiting::StoreRows(entries)); });

    // 9. Line rows and totals; on main rows the phone in blue and the party in red.
    orderlines::Views views;
    Quietly([&] { views = waiting::BuildViews(entries); });
    FillLineViews(1, views, 6, [](int col, platform::ListView::CellLook& look) {
        if (col == 1) look.text = kPhoneText;
        if (col == 2) look.text = kPartyText;
    });
    // 10. The striped background; the text of columns 3 to 8 by stripe.
    Quietly([&] { PaintStripes(1, 3, 8); });
}
