// The takeout window after a menu edit whose save or reload got no answer: it loads again by itself
// until the shop answers, and shows what the server took meanwhile; its close question holds the
// tries, and a close while a try waits asks it first.
#include "takeout_delivery/ServedMenuEdit.h"
#include "core/CloseUnsaved.h"
#include "platform/Dialogs.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QLabel>
#include <QTimer>

using namespace detailtest;
using fakeshop::Reply;

namespace {

class TakeoutReloadTest : public TakeoutMenuEditTest {
protected:
    // The window with the staff's edit unsaved (its save and the reload after it got no answer),
    // waiting for the shop; what happened so far forgotten.
    frmTOLoading& waitingWithUnsavedEdit()
    {
        frmTOLoading& f = window();
        server.reply(kSave, Reply::Hang());
        server.queue(kLoad, {Reply::Hang()});
        picker.inPicker = editToThree;
        {
            platform::ScopedHttpLimits limits(shortLimits());
            f.Command14_Click();
        }
        EXPECT_TRUE(f.waitingForServer());
        EXPECT_TRUE(marked(f));
        forget();
        return f;
    }
};

} // namespace

// The shop holds both the save and the reload: the edit stays on screen, marked, the window hides
// its panels and "메뉴수정", says "no answer" once and waits. Its quiet tries say nothing. Once the
// shop answers, the next tick makes the window whole: with the edit at the shop the mark clears;
// without it the mark stays and "메뉴수정" sends the edit again.
TEST_F(TakeoutReloadTest, AnEditWhoseSaveAndReloadGotNoAnswerIsSettledOnceTheShopAnswers)
{
    struct Row {
        const char* name;
        bool shopHoldsEdit;
    };
    for (const Row& r : {Row{"the shop took the save", true}, Row{"the shop never got it", false}}) {
        SCOPED_TRACE(r.name);
        server.reply(kLoad, TakeoutReply("접수"));
        frmTOLoading& f = window();
        server.reply(kSave, Reply::Hang());
        server.queue(kLoad, {Reply::Hang(), Reply::Hang()});
        picker.inPicker = editToThree;
        {
            // Only the requests that get no answer wait briefly.
            platform::ScopedHttpLimits limits(shortLimits());
            f.Command14_Click();
            ASSERT_EQ(server.count(kSave), 1);
            ASSERT_EQ(loads(), 1);
            EXPECT_EQ(boxTexts(), QStringList{kNoAnswer});
            EXPECT_TRUE(f.waitingForServer());
            EXPECT_TRUE(f.lblWaitServer->isVisible());
            EXPECT_TRUE(f.Command14->isHidden());
            EXPECT_TRUE(f.frLayer[11]->isHidden());
            EXPECT_EQ(listed(f), kEditRows);
            EXPECT_TRUE(marked(f));
            EXPECT_EQ(f.Timer_Reload->interval(), server_form::PollIntervalMs);
            EXPECT_TRUE(f.Timer_Reload->isActive());

            // A quiet try the shop holds too, after a click of the staff (on "메뉴수정", which the
            // window no longer offers): nothing said, all kept.
            const int shown = picker.shown;
            f.Command14_Click();
            EXPECT_EQ(picker.shown, shown);
            f.Timer_Reload_Timer();
            EXPECT_EQ(loads(), 2);
            EXPECT_EQ(boxTexts(), QStringList{kNoAnswer});
            EXPECT_TRUE(f.waitingForServer());
            EXPECT_EQ(listed(f), kEditRows);
            EXPECT_TRUE(marked(f));
        }

        // The shop answers again, with the edit or with the lines it had.
        server.reply(kLoad, r.shopHoldsEdit ? TakeoutReply("접수", {}, kEditHeld) : TakeoutReply("접수"));
        f.Timer_Reload->setInterval(5);
        ASSERT_TRUE(testenv::WaitUntil([&] { return !f.waitingForServer(); }));
        EXPECT_EQ(loads(), 3);
        EXPECT_FALSE(f.lblWaitServer->isVisible());
        EXPECT_FALSE(f.Command14->isHidden());
        EXPECT_FALSE(f.frLayer[11]->isHidden());
        EXPECT_EQ(listed(f), kEditRows);
        EXPECT_EQ(marked(f), !r.shopHoldsEdit);
        EXPECT_EQ(f.m_unsavedMenu.has_value(), !r.shopHoldsEdit);
        EXPECT_EQ(boxTexts(), QStringList{kNoAnswer});

        if (!r.shopHoldsEdit) {
            // "메뉴수정" opens the picker on the edit, and its confirm sends it.
            server.reply(kSave, "성공");
            server.reply(kLoad, TakeoutReply("접수", {}, kEditHeld));
            picker.inPicker = PickerDriver::confirm;
            f.Command14_Click();
            EXPECT_EQ(picker.openedWith, kEditTokens);
            ASSERT_EQ(server.count(kSave), 2);
            EXPECT_EQ(server.last(kSave).form["menu"], server.requests(kSave).front().form["menu"]);
            EXPECT_FALSE(marked(f));
            EXPECT_EQ(listed(f), kEditRows);
        }
        f.Unload();
        forget();
    }
}

