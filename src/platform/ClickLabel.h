#pragma once
// A transparent label that reports a click (press and release of the left button on it).
#include "platform/LeftClick.h"
#include <QLabel>

namespace platform {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    LeftClick m_click;
};

} // namespace platform
