#pragma once
// Every exchange with the shop's web server: one POST of a form body, answered by a text.
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lib_misc {

// One exchange as it came back. A complete reply with status 200 is the only answer there is: an
// error page of the server (any other status), a time-out, a refused or cut-off transfer are all no
// answer, whatever body they carry. `received` and `status` say what came anyway, for the reply line.
struct Exchange {
    std::optional<QString> answer;  // the body of a complete reply with status 200
    QString received;               // the body of any complete reply, whatever its status
    long status = 0;                // its HTTP status; 0 when no complete reply came
};

// Blocks (no window events) until a reply; up to three attempts, and one attempt only when
// `attempts` is 1 (a request that must never reach the server twice: money, points). A reply with a
// status other than 200 ends the attempts and is logged as a failure. Once a server gave no answer,
// or its error pages held the window for the limits' slowPagesMs in all (a gateway's time-out pages),
// further calls to it are not sent until window events run again (see platform::NoAnswerThisTurn):
// each is no answer at once and writes one "<보내지 않음>" line to "_XmlHttp", where attempts are logged.
Exchange ExchangeWinHttp(const QString& url, const QString& body, int attempts = 3);
// The same with the body made afresh for every attempt as it goes out (`bodyNow`): a request whose
// body depends on the day (a poll's period) asks what it means when the attempt is sent, however
// long the attempts before it took. What bodyNow throws reaches the caller; no attempt follows it.
Exchange ExchangeWinHttp(const QString& url, const std::function<QString()>& bodyNow, int attempts = 3);
// Waits while letting window events run, up to the pumping limit. `gone`, when given, is asked at
// every look while the exchange waits: once it says the one waiting for the reply has gone (a
// window closed while its read waited), the exchange ends at once as no answer and logs so, and
// nobody is left to take its reply. Only the exchange handed it ends so: a request something else
// makes during the wait runs on.
Exchange ExchangeXmlHttp(const QString& url, const QString& body, const std::function<bool()>& gone = {});

// The answer of ExchangeWinHttp; "" for no answer (an error page included).
QString GetWinHttp(const QString& url, const QString& body);
// The answer of ExchangeWinHttp with one attempt; std::nullopt for no answer.
std::optional<QString> GetWinHttpOnce(const QString& url, const QString& body);
// The answer of ExchangeXmlHttp; "" for no answer (an error page included).
QString GetXmlHttp(const QString& url, const QString& body);
// The same for replies where an empty body is a real answer (an empty list): std::nullopt for no
// answer. `received`, when given, gets the body of any complete reply, for the caller's reply line.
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
// The reply line of an exchange: what came, and the status before the line break when it was an
// error page (label + " ... ResponseStr (500):" + CR LF + body), so the log shows why it counted as
// no answer.
QString ReplyLogLine(const QString& label, const lib_misc::Exchange& exchange);

// One logged request to the shop's server: the request line (no "?"), GetXmlHttp of the logged-in
// shop's envelope of `params` to g_BaseUrl + `path`, then the reply line in "_XmlHttp". "" for no
// answer, an error page included. `gone` ends the wait early, as ExchangeXmlHttp's does.
QString PostLogged(const QString& label, const QString& path, const Params& params,
                   const std::function<bool()>& gone = {});
// The same for a request whose empty reply is a real answer (nobody found): the body of a complete
// reply with status 200, std::nullopt when none came (GetXmlHttpAnswer).
std::optional<QString> PostLoggedAnswer(const QString& label, const QString& path, const Params& params);
// The same through GetWinHttpOnce: one bounded attempt, "" when no complete reply with status 200
// came.
QString PostLoggedOnce(const QString& label, const QString& path, const Params& params);
