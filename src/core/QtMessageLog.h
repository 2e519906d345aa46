#pragma once
// Qt's own warnings (its modules and platform plugins) in the day's main log, where a shop's
// support staff look, as well as on the terminal.
#include <QString>
#include <QtGlobal>
#include <functional>

namespace lib_misc {

// The main-log text of one of Qt's messages, with the password masked; "" for the kinds that are
// not worth a look (debug and info).
QString QtMessageLogText(QtMsgType type, const QString& category, const QString& message, const QString& password);

// From now on (on) Qt's warnings also go to the main log; off gives Qt back its previous handler.
void LogQtMessages(bool on);

// Called with each warning (or worse) after it is logged: the program reacts to the few that
// announce the toolkit's own end of the process, such as the display going away.
void SetQtWarningObserver(std::function<void(const QString& message)> observer);

} // namespace lib_misc
