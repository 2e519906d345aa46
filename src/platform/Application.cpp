/*
 * Holds an EventDelivery around each event until its receiver has returned.
 */
#include "platform/Application.h"
#include "platform/FormPresses.h"

namespace platform {

bool Application::notify(QObject* receiver, QEvent* e)
{
    const EventDelivery delivery(e);
    return QApplication::notify(receiver, e);
}

} // namespace platform
