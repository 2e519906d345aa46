#pragma once
// A horizontal slider with a whole-number position between a minimum and a maximum, moved by arrow
// keys (small change) and Page keys or a click beside the knob (large change). Change is raised
// whenever the position changes, by the user or by code.
#include <QSlider>

namespace platform {

class Slider : public QSlider {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

    void setRange(int min, int max) { QSlider::setRange(min, max); }
    void setSmallChange(int step) { setSingleStep(step); }
    void setLargeChange(int step) { setPageStep(step); }
    int smallChange() const { return singleStep(); }
    int largeChange() const { return pageStep(); }

    // Sets the position; false, leaving it where it was, for a value outside the range (the
    // control refuses it rather than pinning it to an end).
    bool setPosition(int value);
    int position() const { return value(); }

signals:
    void Change();
};

} // namespace platform
