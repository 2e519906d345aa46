/*
 * Keeps a money request of unknown result from being repeated unasked. NoteLookup sets or clears
 * pointsNow in the caller's record, and HoldsBack reads it; creating and dropping the record is
 * left to the caller.
 */
#include "points/UnknownRequest.h"
#include "platform/Dialogs.h"

namespace points {

bool HoldsBack(const std::optional<UnknownRequest>& u) { return u && !u->pointsNow; }

void NoteLookup(std::optional<UnknownRequest>& u, const QString& member, const std::optional<QString>& points)
{
    if (!u) return;
    // A member number is compared whole: "12" is not "1234".
    if (!member.isEmpty() && member == u->member && points) u->pointsNow = *points;
    else u->pointsNow.reset();
}

QString ResendQuestion(Resend kind, const UnknownRequest& u)
{
    const QString what = kind == Resend::Settlement ? QStringLiteral("직전 결제의 결과를 확인할 수 없었습니다.")
                                                    : QStringLiteral("직전 포인트 구매의 결과를 확인할 수 없었습니다.");
    return what + QStringLiteral("\r\n") + QStringLiteral("보유포인트 : ") + u.pointsThen + QStringLiteral(" → ") +
           u.pointsNow.value_or(QString()) + QStringLiteral("\r\n") + QStringLiteral("다시 보내시겠습니까?");
}

bool MaySendAgain(Resend kind, const std::optional<UnknownRequest>& u)
{
    // Without a record no dialog opens. pointsNow is not tested here: called while HoldsBack is
    // true, the question would show nothing after the arrow.
    return !u || platform::AskDefaultNo(ResendQuestion(kind, *u)) == platform::vbYes;
}

} // namespace points
