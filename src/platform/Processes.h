#pragma once
// Running programs, read from /proc, and ending one.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

struct ProcessEntry {
    std::int32_t pid = 0;
    QString exeName;   // file name of the program, without folder
};

// All running processes in ascending process number. nullopt when /proc cannot be read; the
// reason is put in *error. A process that has ended but whose parent has not yet collected it (a
// zombie) is not running and is left out, though /proc still names it by its command name.
std::optional<std::vector<ProcessEntry>> ProcessSnapshot(QString* error = nullptr);

// The processes as /proc shows them, whatever a test has set.
std::optional<std::vector<ProcessEntry>> SystemProcessSnapshot(QString* error = nullptr);

// Tests replace the snapshot (to make it fail, or to hand over names as the system gives them);
// an empty function restores the real one.
void SetProcessSnapshotForTest(std::function<std::optional<std::vector<ProcessEntry>>(QString* error)> snapshot);

// Ends the process at once (it gets no chance to refuse). Returns 0 or the errno of the failure.
// Process numbers below 1 are refused with EINVAL: kill(2) would take them as process groups.
int TerminateProcess(std::int32_t pid);

// Starts the program file with no arguments, apart from this one: it outlives this program and is
// never its child. It inherits the current folder and the environment. False when it could not be
// started.
bool StartDetached(const QString& program);

} // namespace platform
