#pragma once
// A detail-window test against the loopback fake shop: the logged-in shop, the configuration file
// in a temporary program folder, a fixed clock, the window opened as the order board opens it
// (modal, through the platform's hook), readers of the day's logs without their time stamps, and
// builders of the replies the detail windows read.
#include "core/ConfigFile.h"
#include "core/Log.h"
#include "core/StartUp.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Http.h"
#include "support/FakeShopServer.h"
#include "support/ReplyFields.h"
#include "support/TestEnv.h"
#include <QFile>
#include <QTimer>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace detailtest {

// ---- reply pieces, written as the server writes them ----

// name[value]name for each field, in the given order.
inline QString Fields(const replyfields::FieldList& fields) { return replyfields::Tagged(fields); }
// The default fields of a reply with changes: a field given in `changes` replaces its default,
// one given with the value "-" is left out, a new one goes at the end.
inline QString FieldsWith(replyfields::FieldList f, const replyfields::FieldList& changes)
{
    replyfields::FieldList kept;
    for (const auto& kv : replyfields::Changed(std::move(f), changes))
        if (kv.second != QStringLiteral("-")) kept.push_back(kv);
    return Fields(kept);
}
// An option group: per option its title and price text.
inline QString Group(const QString& field, const std::vector<std::pair<QString, QString>>& options)
{
    QString s = QStringLiteral("<menubrr>\r\n<field>") + field + QStringLiteral("</field>\r\n");
    for (const auto& [title, price] : options)
        s += QStringLiteral("<submenu>") + title + QStringLiteral("</submenu>\r\n<subprice>") + price +
             QStringLiteral("</subprice>\r\n");
    return s + QStringLiteral("</menubrr>\r\n");
}
// A menu line with its option groups.
inline QString MenuLine(const QString& name, const QString& count, const QString& price, const QString& groups = {})
{
    return QStringLiteral("<menuliner>\r\n<mnuname>") + name + QStringLiteral("</mnuname>\r\n<mnucount>") + count +
           QStringLiteral("</mnucount>\r\n<mnuprice>") + price + QStringLiteral("</mnuprice>\r\n") + groups +
           QStringLiteral("</menuliner>\r\n");
}

// A window standing in for the order board: the detail windows find it by its name.
class StandInBoard : public platform::Form {
public:
    StandInBoard() : Form(QStringLiteral("frmMain")) {}
protected:
    void createControls(platform::FormWindow* w) override { w->resize(1024, 768); }
};

// ---- the fixture ----

class ServedDetailTest : public testenv::ProgramTest {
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

    // Opens the window as the board does: first activation pending, the order number set, shown
    // modally; whileOpen runs while it is shown (clicks, typing), then the modal show returns.
    template <class F>
    F& openModal(int number, const std::function<void(F&)>& whileOpen = {})
    {
        F& f = platform::Forms::get<F>();
        f.Load();
        f.m_FirstActivated = true;
        f.g_MemberID = number;
        platform::SetShowModalHandler([&](platform::Form& shown) {
            if (&shown == &f && whileOpen) whileOpen(f);
        });
        platform::showModal(f);
        platform::SetShowModalHandler({});
        return f;
    }
    // Opens the window without modality and leaves it open for the test to drive.
    template <class F>
    F& open(int number)
    {
        F& f = platform::Forms::get<F>();
        f.Load();
        f.m_FirstActivated = true;
        f.g_MemberID = number;
        f.Show();
        return f;
    }
    // Opens the window as open() does, then forgets its load: what the server got, the logs and
    // the message boxes hold only what the test does next.
    template <class F>
    F& openLoaded(int number)
    {
        F& f = open<F>(number);
        forget();
        return f;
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
    // window waits for the reply (the reply must be slow enough to still be waited for).
    void whileRequested(const QString& p, std::function<void()> fn)
    {
        const int before = server.count(p);
        auto* t = new QTimer;
        t->setInterval(2);
        QObject::connect(t, &QTimer::timeout, [this, p, before, fn, t] {
            if (server.count(p) <= before) return;
            t->stop();
            t->deleteLater();
            fn();
        });
        t->start();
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
};

} // namespace detailtest
