#include "core/Log.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include <QFile>

namespace lib_misc {

QString LogFilePath(const QString& channel)
{
    return platform::JoinPath(platform::ProgramFolder(),
                              platform::Now().toString(QStringLiteral("yyMMdd")) + channel + QStringLiteral(".log"));
}

void WriteLog(const QString& text, const QString& channel)
{
    // The stamp is taken before the file's date, so a line just after midnight may carry the
    // previous day's stamp in the new day's file.
    const QDateTime now = platform::Now();
    const QString stamp = QLatin1Char('[') + now.toString(QStringLiteral("yyMMdd-HHmmss")) + QLatin1Char('.') +
                          QStringLiteral("%1").arg(now.time().msec(), 3, 10, QLatin1Char('0')) + QLatin1Char(']');
    QFile f(LogFilePath(channel));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    f.write((stamp + text + QStringLiteral("\r\n")).toUtf8());
    f.close();
}

} // namespace lib_misc
