#include "platform/FormPresses.h"
#include "platform/Clock.h"
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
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
            // The window system's close comes to the window system's side of the window.
            if (e->spontaneous() && obj->isWindowType()) noteWindowSystemClose(static_cast<QWindow*>(obj));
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
            return m_held.testFlag(Qt::RightButton) || lastClose(Tick(), c->timestamp(), QPointF(c->globalPos())) ? swallow(e) : false;
        }
        default: return false;
        }
    }

private:
    // How a window went, which tells which presses after it are the rest of what closed it.
    enum class Cause {
        Program,        // by the program's own steps, no click just before (a countdown, a reply)
        Click,          // right after a mouse button of the staff's
        WindowSystem,   // the window system's close (a title bar's cross, or Alt+F4)
    };
    struct Closed {
        QPointer<QWidget> window;
        QString name;
        std::int64_t at;        // the platform's tick when it went
        quint64 clickedAt;      // the window system's time of the last mouse button before it went; 0 unknown
        Cause cause;
        QPointF clickedWhere;   // Click: where on the screen that button was
        QRect frame;            // WindowSystem: where on the screen its frame stood
    };
    // The presses made in quick succession at one place: each within the interval and distance
    // of the one before it, whether or not it was dropped.
    struct Burst {
        QPointer<QWidget> window;   // the window its first press landed on, the only one it may press
        QString name;
        quint64 began = 0;          // the window system's time of its first press
        quint64 at = 0;             // ... of its latest press
        QPointF global;             // where on the screen its latest press was
        Qt::MouseButton button = Qt::NoButton;
        bool dropped = false;       // its latest press was dropped
    };
    std::vector<Closed> m_closed;        // the latest closes, oldest first
    Qt::MouseButtons m_held;             // buttons whose press was dropped, until they are let go
    quint64 m_lastButtonAt = 0;          // the window system's time of the latest mouse button event
    QPointF m_lastButtonWhere;           // ... and where on the screen it was
    std::optional<Burst> m_burst;
    // The staff's latest act was a key (or the window system's close), taken at this tick; cleared
    // by the next mouse button.
    std::optional<std::int64_t> m_keyAt;
    std::optional<std::int64_t> m_buttonTick;   // the platform's tick at the latest mouse button

    static int interval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

    // Within the double-click distance, as the platform tells a double-click.
    static bool near(QPointF a, QPointF b)
    {
        const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        const QPointF d = a - b;
        return qAbs(d.x()) <= distance && qAbs(d.y()) <= distance;
    }

    void noteKey() { m_keyAt = Tick(); }
    // A mouse button of the staff's, pressed or let go: their latest act, and where and when it was.
    void noteButton(const QMouseEvent* e)
    {
        m_keyAt.reset();
        m_buttonTick = Tick();
        m_lastButtonAt = e->timestamp();
        m_lastButtonWhere = e->globalPosition();
    }
    bool buttonJustBefore() const { return m_buttonTick && Tick() - *m_buttonTick < interval(); }

    static bool swallow(QEvent* e)
    {
        e->accept();   // taken: it travels no further up to the parents
        return true;
    }

    static bool isConsoleWindow(const QWidget* w)
    {
        const Qt::WindowType type = w->windowType();
        return type == Qt::Window || type == Qt::Dialog;
    }

    void remember(Closed c)
    {
        m_closed.push_back(std::move(c));
        if (m_closed.size() > 8) m_closed.erase(m_closed.begin());
    }

    // The window system's close of a window of ours: a title bar's cross (the console's windows
    // have none, but a message box has one under a window manager) or Alt+F4, which the console
    // cannot tell apart. The click on a cross goes to the window manager, not to the program, so
    // where the window stood is all there is to go by: a press there right after is the rest of a
    // double-click on the cross, a press elsewhere is the staff's next act. A mouse button just
    // before is a box's button clicked, which closes its box the same way: the hide that follows
    // is then a close by a click.
    void noteWindowSystemClose(QWindow* handle)
    {
        if (buttonJustBefore()) return;
        QWidget* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == handle) w = top;
        if (!w || !w->isVisible() || !isConsoleWindow(w)) return;
        remember({w, WindowName(w), Tick(), 0, Cause::WindowSystem, {}, handle->frameGeometry()});
        // Its hide, and what closes with it, went at the staff's hand like a key's close.
        noteKey();
    }

    // A window of the console (not a menu, a drop-down list or a tool tip) that the program hid:
    // closed, unloaded, or hidden by its own steps. A window the window system hides (minimised)
    // has not gone from under the mouse by a click of the console's own.
    //
    // Nor has a window that went at a key: a box answered by Return, Escape or a letter of its
    // buttons. The staff did not use the mouse to close it, so their next press, however soon, is
    // meant for the window it lands on (a click on the window beneath right after answering a box
    // is the next step of their work). A key counts when it is the latest of the staff's acts, no
    // mouse button since, and came within the interval before the close: a window the program
    // closes later by itself (a countdown, a reply that came in) went from under a mouse that may
    // be on its way to it, and its close counts.
    void noteClose(QObject* obj, QEvent* e)
    {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !w->isWindow() || e->spontaneous() || !isConsoleWindow(w)) return;
        if (m_keyAt && Tick() - *m_keyAt < interval()) return;
        const Cause cause = buttonJustBefore() ? Cause::Click : Cause::Program;
        remember({w, WindowName(w), Tick(), m_lastButtonAt, cause, m_lastButtonWhere, {}});
    }

    // The latest close that the press still belongs to, of a window that has not come back on
    // screen (a window hidden only to be shown again at once has not gone from under the mouse).
    // A press belongs to a close when it is taken within the interval after the close, or when it
    // was made within the interval after the button before the close: after a close the program
    // may work on (a list reloaded while nothing answers the mouse) and take the press from the
    // queue only later, so the window system's own times of the two count as well. After a close
    // by a click that holds only near the click (a press elsewhere is the staff's next act); after
    // the window system's close, only where the window's frame stood.
    const Closed* lastClose(std::int64_t now, quint64 pressedAt, QPointF global) const
    {
        const int within = interval();
        for (auto it = m_closed.rbegin(); it != m_closed.rend(); ++it) {
            if (it->window && it->window->isVisible()) continue;
            const bool taken = now - it->at < within;
            const bool made = it->clickedAt != 0 && pressedAt >= it->clickedAt && pressedAt - it->clickedAt < quint64(within);
            bool belongs = false;
            switch (it->cause) {
            case Cause::Program: belongs = taken || made; break;
            case Cause::Click: belongs = (taken || made) && near(global, it->clickedWhere); break;
            case Cause::WindowSystem: belongs = taken && it->frame.contains(global.toPoint()); break;
            }
            if (belongs) return &*it;
        }
        return nullptr;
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
        QWidget* window = target->window();
        const quint64 at = e->timestamp();
        // A press the program made itself carries no time of the window system's: it begins no
        // burst and goes on none.
        const bool timed = at != 0;
        // The same press handed on again: the toolkit gives a press that closed a popup to the
        // window under it (its position rounded to whole pixels), or a press to a widget once
        // more as its double-click. It is no press of its own; where it was taken, it acts.
        if (timed && m_burst && m_burst->at == at && m_burst->button == e->button()) {
            if (m_burst->dropped) {
                m_held.setFlag(e->button());
                return swallow(e);
            }
            m_burst->window = window;
            m_burst->name = WindowName(window);
            return false;
        }
        noteButton(e);
        const std::int64_t now = *m_buttonTick;
        const Closed* closed = lastClose(now, at, e->globalPosition());
        // The toolkit hands a widget the second press of a double-click as a double-click event
        // alone: it is weighed as a press.
        const bool goesOn = timed && m_burst && m_burst->button == e->button() && at >= m_burst->at &&
                            at - m_burst->at < quint64(interval()) && near(e->globalPosition(), m_burst->global);
        if (!goesOn) m_burst = Burst{window, WindowName(window), at, at, {}, e->button(), false};
        Burst& burst = *m_burst;
        burst.at = at;
        burst.global = e->globalPosition();
        const bool otherWindow = burst.window != window;
        burst.dropped = closed || otherWindow;
        if (!burst.dropped) return false;

        m_held.setFlag(e->button());
        IgnoredPress p;
        p.window = WindowName(window);
        p.control = ControlName(target);
        p.button = e->button();
        if (closed) {
            p.closedWindow = closed->name;
            p.sinceMs = now - closed->at;
        } else {
            p.firstPressWindow = burst.name;
            p.sinceMs = std::int64_t(at - burst.began);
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
        noteButton(e);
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
