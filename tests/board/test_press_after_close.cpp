// Presses after a window of the console closed. The rest of a double-click that closed a window
// lands on the window beneath (a detail window's close mark over the board's, the picker's
// "선택완료" over "계산 완료", the points window's close mark over the place edit's "수정", an item
// popup's "담기" over a tile): it is a later press of the burst that closed it and does nothing,
// logged; the same press a second later acts, and so does a press away from it. A window the
// window system closed (its title bar's cross) takes the first press where it stood within the
// double-click interval, and the rest of that burst. A window closed by a key of the staff's, or
// by the program at the end of a press's own request however long it waited, drops nothing. Every
// end of the board is logged.
#include "PressWindows.h"
#include "TwentyItemMenu.h"
#include "menu/frmMenuSelectMain.h"
#include "menu/frmMenuSelectSub.h"
#include "platform/ClickLabel.h"
#include "platform/Translations.h"
#include "points/PointsReplies.h"
#include "points/frmMemberSavingUSE.h"
#include "takeout_delivery/frmCommentLoading.h"
#include "takeout_delivery/frmTOLoading.h"
#include <QLineEdit>
#include <functional>
#include <optional>

using namespace presswindows;

namespace {

const QString kStateChange = QStringLiteral("/Admin/TOstatechangeYN.php");
const QString kMenuSave = QStringLiteral("/vbPHP/tomenuorderEdit.php");
const QString kPlaceEdit = QStringLiteral("/Admin/toeditwhere.php");
const QString kMemberLookup = QStringLiteral("/program/SearchMember1Detail6.php");
const QString kMessage = QStringLiteral("/Admin/to119msg.php");
const QString kPhrases = QStringLiteral("/program/commentloading.php");
const QString kPickupTime = QStringLiteral("/Admin/TOTimeEditAdmin.php");

class PressAfterCloseTest : public PressWindowsTest {
protected:
    void SetUp() override
    {
        PressWindowsTest::SetUp();
        server.reply(kStateChange, "성공");
        server.reply(kMenuSave, "성공");
        server.reply(kPlaceEdit, "성공");
        server.reply(kMemberLookup, pointstest::OneMember());
        server.reply(kMessage, "성공");
        server.reply(kPhrases, "");
        server.reply(kPickupTime, "성공");
        boardtest::ServeTwentyItemMenu(server);
    }

    // Order 42 opened from the board's takeout list: whileOpen runs while its window is shown.
    void openOrder(std::function<void(frmTOLoading&)> whileOpen)
    {
        PressWindowsTest::openOrder<frmTOLoading>(0, QStringLiteral("frmTOLoading"), std::move(whileOpen));
    }
    // The menu picker opened by the takeout window's "메뉴수정": whileOpen runs while it is shown,
    // once it has been read.
    void whilePicker(std::function<void(frmMenuSelectMain&)> whileOpen)
    {
        whileShown[QStringLiteral("frmMenuSelectMain")] = [whileOpen](platform::Form& f) {
            read();
            whileOpen(static_cast<frmMenuSelectMain&>(f));
        };
    }
    // A click on a closing control, at a point over the control of the window beneath (the
    // closing control's middle when none is given): that point of the screen.
    static QPoint clickOver(QWidget* closing, const QWidget* beneath = nullptr)
    {
        const QRect both = beneath ? ScreenRect(closing) & ScreenRect(beneath) : ScreenRect(closing);
        EXPECT_FALSE(both.isEmpty()) << closing->objectName().toStdString() << " does not lie over "
                                     << (beneath ? beneath->objectName().toStdString() : std::string());
        Mouse::click(closing->window(), both.center());
        return both.center();
    }
    // The phrase picker that "상용구" opens, counted while this lives.
    void countPickers(int& pickers)
    {
        whileOpen<frmCommentLoading>(QStringLiteral("frmCommentLoading"), [&pickers](frmCommentLoading&) { ++pickers; });
    }
};

// Presses where the click on a closing control went, on the window that lies there now.
using Press = std::function<void(QPoint clickedAt, platform::Form& beneath)>;

// A window that closes over another, and what the control under its closing control does.
struct Over {
    const char* name;
    QString closed;    // the window that closes, and its closing control, as logged
    QString beneath;   // the window under it
    QString control;   // the control of the window beneath under the closing control ("" for any)
    // Opens both, closes the upper one by a click of the staff on its control, then presses where
    // that click went while the window beneath is shown.
    std::function<void(const Press&)> scene;
    // How often the control beneath has acted so far.
    std::function<int()> acted;
};

} // namespace

