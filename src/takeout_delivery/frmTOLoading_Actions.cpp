#include "takeout_delivery/frmTOLoading.h"
#include "core/Log.h"
#include "core/compat.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "points/frmMemberSavingUSE.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using takeout_detail::ActionPanel;

namespace {
const QString kStatePath = QStringLiteral("/Admin/TOstatechangeYN.php");

// A count cell ("x 2") or a price cell ("12,500원", "+500원") as the amount it reads.
double CellAmount(QString cell)
{
    if (cell.startsWith(QStringLiteral("x "))) cell.remove(0, 2);
    return compat::ReadAmount(cell);
}
} // namespace

namespace takeout_detail {

bool SameLines(const menu_lines::MenuLines& a, const menu_lines::MenuLines& b)
{
    if (a.rows.size() != b.rows.size()) return false;
    if (a.total.has_value() != b.total.has_value()) return false;
    if (a.total && compat::ReadAmount(*a.total) != compat::ReadAmount(*b.total)) return false;
    for (size_t i = 0; i < a.rows.size(); ++i) {
        const menu_lines::Row& x = a.rows[i];
        const menu_lines::Row& y = b.rows[i];
        if (x.kind != y.kind || x.item != y.item) return false;
        if (CellAmount(x.count) != CellAmount(y.count) || CellAmount(x.price) != CellAmount(y.price)) return false;
    }
    return true;
}

} // namespace takeout_detail

bool frmTOLoading::ChangeState(const QString& YNt, const QString& reason, const QString& logName, After after,
                               bool dropWaitFirst)
{
    return StateChange(logName, kStatePath,
                       {{QStringLiteral("YNt"), YNt}, {QStringLiteral("reason"), reason},
                        {QStringLiteral("zzimnum"), QString::number(g_MemberID)}},
                       after, dropWaitFirst);
}

// Each button acts only while its panel shows: a panel is shown by an answered load of this order,
// so no change goes out on a state the window does not know. A change after which the order's menu
// can no longer be edited (all but the accept) waits while a menu edit the server has not taken
// stands: it would leave that edit unsendable, and the order charged on what the server holds.

void frmTOLoading::Command4_Click()
{
    Act(QStringLiteral("Command4_Click"), [this] {
        if (panelShown(ActionPanel::AcceptReject)) ChangeState(QStringLiteral("Y"), Text2->text(), QStringLiteral("포장수락"));
    });
}

void frmTOLoading::Command3_Click()
{
    Act(QStringLiteral("Command3_Click"), [this] {
        if (panelShown(ActionPanel::AcceptReject) && MenuEditSettled(QStringLiteral("Command3_Click")))
            ChangeState(QStringLiteral("N"), Text2->text(), QStringLiteral("포장거절"));
    });
}

void frmTOLoading::Command2_Click()
{
    Act(QStringLiteral("Command2_Click"), [this] {
        if (panelShown(ActionPanel::InProgress) && Command2->enabledFlag() &&
            MenuEditSettled(QStringLiteral("Command2_Click")))
            ChangeState(QStringLiteral("PU"), Text2->text(), QStringLiteral("포장픽업"));
    });
}

void frmTOLoading::Command9_Click()
{
    Act(QStringLiteral("Command9_Click"), [this] {
        if (panelShown(ActionPanel::InProgress) && MenuEditSettled(QStringLiteral("Command9_Click")))
            ChangeState(QStringLiteral("H"), Text2->text(), QStringLiteral("포장 픽업"));
    });
}

void frmTOLoading::Command6_Click()
{
    Act(QStringLiteral("Command6_Click"), [this] {
        if (!panelShown(ActionPanel::InProgress) || !MenuEditSettled(QStringLiteral("Command6_Click"))) return;
        if (Text3->text().isEmpty()) {
            platform::MsgBox(QStringLiteral("취소답변을 작성후 클릭해주세요."));
            return;
        }
        const bool noshow = Check1->isChecked();
        ChangeState(noshow ? QStringLiteral("noshow") : QStringLiteral("X"), Text3->text(), QStringLiteral("포장취소"),
                    After::CloseOrReload, noshow);
    });
}

void frmTOLoading::Command7_Click()
{
    Act(QStringLiteral("Command7_Click"), [this] {
        if (!panelShown(ActionPanel::Closed)) return;
        if (platform::MsgBox(QStringLiteral("주문건을 대기처리 하시겠습니까?"), platform::MsgButtons::YesNo) != platform::vbYes)
            return;
        ChangeState(QStringLiteral("SB"), Text2->text(), QStringLiteral("대기상태"), After::Reload);
    });
}

