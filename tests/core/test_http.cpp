// The two transports end to end: libcurl against the loopback fake shop server.
#include "core/Http.h"
#include "core/Log.h"
#include "core/StartUp.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "support/FakeShopServer.h"
#include "support/TestEnv.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>

using fakeshop::FakeShopServer;
using fakeshop::Reply;

namespace {

using Transport = QString (*)(const QString&, const QString&);
struct NamedTransport {
    const char* name;
    Transport call;
};
const NamedTransport kTransports[] = {{"GetWinHttp", &lib_misc::GetWinHttp}, {"GetXmlHttp", &lib_misc::GetXmlHttp}};

// "...: 123ms 걸림..." -> 123; -1 when the text holds no elapsed time.
qint64 ElapsedIn(const QString& entry)
{
    static const QRegularExpression re(QStringLiteral(": (\\d+)ms 걸림\\."));
    auto m = re.match(entry);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// A port on which nothing listens: a server's port after it stopped.
int ClosedPort()
{
    FakeShopServer s;
    const int p = s.port();
    s.stop();
    return p;
}

// The limits of every test whose subject is not a limit: long enough that no transfer of these
// tests meets them on a loaded machine, so an end before them tells a transport that gave up by
// itself. Tests of a limit shorten it and send little.
constexpr int kGenerousMs = 30000;
// The real limits a transport has when no test set others.
const platform::HttpLimits kRealLimits;

} // namespace

class HttpTest : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(server.running());
        shorten(kGenerousMs);
    }
    void TearDown() override
    {
        limits.reset();
        ProgramTest::TearDown();
    }
    void shorten(int ms)
    {
        platform::HttpLimits l;
        l.resolveMs = l.connectMs = l.sendMs = l.receiveMs = ms;
        l.waitMs = ms;
        use(l);
    }
    void use(const platform::HttpLimits& l)
    {
        limits.reset();  // the old scope restores what it found, so it must go first
        limits = std::make_unique<platform::ScopedHttpLimits>(l);
    }
    void clearLogs()
    {
        for (const QString& f : QDir(folder()).entryList({"*.log"}, QDir::Files)) QFile::remove(path(f));
    }
    QStringList entries(const QString& channel) const { return testenv::LogEntries(log(channel)); }
    // Every log line written so far, all channels.
    QString allLogs() const
    {
        QString all;
        for (const QString& f : QDir(folder()).entryList({"*.log"}, QDir::Files)) all += testenv::ReadFile(path(f));
        return all;
    }

    FakeShopServer server;
    std::unique_ptr<platform::ScopedHttpLimits> limits;
    const QString body = QStringLiteral("ID=shop1&PassWord=pw1&TONum=7");
    const QString masked = QStringLiteral("ID=shop1&PassWord=****&TONum=7");
};

TEST_F(HttpTest, OnlyStatus200IsAnAnswerAndAnErrorPageIsLoggedAsAFailurePerTransport)
{
    struct Case {
        const char* name;
        Reply reply;
        QString expected;
    };
    const Case cases[] = {
        {"200 with body", Reply("성공 <ok>"), "성공 <ok>"},
        {"500 with a body that reads as success", Reply(500, "<html>요청을 완료할 수 없습니다 성공 있음</html>"), ""},
        {"200 empty", Reply(""), ""},
        {"404 empty", Reply(404, ""), ""},
    };
    for (const auto& t : kTransports) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(t.name) + ": " + c.name);
            clearLogs();
            server.reply("/Admin/x.php", c.reply);
            const QString url = server.url("/Admin/x.php");
            EXPECT_EQ(t.call(url, body), c.expected);
            const QStringList xml = entries("_XmlHttp");
            EXPECT_EQ(log(""), QString());
            const bool xmlHttp = QString(t.name) == "GetXmlHttp";
            if (c.reply.status == 200) {
                if (xmlHttp) {
                    ASSERT_EQ(xml.size(), 1);
                    EXPECT_TRUE(xml[0].startsWith("GetXmlHttp ... 성공: ")) << xml[0].toStdString();
                    EXPECT_TRUE(xml[0].endsWith("ms 걸림. " + url + masked)) << xml[0].toStdString();
                    EXPECT_GE(ElapsedIn(xml[0]), 0);
                } else {
                    EXPECT_TRUE(xml.isEmpty()) << xml.join("|").toStdString();
                }
            } else {
                ASSERT_EQ(xml.size(), 1);
                const QString status = QString::number(c.reply.status);
                const QString text = c.reply.status == 500 ? "Internal Server Error" : "Not Found";
                const QString name = xmlHttp ? "GetXmlHttp" : "GetWinHttp";
                EXPECT_TRUE(xml[0].startsWith(name + " ... <실패> (" + status + "): ")) << xml[0].toStdString();
                EXPECT_TRUE(xml[0].endsWith("ms 걸림. (" + text + ")\r\n" + url + (xmlHttp ? "" : "?") + masked))
                    << xml[0].toStdString();
            }
        }
    }
    EXPECT_EQ(server.count("/Admin/x.php"), 8);  // one attempt each: an error page is not retried
}