TEST_F(PressAfterCloseTest, TheRestOfADoubleClickThatClosedAWindowDoesNothingOnTheWindowBeneathAndIsLogged)
{
    int popups = 0;
    QString closingMark;   // the points window's close mark of the layout it shows
    const Over cases[] = {
        {"a detail window over the board", "frmTOLoading→lblTerminate", "frmMain", "lblTerminate",
         [this](const Press& press) {
             QPoint mark;
             openOrder([&](frmTOLoading& d) {
                 mark = clickOver(d.lblTerminate, board().lblTerminate);
                 ASSERT_FALSE(d.isLoaded());
             });
             press(mark, board());
         },
         [this] { return ended; }},
        {"the menu picker over the takeout window", "frmMenuSelectMain→CmdLabel(7)", "frmTOLoading", "Command5",
         [this](const Press& press) {
             openOrder([&](frmTOLoading& d) {
                 QPoint confirm;
                 whilePicker([&](frmMenuSelectMain& p) {
                     p.SetNum_Add_Click(0);
                     confirm = clickOver(p.CmdLabel[7], d.Command5);
                     ASSERT_FALSE(p.isVisible());
                 });
                 Mouse::click(d.Command14);
                 // Saved and loaded again: "계산 완료" stands where "선택완료" was.
                 ASSERT_EQ(server.count(kMenuSave), 1);
                 ASSERT_TRUE(d.Command5->isVisibleTo(d.window()));
                 press(confirm, d);
             });
         },
         [this] { return sent(kStateChange, "YNt", "finish"); }},
        {"the points window over the takeout window", "frmMemberSavingUSE→", "frmTOLoading", "Command12",
         [&, this](const Press& press) {
             openOrder([&](frmTOLoading& d) {
                 QPoint mark;
                 whileOpen<frmMemberSavingUSE>(QStringLiteral("frmMemberSavingUSE"), [&](frmMemberSavingUSE& points) {
                     read();
                     platform::ClickLabel* m = points.picTerminate[0]->isVisibleTo(points.window())
                                                   ? points.picTerminate[0]
                                                   : points.picTerminate[1];
                     closingMark = m->objectName();
                     mark = clickOver(m, d.Command12);
                     ASSERT_FALSE(points.isLoaded());
                 });
                 answers = {platform::vbYes};   // "적립을 하시겠습니까?"
                 Mouse::click(d.Command5);
                 ASSERT_FALSE(mark.isNull());
                 ASSERT_TRUE(d.isVisible());
                 press(mark, d);
             });
         },
         [this] { return sent(kPlaceEdit); }},
        {"an item popup over the picker", "frmMenuSelectSubA→CmdLabel(3)", "frmMenuSelectMain", "",
         [this, &popups](const Press& press) {
             QPoint confirm;
             whileShown[QStringLiteral("frmMenuSelectSubA")] = [&](platform::Form& f) {
                 auto& popup = static_cast<frmMenuSelectSub&>(f);
                 if (++popups == 1) {
                     read();
                     confirm = clickOver(popup.CmdLabel[3]);
                 } else {
                     popup.CmdLabel_Click(0);
                 }
             };
             boardOn(0, QStringLiteral("42"));
             whilePicker([&](frmMenuSelectMain& p) {
                 Mouse::click(p.picMenu[0]);
                 ASSERT_EQ(popups, 1);
                 press(confirm, p);
                 p.CmdLabel_Click(6);
             });
             auto& p = platform::Forms::get<frmMenuSelectMain>();
             StartUp::g_SelectedOrder.clear();
             p.m_FirstActivated = true;
             p.m_SELECTED.clear();
             platform::showModal(p);
         },
         [&popups] { return popups - 1; }},
    };
    for (const Over& c : cases) {
        for (const std::vector<int>& times : {std::vector<int>{0, 150}, std::vector<int>{0, 100, 250}}) {
            SCOPED_TRACE(Trace(c.name, times));
            popups = 0;
            bool pressed = false;
            c.scene([&](QPoint clickedAt, platform::Form& beneath) {
                pressed = true;
                ASSERT_EQ(beneath.formName(), c.beneath);
                QWidget* lower = beneath.window();
                QWidget* control = c.control.isEmpty() ? nullptr : lower->findChild<QWidget*>(c.control);
                ASSERT_TRUE(c.control.isEmpty() || control);
                // The control beneath where the closing click went.
                QWidget* hit = lower->childAt(lower->mapFromGlobal(clickedAt));
                ASSERT_NE(hit, nullptr);
                ASSERT_TRUE(!control || hit == control || control->isAncestorOf(hit)) << hit->objectName().toStdString();
                const int before = c.acted();
                const QStringList earlier = DroppedLines();

                LaterClicks(times, lower, clickedAt);
                EXPECT_EQ(c.acted(), before);
                const QString closed = c.closed.endsWith("→") ? c.closed + closingMark : c.closed;
                QStringList lines = earlier;
                for (std::size_t i = 1; i < times.size(); ++i)
                    lines << DropLine(c.beneath + "→" + hit->objectName(), kOtherWindow, closed, times[i]);
                EXPECT_EQ(DroppedLines(), lines);

                // The same press a second later: it acts, and nothing is dropped.
                Mouse::pass(1000);
                Mouse::click(lower, clickedAt);
                EXPECT_EQ(c.acted(), before + 1);
                EXPECT_EQ(DroppedLines(), lines);
            });
            EXPECT_TRUE(pressed);
            next();
            ended = 0;
        }
    }
}

