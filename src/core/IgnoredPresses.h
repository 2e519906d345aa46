#pragma once
// The presses the platform's press rule drops (platform/FormPresses.h), in the main log.
#include "platform/FormPresses.h"
#include <QString>

namespace lib_misc {

// The main-log text of a dropped press: where it landed, why it was dropped, what it was weighed
// against (the window that had just opened or closed, the burst's first press) and how long
// before, and the button.
QString IgnoredPressLine(const platform::IgnoredPress& press);

// From now on (on) the presses the platform's rule drops are dropped, each one logged; off gives
// every press back to the windows.
void ApplyPressRule(bool on);

} // namespace lib_misc