TEST_F(HttpTest, AnExchangeKeepsWhatCameForTheReplyLine)
{
    server.reply("/Admin/x.php", Reply(503, "점검 중"));
    for (const auto& exchange : {lib_misc::ExchangeWinHttp(server.url("/Admin/x.php"), body),
                                 lib_misc::ExchangeXmlHttp(server.url("/Admin/x.php"), body)}) {
        EXPECT_FALSE(exchange.answer.has_value());
        EXPECT_EQ(exchange.received, "점검 중");
        EXPECT_EQ(exchange.status, 503);
        EXPECT_EQ(ReplyLogLine("Load_포장(1)", exchange), "Load_포장(1) ... ResponseStr (503):\r\n점검 중");
    }
    const lib_misc::Exchange answered{QStringLiteral("성공"), QStringLiteral("성공"), 200};
    EXPECT_EQ(ReplyLogLine("x()", answered), "x() ... ResponseStr:\r\n성공");
    EXPECT_EQ(ReplyLogLine("x()", lib_misc::Exchange{}), "x() ... ResponseStr:\r\n");
}

TEST_F(HttpTest, GetXmlHttpGivesUpAfterItsWaitWithTheTimeOutLines)
{
    shorten(250);
    server.reply("/Admin/slow.php", Reply::Hang());
    const QString url = server.url("/Admin/slow.php");
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(lib_misc::GetXmlHttp(url, body), QString());
    EXPECT_GE(t.elapsed(), 250);
    EXPECT_LT(t.elapsed(), kRealLimits.waitMs);
    EXPECT_EQ(entries(""), QStringList{"LoopTimer_Timer ... 서버에서 데이터 취득 Timeout!"});
    const QStringList xml = entries("_XmlHttp");
    ASSERT_EQ(xml.size(), 1);
    EXPECT_TRUE(xml[0].startsWith("GetXmlHttp ... <실패>: ")) << xml[0].toStdString();
    EXPECT_TRUE(xml[0].endsWith("ms 걸림. " + url + masked));
    EXPECT_GT(ElapsedIn(xml[0]), 250);
}

TEST_F(HttpTest, GetWinHttpMakesThreeAttemptsAgainstASilentServer)
{
    shorten(200);
    server.reply("/Admin/slow.php", Reply::Hang());
    const QString url = server.url("/Admin/slow.php");
    EXPECT_EQ(lib_misc::GetWinHttp(url, body), QString());
    EXPECT_EQ(server.count("/Admin/slow.php"), 3);
    EXPECT_EQ(log(""), QString());  // errors of this transport go to the reply log
    const QStringList xml = entries("_XmlHttp");
    ASSERT_EQ(xml.size(), 8) << xml.join("\n|").toStdString();
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        const QString& err = xml[attempt * 3];
        EXPECT_TRUE(err.startsWith("e)lib_misc->GetWinHttp[Erl:=5, Eno:=28]\r\n   ")) << err.toStdString();
        const QString& fail = xml[attempt * 3 + 1];
        EXPECT_TRUE(fail.startsWith("GetWinHttp ... <실패2>: ")) << fail.toStdString();
        EXPECT_TRUE(fail.endsWith("ms 걸림. " + url + "?" + masked)) << fail.toStdString();
        EXPECT_GE(ElapsedIn(fail), 200);
        if (attempt < 2) {
            EXPECT_EQ(xml[attempt * 3 + 2], "GetWinHttp ... 재시도");
        }
    }
}

TEST_F(HttpTest, AConnectionNeverAcceptedEndsByEachTransportsOwnTimeOut)
{
    fakeshop::UnansweredPort silent;
    ASSERT_GT(silent.port(), 0);
    const QString url = silent.url("/Admin/x.php");

    // The message-pumping wait is the only limit: no connection limit of the transfer may end it
    // first with an error line of its own.
    shorten(300);
    EXPECT_EQ(lib_misc::GetXmlHttp(url, body), QString());
    EXPECT_EQ(entries(""), QStringList{"LoopTimer_Timer ... 서버에서 데이터 취득 Timeout!"});
    QStringList xml = entries("_XmlHttp");
    ASSERT_EQ(xml.size(), 1);
    EXPECT_TRUE(xml[0].startsWith("GetXmlHttp ... <실패>: ")) << xml[0].toStdString();
    EXPECT_GT(ElapsedIn(xml[0]), 300);

    // The blocking transport: the connection limit alone ends each attempt, whatever the others.
    clearLogs();
    platform::HttpLimits l;
    l.resolveMs = l.sendMs = l.receiveMs = kGenerousMs;
    l.connectMs = 200;
    use(l);
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(lib_misc::GetWinHttp(url, body), QString());
    EXPECT_LT(t.elapsed(), kGenerousMs);
    EXPECT_EQ(log(""), QString());
    xml = entries("_XmlHttp");
    ASSERT_EQ(xml.size(), 8) << xml.join("\n|").toStdString();
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_TRUE(xml[attempt * 3].startsWith("e)lib_misc->GetWinHttp[Erl:=5, Eno:=28]\r\n   "))
            << xml[attempt * 3].toStdString();
        const qint64 elapsed = ElapsedIn(xml[attempt * 3 + 1]);
        EXPECT_GE(elapsed, 200);
        EXPECT_LT(elapsed, kGenerousMs);
    }
}

