// What the staff do from the board itself: the command panel's buttons (channel tabs, ready and
// revert, the preparation times, the period searches, the layout of the takeout and delivery
// panels), the function switches and the requests behind them.
#include "board/Quietly.h"
#include "board/frmMain.h"
#include "core/ConfigFile.h"
#include "core/ErrorScope.h"
#include "core/Http.h"
#include "core/Reply.h"
#include "core/StartUp.h"
#include "core/lib_misc.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "platform/SpreadGrid.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

using board::Need;
using board::Quietly;
using platform::ListView;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::PanelButton;

namespace {

const QColor kTabShown(255, 213, 0), kTabShownDown(205, 176, 32);
const QColor kButton(231, 231, 231), kButtonDown(192, 192, 192);
const QColor kRowText(80, 80, 80), kSeatless(24, 92, 160);

const QString kSplit = QStringLiteral("◀");
const QString kWide = QStringLiteral("▶");

// The two transports of the board's requests and the log channel of each.
enum class Transport { Blocking, Pumping };

// A request of the board with its two log lines: the request line to the main log and to the
// transport's channel, the reply line (what came, with the status of an error page) to that
// channel only. The answer; std::nullopt for none (none in time, refused, an error page).
std::optional<QString> LoggedRequest(const QString& label, const QString& path, const QString& body, Transport transport)
{
    const QString url = StartUp::g_BaseUrl + path;
    const QString channel = transport == Transport::Blocking ? QStringLiteral("_WinHttp") : QStringLiteral("_XmlHttp");
    const QString line = RequestLogLine(label, url, body, true);
    lib_misc::WriteLog(line);
    lib_misc::WriteLog(line, channel);
    const lib_misc::Exchange exchange = transport == Transport::Blocking ? lib_misc::ExchangeWinHttp(url, body)
                                                                         : lib_misc::ExchangeXmlHttp(url, body);
    lib_misc::WriteLog(ReplyLogLine(label, exchange), channel);
    return exchange.answer;
}

// An answered reply holding the word; no answer holds nothing.
bool Says(const std::optional<QString>& reply, const QString& word) { return reply && ResultMarker(*reply, word); }

// The order number of the row the staff picked in a list or grid ("" when none is picked).
QString PickedListOrder(const ListView* list)
{
    const int row = list ? list->selectedRow() : -1;
    return row < 0 ? QString() : list->cell(row, 0);
}
// The board's message boxes: an OK button and no title of their own.
void Notice(const QString& text) { MsgBox(text, MsgButtons::OK, MsgIcon::Information, QString()); }
void Failure(const QString& text) { MsgBox(text, MsgButtons::OK, MsgIcon::Critical, QString()); }

} // namespace

// ---------------------------------------------------------------------------------------------
// The command panel.

void frmMain::CMD_Click(int Index)
{
    if (Index < 0 || Index >= int(CMD.size()) || !CMD[std::size_t(Index)]) return;
    PanelButton* button = CMD[std::size_t(Index)];
    // Errors of a click go to the configuration component, never to the main log.
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("CMD_Click"),
                  [](const QString& text) {
                      if (StartUp::g_Settings) StartUp::g_Settings->LogText(text, 3, 2);
                  },
                  QStringLiteral("E)"));

    eh.on(1, [&] {
        lib_misc::WriteLog(QStringLiteral("CMD_Click Start CMD(%1) Enabled := %2")
                               .arg(Index)
                               .arg(button->enabledFlag() ? QStringLiteral("True") : QStringLiteral("False")));
    });
    if (!button->enabledFlag()) return;
    // Another action, save or load is under way (this click reached the board inside its wait or
    // waited in the queue for it): the click does nothing.
    if (busy()) return;

    Busy busyScope(*this);
    eh.on(3, [&] { button->setEnabledFlag(false); });
    eh.on(4, [&] { lib_misc::WriteLog(QStringLiteral("CMD_Click NextStep")); });
    eh.on(5, [&] {
        switch (Index) {
        case 0: case 1: case 2: case 3: ShowChannel(Index); break;
        case 5: case 12: OrderAction(Index); break;
        case 6: case 7: SaveMinutes(Index); break;
        case 8:
            Load_배달();
            if (isLoaded()) Need(L1[2])->setFocus();
            break;
        case 10:
            Load_예약();
            if (isLoaded()) Need(L2[3])->setFocus();
            break;
        case 9: SwitchLayout(2, 9); break;
        case 11: SwitchLayout(0, 11); break;
        default: break;   // 4 has no action
        }
    });
    // Clicks that piled up while a blocking request held the window arrive here while the board is
    // still busy: this button's, and every other action control's, do nothing.
    Quietly([&] { QCoreApplication::processEvents(); });
    Quietly([&] {
        if (isLoaded()) Need(CMD[std::size_t(Index)])->setEnabledFlag(true);
    });
}

