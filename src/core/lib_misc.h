#pragma once
// Small routines the whole program leans on: lenient conversions of reply values, the millisecond
// tick and the wait that keeps windows alive, counting blocks in a reply, files and running
// programs, keystrokes, and the pruning of old daily logs.
#include "core/Log.h"   // WriteLog lives there; every user of lib_misc gets it with this header
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>

namespace lib_misc {

// ---- conversions ----

// Lenient whole number of any value: "true" -1, "false" 0 (any letter case); otherwise commas are
// dropped, blanks trimmed, and the leading run of digits, signs and points is read as a decimal
// number, rounded half to even. Anything unreadable or outside 32 bits gives 0.
//   "12,345" -> 12345, " 7분" -> 7, "abc" -> 0, "2.5" -> 2, "3.5" -> 4, "1-2" -> 1, "-" -> 0
std::int32_t ToLong(const QVariant& value);
std::int32_t ToLong(const QString& value);
std::int32_t ToLong(const char* value);

// True for the truth value true, for "true", "yes", "t", "y" (any letter case), or when ToLong of
// the value is not 0. A value without a text form (a list, a map) raises RunError 13 to the
// caller, which has no handling of its own here.
bool ToBoolean(const QVariant& value);
bool ToBoolean(const QString& value);
bool ToBoolean(const char* value);

// Number of occurrences of the delimiter in the text, as decimal text: exact comparison, left to
// right without overlaps. An empty text gives "-1" (a loop 1..CountOf runs zero times), an empty
// delimiter "0".
QString CountOf(const QString& text, const QString& delimiter);

// ---- timing ----

} // namespace lib_misc

// The routines that stand in for calls only newer systems have: the 64-bit tick.
namespace lib_Win10 {
// Monotonic milliseconds, 64-bit: differences of two readings never wrap.
std::int64_t GetTick();
} // namespace lib_Win10

namespace lib_misc {

using lib_Win10::GetTick;
// Waits the given milliseconds while pending window events (clicks, timer ticks) run.
// Delay(0) returns at once and runs no event; so does a negative, infinite or NaN value.
void Delay(double milliseconds);

// ---- files and programs ----

// Whether a regular file exists at the path.
bool IsFileExist(const QString& path);

// Process number of the first running program whose file name equals sExeName (letter case
// ignored), 0 when none. A failure writes its own line to the main log and returns what was found.
std::int32_t IsProcessExist(const QString& sExeName);
// Ends the program with that process number at once; 0, negative numbers and failures do nothing.
void KillProcess(std::int32_t processId);

// Sends keystrokes to the focused widget of the application. "{TAB}" is a Tab key press; any other
// character is typed as itself. With wait the keys are handled before the call returns; without,
// they are queued. Failures are ignored.
void SendKeysShell(const QString& keys, bool wait);

// ---- daily logs ----

// Keeps the 21 newest daily files of the family in the program's folder (IsDailyLogName: files of
// other names are never touched), the file of today counted among them even before its first line
// is written, so the family never holds more than 21 once it has been. Names sort by character
// code, so the oldest days go first. A file that cannot be deleted logs one error line that names
// it; the rest are still tried. Returns true.
bool 로그_파일_삭제(const LogChannel& family, const QDate& today);

// Sorts values[low..high] in place by character code. An index of -2 stands for the list's first
// (low) or last (high) index.
void QuickSort(QStringList& values, int low = -2, int high = -2);

// Tests replace the file deletion of the log pruning (to make a deletion fail where the test runs
// with rights that no file mode can stop). The function returns 0 on success or an errno value.
// An empty function restores the real deletion.
void SetRemoveFileForTest(std::function<int(const QString& path)> remove);

} // namespace lib_misc
