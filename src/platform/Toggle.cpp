/*
 * Draws a two-state button by hand and lets code set its state silently. The base class's checked
 * flag is the only state: a click flips it there, setValue writes it, and paintEvent reads it to
 * choose a picture or the drawn box.
 */
#include "platform/Toggle.h"
#include <QPainter>
#include <QPainterPath>

namespace platform {

Toggle::Toggle(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void Toggle::setValue(bool on)
{
    // toggled() is held back along with clicked(). The earlier blocking state is put back
    // afterwards, so a caller that had already blocked the signals keeps them blocked.
    const bool blocked = blockSignals(true);
    setChecked(on);
    blockSignals(blocked);
    update();
}

void Toggle::setPictures(const QPixmap& up, const QPixmap& down)
{
    m_up = up;
    m_down = down;
    update();
}

void Toggle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Only the picture of the current state counts: with just the up picture set, the toggle shows
    // it while off and the drawn box while on.
    const QPixmap& pic = isChecked() ? m_down : m_up;
    if (!pic.isNull()) {
        p.drawPixmap(rect(), pic);
    } else {
        const QRectF box = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
        p.setPen(QPen(QColor(255, 255, 255, isEnabled() ? 230 : 110), 2));
        p.setBrush(isChecked() ? QColor(232, 90, 48) : QColor(255, 255, 255, 40));
        p.drawRoundedRect(box, 5, 5);
        if (isChecked()) {
            QPainterPath tick;
            tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
            tick.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.72);
            tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
            p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(255, 255, 255, 160), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

} // namespace platform
