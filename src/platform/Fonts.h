#pragma once
// Fonts of the windows: the family a window asks for comes first, installed Korean families follow,
// so Hangul stays readable on a machine that lacks the shop's own fonts.
#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// The families tried in turn for a requested family.
QStringList FontFamilies(const QString& family);
// A font of the family at a size in points; sizes are taken at 96 pixels per inch (4/3 pixel per
// point), since every window is laid out in fixed pixels.
QFont WindowFont(const QString& family, double points, bool bold = false);
// The pixel size a point size maps to.
int PointsToPixels(double points);

} // namespace platform
