#pragma once
// A canned-phrase test against the loopback fake shop: the logged-in shop, stand-in detail windows
// of each channel with the boxes a phrase may land in, and readers of the day's logs.
#include "core/Log.h"
#include "core/StartUp.h"
#include "platform/Form.h"
#include "platform/Http.h"
#include "support/FakeShopServer.h"
#include "support/TestEnv.h"
#include "takeout_delivery/PhraseList.h"
#include "takeout_delivery/frmComment.h"
#include "takeout_delivery/frmCommentLoading.h"
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>
#include <memory>

namespace phrasetest {

// A detail window of the given name holding the three reply boxes (one of them multi-line, as the
// takeout window's message box may be); only names matter to the picker.
class StandIn : public platform::Form {
public:
    explicit StandIn(const QString& name) : platform::Form(name) {}
    QLineEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    // Every box's text, in the order Text1, Text2, Text3.
    QStringList texts() const { return {Text1->text(), Text2->toPlainText(), Text3->text()}; }
    void fill(const QString& text)
    {
        Text1->setText(text);
        Text2->setPlainText(text);
        Text3->setText(text);
    }

protected:
    void createControls(platform::FormWindow* w) override
    {
        w->setFixedSize(1024, 768);
        Text1 = new QLineEdit(w);
        Text1->setObjectName(QStringLiteral("Text1"));
        Text2 = new QPlainTextEdit(w);
        Text2->setObjectName(QStringLiteral("Text2"));
        // A box on a panel that is not shown still takes the phrase.
        Text2->hide();
        Text3 = new QLineEdit(w);
        Text3->setObjectName(QStringLiteral("Text3"));
        Text3->setEnabled(false);
    }
    void controlsDestroyed() override { Text1 = nullptr, Text2 = nullptr, Text3 = nullptr; }
};
struct TakeoutStandIn : StandIn { TakeoutStandIn() : StandIn(QStringLiteral("frmTOLoading")) {} };
struct WaitStandIn : StandIn { WaitStandIn() : StandIn(QStringLiteral("frmWaitLoading")) {} };
struct DeliveryStandIn : StandIn { DeliveryStandIn() : StandIn(QStringLiteral("frmDeliveryLoading")) {} };
struct ReservationStandIn : StandIn { ReservationStandIn() : StandIn(QStringLiteral("frmZZimLoading")) {} };

// A reply holding the phrases as the server writes them.
inline QString Blocks(const QStringList& phrases) { return phrases::PhraseListText(phrases); }

class PhraseTest : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        StartUp::g_BaseUrl = server.baseUrl();
        StartUp::g_ShopID = QStringLiteral("shop");
        StartUp::g_Password = QStringLiteral("pw1234");
        StartUp::g_SkinFolder = path(QStringLiteral("skin"));
        // Generous: no answer comes only where a test scripts it, and then the limit is short.
        platform::HttpLimits l;
        l.waitMs = 5000;
        limits = std::make_unique<platform::ScopedHttpLimits>(l);
    }

    // Short limits for the cases where no answer is the subject; still far beyond what an answered
    // loopback request takes on a busy machine.
    void shortWait()
    {
        platform::HttpLimits l;
        l.waitMs = 2000;
        limits.reset();
        limits = std::make_unique<platform::ScopedHttpLimits>(l);
    }

    // The detail window of a channel, shown at a corner.
    template <class T>
    T& detail(int left = 100, int top = 50)
    {
        T& f = platform::Forms::get<T>();
        f.Load();
        f.window()->move(left, top);
        f.Show();
        return f;
    }

    // The picker of a channel as its opener leaves it: word and caption set, loaded and shown.
    frmCommentLoading& picker(const QString& caller, const QString& caption)
    {
        auto& p = platform::Forms::get<frmCommentLoading>();
        p.m_Caller = caller;
        p.setCaption(caption);
        p.Show();
        return p;
    }
    // The manager as the picker opens it.
    frmComment& manager(const QString& caller)
    {
        auto& m = platform::Forms::get<frmComment>();
        m.m_Caller = caller;
        m.setCaption(QStringLiteral("상용구 관리 (") + caller + QStringLiteral(")"));
        m.Show();
        return m;
    }
    static QStringList rows(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; list && i < list->count(); ++i) out.append(list->item(i)->text());
        return out;
    }
    // The phrases the server got with the last save of a word.
    QString savedText() const { return server.last(QStringLiteral("/program/commentsave.php")).form.value("commentText"); }
    int saves() const { return server.count(QStringLiteral("/program/commentsave.php")); }
    int loads() const { return server.count(QStringLiteral("/program/commentloading.php")); }
    QStringList mainLog() const { return testenv::LogEntries(log()); }
    QStringList xmlLog() const { return testenv::LogEntries(log(QStringLiteral("_XmlHttp"))); }

    fakeshop::FakeShopServer server;
    std::unique_ptr<platform::ScopedHttpLimits> limits;
};

} // namespace phrasetest
