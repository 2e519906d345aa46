// A detail window whose load did not get the order (no answer, an error page, a page that is not
// the order, a reply cut short, an empty state word) is never left without a way back to the server: it says so once, shows that it waits,
// loads again by itself, each try the board's poll interval after the last, without a word, keeps
// what staff typed meanwhile, and the first load that gets the order makes it whole. A close while
// a try waits (the end of the run included) closes the window at once and ends the try's request
// alone; the window's buttons wait for the try. What staff typed while a load waited stays theirs.
#include "core/Http.h"
#include "platform/Form.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "support/LookGrab.h"
#include "takeout_delivery/CutReplies.h"
#include "takeout_delivery/DeliveryReplies.h"
#include "takeout_delivery/ServedDetail.h"
#include "takeout_delivery/TakeoutReplies.h"
#include "takeout_delivery/frmDeliveryLoading.h"
#include "takeout_delivery/frmTOLoading.h"
#include "waiting_reservation/ReservationReplies.h"
#include "waiting_reservation/WaitingReplies.h"
#include "waiting_reservation/frmWaitEdit.h"
#include "waiting_reservation/frmWaitLoading.h"
#include "waiting_reservation/frmZZimLoading.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <functional>

using namespace detailtest;
using fakeshop::Reply;

namespace {

const QString kNoAnswer = QStringLiteral("error! 재시도해주세요.");
const QString kAbandoned = QStringLiteral("<중단>: 기다리던 창이 닫힘");

// One detail window: its load and the reply of its order with the fields its load reads, how the
// board opens it, whether its action panels are back, a field only an answered load fills (with its
// value), and a box the staff type into while the window waits.
struct Window {
    const char* name;
    const char* look;   // the variable naming where its grab while it waits is saved
    QString load;
    QString reply;
    const detail::OrderFields& fields;
    std::function<DetailForm&()> open;
    std::function<bool(DetailForm&)> whole;
    std::function<QString(DetailForm&)> filled;
    QString filledValue;
    std::function<QLineEdit*(DetailForm&)> typed;
};


class DetailReloadTest : public ServedDetailTest {
protected:
    template <class F>
    std::function<DetailForm&()> opener(int number)
    {
        return [this, number]() -> DetailForm& { return open<F>(number); };
    }
    // The window opened with a load that got no answer, waiting for the shop, which now serves the
    // order; what happened so far forgotten.
    DetailForm& waiting(const Window& w)
    {
        server.reply(w.load, w.reply);
        server.queue(w.load, {Reply::Close()});
        DetailForm& f = w.open();
        EXPECT_TRUE(f.waitingForServer());
        forget();
        return f;
    }

