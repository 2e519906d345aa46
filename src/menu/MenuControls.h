#pragma once
// Small builders of the menu windows' controls: labels, click hot spots, colours and backdrops,
// and the names of control-array elements ("SetNum(3)").
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace platform {
class ClickLabel;
}

namespace menu {

void SetColour(QWidget* w, const QColor& c, QPalette::ColorRole role = QPalette::WindowText);
// A backdrop: the picture when there is one, else the plain colour.
void SetBackground(QWidget* w, const QPixmap& pm, const QColor& fallback);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& r,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
platform::ClickLabel* MakeHotSpot(QWidget* parent, const QString& name, const QRect& r);
// The object name of element i of a control array: name + "(" + i + ")".
QString Indexed(const char* name, int i);

} // namespace menu
