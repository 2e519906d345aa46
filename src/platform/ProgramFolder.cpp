/*
 * Finds the program's folder and file name, preferring process-wide overrides to Qt's answers, and
 * builds slash-separated paths.
 */
#include "platform/ProgramFolder.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {
QString& overrideFolder() { static QString f; return f; }
QString& overrideFileName() { static QString f; return f; }
}

QString ProgramFolder()
{
    if (!overrideFolder().isEmpty()) return overrideFolder();
    // Qt knows the program's folder only once an application object exists; before that the
    // current folder serves. The loop below stops at one character, so the root "/" survives.
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    while (dir.size() > 1 && dir.endsWith('/')) dir.chop(1);
    return dir;
}

void SetProgramFolder(const QString& folder)
{
    // An empty folder stays empty here, which switches the override off again.
    QString f = QDir::cleanPath(folder);
    overrideFolder() = f;
}

QString ProgramFileName()
{
    if (!overrideFileName().isEmpty()) return overrideFileName();
    if (!QCoreApplication::instance()) return QString();
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void SetProgramFileName(const QString& name) { overrideFileName() = name; }

QString JoinPath(const QString& folder, const QString& name)
{
    // Converting first lets the loop strip leading backslashes too: "/srv" and "\a\b" give
    // "/srv/a/b".
    QString n = SlashPath(name);
    while (n.startsWith('/')) n.remove(0, 1);
    if (folder.endsWith('/')) return folder + n;
    return folder + '/' + n;
}

QString SlashPath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

} // namespace platform
