/*
 * Gives each test case its own program folder, scripted message boxes, and helpers that wait for
 * files or events and read logs. SetUp points the program's folders at the fixture's temporary
 * directory and installs handlers that write into the fixture's members; TearDown takes them out
 * again, so a derived fixture that overrides either must call the base version.
 * WaitForFolderChange blocks its thread without running Qt events, while WaitUntil runs them, so a
 * condition that depends on a timer or queued call needs WaitUntil.
 */
#include "support/TestEnv.h"
#include "core/StartUp.h"
#include "core/Log.h"
#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "platform/Http.h"
#include "platform/InstanceLock.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <QRegularExpression>
#include <QTimer>
#include <clocale>
#include <QElapsedTimer>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testenv {

QString ReadFile(const QString& path)
{
    QFile f(path);
    // An empty file gives the same result as one that cannot be opened.
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

int FileMode(const QString& path)
{
    struct stat st {};
    // The mask drops the file type bits: a regular file's mode 0100644 comes back as 0644.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

void UnderEachLocale(const std::function<void()>& body)
{
    // A destructor does the restoring, so it also happens on the early return below.
    struct BackToC {
        ~BackToC()
        {
            std::setlocale(LC_ALL, "C");
            QLocale::setDefault(QLocale::c());
        }
    } backToC;
    for (const char* name : {"C", "ko_KR.UTF-8"}) {
        SCOPED_TRACE(name);
        std::setlocale(LC_ALL, name);   // may not exist here; Qt's default locale is set regardless
        QLocale::setDefault(QLocale(QString::fromLatin1(name) == "C" ? QLocale::C : QLocale::Korean));
        body();
        // A fatal assertion leaves only the function it stands in, so without this check the next
        // locale would still run.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

bool WaitForFolderChange(const QString& folder, const std::function<bool()>& done, int limitMs)
{
    const int fd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    // Without inotify there is no waiting: the condition is asked once.
    if (fd < 0) return done();
    // Watching first, then checking: a change between the two still wakes the wait.
    ::inotify_add_watch(fd, QFile::encodeName(folder).constData(),
                        IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
    QElapsedTimer since;
    since.start();
    bool ok = done();
    while (!ok && since.elapsed() < limitMs) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(limitMs - since.elapsed())) > 0) {
            char events[4096];
            // Empties the queue until the non-blocking read finds nothing; events left in it would
            // make the next poll return at once.
            while (::read(fd, events, sizeof events) > 0) {}
        }
        // Asked after a timeout too, so the result reflects the state at the end of the wait.
        ok = done();
    }
    ::close(fd);
    return ok;
}

bool WaitUntil(const std::function<bool()>& done, int limitMs)
{
    QDeadlineTimer hang(limitMs);
    while (!done()) {
        // The last pass may have met the condition just as the limit ran out, so it is asked once
        // more.
        if (hang.hasExpired()) return done();
        // Window events run while the loop waits for the next one; the short timer wakes it for a
        // condition that another thread changes without an event.
        QEventLoop pass;
        QTimer::singleShot(2, &pass, &QEventLoop::quit);
        pass.exec();
    }
    return true;
}

QString ReadLog(const QString& channel) { return ReadFile(lib_misc::LogFilePath(channel)); }

QStringList LogEntries(const QString& text)
{
    // The line break before a stamp is part of the match, so
    // "[000001-000002.003]a\r\nb\r\n[000001-000002.004]c\r\n" splits into "", "a\r\nb" and
    // "c\r\n"; the empty first part is then removed and the last loses its line end.
    static const QRegularExpression stamp(QStringLiteral("(?:^|\\r\\n)\\[\\d{6}-\\d{6}\\.\\d{3}\\]"));
    QStringList parts = text.split(stamp);
    if (!parts.isEmpty() && parts.first().isEmpty()) parts.removeFirst();   // before the first stamp
    for (QString& p : parts)
        if (p.endsWith(QStringLiteral("\r\n"))) p.chop(2);
    return parts;
}

void PostClick(QWidget* widget, int x, int y)
{
    // The widget is the call's context, so a click still queued when the widget is destroyed is
    // dropped.
    QMetaObject::invokeMethod(widget, [widget, x, y] {
        const QPointF at(x, y);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, at, widget->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &e);
        }
    }, Qt::QueuedConnection);
}

void WindowSystemClose(QWidget* window)
{
    // A widget has no window handle until its native window is created; before that this does
    // nothing.
    if (window && window->windowHandle()) window->windowHandle()->close();
}

void ProgramTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    platform::SetProgramFolder(m_dir.path());
    // The saved login and other per-user settings go to the case's own folder, never the user's.
    platform::SetSettingsFolderForTest(platform::JoinPath(m_dir.path(), QStringLiteral(".user-config/Ovantix")));
    StartUp::ResetForTest();
    // A server that did not answer in the case before is asked afresh.
    platform::NoAnswerThisTurn::clear();
    // With answers 7 and 2 queued, the first box gets 7, the second 2 and later ones vbOK.
    platform::SetMsgBoxHandler([this](const platform::MsgBoxCall& c) {
        boxes.push_back(c);
        if (answers.empty()) return int(platform::vbOK);
        int a = answers.front();
        answers.pop_front();
        return a;
    });
    platform::SetEndProgramHandler([this] { ++ended; });
}

void ProgramTest::TearDown()
{
    // Forms go while the handlers are still in place, so a box raised during their removal still
    // reaches this case's script.
    platform::Forms::clear();
    platform::SetShowModalHandler({});
    // This handler and the end-of-program one hold a pointer to the fixture, which is destroyed
    // after TearDown.
    platform::SetMsgBoxHandler({});
    platform::SetEndProgramHandler({});
    platform::SetNowForTest({});
    platform::SetFileDialogHandler({});
    platform::SetProgramFileName(QString());
    platform::ReleaseInstanceLockForTest();
    platform::SetSettingsFolderForTest(QString());
    StartUp::g_ShowBoard = {};
    StartUp::ResetForTest();
}

QString ProgramTest::path(const QString& name) const { return platform::JoinPath(m_dir.path(), name); }

} // namespace testenv
