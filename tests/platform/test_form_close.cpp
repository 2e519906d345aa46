// The window system's close (Alt+F4, the title bar's cross) of a form whose own request waits on
// the loopback fake shop: ignored while the form is busy, a close again once it is not.
#include "core/CloseUnsaved.h"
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
        // The reply is held back until fn starts: a busy machine cannot let it come first.
        const std::function<void()> release = server.holdNext(kPath);
        auto* t = new QTimer(&m_waits);
        t->setInterval(2);
        QObject::connect(t, &QTimer::timeout, [this, fn, release, t] {
            if (server.count(kPath) == 0) return;
            t->stop();
            t->deleteLater();
            release();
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
        int waitMs = 30000;   // no loopback reply comes this late, however busy the machine
    };
    const std::vector<Case> cases = {
        {"a request that hangs", fakeshop::Reply::Hang(), true, {"no answer", "after"}, 300},
        {"a slow answer", fakeshop::Reply(QStringLiteral("sent")).after(100), true, {"sent", "after"}},
        {"the work after its request", fakeshop::Reply(QStringLiteral("sent")), false, {"sent", "after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::HttpLimits caseLimits = l;
        caseLimits.waitMs = c.waitMs;
        platform::ScopedHttpLimits waited(caseLimits);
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

namespace {

// A window with close steps of its own, recording each close's cause and the order of the closes.
template <int N>
class StepsForm : public platform::Form {
public:
    StepsForm() : platform::Form(QStringLiteral("frmSteps") + QString::number(N)) {}
    static inline QStringList* order = nullptr;
    std::vector<platform::CloseCause> causes;
    std::function<void()> duringClose;   // what the steps do before they unload (a question, say)
    bool stay = false;                   // the steps keep the window (a save that failed, kept)

    void Work(const std::function<void()>& fn)
    {
        Busy working(*this);
        fn();
    }

protected:
    void createControls(platform::FormWindow* w) override { w->resize(200, 100); }
    void Form_Close(platform::CloseCause cause) override
    {
        causes.push_back(cause);
        if (order) *order << formName();
        if (duringClose) duringClose();
        if (!stay) Unload();
    }
};
using Board = StepsForm<0>;
using Child = StepsForm<1>;

} // namespace

TEST_F(FormCloseTest, TheCloseMarkAndTheWindowSystemsCloseRunTheSameStepsAndNoneWhileTheWindowWorks)
{
    auto& f = platform::Forms::get<Board>();
    const std::vector<std::pair<const char*, std::function<bool()>>> closes = {
        {"its close mark", [&] { return f.Close(); }},
        {"Alt+F4", [&] { testenv::WindowSystemClose(f.window()); return !f.isLoaded(); }},
    };
    for (const auto& [name, close] : closes) {
        SCOPED_TRACE(name);
        f.causes.clear();
        f.Show();
        // While the window's work is in flight, nothing of it runs.
        f.Work([&] {
            EXPECT_FALSE(close());
            EXPECT_TRUE(f.isVisible());
        });
        EXPECT_TRUE(f.causes.empty());
        // A close whose steps keep the window (a question answered No) leaves it as it was; the
        // next close runs them again.
        f.stay = true;
        EXPECT_FALSE(close());
        EXPECT_TRUE(f.isVisible());
        f.stay = false;
        EXPECT_TRUE(close());
        EXPECT_FALSE(f.isLoaded());
        EXPECT_EQ(f.causes, std::vector<platform::CloseCause>(2, platform::CloseCause::Staff));
    }
}

TEST_F(FormCloseTest, TheEndOfTheRunClosesEveryWindowTopFirstOnceTheTopWindowsRequestHasEnded)
{
    platform::HttpLimits l;
    l.waitMs = 5000;
    l.pollMs = 5;
    platform::ScopedHttpLimits limits(l);
    server.reply(kPath, fakeshop::Reply(QStringLiteral("sent")).after(150));
    QStringList order;
    Board::order = &order;
    auto& board = platform::Forms::get<Board>();
    auto& child = platform::Forms::get<WaitingForm>();
    auto& top = platform::Forms::get<Child>();
    board.Show();
    child.url = server.url(kPath);
    child.Show();
    top.Show();
    top.Unload();   // shown last, but gone: the window now on top is the one whose request waits
    child.done.clear();

    // The signal arrives while the request waits: the window stays until its reply came and the
    // work after it ended, then the windows close, the newest first, and the program ends.
    whileRequested([&] { platform::Forms::endRun(); });
    child.Send();
    EXPECT_EQ(child.done, QStringList({"sent", "after"}));
    EXPECT_TRUE(order.isEmpty());
    ASSERT_TRUE(testenv::WaitUntil([&] { return ended > 0; }));
    EXPECT_FALSE(child.isLoaded());
    EXPECT_EQ(child.unloads, 1);
    EXPECT_EQ(order, QStringList({"frmSteps0"}));
    EXPECT_EQ(board.causes, std::vector<platform::CloseCause>{platform::CloseCause::EndOfRun});
    EXPECT_FALSE(board.isLoaded());
    EXPECT_EQ(ended, 1);
    Board::order = nullptr;
}

TEST_F(FormCloseTest, TheEndOfTheRunAnswersAnOpenQuestionAsItsEscapeKeyAndStillRunsTheCloseSteps)
{
    auto& f = platform::Forms::get<Board>();
    f.Show();
    // A real message box, as the staff see it: nobody answers it.
    platform::SetMsgBoxHandler({});
    int answer = 0;
    f.duringClose = [&] {
        if (answer != 0) return;
        answer = platform::MsgBox(QStringLiteral("저장하지 않고 닫을까요?"), platform::MsgButtons::YesNo);
        f.stay = answer != platform::vbYes;
    };
    // The staff's close asks; the end of the run comes while the question is open.
    QTimer::singleShot(0, [] { platform::Forms::endRun(); });
    EXPECT_FALSE(f.Close());
    EXPECT_EQ(answer, platform::vbNo);
    EXPECT_TRUE(f.isVisible());
    // Then the end of the run closes it all the same, asking nothing more.
    ASSERT_TRUE(testenv::WaitUntil([&] { return ended > 0; }));
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.causes, (std::vector<platform::CloseCause>{platform::CloseCause::Staff, platform::CloseCause::EndOfRun}));
    f.duringClose = {};
    f.stay = false;
}

// A close asked again while the close's own question is open (the staff click the close mark or
// press Alt+F4 once more behind the box) does nothing: the steps under way are not run a second
// time over them, and the answer to the one question decides.
TEST_F(FormCloseTest, ACloseAskedAgainWhileItsQuestionIsOpenIsIgnored)
{
    auto& f = platform::Forms::get<Board>();
    const std::vector<std::pair<const char*, std::function<bool()>>> again = {
        {"its close mark", [&] { return f.Close(); }},
        {"Alt+F4", [&] { testenv::WindowSystemClose(f.window()); return !f.isVisible(); }},
    };
    for (const auto& [name, closeAgain] : again) {
        SCOPED_TRACE(name);
        f.Show();
        f.causes.clear();
        // The steps of a close whose save failed: the window asks whether to close unsaved.
        f.duringClose = [&] {
            f.stay = !close_unsaved::CloseWithoutSaving(f.formName(), platform::CloseCause::Staff,
                                                        QStringLiteral("error! 재시도해주세요."), QStringLiteral("A"));
        };
        int questions = 0;
        bool askAgainInside = true;
        std::vector<bool> closedInside;
        int answer = platform::vbNo;
        platform::SetMsgBoxHandler([&](const platform::MsgBoxCall& c) {
            if (c.text != close_unsaved::Question) return int(platform::vbOK);
            ++questions;
            // Asked again from inside the question only once, so a close that does run again
            // cannot ask forever.
            if (askAgainInside) {
                askAgainInside = false;
                closedInside.push_back(closeAgain());
            }
            return answer;
        });
        // No: the window stays, having asked once; the close asked meanwhile changed nothing.
        EXPECT_FALSE(f.Close());
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(closedInside, std::vector<bool>{false});
        EXPECT_EQ(f.causes.size(), 1u);
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(f.closing());
        // A later close asks again, and Yes closes.
        answer = platform::vbYes;
        questions = 0;
        EXPECT_TRUE(f.Close());
        EXPECT_EQ(questions, 1);
        EXPECT_FALSE(f.isLoaded());
        EXPECT_EQ(f.causes.size(), 2u);
        f.duringClose = {};
        f.stay = false;
    }
}