void frmMain::ShowChannel(int channel)
{
    JobNO = channel;
    Init_CMD();
    for (int i = 0; i < 4; ++i) {
        Need(picFrame[std::size_t(i)])->setVisible(i == JobNO);
        Need(picNum[std::size_t(i)])->setVisible(i == JobNO);
    }
    // The reservations have no ready or revert.
    Need(CMD[12])->setVisible(JobNO != 3);
    Need(CMD[5])->setVisible(JobNO != 3);
    LoadCurrentChannel();
}

void frmMain::OrderAction(int Index)
{
    const int result = Index == 5 ? 주문_준비완료() : 주문_되돌리기();
    if (!isLoaded()) return;   // the board closed while the revert waited

    switch (result) {
    case 0: break;
    case 1: Notice(Index == 5 ? QStringLiteral("작업 대상이 없습니다!") : QStringLiteral("이전 내용이 없습니다!")); break;
    case -1: Failure(QStringLiteral("작업에 실패했습니다!")); break;
    default: Failure(QStringLiteral("알 수 없는 오류 발생!")); break;
    }
    if (!isLoaded()) return;
    LoadCurrentChannel();
}

void frmMain::SaveMinutes(int Index)
{
    const bool takeout = Index == 6;
    const bool saved = takeout ? Save_포장_최소준비시간() : Save_웨이팅_팀당준비시간();
    if (!isLoaded()) return;
    QLineEdit* box = Need(takeout ? txt최소준비시간 : txt팀당준비시간);
    if (saved) {
        Notice(QStringLiteral("변경되었습니다."));
    } else {
        Failure(QStringLiteral("변경에 실패했습니다!"));
        // Back to the value the server holds, as last loaded.
        box->setText(box->property("Tag").toString());
    }
    if (!isLoaded()) return;
    Need(L1[takeout ? 0 : 1])->setFocus();
}

void frmMain::SwitchLayout(int ch, int buttonIndex)
{
    PanelButton* button = Need(CMD[std::size_t(buttonIndex)]);
    ListView* list = Need(L2[std::size_t(ch)]);
    if (button->caption() == kSplit) {
        button->setCaption(kWide);
        list->setGeometry(15, 45, 993, ch == 2 ? 542 : list->height());
    } else {
        button->setCaption(kSplit);
        list->setGeometry(340, 45, 668, ch == 2 ? 542 : list->height());
    }
    list->setBorder(false);
    platform::Panel* frame = Need(B2[std::size_t(ch)]);
    platform::Panel* strip = Need(F2[std::size_t(ch)]);
    frame->setGeometry(list->x() - 1, list->y() - 31, list->width() + 3, list->height() + 33);
    strip->setGeometry(frame->x(), frame->y(), frame->width() - 1, 31);
    QLabel* heading = Need(LB2[std::size_t(ch)]);
    heading->move((strip->width() - heading->width()) / 2, 3);
    // Placed by the heading's width, as the board's load places it.
    Need(cob순서[std::size_t(ch)])->move(strip->width() - heading->width() - 7, 2);
    // The row bands again, for the list's new width.
    Quietly([&] { PaintStripes(ch); });
}

