#include "core/lib_PngGDI.h"
#include "core/compat.h"
#include "platform/Pictures.h"
#include "platform/RunError.h"
#include <QLabel>

namespace lib_PngGDI {

QRect ScaledImageRect(int imageWidth, int imageHeight, int width, int height, bool keepRatio)
{
    if (!keepRatio || imageWidth <= 0 || imageHeight <= 0 || width <= 0 || height <= 0)
        return QRect(0, 0, width, height);
    const double ri = double(imageWidth) / double(imageHeight);
    const double rb = double(width) / double(height);
    double dw, dh;
    if (rb < ri) {   // the box is narrower than the image
        dw = width;
        dh = width / ri;
    } else {
        dw = height * ri;
        dh = height;
    }
    const int w = int(compat::RoundHalfEven(dw));
    const int h = int(compat::RoundHalfEven(dh));
    const int x = int(compat::RoundHalfEven((width - w) / 2.0));
    const int y = int(compat::RoundHalfEven((height - h) / 2.0));
    return QRect(x, y, w, h);
}

QRect DrawScaledImage(const QImage& image, QImage& canvas, int width, int height, bool keepRatio)
{
    const QRect dest = ScaledImageRect(image.width(), image.height(), width, height, keepRatio);
    platform::DrawScaled(canvas, image, dest);
    return dest;
}

QPixmap LoadScaledPicture(const QString& file, int& width, int& height, const QColor& background, bool& keepRatio)
{
    const QImage image = platform::DecodePicture(file);
    if (image.isNull())
        throw platform::RunError(999, QStringLiteral("Error loading picture ") + file, QStringLiteral("GDI+ Module"));
    if (width == -1 || height == -1) {
        width = image.width();
        height = image.height();
    }
    QImage canvas = platform::FilledCanvas(width, height, background);
    if (canvas.isNull()) return QPixmap();
    DrawScaledImage(image, canvas, width, height, keepRatio);
    return QPixmap::fromImage(canvas);
}

void SetImageFromFile(const QString& file, QLabel* image)
{
    if (!image) throw platform::RunError(91, QStringLiteral("Object variable not set"));
    int width = image->width();
    int height = image->height();
    bool keepRatio = false;
    const QPixmap pic = LoadScaledPicture(file, width, height, QColor(255, 255, 255), keepRatio);
    image->setPixmap(pic);
}

} // namespace lib_PngGDI
