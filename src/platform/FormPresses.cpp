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
#include <algorithm>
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

bool IsPress(const QEvent* e) { return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick; }
bool IsMouseButton(const QEvent* e) { return IsPress(e) || e->type() == QEvent::MouseButtonRelease; }
bool IsKey(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut: return true;
    default: return false;
    }
}

// What the application is delivering now, innermost last: the staff's presses and keys, and the
// events that start work of their own (a timer, a queued call, anything the window system sent),
// after which what happens is no longer the handling of the input below them.
struct Delivering {
    const QEvent* event;
    enum Kind { Mouse, Key, Other } kind;
    std::uint64_t burst = 0;   // Mouse: the burst whose press this is, when it acts; 0 none
};

// Each thread delivers its own events; only the windows' thread's are ever read.
std::vector<Delivering>& delivering()
{
    thread_local std::vector<Delivering> d;
    return d;
}

// The input whose handling goes on now, if it is the innermost work under way.
const Delivering* handlingInput()
{
    const auto& d = delivering();
    if (d.empty() || d.back().kind == Delivering::Other) return nullptr;
    return &d.back();
}

bool& readWindowSystemTimes()
{
    static bool on = true;
    return on;
}

class PressRule : public QObject {
public:
    std::function<void(const IgnoredPress&)> report;

    bool eventFilter(QObject* obj, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Show: noteShow(obj, e); return false;
        case QEvent::Hide: noteHide(obj, e); return false;
        case QEvent::KeyPress:
            // The staff's keys; the program's own (a key it sends a control) are no act of theirs.
            if (e->spontaneous()) noteKey(static_cast<QInputEvent*>(e));
            return false;
        case QEvent::Shortcut:
            // Only the staff's keys reach the shortcuts (a box's "y" answers before any key press
            // is delivered).
            m_keyAt = Tick();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return press(obj, static_cast<QMouseEvent*>(e));
        case QEvent::MouseButtonRelease: return release(obj, static_cast<QMouseEvent*>(e));
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (!qobject_cast<QWidget*>(obj)) return false;
            if (e->spontaneous() && m->timestamp() != 0) madeAt(m->timestamp());
            // A drag that goes on from a dropped press would still select or move what lies under it.
            return m->buttons().testAnyFlags(m_held) ? swallow(e) : false;
        }
        case QEvent::ContextMenu: {
            // The menu of the right button comes with its press: a dropped press takes it along.
            auto* c = static_cast<QContextMenuEvent*>(e);
            if (c->reason() != QContextMenuEvent::Mouse || !qobject_cast<QWidget*>(obj)) return false;
            return m_held.testFlag(Qt::RightButton) ? swallow(e) : false;
        }
        default: return false;
        }
    }

    // A request goes out: the handling of a press of the current burst ends what the burst may do.
    void requestSending()
    {
        const Delivering* d = handlingInput();
        if (d && d->kind == Delivering::Mouse && m_burst && d->burst == m_burst->id) m_burst->sent = true;
    }

    WindowSystemClock clock;

