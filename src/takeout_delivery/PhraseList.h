#pragma once
// The shop's canned phrases of one channel as they travel: "<text>" + phrase + "</text>" per
// phrase, back to back; and the two requests that load and save a channel's list.
#include <QString>
#include <QStringList>
#include <optional>

namespace phrases {

// The phrases of a reply, in order: one per "<text>" (exact, case included), each cut before its
// first "</text>" or running to the next "<text>" or the end. Text outside the blocks is ignored.
QStringList ParsePhraseList(const QString& reply);
// The list as it is sent: every phrase unaltered in its block, nothing between the blocks; the
// empty list is the empty text.
QString PhraseListText(const QStringList& phrases);

// Loads the list of a channel word ("포장", "배달", "웨이팅", "예약"): request and reply lines under
// "Load_상용구", failures logged for the module (the window's name). std::nullopt when no complete
// reply came (time-out, closed connection, a status other than 200); an empty reply is the empty
// list.
std::optional<QStringList> LoadPhraseList(const QString& module, const QString& category);
// Sends the whole list of a channel word, logged under "Save_상용구". True when the server answered
// (a complete reply with status 200).
bool SavePhraseList(const QString& module, const QString& category, const QStringList& phrases);

} // namespace phrases
