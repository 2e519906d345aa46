#include "platform/PollTimer.h"
#include <QPointer>

namespace platform {

QMetaObject::Connection ConnectPollTimer(QTimer* timer, QObject* context, std::function<void()> handler)
{
    return QObject::connect(timer, &QTimer::timeout, context, [timer = QPointer<QTimer>(timer), handler = std::move(handler)] {
        handler();
        // The handler may have closed the window that owned the timer.
        if (!timer) return;
        // start() on a running timer counts its interval from now; the tick that fell due while
        // the handler ran is dropped with it.
        if (timer->isActive()) timer->start();
    });
}

} // namespace platform
