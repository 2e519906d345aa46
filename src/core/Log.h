#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lib_misc {

// The channel of a log line: "" is the main log; the others in use are "_XmlHttp", "_WinHttp",
// "_WinHttp_1", "_WinHttp_3" and "1". It is part of the file name, after the date.
using LogChannel = QString;

// Every channel in use, the main log first: each is a family of daily files that start-up prunes.
// A new channel joins this list, or its files grow the folder without end.
QStringList LogChannels();

// One line of a log file: "[" + "yyMMdd-hhnnss" + "." + three-digit milliseconds + "]" + text + CR LF.
// The text is kept as it is, line breaks included; the line end is added once, after it.
QString LogLine(const QString& text, const QDateTime& at);

// Appends the LogLine of the text to the day's log file of the channel in the program's folder.
// A line that cannot be written is lost quietly and the caller goes on; only when no file can be
// opened at all because the program has run out of file handles does it say so in a message box.
void WriteLog(const QString& text, const LogChannel& channel = LogChannel());

// The file a line written now on the channel goes to.
QString LogFilePath(const LogChannel& channel);

} // namespace lib_misc
