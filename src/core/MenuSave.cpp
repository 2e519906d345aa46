/*
 * Posts a takeout order's edited menu through PostLogged and judges success by the reply's text
 * alone.
 */
#include "core/MenuSave.h"
#include "core/ErrorScope.h"
#include "core/Http.h"

namespace lib_misc {

bool Save_메뉴(int orderNumber, const MenuLineText& menu)
{
    bool saved = false;
    ErrorScope eh(QStringLiteral("lib_misc"), QStringLiteral("Save_메뉴"));
    eh.on(1, [&] {
        const QString reply = PostLogged(
            QStringLiteral("Save_메뉴()"), QStringLiteral("/vbPHP/tomenuorderEdit.php"),
            {{QStringLiteral("tonum"), QString::number(orderNumber)}, {QStringLiteral("menu"), lib_MenuAdd::QelEncodeAA(menu)}});
        // No answer arrives as "", which cannot contain the word, so it gives false.
        saved = reply.contains(QStringLiteral("성공"));
    });
    return saved;
}

} // namespace lib_misc
