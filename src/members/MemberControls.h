#pragma once
// What the member windows are built of beyond the shared control builders: a row with its grey
// caption box, the panel buttons' pressed look, the close picture, and the setup of a box that
// takes digits only.
#include "platform/KeyFilter.h"
#include <QPixmap>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;
namespace platform {
class Panel;
class PanelButton;
} // namespace platform

namespace member_controls {

// The panel buttons' colours: raised and pressed.
inline const QColor kButtonUp(255, 250, 205);
inline const QColor kButtonDown(240, 230, 140);

// A row: a framed panel `name` with, when caption is not empty, its caption box "frLabel(index)"
// (92 px wide at `captionAt`) holding the centred grey caption "lblLabel(index)".
platform::Panel* CaptionedRow(QWidget* parent, const QString& name, const QRect& r, const QString& caption,
                              int index, const QPoint& captionAt = QPoint(6, 6), int captionHeight = 0);

// A panel button of these windows: the caption in the given size, the raised colour.
platform::PanelButton* PanelButton(QWidget* parent, int index, const QString& caption, const QRect& r,
                                   double points = 15.75);

// An enabled button looks pressed while the mouse holds it and raised after; a disabled one keeps
// its look.
void ShowPressed(platform::PanelButton* b, bool down);

// The close picture the windows carry at their top-right corner, 65 x 48.
QPixmap ClosePicture();

} // namespace member_controls
