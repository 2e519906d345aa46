#include "platform/FormPresses.h"
#include "platform/Clock.h"
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <optional>
#include <vector>

namespace platform {
namespace {

// A window by its name, or by its kind when it has no name of ours (a message box, or a calendar
// the toolkit named "qt_..." itself).
QString WindowName(const QWidget* w)
{
    if (!w) return {};
    const QString name = w->objectName();
    return name.isEmpty() || name.startsWith(QLatin1String("qt_")) ? QString::fromLatin1(w->metaObject()->className()) : name;
}

// The control the press fell on: an unnamed button (a message box's) by its caption, else the
// nearest control with a name of ours (the toolkit names its own inner parts "qt_...").
QString ControlName(const QWidget* target)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(target); b && b->objectName().isEmpty()) return b->text();
    for (const QWidget* w = target; w && !w->isWindow(); w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) return w->objectName();
    return {};
}

class PressGuard : public QObject {
public:
    std::function<void(const IgnoredPress&)> report;

    bool eventFilter(QObject* obj, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Hide: noteClose(obj, e); return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            // The staff's keys; the program's own (a key it sends a control) are no act of theirs.
            if (e->spontaneous()) noteKey();
            return false;
        case QEvent::Shortcut:
            // Only the staff's keys reach the shortcuts (a box's "y" answers before any key press
            // is delivered).
            noteKey();
            return false;
        case QEvent::Close:
            // The window system's close of a window of ours (it comes to the window system's side
            // of the window) is Alt+F4, or comes from outside the console (a task bar): our windows
            // have no title bar. It counts as a key - unless a mouse button came just before: a
            // box's button clicked closes its box through the same way.
            if (e->spontaneous() && obj->isWindowType() && !(m_buttonTick && Tick() - *m_buttonTick < interval()))
                noteKey();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return press(obj, static_cast<QMouseEvent*>(e));
        case QEvent::MouseButtonRelease: return release(obj, static_cast<QMouseEvent*>(e));
        case QEvent::MouseMove: {
            // A drag that goes on from a dropped press would still select or move what lies under it.
            auto* m = static_cast<QMouseEvent*>(e);
            return qobject_cast<QWidget*>(obj) && m->buttons().testAnyFlags(m_held) ? swallow(e) : false;
        }
        case QEvent::ContextMenu: {
            // The menu of the right button comes with its press: the press was logged, the menu
            // goes with it.
            auto* c = static_cast<QContextMenuEvent*>(e);
            if (c->reason() != QContextMenuEvent::Mouse || !qobject_cast<QWidget*>(obj)) return false;
            return m_held.testFlag(Qt::RightButton) || lastClose(Tick(), c->timestamp()) ? swallow(e) : false;
        }
        default: return false;
        }
    }

