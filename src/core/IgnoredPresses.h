#pragma once
// The presses the platform drops, in the main log: right after a window of the console closed, and
// the rest of a double-click whose first press landed on another window.
#include "platform/FormPresses.h"
#include <QString>

namespace lib_misc {

// The main-log text of a dropped press: where it landed, the window that had just closed or that
// took the first press of the double-click, how long before, and the button.
QString IgnoredPressLine(const platform::IgnoredPress& press);

// From now on (on) a press on another window within the double-click interval after a window
// closed, or after the first press of its double-click, is dropped, each one logged; off gives
// every press back to the windows.
void IgnorePressesAfterClose(bool on);

} // namespace lib_misc
