/*
 * Paints the order board's stock pictures in code. Each function makes its own pixmap, fills it,
 * draws on it with a local QPainter and returns it, so calls share nothing but the font face name
 * and can come in any sequence. Positions are fixed pixels that depend on one another, so a
 * changed size means reworking the coordinates around it. QPixmap needs the GUI application object
 * to exist before any of these is called.
 */
#include "board/BoardPictures.h"
#include "platform/Fonts.h"
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace board_pictures {
namespace {
const QString kFace = QStringLiteral("Mapo당인리발전소");
}

QPixmap Background()
{
    QPixmap pm(1024, 768);
    // A new QPixmap has undefined contents, so the fill has to come before any drawing.
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Title bar: a thin rule under it.
    p.fillRect(0, 53, 1024, 2, QColor(214, 219, 230));
    // Minimise sign over 905..965 and close sign over 965..1024.
    QPen pen(QColor(90, 90, 90), 2.5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(925, 28), QPointF(945, 28));
    p.drawLine(QPointF(985, 18), QPointF(1005, 38));
    p.drawLine(QPointF(1005, 18), QPointF(985, 38));
    // Passing a colour replaces the whole pen, so this divider is thin and keeps neither the 2.5
    // width nor the round caps of the signs.
    p.setPen(QColor(225, 228, 235));
    p.drawLine(965, 12, 965, 43);
    // Bottom bar under the channel panels.
    p.fillRect(0, 700, 1024, 68, QColor(246, 247, 250));
    // Drawn after the bar, which would otherwise cover this top row.
    p.fillRect(0, 700, 1024, 1, QColor(214, 219, 230));
    return pm;
}

QPixmap CountStrip(int channel)
{
    QPixmap pm(458, 63);
    pm.fill(QColor(246, 247, 250));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF box(1.5, 2.5, 455, 58);
    p.setPen(QPen(QColor(205, 210, 222), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(box, 6, 6);

    QStringList heads;
    // Left edge of the first 76 pixel column. Six headings from 2 end at 2 + 6 * 76 = 458, the
    // full width; five from 42 end at 422.
    int x0 = 2;
    switch (channel) {
    case 0: heads = {"전체", "대기", "접수", "준비", "픽업", "완료"}; break;
    case 1: heads = {"전체", "접수", "안내", "호출", "완료"}; x0 = 42; break;
    case 2: heads = {"전체", "대기", "수락", "거부/취소", "출발", "완료"}; break;
    // Any other channel leaves the list empty and gets the bare box.
    default: break;
    }
    p.setFont(platform::WindowFont(kFace, 9.75));
    for (int k = 0; k < heads.size(); ++k) {
        const int x = x0 + 76 * k;
        p.setPen(QColor(120, 124, 135));
        p.drawText(QRect(x, 6, 76, 20), Qt::AlignCenter, heads[k]);
        // Dividers stand between columns only, so the first column has none on its left.
        if (k > 0) {
            p.setPen(QColor(230, 233, 240));
            p.drawLine(x, 10, x, 53);
        }
    }
    return pm;
}

QPixmap Switch(bool on)
{
    QPixmap pm(81, 34);
    pm.fill(QColor(224, 224, 224));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(3.5, 4.5, 74, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? QColor(46, 160, 90) : QColor(150, 150, 150));
    p.drawRoundedRect(track, 12.5, 12.5);
    // The 21 pixel knob keeps 2 pixels from the track's end: off, it starts at 5.5 against 3.5;
    // on, it spans 54.5 to 75.5 against 77.5.
    const double kx = on ? 77.5 - 23 : 5.5;
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QRectF(kx, 6.5, 21, 21));
    p.setPen(QColor(255, 255, 255));
    QFont f = platform::WindowFont(kFace, 9, true);
    p.setFont(f);
    // The word is centred in the part the knob leaves free: 8 to 52 when on, 29 to 75 when off.
    p.drawText(on ? QRectF(8, 4.5, 44, 25) : QRectF(29, 4.5, 46, 25), Qt::AlignCenter,
               on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    return pm;
}

QPixmap Icon()
{
    QPixmap pm(32, 32);
    // Keeps the corners outside the rounded square see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 213, 0));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
    p.setPen(QColor(60, 60, 60));
    p.setFont(platform::WindowFont(QStringLiteral("여기어때 잘난체"), 13, true));
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("타"));
    return pm;
}

} // namespace board_pictures
