// No fill takes the keyboard. Keys staff type into an input before an answer lands, while it lands
// and after it all end in that input, at the cursor where they left it, whatever the answer fills
// (a quiet try, the reload after a save or a state change, the load before "계산 완료"), and the
// selection and a syllable still being composed stay with it. Where the state the answer names
// hides or disables the input, the keys reach no other input of the window. Typed as staff type:
// real keys to the input that has the keyboard, the shop holding the answer while they type.
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "support/StaffKeys.h"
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
#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

using namespace detailtest;
using fakeshop::Reply;
using staffkeys::KeysGoTo;
using staffkeys::Press;
using staffkeys::Type;

namespace {

int cursorOf(const QWidget* w)
{
    if (auto* t = qobject_cast<const QLineEdit*>(w)) return t->cursorPosition();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->textCursor().position();
    return -1;
}

// Every value staff could change in the window: its text boxes, lists, dates and check boxes.
QStringList inputsOf(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName() + "=";
        if (auto* t = qobject_cast<QLineEdit*>(w)) out << name + t->text();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) out << name + m->toPlainText();
        else if (auto* c = qobject_cast<QComboBox*>(w)) out << name + QString::number(c->currentIndex());
        else if (auto* d = qobject_cast<QDateEdit*>(w)) out << name + d->date().toString(Qt::ISODate);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) out << name + (b->isChecked() ? "1" : "0");
    }
    return out;
}

// Counts the times an input loses the keyboard: an input method finishes or drops the syllable it
// is composing when its box does, so no fill may take the keyboard even for a moment.
class KeyboardLosses : public QObject {
public:
    explicit KeyboardLosses(QWidget* input) { input->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut) ++count;
        return false;
    }
};

// An answer that fills a window while staff type into one of its inputs.
struct Fill {
    const char* name;
    QString load;
    QString opening;                                  // the order as the window opens on it
    std::function<DetailForm&()> open;
    std::function<void(DetailForm&)> before;          // brings the window to the fill
    std::function<QWidget*(DetailForm&)> input;
    std::function<void(DetailForm&)> fill;            // what lands the answer
};

class TypingAcrossFillsTest : public ServedDetailTest {
protected:
    void SetUp() override
    {
        ServedDetailTest::SetUp();
        for (const QString& p : {kTakeoutState, kPaySave, kPickupAsk, kDeliveryState, kZZimEdit, kZZimState, kWaitState})
            server.reply(p, "성공");
    }
    template <class F>
    std::function<DetailForm&()> opener(int number)
    {
        return [this, number]() -> DetailForm& { return openLoaded<F>(number); };
    }
    // The load after it got no answer: the window waits for the shop, and its next tick tries.
    std::function<void(DetailForm&)> waitingFor(const QString& load)
    {
        return [this, load](DetailForm& f) {
            server.queue(load, {Reply::Close()});
            f.Reload();
            ASSERT_TRUE(f.waitingForServer());
        };
    }
    static void nothing(DetailForm&) {}
    static void quietTry(DetailForm& f) { f.Timer_Reload_Timer(); }

