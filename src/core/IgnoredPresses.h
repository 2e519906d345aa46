#pragma once
// The presses the platform drops, in the main log: right after a window of the console closed, and
// the later presses of a burst whose first press landed on another window.
#include "platform/FormPresses.h"
#include <QString>

namespace lib_misc {

// The main-log text of a dropped press: where it landed, the window that had just closed or that
// took the first press of the burst, how long before, and the button.
QString IgnoredPressLine(const platform::IgnoredPress& press);

// From now on (on) the presses the platform's rule drops (platform/FormPresses.h: the rest of a
// click that closed a window, the later presses of a burst on another window than its first) are
// dropped, each one logged; off gives every press back to the windows.
void IgnorePressesAfterClose(bool on);

} // namespace lib_misc