private:
    // A window that opened or went, and when; where it stood for one that went.
    struct Change {
        QPointer<QWidget> window;
        QString name;
        std::int64_t at;
        QRect frame;
    };
    // The presses made in quick succession at one place.
    struct Burst {
        std::uint64_t id = 0;
        quint64 began = 0;              // the window system's time of its first press
        bool acted = false;             // its first press acted
        bool sent = false;              // a press of it made the console send a request
        QPointer<QWidget> control;      // the widget its first press landed on
        QRect place;                    // where that widget stood on the screen then
        bool enabled = true;            // ... and whether it could be used
        QString name;                   // the first press's window, and its control, as reported
    };
    // The staff's latest mouse press or release: a burst goes on from it.
    struct Act {
        quint64 at = 0;
        QPointF global;
    };
    // The latest press seen, to know it when the toolkit hands it on again.
    struct Seen {
        quint64 at = 0;
        Qt::MouseButton button = Qt::NoButton;
        bool dropped = false;
    };

    std::vector<Change> m_opened, m_closed;   // the latest of each, oldest first
    std::optional<Burst> m_burst;
    std::optional<Act> m_lastAct;
    std::optional<Seen> m_seen;
    std::uint64_t m_bursts = 0;
    Qt::MouseButtons m_held;                  // buttons whose press was dropped, until let go
    std::optional<std::int64_t> m_keyAt;      // the staff's latest act was a key, at this tick

    static int interval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }
    static int reach() { return std::max(kReach, QGuiApplication::styleHints()->mouseDoubleClickDistance()); }
    static bool near(QPointF a, QPointF b)
    {
        const QPointF d = a - b;
        return qAbs(d.x()) <= reach() && qAbs(d.y()) <= reach();
    }
    static bool isConsoleWindow(const QWidget* w)
    {
        switch (w->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Popup:
        case Qt::Tool: return true;
        default: return false;
        }
    }
    static QRect placeOf(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

    static bool swallow(QEvent* e)
    {
        e->accept();   // taken: it travels no further up to the parents
        return true;
    }

    static void remember(std::vector<Change>& list, Change c)
    {
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Change& o) { return !o.window || o.window == c.window; }),
                   list.end());
        list.push_back(std::move(c));
        if (list.size() > 8) list.erase(list.begin());
    }

    std::int64_t madeAt(quint64 stamp)
    {
        const std::int64_t now = Tick();
        const std::int64_t made = clock.madeAt(stamp, now);
        return readWindowSystemTimes() ? made : now;
    }

    void noteKey(const QInputEvent* e)
    {
        m_keyAt = Tick();
        if (e->timestamp() != 0) madeAt(e->timestamp());
    }

    // The staff's latest act was a key, within the interval: a box's letter shows its button
    // pressed a moment before it answers, from a timer of its own.
    bool keyJustBefore() const { return m_keyAt && Tick() - *m_keyAt < interval(); }

    void noteShow(QObject* obj, QEvent* e)
    {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !w->isWindow() || e->spontaneous() || !isConsoleWindow(w)) return;
        remember(m_opened, {w, WindowName(w), Tick(), {}});
    }

    // A window of the console that went: closed, unloaded or hidden by the program, or closed by
    // the window system. One the window system hides (minimised) has not gone from under the
    // mouse. Nor is one that a press or a key of the staff's closed a trap: the staff's next press
    // is then either the rest of that press (its burst) or meant where it lands.
    void noteHide(QObject* obj, QEvent* e)
    {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !w->isWindow() || e->spontaneous() || !isConsoleWindow(w)) return;
        // The window system's close (a title bar's cross, Alt+F4) comes as an event of its own, no
        // input of the staff's being handled: it leaves its trap like the program's.
        if (handlingInput() || keyJustBefore()) return;
        remember(m_closed, {w, WindowName(w), Tick(), w->frameGeometry()});
    }

    // Why the first press of a burst, made at `made` at `global` on `window`, may not act.
    std::optional<IgnoredPress> firstPressDrop(QWidget* window, QPointF global, std::int64_t made) const
    {
        const int within = interval();
        for (auto it = m_opened.rbegin(); it != m_opened.rend(); ++it)
            if (it->window == window && made - it->at < within)
                return IgnoredPress{{}, {}, Qt::NoButton, PressDrop::OpenedWindow, it->name, std::max<std::int64_t>(0, made - it->at)};
        for (auto it = m_closed.rbegin(); it != m_closed.rend(); ++it) {
            // A window hidden only to be shown again at once has not gone from under the mouse.
            if (it->window && it->window->isVisible()) continue;
            if (made - it->at < within && it->frame.contains(global.toPoint()))
                return IgnoredPress{{}, {}, Qt::NoButton, PressDrop::ClosedWindow, it->name, std::max<std::int64_t>(0, made - it->at)};
        }
        return std::nullopt;
    }

    // Why a later press of the burst, on `target`, may not act.
    std::optional<IgnoredPress> laterPressDrop(QWidget* target, quint64 at) const
    {
        const Burst& b = *m_burst;
        const std::int64_t since = std::int64_t(at - b.began);
        const auto drop = [&](PressDrop why) { return IgnoredPress{{}, {}, Qt::NoButton, why, b.name, since}; };
        if (!b.acted) return drop(PressDrop::FirstDropped);
        if (!b.control || b.control->window() != target->window()) return drop(PressDrop::OtherWindow);
        // A control greyed since (or made usable since) is not the one the first press saw; one
        // that was greyed all along takes the press as it took the first: the toolkit ignores both.
        if (b.control != target || !b.control->isVisible() || b.control->isEnabled() != b.enabled || placeOf(b.control) != b.place)
            return drop(PressDrop::OtherControl);
        if (b.sent) return drop(PressDrop::AfterRequest);
        return std::nullopt;
    }

    // Marks the press being delivered as one of the burst's, so a request made while it is handled
    // counts for the burst.
    void handling(const QEvent* e)
    {
        auto& d = delivering();
        if (!d.empty() && d.back().event == e && m_burst) d.back().burst = m_burst->id;
    }

    bool press(QObject* obj, QMouseEvent* e)
    {
        auto* target = qobject_cast<QWidget*>(obj);
        if (!target || e->button() == Qt::NoButton) return false;
        if (e->type() == QEvent::MouseButtonPress) m_held.setFlag(e->button(), false);
        else if (m_held.testFlag(e->button())) return swallow(e);   // the double-click of a dropped press
        const quint64 at = e->timestamp();
        // A press the program made itself carries no time of the window system's: no press of the
        // staff's, it acts, and it begins or continues no burst.
        if (at == 0 || !e->spontaneous()) return false;

        // The same press handed on: to the parent of a widget that did not take it, as the
        // double-click that follows it, or to the window under a popup it closed. It is one press.
        if (m_seen && m_seen->at == at && m_seen->button == e->button()) {
            if (m_seen->dropped) {
                m_held.setFlag(e->button());
                return swallow(e);
            }
            // The popup it closed has gone: the control it now lands on is the one it pressed.
            if (m_burst && m_burst->began == at && m_burst->control && m_burst->control->window() != target->window()) {
                m_burst->control = target;
                m_burst->place = placeOf(target);
                m_burst->enabled = target->isEnabled();
                m_burst->name = pressedName(target);
            }
            handling(e);
            return false;
        }

        const std::int64_t now = Tick();
        const std::int64_t made = madeAt(at);
        const QPointF global = e->globalPosition();
        const bool goesOn = m_burst && m_lastAct && at >= m_lastAct->at && at - m_lastAct->at < quint64(interval()) &&
                            near(global, m_lastAct->global) && at - m_burst->began < quint64(kBurstMs);
        m_lastAct = Act{at, global};
        m_keyAt.reset();

        std::optional<IgnoredPress> drop;
        if (now - made > kLateMs)
            drop = IgnoredPress{{}, {}, Qt::NoButton, PressDrop::Late, {}, now - made};
        if (goesOn) {
            if (!drop) drop = laterPressDrop(target, at);
        } else {
            if (!drop) drop = firstPressDrop(target->window(), global, made);
            m_burst = Burst{++m_bursts, at, !drop, false, target, placeOf(target), target->isEnabled(), pressedName(target)};
        }
        m_seen = Seen{at, e->button(), bool(drop)};
        if (!drop) {
            handling(e);
            return false;
        }

        m_held.setFlag(e->button());
        drop->window = WindowName(target->window());
        drop->control = ControlName(target);
        drop->button = e->button();
        if (report) {
            try { report(*drop); } catch (...) {}
        }
        return swallow(e);
    }

    static QString pressedName(const QWidget* target)
    {
        const QString control = ControlName(target);
        const QString window = WindowName(target->window());
        return control.isEmpty() ? window : window + QStringLiteral("→") + control;
    }

    bool release(QObject* obj, QMouseEvent* e)
    {
        if (!qobject_cast<QWidget*>(obj)) return false;
        if (e->spontaneous() && e->timestamp() != 0) {
            // The staff's latest act: the next press of the burst is weighed from it.
            madeAt(e->timestamp());
            if (!m_lastAct || e->timestamp() >= m_lastAct->at) m_lastAct = Act{e->timestamp(), e->globalPosition()};
            m_keyAt.reset();
        }
        if (e->button() != Qt::NoButton && m_held.testFlag(e->button())) {
            m_held.setFlag(e->button(), false);
            return swallow(e);
        }
        // The click a release makes belongs to the burst of its press.
        if (m_seen && !m_seen->dropped) handling(e);
        return false;
    }
};

