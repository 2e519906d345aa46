#pragma once
// Fixtures every test can use: a temporary program folder, scripted message boxes, a recorded
// program end, and readers for the day's log files.
#include "support/QtPrinters.h"
#include "platform/Dialogs.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

class QWidget;

namespace testenv {

// Reads a whole file as UTF-8 ("" when missing).
QString ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);
// The permission bits of a file or folder, set-id and sticky bits included (-1 when it is missing).
int FileMode(const QString& path);
// Runs the body under the C locale, then under the Korean one (the process's C library locale and
// Qt's default locale both); a fatal failure stops it. Both are C again afterwards.
void UnderEachLocale(const std::function<void()>& body);
// Today's log of a channel in the current program folder.
QString ReadLog(const QString& channel = QString());
// The lines of a log text without their time stamps and line ends, in order; a line whose text
// holds line breaks stays one entry.
QStringList LogEntries(const QString& text);
// Waits until done() holds, checking it again whenever a file in the folder is created, written
// or renamed (inotify), never on a timer. limitMs only ends a wait whose event never comes, as a
// hang marker. Returns done()'s last answer.
bool WaitForFolderChange(const QString& folder, const std::function<bool()>& done, int limitMs = 60000);

// How long a wait for a condition may last before it counts as a hang. Never a budget: every wait
// ends as soon as its condition holds, so a slow machine only makes it longer.
inline constexpr int kHangMs = 30000;
// Lets window events (timers, queued calls, a message-pumping request's wait) run until done()
// holds, asking it again after every pass and at least every few milliseconds (for what another
// thread changes, such as the fake shop's records). Returns done()'s last answer: assert on it,
//     ASSERT_TRUE(testenv::WaitUntil([&] { return server.count(p) == 1; })) << "the request went";
bool WaitUntil(const std::function<bool()>& done, int limitMs = kHangMs);
// Waits as WaitUntil until actual() == expected, then tells it with both values when it never came:
//     EXPECT_TRUE(testenv::Becomes([&] { return label->text(); }, QString("3:07:45")));
template <class Get, class T>
::testing::AssertionResult Becomes(Get actual, const T& expected, int limitMs = kHangMs)
{
    WaitUntil([&] { return actual() == expected; }, limitMs);
    const auto last = actual();
    if (last == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "still " << ::testing::PrintToString(last) << " after " << limitMs
                                         << " ms of waiting for " << ::testing::PrintToString(expected);
}
// A left click at a point of the widget as the window system delivers it: queued until the
// widget's thread takes its events (a wait that pumps events takes it). Safe from any thread, the
// fake shop's handlers included: the mouse events are made in the widget's own thread.
void PostClick(QWidget* widget, int x = 5, int y = 5);
// The close of a shown window as the window system delivers it (Alt+F4, the title bar's cross).
void WindowSystemClose(QWidget* window);

// Base fixture: a fresh program folder, per-user settings inside it, program-wide state cleared,
// message boxes answered from a script (OK when the script is empty) and recorded, and the
// program's end recorded.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString folder() const { return m_dir.path(); }
    QString path(const QString& name) const;
    QString log(const QString& channel = QString()) const { return ReadLog(channel); }

    std::vector<platform::MsgBoxCall> boxes;   // every message box shown
    std::deque<int> answers;                   // answers given in turn, OK once empty
    int ended = 0;                             // times the program ended

private:
    QTemporaryDir m_dir;
};

} // namespace testenv