namespace {

// A command button held down looks flat and darker, let go raised again; the tab of the channel
// shown keeps its own colour either way. A disabled button keeps its look.
void ShowPressed(frmMain& board, int Index, bool down)
{
    if (Index < 0 || Index >= int(board.CMD.size()) || !board.CMD[std::size_t(Index)]) return;
    PanelButton* b = board.CMD[std::size_t(Index)];
    if (!b->enabledFlag()) return;
    const bool shownTab = Index == board.JobNO;
    Quietly([&] {
        b->setBevel(down ? PanelButton::Bevel::Flat : PanelButton::Bevel::Raised);
        if (shownTab) b->setBackColor(down ? kTabShownDown : kTabShown);
        else b->setBackColor(down ? kButtonDown : kButton);
    });
}

} // namespace

void frmMain::CMD_MouseDown(int Index) { ShowPressed(*this, Index, true); }

void frmMain::CMD_MouseUp(int Index) { ShowPressed(*this, Index, false); }

// ---------------------------------------------------------------------------------------------
// Switches and preparation times.

void frmMain::p기능상태_Click(int Index)
{
    if (Index < 0 || Index > 4) return;
    const auto i = std::size_t(Index);
    // A second click while a save waits would send the opposite state behind it.
    if (busy()) return;
    // A server switch flips only a state an answered poll showed: before that there is nothing
    // on screen to flip, and the shop's real state is unknown.
    if (Index < 4 && !m_switchShown[i]) return;
    기능상태[i] = !기능상태[i];
    if (Index == 4) {
        // The option lives in the configuration file only: a failed save is logged.
        ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("p기능상태_Click"));
        eh.on(1, [&] {
            if (StartUp::g_Settings)
                StartUp::g_Settings->WriteValue(QStringLiteral("SetBK"), QStringLiteral("bold_empty_table"), 기능상태[4]);
        });
        Quietly([&] { PaintSeatHighlight(기능상태[4]); });
    } else {
        Busy busyScope(*this);
        bool saved = false;
        Quietly([&] { saved = Save_기능상태(Index); });
        if (!saved) 기능상태[i] = !기능상태[i];
        if (!isLoaded()) return;
        if (!saved) {
            // The switch keeps what the server holds, and the staff learn that their click did
            // not take, as "적 용" tells them; the board stays busy until they closed the message.
            Quietly([&] { ShowSwitchPicture(Index); });
            Failure(QStringLiteral("변경에 실패했습니다!"));
            return;
        }
    }
    Quietly([&] { ShowSwitchPicture(Index); });
}

void frmMain::PaintSeatHighlight(bool on)
{
    ListView* list = Need(L2[3]);
    for (int r = list->rowCount() - 1; r >= 0; --r) {
        for (int c = 0; c <= 11; ++c) {
            list->setCellForeColor(r, c, kRowText);
            list->setCellBold(r, c, false);
        }
        if (on && list->cell(r, 10).isEmpty()) {
            for (int c = 0; c <= 11; ++c) {
                list->setCellForeColor(r, c, kSeatless);
                list->setCellBold(r, c, c >= 1);
            }
        }
    }
}

bool frmMain::Save_기능상태(int kind)
{
    static const char* const kNames[4] = {"TO", "Wait", "Wait2", "delivery"};
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("Save_기능상태"));
    bool result = false;
    eh.on(1, [&] {
        if (kind < 0 || kind > 3) throw RunError(9, QStringLiteral("Subscript out of range"));
        const QString body = RequestEnvelope(
            {{QStringLiteral("CheckT1"), QString::fromLatin1(kNames[kind])},
             {QStringLiteral("CheckT2"), 기능상태[std::size_t(kind)] ? QStringLiteral("ON") : QStringLiteral("OFF")}});
        result = Says(LoggedRequest(QStringLiteral("Save_기능상태(%1)").arg(kind), QStringLiteral("/Admin/functionedit.php"),
                                    body, Transport::Pumping),
                      QStringLiteral("성공"));
    });
    return result;
}

bool frmMain::SaveMinutesBox(QLineEdit* box, const QString& procedure, const QString& checkName)
{
    ErrorScope eh(QStringLiteral("frmMain"), procedure);
    bool result = false;
    // The box shows exactly what is sent: its leading number, 0 for anything else.
    eh.on(1, [&] { Need(box)->setText(QString::number(lib_misc::ToLong(box->text()))); });
    eh.on(2, [&] {
        const QString body = RequestEnvelope(
            {{QStringLiteral("CheckT1"), checkName}, {QStringLiteral("CheckT2"), Need(box)->text()}});
        result = Says(LoggedRequest(procedure + QStringLiteral("()"), QStringLiteral("/Admin/functionedit.php"), body,
                                    Transport::Pumping),
                      QStringLiteral("성공"));
    });
    return result;
}

