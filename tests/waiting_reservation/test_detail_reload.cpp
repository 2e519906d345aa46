// A detail window whose load got no answer is never left without a way back to the server: it
// says so once, shows that it waits, loads again by itself at the board's poll interval without a
// word, keeps what staff typed meanwhile, and the first answered load makes it whole.
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "support/LookGrab.h"
#include "takeout_delivery/DeliveryReplies.h"
#include "takeout_delivery/ServedDetail.h"
#include "takeout_delivery/TakeoutReplies.h"
#include "takeout_delivery/frmDeliveryLoading.h"
#include "takeout_delivery/frmTOLoading.h"
#include "waiting_reservation/ReservationReplies.h"
#include "waiting_reservation/WaitingReplies.h"
#include "waiting_reservation/frmWaitLoading.h"
#include "waiting_reservation/frmZZimLoading.h"
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>

using namespace detailtest;
using fakeshop::Reply;

namespace {

const QString kNoAnswer = QStringLiteral("error! 재시도해주세요.");

// One detail window: its load and the reply of its order, how the board opens it, whether its
// action panels are back, a field only an answered load fills (with its value), and a box the staff
// type into while the window waits.
struct Window {
    const char* name;
    const char* look;   // the variable naming where its grab while it waits is saved
    QString load;
    QString reply;
    std::function<DetailForm&()> open;
    std::function<bool(DetailForm&)> whole;
    std::function<QString(DetailForm&)> filled;
    QString filledValue;
    std::function<QLineEdit*(DetailForm&)> typed;
};

template <class F>
F& as(DetailForm& f) { return static_cast<F&>(f); }

class DetailReloadTest : public ServedDetailTest {
protected:
    template <class F>
    std::function<DetailForm&()> opener(int number)
    {
        return [this, number]() -> DetailForm& { return open<F>(number); };
    }

    std::vector<Window> windows()
    {
        using TO = frmTOLoading;
        using DE = frmDeliveryLoading;
        using WA = frmWaitLoading;
        using ZZ = frmZZimLoading;
        return {
            {"takeout", "LOOK_TAKEOUT_WAITS_PNG", "/Admin/TOstateload.php", TakeoutReply("접수"), opener<TO>(42),
             [](DetailForm& f) { return !as<TO>(f).frLayer[11]->isHidden() && !as<TO>(f).Command14->isHidden(); },
             [](DetailForm& f) { return as<TO>(f).Label9->text(); }, "홍길동",
             [](DetailForm& f) { return as<TO>(f).Text3; }},
            {"delivery", "LOOK_DELIVERY_WAITS_PNG", "/Admin/deliveryorderload.php", DeliveryReply("대기"), opener<DE>(7),
             [](DetailForm& f) { return !as<DE>(f).fra수락거절->isHidden(); },
             [](DetailForm& f) { return as<DE>(f).Label3->text(); }, "2026-12-10 14:50",
             [](DetailForm& f) { return as<DE>(f).Text2; }},
            {"waiting", "LOOK_WAITING_WAITS_PNG", kWaitLoad, WaitingReply("대기"), opener<WA>(31),
             [](DetailForm& f) { return !as<WA>(f).frLayer[6]->isHidden(); },
             [](DetailForm& f) { return as<WA>(f).Label9->text(); }, "한가람",
             [](DetailForm& f) { return as<WA>(f).Text3; }},
            // The reservation's boxes are typed inputs the load fills: the one staff typed in stays
            // theirs, the others get the reservation's values rather than the blanks they held.
            {"reservation", "LOOK_RESERVATION_WAITS_PNG", kZZimLoad, ReservationReply("S"), opener<ZZ>(812),
             [](DetailForm& f) { return !as<ZZ>(f).fra수락거절->isHidden(); },
             [](DetailForm& f) { return as<ZZ>(f).Text4->text(); }, "홍길동",
             [](DetailForm& f) { return as<ZZ>(f).Text2; }},
        };
    }
};

} // namespace

TEST_F(DetailReloadTest, AWindowWhoseLoadGotNoAnswerLoadsAgainQuietlyUntilAnswered)
{
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        forget();
        // The opening's load and the first quiet try get no answer (the connection closes), then
        // the shop answers.
        server.reply(w.load, w.reply);
        server.queue(w.load, {Reply::Close(), Reply::Close()});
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

        // Staff type while the window waits; a try without an answer says nothing.
        w.typed(f)->setText("잠시만 기다려 주세요");
        f.Timer_Reload_Timer();
        EXPECT_EQ(server.count(w.load), 2);
        EXPECT_EQ(boxTexts(), QStringList{kNoAnswer});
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
        server.queue(w.load, {Reply::Close()});
        f.Unload();
        QPointer<QTimer> timer = f.Timer_Reload;
        EXPECT_TRUE(timer.isNull());
    }
}

// A try that falls due while the window's own request waits for its reply does nothing: the
// window's guard holds; the tick after it tries again.
TEST_F(DetailReloadTest, NoTryRunsInsideTheWindowsOwnRequest)
{
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        server.reply(w.load, w.reply);
        server.queue(w.load, {Reply::Close()});
        DetailForm& f = w.open();
        ASSERT_TRUE(f.waitingForServer());
        forget();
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