// A detail window closed by its close mark: the board's close mark under it is where the rest of
// that double-click lands, but the board's "웨이팅" tab, far from it, is the staff's next act.
TEST_F(PressAfterCloseTest, AfterAClickThatClosedADetailWindowOnlyAPressNearItIsItsRest)
{
    const auto waitingTabPresses = [] {
        return testenv::LogEntries(testenv::ReadLog()).filter("CMD_Click Start CMD(1) ").size();
    };
    for (const bool near : {true, false}) {
        SCOPED_TRACE(near ? "where the click went" : "the waiting tab, far from it");
        QPoint mark;
        openOrder([&](frmTOLoading& d) {
            mark = clickOver(d.lblTerminate, board().lblTerminate);
            ASSERT_FALSE(d.isLoaded());
        });
        frmMain& b = board();
        const qsizetype tabs = waitingTabPresses();
        Mouse::pass(250 - 40);
        if (near) {
            Mouse::click(b.window(), mark);
            EXPECT_EQ(ended, 0);
            EXPECT_EQ(DroppedLines(),
                      QStringList{DropLine("frmMain→lblTerminate", kOtherWindow, "frmTOLoading→lblTerminate", 250)});
        } else {
            Mouse::click(b.CMD[1]);
            EXPECT_EQ(waitingTabPresses(), tabs + 1);
            EXPECT_EQ(b.JobNO, 1);
            EXPECT_TRUE(DroppedLines().isEmpty());
        }
        next();
    }
}

