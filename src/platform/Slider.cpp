/*
 * Relays QSlider's valueChanged as Change, during a drag too, so setting the position it already
 * has raises nothing.
 */
#include "platform/Slider.h"

namespace platform {

Slider::Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
    setTracking(true);
    connect(this, &QSlider::valueChanged, this, [this](int) { emit Change(); });
}

bool Slider::setPosition(int value)
{
    if (value < minimum() || value > maximum()) return false;
    setValue(value);
    return true;
}

} // namespace platform