menu_lines::MenuLines frmTOLoading::shownLines() const
{
    menu_lines::MenuLines lines;
    if (L1)
        for (int r = 0; r < L1->rowCount(); ++r)
            lines.rows.push_back({L1->cell(r, 0), L1->cell(r, 1), L1->cell(r, 2), L1->cell(r, 3)});
    if (!m_orderTotal.isEmpty()) lines.total = m_orderTotal;
    return lines;
}

bool frmTOLoading::FinishOnServerLines()
{
    Alive alive(*this);
    const menu_lines::MenuLines seen = shownLines();
    ShowWait();
    if (!alive) return false;
    LoadOrder();
    if (!alive) return false;
    const QString head = formName() + QStringLiteral("→Command5_Click ... <보내지 않음>: ");
    // No answer, an error page or a reply without the order's state (said by the load), or an
    // order another client moved on (said here): the window shows what it knows, and nothing goes
    // out.
    if (!panelShown(ActionPanel::InProgress) || !Command5->enabledFlag()) {
        HideWait();
        const bool movedOn = !waitingForServer();
        lib_misc::WriteLog(head + (movedOn ? QStringLiteral("주문이 진행 중이 아님") : QStringLiteral("주문을 불러오지 못함")));
        if (movedOn) platform::MsgBox(takeout_detail::DealtElsewhereText);
        return false;
    }
    // Another client changed the lines: the staff see them, with their total, before any points.
    if (!takeout_detail::SameLines(seen, shownLines())) {
        HideWait();
        lib_misc::WriteLog(head + QStringLiteral("서버의 메뉴가 바뀜 (합계 ") + seen.total.value_or(QString()) +
                           QStringLiteral(" → ") + m_orderTotal + QStringLiteral(")"));
        platform::MsgBox(takeout_detail::LinesChangedText);
        return false;
    }
    return true;
}

void frmTOLoading::Command5_Click()
{
    Act(QStringLiteral("Command5_Click"), [this] {
        if (!panelShown(ActionPanel::InProgress) || !Command5->enabledFlag()) return;
        if (!MenuEditSettled(QStringLiteral("Command5_Click"))) return;
        Alive alive(*this);
        // The amount handed on below is the total of the lines the server holds as the finish goes
        // out, and the ones the staff have before them.
        if (!FinishOnServerLines() || !alive) return;
        const std::optional<Answer> reply =
            ServerQuery(QStringLiteral("계산완료"), kStatePath,
                        {{QStringLiteral("YNt"), QStringLiteral("finish")}, {QStringLiteral("reason"), Text2->text()},
                         {QStringLiteral("zzimnum"), QString::number(g_MemberID)}});
        if (!reply) return;
        HideWait();
        if (!reply->answered || reply->reply.isEmpty()) {
            // Whether the order was finished is unknown (no answer, or an error page of the server):
            // no points for it now; the window shows what the server holds.
            NoAnswer();
            if (!alive) return;
            ShowWait();
            LoadOrder();
            if (alive) HideWait();
            return;
        }
        if (platform::MsgBox(QStringLiteral("적립을 하시겠습니까?"), platform::MsgButtons::YesNo) == platform::vbYes &&
            alive) {
            if (lblTitle->text() == QStringLiteral("현장접수")) {
                platform::MsgBox(QStringLiteral("비회원 현장접수일경우 적립이 불가능합니다."));
            } else {
                frmMemberSavingUSE& points = platform::Forms::get<frmMemberSavingUSE>();
                QString phone = Label11->text();
                // The order's total as the server gave it just before the finish.
                QString amount = m_orderTotal;
                const QString member = 회원번호;
                ShowOverShadow(points, [&] {
                    points.m_FirstActivated = true;
                    points.m_Caller = QStringLiteral("포장");
                    points.Load();   // its load reads m_Caller
                    points.Label29->setText(QStringLiteral("포장"));
                    points.txt번호->setText(phone.remove(QLatin1Char('-')));
                    points.txt금액->setText(amount.remove(QStringLiteral("원")));
                    points.Label27->setText(member);
                });
            }
        }
        if (!alive) return;
        ShowWait();
        if (CloseOrReload()) HideWait();
    });
}