    std::vector<Window> windows()
    {
        using TO = frmTOLoading;
        using DE = frmDeliveryLoading;
        using WA = frmWaitLoading;
        using ZZ = frmZZimLoading;
        using WE = frmWaitEdit;
        return {
            {"takeout", "LOOK_TAKEOUT_WAITS_PNG", "/Admin/TOstateload.php", TakeoutReply("접수"), takeout_detail::LoadFields, opener<TO>(42),
             [](DetailForm& f) { return !as<TO>(f).frLayer[11]->isHidden() && !as<TO>(f).Command14->isHidden(); },
             [](DetailForm& f) { return as<TO>(f).Label9->text(); }, "홍길동",
             [](DetailForm& f) { return as<TO>(f).Text3; }},
            {"delivery", "LOOK_DELIVERY_WAITS_PNG", "/Admin/deliveryorderload.php", DeliveryReply("대기"), delivery_detail::LoadFields, opener<DE>(7),
             [](DetailForm& f) { return !as<DE>(f).fra수락거절->isHidden(); },
             [](DetailForm& f) { return as<DE>(f).Label3->text(); }, "2026-12-10 14:50",
             [](DetailForm& f) { return as<DE>(f).Text2; }},
            {"waiting", "LOOK_WAITING_WAITS_PNG", kWaitLoad, WaitingReply("대기"), waiting_detail::LoadFields, opener<WA>(31),
             [](DetailForm& f) { return !as<WA>(f).frLayer[6]->isHidden(); },
             [](DetailForm& f) { return as<WA>(f).Label9->text(); }, "한가람",
             [](DetailForm& f) { return as<WA>(f).Text3; }},
            // The reservation's boxes are typed inputs the load fills: the one staff typed in stays
            // theirs, the others get the reservation's values rather than the blanks they held.
            {"reservation", "LOOK_RESERVATION_WAITS_PNG", kZZimLoad, ReservationReply("S"), zzim_detail::LoadFields, opener<ZZ>(812),
             [](DetailForm& f) { return !as<ZZ>(f).fra수락거절->isHidden(); },
             [](DetailForm& f) { return as<ZZ>(f).Text4->text(); }, "홍길동",
             [](DetailForm& f) { return as<ZZ>(f).Text2; }},
            // The editor's count boxes are typed inputs its load fills.
            {"waiting entry editor", "LOOK_WAITEDIT_WAITS_PNG", kWaitLoad, WaitingReply("대기"), wait_edit::LoadFields, opener<WE>(31),
             [](DetailForm& f) { return !as<WE>(f).fra남여->isHidden(); },
             [](DetailForm& f) { return as<WE>(f).Text6->text(); }, "010-3000-1234",
             [](DetailForm& f) { return as<WE>(f).Text1; }},
        };
    }
};

// The replies that are not the order, made from the window's own: each keeps the window trying.
// A 200 that is not the order whole leaves a line in the log saying what it lacks.
struct NotTheOrder {
    const char* name;
    std::function<Reply(const Window&)> reply;
    bool answered;   // a 200 the shop sent
};
std::vector<NotTheOrder> NotTheOrderReplies()
{
    std::vector<NotTheOrder> out = {
        {"no answer", [](const Window&) { return Reply::Close(); }, false},
        {"an error page", [](const Window&) { return Reply(502, "<html><body><h1>502 Bad Gateway</h1></body></html>"); },
         false},
        {"a page that is not the order", [](const Window&) { return Reply("점검 중입니다"); }, true},
    };
    for (const Spoiled& s : SpoiledReplies())
        out.push_back({s.name, [s](const Window& w) { return Reply(s.make(w.reply, w.fields)); }, true});
    return out;
}

} // namespace

