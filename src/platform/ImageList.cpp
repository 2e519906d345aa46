/*
 * Looks up a picture by its 1-based number, so picture 1 is element 0.
 */
#include "platform/ImageList.h"
#include "platform/RunError.h"

namespace platform {

const QPixmap& ImageList::image(int i) const
{
    if (i < 1 || i > count()) throw RunError(35600, QStringLiteral("Index out of bounds"));
    return m_images[std::size_t(i - 1)];
}

} // namespace platform
