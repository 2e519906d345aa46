#include "core/Log.h"
#include "core/lib_misc.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include <QFile>
#include <atomic>
#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <unistd.h>

namespace lib_misc {

namespace {

constexpr qint64 kNeverPruned = std::numeric_limits<qint64>::min();
// The day (as a Julian day) the families were last pruned. Lines come from other threads too (Qt's
// own messages), so exactly one line takes a new day and prunes for it.
std::atomic<qint64> g_prunedDay{kNeverPruned};

void pruneEveryFamily(const QDate& today)
{
    for (const LogChannel& channel : LogChannels()) 로그_파일_삭제(channel, today);
}

void pruneOnNewDay(const QDate& day)
{
    const qint64 today = day.toJulianDay();
    qint64 last = g_prunedDay.load();
    if (last == kNeverPruned || last == today) return;
    // The day is taken before pruning: a deletion that fails writes a line, which must not prune
    // again.
    if (g_prunedDay.compare_exchange_strong(last, today)) pruneEveryFamily(day);
}

QString pathOn(const QDate& day, const LogChannel& channel)
{
    return platform::JoinPath(platform::ProgramFolder(), DailyLogName(day, channel));
}

// Appends the bytes to the file; false only when no file handle was left to open it.
bool append(const QByteArray& file, const QByteArray& line)
{
    // Non-blocking open: a pipe put in the log's place without a reader must not hold the program
    // (the line is lost instead); for a regular file the flag changes nothing.
    const int fd = ::open(file.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return !(errno == EMFILE || errno == ENFILE);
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
    return true;
}

} // namespace

QString DailyLogName(const QDate& day, const LogChannel& channel)
{
    return day.toString(QStringLiteral("yyMMdd")) + channel + QStringLiteral(".log");
}

bool IsDailyLogName(const QString& fileName, const LogChannel& channel)
{
    const QString suffix = channel + QStringLiteral(".log");
    if (fileName.size() != 6 + suffix.size() || !fileName.endsWith(suffix)) return false;
    const QStringView date = QStringView(fileName).left(6);
    for (const QChar c : date)
        if (c < u'0' || c > u'9') return false;
    // The console writes this century's years as "yy".
    const int yy = date.left(2).toInt(), mm = date.mid(2, 2).toInt(), dd = date.mid(4, 2).toInt();
    return QDate(2000 + yy, mm, dd).isValid();
}

void PruneDailyLogs()
{
    const QDate today = platform::Now().date();
    g_prunedDay.store(today.toJulianDay());
    pruneEveryFamily(today);
}

void ForgetLogPruningForTest() { g_prunedDay.store(kNeverPruned); }

QStringList LogChannels()
{
    return {QString(), QStringLiteral("_XmlHttp"), QStringLiteral("_WinHttp"), QStringLiteral("_WinHttp_1"),
            QStringLiteral("_WinHttp_3"), QStringLiteral("1")};
}

QString LogFilePath(const LogChannel& channel) { return pathOn(platform::Now().date(), channel); }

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
    const QDate day = platform::Now().date();
    if (!append(QFile::encodeName(pathOn(day, channel)), line)) {
        // Out of file handles: the one failure of the log that someone is told about. Lines
        // written while the box is up (timers keep running) are lost rather than piling up boxes.
        static bool showing = false;
        if (!showing) {
            showing = true;
            try {
                platform::MsgBox(QStringLiteral("파일을 열기 위한 번호를 취득할 수 없습니다."), platform::MsgButtons::OK,
                                 platform::MsgIcon::Critical);
            } catch (...) {
            }
            showing = false;
        }
    }
    pruneOnNewDay(day);
}

} // namespace lib_misc