TEST_F(DetailReloadTest, AWindowWhoseLoadDidNotGetTheOrderLoadsAgainQuietlyUntilItDoes)
{
    for (const NotTheOrder& failure : NotTheOrderReplies())
    for (const Window& w : windows()) {
        SCOPED_TRACE(failure.name);
        SCOPED_TRACE(w.name);
        forget();
        // The opening's load and the first quiet try do not get the order, then the shop serves it
        // (nothing an earlier row left queued).
        server.clearRoutes();
        server.reply(w.load, w.reply);
        server.queue(w.load, {failure.reply(w), failure.reply(w)});
        DetailForm& f = w.open();
        ASSERT_TRUE(f.isLoaded());
        EXPECT_EQ(server.count(w.load), 1);
        EXPECT_EQ(boxTexts(), QStringList{kNoAnswer});
        EXPECT_TRUE(f.waitingForServer());
        ASSERT_TRUE(f.lblWaitServer);
        EXPECT_TRUE(f.lblWaitServer->isVisible());
        EXPECT_EQ(f.lblWaitServer->text(), detail::WaitingForServerText);
        testenv::SaveWhereAsked(f.window()->grab().toImage(), w.look);
        // It covers no button the window keeps in its title strip, and its words fit.
        for (QWidget* c : f.window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c != f.lblWaitServer && c->isVisible() && c->x() >= f.lblWaitServer->x()) {
                EXPECT_FALSE(c->geometry().intersects(f.lblWaitServer->geometry())) << c->objectName().toStdString();
            }
        EXPECT_GE(f.lblWaitServer->width(), f.lblWaitServer->fontMetrics().horizontalAdvance(f.lblWaitServer->text()));
        ASSERT_TRUE(f.Timer_Reload);
        EXPECT_TRUE(f.Timer_Reload->isActive());
        EXPECT_EQ(f.Timer_Reload->interval(), server_form::PollIntervalMs);
        EXPECT_FALSE(w.whole(f));
        EXPECT_EQ(w.filled(f), "");
        const QString notTheOrder = f.formName() + QStringLiteral("→Load_");
        auto notTheOrderLines = [&] {
            return logEntries().filter(notTheOrder).filter(QStringLiteral(" ... <주문 아님>: ")).size();
        };
        EXPECT_EQ(notTheOrderLines(), failure.answered ? 1 : 0);

        // Staff type while the window waits; a try without an answer says nothing.
        w.typed(f)->setText("잠시만 기다려 주세요");
        f.Timer_Reload_Timer();
        EXPECT_EQ(server.count(w.load), 2);
        EXPECT_EQ(boxTexts(), QStringList{kNoAnswer});
        EXPECT_FALSE(w.whole(f));
        EXPECT_EQ(w.filled(f), "");
        EXPECT_EQ(notTheOrderLines(), failure.answered ? 2 : 0);
        EXPECT_TRUE(f.waitingForServer());
        EXPECT_TRUE(f.lblWaitServer->isVisible());
        EXPECT_TRUE(f.Timer_Reload->isActive());

        // The shop answers: the next tick of the timer (made short here) makes the window whole.
        f.Timer_Reload->setInterval(5);
        ASSERT_TRUE(testenv::WaitUntil([&] { return !f.waitingForServer(); }));
        EXPECT_EQ(server.count(w.load), 3);
        EXPECT_TRUE(w.whole(f));
        EXPECT_EQ(w.filled(f), w.filledValue);
        EXPECT_EQ(w.typed(f)->text(), "잠시만 기다려 주세요");
        EXPECT_FALSE(f.lblWaitServer->isVisible());
        EXPECT_FALSE(f.Timer_Reload->isActive());
        EXPECT_EQ(boxTexts(), QStringList{kNoAnswer});

        // Answered: the timer asks nothing more.
        f.Timer_Reload_Timer();
        EXPECT_EQ(server.count(w.load), 3);

        // The timer goes with the window: no load outlives the opening.
        QPointer<QTimer> timer = f.Timer_Reload;
        f.Unload();
        EXPECT_TRUE(timer.isNull() || !timer->isActive());
        EXPECT_TRUE(testenv::WaitUntil([&] { return timer.isNull(); }));
        EXPECT_EQ(server.count(w.load), 3);
    }
}

// A try that falls due while the window's own request waits for its reply does nothing: the
// window's guard holds; the tick after it tries again.
TEST_F(DetailReloadTest, NoTryRunsInsideTheWindowsOwnRequest)
{
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        DetailForm& f = waiting(w);
        // The try's own load is the request in flight: a second tick inside it sends nothing.
        whileRequested(w.load, [&] { f.Timer_Reload_Timer(); });
        f.Timer_Reload_Timer();
        EXPECT_EQ(server.count(w.load), 1);
        EXPECT_FALSE(f.waitingForServer());
        EXPECT_TRUE(w.whole(f));
        EXPECT_TRUE(boxTexts().isEmpty());
        f.Unload();
    }
}

// An answered load without a hitch never starts the tries.
TEST_F(DetailReloadTest, AnAnsweredOpeningDoesNotWait)
{
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        server.reply(w.load, w.reply);
        DetailForm& f = w.open();
        EXPECT_FALSE(f.waitingForServer());
        EXPECT_FALSE(f.lblWaitServer->isVisible());
        EXPECT_FALSE(f.Timer_Reload->isActive());
        EXPECT_TRUE(w.whole(f));
        f.Unload();
    }
}

