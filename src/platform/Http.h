#pragma once
// The HTTP layer under the two request routines: one POST of a form body over libcurl, sent with
// exactly the console's two headers, answered by the body of whatever status came back.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

// How long a request may take. The blocking transport bounds each phase of an attempt; the
// message-pumping one bounds the whole exchange and looks at it every pollMs.
struct HttpLimits {
    int resolveMs = 10000;   // blocking: name resolution
    int connectMs = 10000;   // blocking: connection, counted from the resolved name
    int sendMs = 10000;      // blocking: longest pause while the body goes out
    int receiveMs = 10000;   // blocking: longest pause while waiting for or reading the reply
    int attemptMs = 60000;   // blocking: the whole attempt, however steadily a reply trickles in
    // Blocking: error pages of one server that kept the window waiting this long in one turn, all
    // told, count as no answer (see NoAnswerThisTurn). A gateway's time-out page comes only after
    // the gateway waited; the shop's own error pages come at once. An error page ends its
    // request's attempts, so a turn's error pages cost under this plus the one page that reached
    // it (at most one attempt's wait); kept under receiveMs, that is less than a server that does
    // not answer at all costs (three attempts).
    int slowPagesMs = 2000;
    int waitMs = 10000;      // message-pumping: the whole exchange
    int pollMs = 10;         // message-pumping: the wait between two looks
};

// The limits in force: the defaults above unless a test set others.
HttpLimits CurrentHttpLimits();
// Tests shorten the limits; std::nullopt restores the defaults.
void SetHttpLimitsForTest(std::optional<HttpLimits> limits);

// Sets limits for a scope and restores the previous ones afterwards.
class ScopedHttpLimits {
public:
    explicit ScopedHttpLimits(const HttpLimits& limits);
    ~ScopedHttpLimits();
    ScopedHttpLimits(const ScopedHttpLimits&) = delete;
    ScopedHttpLimits& operator=(const ScopedHttpLimits&) = delete;
private:
    std::optional<HttpLimits> m_previous;
};

struct HttpResult {
    bool completed = false;  // a whole response arrived (any status)
    long status = 0;         // HTTP status of the final response
    QString statusText;      // its reason phrase, e.g. "Internal Server Error"
    QByteArray body;         // the response body as received
    int errorCode = 0;       // when not completed: curl's error number
    QString errorText;       // when not completed: what went wrong
};

// One POST in flight. Creating it starts the transfer; step() moves it along; destroying it drops
// the transfer, and with an unfinished one its connection. Inside a KeepConnections scope, a
// blocking request reuses a connection the server kept open after the previous one; nothing else
// is shared between two requests.
class HttpPost {
public:
    enum class Mode {
        Blocking,  // resolve/connect/send/receive limits apply per phase, as a blocking client's do
        Pumping,   // only the caller's overall wait applies
    };
    HttpPost(const QString& url, const QByteArray& body, const HttpLimits& limits, Mode mode);
    ~HttpPost();
    HttpPost(const HttpPost&) = delete;
    HttpPost& operator=(const HttpPost&) = delete;

    // Does the work that is ready, then waits up to waitMs for the sockets (0: no wait). True once
    // the transfer has ended, completed or failed.
    bool step(int waitMs = 0);
    bool finished() const;
    const HttpResult& result() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// For its lifetime, the blocking requests of the calling thread keep a connection the server leaves
// open (HTTP/1.1 keep-alive) for the next one: a poll's requests then cost one connection, not one
// each. Attempts, limits and failures are those of a fresh connection; a transfer that failed or
// was dropped takes its connection with it. The kept connections close when the last scope ends.
class KeepConnections {
public:
    KeepConnections();
    ~KeepConnections();
    KeepConnections(const KeepConnections&) = delete;
    KeepConnections& operator=(const KeepConnections&) = delete;
};

// Runs one POST to its end on the calling thread, letting no window events run.
HttpResult PostBlocking(const QString& url, const QByteArray& body, const HttpLimits& limits);

// How many requests are in flight now, on any thread. Safe to ask from any thread, also while the
// one that sends is held inside a blocking request.
int RequestsInFlight();

// A server that gave no answer to a blocking request (every attempt timed out, was refused or
// dropped), or whose error pages kept the window waiting long (a gateway's time-out pages), is not
// asked again by another blocking request until the window events run once more: one hanging
// server costs a poll one request's wait, not the waits of all of its requests. A server is its
// scheme, host and port. Kept for the UI thread only; other threads never skip.
namespace NoAnswerThisTurn {
// Notes the failure that ended the last attempt of a request to url's server.
void note(const QString& url, const HttpResult& failure);
// Adds the wait of an error page (a complete reply with a status other than 200) from url's server
// to what its error pages cost this turn; once that reaches slowMs, the server is noted as without
// answer. True when it is.
bool notePage(const QString& url, const HttpResult& page, std::int64_t waitedMs, std::int64_t slowMs);
// The failure noted for url's server since control last returned to the event loop, if any.
std::optional<HttpResult> known(const QString& url);
// Forgets every noted server (control returned to the event loop; tests between cases).
void clear();
} // namespace NoAnswerThisTurn

} // namespace platform
