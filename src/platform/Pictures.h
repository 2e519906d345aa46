#pragma once
// Picture primitives: decoding a picture file, a canvas filled with a colour, drawing a picture
// scaled into a rectangle of a canvas with smooth interpolation.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace platform {

// Decodes the file (PNG, GIF, JPEG, BMP ...); a null image when it is missing or not a picture.
QImage DecodePicture(const QString& file);
// A canvas of the size filled with the colour; null when a side is not positive.
QImage FilledCanvas(int width, int height, const QColor& colour);
// Draws the whole source scaled into dest of the canvas, smoothly interpolated.
void DrawScaled(QImage& canvas, const QImage& source, const QRect& dest);

} // namespace platform
