/*
 * Turns a press and release into clicked through one LeftClick, accepting both so neither travels
 * to the parent.
 */
#include "platform/ClickLabel.h"
#include <QMouseEvent>

namespace platform {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    m_click.press(e);
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (m_click.release(e, rect())) emit clicked();
}

} // namespace platform
