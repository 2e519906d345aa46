#include "platform/InstanceLock.h"
#include "platform/ProgramFolder.h"
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <memory>

namespace platform {
namespace {
std::unique_ptr<QLockFile>& held() { static std::unique_ptr<QLockFile> l; return l; }
}

QString InstanceLockPath(const QString& programFolder)
{
    // The user's runtime folder when the session has one (asking Qt for it without one only
    // warns on the console and makes up a folder); the temporary folder otherwise.
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir(base).exists()) base = QDir::tempPath();
    const QByteArray key = QCryptographicHash::hash(QDir::cleanPath(programFolder).toUtf8(),
                                                    QCryptographicHash::Sha1).toHex().left(16);
    return base + QStringLiteral("/order-console-") + QString::fromLatin1(key) + QStringLiteral(".lock");
}

bool AcquireInstanceLock()
{
    if (held()) return true;
    auto lock = std::make_unique<QLockFile>(InstanceLockPath(ProgramFolder()));
    // A lock is stale only when its process is gone, never because the run is long.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held() = std::move(lock);
        return true;
    }
    // Only a lock held by a live process means another copy runs; a folder we cannot write to
    // must not keep the shop from working.
    return lock->error() != QLockFile::LockFailedError;
}

void ReleaseInstanceLockForTest() { held().reset(); }

} // namespace platform
