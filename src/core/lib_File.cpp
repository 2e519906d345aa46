#include "core/lib_File.h"
#include "core/Log.h"
#include "core/lib_misc.h"
#include "platform/ProgramFolder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace lib_File {
namespace {

std::function<void(double)>& pauseHook()
{
    static std::function<void(double)> f;
    return f;
}

void pause(double ms)
{
    if (pauseHook()) pauseHook()(ms);
    else lib_misc::Delay(ms);
}

} // namespace

bool FileExists(const QString& path)
{
    if (path.isEmpty()) return false;
    return QFileInfo(platform::SlashPath(path)).isFile();
}

bool FolderExists(const QString& path)
{
    if (path.isEmpty()) return false;
    return QFileInfo(platform::SlashPath(path)).isDir();
}

QString MakeDirectory(const QString& strPathName)
{
    bool logged = false;
    auto logFailure = [&](int line, int number, const QString& description) {
        if (logged) return;
        logged = true;
        lib_misc::WriteLog(QStringLiteral("e)lib_File->MakeDirectory(strPathName:=") + strPathName + QStringLiteral(")[") +
                           QString::number(line) + QStringLiteral("](") + QString::number(number) + QStringLiteral(")") +
                           description);
    };

    QString path = platform::SlashPath(strPathName);
    if (path.isEmpty()) {
        logFailure(10, 76, QStringLiteral("Path not found"));
        return QString();
    }
    if (!path.endsWith(QLatin1Char('/'))) path.append(QLatin1Char('/'));
    // Levels to create begin after the root of an absolute path, at the start of a relative one,
    // and after the share of a network path ("\\server\share\..."): server and share are never
    // made here (on this system they would be folders at the root of the disk).
    qsizetype first = 0;
    if (path.startsWith(QStringLiteral("//"))) {
        const qsizetype serverEnd = path.indexOf(QLatin1Char('/'), 2);
        const qsizetype shareEnd = serverEnd < 0 ? -1 : path.indexOf(QLatin1Char('/'), serverEnd + 1);
        first = shareEnd < 0 ? path.size() : shareEnd + 1;
        if (first >= path.size()) {
            if (!FolderExists(path)) logFailure(10, 76, QStringLiteral("Path not found"));
            return QString();
        }
    } else {
        while (first < path.size() && path[first] == u'/') ++first;
    }

    constexpr int maxCreated = 10;   // the twelfth level attempted in one call ends the call
    int created = 0;
    qsizetype pos = first;
    for (int guard = 0; guard < 1000; ++guard) {
        const QString whole = path.left(path.size() - 1);
        if (FolderExists(whole.isEmpty() ? QStringLiteral("/") : whole)) return QString();
        qsizetype slash = path.indexOf(QLatin1Char('/'), pos);
        if (slash < 0) {
            // Past the last level and the folder still missing: start over from the first level,
            // where a level that failed is tried again (and counted again).
            pos = first;
            continue;
        }
        const QString level = path.left(slash);
        if (!level.isEmpty() && !FolderExists(level)) {
            if (::mkdir(QFile::encodeName(level).constData(), 0777) != 0) {
                const int err = errno;
                if (err == EEXIST && FolderExists(level)) {
                    // made by someone else meanwhile
                } else if (err == ENOENT || err == ENOTDIR) {
                    logFailure(40, 76, QStringLiteral("Path not found"));
                } else {
                    logFailure(40, 75, QStringLiteral("Path/File access error"));
                }
            }
            if (created > maxCreated) return QString();
            ++created;
            pause(500);
        }
        pos = slash + 1;
    }
    return QString();
}

void SetMakeDirectoryPauseForTest(std::function<void(double)> pauseFn) { pauseHook() = std::move(pauseFn); }

} // namespace lib_File
