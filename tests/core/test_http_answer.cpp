// The message-pumping request that tells "no complete reply" from an empty body, end to end.
#include "core/Http.h"
#include "core/Log.h"
#include "platform/Http.h"
#include "support/FakeShopServer.h"
#include "support/TestEnv.h"
#include <memory>
#include <optional>

using fakeshop::FakeShopServer;
using fakeshop::Reply;

namespace {

struct AnswerCase {
    const char* name;
    Reply reply;
    // An empty optional means no complete reply, while an optional holding an empty string means a
    // complete reply without a body. The empty-body and 404 rows share the same plain and received
    // values and differ only here.
    std::optional<QString> answer;   // what GetXmlHttpAnswer gives
    QString plain;                   // what GetXmlHttp gives for the same reply
    QString received;                // what came, for the reply line
};

} // namespace

class HttpAnswerTest : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::HttpLimits l;
        // Short limits let the hanging replies run out in a fraction of a second instead of
        // stalling the suite.
        l.resolveMs = l.connectMs = l.sendMs = l.receiveMs = 300;
        l.waitMs = 300;
        limits = std::make_unique<platform::ScopedHttpLimits>(l);
    }
    FakeShopServer server;
    // Held by the fixture rather than by SetUp, so the limits object lives through the whole test
    // body. Declared after the server, it is destroyed before it.
    std::unique_ptr<platform::ScopedHttpLimits> limits;
};

TEST_F(HttpAnswerTest, AnEmptyBodyIsAnAnswerAndNoCompleteReplyIsNone)
{
    // The 500 row shows answer and received parting: the page's text is handed back through
    // received, yet there is no answer. The truncated row leaves received empty too, so a partial
    // body is not passed on.
    const AnswerCase cases[] = {
        {"empty body", Reply(""), QString(), QString(), QString()},
        {"text", Reply("<text>가</text>"), QStringLiteral("<text>가</text>"), QStringLiteral("<text>가</text>"),
         QStringLiteral("<text>가</text>")},
        {"server error page", Reply(500, "error page"), std::nullopt, QString(), QStringLiteral("error page")},
        {"not found, empty", Reply(404, ""), std::nullopt, QString(), QString()},
        {"closed without a byte", Reply::Close(), std::nullopt, QString(), QString()},
        {"truncated", Reply::Drop("<text>가나다라마바사</text>"), std::nullopt, QString(), QString()},
        {"hang past the wait", Reply::Hang(), std::nullopt, QString(), QString()},
    };
    const QString body = QStringLiteral("ID=a&PassWord=b");
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRoutes();
        // Two copies, because each case makes two requests: one through GetXmlHttpAnswer, one
        // through GetXmlHttp.
        server.queue("/p.php", {c.reply, c.reply});
        // A marker no row expects, so rows expecting an empty string also prove that the call
        // overwrote it.
        QString received = QStringLiteral("(unset)");
        const std::optional<QString> answer = lib_misc::GetXmlHttpAnswer(server.url("/p.php"), body, &received);
        EXPECT_EQ(answer.has_value(), c.answer.has_value());
        EXPECT_EQ(received, c.received) << "what came, for the reply line";
        // Both sides are checked before dereferencing, since a mismatch above does not stop the
        // case.
        if (answer && c.answer) {
            EXPECT_EQ(*answer, *c.answer);
        }
        EXPECT_EQ(lib_misc::GetXmlHttp(server.url("/p.php"), body), c.plain);
    }
}

TEST_F(HttpAnswerTest, LogsAsTheOrdinaryRequestDoes)
{
    server.reply("/p.php", Reply(""));
    const QString body = QStringLiteral("ID=a&PassWord=secret");
    ASSERT_TRUE(lib_misc::GetXmlHttpAnswer(server.url("/p.php"), body).has_value());
    const QStringList xml = testenv::LogEntries(log("_XmlHttp"));
    ASSERT_EQ(xml.size(), 1);
    EXPECT_TRUE(xml[0].startsWith("GetXmlHttp ... 성공: ")) << xml[0].toStdString();
    // The password went out in the request body, so its value must not show in the logged line.
    EXPECT_FALSE(xml[0].contains("secret"));

    server.reply("/p.php", Reply::Hang());
    EXPECT_FALSE(lib_misc::GetXmlHttpAnswer(server.url("/p.php"), body).has_value());
    // The timeout line is looked for in the main log, not in the _XmlHttp one read above.
    EXPECT_TRUE(log().contains("LoopTimer_Timer ... 서버에서 데이터 취득 Timeout!"));
}
