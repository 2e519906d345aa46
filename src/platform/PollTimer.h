#pragma once
// A timer whose handler sends blocking requests. While such a handler runs, the staff's clicks and
// key presses queue up, and the timer falls due again; a plain timer would then tick at once and
// block the window anew before that input is handled. Here each interval counts from the end of
// the handler, so what the staff did meanwhile runs first, and a slow server can never keep the
// window busy from one tick straight into the next.
#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

// Runs handler on each tick of timer (while context lives). When the handler returns and the timer
// is still on, the next tick is one whole interval away. A handler that switched the timer off
// leaves it off.
QMetaObject::Connection ConnectPollTimer(QTimer* timer, QObject* context, std::function<void()> handler);

} // namespace platform
