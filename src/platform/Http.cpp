#include "platform/Http.h"
#include "platform/Clock.h"
#include "platform/FormPresses.h"
#include <QCoreApplication>
#include <QHash>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <curl/curl.h>
#include <sys/socket.h>
#include <algorithm>
#include <atomic>
#include <mutex>

namespace platform {
namespace {

std::optional<HttpLimits>& limitsOverride()
{
    static std::optional<HttpLimits> l;
    return l;
}

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A reply larger than this is refused rather than exhausting memory.
constexpr qsizetype kMaxReplyBytes = qsizetype(256) * 1024 * 1024;

// While a KeepConnections scope lives on a thread, its blocking requests (they run one at a time)
// go through one multi handle, whose connection pool keeps a connection the server left open for
// the next request. The pool and its connections go when the last scope ends.
struct KeptConnections {
    CURLM* multi = nullptr;
    int scopes = 0;
    bool inUse = false;   // a blocking request runs on it now
    ~KeptConnections()
    {
        if (multi) curl_multi_cleanup(multi);
    }
};

KeptConnections& keptConnections()
{
    thread_local KeptConnections kept;
    return kept;
}

} // namespace

HttpLimits CurrentHttpLimits() { return limitsOverride().value_or(HttpLimits{}); }
void SetHttpLimitsForTest(std::optional<HttpLimits> limits) { limitsOverride() = limits; }

ScopedHttpLimits::ScopedHttpLimits(const HttpLimits& limits) : m_previous(limitsOverride())
{
    limitsOverride() = limits;
}
ScopedHttpLimits::~ScopedHttpLimits() { limitsOverride() = m_previous; }

struct HttpPost::Impl {
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    bool keptMulti = false;   // multi belongs to the thread's kept connections
    curl_slist* headers = nullptr;
    bool added = false;
    bool done = false;
    HttpResult result;
    Mode mode = Mode::Blocking;
    HttpLimits limits;
    char errbuf[CURL_ERROR_SIZE] = {};

    // Phase watch of the blocking mode: name resolution, then connection, then inactivity while
    // sending or receiving, each against its own limit.
    std::int64_t started = 0;
    std::int64_t resolvedAt = -1;   // when the first socket was asked for: the name was resolved
    bool connected = false;
    std::int64_t lastActivity = 0;
    curl_off_t lastUp = -1, lastDown = -1;
    bool uploadDone = false;
    bool answered = false;           // a byte of an answer came in
    bool diedWhenKept = false;       // the kept connection closed without a byte of answer

    static size_t onWrite(char* data, size_t size, size_t n, void* user)
    {
        auto* self = static_cast<Impl*>(user);
        const size_t bytes = size * n;
        if (self->result.body.size() + qsizetype(bytes) > kMaxReplyBytes) return 0;  // aborts the transfer
        self->result.body.append(data, qsizetype(bytes));
        self->lastActivity = Tick();
        return bytes;
    }

    static size_t onHeader(char* data, size_t size, size_t n, void* user)
    {
        auto* self = static_cast<Impl*>(user);
        const size_t bytes = size * n;
        // Keep the reason phrase of the last status line ("HTTP/1.1 500 Internal Server Error").
        self->answered = true;
        QByteArray line(data, qsizetype(bytes));
        if (line.startsWith("HTTP/")) {
            line = line.trimmed();
            const qsizetype sp1 = line.indexOf(' ');
            const qsizetype sp2 = sp1 < 0 ? -1 : line.indexOf(' ', sp1 + 1);
            self->result.statusText = sp2 < 0 ? QString() : QString::fromUtf8(line.mid(sp2 + 1));
        }
        self->lastActivity = Tick();
        return bytes;
    }

    static int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
    {
        (void)dltotal;
        auto* self = static_cast<Impl*>(user);
        if (dlnow != self->lastDown || ulnow != self->lastUp) {
            self->lastDown = dlnow;
            self->lastUp = ulnow;
            self->lastActivity = Tick();
        }
        self->uploadDone = ultotal > 0 ? ulnow >= ultotal : true;
        return 0;
    }

    static curl_socket_t onOpenSocket(void* user, curlsocktype, curl_sockaddr* a)
    {
        auto* self = static_cast<Impl*>(user);
        // A request went out on a kept connection that then closed without a byte of answer: curl
        // would send it again on a new one. It fails instead, as on a connection of its own, so
        // the caller's attempts stay what they were and nothing reaches the server twice unasked.
        if (self->connected && !self->answered) {
            self->diedWhenKept = true;
            return CURL_SOCKET_BAD;
        }
        if (self->resolvedAt < 0) self->resolvedAt = Tick();
        return ::socket(a->family, a->socktype | SOCK_CLOEXEC, a->protocol);
    }

    static int onConnected(void* user, char*, char*, int, int)
    {
        auto* self = static_cast<Impl*>(user);
        // A kept connection opens no socket: resolving and connecting were done before.
        if (self->resolvedAt < 0) self->resolvedAt = Tick();
        self->connected = true;
        self->lastActivity = Tick();
        return CURL_PREREQFUNC_OK;
    }

