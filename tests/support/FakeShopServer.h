#pragma once
// A real HTTP server on the loopback address that plays the shop's web server: it runs on its own
// threads (the blocking transport would deadlock a server on the UI thread), routes by path to
// scripted replies or handlers, and records every request it got.
//
//     fakeshop::FakeShopServer server;                       // 127.0.0.1, a free port
//     StartUp::g_BaseUrl = server.baseUrl();                 // "http://127.0.0.1:<port>"
//     server.reply("/program/logins.php", "성공");             // every request to the path
//     server.queue("/Admin/x.php", {"", Reply(500, "err"), Reply::Close()});  // in turn, first
//     server.handle("/Admin/y.php", [](const Request& r) { return Reply(r.form["ID"]); });
//     ... run the code under test ...
//     EXPECT_EQ(server.last("/Admin/x.php").form["PassWord"], "pw");
//     EXPECT_EQ(server.count("/Admin/x.php"), 3);
//
// Handlers run on the server's threads: whatever they share with the test must be thread-safe.
// No test framework is needed here; the demo shop server is built on the same class.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fakeshop {

// One request as the server received it.
struct Request {
    QString method;                                       // "POST"
    QString path;                                         // "/Admin/x.php", without the query
    QString query;                                        // after "?" in the request target, if any
    std::vector<std::pair<QString, QString>> headers;     // every header the client sent
    QByteArray rawBody;                                   // the body, byte for byte
    QString body;                                         // the body read as UTF-8
    std::vector<std::pair<QString, QString>> fields;      // the body's fields in order, decoded as PHP does
    QMap<QString, QString> form;                          // PHP's $_POST: the last field of a name wins
    int clientPort = 0;                                   // the client's end of the connection: one per connection

    bool valid() const { return !method.isEmpty(); }       // false for "no such request"
    // The value of a header, the name compared without case; "" when it was not sent.
    QString header(const QString& name) const;
    bool hasHeader(const QString& name) const;
};

// Decodes a form body as PHP does: split at "&", name and value at the first "=", "+" as a blank,
// %XX as the byte it names, then UTF-8. Pieces with an empty name are dropped.
std::vector<std::pair<QString, QString>> DecodeForm(const QByteArray& body);

// What the server does with one request.
struct Reply {
    enum class Fault {
        None,   // answer with status and body
        Close,  // close the connection without a byte of answer
        Drop,   // announce the whole body, send half of it, then close the connection
        Hang,   // never answer (until the server stops)
    };

    int status = 200;
    QByteArray body;                    // sent as is
    int delayMs = 0;                    // wait before answering (or before the fault)
    int trickleMs = 0;                  // when set: the body goes out one byte at a time, this far apart
    Fault fault = Fault::None;
    std::string contentType = "text/html; charset=UTF-8";
    std::vector<std::pair<std::string, std::string>> headers;  // further response headers

    Reply() = default;
    Reply(const char* text) : body(text) {}                         // UTF-8 text, status 200
    Reply(const QString& text) : body(text.toUtf8()) {}
    Reply(int status_, const QString& text) : status(status_), body(text.toUtf8()) {}

    static Reply Bytes(const QByteArray& bytes, int status = 200);
    static Reply Close();
    static Reply Drop(const QString& text);
    static Reply Hang();

    // Chaining: Reply("성공").after(300), Reply::Close().after(50).
    Reply& after(int ms) { delayMs = ms; return *this; }
    // A slow line or proxy: Reply("성공").trickle(100) sends a byte every 100 ms.
    Reply& trickle(int ms) { trickleMs = ms; return *this; }
    Reply& withStatus(int s) { status = s; return *this; }
    Reply& withHeader(const std::string& name, const std::string& value)
    {
        headers.emplace_back(name, value);
        return *this;
    }
    // A redirect: Reply::Redirect(307, server.url("/new.php")).
    static Reply Redirect(int status, const QString& location);
};

class FakeShopServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    // Listens on host:port (port 0: any free port) and serves until destroyed or stopped.
    // keepAliveRequests: how many requests one connection may carry (1: the connection closes
    // after every answer; a shop server behind a keep-alive web server answers more on one).
    explicit FakeShopServer(int port = 0, const std::string& host = "127.0.0.1", int keepAliveRequests = 1);
    ~FakeShopServer();
    FakeShopServer(const FakeShopServer&) = delete;
    FakeShopServer& operator=(const FakeShopServer&) = delete;

    bool running() const;
    int port() const;
    QString host() const;                       // "127.0.0.1:<port>", the form of the "Host" setting
    QString baseUrl() const;                    // "http://127.0.0.1:<port>"
    QString url(const QString& path) const { return baseUrl() + path; }

    // Routes. For a request to a path: the next queued reply if any, else its handler, else its
    // standing reply, else the fallback, else 404 with an empty body.
    void reply(const QString& path, const Reply& reply);                      // standing reply
    void queue(const QString& path, std::initializer_list<Reply> replies);    // answered in turn
    void queue(const QString& path, const std::vector<Reply>& replies);
    void handle(const QString& path, Handler handler);                        // replaces a standing reply
    void fallback(Handler handler);                                           // paths without a route
    void clearRoutes();
    // Holds back the answer to the next request to the path (whatever its route gives, its own
    // delay after) until the returned function is called, or limitMs as a hang marker: what a test
    // does once the request is in can then never come after the answer, however busy the machine.
    // Holds of one path go to its requests in turn.
    std::function<void()> holdNext(const QString& path, int limitMs = 10000);

    // Records, in arrival order.
    std::vector<Request> requests() const;
    std::vector<Request> requests(const QString& path) const;
    Request last(const QString& path) const;    // an invalid Request when there was none
    int count(const QString& path) const;
    void clearRequests();

    // Lets every hanging or delayed reply go at once and stops listening. Called by the destructor.
    void stop();

private:
    struct State;
    std::shared_ptr<State> m;
};

// A loopback port that listens but never accepts: its backlog is held full, so a client's
// connection attempt hangs until the client gives up, as with a server that is switched off behind
// a firewall. The port is closed when the object goes.
class UnansweredPort {
public:
    UnansweredPort();
    ~UnansweredPort();
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;

    int port() const { return m_port; }
    QString url(const QString& path) const;     // "http://127.0.0.1:<port>" + path

private:
    int m_listener = -1;
    int m_port = -1;
    std::vector<int> m_held;
};

} // namespace fakeshop