TEST_F(HttpTest, GetWinHttpRetriesAfterAFailureAndReturnsTheLaterReply)
{
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        QString expected;
        int attempts;
    };
    const Case cases[] = {
        {"dropped mid-reply, then answered", {Reply::Drop("<menuliner>half of it</menuliner>"), Reply("둘째")}, "둘째", 2},
        {"closed twice, then answered", {Reply::Close(), Reply::Close(), Reply("셋째")}, "셋째", 3},
        {"closed three times", {Reply::Close(), Reply::Close(), Reply::Close(), Reply("never asked")}, "", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearLogs();
        server.clearRequests();
        server.clearRoutes();
        server.queue("/Admin/x.php", c.replies);
        EXPECT_EQ(lib_misc::GetWinHttp(server.url("/Admin/x.php"), body), c.expected);
        EXPECT_EQ(server.count("/Admin/x.php"), c.attempts);
        const QString xml = log("_XmlHttp");
        const int failures = c.expected.isEmpty() ? 3 : c.attempts - 1;
        EXPECT_EQ(xml.count("e)lib_misc->GetWinHttp[Erl:=5, Eno:="), failures);
        EXPECT_EQ(xml.count("GetWinHttp ... <실패2>: "), failures);
        EXPECT_EQ(xml.count("GetWinHttp ... 재시도"), std::min(failures, 2));
    }
}

// A body made for each attempt as it goes out: each attempt sends, and its failure line shows, its
// own. A body that cannot be made stops the attempts, and what it threw reaches the caller's own
// error handling.
TEST_F(HttpTest, ABodyMadePerAttemptGoesOutAsEachAttemptMadeIt)
{
    server.queue("/Admin/x.php", {Reply::Close(), Reply::Close(), Reply("셋째")});
    int made = 0;
    const auto bodyNow = [&] { return body + QStringLiteral("&attempt=") + QString::number(++made); };
    EXPECT_EQ(lib_misc::ExchangeWinHttp(server.url("/Admin/x.php"), bodyNow).answer, QString("셋째"));
    const auto asked = server.requests("/Admin/x.php");
    ASSERT_EQ(asked.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(asked[std::size_t(k)].form["attempt"], QString::number(k + 1));
    const QStringList failed = entries("_XmlHttp").filter("GetWinHttp ... <실패2>: ");
    ASSERT_EQ(failed.size(), 2);
    for (int k = 0; k < 2; ++k)
        EXPECT_TRUE(failed[k].endsWith(server.url("/Admin/x.php") + "?" + masked + "&attempt=" + QString::number(k + 1)))
            << failed[k].toStdString();

    server.clearRequests();
    server.queue("/Admin/x.php", {Reply::Close(), Reply("never asked")});
    made = 0;
    const auto failsSecond = [&]() -> QString {
        if (++made > 1) throw std::runtime_error("no period");
        return body;
    };
    EXPECT_THROW(lib_misc::ExchangeWinHttp(server.url("/Admin/x.php"), failsSecond), std::runtime_error);
    EXPECT_EQ(server.count("/Admin/x.php"), 1);
}

TEST_F(HttpTest, GetXmlHttpEndsAtOnceWhenTheTransferFailed)
{
    // The limit stays long (the fixture's): these must not wait it out.
    const int closed = ClosedPort();
    struct Case {
        const char* name;
        QString url;
        Reply reply;
        int eno;
    };
    const Case cases[] = {
        {"connection refused", QString("http://127.0.0.1:%1/Admin/x.php").arg(closed), Reply(), 7},
        {"dropped mid-reply", server.url("/Admin/drop.php"), Reply::Drop("<menuliner>half of it</menuliner>"), 18},
        {"closed without an answer", server.url("/Admin/close.php"), Reply::Close(), 52},
        {"https against a plain port", QString(server.url("/Admin/x.php")).replace("http://", "https://"), Reply(), 35},
        {"no server host yet", "/Admin/x.php", Reply(), 3},
    };
    server.reply("/Admin/drop.php", cases[1].reply);
    server.reply("/Admin/close.php", cases[2].reply);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearLogs();
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(lib_misc::GetXmlHttp(c.url, body), QString());
        EXPECT_LT(t.elapsed(), kGenerousMs);
        const QStringList main = entries("");
        ASSERT_EQ(main.size(), 2) << main.join("\n|").toStdString();
        EXPECT_TRUE(main[0].startsWith(QString("e)lib_misc->GetXmlHttp[Erl:=4, Eno:=%1]\r\n   ").arg(c.eno)))
            << main[0].toStdString();
        EXPECT_EQ(main[1], "LoopTimer_Timer ... 서버에서 데이터 취득 Timeout!");
        const QStringList xml = entries("_XmlHttp");
        ASSERT_EQ(xml.size(), 1);
        EXPECT_TRUE(xml[0].startsWith("GetXmlHttp ... <실패>: ")) << xml[0].toStdString();
        EXPECT_TRUE(xml[0].endsWith("ms 걸림. " + c.url + masked));
    }
}

