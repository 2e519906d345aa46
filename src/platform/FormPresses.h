#pragma once
// The windows of the console lie over one another at fixed places. When the first click of a
// double-click closes a window, the rest of it (its second press, the double-click and the
// release) lands on whatever lay beneath: the board's close mark under a detail window's, a state
// change under a confirm. Such a press is not the staff's: it is dropped here, where every window
// opens and closes, together with the double-click, release and drag that follow it, so no control
// under it acts. Every dropped press is handed to the handler (the program logs it).
//
// The presses of a burst belong to one window. A press made within the platform's double-click
// interval and distance of the press before it, with the same button, goes on that press's burst,
// whether or not that press was dropped; only the window the burst's first press landed on takes
// its presses. The first press may close the window it lands on without any window of ours
// closing in the usual sense (a calendar, a drop-down list or a menu closes under the click that
// chose from it), or open another one under the mouse (a tile's item popup, a purchase or settings
// window): the second, third and fourth press of a quick burst land on another window and are
// dropped. A press made later, or elsewhere, begins a burst of its own and acts where it lands. The
// same press handed to two windows (the toolkit gives the press that closed a popup to the window
// under it) is known by its time and button, and is one press.
//
// After a window of the console closes or hides, for the double-click interval:
// - closed right after a mouse button (a close mark, a confirm, a box's button): a press on another
//   window is the rest of that click only within the double-click distance of it; a press
//   elsewhere is the staff's next act;
// - closed by the program by itself (a countdown, a reply that came): any press on another window;
// - closed by the window system (a title bar's cross under a window manager, whose click the
//   program never sees, or Alt+F4, which the console cannot tell from it): a press where the
//   window's frame stood; a press elsewhere acts;
// - closed by a key (Return, Escape, a letter of a box's buttons): no press at all, the next press
//   is the staff's next act, meant where it lands.
// A window opened in the meantime is another window as well: a message box that came up within
// the interval cannot have been read yet, so a press on it is the rest of the double-click too.
//
// The keyboard is not touched, and the program's own keys (sent to a control) are no key of the
// staff's.
#include <QString>
#include <Qt>
#include <cstdint>
#include <functional>

namespace platform {

// A press that was dropped: where it landed, and which window had just gone or had taken the
// first press of the double-click.
struct IgnoredPress {
    QString window;         // the window pressed ("frmMain", or the kind of window when unnamed)
    QString control;        // the control under the press ("lblTerminate"); "" for the window's free area
    QString closedWindow;   // the window that had closed or hidden ("frmTOLoading"); "" when the
                            // press was dropped as the rest of a double-click begun elsewhere
    Qt::MouseButton button = Qt::NoButton;
    // From that close until the press was taken; for a press of a burst, from the burst's first
    // press until this one was made (the window system's times), so the line reads as the time
    // since firstPressWindow was pressed, though each press came within the interval of the one
    // before it.
    std::int64_t sinceMs = 0;
    QString firstPressWindow;   // the window the burst's first press landed on ("QCalendarPopup");
                                // "" for a press dropped after a close
};

// Turns the rule on for the whole application, each dropped press reported to the handler; an
// empty handler turns it off. The rule never drops a press without telling, so it goes with its
// report. The interval and distance are the ones the platform's double-click uses
// (QStyleHints::mouseDoubleClickInterval and mouseDoubleClickDistance, on the window system's
// screen positions), read at each press. A press belongs to a close when the program takes it
// within the interval after the close (the platform's tick, Tick), or when the window system made
// it within the interval after the mouse button before the close (its events' own times): a press
// that waited while the program worked on after the close (a list reloaded from a slow server) is
// still the rest of the double-click. The window system's close has no time of the window
// system's, so only the first holds for it.
void IgnorePressesAfterClose(std::function<void(const IgnoredPress&)> onIgnored);
bool PressesAfterCloseIgnored();

} // namespace platform