    void fail(int code, const QString& text)
    {
        done = true;
        result.completed = false;
        result.errorCode = code;
        result.errorText = text;
    }

    void finishFromCurl(CURLcode rc)
    {
        done = true;
        if (diedWhenKept) {
            fail(int(CURLE_GOT_NOTHING), QStringLiteral("Empty reply from server"));
        } else if (rc == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            result.completed = true;
            result.status = status;
        } else {
            QString text = QString::fromUtf8(errbuf).trimmed();
            if (text.isEmpty()) text = QString::fromUtf8(curl_easy_strerror(rc));
            fail(int(rc), text);
        }
    }

    void timedOut(const QString& phase, std::int64_t ms)
    {
        fail(int(CURLE_OPERATION_TIMEDOUT), QStringLiteral("%1 timed out after %2 milliseconds").arg(phase).arg(ms));
    }

    // The blocking client's phase time-outs: resolving the name and connecting each have their
    // limit; once connected, a pause longer than the send or receive limit ends the attempt.
    bool watchdogTripped()
    {
        if (mode != Mode::Blocking) return false;
        const std::int64_t now = Tick();
        // A reply that keeps trickling in never pauses long enough for the limits below.
        if (now - started > limits.attemptMs) {
            timedOut(QStringLiteral("Transfer"), now - started);
            return true;
        }
        if (resolvedAt < 0) {
            if (now - started <= limits.resolveMs) return false;
            timedOut(QStringLiteral("Resolving"), now - started);
            return true;
        }
        if (!connected) {
            curl_off_t tcp = 0;
            if (curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &tcp) != CURLE_OK || tcp <= 0) {
                if (now - resolvedAt <= limits.connectMs) return false;
                timedOut(QStringLiteral("Connection"), now - resolvedAt);
                return true;
            }
            // Between the connection and the request (a TLS handshake): curl's own limit applies.
            return false;
        }
        const int limit = uploadDone ? limits.receiveMs : limits.sendMs;
        const std::int64_t idle = Tick() - lastActivity;
        if (idle <= limit) return false;
        fail(int(CURLE_OPERATION_TIMEDOUT),
             QStringLiteral("Operation timed out after %1 milliseconds with %2 bytes received")
                 .arg(idle)
                 .arg(result.body.size()));
        return true;
    }
};

namespace {
std::atomic<int> g_requestsInFlight{0};
}

int RequestsInFlight() { return g_requestsInFlight.load(); }

HttpPost::HttpPost(const QString& url, const QByteArray& body, const HttpLimits& limits, Mode mode)
    : d(std::make_unique<Impl>())
{
    ++g_requestsInFlight;
    // A request made while a press is handled is that press's change to the shop: the press rule
    // lets no later press of its burst act on what the answer shows.
    if (const QCoreApplication* app = QCoreApplication::instance(); app && QThread::currentThread() == app->thread())
        RequestSending();
    globalInit();
    d->mode = mode;
    d->limits = limits;
    d->started = d->lastActivity = Tick();
    d->easy = curl_easy_init();
    KeptConnections& kept = keptConnections();
    if (mode == Mode::Blocking && kept.scopes > 0 && !kept.inUse) {
        if (!kept.multi) kept.multi = curl_multi_init();
        d->multi = kept.multi;
        d->keptMulti = kept.inUse = d->multi != nullptr;
    } else {
        d->multi = curl_multi_init();
    }
    if (!d->easy || !d->multi) {
        d->fail(int(CURLE_FAILED_INIT), QStringLiteral("The request object could not be created"));
        return;
    }
    CURL* e = d->easy;
    const QByteArray u = url.toUtf8();
    curl_easy_setopt(e, CURLOPT_URL, u.constData());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, d->errbuf);
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.constData());
    // Exactly the two headers the server expects; curl's own Accept and Expect are removed.
    d->headers = curl_slist_append(d->headers, "Content-Type: application/x-www-form-urlencoded");
    d->headers = curl_slist_append(d->headers, "User-Agent: Firefox 3.6.4");
    d->headers = curl_slist_append(d->headers, "Accept:");
    d->headers = curl_slist_append(d->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, d->headers);
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, but never from https down to plain http: the body holds the password.
    const bool secure = url.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    // Dropping a request whose name is still being resolved must not wait for the resolver to give
    // up (that would hold the window past its time-out): the lookup is left to end on its own.
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    // Straight to the shop's server, as the original client went: no proxy from the environment.
    curl_easy_setopt(e, CURLOPT_PROXY, "");
    // Certificates are checked (curl's default, kept explicit).
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Blocking: resolution and connection are watched one by one (see watchdogTripped); curl's own
    // limit over both, TLS handshake included, is their sum. Pumping: the caller's wait is the only
    // limit, so curl's must not end the transfer first (it would add an error of its own).
    const long connectMs = mode == Mode::Blocking
                               ? long(std::max(1, limits.resolveMs + limits.connectMs))
                               : long(std::max(1, limits.waitMs)) + 60000L;
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, d.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, d.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Impl::onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, d.get());
    curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, &Impl::onOpenSocket);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, d.get());
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &Impl::onConnected);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, d.get());
    if (curl_multi_add_handle(d->multi, e) != CURLM_OK) {
        d->fail(int(CURLE_FAILED_INIT), QStringLiteral("The request could not be sent"));
        return;
    }
    d->added = true;
    step(0);
}

