#pragma once
// The pictures built into the order board, used where the shop's skin folder has none: the window
// background, the count-strip backgrounds with their headings, the switch pictures and the icon.
#include <QPixmap>

namespace board_pictures {

QPixmap Background();             // 1024 x 768: title bar with minimise and close signs, bottom bar
QPixmap CountStrip(int channel);  // 458 x 63, headings over the count labels of the channel
QPixmap Switch(bool on);          // 81 x 34
QPixmap Icon();                   // 32 x 32

} // namespace board_pictures
