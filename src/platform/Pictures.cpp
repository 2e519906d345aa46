#include "platform/Pictures.h"
#include <QImageReader>
#include <QPainter>

namespace platform {

QImage DecodePicture(const QString& file)
{
    QImageReader reader(file);
    reader.setAutoTransform(false);
    QImage img = reader.read();
    if (img.isNull()) return QImage();
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage FilledCanvas(int width, int height, const QColor& colour)
{
    if (width <= 0 || height <= 0) return QImage();
    // Side lengths far beyond any screen would only exhaust memory.
    if (qint64(width) * height > qint64(1) << 28) return QImage();
    QImage canvas(width, height, QImage::Format_RGB32);
    if (canvas.isNull()) return canvas;
    canvas.fill(colour);
    return canvas;
}

void DrawScaled(QImage& canvas, const QImage& source, const QRect& dest)
{
    if (canvas.isNull() || source.isNull() || dest.isEmpty()) return;
    // Scaling first and then placing keeps the quality of large reductions.
    const QImage scaled = source.size() == dest.size()
                              ? source
                              : source.scaled(dest.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&canvas);
    p.drawImage(dest.topLeft(), scaled);
}

} // namespace platform
