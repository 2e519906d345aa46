// The waiting entry window's buttons: the state words posted to the server, the phrase picker for
// the cancel answer and the entry editor.
#include "waiting_reservation/frmWaitLoading.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "platform/PanelButton.h"
#include "takeout_delivery/frmCommentLoading.h"
#include "waiting_reservation/PartySizeText.h"
#include "waiting_reservation/frmWaitEdit.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString kStatePath = QStringLiteral("/Admin/waitstatechange.php");
const QString kDone = QStringLiteral("상태변경완료!");
} // namespace

frmWaitLoading::Sent frmWaitLoading::SendState(const QString& logName, const QString& word, const Params& further, Then then,
                               const QString& doneText)
{
    Alive alive(*this);
    Params params{{QStringLiteral("msgt"), word}};
    params.insert(params.end(), further.begin(), further.end());
    params.emplace_back(QStringLiteral("zzimnum"), QString::number(g_MemberID));
    const std::optional<QString> reply = ServerOperation(logName, kStatePath, params);
    if (!reply || !alive) return Sent::WindowGone;
    if (reply->isEmpty()) {
        // Nothing tells whether the change was made: the window stays, and shows what the server
        // holds now where it would have reloaded anyway.
        NoAnswer();
        if (!alive) return Sent::WindowGone;
        if (then == Then::CloseOrReload && !Reload()) return Sent::WindowGone;
        return Sent::NoAnswer;
    }
    if (!doneText.isEmpty()) platform::MsgBox(doneText);
    if (!alive) return Sent::WindowGone;
    if (then == Then::CloseOnly) {
        if (CloseAfterChange()) Unload();
    } else {
        CloseOrReload();
    }
    return alive ? Sent::Answered : Sent::WindowGone;
}

// The state buttons act only while their panels show: the panels are shown by an answered load of
// this entry, so no change goes out on a state the window does not know.

void frmWaitLoading::Command9_Click()
{
    Act(QStringLiteral("Command9_Click"), [this] {
        if (panelsShown()) SendState(QStringLiteral("Command9"), QStringLiteral("호출"), {}, Then::CloseOrReload);
    });
}

void frmWaitLoading::cmd안내_Click()
{
    Act(QStringLiteral("cmd안내_Click"), [this] {
        if (panelsShown()) SendState(QStringLiteral("cmd안내"), QStringLiteral("안내"), {}, Then::CloseOrReload);
    });
}

void frmWaitLoading::cmd입장완료_Click()
{
    Act(QStringLiteral("cmd입장완료_Click"), [this] {
        if (!panelsShown()) return;
        const bool seats = m_WaittingTableYN == QStringLiteral("Y");
        if (seats && txt좌석->text().isEmpty()) {
            platform::MsgBox(QStringLiteral("좌석을 입력하세요."));
            return;
        }
        Alive alive(*this);
        const bool yes = platform::MsgBox(QStringLiteral("호출 메세지를 전송하고, 입장완료 처리 하시겠습니까?"),
                                          platform::MsgButtons::YesNo) == platform::vbYes;
        if (!alive) return;
        // The seat box is emptied once the window is done with it, unless staff typed another seat
        // into it meanwhile: that one is theirs.
        const SentValues seat = Sending({txt좌석}).showing(txt좌석, QString());
        if (yes) {
            Params further;
            if (seats) further.emplace_back(QStringLiteral("table"), txt좌석->text());
            // Without an answer the seat stays typed, to be sent again.
            if (SendState(QStringLiteral("cmd입장완료"), QStringLiteral("완료"), further, Then::CloseOrReload, kDone) !=
                Sent::Answered)
                return;
        } else if (!CloseOrReload()) {
            return;
        }
        if (seats) TakeAsFilled(seat);
    });
}

void frmWaitLoading::cmd계산완료_Click()
{
    Act(QStringLiteral("cmd계산완료_Click"), [this] {
        if (!panelsShown() || cmd계산완료->isHidden()) return;
        Alive alive(*this);
        if (platform::MsgBox(QStringLiteral("계산완료 처리하시겠습니까?"), platform::MsgButtons::YesNo) != platform::vbYes)
            return;
        if (!alive) return;
        SendState(QStringLiteral("cmd계산완료"), QStringLiteral("완료2"),
                  {{QStringLiteral("paytype"), cob계산방법->currentText()}}, Then::CloseOnly, kDone);
    });
}

void frmWaitLoading::Command6_Click()
{
    Act(QStringLiteral("Command6_Click"), [this] {
        if (!panelsShown()) return;
        if (Text3->text().isEmpty()) {
            platform::MsgBox(QStringLiteral("취소답변을 작성후 클릭해주세요."));
            return;
        }
        const QString word = chk노쇼처리->isChecked() ? QStringLiteral("noshow") : QStringLiteral("취소");
        SendState(QStringLiteral("Command6"), word, {{QStringLiteral("reason"), Text3->text()}}, Then::CloseOrReload);
    });
}

void frmWaitLoading::Command31_Click()
{
    Act(QStringLiteral("Command31_Click"), [this] {
        frmCommentLoading::Open(QStringLiteral("웨이팅"), QStringLiteral("상용구 (웨이팅)"),
                                [this](frmCommentLoading& picker) { ShowOverShadow(picker); });
    });
}

void frmWaitLoading::cmd수정_Click()
{
    Act(QStringLiteral("cmd수정_Click"), [this] {
        if (!cmd수정->enabledFlag()) return;
        Alive alive(*this);
        frmWaitEdit& editor = platform::Forms::get<frmWaitEdit>();
        editor.TakeSaved();   // an earlier opening's
        const QString name = Label9->text();
        const int number = g_MemberID;
        ShowOverShadow(editor, [&] {
            editor.Load();
            editor.m_FirstActivated = true;
            editor.g_MemberID = number;
            if (editor.lblTitle) editor.lblTitle->setText(name);
        });
        // The server holds what the editor saved, or what it held before: show it either way,
        // the saved entry even when the reload gets no answer.
        if (!alive) return;
        if (const std::optional<wait_edit::SavedEntry> saved = editor.TakeSaved()) ShowSavedEdit(*saved);
        LoadOrder();
    });
}

void frmWaitLoading::ShowSavedEdit(const wait_edit::SavedEntry& saved)
{
    Label5->setText(PartySizeText::Read(saved.party).LongForm());
    Label7->setText(saved.together ? waiting_detail::kMustSitTogether : waiting_detail::kMaySitApart);
    if (const std::optional<menu_lines::MenuLines> lines = menu_lines::ReadOrderTokenRows(saved.tokens)) ShowLines(*lines);
}
