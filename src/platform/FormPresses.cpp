#include "platform/FormPresses.h"
#include "platform/Clock.h"
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <vector>

namespace platform {
namespace {

QString WindowName(const QWidget* w)
{
    if (!w) return {};
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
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
    std::vector<Closed> m_closed;        // the latest closes, oldest first
    Qt::MouseButtons m_held;             // buttons whose press was dropped, until they are let go
    quint64 m_lastButtonAt = 0;          // the window system's time of the latest mouse button event

    static bool swallow(QEvent* e)
    {
        e->accept();   // taken: it travels no further up to the parents
        return true;
    }

    // A window of the console (not a menu, a drop-down list or a tool tip) that the program hid:
    // closed, unloaded, or hidden by its own steps. A window the window system hides (minimised)
    // has not gone from under the mouse by a click of the console's own.
    void noteClose(QObject* obj, QEvent* e)
    {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !w->isWindow() || e->spontaneous()) return;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog) return;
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
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        for (auto it = m_closed.rbegin(); it != m_closed.rend(); ++it) {
            if (it->window && it->window->isVisible()) continue;
            const bool taken = now - it->at < interval;
            const bool made = it->clickedAt != 0 && pressedAt >= it->clickedAt && pressedAt - it->clickedAt < quint64(interval);
            if (taken || made) return &*it;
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
        const std::int64_t now = Tick();
        const Closed* closed = lastClose(now, e->timestamp());
        m_lastButtonAt = e->timestamp();
        if (!closed) return false;
        m_held.setFlag(e->button());
        IgnoredPress p;
        p.window = WindowName(target->window());
        p.control = ControlName(target);
        p.closedWindow = closed->name;
        p.button = e->button();
        p.sinceCloseMs = now - closed->at;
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
