#include "core/Http.h"
#include "core/ErrorScope.h"
#include "core/Log.h"
#include "core/StartUp.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include <exception>
#include <memory>
#include <optional>

namespace {

QString elapsedSince(std::int64_t start) { return QString::number(platform::Tick() - start); }

// What a transfer brought, told apart once for every caller: only status 200 is an answer.
lib_misc::Exchange exchangeOf(const std::optional<platform::HttpResult>& r)
{
    lib_misc::Exchange e;
    if (!r || !r->completed) return e;
    e.received = QString::fromUtf8(r->body);
    e.status = r->status;
    if (r->status == 200) e.answer = e.received;
    return e;
}

} // namespace

namespace lib_misc {

namespace {

// The attempts of a blocking exchange, up to `attempts`, each sending the body makeBody() gives as
// it goes out: the whole response of the first that got one (any status), nothing when none did or
// when makeBody gave no body (no attempt goes out after that).
std::optional<platform::HttpResult> attemptsOf(const QString& url, const std::function<std::optional<QString>()>& makeBody,
                                               int attempts)
{
    const platform::HttpLimits limits = platform::CurrentHttpLimits();
    // The server gave no answer earlier in this turn: the request is not sent, and its log says
    // so in one line with the earlier failure, rather than claiming attempts that never were.
    if (const std::optional<platform::HttpResult> unanswered = platform::NoAnswerThisTurn::known(url)) {
        if (const std::optional<QString> body = makeBody())
            WriteLog(QStringLiteral("GetWinHttp ... <보내지 않음>: 서버가 직전 요청에 응답하지 않음 (") + unanswered->errorText +
                         QStringLiteral("). ") + MaskPassword(url + QLatin1Char('?') + *body),
                     QStringLiteral("_XmlHttp"));
        return std::nullopt;
    }
    platform::HttpResult r;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const std::optional<QString> body = makeBody();
        if (!body) return std::nullopt;
        const QString logged = MaskPassword(url + QLatin1Char('?') + *body);
        const std::int64_t start = platform::Tick();
        // A failed attempt logs its error to the reply log, not to the main log.
        ErrorScope eh(QStringLiteral("lib_misc"), QStringLiteral("GetWinHttp"), ErrorScope::ToChannel("_XmlHttp"));
        eh.on(5, [&] {
            r = platform::PostBlocking(url, body->toUtf8(), limits);
            if (!r.completed) throw RunError(r.errorCode, r.errorText);
        });
        if (!eh.failed()) {
            if (r.status != 200) {
                const std::int64_t waited = platform::Tick() - start;
                WriteLog(QStringLiteral("GetWinHttp ... <실패> (") + QString::number(r.status) + QStringLiteral("): ") +
                             QString::number(waited) + QStringLiteral("ms 걸림. (") + r.statusText +
                             QStringLiteral(")\r\n") + logged,
                         QStringLiteral("_XmlHttp"));
                // A gateway's time-out page is a whole reply, yet it says the server did not
                // answer within the gateway's wait: error pages that held the window long count
                // as no answer for the rest of the turn, quick ones do not.
                platform::NoAnswerThisTurn::notePage(url, r, waited, limits.slowPagesMs);
            }
            return r;
        }
        WriteLog(QStringLiteral("GetWinHttp ... <실패2>: ") + elapsedSince(start) + QStringLiteral("ms 걸림. ") + logged,
                 QStringLiteral("_XmlHttp"));
        if (attempt < attempts) WriteLog(QStringLiteral("GetWinHttp ... 재시도"), QStringLiteral("_XmlHttp"));
    }
    if (!r.completed) platform::NoAnswerThisTurn::note(url, r);
    return std::nullopt;
}

// The blocking exchange, each attempt sending the body bodyNow() makes as it goes out. What bodyNow
// throws reaches the caller, and no attempt goes out after it.
std::optional<platform::HttpResult> blockingPost(const QString& url, const std::function<QString()>& bodyNow, int attempts)
{
    std::exception_ptr bodyFailed;
    const auto makeBody = [&]() -> std::optional<QString> {
        try {
            return bodyNow();
        } catch (...) {
            bodyFailed = std::current_exception();
            return std::nullopt;
        }
    };
    std::optional<platform::HttpResult> response;
    try {
        response = attemptsOf(url, makeBody, attempts);
    } catch (...) {
        // A failure of the exchange itself is no response.
    }
    if (bodyFailed) std::rethrow_exception(bodyFailed);
    return response;
}

} // namespace