bool frmMain::Save_포장_최소준비시간()
{
    return SaveMinutesBox(txt최소준비시간, QStringLiteral("Save_포장_최소준비시간"), QStringLiteral("TOWait"));
}

bool frmMain::Save_웨이팅_팀당준비시간()
{
    return SaveMinutesBox(txt팀당준비시간, QStringLiteral("Save_웨이팅_팀당준비시간"), QStringLiteral("WaitMinute"));
}

// ---------------------------------------------------------------------------------------------
// Ready and revert.

QString frmMain::pickedGridOrder(int ch) const
{
    const platform::SpreadGrid* grid = ch >= 0 && ch < 4 ? SprR[std::size_t(ch)] : nullptr;
    if (!grid || !grid->selectionModel()) return QString();
    const QModelIndexList picked = grid->selectionModel()->selectedIndexes();
    if (picked.isEmpty()) return QString();
    const int row = picked.first().row() + 1;   // the grid counts its rows from 1
    return grid->hasRowHeaderText(row) ? grid->cellText(0, row) : QString();
}

int frmMain::주문_준비완료()
{
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("주문_준비완료"));
    const int ch = JobNO;
    if (ch < 0 || ch > 2) return 1;   // reservations have no ready
    ListView* list = L2[std::size_t(ch)];
    if (!list || list->rowCount() == 0) return 1;
    // Only an order the staff picked where they look: with the grids in front, a row of the order
    // grid (the lists behind keep their own, unseen picks); otherwise a row of the list.
    const QString number = gridsInFront() ? pickedGridOrder(ch) : PickedListOrder(list);
    if (number.isEmpty()) return 1;

    Params params;
    QString path;
    switch (ch) {
    case 0:
        path = QStringLiteral("/Admin/TOstatechangeYN.php");
        params = {{QStringLiteral("YNt"), QStringLiteral("H")},
                  {QStringLiteral("reason"), QStringLiteral("준비완료 되었습니다")},
                  {QStringLiteral("zzimnum"), number}};
        break;
    case 1:
        path = QStringLiteral("/Admin/waitstatechangeTavrel.php");
        params = {{QStringLiteral("zzimnum"), number}};
        break;
    default:
        path = QStringLiteral("/Admin/DeliverystatechangeTavrel.php");
        params = {{QStringLiteral("zzimnum"), number}};
        break;
    }
    std::optional<QString> reply;
    eh.on(1, [&] {
        reply = LoggedRequest(QStringLiteral("주문_준비완료(%1)").arg(ch), path, RequestEnvelope(params),
                              Transport::Blocking);
    });
    return Says(reply, QStringLiteral("성공")) ? 0 : -1;
}

int frmMain::주문_되돌리기()
{
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("주문_되돌리기"));
    static const char* const kPaths[3] = {"/Admin/TOstateOldNew.php", "/Admin/waitstateOldNew.php",
                                          "/Admin/DeliverystateOldNew.php"};
    static const char* const kNames[3] = {"포장타브렐", "웨이팅타브렐", "배달타브렐"};
    const int ch = JobNO;
    if (ch < 0 || ch > 2) return 1;   // reservations have no revert
    std::optional<QString> reply;
    eh.on(1, [&] {
        const QString body =
            RequestEnvelope({{QStringLiteral("checkname"), QString::fromUtf8(kNames[ch])}});
        reply = LoggedRequest(QStringLiteral("주문_되돌리기()"), QString::fromLatin1(kPaths[ch]), body, Transport::Pumping);
    });
    // No answer (an error page included, whatever words it holds), or an empty one, is no revert.
    if (!reply || reply->isEmpty()) return -1;
    if (ResultMarker(*reply, QStringLiteral("목록없음"))) return 1;
    return 0;
}
