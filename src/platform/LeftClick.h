#pragma once
// A left click on a widget: the left button pressed on it and let go over it.
#include <QMouseEvent>
#include <QRect>

namespace platform {

class LeftClick {
public:
    void press(const QMouseEvent* e) { m_down = e->button() == Qt::LeftButton; }
    // Whether this release ends a click inside the widget's rectangle.
    bool release(const QMouseEvent* e, const QRect& area)
    {
        const bool was = m_down;
        m_down = false;
        return was && e->button() == Qt::LeftButton && area.contains(e->position().toPoint());
    }

private:
    bool m_down = false;
};

} // namespace platform
