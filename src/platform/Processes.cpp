#include "platform/Processes.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/types.h>

namespace platform {
namespace {

QString baseName(QString path)
{
    qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

// The program file's name: the target of /proc/<pid>/exe where it may be read; otherwise the first
// word of the command line; otherwise the kernel's (possibly shortened) command name.
QString exeNameOf(const QString& dir)
{
    QString target = QFile::symLinkTarget(dir + QStringLiteral("/exe"));
    if (!target.isEmpty()) {
        if (target.endsWith(QStringLiteral(" (deleted)"))) target.chop(10);
        return baseName(target);
    }
    QFile cmd(dir + QStringLiteral("/cmdline"));
    if (cmd.open(QIODevice::ReadOnly)) {
        QByteArray all = cmd.read(4096);
        qsizetype nul = all.indexOf('\0');
        QByteArray first = nul < 0 ? all : all.left(nul);
        if (!first.isEmpty()) return baseName(QString::fromUtf8(first));
    }
    QFile comm(dir + QStringLiteral("/comm"));
    if (comm.open(QIODevice::ReadOnly)) return QString::fromUtf8(comm.readAll()).trimmed();
    return QString();
}

// Whether the process has ended and waits only to be collected by its parent: the state letter of
// /proc/<pid>/stat (after the command name in brackets, which may itself hold blanks and brackets)
// is "Z" (zombie) or "X" (dead).
bool hasEnded(const QString& dir)
{
    QFile stat(dir + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return true;   // gone meanwhile
    const QByteArray line = stat.read(4096);
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size()) return false;
    const char state = line[close + 2];
    return state == 'Z' || state == 'X';
}

std::function<std::optional<std::vector<ProcessEntry>>(QString*)>& snapshotHook()
{
    static std::function<std::optional<std::vector<ProcessEntry>>(QString*)> f;
    return f;
}

} // namespace

void SetProcessSnapshotForTest(std::function<std::optional<std::vector<ProcessEntry>>(QString* error)> snapshot)
{
    snapshotHook() = std::move(snapshot);
}

std::optional<std::vector<ProcessEntry>> ProcessSnapshot(QString* error)
{
    if (snapshotHook()) return snapshotHook()(error);
    return SystemProcessSnapshot(error);
}

std::optional<std::vector<ProcessEntry>> SystemProcessSnapshot(QString* error)
{
    QDir proc(QStringLiteral("/proc"));
    if (!proc.exists() || !proc.isReadable()) {
        if (error) *error = QStringLiteral("/proc cannot be read");
        return std::nullopt;
    }
    std::vector<ProcessEntry> out;
    const QStringList names = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& n : names) {
        bool ok = false;
        qint64 pid = n.toLongLong(&ok);
        if (!ok || pid <= 0 || pid > INT32_MAX) continue;
        const QString dir = proc.filePath(n);
        if (hasEnded(dir)) continue;
        QString exe = exeNameOf(dir);
        if (exe.isEmpty()) continue;   // ended meanwhile, or a kernel thread without a program
        out.push_back({std::int32_t(pid), exe});
    }
    std::sort(out.begin(), out.end(), [](const ProcessEntry& a, const ProcessEntry& b) { return a.pid < b.pid; });
    return out;
}

int TerminateProcess(std::int32_t pid)
{
    if (pid < 1) return EINVAL;
    if (::kill(pid_t(pid), SIGKILL) != 0) return errno;
    return 0;
}

bool StartDetached(const QString& program)
{
    // An empty working folder keeps the current one.
    return QProcess::startDetached(program, QStringList(), QString());
}

} // namespace platform
