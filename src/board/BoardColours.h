#pragma once
// Colours of the board that its design and its own steps share.
#include <QColor>

namespace board_colours {

inline const QColor kPanelBack(238, 240, 244);   // the channel panels
inline const QColor kTabOther(231, 231, 231);    // a tab not shown; the design colour of every button

} // namespace board_colours
