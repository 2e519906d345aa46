/*
 * Plays a web server by running each request through one path, State::serve: the request is copied
 * and recorded, waits if a hold is set for its path, gets its reply from pick, and is then
 * answered, delayed or broken off as that reply says. The server's threads and the test meet only
 * in State, whose mutex guards the routes, records and holds. All waiting is done on one condition
 * variable, so stop can end every wait at once before it joins the listening thread.
 * UnansweredPort is separate and uses bare sockets, since it must never accept.
 */
#include "support/FakeShopServer.h"
#include <httplib.h>
#include <QDir>
#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace fakeshop {

// ---- Request ----

QString Request::header(const QString& name) const
{
    // When a header was sent more than once, the first match in the list is returned.
    for (const auto& [k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0) return v;
    return QString();
}

// Tells a header sent with an empty value from one not sent at all, which header() gives back
// alike.
bool Request::hasHeader(const QString& name) const
{
    for (const auto& kv : headers)
        if (kv.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Since -1 marks a character that is no hex digit, callers test for >= 0 before they use the
    // value.
    return -1;
}

// PHP's urldecode: "+" is a blank, %XX the byte; a "%" without two hex digits stays as it is.
QString urlDecode(const QByteArray& s)
{
    // Bytes are gathered first and read as UTF-8 only at the end, because one character may span
    // several escapes: "%EC%84%B1" is three bytes but the single character "성".
    QByteArray out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter "A". The bounds check above leaves a cut-off
            // "%4" at the end of the text as it is.
            out += char(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return QString::fromUtf8(out);
}

} // namespace

std::vector<std::pair<QString, QString>> DecodeForm(const QByteArray& body)
{
    std::vector<std::pair<QString, QString>> fields;
    for (const QByteArray& piece : body.split('&')) {
        const qsizetype eq = piece.indexOf('=');
        // A piece without "=" is a name with an empty value. "a=1&b&=2" gives a = "1" and b = "",
        // and the last piece is dropped.
        const QByteArray name = eq < 0 ? piece : piece.left(eq);
        if (name.isEmpty()) continue;
        // Only the first "=" separates, so "a=b=c" gives a the value "b=c". Splitting comes before
        // decoding, so an escaped "&" or "=" stays part of its name or value.
        fields.emplace_back(urlDecode(name), eq < 0 ? QString() : urlDecode(piece.mid(eq + 1)));
    }
    return fields;
}

// ---- Reply ----

Reply Reply::Bytes(const QByteArray& bytes, int status)
{
    Reply r;
    r.status = status;
    r.body = bytes;
    return r;
}

Reply Reply::Redirect(int status, const QString& location)
{
    Reply r;
    r.status = status;
    r.headers.emplace_back("Location", location.toStdString());
    return r;
}

Reply Reply::Close()
{
    Reply r;
    r.fault = Fault::Close;
    return r;
}

Reply Reply::Drop(const QString& text)
{
    Reply r(text);
    r.fault = Fault::Drop;
    return r;
}

Reply Reply::Hang()
{
    Reply r;
    r.fault = Fault::Hang;
    return r;
}

// ---- Server ----

struct FakeShopServer::State {
    httplib::Server svr;
    std::thread thread;
    // Stays at or below 0 when binding fails, which running() reports as false.
    int port = -1;
    std::string host;

    // Guards everything below it, the released flag of each Hold included.
    mutable std::mutex mutex;
    std::condition_variable wake;   // delayed and hanging replies wait on it
    bool stopping = false;

    struct Route {
        std::deque<Reply> queued;
        Handler handler;
    };
    std::map<QString, Route> routes;
    Handler fallback;
    std::vector<Request> records;
    struct Hold {
        bool released = false;
        int limitMs = 0;
    };
    // Shared, because serve takes a hold off the queue while the function returned by holdNext
    // still has to reach it.
    std::map<QString, std::deque<std::shared_ptr<Hold>>> holds;   // by path, in turn

    // Waits up to ms or until the server stops; false when it stops.
    bool wait(int ms)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // wait_for gives the predicate's value, so running out of time yields true here. The
        // predicate also keeps a wake-up meant for some hold from ending this wait early.
        return !wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
    }

    Reply pick(const Request& r)
    {
        // The handler is copied under the lock but called after it is released, so it may itself
        // call count() or queue() without deadlock, and a slow one does not block other requests.
        Handler h;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto it = routes.find(r.path);
            if (it != routes.end()) {
                // Queued replies are used up before the handler gets a turn. With two queued and a
                // standing reply set, the third request gets the standing one.
                if (!it->second.queued.empty()) {
                    Reply next = it->second.queued.front();
                    it->second.queued.pop_front();
                    return next;
                }
                h = it->second.handler;
            }
            // Also reached by a path that has a route but no handler, such as one whose queued
            // replies have run out.
            if (!h) h = fallback;
        }
        if (!h) return Reply(404, QString());
        try {
            // An exception must not leave the server's thread, so it becomes a 500 whose body
            // carries the message to the client.
            return h(r);
        } catch (const std::exception& e) {
            return Reply(500, QStringLiteral("handler failed: ") + QString::fromUtf8(e.what()));
        } catch (...) {
            return Reply(500, QStringLiteral("handler failed"));
        }
    }

    // Finds the socket of this request's connection among the process's descriptors.
    static int connectionSocket(int localPort, int remotePort)
    {
        // Socket descriptors are links that lead to no real file, and QDir lists those only with
        // the System filter.
        const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
        for (const QString& name : fds) {
            bool ok = false;
            const int fd = name.toInt(&ok);
            if (!ok) continue;
            sockaddr_in local{}, peer{};
            socklen_t ll = sizeof local, pl = sizeof peer;
            if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &ll) != 0 || local.sin_family != AF_INET) continue;
            if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &pl) != 0) continue;
            // Both ports must match in this direction: when the client runs in the same process,
            // its own end of the connection is listed too, with the two ports swapped.
            if (ntohs(local.sin_port) == localPort && ntohs(peer.sin_port) == remotePort) return fd;
        }
        return -1;
    }

    void serve(const httplib::Request& req, httplib::Response& res, const QByteArray& body)
    {
        Request r;
        r.method = QString::fromStdString(req.method);
        r.clientPort = req.remote_port;
        r.path = QString::fromStdString(req.path);
        // The query is cut from the raw target and not decoded: for "/a.php?x=1" the "?" is at 6,
        // which leaves "x=1".
        const qsizetype q = QString::fromStdString(req.target).indexOf(QLatin1Char('?'));
        if (q >= 0) r.query = QString::fromStdString(req.target).mid(q + 1);
        for (const auto& [k, v] : req.headers) {
            // The library adds the connection's addresses as pseudo-headers; they were never sent.
            if (k == "REMOTE_ADDR" || k == "REMOTE_PORT" || k == "LOCAL_ADDR" || k == "LOCAL_PORT") continue;
            r.headers.emplace_back(QString::fromStdString(k), QString::fromStdString(v));
        }
        r.rawBody = body;
        r.body = QString::fromUtf8(body);
        r.fields = DecodeForm(body);
        // Assigning in order lets a later field of the same name overwrite an earlier one.
        for (const auto& [k, v] : r.fields) r.form[k] = v;
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Recorded before any hold or delay, so a test can see that the request has arrived
            // while its answer is still held back.
            records.push_back(r);
            auto held = holds.find(r.path);
            if (held != holds.end() && !held->second.empty()) {
                const std::shared_ptr<Hold> hold = held->second.front();
                // Taken off before the wait, so a second request to the path meets the next hold
                // and not this one. The wait gives up the mutex, so other requests go on
                // meanwhile.
                held->second.pop_front();
                wake.wait_for(lock, std::chrono::milliseconds(hold->limitMs),
                              [&] { return hold->released || stopping; });
            }
        }

        // Chosen only after the hold ends, so a reply set up while the request was held still
        // applies to it.
        Reply reply = pick(r);
        for (const auto& [k, v] : reply.headers) res.set_header(k, v);
        // A delay cut short by stop closes the connection instead of sending the answer early.
        if (reply.delayMs > 0 && !wait(reply.delayMs)) reply.fault = Reply::Fault::Close;
        if (reply.fault == Reply::Fault::Hang) {
            // A hang lasts two minutes at most, or until the server stops, and then ends as a
            // closed connection.
            wait(120000);
            reply.fault = Reply::Fault::Close;
        }
        switch (reply.fault) {
        case Reply::Fault::None:
            res.status = reply.status;
            if (reply.trickleMs > 0 && !reply.body.isEmpty()) {
                // Copied into the provider, which the library calls after serve has returned and
                // reply is gone. The full length is announced at the start; each call then waits
                // and sends one byte, so 6 bytes at 100 ms take about 600 ms.
                const QByteArray whole = reply.body;
                const int ms = reply.trickleMs;
                res.set_content_provider(size_t(whole.size()), reply.contentType,
                                         [this, whole, ms](size_t offset, size_t, httplib::DataSink& sink) {
                                             // Ends when the client hangs up or the server stops.
                                             return wait(ms) && sink.write(whole.constData() + offset, 1);
                                         });
                break;
            }
            res.set_content(reply.body.constData(), size_t(reply.body.size()), reply.contentType);
            break;
        case Reply::Fault::Close: {
            const int fd = connectionSocket(req.local_port, req.remote_port);
            // Shut down rather than closed: the descriptor still belongs to the library, which
            // closes it itself.
            if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
            res.status = 500;  // never arrives: the connection is gone
            break;
        }
        case Reply::Fault::Drop: {
            res.status = reply.status;
            const QByteArray whole = reply.body;
            res.set_content_provider(size_t(whole.size()), reply.contentType,
                                     [whole](size_t offset, size_t, httplib::DataSink& sink) {
                                         // Of 11 announced bytes 5 are sent; a body of one byte
                                         // sends none of it.
                                         const size_t half = size_t(whole.size()) / 2;
                                         if (offset < half) sink.write(whole.constData() + offset, half - offset);
                                         return false;  // the connection closes with the rest unsent
                                     });
            break;
        }
        // Not reached, since a hang was turned into Close above; it completes the switch.
        case Reply::Fault::Hang:
            break;
        }
    }
};