TEST_F(HttpTest, RefusedAndHttpsAgainstAPlainPortFailFastOnBothTransports)
{
    // With the real limits: neither may wait them out, so the login's fallback to http is quick.
    limits.reset();
    const QString refused = QString("http://127.0.0.1:%1/program/logins.php").arg(ClosedPort());
    const QString https = QString(server.url("/program/logins.php")).replace("http://", "https://");
    server.reply("/program/logins.php", "성공");
    for (const auto& t : kTransports) {
        for (const QString& url : {refused, https}) {
            SCOPED_TRACE(std::string(t.name) + " " + url.toStdString());
            QElapsedTimer timer;
            timer.start();
            EXPECT_EQ(t.call(url, body), QString());
            EXPECT_LT(timer.elapsed(), std::min(kRealLimits.connectMs, kRealLimits.waitMs));
        }
    }
    EXPECT_EQ(lib_misc::GetWinHttp(server.url("/program/logins.php"), body), "성공");
}

TEST_F(HttpTest, RequestCarriesExactlyTheTwoHeadersAndTheBodyAsSent)
{
    server.reply("/Admin/x.php", "ok");
    StartUp::g_ShopID = "가게1";
    StartUp::g_Password = "p&w%d";
    const QString sent = RequestEnvelope({{"memo", "a&b%c=d+e 플랏뚜ㅋ !줄바꿈!"}, {"TONum", "7"}});
    for (const auto& t : kTransports) {
        SCOPED_TRACE(t.name);
        server.clearRequests();
        ASSERT_EQ(t.call(server.url("/Admin/x.php"), sent), "ok");
        const auto r = server.last("/Admin/x.php");
        EXPECT_EQ(r.method, "POST");
        QStringList names;
        for (const auto& h : r.headers) names << h.first.toLower();
        names.sort();
        // Host and Content-Length are HTTP/1.1 itself; nothing else but the two of the console.
        EXPECT_EQ(names, QStringList({"content-length", "content-type", "host", "user-agent"}));
        EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(r.header("User-Agent"), "Firefox 3.6.4");
        EXPECT_EQ(r.header("Content-Length"), QString::number(sent.toUtf8().size()));
        EXPECT_EQ(r.rawBody, sent.toUtf8());
        EXPECT_EQ(r.form["ID"], "가게1");
        EXPECT_EQ(r.form["PassWord"], "p&w%d");
        // "&" and "%" arrive whole; "+" is a blank at the server, as it always was.
        EXPECT_EQ(r.form["memo"], "a&b%c=d e 플랏뚜ㅋ !줄바꿈!");
        EXPECT_EQ(r.form["TONum"], "7");
        EXPECT_EQ(r.fields.size(), 4u);
    }
}

// A poll's blocking requests share one connection where the server keeps it open; anywhere else,
// and after a failure, each request has a connection of its own. A kept connection that closes
// without an answer costs one attempt, as a connection of its own would: nothing goes twice.
TEST_F(HttpTest, APollsBlockingRequestsShareAKeptConnection)
{
    FakeShopServer keeping(0, "127.0.0.1", 100);
    ASSERT_TRUE(keeping.running());
    keeping.reply("/Admin/a.php", "가");
    keeping.reply("/Admin/b.php", "나");
    auto ports = [&] {
        QSet<int> p;
        for (const auto& r : keeping.requests()) p.insert(r.clientPort);
        return p.size();
    };
    {
        const platform::KeepConnections poll;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(lib_misc::GetWinHttp(keeping.url("/Admin/a.php"), body), "가");
            EXPECT_EQ(lib_misc::GetWinHttp(keeping.url("/Admin/b.php"), body), "나");
        }
        EXPECT_EQ(keeping.requests().size(), 6u);
        EXPECT_EQ(ports(), 1) << "one connection for the poll";
        // The message-pumping transport keeps its connection to itself.
        EXPECT_EQ(lib_misc::GetXmlHttp(keeping.url("/Admin/a.php"), body), "가");
        EXPECT_EQ(ports(), 2);
    }
    keeping.clearRequests();
    EXPECT_EQ(lib_misc::GetWinHttp(keeping.url("/Admin/a.php"), body), "가");
    EXPECT_EQ(lib_misc::GetWinHttp(keeping.url("/Admin/b.php"), body), "나");
    EXPECT_EQ(ports(), 2) << "outside a poll, a connection per request";

    // The kept connection is closed without an answer: the first attempt fails with the line a
    // connection of its own gives, the second goes out on a new connection.
    const platform::KeepConnections poll;
    keeping.clearRequests();
    clearLogs();
    ASSERT_EQ(lib_misc::GetWinHttp(keeping.url("/Admin/a.php"), body), "가");
    keeping.queue("/Admin/x.php", {Reply::Close(), Reply("둘째")});
    EXPECT_EQ(lib_misc::GetWinHttp(keeping.url("/Admin/x.php"), body), "둘째");
    EXPECT_EQ(keeping.count("/Admin/x.php"), 2);
    const QString xml = log("_XmlHttp");
    EXPECT_EQ(xml.count("e)lib_misc->GetWinHttp[Erl:=5, Eno:=52]"), 1) << xml.toStdString();
    EXPECT_EQ(xml.count("Empty reply from server"), 1);
    EXPECT_EQ(xml.count("GetWinHttp ... <실패2>: "), 1);
    EXPECT_EQ(xml.count("GetWinHttp ... 재시도"), 1);
    EXPECT_EQ(lib_misc::GetWinHttp(keeping.url("/Admin/b.php"), body), "나");
}

