#include "board/frmMain.h"
#include "core/QtMessageLog.h"
#include "core/StartUp.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void OnEndSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

// A stop from outside (the session ending, kill, Ctrl+C in the terminal, a closed terminal) ends the
// run as the staff's close of every window would, once the signal reaches the event loop and a
// request in flight has ended: the settings typed are written, the board's channel stored.
void EndOnSignals(QApplication& app)
{
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { platform::Forms::endRun(); });
    struct sigaction sa {};
    sa.sa_handler = OnEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &sa, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    lib_misc::LogQtMessages(true);
    // When the display goes away the toolkit says so, then ends the process through exit() at
    // once, from inside its own event handling: the windows go now, while all of it still works.
    lib_misc::SetQtWarningObserver([](const QString& message) {
        if (message.startsWith(QLatin1String("The X11 connection broke"))) platform::Forms::destroyAll();
    });
    EndOnSignals(app);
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
