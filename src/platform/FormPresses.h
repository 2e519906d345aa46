#pragma once
// The windows of the console lie over one another at fixed places. When the first click of a
// double-click closes a window, the rest of it (its second press, the double-click and the
// release) lands on whatever lay beneath: the board's close mark under a detail window's, a state
// change under a confirm. So for the double-click interval after a window of the console closes
// or hides, a mouse press on any other of its windows is not the staff's: it is dropped here, where
// every window opens and closes, together with the double-click and release that follow it, so no
// control under it acts. Every dropped press is handed to the handler (the program logs it).
//
// A window opened in the meantime is another window as well: a message box that came up within
// the interval cannot have been read yet, so a press on it is the rest of the double-click too.
//
// The presses of one double-click belong to one window. The first press may close the window it
// lands on without any window of ours closing in the usual sense (a calendar, a drop-down list or
// a menu closes under the click that chose from it), or open another one under the mouse (a tile's
// item popup, a purchase or settings window): a press made within the platform's double-click
// interval and distance of the one before it, with the same button, on another window than that
// one landed on, is dropped the same way and reported. A press made later acts wherever it lands.
//
// The keyboard is not touched, and a window closed by a key (Return, Escape, a letter of a box's
// buttons, Alt+F4) drops no press: the mouse did not take part, so the next press is the staff's
// next act, meant where it lands.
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
    // From that close until the press was taken; for the rest of a double-click, from the first
    // press until this one was made (the window system's times).
    std::int64_t sinceMs = 0;
    QString firstPressWindow;   // the window the first press of the double-click landed on
                                // ("QCalendarPopup"); "" for a press dropped after a close
};

// Turns the rule on for the whole application, each dropped press reported to the handler; an
// empty handler turns it off. The rule never drops a press without telling, so it goes with its
// report. The interval is the one the platform's double-click uses
// (QStyleHints::mouseDoubleClickInterval, with mouseDoubleClickDistance), read at each press. A press belongs to the close when
// the program takes it within the interval after the close (the platform's tick, Tick), or when
// the window system made it within the interval after the mouse button that closed the window
// (its events' own times): a press that waited while the program worked on after the close (a
// list reloaded from a slow server) is still the rest of the double-click.
void IgnorePressesAfterClose(std::function<void(const IgnoredPress&)> onIgnored);
bool PressesAfterCloseIgnored();

} // namespace platform
