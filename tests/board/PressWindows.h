#pragma once
// The press rule at the console's own windows, opened as staff open them from the board against
// the loopback fake shop, with the mouse driven as the window system drives it (WindowMouse): the
// board shown, its orders opened by a double-click on the list, the windows they open shown modally
// with a step of the test run while each is shown, real message boxes answered as staff answer
// them, and the main log's lines of the presses the rule dropped.
#include "ServedBoard.h"
#include "caller_settings/frmSetting.h"
#include "core/IgnoredPresses.h"
#include "platform/FormPresses.h"
#include "platform/Slider.h"
#include "support/WindowMouse.h"
#include "takeout_delivery/TakeoutReplies.h"
#include "waiting_reservation/ReservationReplies.h"
#include "waiting_reservation/WaitingReplies.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>

namespace presswindows {

using Mouse = testenv::WindowMouse;

// Why the rule dropped a press, as the main log says it after the window and control pressed.
inline const QString kOtherWindow = QStringLiteral(" ... 다른 창을 누른 직후의 마우스 누름 무시 (");
inline const QString kOtherControl = QStringLiteral(" ... 다른 곳을 누른 직후의 마우스 누름 무시 (");
inline const QString kAfterRequest = QStringLiteral(" ... 요청을 보낸 누름에 이어진 마우스 누름 무시 (");
inline const QString kFirstDropped = QStringLiteral(" ... 무시한 누름에 이어진 마우스 누름 무시 (");
inline const QString kOpened = QStringLiteral(" ... 창이 열린 직후의 마우스 누름 무시 (");
inline const QString kClosed = QStringLiteral(" ... 창이 닫힌 직후의 마우스 누름 무시 (");
inline const QString kLate = QStringLiteral(" ... 늦게 받은 마우스 누름 무시 (");
// Any of them.
inline const QString kAnyDrop = QStringLiteral(" 마우스 누름 무시 (");

using detailtest::kTakeoutLoad;

// Where a widget stands on the screen.
inline QRect ScreenRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// A point of the settings window's volume slider, a third along its groove, where it stands once
// the window is shown: a click there moves the knob a page towards it.
inline QPoint SliderThirdPoint()
{
    frmSetting& s = platform::Forms::get<frmSetting>();
    s.Show();
    QStyleOptionSlider groove;
    groove.initFrom(s.Slider1);
    groove.orientation = Qt::Horizontal;
    groove.minimum = s.Slider1->minimum();
    groove.maximum = s.Slider1->maximum();
    groove.sliderPosition = groove.sliderValue = s.Slider1->value();
    groove.tickPosition = s.Slider1->tickPosition();
    groove.tickInterval = s.Slider1->tickInterval();
    const QRect inSlider = s.Slider1->style()->subControlRect(QStyle::CC_Slider, &groove, QStyle::SC_SliderGroove, s.Slider1);
    const QPoint at = s.Slider1->mapToGlobal(QPoint(inSlider.left() + inSlider.width() / 3, inSlider.center().y()));
    s.Unload();
    return at;
}

// The screen point of an entry of a list or calendar view.
inline QPoint EntryPoint(const QAbstractItemView* view, const QModelIndex& i)
{
    return view->viewport()->mapToGlobal(view->visualRect(i).center());
}

// A day of a calendar's view (not its heading of weekdays).
inline bool IsDay(const QModelIndex& i) { return i.data().typeId() == QMetaType::Int; }

// The first entry of a view whose middle lies on the control (an invalid index when none does),
// of the column when one is given, and of the days when `days` (a calendar's).
inline QModelIndex EntryOver(const QAbstractItemView* view, const QWidget* control, bool days = false, int column = -1)
{
    const QAbstractItemModel* m = view->model();
    const QRect under = ScreenRect(control).adjusted(4, 4, -4, -4);
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            if (column >= 0 && c != column) continue;
            if (days && !IsDay(i)) continue;
            if (!(m->flags(i) & Qt::ItemIsEnabled) || view->visualRect(i).isEmpty()) continue;
            if (view->viewport()->rect().contains(view->visualRect(i).center()) && under.contains(EntryPoint(view, i)))
                return i;
        }
    return {};
}