// A close while a quiet try waits (the close mark, the window system's close, the end of the run)
// closes the window at once through its close steps, and the try's request ends with it,
// unanswered, and says so; at the end of the run that line is written before the program ends. The
// window opens again as new.
TEST_F(DetailReloadTest, ACloseWhileAQuietTryWaitsClosesTheWindowAtOnce)
{
    struct Route {
        const char* name;
        std::function<void(DetailForm&)> close;
        bool endsTheRun = false;
    };
    const Route routes[] = {
        {"the close mark", [](DetailForm& f) { f.lblTerminate_Click(); }},
        {"the window system's close", [](DetailForm& f) { testenv::WindowSystemClose(f.window()); }},
        // A stop from outside (TERM, INT, HUP): it reaches the event loop, which the try's wait runs.
        {"the end of the run",
         [](DetailForm& f) {
             platform::Forms::endRun();
             EXPECT_TRUE(testenv::WaitUntil([&] { return !f.isLoaded(); }));
         },
         true},
    };
    for (const Route& r : routes)
    for (const Window& w : windows()) {
        SCOPED_TRACE(r.name);
        SCOPED_TRACE(w.name);
        DetailForm& f = waiting(w);
        ended = 0;
        int abandonedAtTheEnd = -1;
        platform::SetEndProgramHandler([&] {
            ++ended;
            abandonedAtTheEnd = logEntries("_XmlHttp").filter(kAbandoned).size();
        });
        bool closedAtOnce = false;
        // The shop does not answer until the try has returned: the try's request ends with the
        // window, so what opened it goes on at once instead of after the request's whole wait.
        const std::function<void()> answer = whileHeld(w.load, [&] {
            r.close(f);
            closedAtOnce = !f.isLoaded();
        });
        f.Timer_Reload_Timer();
        answer();
        EXPECT_TRUE(closedAtOnce);
        EXPECT_FALSE(f.isLoaded());
        EXPECT_EQ(server.count(w.load), 1);
        EXPECT_TRUE(boxTexts().isEmpty());
        const QStringList abandoned = logEntries("_XmlHttp").filter(kAbandoned);
        ASSERT_EQ(abandoned.size(), 1);
        EXPECT_TRUE(abandoned[0].startsWith("GetXmlHttp ... " + kAbandoned + ". ")) << abandoned[0].toStdString();
        EXPECT_TRUE(abandoned[0].contains("ms 걸림. " + url(w.load) + "ID=shop&PassWord=****&")) << abandoned[0].toStdString();
        if (r.endsTheRun) {
            ASSERT_TRUE(testenv::WaitUntil([&] { return ended > 0; }));
            EXPECT_EQ(abandonedAtTheEnd, 1);
        } else {
            EXPECT_EQ(ended, 0);
        }
        platform::SetEndProgramHandler([this] { ++ended; });

        DetailForm& again = w.open();
        EXPECT_FALSE(again.waitingForServer());
        EXPECT_TRUE(w.whole(again));
        EXPECT_FALSE(again.requestInFlight());
        again.Unload();
    }
}

// A request something else makes while a quiet try waits (the board's poll, another window's
// request) is not the try's, even one that starts once the window has closed and before the try
// has ended: the window's close ends the try alone. That request, and one made after the try,
// get their replies.
TEST_F(DetailReloadTest, OnlyTheTrysOwnRequestEndsWithTheWindow)
{
    const QString other = QStringLiteral("/Admin/other.php");
    server.reply(other, "다른 응답");
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        DetailForm& f = waiting(w);
        QString during;
        // Its reply is held until the server has the request: the request waits, its window gone.
        whileRequested(other, [] {});
        const std::function<void()> answerTry = whileHeld(w.load, [&] {
            f.lblTerminate_Click();
            during = lib_misc::GetXmlHttp(url(other), "ID=shop");
        });
        f.Timer_Reload_Timer();
        answerTry();
        EXPECT_FALSE(f.isLoaded());
        EXPECT_EQ(during, "다른 응답");
        EXPECT_EQ(lib_misc::GetXmlHttp(url(other), "ID=shop"), "다른 응답");
        const QStringList abandoned = logEntries("_XmlHttp").filter(kAbandoned);
        ASSERT_EQ(abandoned.size(), 1);
        EXPECT_TRUE(abandoned[0].contains(url(w.load))) << abandoned[0].toStdString();
    }
}

