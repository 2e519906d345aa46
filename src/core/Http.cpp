#include "core/Http.h"
#include "core/StartUp.h"

// Placeholder bodies until the transports land.
namespace lib_misc {
QString GetWinHttp(const QString&, const QString&) { return QString(); }
QString GetXmlHttp(const QString&, const QString&) { return QString(); }
} // namespace lib_misc

QString RequestEnvelope(const QString& id, const QString& password, const Params& params)
{
    QString s = QStringLiteral("ID=") + id + QStringLiteral("&PassWord=") + password;
    for (const auto& [n, v] : params) s += QLatin1Char('&') + n + QLatin1Char('=') + v;
    return s;
}

QString RequestEnvelope(const Params& params) { return RequestEnvelope(StartUp::g_ShopID, StartUp::g_Password, params); }
