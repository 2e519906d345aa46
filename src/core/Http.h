#pragma once
// Every exchange with the shop's web server: one POST of a form body, answered by a text.
#include <QString>
#include <utility>
#include <vector>

namespace lib_misc {

// Blocks (no window events) until a reply; up to three attempts; "" when none produced a reply.
QString GetWinHttp(const QString& url, const QString& body);
// Waits while letting window events run; "" after the time-out.
QString GetXmlHttp(const QString& url, const QString& body);

} // namespace lib_misc

using Params = std::vector<std::pair<QString, QString>>;

// "ID=" + id + "&PassWord=" + password, then "&" + name + "=" + value per parameter.
QString RequestEnvelope(const QString& id, const QString& password, const Params& params = {});
// The same with the logged-in shop's credentials.
QString RequestEnvelope(const Params& params = {});
