#pragma once
// One running copy per installation: a lock file outside the program's folder, named after that
// folder, held for the whole run. The lock dies with the process, so a crash leaves nothing behind.
#include <QString>

namespace platform {

// Takes the lock of the program's folder for the rest of the run. False when another running
// copy holds it; true (unguarded) when the lock file cannot be made at all. Calling it again after
// success returns true.
bool AcquireInstanceLock();
// The lock file of a program folder (in the user's runtime folder).
QString InstanceLockPath(const QString& programFolder);
// Tests let the lock go between cases.
void ReleaseInstanceLockForTest();

} // namespace platform
