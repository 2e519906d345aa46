#pragma once
// The mouse as the window system drives it: each press and release goes to a top-level window at
// a point of the screen, with the time the window system stamps on it, through the toolkit's own
// path (its double-click, its popups and modal windows). Time is chosen by the test: it moves the
// window system's clock (shared with QTest's mouse events) and the platform's tick alike.
#include "platform/Clock.h"
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

namespace testenv {

class WindowMouse {
public:
    // Time passes for the mouse and for the program.
    static void pass(int ms)
    {
        platform::AdvanceTickForTest(ms);
        QTest::lastMouseTimestamp += ms;
    }

    // A moment on both clocks: the program's tick and the window system's time.
    struct Moment {
        std::int64_t tick = 0;
        int stamp = 0;
    };
    static Moment now() { return {platform::Tick(), QTest::lastMouseTimestamp}; }
    // Time passes until `ms` after a moment, for the mouse and for the program. The program's
    // clock also runs by itself: what the machine took since that moment counts towards it, so an
    // outcome weighed on the program's clock (a window that went from under the mouse) does not
    // hang on the machine's pace.
    static void passUntil(const Moment& since, int ms)
    {
        platform::AdvanceTickForTest(std::max<std::int64_t>(0, since.tick + ms - platform::Tick()));
        QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, since.stamp + ms);
    }

    // Where a point of a widget lies on the screen (the middle when none is given).
    static QPoint screenPoint(const QWidget* w, QPoint at = {})
    {
        return w->mapToGlobal(at.isNull() ? w->rect().center() : at);
    }

    // A press or release at a point of the screen, delivered to the window of `on` that lies there
    // now (a popup that is open takes it wherever it is, as the toolkit decides). The window system
    // may tell a point between pixels.
    static void press(const QWidget* on, QPointF screen, Qt::MouseButton b = Qt::LeftButton)
    {
        send(on, screen, b, QEvent::MouseButtonPress);
    }
    static void release(const QWidget* on, QPointF screen, Qt::MouseButton b = Qt::LeftButton)
    {
        send(on, screen, b, QEvent::MouseButtonRelease);
    }
    // The mouse moved to a point of the screen, with the buttons pressed and not yet let go.
    static void move(const QWidget* on, QPointF screen) { send(on, screen, Qt::NoButton, QEvent::MouseMove); }
    // A press and its release a moment later.
    static void click(const QWidget* on, QPointF screen, Qt::MouseButton b = Qt::LeftButton)
    {
        press(on, screen, b);
        pass(40);
        release(on, screen, b);
    }
    static void click(const QWidget* on, Qt::MouseButton b = Qt::LeftButton) { click(on, screenPoint(on), b); }

    // A click taken at once, on a display whose clock runs with the program's: the program's tick
    // when that clock read zero, read off the press as it arrived (however long this machine took
    // to hand it over), as the program learns the display's clock from it.
    static std::int64_t clickForTheDisplaysClock(const QWidget* on, QPointF screen)
    {
        struct Arrival : QObject {
            int stamp = 0;
            std::int64_t at = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::MouseButtonPress && e->spontaneous() && !at &&
                    int(static_cast<QMouseEvent*>(e)->timestamp()) == stamp)
                    at = platform::Tick();
                return false;
            }
        } arrival;
        arrival.stamp = QTest::lastMouseTimestamp;
        QCoreApplication::instance()->installEventFilter(&arrival);
        click(on, screen);
        QCoreApplication::instance()->removeEventFilter(&arrival);
        EXPECT_NE(arrival.at, 0) << "the press did not arrive";
        return arrival.at - arrival.stamp;
    }

    // The press just made, handed by the toolkit to the window under the mouse once the popup it
    // closed has gone: the same press at the same time, its position rounded to whole pixels, as
    // the toolkit replays it where it can grab the mouse (the offscreen platform cannot).
    static void handOn(const QWidget* on, QPointF screen, Qt::MouseButton b = Qt::LeftButton)
    {
        ASSERT_TRUE(on);
        QWindow* win = on->window()->windowHandle();
        ASSERT_TRUE(win);
        const QPoint global = screen.toPoint();
        const QPointF local = win->mapFromGlobal(global);
        QMouseEvent e(QEvent::MouseButtonPress, local, local, global, b, b, Qt::NoModifier);
        e.setTimestamp(QTest::lastMouseTimestamp);
        QSpontaneKeyEvent::setSpontaneous(&e);
        QCoreApplication::sendEvent(win, &e);
        QCoreApplication::processEvents();
    }

    // A click the window system made at its time `stamp` (the release 40 ms later) and holds in
    // its queue until the console next takes its events: made while a request or a poll holds the
    // console, it is taken once the console is free. Safe from any thread, the fake shop's handlers
    // included: the events are made in the application's thread.
    static void queueClick(const QWidget* on, QPointF screen, int stamp, Qt::MouseButton b = Qt::LeftButton)
    {
        const QPointer<const QWidget> widget(on);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [widget, screen, stamp, b] {
                QWindow* win = widget ? widget->window()->windowHandle() : nullptr;
                if (!win) return;
                qt_handleMouseEvent(win, win->mapFromGlobal(screen), screen, b, b, QEvent::MouseButtonPress, Qt::NoModifier,
                                    stamp);
                if (widget && widget->window()->windowHandle() == win)
                    qt_handleMouseEvent(win, win->mapFromGlobal(screen), screen, Qt::NoButton, b, QEvent::MouseButtonRelease,
                                        Qt::NoModifier, stamp + 40);
            },
            Qt::QueuedConnection);
    }

private:
    static void send(const QWidget* on, QPointF screen, Qt::MouseButton b, QEvent::Type type)
    {
        ASSERT_TRUE(on);
        QPointer<QWindow> win = on->window()->windowHandle();
        ASSERT_TRUE(win);
        // What the window system told before this press or release comes first (an activation
        // change left queued by the windows of an earlier step would otherwise come in the middle
        // of the press and close the popup it opened, as the application's going inactive does).
        QCoreApplication::processEvents();
        static Qt::MouseButtons held;
        if (type != QEvent::MouseMove) held.setFlag(b, type == QEvent::MouseButtonPress);
        qt_handleMouseEvent(win, win->mapFromGlobal(screen), screen, held, b, type, Qt::NoModifier,
                            QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
    }
};

} // namespace testenv