// The arrow of a date picker, where a click opens its calendar.
inline QPoint ArrowOf(const QWidget* picker)
{
    return Mouse::screenPoint(picker, QPoint(picker->width() - 8, picker->height() / 2));
}

// Presses made `times` ms after the first (0), each a click whose release comes 40 ms after its
// press, at one point of the screen, on the window `on` shows there; the first is not made here.
inline void LaterClicks(const std::vector<int>& times, const QWidget* on, QPoint at)
{
    for (std::size_t i = 1; i < times.size(); ++i) {
        Mouse::pass(times[i] - times[i - 1] - 40);
        Mouse::click(on, at);
    }
}

inline std::string Trace(const std::string& name, const std::vector<int>& times)
{
    std::string t = name;
    for (const int ms : times) t += " " + std::to_string(ms);
    return t + " ms";
}

// The main log's lines of presses dropped so far, for one reason or any.
inline QStringList DroppedLines(const QString& why = kAnyDrop)
{
    return testenv::LogEntries(testenv::ReadLog()).filter(why);
}
// The line of a dropped left press of a burst: where it landed, why, the burst's first press and
// how long after it.
inline QString DropLine(const QString& pressed, const QString& why, const QString& first, qint64 ms)
{
    return pressed + why + first + QStringLiteral(" 누른 뒤 %1ms, 왼쪽 단추)").arg(ms);
}

// Deals with the real message boxes that open from now on, each as `answer` does (found from a
// timer that runs inside the box's own modal loop, so the box is gone when it returns), and
// records their texts.
class BoxAnswers {
public:
    explicit BoxAnswers(std::function<void(QMessageBox&)> answer) : m_answer(std::move(answer)) { schedule(); }
    ~BoxAnswers() { *m_alive = false; }
    BoxAnswers(const BoxAnswers&) = delete;
    BoxAnswers& operator=(const BoxAnswers&) = delete;
    QStringList texts;

    // Answered by a key as staff press it in the box.
    static void Key(QMessageBox& box, Qt::Key key)
    {
        QApplication::setActiveWindow(&box);
        QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, key);
        // A letter shows its button pressed a moment before it answers.
        testenv::WaitUntil([&] { return !box.isVisible(); }, 5000);
    }

