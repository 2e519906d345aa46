#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lib_misc {

// The channel of a log line: "" is the main log; the others in use are "_XmlHttp", "_WinHttp",
// "_WinHttp_1", "_WinHttp_3" and "1". It is part of the file name, after the date.
using LogChannel = QString;

// Every channel in use, the main log first: each is a family of daily files that is pruned at
// start and at each new day. A new channel joins this list, or its files grow the folder without end.
QStringList LogChannels();

// The name of a family's daily file: "yyMMdd" of the day, the channel, ".log".
QString DailyLogName(const QDate& day, const LogChannel& channel);
// Whether a file name is one the console gives a daily file of the family: a real date of six
// digits ("yyMMdd"), then exactly the channel and ".log". No other file is ever pruned.
bool IsDailyLogName(const QString& fileName, const LogChannel& channel);

// Keeps the 21 newest files of every family in the program's folder, the day's own file counted
// among them whether it has been written yet or not, and takes today as the day they were pruned:
// from then on, the first line written on another day prunes them all again, so a console that is
// never restarted keeps no more files than one started every morning.
void PruneDailyLogs();
// Before PruneDailyLogs no line prunes anything: a program that did not prune at its start (a
// second instance that only says so) leaves the folder alone. Tests forget the day of the last
// pruning with this, so no case prunes on another case's day.
void ForgetLogPruningForTest();

// One line of a log file: "[" + "yyMMdd-hhnnss" + "." + three-digit milliseconds + "]" + text + CR LF.
// The text is kept as it is, line breaks included; the line end is added once, after it.
QString LogLine(const QString& text, const QDateTime& at);

// Appends the LogLine of the text to the day's log file of the channel in the program's folder.
// A line that cannot be written is lost quietly and the caller goes on; only when no file can be
// opened at all because the program has run out of file handles does it say so in a message box.
// The first line of a new day (written or not: a full disk is when pruning matters most) prunes
// every family, after the line, so the new day's file counts among the 21 it keeps.
void WriteLog(const QString& text, const LogChannel& channel = LogChannel());

// The file a line written now on the channel goes to.
QString LogFilePath(const LogChannel& channel);

} // namespace lib_misc
