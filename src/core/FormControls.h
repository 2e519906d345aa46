#pragma once
// The controls the server windows are built of, in the windows' one look: framed white panels, a
// field with its caption on the left, labels, panel buttons, text boxes, check boxes, option buttons
// and drop-down lists, each given the object name the window's code and the phrase picker find it by.
#include "platform/PanelButton.h"
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <type_traits>
#include <utility>

class QCheckBox;
class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;
namespace platform {
class Panel;
} // namespace platform

namespace form_controls {

QFont BodyFont(double points = 11, bool bold = false);
platform::Panel* WhitePanel(QWidget* parent, const QString& name, const QRect& r);
// A white panel in a thin frame.
platform::Panel* FramedPanel(QWidget* parent, const QString& name, const QRect& r);
QLabel* Label(QWidget* parent, const QString& name, const QString& text, const QRect& r, double points = 11,
              bool bold = false);
// A field: its framed panel, the caption on the left, and the label that shows the value.
QLabel* Field(QWidget* w, const QString& caption, const QRect& r, const QString& name);
// A panel's caption tile frLabel(n) at its top-left corner, with the caption lblLabel(n) centred
// in &H505050.
platform::Panel* CaptionTile(QWidget* panel, int n, const QString& caption, int width = 98);
platform::PanelButton* Button(QWidget* parent, const QString& name, const QString& caption, const QRect& r);
QLineEdit* TextBox(QWidget* parent, const QString& name, const QRect& r);
// A check box or an option button at a place, sized to its caption.
QCheckBox* CheckBox(QWidget* parent, const QString& name, const QString& caption, const QPoint& at);
QRadioButton* OptionButton(QWidget* parent, const QString& name, const QString& caption, const QPoint& at);
QComboBox* DropDown(QWidget* parent, const QString& name, const QStringList& entries, const QRect& r);

// A panel button's pressed look: flat in `downColour` while the mouse holds it, raised in
// `upColour` after. A disabled (or missing) button keeps its look.
void ShowPressed(platform::PanelButton* b, bool down, const QColor& upColour, const QColor& downColour);

// Shows a text from the server in a multi-line box. A run of more than a thousand characters with
// no blank or line break in it (a corrupt or hostile reply) wraps anywhere: laid out word by word,
// such a run keeps the window still for seconds at a few hundred kilobytes and for minutes at a
// megabyte. Every other text wraps between words.
void ShowText(QPlainTextEdit* box, const QString& text);

// Wires each button's click to the window's event procedure; nothing a procedure throws reaches Qt.
template <class F>
void WireClicks(F* form,
                std::initializer_list<std::pair<platform::PanelButton*, void (std::type_identity_t<F>::*)()>> buttons)
{
    for (const auto& [b, slot] : buttons) {
        QObject::connect(b, &platform::PanelButton::clicked, form, [form, s = slot] {
            try { (form->*s)(); } catch (...) {}
        });
    }
}

} // namespace form_controls
