#pragma once
// The menu picker opened on the order whose lines are being edited, as the takeout window and the
// waiting entry editor both open it: the lines of g_SelectedOrder in, modal, no darkened copy
// behind it, its other members untouched.

namespace menu_picking {

// True when the staff confirmed the picker: g_SelectedOrder then holds the edited lines. False
// after a cancel or the time-out (g_SelectedOrder as it was), and for a picker that closed
// without answering at all.
bool PickOrderLines();

} // namespace menu_picking
