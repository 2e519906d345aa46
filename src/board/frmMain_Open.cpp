// Opening an order from the board: a double-click on an order line opens the detail window of the
// current channel over the board, with the refresh timer off while it is up and the channel
// reloaded once it has closed. Also the list options: the sort boxes and the period options of the
// delivery and reservation panels, with the period the lists ask for and how it follows the clock.
#include "board/Quietly.h"
#include "board/frmMain.h"
#include "core/ErrorScope.h"
#include "platform/Clock.h"
#include "platform/DatePicker.h"
#include "platform/Form.h"
#include "platform/ListView.h"
#include "platform/SpreadGrid.h"
#include "takeout_delivery/frmDeliveryLoading.h"
#include "takeout_delivery/frmTOLoading.h"
#include "waiting_reservation/frmWaitLoading.h"
#include "waiting_reservation/frmZZimLoading.h"
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>
#include <memory>
#include <optional>

using board::Quietly;

namespace {

// The order number of a row: digits only, within the server's whole numbers. An empty text, a
// heading or anything else opens nothing rather than some other order.
std::optional<int> OrderNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    const qlonglong n = text.toLongLong();
    if (n > std::numeric_limits<int>::max()) return std::nullopt;
    return int(n);
}

void RefreshTimer(frmMain& board, bool on)
{
    Quietly([&] {
        if (!board.Timer_Refresh) return;
        if (!on) board.Timer_Refresh->stop();
        else if (!board.Timer_Refresh->isActive()) board.Timer_Refresh->start();
    });
}

DetailForm* DetailWindowOf(int channel)
{
    switch (channel) {
    case 0: return &platform::Forms::get<frmTOLoading>();
    case 1: return &platform::Forms::get<frmWaitLoading>();
    case 2: return &platform::Forms::get<frmDeliveryLoading>();
    case 3: return &platform::Forms::get<frmZZimLoading>();
    default: return nullptr;
    }
}

// The members first, so the window's first activation finds them; the channel's list reloads only
// once the window has gone, so it shows what the window changed, unless the run is ending (a stop
// from outside closed the window): the board closes next, and a shop that does not answer would
// hold that end for a whole poll.
void OpenOrder(frmMain& board, ErrorScope& eh, int channel, int number, const std::optional<QString>& title)
{
    DetailForm* f = DetailWindowOf(channel);
    if (!f) return;
    eh.on(4, [&] {
        f->m_FirstActivated = true;
        f->g_MemberID = number;
    });
    if (title) eh.on(5, [&] {
            f->Load();
            if (!f->lblTitle) throw RunError(91, QStringLiteral("Object variable or With block variable not set"));
            f->lblTitle->setText(*title);
        });
    eh.on(6, [&] { platform::showModal(*f); });
    if (!platform::Forms::runEnding()) eh.on(7, [&] { board.LoadCurrentChannel(); });
}

const QString kNoRow = QStringLiteral("Object variable or With block variable not set");
const QString kNotNumber = QStringLiteral("Type mismatch");

} // namespace

void frmMain::L2_DblClick(int Index)
{
    if (busy()) return;   // another action or load is under way
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("L2_DblClick"));
    platform::ListView* clicked = Index >= 0 && Index < 4 ? L2[std::size_t(Index)] : nullptr;
    if (!clicked || clicked->rowCount() < 1) {
        RefreshTimer(*this, true);
        return;
    }
    RefreshTimer(*this, false);
    const int c = JobNO;
    platform::ListView* list = c >= 0 && c < 4 ? L2[std::size_t(c)] : nullptr;
    // Only the current channel's panel shows, so both are the list that was double-clicked; the
    // takeout branch reads the clicked one.
    if (c == 0) list = clicked;
    if (list && list->rowCount() >= 1) {
        const int row = list->selectedRow();
        std::optional<int> number;
        if (row < 0) eh.fail(1, 91, kNoRow);
        else if (!(number = OrderNumber(list->cell(row, 0)))) eh.fail(2, 13, kNotNumber);
        if (number) {
            std::optional<QString> title;
            switch (c) {
            case 1: title = list->cell(row, 1); break;   // 고객번호, on an entry's first row
            case 2:
                // 고객번호 stands on the menu-line rows only: the nearest one at or above the row.
                title = QString();
                for (int k = row; k >= 0; --k)
                    if (!list->cell(k, 12).isEmpty()) {
                        title = list->cell(k, 12);
                        break;
                    }
                break;
            case 3: title = list->cell(row, 5); break;   // 재방문
            default: break;
            }
            OpenOrder(*this, eh, c, *number, title);
        }
    }
    RefreshTimer(*this, true);
}