TEST_F(HttpTest, RedirectsAreFollowedAsBrowsersDo)
{
    server.reply("/new.php", "옮긴 곳");
    server.reply("/keep.php", Reply::Redirect(307, server.url("/new.php")));
    server.reply("/moved.php", Reply::Redirect(302, server.url("/new.php")));
    for (const auto& t : kTransports) {
        SCOPED_TRACE(t.name);
        server.clearRequests();
        // 307 repeats the POST with its body; 302 goes on with a GET, as browsers do.
        EXPECT_EQ(t.call(server.url("/keep.php"), body), "옮긴 곳");
        EXPECT_EQ(server.last("/new.php").method, "POST");
        EXPECT_EQ(server.last("/new.php").rawBody, body.toUtf8());
        EXPECT_EQ(t.call(server.url("/moved.php"), body), "옮긴 곳");
        EXPECT_EQ(server.last("/new.php").method, "GET");
        EXPECT_TRUE(server.last("/new.php").rawBody.isEmpty());
    }
}

TEST_F(HttpTest, KoreanRepliesRandomBytesAndLargeRepliesComeBackWhole)
{
    QByteArray random(64 * 1024, '\0');
    QRandomGenerator gen(7);
    for (char& c : random) c = char(gen.bounded(256));
    QByteArray big;
    big.reserve(20 * 1024 * 1024 + 64);
    while (big.size() < 20 * 1024 * 1024) big += "<menuliner><mnuname>김치찌개 ( x1 )</mnuname><mnucount>1</mnucount>";
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"korean", QString("성공[알림해라]\r\n포장 주문").toUtf8()},
        {"random bytes", random},
        {"invalid utf-8", QByteArray("ok\xff\xfe\xc3(\xe2\x82 end")},
        {"20 MB", big},
    };
    for (const auto& t : kTransports) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(t.name) + ": " + c.name);
            server.reply("/Admin/x.php", Reply::Bytes(c.bytes));
            const QString got = t.call(server.url("/Admin/x.php"), body);
            EXPECT_EQ(got.size(), QString::fromUtf8(c.bytes).size());
            EXPECT_TRUE(got == QString::fromUtf8(c.bytes));
        }
    }
}

TEST_F(HttpTest, NoLogLineHoldsThePassword)
{
    shorten(200);
    const QString password = QStringLiteral("Zq9&%secret");
    const QString sent = RequestEnvelope("shop1", password, {{"memo", "x"}});
    server.reply("/ok.php", "성공");
    server.reply("/err.php", Reply(500, "err"));
    server.reply("/hang.php", Reply::Hang());
    server.reply("/drop.php", Reply::Drop("abcdefgh"));
    const QString refused = QString("http://127.0.0.1:%1/x.php").arg(ClosedPort());
    for (const auto& t : kTransports)
        for (const QString& url : {server.url("/ok.php"), server.url("/err.php"), server.url("/hang.php"),
                                   server.url("/drop.php"), refused})
            t.call(url, sent);
    const QString logs = allLogs();
    EXPECT_FALSE(logs.isEmpty());
    EXPECT_FALSE(logs.contains("secret"));
    EXPECT_FALSE(logs.contains("Zq9"));
    EXPECT_TRUE(logs.contains("ID=shop1&PassWord=****&memo=x"));
}

