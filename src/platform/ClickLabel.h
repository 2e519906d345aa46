#pragma once
// A transparent label that reports a click (press and release of the left button on it).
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
    bool m_down = false;
};

} // namespace platform
