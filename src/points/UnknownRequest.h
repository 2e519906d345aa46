#pragma once
// A request that moves money (a settlement, a point purchase) sent for a member and left without
// an answer the window could read: the money may have moved, or may move a moment later at a
// server still at work on it. The window keeps it for the rest of its opening: sending again
// waits for an answered lookup of that same member, and then first asks, showing the member's
// points as they were when the request went out and as that lookup found them.
#include <QString>
#include <optional>

namespace points {

struct UnknownRequest {
    QString member;                     // the member number it was sent for
    QString pointsThen;                 // the member's points, as the window showed them, when it went out
    std::optional<QString> pointsNow;   // the points an answered lookup of that member showed since
};

// Whether the buttons that would send such a request again stay off: a request of unknown
// result that no answered lookup of its member has followed.
bool HoldsBack(const std::optional<UnknownRequest>& u);

// An answered lookup named `member`, holding `points` (nothing when the reply did not say): that
// same member with its points lets sending again ask; any other member, or a reply without the
// points, holds the buttons back again. Nothing happens without a request of unknown result.
void NoteLookup(std::optional<UnknownRequest>& u, const QString& member, const std::optional<QString>& points);

enum class Resend { Settlement, Purchase };
// The question before sending again: what is unknown, the points then and now, and whether to
// send. Lines joined by CR LF.
QString ResendQuestion(Resend kind, const UnknownRequest& u);
// Whether to go on sending: at once without a request of unknown result, else only when the staff
// answer Yes to that question (No is its default, so Enter keeps from sending again).
bool MaySendAgain(Resend kind, const std::optional<UnknownRequest>& u);

} // namespace points
