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

// The picture library is opened around each use and closed again; the token pairs the two calls.
using GdiPlusToken = unsigned long;
GdiPlusToken StartGdiPlus();
// Closes what the token opened; an unknown or already closed token is ignored.
void StopGdiPlus(GdiPlusToken token);
// Uses of the picture library open at the moment (tests check that every use closes it).
int OpenGdiPlusSessions();

// The drawing surface of one picture: a bitmap of the requested size filled with the background.
struct BitmapDC {
    QImage bitmap;
};
// A bitmap of width × height filled with the colour; a null bitmap when a side is not positive.
BitmapDC CreateFilledBitmap(int width, int height, const QColor& background);
// Ends the drawing and hands back the bitmap (the surface is empty afterwards).
QImage ReleaseBitmapDC(BitmapDC& dc);
// The picture an image control shows, made from the bitmap.
QPixmap BitmapToPicture(const QImage& bitmap);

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
QRect DrawScaledImage(const QImage& image, BitmapDC& dc, int width, int height, bool keepRatio);

// Shows the file in the image control, stretched to the control's size over white. Raises
// RunError 999 like LoadScaledPicture, and leaves the control as it was then. The picture library
// is closed again on every path.
void SetImageFromFile(const QString& file, QLabel* image);

} // namespace lib_PngGDI
