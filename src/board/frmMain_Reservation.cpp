// The reservation channel of the board: its loader, which asks for the reservations between the
// panel's two dates and fills the reservation list, one row per reservation.
#include "board/Quietly.h"
#include "board/Reservations.h"
#include "board/frmMain.h"
#include "core/ErrorScope.h"
#include "core/StartUp.h"
#include "platform/Http.h"
#include "platform/ListView.h"

using board::Need;
using board::Quietly;

namespace {

const QColor kText(80, 80, 80), kNoSeatText(24, 92, 160);
constexpr int kSeatColumn = 10, kReceivedColumn = 2;

} // namespace

bool frmMain::Load_예약()
{
    Busy busyScope(*this);
    const platform::KeepConnections oneConnection;   // the poll's requests share a kept connection
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("Load_예약"));
    const OnePoll onePoll(*this);   // the list and the count poll ask for one period
    // 1 to 3. The reservations of the period the panel shows.
    const std::optional<QString> listReply =
        LoaderRequest(eh, 1, QStringLiteral("Load_예약(1)"), QStringLiteral("/vbPHP/zzimorderload.php"),
                      StartUp::g_LastReplyZZimList, [this] { return ReservationListParams(); });

    // 4 to 8, each failing statement skipped without a line. Without an answer the list stays as
    // it was.
    if (listReply) Quietly([&] { ShowReservations(*listReply); });
    else ShowUnanswered(3);

    // 9. Whatever happened: the count poll.
    Quietly([&] { Load_Count(); });
    return true;
}

void frmMain::ShowReservations(const QString& listReply)
{
    // The order the staff picked stays picked through the rebuild, which the lists show at once.
    const ListsRebuild rebuild(*this, 3);
    // 4. The number of reservation records is the channel's count.
    Quietly([&] { ChannelCount[3] = reservations::RecordCount(listReply); });
    Quietly([&] { Init_CMD(); });
    // 5. Empty the lists; only L2(3) is filled.
    ClearLists(3);

    // 6 to 8. One row per reservation, sorted by when it came in; reservations without a seat
    // stand out while the seat-highlight option is on.
    Quietly([&] {
        const QList<QStringList> rows = reservations::ListRows(reservations::ReadReservations(listReply));
        platform::ListView* list = Need(L2[3]);
        list->setSortColumn(kReceivedColumn);
        const bool highlight = 기능상태[4];
        // The seat option as it stands now: switching it later marks the cells one by one.
        list->setRowLook([highlight](const QStringList& cells, int col) {
            platform::ListView::CellLook look;
            if (col <= 11) look.text = highlight && cells.value(kSeatColumn).isEmpty() ? kNoSeatText : kText;
            return look;
        });
        list->addRowsCells(rows);
    });
}
