#include "board/frmMain.h"
#include "core/Log.h"
#include "core/QtMessageLog.h"
#include "core/StartUp.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/StopSignals.h"
#include "platform/Translations.h"
#include <QApplication>
#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A second stop while the end of the run waits for a request ends the program at once, saying so
// in the main log. It runs on a thread of its own (the windows' thread may be held inside the
// request), so the line is written as the log writes its lines, without the log's message box
// for a lack of file handles.
[[noreturn]] void EndAtOnce(int signo)
{
    const QByteArray line =
        lib_misc::LogLine(QStringLiteral("Main ... 종료 신호(%1)를 다시 받아, 응답을 기다리는 요청을 두고 바로 종료합니다.")
                              .arg(QLatin1String(platform::StopSignalName(signo))),
                          platform::Now())
            .toUtf8();
    const int fd = ::open(QFile::encodeName(lib_misc::LogFilePath(QString())).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(fd, line.constData(), size_t(line.size()));
        ::close(fd);
    }
    ::_exit(128 + signo);
}

} // namespace

int main(int argc, char** argv)
{
    platform::Application app(argc, argv);
    lib_misc::LogQtMessages(true);
    platform::LoadQtKorean();
    // When the display goes away the toolkit says so, then ends the process through exit() at
    // once, from inside its own event handling: the windows go now, while all of it still works.
    lib_misc::SetQtWarningObserver([](const QString& message) {
        if (message.startsWith(QLatin1String("The X11 connection broke"))) platform::Forms::destroyAll();
    });
    // A stop from outside ends the run as the staff's close of every window would, once the signal
    // reaches the event loop and a request in flight has ended: the settings typed are written,
    // the board's channel stored.
    platform::HandleStopSignals([] { platform::Forms::endRun(); }, EndAtOnce);
    // Windows are unloaded, not closed, when they hand over to each other; the run ends when no
    // window is left loaded (or at one of the program's own ending points).
    QApplication::setQuitOnLastWindowClosed(false);
    platform::Forms::setOnAllUnloaded([] { QCoreApplication::quit(); });

    StartUp::g_ShowBoard = [] { platform::Forms::get<frmMain>().Show(); };
    StartUp::Main();

    int rc = 0;
    if (platform::Forms::anyLoaded()) rc = app.exec();

    platform::Forms::setOnAllUnloaded({});
    platform::Forms::clear();
    platform::Forms::destroyAll();   // deletes the windows the unloads above left for later
    return rc;
}