    std::vector<Fill> fills()
    {
        using TO = frmTOLoading;
        using DE = frmDeliveryLoading;
        using WA = frmWaitLoading;
        using ZZ = frmZZimLoading;
        using WE = frmWaitEdit;
        const auto zz = [](QLineEdit* ZZ::*m) { return [m](DetailForm& f) -> QWidget* { return as<ZZ>(f).*m; }; };
        const auto to = [](QLineEdit* TO::*m) { return [m](DetailForm& f) -> QWidget* { return as<TO>(f).*m; }; };
        const auto payEdit = [](DetailForm& f) { as<TO>(f).Command11_Click(); };
        const QString y = ReservationReply("Y");
        const QString taken = TakeoutReply("접수");
        return {
            {"reservation 모임명, a quiet try", kZZimLoad, y, opener<ZZ>(812), waitingFor(kZZimLoad), zz(&ZZ::Text6), quietTry},
            {"reservation 취소 답변, the reload after 모임명 저장", kZZimLoad, y, opener<ZZ>(812), nothing, zz(&ZZ::Text3),
             [](DetailForm& f) { as<ZZ>(f).Command13_Click(); }},
            {"reservation 취소 답변, the reload after a state change", kZZimLoad, y, opener<ZZ>(812), nothing,
             zz(&ZZ::Text3), [](DetailForm& f) { as<ZZ>(f).Command22_Click(); }},
            {"reservation 요청사항, the reload after 모임명 저장", kZZimLoad, y, opener<ZZ>(812), nothing,
             [](DetailForm& f) -> QWidget* { return as<ZZ>(f).Text7; }, [](DetailForm& f) { as<ZZ>(f).Command13_Click(); }},
            {"takeout 취소 답변, the reload after 결제방법 수정", kTakeoutLoad, taken, opener<TO>(42), nothing, to(&TO::Text3),
             payEdit},
            {"takeout 긴급 메세지, the reload after 결제방법 수정", kTakeoutLoad, taken, opener<TO>(42), nothing,
             to(&TO::Text1), payEdit},
            {"takeout 취소 답변, the reload after a state change", kTakeoutLoad, taken, opener<TO>(42), nothing,
             to(&TO::Text3), [](DetailForm& f) { as<TO>(f).Command15_Click(); }},
            {"takeout 긴급 메세지, the load before 계산 완료", kTakeoutLoad, taken, opener<TO>(42), nothing, to(&TO::Text1),
             [this](DetailForm& f) {
                 answers = {platform::vbNo};
                 as<TO>(f).Command5_Click();
                 EXPECT_EQ(server.count(kTakeoutState), 1);
             }},
            {"delivery 취소 답변, the reload after a state change", kDeliveryLoad, DeliveryReply("수락"), opener<DE>(7),
             nothing, [](DetailForm& f) -> QWidget* { return as<DE>(f).Text3; },
             [](DetailForm& f) { as<DE>(f).Command5_Click(); }},
            {"waiting 취소 답변, the reload after a state change", kWaitLoad, WaitingReply("대기"), opener<WA>(31), nothing,
             [](DetailForm& f) -> QWidget* { return as<WA>(f).Text3; }, [](DetailForm& f) { as<WA>(f).Command9_Click(); }},
            {"waiting entry editor 남성, a quiet try", kWaitLoad, WaitingReply("대기"), opener<WE>(31),
             waitingFor(kWaitLoad), [](DetailForm& f) -> QWidget* { return as<WE>(f).Text1; }, quietTry},
        };
    }

    // Opens the window of the fill, brings it to the fill and gives `input` the keyboard, with
    // "ab cd" typed into it and the cursor moved back before "cd".
    DetailForm& typingIn(const Fill& c, QWidget*& input)
    {
        server.reply(c.load, c.opening);
        DetailForm& f = c.open();
        c.before(f);
        input = c.input(f);
        input->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(KeysGoTo(), input);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type("ab cd");
        Press(Qt::Key_Left);
        Press(Qt::Key_Left);
        EXPECT_EQ(cursorOf(input), 3);
        return f;
    }
};

} // namespace

TEST_F(TypingAcrossFillsTest, KeysTypedBeforeWhileAndAfterAnAnswerLandsAllEndInTheirBoxAtTheCursor)
{
    for (const Fill& c : fills()) {
        SCOPED_TRACE(c.name);
        QWidget* input = nullptr;
        DetailForm& f = typingIn(c, input);
        const int loads = server.count(c.load);
        const KeyboardLosses losses(input);
        whileRequested(c.load, [] { Type("ef"); });
        c.fill(f);
        ASSERT_GT(server.count(c.load), loads);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_FALSE(f.waitingForServer());
        EXPECT_EQ(KeysGoTo(), input);
        EXPECT_EQ(losses.count, 0);
        EXPECT_EQ(textOf(input), "ab efcd");
        EXPECT_EQ(cursorOf(input), 5);
        Type("gh");
        EXPECT_EQ(textOf(input), "ab efghcd");
        EXPECT_EQ(cursorOf(input), 7);
        f.Unload();
        forget();
    }
}

