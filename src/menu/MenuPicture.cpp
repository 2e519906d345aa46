/*
 * Turns a menu number or a skin file name into a picture from the folders kept in StartUp, looking
 * for the file before loading it, with a placeholder or a null pixmap to fall back on.
 */
#include "menu/MenuPicture.h"
#include "core/StartUp.h"
#include "core/lib_PngGDI.h"
#include <QFile>
#include <QLabel>

namespace menu {

void ShowMenuPicture(QLabel* image, const QString& number, const QPixmap& placeholder)
{
    if (!image) return;
    const bool plain = !number.isEmpty() && !number.contains(QLatin1Char('/')) && !number.contains(QLatin1Char('\\')) &&
                       !number.contains(QStringLiteral(".."));
    const QString path = StartUp::g_MenuImgFolder + QStringLiteral("/") + number + QStringLiteral(".png");
    if (plain && QFile::exists(path)) {
        try {
            lib_PngGDI::SetImageFromFile(path, image);
            // Leaving here skips the placeholder, which the other paths reach, the one through the
            // exception included.
            return;
        } catch (...) {
            // A picture that cannot be read shows the placeholder like a missing one.
        }
    }
    image->setPixmap(placeholder);
}

QPixmap SkinPicture(const QString& file)
{
    const QString path = StartUp::g_SkinFolder + file;
    if (!QFile::exists(path)) return {};
    QPixmap pm;
    pm.load(path);
    return pm;
}

} // namespace menu