// The shop took the save, then the reload got a gateway's error page or nothing: the window shows
// the lines the shop now holds, as the order's own (no mark), and waits for the shop to load again.
TEST_F(TakeoutReloadTest, ASaveTheShopAnsweredShowsEvenWhenItsReloadGetsNoAnswer)
{
    struct Row {
        const char* name;
        Reply reload;
    };
    const Row rows[] = {
        {"a gateway's 502", Reply(502, "<html><body><h1>502 Bad Gateway</h1></body></html>")},
        {"the connection closed", Reply::Close()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        frmTOLoading& f = window();
        ASSERT_EQ(listed(f), kServerRows);
        server.queue(kLoad, {r.reload});
        picker.inPicker = editToThree;
        f.Command14_Click();
        EXPECT_EQ(server.count(kSave), 1);
        EXPECT_EQ(loads(), 1);
        EXPECT_EQ(boxTexts(), QStringList{kNoAnswer});
        EXPECT_EQ(listed(f), kEditRows);
        EXPECT_FALSE(marked(f));
        EXPECT_FALSE(f.m_unsavedMenu.has_value());
        EXPECT_TRUE(f.waitingForServer());
        f.Unload();
        forget();
    }
}

// While the close question is open a try that falls due sends nothing; kept open, the window tries
// again at the next tick.
TEST_F(TakeoutReloadTest, NoTryRunsWhileTheCloseQuestionIsOpen)
{
    frmTOLoading& f = waitingWithUnsavedEdit();
    int loadsWhileAsked = -1;
    platform::SetMsgBoxHandler([&](const platform::MsgBoxCall& c) {
        boxes.push_back(c);
        f.Timer_Reload_Timer();
        loadsWhileAsked = loads();
        return int(platform::vbNo);
    });
    f.lblTerminate_Click();
    ASSERT_EQ(boxTexts(), QStringList{close_unsaved::Question});
    EXPECT_EQ(loadsWhileAsked, 0);
    ASSERT_TRUE(f.isLoaded());
    EXPECT_TRUE(f.waitingForServer());
    f.Timer_Reload_Timer();
    EXPECT_EQ(loads(), 1);
    EXPECT_FALSE(f.waitingForServer());
    EXPECT_TRUE(marked(f));
}

// A close while a try waits runs the window's close steps at once: the question about the unsaved
// edit first. Yes closes, and the try's answer is dropped; No keeps the window, and the answer makes
// it whole with the edit still marked.
TEST_F(TakeoutReloadTest, ACloseWhileATryWaitsAsksAboutTheUnsavedEditAtOnce)
{
    struct Row {
        const char* name;
        int answer;
        bool closes;
    };
    for (const Row& r : {Row{"yes", platform::vbYes, true}, Row{"no", platform::vbNo, false}}) {
        SCOPED_TRACE(r.name);
        frmTOLoading& f = waitingWithUnsavedEdit();
        answers = {r.answer};
        bool closedAtOnce = false;
        whileRequested(kLoad, [&] {
            f.lblTerminate_Click();
            closedAtOnce = !f.isLoaded();
        });
        f.Timer_Reload_Timer();
        EXPECT_EQ(boxTexts(), QStringList{close_unsaved::Question});
        EXPECT_EQ(closedAtOnce, r.closes);
        EXPECT_EQ(loads(), 1);
        ASSERT_EQ(f.isLoaded(), !r.closes);
        if (!r.closes) {
            EXPECT_FALSE(f.waitingForServer());
            EXPECT_FALSE(f.frLayer[11]->isHidden());
            EXPECT_TRUE(marked(f));
            f.Unload();
        }
        forget();
    }
}
