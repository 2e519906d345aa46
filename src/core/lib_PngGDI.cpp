/*
 * Turns a picture file into a pixmap of a wanted size and puts it on a label. Loading decodes the
 * file, fills a canvas with the background, works out the target rectangle, draws the image into
 * it and converts the result, with the canvas passed along in a BitmapDC. Around that, a scoped
 * session takes a token from a process-wide, mutex-guarded set and gives it back; the set only
 * counts uses and holds no picture data.
 */
#include "core/lib_PngGDI.h"
#include "core/compat.h"
#include "platform/Pictures.h"
#include "platform/RunError.h"
#include <QLabel>
#include <mutex>
#include <set>

namespace lib_PngGDI {

namespace {
// The mutex guards both the set and the counter, so two threads cannot draw the same token.
struct Sessions {
    std::mutex m;
    std::set<GdiPlusToken> open;
    GdiPlusToken next = 1;
};
Sessions& sessions() { static Sessions s; return s; }

// Closes the token when the scope ends, also when an error leaves it.
struct GdiPlusSession {
    GdiPlusToken token = StartGdiPlus();
    ~GdiPlusSession() { StopGdiPlus(token); }
};
} // namespace

GdiPlusToken StartGdiPlus()
{
    Sessions& s = sessions();
    std::lock_guard<std::mutex> lock(s.m);
    const GdiPlusToken t = s.next++;
    s.open.insert(t);
    return t;
}

void StopGdiPlus(GdiPlusToken token)
{
    Sessions& s = sessions();
    std::lock_guard<std::mutex> lock(s.m);
    s.open.erase(token);
}

int OpenGdiPlusSessions()
{
    Sessions& s = sessions();
    std::lock_guard<std::mutex> lock(s.m);
    return int(s.open.size());
}

BitmapDC CreateFilledBitmap(int width, int height, const QColor& background)
{
    return BitmapDC{platform::FilledCanvas(width, height, background)};
}

QImage ReleaseBitmapDC(BitmapDC& dc)
{
    QImage bitmap = std::move(dc.bitmap);
    dc.bitmap = QImage();
    return bitmap;
}

QPixmap BitmapToPicture(const QImage& bitmap)
{
    if (bitmap.isNull()) return QPixmap();
    return QPixmap::fromImage(bitmap);
}

QRect ScaledImageRect(int imageWidth, int imageHeight, int width, int height, bool keepRatio)
{
    // Returning here for sides that are not positive also keeps the divisions below from dividing
    // by zero.
    if (!keepRatio || imageWidth <= 0 || imageHeight <= 0 || width <= 0 || height <= 0)
        return QRect(0, 0, width, height);
    const double ri = double(imageWidth) / double(imageHeight);
    const double rb = double(width) / double(height);
    double dw, dh;
    // A 400 × 300 image in a 100 × 100 box has ri 1.33 and rb 1, so the width fills the box and
    // the height becomes 75.
    if (rb < ri) {   // the box is narrower than the image
        dw = width;
        dh = width / ri;
    } else {
        dw = height * ri;
        dh = height;
    }
    const int w = int(compat::RoundHalfEven(dw));
    const int h = int(compat::RoundHalfEven(dh));
    // Centring uses the rounded size: a height of 75 in 100 leaves 12.5 above, which rounds to 12.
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

QRect DrawScaledImage(const QImage& image, BitmapDC& dc, int width, int height, bool keepRatio)
{
    return DrawScaledImage(image, dc.bitmap, width, height, keepRatio);
}

QPixmap LoadScaledPicture(const QString& file, int& width, int& height, const QColor& background, bool& keepRatio)
{
    const QImage image = platform::DecodePicture(file);
    if (image.isNull())
        throw platform::RunError(999, QStringLiteral("Error loading picture ") + file, QStringLiteral("GDI+ Module"));
    // One -1 replaces both sides: -1 × 50 with a 200 × 100 image gives 200 × 100, written back to
    // the caller.
    if (width == -1 || height == -1) {
        width = image.width();
        height = image.height();
    }
    BitmapDC dc = CreateFilledBitmap(width, height, background);
    if (dc.bitmap.isNull()) return QPixmap();
    DrawScaledImage(image, dc, width, height, keepRatio);
    return BitmapToPicture(ReleaseBitmapDC(dc));
}

void SetImageFromFile(const QString& file, QLabel* image)
{
    if (!image) throw platform::RunError(91, QStringLiteral("Object variable not set"));
    // Declared before the load so that its destructor also runs when the load throws.
    const GdiPlusSession session;
    int width = image->width();
    int height = image->height();
    bool keepRatio = false;
    const QPixmap pic = LoadScaledPicture(file, width, height, QColor(255, 255, 255), keepRatio);
    image->setPixmap(pic);
}

} // namespace lib_PngGDI
