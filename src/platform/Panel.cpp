/*
 * Setters store the look and schedule a repaint; paintEvent then layers fill, picture and border,
 * so the border stays on top. Press and release both go through m_click, whose verdict on the
 * release decides whether clicked() is emitted.
 */
#include "platform/Panel.h"
#include <QMouseEvent>
#include <QPainter>

namespace platform {

Panel::Panel(QWidget* parent) : QWidget(parent) {}

void Panel::setBackColor(const QColor& c)
{
    m_back = c;
    update();
}

void Panel::setBorder(const QColor& c, int width)
{
    m_border = c;
    // A negative width is stored as 0, which paintEvent draws as no border.
    m_borderWidth = width < 0 ? 0 : width;
    update();
}

void Panel::setPicture(const QPixmap& pm)
{
    m_picture = pm;
    update();
}

void Panel::setShapeOnly(bool on) { setAttribute(Qt::WA_TransparentForMouseEvents, on); }

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_back.isValid()) p.fillRect(rect(), m_back);
    if (!m_picture.isNull()) p.drawPixmap(0, 0, m_picture);
    if (m_borderWidth > 0 && m_border.isValid()) {
        const int w = m_borderWidth;
        // Four strips lie inside the edges: 100 wide with w = 3, the right one covers x 97 to 99.
        p.fillRect(0, 0, width(), w, m_border);
        p.fillRect(0, height() - w, width(), w, m_border);
        p.fillRect(0, 0, w, height(), m_border);
        p.fillRect(width() - w, 0, w, height(), m_border);
    }
}

void Panel::mousePressEvent(QMouseEvent* e)
{
    m_click.press(e);
    e->accept();
}

void Panel::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (m_click.release(e, rect())) emit clicked();
}

} // namespace platform
