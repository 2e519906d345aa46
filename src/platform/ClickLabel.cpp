#include "platform/ClickLabel.h"
#include <QMouseEvent>

namespace platform {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    m_down = e->button() == Qt::LeftButton;
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    const bool was = m_down;
    m_down = false;
    e->accept();
    if (was && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

} // namespace platform