// A window unloaded while it waits for the server, its timer running, tries no more: the timer
// stops with the opening, so none of its ticks reaches the next opening, even one that waits too
// and comes before the old window is gone.
TEST_F(DetailReloadTest, AWindowUnloadedWhileItWaitsTriesNoMore)
{
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        DetailForm& f = waiting(w);
        ASSERT_TRUE(f.Timer_Reload->isActive());
        // Due at every pass of the event loop from now on.
        f.Timer_Reload->setInterval(0);
        QPointer<QTimer> timer = f.Timer_Reload;
        f.Unload();
        EXPECT_TRUE(timer.isNull() || !timer->isActive());

        server.queue(w.load, {Reply::Close()});
        DetailForm& again = w.open();
        ASSERT_TRUE(again.waitingForServer());
        ASSERT_EQ(server.count(w.load), 1);
        // Passes of the event loop that leave the old window standing: a tick of its timer would
        // run a try now.
        for (int pass = 0; pass < 20; ++pass) QCoreApplication::processEvents();
        EXPECT_TRUE(testenv::WaitUntil([&] { return timer.isNull(); }));
        EXPECT_EQ(server.count(w.load), 1);
        EXPECT_TRUE(again.waitingForServer());
        again.Unload();
    }
}

namespace {

// An input a load fills that staff change, with the window's save of it.
struct Typed {
    const char* name;
    QString load;
    QString served;    // the order as the shop now serves it: another input changed meanwhile
    std::function<DetailForm&()> open;
    std::function<void(DetailForm&)> type;   // what staff put there last
    std::function<QString(DetailForm&)> value;
    QString typedValue;
    // Another input the load fills, untouched by staff: it shows what the shop holds now.
    std::function<QString(DetailForm&)> other;
    QString otherServed;
    QString save;                                   // "" for an input whose save loads nothing after it
    std::function<void(DetailForm&)> typeAndSave;   // staff enter another value and save it
};

class TypedDuringALoadTest : public DetailReloadTest {
protected:
    void SetUp() override
    {
        DetailReloadTest::SetUp();
        server.reply(kZZimLoad, ReservationReply("Y"));
        server.reply(kTakeoutLoad, TakeoutReply("접수"));
        server.reply(kWaitLoad, WaitingReply("대기"));
    }
    std::vector<Typed> inputs()
    {
        using TO = frmTOLoading;
        using ZZ = frmZZimLoading;
        using WE = frmWaitEdit;
        return {
            {"takeout pay method", kTakeoutLoad, TakeoutReply("접수", {{"where", "포장"}}), opener<TO>(42),
             [](DetailForm& f) { as<TO>(f).Combo1->setCurrentIndex(2); },
             [](DetailForm& f) { return QString::number(as<TO>(f).Combo1->currentIndex()); }, "2",
             [](DetailForm& f) { return QString::number(as<TO>(f).Combo2->currentIndex()); }, "0",
             kPaySave,
             [](DetailForm& f) {
                 as<TO>(f).Combo1->setCurrentIndex(0);
                 as<TO>(f).Command11_Click();
             }},
            {"reservation name", kZZimLoad, ReservationReply("Y", {{"requestoz", "송년회"}}), opener<ZZ>(812),
             [](DetailForm& f) { as<ZZ>(f).Text4->setText("김철수"); },
             [](DetailForm& f) { return as<ZZ>(f).Text4->text(); }, "김철수",
             [](DetailForm& f) { return as<ZZ>(f).Text6->text(); }, "송년회",
             kZZimEdit,
             [](DetailForm& f) {
                 as<ZZ>(f).Text4->setText("이영희");
                 as<ZZ>(f).Command11_Click();
             }},
            // The requests box holds several lines.
            {"reservation requests", kZZimLoad, ReservationReply("Y", {{"requestoz", "송년회"}}), opener<ZZ>(812),
             [](DetailForm& f) { as<ZZ>(f).Text7->setPlainText("창가\n금연"); },
             [](DetailForm& f) { return as<ZZ>(f).Text7->toPlainText(); }, "창가\n금연",
             [](DetailForm& f) { return as<ZZ>(f).Text6->text(); }, "송년회",
             kZZimEdit,
             [](DetailForm& f) {
                 as<ZZ>(f).Text7->setPlainText("조용한\n자리");
                 as<ZZ>(f).Command15_Click();
             }},
            // The editor's two seat-wish boxes, each the other's opposite: both stay as staff left
            // them. Its save loads nothing after it.
            {"waiting entry editor seat wish", kWaitLoad,
             WaitingReply("대기", {{"personcounts", "<persontype>1</persontype><sexmale>4</sexmale><sexfemale>3</sexfemale>"}}),
             opener<WE>(31), [](DetailForm& f) { as<WE>(f).Check6->click(); },
             [](DetailForm& f) {
                 return QStringLiteral("%1 %2").arg(as<WE>(f).Check5->isChecked()).arg(as<WE>(f).Check6->isChecked());
             },
             "0 1", [](DetailForm& f) { return as<WE>(f).Text1->text(); }, "4", QString(), {}},
        };
    }
};

} // namespace

