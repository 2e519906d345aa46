#pragma once
// A press acts only where staff aimed it. Staff aim at what they saw; what appeared, swapped or was
// uncovered under the mouse within the platform's double-click interval cannot have been seen. The
// console's windows lie over one another at fixed places, and an answer can put another button
// where the one just pressed stood, so the rest of a double-click would otherwise press it. One
// rule, decided here where every press of the application passes:
//
// - A burst is a run of mouse presses, of any buttons, each made within the double-click interval
//   of the staff's last mouse press or release and within a hand's reach of it (the platform's
//   double-click distance, at least kReach pixels), at most kBurstMs from its first press.
// - The burst's first press acts where it lands, except on a window that opened within the
//   interval before it (a box, a menu, a list: not yet read), or where a window that closed within
//   the interval before it stood (the press was aimed at the window that went), unless the staff's
//   own input closed that window (a press of theirs, or the reply it waited for, or a key): their
//   next press is then the rest of that press, or meant where it lands.
// - A later press of the burst acts only when the first press acted, only on the very control that
//   press landed on (the same widget at the same place, still shown and enabled), and only while no
//   press of the burst has made the console send a request (the transport tells, RequestSending):
//   a burst changes the shop at most once.
// - A press the console takes more than kLateMs after the window system made it (the console was
//   held by a poll or a request) acts on nothing: what lay under it may have been rebuilt since.
// - A dropped press goes with its double-click, release, drag and right-button menu, and is handed
//   to the report (the program logs it).
//
// The keyboard is never touched. Presses the program makes itself (they carry no time of the
// window system's) are no press of the staff's: they act, and begin or continue no burst.
#include <QString>
#include <Qt>
#include <cstdint>
#include <functional>
#include <optional>

class QEvent;

namespace platform {

inline constexpr int kReach = 16;         // a hand's reach between two presses of a burst, at least
inline constexpr int kBurstMs = 2000;     // the longest a burst lasts
inline constexpr int kLateMs = 1000;      // a press taken later than this after it was made is stale

// Why a press was dropped.
enum class PressDrop {
    Late,            // taken kLateMs or more after it was made
    OpenedWindow,    // the first press, on a window that had just opened
    ClosedWindow,    // the first press, where a window that had just closed stood
    FirstDropped,    // a later press of a burst whose first press was dropped
    OtherWindow,     // a later press on another window than the first press
    OtherControl,    // ... on the same window, but not the very control the first press landed on
    AfterRequest,    // ... after a press of the burst made the console send a request
};

// A press that was dropped: where it landed, why, and what it was weighed against.
struct IgnoredPress {
    QString window;     // the window pressed ("frmMain", or the kind of window when unnamed)
    QString control;    // the control under the press ("lblTerminate"); "" for the window's free area
    Qt::MouseButton button = Qt::NoButton;
    PressDrop why = PressDrop::Late;
    // OpenedWindow, ClosedWindow: that window; a later press: the window the burst's first press
    // landed on, with "→" and its control where it had one; Late: "".
    QString other;
    // Late: how long after it was made the press was taken; OpenedWindow, ClosedWindow: from the
    // open or close until the press was made; a later press: from the burst's first press until
    // this one was made (the window system's times).
    std::int64_t sinceMs = 0;
};

// Turns the rule on for the whole application, each dropped press reported to the handler; an
// empty handler turns it off. The rule never drops a press without telling, so it goes with its
// report. The interval and distance are the platform's own (QStyleHints), read at each press.
void ApplyPressRule(std::function<void(const IgnoredPress&)> onIgnored);
bool PressRuleApplied();

// The transport tells the rule that a request is about to go out. Made while a press of the
// current burst (or its release, double-click) is being handled, it ends what that burst may do.
void RequestSending();

// Wraps the delivery of one event by the application (platform::Application does it for every
// event): the rule learns which press or key is being handled while a request goes out or a window
// closes. Cheap for events that are no input.
class EventDelivery {
public:
    explicit EventDelivery(const QEvent* e);
    ~EventDelivery();
    EventDelivery(const EventDelivery&) = delete;
    EventDelivery& operator=(const EventDelivery&) = delete;

private:
    bool m_pushed = false;   // the event is on the stack of deliveries the rule reads
};

// When the window system made an event, in the platform's ticks (Tick), from the time it stamps on
// its events (milliseconds of its own clock, which may start anywhere and wrap). Its offset to the
// tick is the smallest seen, the one of an event taken at once; it may drift up by kDriftPpm
// millionths of the time since (two clocks that run at slightly different rates), and a jump of
// more than kRebaseMs (the window system's clock wrapped or restarted) starts it afresh.
class WindowSystemClock {
public:
    static constexpr std::int64_t kDriftPpm = 500;
    static constexpr std::int64_t kRebaseMs = 10 * 60 * 1000;
    // Notes an event stamped `stamp` taken at `now` and says when it was made.
    std::int64_t madeAt(quint64 stamp, std::int64_t now);
    void reset() { m_offset.reset(); }

private:
    std::optional<std::int64_t> m_offset;   // now - stamp of an event taken at once
    std::int64_t m_since = 0;               // the tick the offset was last lowered or set
};

// Tests: the window system's times of the test's own mouse do not run with the clock (a test
// chooses them), so by default a test takes every press when it was made; on, the rule reads the
// times as a real window system's (WindowSystemClock), from now on.
void ReadWindowSystemTimesForTest(bool on);

} // namespace platform
