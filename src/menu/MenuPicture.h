#pragma once
// The picture of a menu item in an image control: the item's number + ".png" in the menu picture
// folder, or the placeholder. The picker's tiles and the item popups show it by the same rule.
#include <QPixmap>
#include <QString>

class QLabel;

namespace menu {

// A number that is not a plain file name ("/", "\", "..", or empty) gets the placeholder without
// touching the disk; so does a file that is missing or cannot be read as a picture.
void ShowMenuPicture(QLabel* image, const QString& number, const QPixmap& placeholder);
// A skin picture of the menu windows ("/0501.gif") from the skin folder; a null picture when it is
// missing or cannot be read, so the window draws its plain backdrop.
QPixmap SkinPicture(const QString& file);

} // namespace menu