// Staff change an input while a quiet try waits for its reply: the answer fills the rest of the
// window, and the input keeps what staff put there.
TEST_F(TypedDuringALoadTest, WhatStaffChangeWhileAQuietTryWaitsStands)
{
    for (const Typed& t : inputs()) {
        SCOPED_TRACE(t.name);
        DetailForm& f = t.open();
        ASSERT_FALSE(f.waitingForServer());
        // A reload without an answer: the window waits for the shop.
        server.queue(t.load, {Reply::Close()});
        ASSERT_TRUE(f.Reload());
        ASSERT_TRUE(f.waitingForServer());
        server.queue(t.load, {t.served});
        whileRequested(t.load, [&] { t.type(f); });
        f.Timer_Reload_Timer();
        EXPECT_FALSE(f.waitingForServer());
        EXPECT_EQ(t.value(f), t.typedValue);
        EXPECT_EQ(t.other(f), t.otherServed);
        f.Unload();
        forget();
    }
}

// While a quiet try waits, the window's own buttons do nothing, as during any load: a save pressed
// then sends nothing, and the try's answer makes the window whole.
TEST_F(TypedDuringALoadTest, ASavePressedWhileAQuietTryWaitsSendsNothing)
{
    for (const Typed& t : inputs()) {
        if (t.save.isEmpty()) continue;
        SCOPED_TRACE(t.name);
        DetailForm& f = t.open();
        server.queue(t.load, {Reply::Close()});
        ASSERT_TRUE(f.Reload());
        ASSERT_TRUE(f.waitingForServer());
        forget();
        server.queue(t.load, {t.served});
        whileRequested(t.load, [&] { t.typeAndSave(f); });
        f.Timer_Reload_Timer();
        EXPECT_EQ(server.count(t.save), 0);
        EXPECT_EQ(server.count(t.load), 1);
        EXPECT_FALSE(f.waitingForServer());
        EXPECT_TRUE(boxTexts().isEmpty());
        f.Unload();
        forget();
    }
}

// A save of the input gets no answer; staff change the input again while the reload after it
// waits. An answered reload fills the rest of the window and keeps the new value; a reload without
// an answer changes no input.
TEST_F(TypedDuringALoadTest, WhatStaffChangeWhileTheReloadAfterAnUnansweredSaveWaitsStands)
{
    for (const bool reloadAnswered : {true, false})
    for (const Typed& t : inputs()) {
        if (t.save.isEmpty()) continue;
        SCOPED_TRACE(reloadAnswered ? "reload answered" : "reload without an answer");
        SCOPED_TRACE(t.name);
        DetailForm& f = t.open();
        forget();
        const QString before = t.other(f);
        server.queue(t.save, {Reply::Close()});
        server.queue(t.load, {reloadAnswered ? Reply(t.served) : Reply::Close()});
        whileRequested(t.load, [&] { t.type(f); });
        t.typeAndSave(f);
        ASSERT_EQ(server.count(t.save), 1);
        EXPECT_EQ(server.count(t.load), 1);
        EXPECT_EQ(boxTexts(), QStringList{kNoAnswer});
        EXPECT_EQ(f.waitingForServer(), !reloadAnswered);
        EXPECT_EQ(t.value(f), t.typedValue);
        EXPECT_EQ(t.other(f), reloadAnswered ? t.otherServed : before);
        f.Unload();
        forget();
    }
}
