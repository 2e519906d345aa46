#pragma once
#include <QString>

namespace lib_misc {

// Appends "[yyMMdd-hhnnss.mmm]" + text + CR LF to the day's log file of the channel in the program's
// folder ("" main log, "_XmlHttp", "_WinHttp", "_WinHttp_1", "_WinHttp_3", "1"). A line that cannot
// be written is lost quietly; the caller goes on.
void WriteLog(const QString& text, const QString& channel = QString());

// The file a line written now on the channel goes to.
QString LogFilePath(const QString& channel);

} // namespace lib_misc