Exchange ExchangeWinHttp(const QString& url, const QString& body, int attempts)
{
    return exchangeOf(blockingPost(url, [&body] { return body; }, attempts));
}

Exchange ExchangeWinHttp(const QString& url, const std::function<QString()>& bodyNow, int attempts)
{
    if (!bodyNow) return {};
    return exchangeOf(blockingPost(url, bodyNow, attempts));
}

QString GetWinHttp(const QString& url, const QString& body) { return ExchangeWinHttp(url, body).answer.value_or(QString()); }

std::optional<QString> GetWinHttpOnce(const QString& url, const QString& body) { return ExchangeWinHttp(url, body, 1).answer; }

namespace {

// One message-pumping exchange: the whole response when one came in time (any status), nothing
// when none did, or when `gone` said the one waiting for it has gone. Both public forms share it,
// so they log alike.
std::optional<platform::HttpResult> pumpedPost(const QString& url, const QString& body, const std::function<bool()>& gone)
{
    try {
        const platform::HttpLimits limits = platform::CurrentHttpLimits();
        const QString logged = MaskPassword(url + body);
        ErrorScope eh(QStringLiteral("lib_misc"), QStringLiteral("GetXmlHttp"));
        std::unique_ptr<platform::HttpPost> request;
        eh.on(2, [&] {
            request = std::make_unique<platform::HttpPost>(url, body.toUtf8(), limits, platform::HttpPost::Mode::Pumping);
        });
        const std::int64_t start = platform::Tick();
        bool completed = false;
        for (;;) {
            if (request && request->step(0)) {
                completed = request->result().completed;
                // A transfer that has already failed (refused, TLS, dropped) will never complete:
                // it ends now, through the time-out's lines, instead of waiting out the limit.
                if (!completed) eh.fail(4, request->result().errorCode, request->result().errorText);
                break;
            }
            if (!request) break;
            if (gone && gone()) {
                WriteLog(QStringLiteral("GetXmlHttp ... <중단>: 기다리던 창이 닫힘. ") + elapsedSince(start) +
                             QStringLiteral("ms 걸림. ") + logged,
                         QStringLiteral("_XmlHttp"));
                return std::nullopt;
            }
            if (platform::Tick() - start > limits.waitMs) break;
            platform::Delay(limits.pollMs);
        }
        if (completed) {
            const platform::HttpResult& r = request->result();
            if (r.status == 200)
                WriteLog(QStringLiteral("GetXmlHttp ... 성공: ") + elapsedSince(start) + QStringLiteral("ms 걸림. ") + logged,
                         QStringLiteral("_XmlHttp"));
            else  // an error page of the server: it answered, but not with an answer
                WriteLog(QStringLiteral("GetXmlHttp ... <실패> (") + QString::number(r.status) + QStringLiteral("): ") +
                             elapsedSince(start) + QStringLiteral("ms 걸림. (") + r.statusText + QStringLiteral(")\r\n") +
                             logged,
                         QStringLiteral("_XmlHttp"));
            return r;
        }
        WriteLog(QStringLiteral("LoopTimer_Timer ... 서버에서 데이터 취득 Timeout!"));
        WriteLog(QStringLiteral("GetXmlHttp ... <실패>: ") + elapsedSince(start) + QStringLiteral("ms 걸림. ") + logged,
                 QStringLiteral("_XmlHttp"));
    } catch (...) {
        // Nothing reaches the caller: no reply.
    }
    return std::nullopt;
}

} // namespace

Exchange ExchangeXmlHttp(const QString& url, const QString& body, const std::function<bool()>& gone)
{
    return exchangeOf(pumpedPost(url, body, gone));
}

QString GetXmlHttp(const QString& url, const QString& body) { return ExchangeXmlHttp(url, body).answer.value_or(QString()); }

