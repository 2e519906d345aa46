#include "platform/StopSignals.h"
#include "platform/Http.h"
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kStops[] = {SIGTERM, SIGINT, SIGHUP};

int g_pipe[2] = {-1, -1};
// The stops received so far and the last of them, written by the handler alone.
volatile sig_atomic_t g_stops = 0;
volatile sig_atomic_t g_lastStop = 0;
// Posted by the handler at every stop after the first.
sem_t g_stopAgain;

void OnStopSignal(int signo)
{
    // The handler cuts into whatever the program was doing: errno is that code's.
    const int savedErrno = errno;
    g_lastStop = signo;
    g_stops = g_stops + 1;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &c, 1);
    if (g_stops > 1) ::sem_post(&g_stopAgain);
    errno = savedErrno;
}

} // namespace

const char* StopSignalName(int signo)
{
    switch (signo) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "?";
    }
}

void HandleStopSignals(std::function<void()> onStop, std::function<void(int)> onStopAgain)
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) return;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    if (::sem_init(&g_stopAgain, 0, 0) != 0) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        return;
    }
    installed = true;

    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [onStop = std::move(onStop)] {
        // Emptied, or the notifier would fire again on every pass of the event loop while the end
        // the stop began waits.
        char taken[64];
        while (::read(g_pipe[0], taken, sizeof taken) > 0) {
        }
        if (onStop) onStop();
    });

    std::thread([onStopAgain = std::move(onStopAgain)] {
        // The stops go to the other threads: this one only waits for the handler's word.
        sigset_t stops;
        sigemptyset(&stops);
        for (int s : kStops) sigaddset(&stops, s);
        ::pthread_sigmask(SIG_BLOCK, &stops, nullptr);
        for (;;) {
            if (::sem_wait(&g_stopAgain) != 0) continue;
            if (RequestsInFlight() > 0 && onStopAgain) onStopAgain(g_lastStop);
        }
    }).detach();

    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    // One stop at a time: the handler's count is never cut into by another stop.
    sigemptyset(&sa.sa_mask);
    for (int s : kStops) sigaddset(&sa.sa_mask, s);
    sa.sa_flags = SA_RESTART;
    for (int s : kStops) ::sigaction(s, &sa, nullptr);
}

} // namespace platform
