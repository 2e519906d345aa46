#pragma once
// An image list: pictures addressed 1..count, and the picture height it gives the lists bound to it.
#include <QPixmap>
#include <vector>

namespace platform {

class ImageList {
public:
    void clear() { m_images.clear(); }
    void add(const QPixmap& pm) { m_images.push_back(pm); }
    int count() const { return int(m_images.size()); }
    // Picture i (1-based); a missing picture raises RunError 35600 "Index out of bounds".
    const QPixmap& image(int i) const;
    int imageHeight() const { return m_height; }
    void setImageHeight(int h) { m_height = h; }

private:
    std::vector<QPixmap> m_images;
    int m_height = 16;
};

} // namespace platform
