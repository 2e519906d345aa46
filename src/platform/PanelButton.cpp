#include "platform/PanelButton.h"
#include <QMouseEvent>
#include <QPainter>

namespace platform {

PanelButton::PanelButton(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PanelButton::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void PanelButton::setBackColor(const QColor& c)
{
    m_back = c;
    update();
}

void PanelButton::setForeColor(const QColor& c)
{
    m_fore = c;
    update();
}

void PanelButton::setEnabledFlag(bool on)
{
    m_enabled = on;
    update();
}

void PanelButton::setBevel(Bevel b)
{
    m_bevel = b;
    update();
}

void PanelButton::setPicture(const QPixmap& pm)
{
    m_picture = pm;
    update();
}

void PanelButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_back);
    if (!m_picture.isNull()) {
        p.drawPixmap(r, m_picture);
    } else if (m_bevel == Bevel::Raised) {
        // Outer light/dark edge, then an inner one: the raised look of a 3-D panel.
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(QColor(160, 160, 160));
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    } else {
        p.setPen(QColor(160, 160, 160));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // The caption keeps its own line breaks; CR LF and a lone LF both start a new line.
    QString text = m_caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    p.setPen(m_enabled ? m_fore : disabledCaptionColour());
    p.setFont(font());
    QRect tr = r.adjusted(2, 2, -2, -2);
    if (m_bevel == Bevel::Flat) tr.translate(1, 1);
    p.drawText(tr, Qt::AlignCenter, text);
}

void PanelButton::mousePressEvent(QMouseEvent* e)
{
    if (!m_down) m_bevelBeforePress = m_bevel;
    m_down = true;
    if (m_enabled) setBevel(Bevel::Flat);
    emit mouseDown(e->button());
}

void PanelButton::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasDown = m_down;
    m_down = false;
    // A flat panel stays flat: the pressed look lasts only while the button is held.
    if (m_enabled && wasDown) setBevel(m_bevelBeforePress);
    emit mouseUp(e->button());
    if (wasDown && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

} // namespace platform
