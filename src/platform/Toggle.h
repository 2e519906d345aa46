#pragma once
// An on/off picture toggle: a click flips it and emits clicked(); setting the value from code
// does not. Shows its "down" picture while on and its "up" picture while off; without pictures it
// draws a plain box with a check mark.
#include <QAbstractButton>
#include <QPixmap>

namespace platform {

class Toggle : public QAbstractButton {
    Q_OBJECT
public:
    explicit Toggle(QWidget* parent = nullptr);

    bool value() const { return isChecked(); }
    // Sets the shown state without raising clicked().
    void setValue(bool on);

    void setPictures(const QPixmap& up, const QPixmap& down);
    const QPixmap& pictureUp() const { return m_up; }
    const QPixmap& pictureDown() const { return m_down; }

    QSize sizeHint() const override { return QSize(29, 29); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_up, m_down;
};

} // namespace platform