void frmMain::SprR_DblClick(int Index, int Col, int Row)
{
    Q_UNUSED(Col);
    if (busy()) return;   // another action or load is under way
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("SprR_DblClick"));
    platform::SpreadGrid* grid = Index >= 0 && Index < 4 ? SprR[std::size_t(Index)] : nullptr;
    if (!grid || grid->maxRows() < 1) {
        RefreshTimer(*this, true);
        return;
    }
    RefreshTimer(*this, false);
    if (JobNO != 0) {
        RefreshTimer(*this, true);
        return;
    }
    if (Row < 1) {
        // The heading row: no window, the list again.
        eh.on(3, [&] { Load_포장(); });
        RefreshTimer(*this, true);
        return;
    }
    // The double-clicked row is the grid's current row; its column 0 holds the order number.
    std::optional<int> number;
    eh.on(1, [&] {
        grid->setRow(Row);
        grid->setCol(0);
        if (Row > grid->maxRows()) throw RunError(91, kNoRow);
        number = OrderNumber(grid->cellText(0, Row));
        if (!number) throw RunError(13, kNotNumber);
    });
    if (number) OpenOrder(*this, eh, 0, *number, std::nullopt);
    RefreshTimer(*this, true);
}

// ---------------------------------------------------------------------------------------------
// List options. Form_Load makes its own choices while 로딩중 is set: they load nothing.

void frmMain::cob순서_Click(int)
{
    if (로딩중) return;
    // Inside another action's wait: the entry shows and the next load orders by it.
    if (busy()) return;
    // Only the takeout panel's box orders anything, and every loader reads that one.
    Quietly([&] { Load_포장(); });
}

namespace {

// A picker's date as the server reads it, never in the system locale's form.
QString PickerDate(const platform::DatePicker* picker)
{
    return board::Need(picker)->value().toString(QStringLiteral("yyyy-MM-dd"));
}

// Shows the option of the period choice held, without a click of its own.
void ShowPeriodChoice(int choice, const std::array<QRadioButton*, 3>& options)
{
    if (choice < 0 || choice > 2) return;
    Quietly([&] {
        const QSignalBlocker quiet(options[std::size_t(choice)]);
        options[std::size_t(choice)]->setChecked(true);
    });
}

// The board's own period in the pickers: the dates set, and kept as the ones it put there.
void PutPeriod(const std::array<platform::DatePicker*, 2>& dates, const QDate& from, const QDate& to,
               frmMain::PeriodPut& put)
{
    Quietly([&] { dates[0]->setValue(from); });
    Quietly([&] { dates[1]->setValue(to); });
    Quietly([&] { put = {dates[0]->value(), dates[1]->value()}; });
}

// A period option: today only, everything from today on, or the dates in the pickers. The period
// "오늘 건" or "전체" puts into the pickers is kept in put: "오늘 건"'s follows the clock, and while
// the pickers hold it the option goes out as the option, not as the dates given.
void ChoosePeriod(int Index, int& choice, const std::array<QRadioButton*, 3>& options,
                  const std::array<platform::DatePicker*, 2>& dates, frmMain::PeriodPut& put,
                  const std::function<void()>& reload)
{
    if (Index < 0 || Index > 2) return;
    choice = Index;
    // Chosen here already when the click came from the option itself; no second click.
    ShowPeriodChoice(Index, options);
    const QDate today = platform::Now().date();
    if (Index == 0) {
        PutPeriod(dates, today, today, put);
    } else if (Index == 1) {
        PutPeriod(dates, today, QDate(2100, 12, 31), put);
    }
    // Chosen dates wait for the search button or the next refresh.
    if (Index != 2) Quietly([&] { reload(); });
}

// "오늘 건" is the day it is now. While the period is today's and both pickers still hold what the
// board put there, a poll on another day moves it by itself: the reservation period whole to the
// new day; the delivery period from the day before the new day to it, so that an order taken
// before midnight and still under way stays on the board until staff choose a period again. The
// day before is always the new day's: after a second midnight without a choice the period is
// again two days, never a run of days that grows for as long as the board stays open (a delivery
// still open after a whole day on the board is the staff's to look for with "날짜선택"). A clock
// set back is followed the same way. Dates the staff picked under "오늘 건" stay theirs.
void FollowToday(const QDate& today, int choice, const std::array<platform::DatePicker*, 2>& dates,
                 frmMain::PeriodPut& put, bool fromDayBefore)
{
    if (choice != 0 || !put.to.isValid()) return;
    if (!today.isValid() || today == put.to) return;
    if (board::Need(dates[0])->value() != put.from || board::Need(dates[1])->value() != put.to) return;
    PutPeriod(dates, fromDayBefore ? today.addDays(-1) : today, today, put);
}

} // namespace

void frmMain::optTerm_Click(int Index)
{
    if (로딩중) return;
    // Inside another action's wait the option is ignored: it goes back to the period in force.
    if (busy()) return ShowPeriodChoice(배달기간선택, optTerm);
    ChoosePeriod(Index, 배달기간선택, optTerm, 배달_기간, m_todayPut[0], [this] { Load_배달(); });
}

