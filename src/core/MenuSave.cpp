#include "core/MenuSave.h"
#include "core/ErrorScope.h"
#include "core/Http.h"
#include "core/Log.h"
#include "core/StartUp.h"

namespace lib_misc {

bool Save_메뉴(int orderNumber, const MenuLineText& menu)
{
    bool saved = false;
    ErrorScope eh(QStringLiteral("lib_misc"), QStringLiteral("Save_메뉴"));
    eh.on(1, [&] {
        const QString label = QStringLiteral("Save_메뉴()");
        const QString url = StartUp::g_BaseUrl + QStringLiteral("/vbPHP/tomenuorderEdit.php");
        const QString body = RequestEnvelope(
            {{QStringLiteral("tonum"), QString::number(orderNumber)}, {QStringLiteral("menu"), lib_MenuAdd::QelEncodeAA(menu)}});
        WriteLog(RequestLogLine(label, url, body, false));
        const QString reply = GetXmlHttp(url, body);
        WriteLog(ReplyLogLine(label, reply), QStringLiteral("_XmlHttp"));
        saved = reply.contains(QStringLiteral("성공"));
    });
    return saved;
}

} // namespace lib_misc