FakeShopServer::FakeShopServer(int port, const std::string& host, int keepAliveRequests) : m(std::make_shared<State>())
{
    // A client that hangs up must not end the process through a write to its socket.
    std::signal(SIGPIPE, SIG_IGN);
    m->host = host;
    State* s = m.get();
    // Each held, delayed, hanging or trickling reply occupies one of these 16 threads until it
    // ends, so further requests beyond that number wait. The library takes ownership of the pool.
    s->svr.new_task_queue = [] { return new httplib::ThreadPool(16); };
    // The lower bound matters for negative values too, which would turn into a huge count as
    // size_t.
    s->svr.set_keep_alive_max_count(size_t(std::max(1, keepAliveRequests)));
    // On a kept connection an answer written in pieces must not wait for the client's delayed
    // acknowledgement of the first (a closed connection flushes it at once).
    if (keepAliveRequests > 1) s->svr.set_tcp_nodelay(true);
    s->svr.set_read_timeout(5, 0);
    s->svr.set_write_timeout(30, 0);   // a reader slowed by a loaded machine still gets it all
    // A content reader keeps the library from parsing (and size-limiting) form bodies itself.
    s->svr.Post(".*", [s](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
        QByteArray body;
        // The body may come in several pieces; returning true asks for the next.
        reader([&](const char* data, size_t n) {
            body.append(data, qsizetype(n));
            return true;
        });
        s->serve(req, res, body);
    });
    s->svr.Get(".*", [s](const httplib::Request& req, httplib::Response& res) { s->serve(req, res, QByteArray()); });

    // Bound before the thread starts, so port() and baseUrl() are valid as soon as the constructor
    // returns.
    s->port = port == 0 ? s->svr.bind_to_any_port(host) : (s->svr.bind_to_port(host, port) ? port : -1);
    // A failed bind does not throw: no thread is started, and the caller has to ask running().
    if (s->port <= 0) return;
    s->thread = std::thread([s] { s->svr.listen_after_bind(); });
    // Stopping works only once the accept loop runs; wait for it (it starts at once).
    for (int i = 0; i < 5000 && !s->svr.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeShopServer::~FakeShopServer() { stop(); }

// The flag must be set and the waiters woken before the join, because the listening thread ends
// only after its running requests do, and a hanging one would otherwise delay it by up to two
// minutes. Calling it again does nothing more. The flag is never reset, so a stopped server cannot
// be started again.
void FakeShopServer::stop()
{
    {
        std::lock_guard<std::mutex> lock(m->mutex);
        m->stopping = true;
    }
    m->wake.notify_all();
    m->svr.stop();
    if (m->thread.joinable()) m->thread.join();
}

// The limit counts from the arrival of the request, not from this call. If the hold is released
// before a request comes, the next request still uses it up but does not wait.
std::function<void()> FakeShopServer::holdNext(const QString& path, int limitMs)
{
    auto hold = std::make_shared<State::Hold>();
    hold->limitMs = limitMs;
    {
        std::lock_guard<std::mutex> lock(m->mutex);
        m->holds[path].push_back(hold);
    }
    // The function shares ownership of the state, so it may still be called after the server
    // object is gone.
    return [state = m, hold] {
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            hold->released = true;
        }
        state->wake.notify_all();
    };
}

bool FakeShopServer::running() const { return m->port > 0 && m->thread.joinable(); }
int FakeShopServer::port() const { return m->port; }
QString FakeShopServer::host() const { return QString::fromStdString(m->host) + QLatin1Char(':') + QString::number(m->port); }
QString FakeShopServer::baseUrl() const { return QStringLiteral("http://") + host(); }

void FakeShopServer::reply(const QString& path, const Reply& r)
{
    // A standing reply is stored as a handler, so reply() and handle() fill the same place and the
    // later call wins.
    handle(path, [r](const Request&) { return r; });
}

void FakeShopServer::queue(const QString& path, std::initializer_list<Reply> replies)
{
    queue(path, std::vector<Reply>(replies));
}

void FakeShopServer::queue(const QString& path, const std::vector<Reply>& replies)
{
    std::lock_guard<std::mutex> lock(m->mutex);
    auto& q = m->routes[path].queued;
    // Added behind replies still waiting, so several calls for one path build one sequence.
    q.insert(q.end(), replies.begin(), replies.end());
}

void FakeShopServer::handle(const QString& path, Handler handler)
{
    std::lock_guard<std::mutex> lock(m->mutex);
    m->routes[path].handler = std::move(handler);
}

void FakeShopServer::fallback(Handler handler)
{
    std::lock_guard<std::mutex> lock(m->mutex);
    m->fallback = std::move(handler);
}

// Drops queued replies along with the handlers; records and pending holds stay.
void FakeShopServer::clearRoutes()
{
    std::lock_guard<std::mutex> lock(m->mutex);
    m->routes.clear();
    m->fallback = nullptr;
}

std::vector<Request> FakeShopServer::requests() const
{
    std::lock_guard<std::mutex> lock(m->mutex);
    // A copy, because the server's threads may add records as soon as the lock is released.
    return m->records;
}

std::vector<Request> FakeShopServer::requests(const QString& path) const
{
    std::lock_guard<std::mutex> lock(m->mutex);
    std::vector<Request> out;
    for (const auto& r : m->records)
        if (r.path == path) out.push_back(r);
    return out;
}

Request FakeShopServer::last(const QString& path) const
{
    std::lock_guard<std::mutex> lock(m->mutex);
    // Searched from the end, as records are in order of arrival.
    for (auto it = m->records.rbegin(); it != m->records.rend(); ++it)
        if (it->path == path) return *it;
    return Request();
}

int FakeShopServer::count(const QString& path) const
{
    std::lock_guard<std::mutex> lock(m->mutex);
    int n = 0;
    for (const auto& r : m->records)
        if (r.path == path) ++n;
    return n;
}

void FakeShopServer::clearRequests()
{
    std::lock_guard<std::mutex> lock(m->mutex);
    m->records.clear();
}

// ---- A port that never accepts ----

UnansweredPort::UnansweredPort()
{
    // If a step of the setup fails, the port stays at -1. The address leaves the port at 0, so the
    // system picks a free one, which getsockname then reads back.
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(m_listener, 0) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return;
    m_port = ntohs(a.sin_port);
    // A few connections that are never taken fill the queue; later handshakes are not answered.
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, because a connect to the full queue would otherwise hang this constructor,
        // just as it is meant to hang the client.
        const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (c < 0) continue;
        (void)::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
        // Kept open until the destructor, so that these connections go on filling the queue.
        m_held.push_back(c);
    }
    // Let the queue fill before a client comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

UnansweredPort::~UnansweredPort()
{
    for (int c : m_held) ::close(c);
    if (m_listener >= 0) ::close(m_listener);
}

QString UnansweredPort::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(m_port) + path;
}

} // namespace fakeshop