// A detail window the program closes once a state change is answered (the close setting ticked),
// the shop slow to answer: the close ends the staff's own press, however long its request waited.
// Their next press, away from it, is their next act: the board's "웨이팅" tab acts at once.
TEST_F(PressAfterCloseTest, AWindowClosedAtTheEndOfASlowRequestDropsNoPressAfterIt)
{
    StartUp::g_Settings->WriteValue(QStringLiteral("Set"), QStringLiteral("AutoCancelTO"), 1);
    for (const int answeredMs : {600, 1000, 1500}) {
        SCOPED_TRACE(std::to_string(answeredMs) + " ms to answer");
        openOrder([&](frmTOLoading& d) {
            ASSERT_TRUE(d.Command15->isVisible());
            // The shop answers "픽업시간 요청" only after a while; the staff wait with the mouse still.
            whileHeld(kPickupTime, [&] { Mouse::pass(answeredMs); });
            Mouse::click(d.Command15);
            ASSERT_EQ(sent(kPickupTime), 1);
            EXPECT_FALSE(d.isLoaded()) << "the window did not close after the change";
        });
        frmMain& b = board();
        const qsizetype tabs = testenv::LogEntries(testenv::ReadLog()).filter("CMD_Click Start CMD(1) ").size();
        Mouse::pass(250);
        Mouse::click(b.CMD[1]);
        EXPECT_EQ(testenv::LogEntries(testenv::ReadLog()).filter("CMD_Click Start CMD(1) ").size(), tabs + 1);
        EXPECT_EQ(b.JobNO, 1);
        EXPECT_TRUE(DroppedLines().isEmpty());
        next();
    }
}

// A box answered by a key went without the mouse: the staff's click where it stood, right after it
// went, is their next act, and acts. The box stands over "상용구"; the click opens the phrase
// picker, whichever key answered and whatever the answer sent.
TEST_F(PressAfterCloseTest, AClickWhereABoxAnsweredByAKeyStoodActs)
{
    ASSERT_TRUE(platform::LoadQtKorean());
    // The real boxes, as staff meet them.
    platform::SetMsgBoxHandler({});
    const QString question = QStringLiteral("메세지를 전송 하시겠습니까?");
    const struct {
        const char* name;
        Qt::Key key;
        bool sends;   // the answer is Yes
    } keys[] = {
        {"Return", Qt::Key_Return, true},
        {"Escape", Qt::Key_Escape, false},
        {"the letter of 예(Y)", Qt::Key_Y, true},
        {"the letter of 아니요(N)", Qt::Key_N, false},
        {"the space bar", Qt::Key_Space, true},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        int pickers = 0;
        countPickers(pickers);
        bool clicked = false;
        openOrder([&](frmTOLoading& d) {
            d.Text1->setText(QStringLiteral("곧 나옵니다"));
            const QPoint phrases = Mouse::screenPoint(d.Command8);
            ASSERT_FALSE(ScreenRect(d.Command10).contains(phrases));
            QRect frame;
            BoxAnswers box([&](QMessageBox& shown) {
                shown.move(shown.pos() + phrases - shown.frameGeometry().center());
                frame = shown.frameGeometry();
                Mouse::pass(1000);   // the staff read it first
                BoxAnswers::Key(shown, k.key);
            });
            for (const int gap : {150, 250, 350}) {
                SCOPED_TRACE(std::to_string(gap) + " ms after");
                const int messages = sent(kMessage);
                Mouse::click(d.Command10);   // "메세지 전달"
                ASSERT_EQ(box.texts.size(), 1);
                EXPECT_EQ(box.texts.takeFirst(), question);
                ASSERT_TRUE(frame.contains(phrases)) << "the box did not stand over 상용구";
                EXPECT_EQ(sent(kMessage), messages + (k.sends ? 1 : 0));

                Mouse::pass(gap);
                Mouse::click(d.window(), phrases);
                clicked = true;
                EXPECT_EQ(pickers, 1) << "the click where the box stood did nothing";
                EXPECT_TRUE(DroppedLines().isEmpty());
                pickers = 0;
                read();
            }
        });
        EXPECT_TRUE(clicked);
        next();
    }
}

