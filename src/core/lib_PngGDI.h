#pragma once
// Loading a picture file (the menu pictures are PNG files) into a picture of a requested size for
// an image control.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

class QLabel;

namespace lib_PngGDI {

// Loads the file into a picture of width × height filled with the background colour. A width or
// height of -1 asks for the image's own size, and then both are set to it. With keepRatio the
// image is fitted inside with its proportions kept and centred; otherwise it is stretched over
// the whole size. A file that is not a picture raises RunError 999 ("GDI+ Module",
// "Error loading picture " + file).
QPixmap LoadScaledPicture(const QString& file, int& width, int& height, const QColor& background, bool& keepRatio);

// Where the image lands in a width × height canvas: the whole canvas, or the centred fitted
// rectangle with keepRatio (sizes and offsets rounded half to even).
QRect ScaledImageRect(int imageWidth, int imageHeight, int width, int height, bool keepRatio);

// Draws the image into the canvas by the rule above; returns the rectangle it covers.
QRect DrawScaledImage(const QImage& image, QImage& canvas, int width, int height, bool keepRatio);

// Shows the file in the image control, stretched to the control's size over white. Raises
// RunError 999 like LoadScaledPicture.
void SetImageFromFile(const QString& file, QLabel* image);

} // namespace lib_PngGDI
