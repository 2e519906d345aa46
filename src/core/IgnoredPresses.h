#pragma once
// The presses the platform drops right after a window of the console closed, in the main log.
#include "platform/FormPresses.h"
#include <QString>

namespace lib_misc {

// The main-log text of a dropped press: where it landed, the window that had just closed, how long
// before, and the button.
QString IgnoredPressLine(const platform::IgnoredPress& press);

// From now on (on) a press on another window within the double-click interval after a window
// closed is dropped, each one logged; off gives every press back to the windows.
void IgnorePressesAfterClose(bool on);

} // namespace lib_misc
