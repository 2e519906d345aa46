// The invitation: the server texts the customer a shop-join code, or says it did before and may
// send it again.
#include "members/MemberAddReplies.h"
#include "members/frmMsgboxSignUp.h"
#include "core/Reply.h"
#include "core/StartUp.h"
#include "platform/Dialogs.h"
#include <QLabel>
#include <QLineEdit>

using platform::MsgBox;
using platform::MsgButtons;

namespace {
const QString kInvite = QStringLiteral("/program/RecommendPhoneShop.php");
const QString kInviteAgain = QStringLiteral("/program/RecommendPhoneShopRefresh.php");
const QString kFailed = QStringLiteral("실패! 다시 시도해주세요.");
const QString kSent = QStringLiteral("보내기 성공!");
const QString kMember = QStringLiteral("이미 가입된 회원입니다!");
} // namespace

void frmMsgboxSignUp::초청장_발송()
{
    Alive alive(*this);
    // What the staff chose when they pressed the button goes out, in the resend too.
    const QString payword = PayWord();
    const QString amount = Text5->text();
    if (MsgBox(QStringLiteral("매장 가입 코드를 전송하시겠습니까?"), MsgButtons::YesNo) != platform::vbYes || !alive) return;
    const QString phone = PhoneT->text();
    const Params params{{QStringLiteral("totalPrice"), amount}, {QStringLiteral("paytype"), payword},
                        {QStringLiteral("phonet"), phone}};
    // "" for no answer: none in time, cut off, or an error page of the server, whose status the
    // reply line shows.
    const std::optional<QString> first = ServerOperation(QStringLiteral("매장가입코드 전송(1)"), kInvite, params);
    if (!first) return;
    if (first->isEmpty()) {
        // No answer is not a success: the staff may send again.
        MsgBox(kFailed);
        return;
    }
    // A marker that closes the dialog ends the procedure: nothing more runs against it.
    const auto closes = [&](const QString& text) {
        MsgBox(text);
        if (alive) Unload();
    };
    if (ResultMarker(*first, QStringLiteral("성공"))) return closes(kSent);
    if (ResultMarker(*first, QStringLiteral("코드있어"))) {
        const QString code = members::JoinCode(*first);
        const QString question = StartUp::g_BaseUrl + QStringLiteral("/") + code + QLatin1Char('\n') +
                                 QStringLiteral("매장 가입 코드를 전송한 적 있습니다.") + QLatin1Char('\n') +
                                 QStringLiteral("재전송 하시겠습니까?");
        if (MsgBox(question, MsgButtons::YesNo) == platform::vbYes) {
            if (!alive) return;
            Params again{{QStringLiteral("rid"), code}};
            again.insert(again.end(), params.begin(), params.end());
            const std::optional<QString> second =
                ServerOperation(QStringLiteral("매장가입코드 전송(2)"), kInviteAgain, again);
            if (!second) return;
            if (second->isEmpty()) {
                MsgBox(kFailed);
            } else {
                if (ResultMarker(*second, QStringLiteral("성공"))) return closes(kSent);
                if (ResultMarker(*second, QStringLiteral("실패"))) MsgBox(kFailed);
                if (!alive) return;
                if (ResultMarker(*second, QStringLiteral("이미가입"))) return closes(kMember);
            }
        }
        if (!alive) return;
    }
    if (ResultMarker(*first, QStringLiteral("실패"))) MsgBox(kFailed);
    if (!alive) return;
    if (ResultMarker(*first, QStringLiteral("이미가입"))) return closes(kMember);
}