private:
    void schedule()
    {
        std::shared_ptr<bool> alive = m_alive;
        QTimer::singleShot(1, [this, alive] {
            if (!*alive) return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    texts << box->text();
                    m_answer(*box);
                    break;
                }
            schedule();
        });
    }
    std::function<void(QMessageBox&)> m_answer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class PressWindowsTest : public boardtest::ServedBoardTest {
protected:
    void SetUp() override
    {
        ServedBoardTest::SetUp();
        // The platform's own double-click interval.
        ASSERT_EQ(interval(), 400);
        // As the program's start turns it on.
        lib_misc::ApplyPressRule(true);
        platform::SetShowModalHandler([this](platform::Form& f) {
            const auto it = whileShown.find(f.formName());
            if (it != whileShown.end() && it->second) it->second(f);
        });
        StartUp::g_Settings->WriteValue(QStringLiteral("Set"), QStringLiteral("WaittingTableYN"), QStringLiteral("Y"));
        server.reply(kTakeoutLoad, detailtest::TakeoutReply("접수"));
        server.reply(detailtest::kZZimLoad, detailtest::ReservationReply("Y"));
        server.reply(detailtest::kWaitLoad, detailtest::WaitingReply("대기"));
        for (const QString& p : {detailtest::kZZimState, detailtest::kZZimTime, detailtest::kWaitState})
            server.reply(p, "성공");
        // Far from any press of a case before.
        Mouse::pass(10000);
    }
    void TearDown() override
    {
        lib_misc::ApplyPressRule(false);
        platform::ReadWindowSystemTimesForTest(false);
        // The Korean buttons of the real boxes, where a case loaded them.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        ServedBoardTest::TearDown();
    }

    static int interval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }
    // What just opened stands long enough for the staff to read it before they press on it, and
    // any burst before is over.
    static void read() { Mouse::pass(std::max(interval(), platform::kBurstMs) + 1); }

    // The board's menu, opened by a right click so that its entry "호출 화면 설정" lies where the
    // settings window's volume slider stands once shown (SliderThirdPoint, given in `at`), and read.
    static void menuOverTheSlider(frmMain& b, QPoint& at)
    {
        at = SliderThirdPoint();
        read();
        const QPoint entry = b.mnuBoard->actionGeometry(b.mnu호출화면설정).center();
        Mouse::click(b.window(), at - entry, Qt::RightButton);
        ASSERT_TRUE(b.mnuBoard->isVisible()) << "the menu did not open";
        ASSERT_EQ(b.mnuBoard->actionAt(b.mnuBoard->mapFromGlobal(at)), b.mnu호출화면설정) << "the menu opened elsewhere";
        read();
    }

    // The board shown on a channel (its tab clicked) with one order in its list, picked.
    frmMain& boardOn(int channel, const QString& number)
    {
        frmMain& b = board();
        b.Show();
        read();
        Mouse::click(b.CMD[std::size_t(channel)]);
        read();
        QStringList row(14);
        row[0] = number;
        b.L2[std::size_t(channel)]->clearRows();
        b.L2[std::size_t(channel)]->addRowsCells({row});
        b.L2[std::size_t(channel)]->selectRow(0);
        return b;
    }
    // The order opened from the board's list as a double-click on it opens it; whileOpen runs while
    // its window is shown, once it has stood long enough to be read.
    template <class F>
    void openOrder(int channel, const QString& window, std::function<void(F&)> whileOpen)
    {
        frmMain& b = boardOn(channel, channel == 0 ? QStringLiteral("42") : QStringLiteral("812"));
        whileShown[window] = [whileOpen](platform::Form& f) {
            read();
            whileOpen(static_cast<F&>(f));
        };
        b.L2_DblClick(channel);
    }
    // Runs fn while the named window is shown.
    template <class F>
    void whileOpen(const QString& window, std::function<void(F&)> fn)
    {
        whileShown[window] = [fn](platform::Form& f) { fn(static_cast<F&>(f)); };
    }
    // Runs fn inside the wait of the next request to the path, once the shop has it, while its
    // answer is held; the answer goes once fn has returned.
    void whileHeld(const QString& path, std::function<void()> fn)
    {
        const int before = server.count(path);
        const std::function<void()> release = server.holdNext(path);
        auto* t = new QTimer(m_waits.get());
        t->setInterval(2);
        QObject::connect(t, &QTimer::timeout, [this, path, before, fn, release, t] {
            if (server.count(path) <= before) return;
            t->stop();
            t->deleteLater();
            fn();
            release();
        });
        t->start();
    }

    // The next case starts with nothing of this one left.
    void next()
    {
        platform::Forms::clear();
        whileShown.clear();
        answers.clear();
        forget();
        boxes.clear();
        read();
    }

    int sent(const QString& path) const { return server.count(path); }
    // The requests to a path whose field holds this value.
    int sent(const QString& path, const QString& field, const QString& value) const
    {
        int n = 0;
        for (const auto& r : server.requests(path))
            if (r.form.value(field) == value) ++n;
        return n;
    }
    std::map<QString, std::function<void(platform::Form&)>> whileShown;

private:
    std::unique_ptr<QObject> m_waits = std::make_unique<QObject>();
};

} // namespace presswindows