TEST_F(HttpTest, WindowEventsRunDuringGetXmlHttpButNotDuringGetWinHttp)
{
    server.reply("/Admin/slow.php", Reply("ok").after(300));
    for (const auto& t : kTransports) {
        SCOPED_TRACE(t.name);
        const bool pumps = QString(t.name) == "GetXmlHttp";
        int ticks = 0, clicks = 0, ticksDuring = -1, clicksDuring = -1;
        QPushButton button("확인");
        button.resize(80, 30);
        button.show();
        // The message-pumping wait gets its reply only once both ran: a busy machine cannot let
        // the reply come first. The blocking one runs neither before its reply.
        const std::function<void()> release = pumps ? server.holdNext("/Admin/slow.php") : [] {};
        QObject::connect(&button, &QPushButton::clicked, [&] {
            if (++clicks && ticks) release();
        });
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (++ticks && clicks) release();
        });
        timer.start(0);   // due before the request starts: the pump's first look runs it
        testenv::PostClick(&button, 10, 10);
        EXPECT_EQ(t.call(server.url("/Admin/slow.php"), body), "ok");
        ticksDuring = ticks;
        clicksDuring = clicks;
        EXPECT_EQ(ticksDuring, pumps ? 1 : 0);
        EXPECT_EQ(clicksDuring, pumps ? 1 : 0);
        // What was held back runs as soon as the event loop does.
        platform::Delay(50);
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(HttpTest, GetXmlHttpStartedByATickInsideAnotherOneReturnsItsOwnReply)
{
    // A refresh tick that fires while a switch is being saved runs its own request inside the
    // first one's wait: both must come back with their own reply.
    server.reply("/Admin/functionedit.php", Reply("저장 성공").after(300));
    server.reply("/Admin/functioncheck.php", Reply("takeoutYN[Y]takeoutYN"));
    QString inner;
    int innerRuns = 0;
    QTimer tick;
    tick.setSingleShot(true);
    // The outer reply waits for the inner request: a busy machine cannot let it come first.
    const std::function<void()> release = server.holdNext("/Admin/functionedit.php");
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++innerRuns;
        inner = lib_misc::GetXmlHttp(server.url("/Admin/functioncheck.php"), body);
        release();
    });
    tick.start(0);
    EXPECT_EQ(lib_misc::GetXmlHttp(server.url("/Admin/functionedit.php"), body), "저장 성공");
    EXPECT_EQ(innerRuns, 1);
    EXPECT_EQ(inner, "takeoutYN[Y]takeoutYN");
    const QStringList xml = entries("_XmlHttp");
    ASSERT_EQ(xml.size(), 2);
    // The inner one ends first.
    EXPECT_TRUE(xml[0].endsWith(server.url("/Admin/functioncheck.php") + masked)) << xml[0].toStdString();
    EXPECT_TRUE(xml[1].endsWith(server.url("/Admin/functionedit.php") + masked)) << xml[1].toStdString();
    EXPECT_TRUE(xml[0].startsWith("GetXmlHttp ... 성공: "));
    EXPECT_TRUE(xml[1].startsWith("GetXmlHttp ... 성공: "));
    EXPECT_EQ(log(""), QString());
}

// The real limits, once per transport.
TEST_F(HttpTest, GetXmlHttpWaitsTheRealTenSeconds)
{
    limits.reset();
    server.reply("/Admin/slow.php", Reply::Hang());
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(lib_misc::GetXmlHttp(server.url("/Admin/slow.php"), body), QString());
    EXPECT_GE(t.elapsed(), 10000);
    EXPECT_LT(t.elapsed(), 20000);   // one wait, not two
    const QStringList xml = entries("_XmlHttp");
    ASSERT_EQ(xml.size(), 1);
    EXPECT_GT(ElapsedIn(xml[0]), 10000);
}

TEST_F(HttpTest, GetWinHttpWaitsTheRealTenSecondsForAReply)
{
    limits.reset();
    server.queue("/Admin/slow.php", {Reply::Hang(), Reply("second")});
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(lib_misc::GetWinHttp(server.url("/Admin/slow.php"), body), "second");
    EXPECT_GE(t.elapsed(), 10000);
    EXPECT_LT(t.elapsed(), 20000);   // one wait, not two
    const QStringList xml = entries("_XmlHttp");
    ASSERT_EQ(xml.size(), 3) << xml.join("\n|").toStdString();
    EXPECT_GE(ElapsedIn(xml[1]), 10000);
}

