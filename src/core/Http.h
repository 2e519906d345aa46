#pragma once
// Every exchange with the shop's web server: one POST of a form body, answered by a text.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace lib_misc {

// Blocks (no window events) until a reply; up to three attempts; "" when none produced a reply.
// The body of any HTTP status is the reply. Once a server gave no answer, further calls to it are
// not sent until window events run again (see platform::NoAnswerThisTurn): each gives "" at once
// and writes one "<보내지 않음>" line to "_XmlHttp", where the attempts are logged.
QString GetWinHttp(const QString& url, const QString& body);
// The same exchange with one attempt only, for a request that must never reach the server twice
// (money, points): the body of a complete reply with status 200, std::nullopt otherwise. Logs as
// GetWinHttp does.
std::optional<QString> GetWinHttpOnce(const QString& url, const QString& body);
// Waits while letting window events run; "" after the time-out or when the transfer failed.
QString GetXmlHttp(const QString& url, const QString& body);
// The same exchange for replies where an empty body is a real answer (an empty list): the body of
// a complete reply with status 200, std::nullopt when none came in time, the transfer failed or
// the server answered with another status. Logs exactly as GetXmlHttp does. `received`, when
// given, gets what GetXmlHttp would return (the body of any complete reply, whatever its status),
// for the caller's reply line.
std::optional<QString> GetXmlHttpAnswer(const QString& url, const QString& body, QString* received = nullptr);

} // namespace lib_misc

using Params = std::vector<std::pair<QString, QString>>;

// "ID=" + id + "&PassWord=" + password, then "&" + name + "=" + value per parameter. Every name and
// value has its "%" and "&" percent-encoded (and nothing else), so a typed "&" cannot split a field
// or inject another one; "+", "=", Korean text and the escaping markers go out as they are.
QString RequestEnvelope(const QString& id, const QString& password, const Params& params = {});
// The same with the logged-in shop's credentials.
QString RequestEnvelope(const Params& params = {});

// The text of a request for a log line: the value of every "PassWord=" field of a body (or of a
// URL + "?" + body) shows "****". Every line that logs a request body goes through this.
QString MaskPassword(const QString& text);

// The two lines written around a request. The request line: label + " ... " + URL + body, with "?"
// between URL and body where the request's caller puts one, the password masked. The reply line:
// label + " ... ResponseStr:" + CR LF + reply. The label is the procedure's name with its argument
// or phase in brackets, such as "Load_포장(1)".
QString RequestLogLine(const QString& label, const QString& url, const QString& body, bool questionMark);
QString ReplyLogLine(const QString& label, const QString& reply);

// One logged request to the shop's server: the request line (no "?"), GetXmlHttp of the logged-in
// shop's envelope of `params` to g_BaseUrl + `path`, then the reply line in "_XmlHttp".
QString PostLogged(const QString& label, const QString& path, const Params& params);
// The same for a request whose empty reply is a real answer (nobody found): the body of a complete
// reply with status 200, std::nullopt when none came (GetXmlHttpAnswer). The reply line shows what
// came, whatever its status.
std::optional<QString> PostLoggedAnswer(const QString& label, const QString& path, const Params& params);
// The same through GetWinHttpOnce: one bounded attempt, "" when no complete reply with status 200
// came.
QString PostLoggedOnce(const QString& label, const QString& path, const Params& params);