HttpPost::~HttpPost()
{
    --g_requestsInFlight;
    // A transfer dropped before its end takes its connection with it; a completed one leaves the
    // connection in the kept pool when the server keeps it open.
    if (d->added) curl_multi_remove_handle(d->multi, d->easy);
    if (d->easy) curl_easy_cleanup(d->easy);
    if (d->keptMulti) keptConnections().inUse = false;
    else if (d->multi) curl_multi_cleanup(d->multi);
    if (d->headers) curl_slist_free_all(d->headers);
}

bool HttpPost::step(int waitMs)
{
    if (d->done) return true;
    int running = 0;
    if (curl_multi_perform(d->multi, &running) != CURLM_OK) {
        d->fail(int(CURLE_FAILED_INIT), QStringLiteral("The transfer could not be driven"));
        return true;
    }
    int queued = 0;
    while (CURLMsg* m = curl_multi_info_read(d->multi, &queued)) {
        if (m->msg == CURLMSG_DONE && m->easy_handle == d->easy) {
            d->finishFromCurl(m->data.result);
            return true;
        }
    }
    if (d->watchdogTripped()) return true;
    if (waitMs > 0) curl_multi_poll(d->multi, nullptr, 0, waitMs, nullptr);
    return false;
}

bool HttpPost::finished() const { return d->done; }
const HttpResult& HttpPost::result() const { return d->result; }

KeepConnections::KeepConnections() { ++keptConnections().scopes; }

KeepConnections::~KeepConnections()
{
    KeptConnections& kept = keptConnections();
    if (--kept.scopes > 0 || kept.inUse || !kept.multi) return;
    curl_multi_cleanup(kept.multi);
    kept.multi = nullptr;
}

HttpResult PostBlocking(const QString& url, const QByteArray& body, const HttpLimits& limits)
{
    HttpPost post(url, body, limits, HttpPost::Mode::Blocking);
    while (!post.step(10)) {
    }
    return post.result();
}

namespace NoAnswerThisTurn {
namespace {

struct Turn {
    QHash<QString, HttpResult> failed;       // by server
    QHash<QString, std::int64_t> pageWait;   // by server: what its error pages cost this turn
    std::uint64_t generation = 0;            // a reset queued for an earlier turn leaves a later one alone
};

Turn& turn()
{
    static Turn t;
    return t;
}

bool onUiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QString serverOf(const QString& url)
{
    const QUrl u(url);
    const QString scheme = u.scheme().toLower();
    const int defaultPort = scheme == QStringLiteral("https") ? 443 : 80;
    return scheme + QStringLiteral("://") + u.host().toLower() + QLatin1Char(':') + QString::number(u.port(defaultPort));
}

// The first note of a turn queues its end: the first queued event that runs ends the turn, as the
// event loop (or a wait that lets window events run) has control again, and the next request tries
// the server afresh.
void startTurn(Turn& t)
{
    if (!t.failed.isEmpty() || !t.pageWait.isEmpty()) return;
    const std::uint64_t generation = ++t.generation;
    QTimer::singleShot(0, QCoreApplication::instance(), [generation] {
        if (turn().generation != generation) return;
        turn().failed.clear();
        turn().pageWait.clear();
    });
}

} // namespace

void note(const QString& url, const HttpResult& failure)
{
    if (!onUiThread()) return;
    Turn& t = turn();
    startTurn(t);
    t.failed.insert(serverOf(url), failure);
}

bool notePage(const QString& url, const HttpResult& page, std::int64_t waitedMs, std::int64_t slowMs)
{
    if (!onUiThread()) return false;
    Turn& t = turn();
    startTurn(t);
    std::int64_t& waited = t.pageWait[serverOf(url)];
    waited += std::max<std::int64_t>(0, waitedMs);
    if (waited < slowMs) return false;
    HttpResult failure = page;
    failure.completed = false;
    failure.errorText = (QString::number(page.status) + QLatin1Char(' ') + page.statusText).trimmed() +
                        QStringLiteral(", 오류 페이지에 모두 %1ms 걸림").arg(waited);
    t.failed.insert(serverOf(url), failure);
    return true;
}

std::optional<HttpResult> known(const QString& url)
{
    if (!onUiThread()) return std::nullopt;
    const auto it = turn().failed.constFind(serverOf(url));
    if (it == turn().failed.cend()) return std::nullopt;
    return *it;
}

void clear()
{
    ++turn().generation;
    turn().failed.clear();
    turn().pageWait.clear();
}

} // namespace NoAnswerThisTurn

} // namespace platform