TEST_F(HttpTest, AServerWithoutAnswerIsNotAskedAgainUntilWindowEventsRun)
{
    shorten(200);
    struct Case {
        const char* name;
        Reply first;
        bool askedAgain;   // whether the next blocking request of the turn goes out
    };
    const Case cases[] = {
        {"hangs", Reply::Hang(), false},
        {"closes without a byte", Reply::Close(), false},
        {"drops half a reply", Reply::Drop("<menuliner>half</menuliner>"), false},
        {"answers 500", Reply(500, "오류"), true},
        {"answers an empty body", Reply(""), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::NoAnswerThisTurn::clear();
        server.clearRoutes();
        server.clearRequests();
        server.reply("/Admin/first.php", c.first);
        server.reply("/Admin/next.php", "성공");
        lib_misc::GetWinHttp(server.url("/Admin/first.php"), body);
        clearLogs();
        EXPECT_EQ(lib_misc::GetWinHttp(server.url("/Admin/next.php"), body), c.askedAgain ? "성공" : "");
        EXPECT_EQ(server.count("/Admin/next.php"), c.askedAgain ? 1 : 0);
        if (c.askedAgain) continue;

        // The request not sent writes one line saying so and why; no attempts.
        const QString url = server.url("/Admin/next.php");
        const QStringList xml = entries("_XmlHttp");
        ASSERT_EQ(xml.size(), 1) << xml.join("\n|").toStdString();
        EXPECT_TRUE(xml[0].startsWith("GetWinHttp ... <보내지 않음>: 서버가 직전 요청에 응답하지 않음 (")) << xml[0].toStdString();
        EXPECT_TRUE(xml[0].endsWith("). " + url + "?" + masked)) << xml[0].toStdString();
        EXPECT_EQ(log(""), QString());

        // Another server, and the message-pumping transport, are asked as ever.
        FakeShopServer other;
        other.reply("/Admin/next.php", "다른 서버");
        EXPECT_EQ(lib_misc::GetWinHttp(other.url("/Admin/next.php"), body), "다른 서버");
        // Once window events have run, the server is asked afresh.
        QCoreApplication::processEvents();
        EXPECT_EQ(lib_misc::GetWinHttp(url, body), "성공");
        EXPECT_EQ(server.count("/Admin/next.php"), 1);
    }
}

TEST_F(HttpTest, ErrorPagesThatHeldTheWindowLongCountAsNoAnswerForTheTurn)
{
    // Error pages that kept the blocking transport 10 s in all, within a turn, make their server
    // one without answer until window events run again; the transport itself waits longer still
    // for a reply. A page's wait is the clock moved on by the server as it answers, far beyond
    // what a busy machine adds to a quick exchange.
    platform::HttpLimits l;
    l.resolveMs = l.connectMs = l.sendMs = l.receiveMs = l.waitMs = 30000;
    l.slowPagesMs = 10000;
    use(l);
    const Reply timeoutPage = Reply(504, "<html><h1>504 Gateway Time-out</h1></html>");
    struct Case {
        const char* name;
        std::vector<Reply> pages;   // the replies to the requests before the next one, in turn
        int waitedMs;               // the server's wait before each of them, on the window's clock
        bool askedAgain;
    };
    const Case cases[] = {
        {"a quick error page", {Reply(500, "오류")}, 0, true},
        {"quick error pages", {Reply(500, "오류"), Reply(502, ""), Reply(404, ""), Reply(500, "오류")}, 0, true},
        {"a gateway's time-out page after its wait", {timeoutPage}, 15000, false},
        {"an error page under the limit", {timeoutPage}, 6000, true},
        {"two that add up past it", {timeoutPage, timeoutPage}, 6000, false},
        {"a slow answer", {Reply("성공")}, 15000, true},
    };
    const QString first = server.url("/Admin/first.php");
    const QString next = server.url("/Admin/next.php");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::NoAnswerThisTurn::clear();
        server.clearRoutes();
        server.clearRequests();
        auto answered = std::make_shared<std::atomic<std::size_t>>(0);
        server.handle("/Admin/first.php", [pages = c.pages, waited = c.waitedMs, answered](const fakeshop::Request&) {
            // The window waits in its request meanwhile; its limits are longer than this wait.
            if (waited) platform::AdvanceTickForTest(waited);
            return pages[std::min(answered->fetch_add(1), pages.size() - 1)];
        });
        server.reply("/Admin/next.php", "성공");
        for (std::size_t i = 0; i < c.pages.size(); ++i) lib_misc::GetWinHttp(first, body);
        // An error page ends its request's attempts, slow or quick.
        EXPECT_EQ(server.count("/Admin/first.php"), int(c.pages.size()));
        clearLogs();
        EXPECT_EQ(lib_misc::GetWinHttp(next, body), c.askedAgain ? "성공" : "");
        EXPECT_EQ(server.count("/Admin/next.php"), c.askedAgain ? 1 : 0);
        if (c.askedAgain) continue;

        // The request not sent says so in one line, with what the pages cost; no attempts.
        const QStringList xml = entries("_XmlHttp");
        ASSERT_EQ(xml.size(), 1) << xml.join("\n|").toStdString();
        static const QRegularExpression line(QStringLiteral(
            "^GetWinHttp \\.\\.\\. <보내지 않음>: 서버가 직전 요청에 응답하지 않음 \\(504 Gateway Time-?out, "
            "오류 페이지에 모두 (\\d+)ms 걸림\\)\\. "));
        const auto m = line.match(xml[0]);
        ASSERT_TRUE(m.hasMatch()) << xml[0].toStdString();
        EXPECT_GE(m.captured(1).toInt(), 10000);
        EXPECT_TRUE(xml[0].endsWith(next + "?" + masked)) << xml[0].toStdString();

        // The message-pumping transport is asked as ever; once window events have run, the
        // blocking one asks afresh.
        EXPECT_EQ(lib_misc::GetXmlHttp(next, body), "성공");
        QCoreApplication::processEvents();
        EXPECT_EQ(lib_misc::GetWinHttp(next, body), "성공");
        EXPECT_EQ(server.count("/Admin/next.php"), 2);
    }
}

