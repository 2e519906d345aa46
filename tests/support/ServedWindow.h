#pragma once
// A test of a window that talks to the shop's server, against the loopback fake shop: the
// logged-in shop, the configuration file in a temporary program folder, a fixed clock, readers of
// the day's logs without their time stamps, a hook into a request's wait, and short limits.
#include "core/ConfigFile.h"
#include "core/Log.h"
#include "core/StartUp.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Http.h"
#include "support/FakeShopServer.h"
#include "support/TestEnv.h"
#include <QFile>
#include <QTimer>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

namespace servedwindow {

// A window standing in for the order board: the detail windows find it by its name.
class StandInBoard : public platform::Form {
public:
    StandInBoard() : Form(QStringLiteral("frmMain")) {}
protected:
    void createControls(platform::FormWindow* w) override { w->resize(1024, 768); }
};

// A window standing in for the takeout window: the windows it opens find it by its name.
class StandInTakeout : public platform::Form {
public:
    StandInTakeout() : Form(QStringLiteral("frmTOLoading")) {}
protected:
    void createControls(platform::FormWindow* w) override { w->resize(1024, 768); }
};

class ServedWindowTest : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::SetNowForTest([] { return QDateTime(QDate(2026, 12, 10), QTime(15, 7, 45)); });
        StartUp::g_Settings = std::make_shared<lib_config::ConfigFile>();
        StartUp::g_Settings->LoadFile(path(QStringLiteral("Quenal.cfg")));
        StartUp::g_BaseUrl = server.baseUrl();
        StartUp::g_ShopID = QStringLiteral("shop");
        StartUp::g_Password = QStringLiteral("pw1234");
    }

    // Forgets what the server got and what was logged so far.
    void forget()
    {
        server.clearRequests();
        for (const QString& ch : {QString(), QStringLiteral("_XmlHttp")}) QFile::remove(lib_misc::LogFilePath(ch));
        boxes.clear();
    }
    // The day's log of a channel, one entry per line, time stamps taken off.
    QStringList logEntries(const QString& channel = QString()) const
    {
        return testenv::LogEntries(testenv::ReadLog(channel));
    }
    QStringList boxTexts() const
    {
        QStringList t;
        for (const auto& b : boxes) t << b.text;
        return t;
    }
    QString url(const QString& p) const { return server.url(p); }

    // A state change's one request: sent once to the path with exactly this body, its request line
    // (password masked) in the main log and the server's reply in "_XmlHttp", both under the log
    // name as written (with its parentheses). Callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void expectSentOnceAndLogged(const QString& p, const QString& body, const QString& logName,
                                 const QString& reply = QStringLiteral("성공")) const
    {
        ASSERT_EQ(server.count(p), 1);
        EXPECT_EQ(server.last(p).body, body);
        EXPECT_TRUE(logEntries().contains(logName + " ... " + url(p) + QString(body).replace("pw1234", "****")));
        EXPECT_EQ(logEntries("_XmlHttp").filter(logName + " ... ResponseStr:").value(0),
                  logName + " ... ResponseStr:\r\n" + reply);
    }

    // Runs fn inside the wait of the next request to the path: once the server has it, while the
    // window waits for the reply (a message-pumping wait: only it lets fn run meanwhile). The
    // server holds the reply back until fn starts, so a busy machine cannot let the reply come
    // first; the window notices a reply only once fn has returned to its wait.
    void whileRequested(const QString& p, std::function<void()> fn) { onceRequested(p, fn, true); }
    // The same, but the reply stays held while fn runs and after it, until the returned function
    // is called (or the hold's limit, which marks a hang): what the window does while nothing can
    // answer it.
    std::function<void()> whileHeld(const QString& p, std::function<void()> fn) { return onceRequested(p, fn, false); }

    std::function<void()> onceRequested(const QString& p, std::function<void()> fn, bool releaseFirst)
    {
        const int before = server.count(p);
        const std::function<void()> release = server.holdNext(p);
        // Owned by the test: a wait that never came ends with it, never runs into the next test.
        auto* t = new QTimer(m_waits.get());
        t->setInterval(2);
        QObject::connect(t, &QTimer::timeout, [this, p, before, fn, release, releaseFirst, t] {
            if (server.count(p) <= before) return;
            t->stop();
            t->deleteLater();
            if (releaseFirst) release();
            fn();
        });
        t->start();
        return release;
    }

    // Short limits where a missing answer is the subject.
    static platform::HttpLimits shortLimits()
    {
        platform::HttpLimits l;
        l.resolveMs = l.connectMs = l.sendMs = l.receiveMs = 2000;
        l.waitMs = 300;
        l.pollMs = 5;
        return l;
    }

    fakeshop::FakeShopServer server;

private:
    std::unique_ptr<QObject> m_waits = std::make_unique<QObject>();
};

} // namespace servedwindow