// A box closed by the window system (its title bar's cross under a window manager: that click goes
// to the window manager, never to the console) with its cross over the takeout window's "상용구":
// the staff's further presses on the cross land on the button; the first within the interval of
// the close is dropped, and every later press of its burst with it, each logged; a press a second
// later opens the phrase picker. When the box stood away from the button, the first press opens it.
TEST_F(PressAfterCloseTest, AfterABoxClosedByTheWindowSystemTheRestOfTheBurstWhereItStoodDoesNothing)
{
    ASSERT_TRUE(platform::LoadQtKorean());
    platform::SetMsgBoxHandler({});
    const struct {
        std::vector<int> times;   // from the close: the staff's presses the console gets
        bool inside;              // the box stood over 상용구
    } cases[] = {
        {{250, 500}, true},
        {{150, 300, 450}, true},
        {{100}, true},
        {{250}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Trace(c.inside ? "where the box stood" : "the box away from it", c.times));
        int pickers = 0;
        countPickers(pickers);
        bool pressed = false;
        openOrder([&](frmTOLoading& d) {
            ASSERT_TRUE(d.Command8->isVisible());
            const QPoint phrases = Mouse::screenPoint(d.Command8);
            QRect frame;
            Mouse::Moment closed;
            BoxAnswers closes([&](QMessageBox& box) {
                // Its cross, at the top-right corner of its frame, over 상용구 or well below it.
                const QPoint cross = box.frameGeometry().topRight() + QPoint(-3, 3);
                box.move(box.pos() + phrases + (c.inside ? QPoint() : QPoint(0, 100)) - cross);
                frame = box.frameGeometry();
                read();   // the staff read it first
                testenv::WindowSystemClose(&box);
                closed = Mouse::now();
            });
            d.Text1->clear();
            Mouse::click(d.Command10);   // "메세지 전달" with no message: a box asks for one
            ASSERT_EQ(closes.texts, QStringList{QStringLiteral("메세지를 작성후 클릭해주세요.")});
            ASSERT_EQ(frame.contains(phrases), c.inside);

            for (const int ms : c.times) {
                Mouse::passUntil(closed, ms);
                Mouse::click(d.window(), phrases);
            }
            pressed = true;
            EXPECT_EQ(pickers, c.inside ? 0 : 1);
            const QStringList lines = DroppedLines();
            if (c.inside) {
                ASSERT_EQ(lines.size(), qsizetype(c.times.size()));
                EXPECT_TRUE(lines[0].startsWith("frmTOLoading→Command8" + kClosed + "QMessageBox 닫힌 뒤 "))
                    << lines[0].toStdString();
                for (std::size_t i = 1; i < c.times.size(); ++i)
                    EXPECT_EQ(lines[qsizetype(i)], QString("frmTOLoading→Command8%1frmTOLoading→Command8 누른 뒤 %2ms, 왼쪽 단추)")
                                                       .arg(kFirstDropped)
                                                       .arg(c.times[i] - c.times[0]));
            } else {
                EXPECT_TRUE(lines.isEmpty());
            }

            // A second later: it opens.
            Mouse::passUntil(closed, c.times.back() + 1000);
            Mouse::click(d.window(), phrases);
            EXPECT_EQ(pickers, c.inside ? 1 : 2);
            EXPECT_EQ(DroppedLines(), lines);
        });
        EXPECT_TRUE(pressed);
        next();
    }
}

TEST_F(PressAfterCloseTest, EveryEndOfTheBoardIsLoggedWithHowItCame)
{
    const struct {
        const char* name;
        std::function<void(frmMain&)> close;
        const char* how;
    } closes[] = {
        {"its close mark", [](frmMain& b) { Mouse::click(b.lblTerminate); }, "닫기 표시"},
        {"the window system's close", [](frmMain& b) { testenv::WindowSystemClose(b.window()); }, "창 닫기"},
        {"a stop from outside", [this](frmMain&) {
             platform::Forms::endRun();
             ASSERT_TRUE(testenv::WaitUntil([this] { return ended > 0; }));
         }, "종료 신호"},
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.name);
        frmMain& b = board();
        b.Show();
        read();
        b.JobNO = 2;
        forget();
        c.close(b);
        EXPECT_EQ(ended, 1);
        const QStringList lines = testenv::LogEntries(testenv::ReadLog()).filter("frmMain→Form_Close");
        EXPECT_EQ(lines, QStringList{QString("frmMain→Form_Close ... 프로그램 종료 (%1, JobNO=2)").arg(c.how)});
        next();
        ended = 0;
    }
}