void frmMain::optTerm2_Click(int Index)
{
    if (로딩중) return;
    if (busy()) return ShowPeriodChoice(예약기간선택, optTerm2);
    ChoosePeriod(Index, 예약기간선택, optTerm2, 배달_기간2, m_todayPut[1], [this] { Load_예약(); });
}

namespace {

const QString kChoiceSent = QStringLiteral("Optionstring1");
constexpr int kToday = 1, kEverything = 2, kDatesGiven = 3;

// "Optionstring1" of a delivery period: the option's own number (1 "오늘 건", 2 "전체") only while
// the pickers hold what the option put there, "오늘 건"'s being today alone. The server may read an
// option as its own period whatever the dates say, so any other period - the two days the board
// carried over midnight, dates the staff picked under any option - goes out as the dates given (3).
int DeliveryChoiceSent(int choice, const std::array<platform::DatePicker*, 2>& dates, const frmMain::PeriodPut& put)
{
    const QDate from = board::Need(dates[0])->value(), to = board::Need(dates[1])->value();
    if (from != put.from || to != put.to) return kDatesGiven;
    if (choice == 0) return from == to ? kToday : kDatesGiven;
    if (choice == 1) return kEverything;
    return kDatesGiven;
}

// A period a poll took, for one more of its requests. "오늘 건"'s number means the server's own
// today when the request arrives, so a request that goes out on another day than the period was
// taken on (a poll that straddles midnight) sends the same period as the dates given. "전체" names
// no day and goes out as it is.
Params SentNow(const frmMain::TakenPeriod& taken)
{
    Params period = taken.params;
    if (platform::Now().date() == taken.on) return period;
    for (auto& [name, value] : period)
        if (name == kChoiceSent && value == QString::number(kToday)) value = QString::number(kDatesGiven);
    return period;
}

} // namespace

frmMain::OnePoll::OnePoll(frmMain& board) : m_board(board), m_outer(!board.m_polling)
{
    m_board.m_polling = true;
}

frmMain::OnePoll::~OnePoll()
{
    if (!m_outer) return;
    m_board.m_polling = false;
    m_board.m_pollPeriod = {};
}

Params frmMain::DeliveryListParams()
{
    if (m_pollPeriod[0]) return SentNow(*m_pollPeriod[0]);
    // One reading of the clock for the period and the day it is taken on.
    const QDate today = platform::Now().date();
    FollowToday(today, 배달기간선택, 배달_기간, m_todayPut[0], true);
    Params period{{kChoiceSent, QString::number(DeliveryChoiceSent(배달기간선택, 배달_기간, m_todayPut[0]))},
                  {QStringLiteral("Optionstring2"), PickerDate(배달_기간[0])},
                  {QStringLiteral("Optionstring3"), PickerDate(배달_기간[1])}};
    if (m_polling) m_pollPeriod[0] = TakenPeriod{period, today};
    return period;
}

Params frmMain::ReservationListParams()
{
    if (m_pollPeriod[1]) return SentNow(*m_pollPeriod[1]);
    const QDate today = platform::Now().date();
    FollowToday(today, 예약기간선택, 배달_기간2, m_todayPut[1], false);
    Params period{{QStringLiteral("day"), PickerDate(배달_기간2[0])},
                  {QStringLiteral("day2"), PickerDate(배달_기간2[1])},
                  {QStringLiteral("select"), QStringLiteral("Y")}};
    if (m_polling) m_pollPeriod[1] = TakenPeriod{period, today};
    return period;
}

void frmMain::wirePeriodOptions()
{
    for (int k = 0; k < 3; ++k) {
        QObject::connect(optTerm[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on) Quietly([&] { optTerm_Click(k); });
        });
        QObject::connect(optTerm2[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on) Quietly([&] { optTerm2_Click(k); });
        });
    }
    // A click on the "오늘 건" already chosen toggles nothing, yet the staff ask for today with it
    // (after midnight, or after picking dates under it): it runs as a choice of the option does.
    // Whether it was chosen is read at the press, before a click on another option turns it on.
    auto todayAgain = [this](QRadioButton* option, void (frmMain::*click)(int)) {
        auto chosenAtPress = std::make_shared<bool>(false);
        QObject::connect(option, &QAbstractButton::pressed, this,
                         [option, chosenAtPress] { *chosenAtPress = option->isChecked(); });
        QObject::connect(option, &QAbstractButton::clicked, this, [this, click, chosenAtPress] {
            if (*chosenAtPress) Quietly([&] { (this->*click)(0); });
        });
    };
    todayAgain(optTerm[0], &frmMain::optTerm_Click);
    todayAgain(optTerm2[0], &frmMain::optTerm2_Click);
}