// What staff selected while the answer was on its way is still selected, and the next key replaces
// it; a syllable being composed when the answer lands is finished in the same box, once.
TEST_F(TypingAcrossFillsTest, ASelectionAndASyllableBeingComposedStayWithTheirBox)
{
    const auto commit = [](const QString& preedit, const QString& committed) {
        QInputMethodEvent e(preedit, {});
        if (!committed.isEmpty()) e.setCommitString(committed);
        QCoreApplication::sendEvent(KeysGoTo(), &e);
    };
    struct Case {
        const char* name;
        std::function<void()> during;
        std::function<void()> after;
        QString text;
    };
    const Case cases[] = {
        {"a selection", [] { Press(Qt::Key_Right, Qt::ShiftModifier); }, [] { Type("XY"); }, "ab XYd"},
        {"a syllable", [&] { commit("ㄱ", {}); }, [&] { commit({}, "가"); }, "ab 가cd"},
    };
    for (const Case& k : cases)
    for (const Fill& c : fills()) {
        SCOPED_TRACE(k.name);
        SCOPED_TRACE(c.name);
        QWidget* input = nullptr;
        DetailForm& f = typingIn(c, input);
        whileRequested(c.load, k.during);
        c.fill(f);
        EXPECT_EQ(KeysGoTo(), input);
        k.after();
        EXPECT_EQ(textOf(input), k.text);
        f.Unload();
        forget();
    }
}

// The answer names a state in which the input is hidden or disabled (or a reload after a save got
// no answer, and no state is known): the panel the state hides stays hidden, what staff typed
// stays in the input, and the keys typed on, a blank included, change no input of the window.
TEST_F(TypingAcrossFillsTest, WhereTheStateHidesTheInputTheKeysReachNoOtherInput)
{
    using TO = frmTOLoading;
    using ZZ = frmZZimLoading;
    struct Case {
        const char* name;
        QString load;
        QString opening;
        std::function<DetailForm&()> open;
        std::function<QWidget*(DetailForm&)> input;
        Reply reload;
        std::function<void(DetailForm&)> fill;
        std::function<bool(DetailForm&)> panelsHidden;
    };
    const auto zzPanels = [](DetailForm& f) {
        const ZZ& z = as<ZZ>(f);
        return z.fra수락거절->isHidden() && z.fra취소_계산완료->isHidden();
    };
    const auto toPanels = [](DetailForm& f) {
        const TO& t = as<TO>(f);
        return t.frLayer[10]->isHidden() && t.frLayer[11]->isHidden();
    };
    const Case cases[] = {
        {"reservation 취소 답변, finished", kZZimLoad, ReservationReply("Y"), opener<ZZ>(812),
         [](DetailForm& f) -> QWidget* { return as<ZZ>(f).Text3; }, Reply(ReservationReply("finish")),
         [](DetailForm& f) { as<ZZ>(f).Command22_Click(); }, zzPanels},
        {"reservation 취소 답변, the reload after 모임명 저장 unanswered", kZZimLoad, ReservationReply("Y"), opener<ZZ>(812),
         [](DetailForm& f) -> QWidget* { return as<ZZ>(f).Text3; }, Reply::Close(),
         [](DetailForm& f) { as<ZZ>(f).Command13_Click(); }, zzPanels},
        {"takeout 취소 답변, done", kTakeoutLoad, TakeoutReply("접수"), opener<TO>(42),
         [](DetailForm& f) -> QWidget* { return as<TO>(f).Text3; }, Reply(TakeoutReply("완료")),
         [](DetailForm& f) { as<TO>(f).Command15_Click(); }, toPanels},
        {"takeout 긴급 메세지, the reload after 결제방법 수정 unanswered", kTakeoutLoad, TakeoutReply("접수"), opener<TO>(42),
         [](DetailForm& f) -> QWidget* { return as<TO>(f).Text1; }, Reply::Close(),
         [](DetailForm& f) { as<TO>(f).Command11_Click(); },
         [toPanels](DetailForm& f) { return toPanels(f) && !as<TO>(f).Text1->isEnabled(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply(c.load, c.opening);
        DetailForm& f = c.open();
        QWidget* input = c.input(f);
        input->setFocus(Qt::MouseFocusReason);
        Type("ab cd");
        server.queue(c.load, {c.reload});
        whileRequested(c.load, [] { Type("ef"); });
        c.fill(f);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_TRUE(c.panelsHidden(f));
        EXPECT_EQ(textOf(input), "ab cdef");
        EXPECT_EQ(KeysGoTo(), f.window());
        const QStringList before = inputsOf(f.window());
        Type("g h");
        Press(Qt::Key_Down);
        EXPECT_EQ(inputsOf(f.window()), before);
        EXPECT_EQ(textOf(input), "ab cdef");
        f.Unload();
        forget();
    }
}
