#pragma once
// The controls the detail windows are built of, in the windows' one look: framed white panels, a
// field with its caption on the left, labels, panel buttons, text boxes, check boxes and drop-down
// lists, each given the object name the window's code and the phrase picker find it by.
#include <QRect>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QWidget;
namespace platform {
class Panel;
class PanelButton;
} // namespace platform

namespace detail_controls {

QFont BodyFont(double points = 11, bool bold = false);
platform::Panel* FramedPanel(QWidget* parent, const QString& name, const QRect& r);
QLabel* Label(QWidget* parent, const QString& name, const QString& text, const QRect& r, double points = 11,
              bool bold = false);
// A field: its framed panel, the caption on the left, and the label that shows the value.
QLabel* Field(QWidget* w, const QString& caption, const QRect& r, const QString& name);
platform::PanelButton* Button(QWidget* parent, const QString& name, const QString& caption, const QRect& r);
QLineEdit* TextBox(QWidget* parent, const QString& name, const QRect& r);
QCheckBox* CheckBox(QWidget* parent, const QString& name, const QString& caption, const QPoint& at);
QComboBox* DropDown(QWidget* parent, const QString& name, const QStringList& entries, const QRect& r);

} // namespace detail_controls