TEST_F(HttpTest, ATricklingReplyEndsAtTheAttemptLimit)
{
    // Each byte comes well within the pause limit; only the whole attempt's limit can end it.
    platform::HttpLimits l;
    l.resolveMs = l.connectMs = l.sendMs = l.receiveMs = l.waitMs = 5000;
    l.attemptMs = 250;
    use(l);
    server.reply("/Admin/slow.php", Reply(QString(200, QLatin1Char('x'))).trickle(20));
    const QString url = server.url("/Admin/slow.php");
    EXPECT_EQ(lib_misc::GetWinHttp(url, body), QString());
    EXPECT_EQ(server.count("/Admin/slow.php"), 3);
    const QStringList xml = entries("_XmlHttp");
    ASSERT_EQ(xml.size(), 8) << xml.join("\n|").toStdString();
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_TRUE(xml[attempt * 3].startsWith("e)lib_misc->GetWinHttp[Erl:=5, Eno:=28]\r\n   ")) << xml[attempt * 3].toStdString();
        EXPECT_GE(ElapsedIn(xml[attempt * 3 + 1]), 250);
    }

    // A trickle that ends within the limit is taken whole.
    platform::NoAnswerThisTurn::clear();
    l.attemptMs = 5000;
    l.receiveMs = 200;
    use(l);
    server.reply("/Admin/slow.php", Reply("성공 끝").trickle(20));
    EXPECT_EQ(lib_misc::GetWinHttp(url, body), "성공 끝");
}

TEST(RequestEnvelope, EscapesOnlyPercentAndAmpersandInNamesAndValues)
{
    struct Case {
        QString id, password;
        Params params;
        QString expected;
    };
    const Case cases[] = {
        {"shop", "pw", {}, "ID=shop&PassWord=pw"},
        {"shop", "pw", {{"TONum", "12"}, {"YNt", "Y"}}, "ID=shop&PassWord=pw&TONum=12&YNt=Y"},
        {"s&1", "p%&", {{"a&b", "1%2&3"}}, "ID=s%261&PassWord=p%25%26&a%26b=1%252%263"},
        {"shop", "pw", {{"memo", "a+b=c 한글 플랏뚜ㅋ !123! !줄바꿈!\r\n"}},
         "ID=shop&PassWord=pw&memo=a+b=c 한글 플랏뚜ㅋ !123! !줄바꿈!\r\n"},
        {"", "", {{"", ""}}, "ID=&PassWord=&="},
    };
    for (const auto& c : cases) EXPECT_EQ(RequestEnvelope(c.id, c.password, c.params), c.expected);
}

TEST(RequestEnvelope, UsesTheLoggedInShop)
{
    StartUp::g_ShopID = "가게";
    StartUp::g_Password = "비번";
    EXPECT_EQ(RequestEnvelope({{"x", "1"}}), "ID=가게&PassWord=비번&x=1");
    StartUp::ResetForTest();
}

TEST(MaskPassword, HidesEveryPasswordFieldAndNothingElse)
{
    const std::pair<QString, QString> cases[] = {
        {"ID=a&PassWord=secret&x=1", "ID=a&PassWord=****&x=1"},
        {"http://h/p.php?ID=a&PassWord=secret", "http://h/p.php?ID=a&PassWord=****"},
        {"http://h/p.phpID=a&PassWord=s%26t&x=PassWord=y", "http://h/p.phpID=a&PassWord=****&x=PassWord=y"},
        {"PassWord=&ID=a", "PassWord=****&ID=a"},
        {"ID=a&PassWord=1&PassWord=2", "ID=a&PassWord=****&PassWord=****"},
        {"no password here", "no password here"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(MaskPassword(in), out) << in.toStdString();
}

TEST(RequestLogLine, LabelUrlAndBodyWithThePasswordMasked)
{
    const QString url = "http://h/vbPHP/toorderloadtavrel.php";
    const QString body = RequestEnvelope("shop", "p&w", {{"TONum", "7"}});
    EXPECT_EQ(RequestLogLine("Load_포장(1)", url, body, true),
              "Load_포장(1) ... http://h/vbPHP/toorderloadtavrel.php?ID=shop&PassWord=****&TONum=7");
    EXPECT_EQ(RequestLogLine("Save_기능상태(0)", url, body, false),
              "Save_기능상태(0) ... http://h/vbPHP/toorderloadtavrel.phpID=shop&PassWord=****&TONum=7");
    EXPECT_EQ(ReplyLogLine("Load_포장(1)", "성공\r\n<menubrrs>"), "Load_포장(1) ... ResponseStr:\r\n성공\r\n<menubrrs>");
    EXPECT_EQ(ReplyLogLine("x()", ""), "x() ... ResponseStr:\r\n");
}
