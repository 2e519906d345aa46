#pragma once
// The stop signals from outside (TERM, INT, HUP: the session ending, kill, Ctrl+C in the terminal,
// a closed terminal), taken from their handler into the program.
#include <functional>

namespace platform {

// From now on, a stop runs `onStop` in the event loop of the calling thread (the thread of the
// windows), once for the stops that arrived since it last ran. Every stop after the first that
// comes while a request is in flight (see RequestsInFlight) also runs `onStopAgain` with the
// signal's number, on a thread of its own: the windows' thread may be the one held inside that
// request, so `onStopAgain` may touch no window. Without a request in flight a later stop adds
// nothing: the end the first one began goes on by itself. Installed once per process; a second
// call does nothing.
void HandleStopSignals(std::function<void()> onStop, std::function<void(int signo)> onStopAgain);

// "SIGTERM", "SIGINT" or "SIGHUP" for the stop signals.
const char* StopSignalName(int signo);

} // namespace platform
