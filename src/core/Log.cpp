#include "core/Log.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace lib_misc {

QStringList LogChannels()
{
    return {QString(), QStringLiteral("_XmlHttp"), QStringLiteral("_WinHttp"), QStringLiteral("_WinHttp_1"),
            QStringLiteral("_WinHttp_3"), QStringLiteral("1")};
}

QString LogFilePath(const LogChannel& channel)
{
    return platform::JoinPath(platform::ProgramFolder(),
                              platform::Now().toString(QStringLiteral("yyMMdd")) + channel + QStringLiteral(".log"));
}

QString LogLine(const QString& text, const QDateTime& at)
{
    return QLatin1Char('[') + at.toString(QStringLiteral("yyMMdd-HHmmss")) + QLatin1Char('.') +
           QStringLiteral("%1").arg(at.time().msec(), 3, 10, QLatin1Char('0')) + QLatin1Char(']') + text +
           QStringLiteral("\r\n");
}

void WriteLog(const QString& text, const LogChannel& channel)
{
    // The stamp is taken before the file's date, so a line just after midnight may carry the
    // previous day's stamp in the new day's file.
    const QByteArray line = LogLine(text, platform::Now()).toUtf8();
    const QByteArray file = QFile::encodeName(LogFilePath(channel));
    // Non-blocking open: a pipe put in the log's place without a reader must not hold the program
    // (the line is lost instead); for a regular file the flag changes nothing.
    const int fd = ::open(file.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        if (errno == EMFILE || errno == ENFILE) {
            // Out of file handles: the one failure of the log that someone is told about. Lines
            // written while the box is up (timers keep running) are lost rather than piling up
            // boxes.
            static bool showing = false;
            if (showing) return;
            showing = true;
            try {
                platform::MsgBox(QStringLiteral("파일을 열기 위한 번호를 취득할 수 없습니다."), platform::MsgButtons::OK,
                                 platform::MsgIcon::Critical);
            } catch (...) {
            }
            showing = false;
        }
        return;
    }
    // One write of the whole line: lines of one run never interleave. A short or failed write
    // loses (the rest of) the line.
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.constData() + done, size_t(line.size() - done));
        if (n > 0) done += n;
        else if (n < 0 && errno == EINTR) continue;
        else break;
    }
    ::close(fd);
}

} // namespace lib_misc
