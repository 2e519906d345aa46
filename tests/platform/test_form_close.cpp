// The window system's close (Alt+F4, the title bar's cross) of a form whose own request waits on
// the loopback fake shop: ignored while the form is busy, a close again once it is not.
#include "platform/Form.h"
#include "platform/Http.h"
#include "support/FakeShopServer.h"
#include "support/TestEnv.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace {

const QString kPath = QStringLiteral("/Admin/closewait.php");

// A window whose button posts and waits for the reply while window events run, as the
// message-pumping transport does; the work holds the form's Busy while it runs.
class WaitingForm : public platform::Form {
public:
    WaitingForm() : platform::Form(QStringLiteral("frmWaiting")) {}
    QString url;
    int unloads = 0;
    QStringList done;   // what the work went on with after its wait

    // Runs after the request, while the rest of the work still holds the form.
    std::function<void()> afterRequest;

    void Send()
    {
        Busy working(*this);
        {
            Busy request(*this);
            const platform::HttpLimits l = platform::CurrentHttpLimits();
            platform::HttpPost post(url, "ID=shop", l, platform::HttpPost::Mode::Pumping);
            QElapsedTimer t;
            t.start();
            while (!post.step(l.pollMs) && t.elapsed() < l.waitMs) QCoreApplication::processEvents();
            if (!isLoaded()) return;
            done << (post.result().completed ? QString::fromUtf8(post.result().body) : QStringLiteral("no answer"));
        }
        if (afterRequest) afterRequest();
        QCoreApplication::processEvents();
        if (isLoaded()) done << QStringLiteral("after");
    }

protected:
    void createControls(platform::FormWindow* w) override { w->resize(300, 200); }
    void Form_Unload() override { ++unloads; }
};

class FormCloseTest : public testenv::ProgramTest {
protected:
    void TearDown() override
    {
        platform::Forms::clear();
        ProgramTest::TearDown();
    }
    // Runs fn once the server has the request, while the form waits for its reply.
    void whileRequested(std::function<void()> fn)
    {
        auto* t = new QTimer(&m_waits);
        t->setInterval(2);
        QObject::connect(t, &QTimer::timeout, [this, fn, t] {
            if (server.count(kPath) == 0) return;
            t->stop();
            t->deleteLater();
            fn();
        });
        t->start();
    }

    fakeshop::FakeShopServer server;
    QObject m_waits;
};

} // namespace

TEST_F(FormCloseTest, TheWindowSystemsCloseWaitsForTheFormsOwnWork)
{
    platform::HttpLimits l;
    l.waitMs = 300;
    l.pollMs = 5;
    platform::ScopedHttpLimits limits(l);
    struct Case {
        const char* name;
        fakeshop::Reply reply;
        bool inRequest;   // closed inside the request's wait, else after it, while the work goes on
        QStringList done;
    };
    const std::vector<Case> cases = {
        {"a request that hangs", fakeshop::Reply::Hang(), true, {"no answer", "after"}},
        {"a slow answer", fakeshop::Reply(QStringLiteral("sent")).after(100), true, {"sent", "after"}},
        {"the work after its request", fakeshop::Reply(QStringLiteral("sent")), false, {"sent", "after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        server.reply(kPath, c.reply);
        auto& f = platform::Forms::get<WaitingForm>();
        f.url = server.url(kPath);
        f.Show();
        f.unloads = 0;
        f.done.clear();
        int closes = 0;
        const auto close = [&] {
            ASSERT_TRUE(f.busy());
            testenv::WindowSystemClose(f.window());
            ++closes;
            // Still there, and its work goes on.
            EXPECT_TRUE(f.isLoaded());
            EXPECT_TRUE(f.isVisible());
        };
        f.afterRequest = {};
        if (c.inRequest) whileRequested(close);
        else f.afterRequest = close;
        f.Send();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(server.count(kPath), 1);
        EXPECT_EQ(f.done, c.done);
        EXPECT_EQ(f.unloads, 0);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_FALSE(f.busy());

        // The work has ended: the close closes the window, through its unload.
        testenv::WindowSystemClose(f.window());
        EXPECT_FALSE(f.isLoaded());
        EXPECT_EQ(f.unloads, 1);
    }
}
