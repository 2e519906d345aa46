#pragma once
// What the member windows are built of beyond the shared control builders: a row with its grey
// caption box, the panel buttons' pressed look, the close picture, and the setup of a box that
// takes digits only.
#include "platform/KeyFilter.h"
#include "platform/PanelButton.h"
#include <QObject>
#include <array>
#include <QPixmap>
#include <QRect>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QWidget;
namespace platform {
class Panel;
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

// The pressed look (form_controls::ShowPressed) in these windows' colours.
void ShowPressed(platform::PanelButton* b, bool down);

// The close mark the artwork carries: an X of 22 pixels around `centre`.
void DrawCloseMark(QPainter& p, const QPoint& centre, const QColor& colour);
// The close picture the windows carry at their top-right corner, 65 x 48.
QPixmap ClosePicture();

// The hidden payment-type list "Combo2" of the windows that preview points, its entries PayWords().
QComboBox* PayTypeBox(QWidget* parent, const QRect& r);

// The amount box's normalisation: replaces its text by the text of its number ("" gives "0",
// "007" gives "7"), the caret at the end. True when the text already stood so (the caller then
// previews); false when it was replaced (the change this raises previews) or lies past the range
// of a double (nothing changes).
bool NormaliseAmountBox(QLineEdit* box);

// Wires the panel buttons of a window to its CMD_Click, CMD_MouseDown and CMD_MouseUp by index;
// nothing a procedure throws reaches Qt.
template <class F, std::size_t N>
void WirePanelButtons(F* form, const std::array<platform::PanelButton*, N>& buttons)
{
    for (int i = 0; i < int(N); ++i) {
        platform::PanelButton* b = buttons[std::size_t(i)];
        QObject::connect(b, &platform::PanelButton::clicked, form, [form, i] {
            try { form->CMD_Click(i); } catch (...) {}
        });
        QObject::connect(b, &platform::PanelButton::mouseDown, form, [form, i] {
            try { form->CMD_MouseDown(i); } catch (...) {}
        });
        QObject::connect(b, &platform::PanelButton::mouseUp, form, [form, i] {
            try { form->CMD_MouseUp(i); } catch (...) {}
        });
    }
}

// The pressed look of button `Index` of a window's array, for its CMD_MouseDown and CMD_MouseUp.
template <std::size_t N>
void ShowPressed(const std::array<platform::PanelButton*, N>& buttons, int Index, bool down)
{
    if (Index >= 0 && Index < int(N)) ShowPressed(buttons[std::size_t(Index)], down);
}

} // namespace member_controls