std::optional<QString> GetXmlHttpAnswer(const QString& url, const QString& body, QString* received)
{
    Exchange e = ExchangeXmlHttp(url, body);
    if (received) *received = e.received;
    return std::move(e.answer);
}

} // namespace lib_misc

namespace {

QString escapeField(const QString& s)
{
    if (!s.contains(QLatin1Char('%')) && !s.contains(QLatin1Char('&'))) return s;
    QString out;
    out.reserve(s.size() + 8);
    for (QChar c : s) {
        if (c == QLatin1Char('%')) out += QStringLiteral("%25");
        else if (c == QLatin1Char('&')) out += QStringLiteral("%26");
        else out += c;
    }
    return out;
}

} // namespace

QString RequestEnvelope(const QString& id, const QString& password, const Params& params)
{
    QString s = QStringLiteral("ID=") + escapeField(id) + QStringLiteral("&PassWord=") + escapeField(password);
    for (const auto& [n, v] : params) s += QLatin1Char('&') + escapeField(n) + QLatin1Char('=') + escapeField(v);
    return s;
}

QString RequestEnvelope(const Params& params) { return RequestEnvelope(StartUp::g_ShopID, StartUp::g_Password, params); }

QString MaskPassword(const QString& text)
{
    static const QString key = QStringLiteral("PassWord=");
    QString out;
    qsizetype from = 0;
    for (qsizetype p = text.indexOf(key); p >= 0; p = text.indexOf(key, p + key.size())) {
        // Only a field name: at the start, or after "&" or "?".
        if (p > 0 && text[p - 1] != QLatin1Char('&') && text[p - 1] != QLatin1Char('?')) continue;
        const qsizetype valueStart = p + key.size();
        qsizetype valueEnd = text.indexOf(QLatin1Char('&'), valueStart);
        if (valueEnd < 0) valueEnd = text.size();
        out += QStringView(text).mid(from, valueStart - from);
        out += QStringLiteral("****");
        from = valueEnd;
        p = valueEnd - key.size();  // the search goes on after the value
    }
    if (from == 0) return text;
    out += QStringView(text).mid(from);
    return out;
}

QString RequestLogLine(const QString& label, const QString& url, const QString& body, bool questionMark)
{
    return MaskPassword(label + QStringLiteral(" ... ") + url + (questionMark ? QStringLiteral("?") : QString()) + body);
}

QString ReplyLogLine(const QString& label, const QString& reply)
{
    return label + QStringLiteral(" ... ResponseStr:\r\n") + reply;
}

QString ReplyLogLine(const QString& label, const lib_misc::Exchange& exchange)
{
    if (exchange.status == 0 || exchange.status == 200) return ReplyLogLine(label, exchange.received);
    return label + QStringLiteral(" ... ResponseStr (") + QString::number(exchange.status) + QStringLiteral("):\r\n") +
           exchange.received;
}

namespace {

// The request line, the exchange `send` makes, the reply line; the answer, std::nullopt for none.
template <class Send>
std::optional<QString> postLoggedWith(const QString& label, const QString& path, const Params& params, Send send)
{
    const QString url = StartUp::g_BaseUrl + path;
    const QString body = RequestEnvelope(params);
    lib_misc::WriteLog(RequestLogLine(label, url, body, false));
    lib_misc::Exchange e = send(url, body);
    lib_misc::WriteLog(ReplyLogLine(label, e), QStringLiteral("_XmlHttp"));
    return std::move(e.answer);
}

} // namespace

QString PostLogged(const QString& label, const QString& path, const Params& params, const std::function<bool()>& gone)
{
    return postLoggedWith(label, path, params, [&gone](const QString& url, const QString& body) {
               return lib_misc::ExchangeXmlHttp(url, body, gone);
           }).value_or(QString());
}

std::optional<QString> PostLoggedAnswer(const QString& label, const QString& path, const Params& params)
{
    return postLoggedWith(label, path, params, [](const QString& url, const QString& body) {
        return lib_misc::ExchangeXmlHttp(url, body);
    });
}

QString PostLoggedOnce(const QString& label, const QString& path, const Params& params)
{
    return postLoggedWith(label, path, params, [](const QString& url, const QString& body) {
               return lib_misc::ExchangeWinHttp(url, body, 1);
           }).value_or(QString());
}
