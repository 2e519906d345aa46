#pragma once
// A plain rectangle that holds or decorates other controls: an optional fill colour, an optional
// border drawn inside its edges, an optional picture drawn at its top-left corner, and a click.
// It stands in for picture boxes, flat panels, framed panels and rectangle shapes. A panel that only
// draws a border lets the mouse through to what lies under it.
#include "platform/LeftClick.h"
#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace platform {

class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    QColor backColor() const { return m_back; }
    void setBackColor(const QColor& c);          // invalid: no fill (transparent)
    void setBorder(const QColor& c, int width);  // width 0: no border
    QColor borderColor() const { return m_border; }
    int borderWidth() const { return m_borderWidth; }

    const QPixmap& picture() const { return m_picture; }
    void setPicture(const QPixmap& pm);
    void clearPicture() { setPicture(QPixmap()); }

    // A shape draws only its border and never takes the mouse.
    void setShapeOnly(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QColor m_back;
    QColor m_border;
    int m_borderWidth = 0;
    QPixmap m_picture;
    LeftClick m_click;
};

} // namespace platform