private:
    struct Closed {
        QPointer<QWidget> window;
        QString name;
        std::int64_t at;        // the platform's tick when it went
        quint64 clickedAt;      // the window system's time of the last mouse button before it went; 0 unknown
    };
    // The latest press that reached a window: the double-click it may begin.
    struct Press {
        QPointer<QWidget> window;   // the window it landed on
        QString name;
        quint64 at = 0;             // the window system's time of it
        QPointF global;             // where on the screen
        Qt::MouseButton button = Qt::NoButton;
    };
    std::vector<Closed> m_closed;        // the latest closes, oldest first
    Qt::MouseButtons m_held;             // buttons whose press was dropped, until they are let go
    quint64 m_lastButtonAt = 0;          // the window system's time of the latest mouse button event
    std::optional<Press> m_lastPress;
    // The staff's latest act was a key (or the window system's close), taken at this tick; cleared
    // by the next mouse button.
    std::optional<std::int64_t> m_keyAt;
    std::optional<std::int64_t> m_buttonTick;   // the platform's tick at the latest mouse button

    static int interval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

    void noteKey() { m_keyAt = Tick(); }

    static bool swallow(QEvent* e)
    {
        e->accept();   // taken: it travels no further up to the parents
        return true;
    }

    // A window of the console (not a menu, a drop-down list or a tool tip) that the program hid:
    // closed, unloaded, or hidden by its own steps. A window the window system hides (minimised)
    // has not gone from under the mouse by a click of the console's own.
    //
    // Nor has a window that went at a key: a box answered by Return, Escape or a letter of its
    // buttons, a window closed by Alt+F4. The staff did not use the mouse to close it, so their
    // next press, however soon, is meant for the window it lands on (a click on the window beneath
    // right after answering a box is the next step of their work). A key counts when it is the
    // latest of the staff's acts, no mouse button since, and came within the interval before the
    // close: a window the program closes later by itself (a countdown, a reply that came in) went
    // from under a mouse that may be on its way to it, and its close counts.
    void noteClose(QObject* obj, QEvent* e)
    {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !w->isWindow() || e->spontaneous()) return;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog) return;
        if (m_keyAt && Tick() - *m_keyAt < interval()) return;
        m_closed.push_back({w, WindowName(w), Tick(), m_lastButtonAt});
        if (m_closed.size() > 8) m_closed.erase(m_closed.begin());
    }

    // The latest close that the press still belongs to, of a window that has not come back on
    // screen (a window hidden only to be shown again at once has not gone from under the mouse).
    // A press belongs to a close when it is taken within the interval after the close, or when it
    // was made within the interval after the click that closed it: after a close the program may
    // work on (a list reloaded while nothing answers the mouse) and take the press from the queue
    // only later, so the window system's own times of the two presses count as well.
    const Closed* lastClose(std::int64_t now, quint64 pressedAt) const
    {
        const int within = interval();
        for (auto it = m_closed.rbegin(); it != m_closed.rend(); ++it) {
            if (it->window && it->window->isVisible()) continue;
            const bool taken = now - it->at < within;
            const bool made = it->clickedAt != 0 && pressedAt >= it->clickedAt && pressedAt - it->clickedAt < quint64(within);
            if (taken || made) return &*it;
        }
        return nullptr;
    }

    // The first press of a double-click this press is the rest of: made within the interval and
    // distance of it (the window system's times and places, as the platform's own double-click
    // is told), with the same button, on another window than it landed on. The same press handed
    // on again (the toolkit gives a press that closed a drop-down list to the window under it)
    // is no second press.
    const Press* firstPress(const QMouseEvent* e, const QWidget* window) const
    {
        if (!m_lastPress || m_lastPress->button != e->button()) return nullptr;
        const Press& p = *m_lastPress;
        const quint64 at = e->timestamp();
        const QPointF d = e->globalPosition() - p.global;
        if (at == p.at && d.isNull()) return nullptr;
        const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        const bool soon = at >= p.at && at - p.at < quint64(interval());
        const bool near = qAbs(d.x()) <= distance && qAbs(d.y()) <= distance;
        return soon && near && p.window != window ? &p : nullptr;
    }

    bool press(QObject* obj, QMouseEvent* e)
    {
        auto* target = qobject_cast<QWidget*>(obj);
        if (!target || e->button() == Qt::NoButton) return false;
        if (e->type() == QEvent::MouseButtonPress) {
            // A new press: the one dropped before has been let go, whether or not its release came.
            m_held.setFlag(e->button(), false);
        } else if (m_held.testFlag(e->button())) {
            // The double-click that follows a dropped press belongs to it.
            return swallow(e);
        }
        m_keyAt.reset();
        const std::int64_t now = Tick();
        m_buttonTick = now;
        const Closed* closed = lastClose(now, e->timestamp());
        // The toolkit hands a widget the second press of a double-click as a double-click event
        // alone: it is weighed as a press.
        const Press* first = closed ? nullptr : firstPress(e, target->window());
        m_lastButtonAt = e->timestamp();
        if (!closed && !first) {
            // A dropped press begins no double-click of its own: the one after it is weighed
            // against the press that reached its window.
            m_lastPress = Press{target->window(), WindowName(target->window()), e->timestamp(), e->globalPosition(), e->button()};
            return false;
        }
        m_held.setFlag(e->button());
        IgnoredPress p;
        p.window = WindowName(target->window());
        p.control = ControlName(target);
        p.button = e->button();
        if (closed) {
            p.closedWindow = closed->name;
            p.sinceMs = now - closed->at;
        } else {
            p.firstPressWindow = first->name;
            p.sinceMs = std::int64_t(e->timestamp() - first->at);
        }
        if (report) {
            try { report(p); } catch (...) {}
        }
        return swallow(e);
    }

    bool release(QObject* obj, QMouseEvent* e)
    {
        if (!qobject_cast<QWidget*>(obj)) return false;
        // The release of the click that closes a window comes before the close.
        m_lastButtonAt = e->timestamp();
        m_keyAt.reset();
        m_buttonTick = Tick();
        if (e->button() == Qt::NoButton || !m_held.testFlag(e->button())) return false;
        m_held.setFlag(e->button(), false);
        return swallow(e);
    }
};

QPointer<PressGuard>& guard()
{
    static QPointer<PressGuard> g;
    return g;
}

} // namespace

void IgnorePressesAfterClose(std::function<void(const IgnoredPress&)> onIgnored)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!onIgnored) {
        if (PressGuard* g = guard()) {
            if (app) app->removeEventFilter(g);
            // Turned off from inside its own report, it goes once that report has returned.
            g->deleteLater();
        }
        guard() = nullptr;
        return;
    }
    if (!app) return;
    if (!guard()) {
        guard() = new PressGuard;
        app->installEventFilter(guard());
    }
    guard()->report = std::move(onIgnored);
}

bool PressesAfterCloseIgnored() { return guard() != nullptr; }

} // namespace platform