QPointer<PressRule>& theRule()
{
    static QPointer<PressRule> g;
    return g;
}

} // namespace

std::int64_t WindowSystemClock::madeAt(quint64 stamp, std::int64_t now)
{
    const std::int64_t offset = now - std::int64_t(stamp);
    if (m_offset) {
        const std::int64_t allowed = *m_offset + (now - m_since) * kDriftPpm / 1000000;
        if (offset > allowed && offset - allowed <= kRebaseMs) return now - (offset - allowed);
    }
    m_offset = offset;
    m_since = now;
    return now;
}

void ReadWindowSystemTimesForTest(bool on)
{
    readWindowSystemTimes() = on;
    if (PressRule* g = theRule()) g->clock.reset();
}

void ApplyPressRule(std::function<void(const IgnoredPress&)> onIgnored)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!onIgnored) {
        if (PressRule* g = theRule()) {
            if (app) app->removeEventFilter(g);
            // Turned off from inside its own report, it goes once that report has returned.
            g->deleteLater();
        }
        theRule() = nullptr;
        return;
    }
    if (!app) return;
    if (!theRule()) {
        theRule() = new PressRule;
        app->installEventFilter(theRule());
    }
    theRule()->report = std::move(onIgnored);
}

bool PressRuleApplied() { return theRule() != nullptr; }

void RequestSending()
{
    if (PressRule* g = theRule()) g->requestSending();
}

EventDelivery::EventDelivery(const QEvent* e)
{
    Delivering::Kind kind;
    if (IsMouseButton(e)) kind = Delivering::Mouse;
    // Only the staff's keys reach the shortcuts; a key the program sends a control is no key of theirs.
    else if (IsKey(e)) kind = e->spontaneous() || e->type() == QEvent::Shortcut ? Delivering::Key : Delivering::Other;
    else if (e->type() == QEvent::Timer || e->type() == QEvent::MetaCall || e->spontaneous()) kind = Delivering::Other;
    else return;
    delivering().push_back({e, kind});
    m_pushed = true;
}

EventDelivery::~EventDelivery()
{
    if (m_pushed && !delivering().empty()) delivering().pop_back();
}

} // namespace platform
