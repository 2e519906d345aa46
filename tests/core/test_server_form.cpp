// The core window frame through a small window of its own: the guard that ignores the window's own
// controls and the window system's close while its request runs, the closed-during-a-wait rule, the no-answer message, the
// single-attempt request for money, the backdrop and the placement over a window found by name.
#include "core/FormControls.h"
#include "core/ServerForm.h"
#include "platform/ClickLabel.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "support/ServedWindow.h"
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

const QString kSend = QStringLiteral("/Admin/smallsend.php");
const QString kPay = QStringLiteral("/Admin/smallpay.php");
const QString kLoad = QStringLiteral("/Admin/smallload.php");

// A window standing in for the one the small window is opened over.
class StandInOpener : public platform::Form {
public:
    StandInOpener() : Form(QStringLiteral("frmOpener")) {}
protected:
    void createControls(platform::FormWindow* w) override { w->setFixedSize(800, 600); }
};

// The smallest window on the frame: one button whose request shows its reply in the title, one
// whose request moves money, and a load on the first activation.
class SmallServerWindow : public ServerForm {
public:
    explicit SmallServerWindow(const QString& centreOn = QStringLiteral("frmOpener"))
        : ServerForm(QStringLiteral("frmSmall"), {QSize(400, 300), QStringLiteral("0999.gif"), 120, 340, centreOn, true})
    {
    }

    platform::PanelButton* cmdSend = nullptr;
    platform::PanelButton* cmdPay = nullptr;
    int loads = 0;
    int handled = 0;          // replies the window went on with after its wait
    bool noAnswerTwice = false;

    void cmdSend_Click()
    {
        Act(QStringLiteral("cmdSend_Click"), [this] { handle(ServerOperation(QStringLiteral("cmdSend"), kSend, {{"n", "1"}})); });
    }
    void cmdPay_Click()
    {
        Act(QStringLiteral("cmdPay_Click"), [this] { handle(PostBlocking(QStringLiteral("cmdPay"), kPay, {{"amount", "5000"}})); });
    }

protected:
    void createOwnControls(platform::FormWindow* w) override
    {
        cmdSend = form_controls::Button(w, QStringLiteral("cmdSend"), QStringLiteral("보내기"), QRect(20, 200, 100, 40));
        cmdPay = form_controls::Button(w, QStringLiteral("cmdPay"), QStringLiteral("결제"), QRect(140, 200, 100, 40));
        form_controls::WireClicks(this, {{cmdSend, &SmallServerWindow::cmdSend_Click}, {cmdPay, &SmallServerWindow::cmdPay_Click}});
    }
    void ownControlsDestroyed() override { cmdSend = cmdPay = nullptr; }
    void LoadOnFirstActivation() override
    {
        ++loads;
        const std::optional<QString> reply = ServerOperation(QStringLiteral("Load_small"), kLoad, {});
        if (reply && reply->isEmpty()) NoAnswer();
    }

private:
    void handle(const std::optional<QString>& reply)
    {
        if (!reply) return;   // closed meanwhile: nothing of the window is touched
        ++handled;
        HideWait();
        if (reply->isEmpty()) {
            NoAnswer();
            if (noAnswerTwice) NoAnswer();
            return;
        }
        lblTitle->setText(*reply);
    }
};

class ServerFormTest : public servedwindow::ServedWindowTest {
protected:
    void SetUp() override
    {
        ServedWindowTest::SetUp();
        server.reply(kLoad, QStringLiteral("loaded"));
    }
    void TearDown() override
    {
        platform::Forms::clear();
        ServedWindowTest::TearDown();
    }
    SmallServerWindow& openSmall()
    {
        auto& opener = platform::Forms::get<StandInOpener>();
        opener.Show();
        opener.window()->move(100, 50);
        auto& f = platform::Forms::get<SmallServerWindow>();
        f.Load();
        f.m_FirstActivated = true;
        f.Show();
        forget();
        return f;
    }
};

} // namespace

TEST_F(ServerFormTest, ARequestOfTheWindowsOwnButton)
{
    enum class During { Nothing, SecondClick, OtherButton, Unload, CloseMark, WindowSystemClose };
    struct Case {
        const char* name;
        fakeshop::Reply reply;
        During during;
        bool noAnswerTwice;
        int handled;           // replies the window went on with
        QString title;         // the title afterwards ("" when the window is closed)
        QStringList boxes;
    };
    const QString noAnswer = server_form::NoAnswerText;
    const std::vector<Case> cases = {
        {"answered", fakeshop::Reply(QStringLiteral("sent")).after(100), During::Nothing, false, 1, "sent", {}},
        {"a second click during a slow request does nothing", fakeshop::Reply(QStringLiteral("sent")).after(150),
         During::SecondClick, false, 1, "sent", {}},
        {"another button of the window during a slow request does nothing",
         fakeshop::Reply(QStringLiteral("sent")).after(150), During::OtherButton, false, 1, "sent", {}},
        {"unloaded during the wait (by its opener): nothing of the window is touched",
         fakeshop::Reply(QStringLiteral("sent")).after(150), During::Unload, false, 0, "", {}},
        {"its close mark during the wait is ignored", fakeshop::Reply(QStringLiteral("sent")).after(150),
         During::CloseMark, false, 1, "sent", {}},
        {"the window system's close during the wait is ignored", fakeshop::Reply(QStringLiteral("sent")).after(150),
         During::WindowSystemClose, false, 1, "sent", {}},
        {"no answer says so once", fakeshop::Reply::Close().after(100), During::Nothing, false, 1, "???", {noAnswer}},
        {"no answer said twice in one click still shows once", fakeshop::Reply::Close().after(100), During::Nothing,
         true, 1, "???", {noAnswer}},
        {"an error page is no answer, whatever its body says",
         fakeshop::Reply(500, QStringLiteral("<html>완료 성공 있음</html>")).after(100), During::Nothing, false, 1, "???",
         {noAnswer}},
    };
    // Every reply is slow enough to be waited for, and well inside the wait however loaded the machine.
    platform::HttpLimits l = shortLimits();
    l.waitMs = 5000;
    platform::ScopedHttpLimits limits(l);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply(kSend, c.reply);
        SmallServerWindow& f = openSmall();
        f.handled = 0;
        f.noAnswerTwice = c.noAnswerTwice;
        bool waited = false;
        whileRequested(kSend, [&] {
            waited = true;
            EXPECT_TRUE(f.requestInFlight());
            switch (c.during) {
            case During::Nothing: break;
            case During::SecondClick: f.cmdSend_Click(); break;
            case During::OtherButton: f.cmdPay_Click(); break;
            case During::Unload: f.Unload(); break;
            case During::CloseMark: f.lblTerminate_Click(); break;
            case During::WindowSystemClose: testenv::WindowSystemClose(f.window()); break;
            }
        });
        testenv::PostClick(f.cmdSend);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(waited);
        EXPECT_EQ(server.count(kSend), 1);
        EXPECT_EQ(server.count(kPay), 0);
        EXPECT_EQ(f.handled, c.handled);
        EXPECT_FALSE(f.requestInFlight());
        EXPECT_EQ(boxTexts(), c.boxes);
        EXPECT_EQ(f.isLoaded(), c.during != During::Unload);
        if (f.isLoaded()) {
            EXPECT_EQ(f.lblTitle->text(), c.title);
            EXPECT_FALSE(f.picWait->isVisible());
        }
        // The request line and the reply line under the button's log name.
        EXPECT_TRUE(logEntries().contains("cmdSend() ... " + url(kSend) + "ID=shop&PassWord=****&n=1"));
        EXPECT_EQ(logEntries("_XmlHttp").filter("cmdSend() ... ResponseStr").size(), 1);
        // Once the request has ended, the window system's close closes the window.
        if (c.during == During::WindowSystemClose) {
            testenv::WindowSystemClose(f.window());
            EXPECT_FALSE(f.isLoaded());
        }
        platform::Forms::clear();
    }
}

TEST_F(ServerFormTest, EachClickWithoutAnAnswerSaysSoAgain)
{
    platform::ScopedHttpLimits limits(shortLimits());
    server.reply(kSend, fakeshop::Reply::Close());
    SmallServerWindow& f = openSmall();
    f.cmdSend_Click();
    f.cmdSend_Click();
    EXPECT_EQ(server.count(kSend), 2);
    EXPECT_EQ(boxTexts(), QStringList({server_form::NoAnswerText, server_form::NoAnswerText}));
}

TEST_F(ServerFormTest, MoneyGoesOutInOneBoundedAttempt)
{
    struct Case {
        const char* name;
        fakeshop::Reply reply;
        QString reply_seen;   // what the window got ("" for no answer)
        QString reply_line;   // the reply line of the "_XmlHttp" log
    };
    const std::vector<Case> cases = {
        {"answered", fakeshop::Reply(QStringLiteral("결제완료")), "결제완료", "cmdPay() ... ResponseStr:\r\n결제완료"},
        {"dropped connection", fakeshop::Reply::Close(), "", "cmdPay() ... ResponseStr:\r\n"},
        {"server error", fakeshop::Reply(500, QStringLiteral("결제완료")), "",
         "cmdPay() ... ResponseStr (500):\r\n결제완료"},
    };
    platform::HttpLimits l = shortLimits();
    l.receiveMs = 300;
    platform::ScopedHttpLimits limits(l);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply(kPay, c.reply);
        SmallServerWindow& f = openSmall();
        f.cmdPay_Click();
        // One attempt only, never retried: a retry could pay twice.
        EXPECT_EQ(server.count(kPay), 1);
        EXPECT_EQ(server.last(kPay).body, "ID=shop&PassWord=pw1234&amount=5000");
        EXPECT_TRUE(logEntries().contains("cmdPay() ... " + url(kPay) + "ID=shop&PassWord=****&amount=5000"));
        EXPECT_EQ(logEntries("_XmlHttp").filter("cmdPay() ... ResponseStr").value(0), c.reply_line);
        EXPECT_FALSE(logEntries("_XmlHttp").contains("GetWinHttp ... 재시도"));
        if (c.reply_seen.isEmpty()) EXPECT_EQ(boxTexts(), QStringList({server_form::NoAnswerText}));
        else EXPECT_EQ(f.lblTitle->text(), c.reply_seen);
        platform::Forms::clear();
        platform::NoAnswerThisTurn::clear();
    }
}

TEST_F(ServerFormTest, TheFirstActivationLoadsOnceAndWritesItsLines)
{
    auto& opener = platform::Forms::get<StandInOpener>();
    opener.Show();
    auto& f = platform::Forms::get<SmallServerWindow>();
    f.Load();
    f.m_FirstActivated = true;
    f.Show();
    f.Activate();
    EXPECT_EQ(f.loads, 1);
    EXPECT_FALSE(f.m_FirstActivated);
    EXPECT_EQ(server.count(kLoad), 1);
    EXPECT_EQ(logEntries().filter("frmSmall→Form_Activate"),
              QStringList({"  [frmSmall→Form_Activate] Enter", "  [frmSmall→Form_Activate] Quit"}));
}

// The load of the first activation hangs on the shop: the window system's close meanwhile is
// ignored, the load ends with its no-answer message, and then the close closes the window.
TEST_F(ServerFormTest, EveryCloseWaitsForAHangingLoad)
{
    // The close mark and the window system's close are one close: ignored while the request
    // waits (its reply, a purchase's or a member's, would come back to a window gone), a close
    // again once it has ended.
    platform::ScopedHttpLimits limits(shortLimits());
    server.reply(kLoad, fakeshop::Reply::Hang());
    const struct {
        const char* name;
        std::function<void(SmallServerWindow&)> close;
    } closes[] = {
        {"its close mark", [](SmallServerWindow& f) { QTest::mouseClick(f.lblTerminate, Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"Alt+F4", [](SmallServerWindow& f) { testenv::WindowSystemClose(f.window()); }},
    };
    auto& opener = platform::Forms::get<StandInOpener>();
    opener.Show();
    for (const auto& c : closes) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        server.clearRequests();
        auto& f = platform::Forms::get<SmallServerWindow>();
        f.loads = 0;
        bool closed = false;
        whileRequested(kLoad, [&] {
            EXPECT_TRUE(f.requestInFlight());
            c.close(f);
            closed = true;
            EXPECT_TRUE(f.isLoaded());
        });
        f.Load();
        f.m_FirstActivated = true;
        f.Show();
        EXPECT_TRUE(closed);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_EQ(f.loads, 1);
        EXPECT_EQ(boxTexts(), QStringList({server_form::NoAnswerText}));
        EXPECT_FALSE(f.picWait->isVisible());
        EXPECT_FALSE(f.requestInFlight());
        c.close(f);
        EXPECT_FALSE(f.isLoaded());
    }
}

TEST_F(ServerFormTest, PlacedOverTheWindowItNamesOrAtTheBoardsCorner)
{
    auto& opener = platform::Forms::get<StandInOpener>();
    opener.Show();
    opener.window()->move(100, 50);
    auto& board = platform::Forms::get<servedwindow::StandInBoard>();
    board.Show();
    board.window()->move(30, 20);

    auto& f = platform::Forms::get<SmallServerWindow>();
    f.Load();
    EXPECT_EQ(f.window()->size(), QSize(400, 300));
    EXPECT_EQ(f.position(), QPoint(100 + (800 - 400) / 2, 50 + (600 - 300) / 2));

    // No window of that name loaded: the window stays where it was put.
    QWidget other;
    other.move(5, 6);
    EXPECT_FALSE(server_form::CentreOver(&other, QStringLiteral("frmNoSuchWindow")));
    EXPECT_EQ(other.pos(), QPoint(5, 6));
    // No name: at the board's corner, with the board's icon.
    EXPECT_TRUE(server_form::PlaceAtBoardCorner(&other));
    EXPECT_EQ(other.pos(), QPoint(30, 20));
    board.window()->setWindowIcon(QIcon(QPixmap(16, 16)));
    EXPECT_FALSE(server_form::BoardIcon().isNull());
    board.Unload();
    EXPECT_TRUE(server_form::BoardIcon().isNull());
    EXPECT_FALSE(server_form::PlaceAtBoardCorner(&other));
}

TEST_F(ServerFormTest, ThePlainBackdropWithoutTheSkinAndTheSkinWhenReadable)
{
    struct Case {
        const char* name;
        bool skinFile;
        QColor corner;       // the pixel at the title strip's corner
        QString titleStyle;
    };
    const std::vector<Case> cases = {
        {"no skin picture: the plain backdrop, its dark title strip and a white title", false, QColor(45, 36, 29),
         "color:#ffffff"},
        {"the skin picture", true, QColor(10, 200, 10), ""},
    };
    StartUp::g_SkinFolder = folder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("0999.gif"));
        if (c.skinFile) {
            QImage skin(400, 300, QImage::Format_RGB32);
            skin.fill(QColor(10, 200, 10));
            ASSERT_TRUE(skin.save(path("0999.gif"), "PNG"));
        }
        auto& f = platform::Forms::get<SmallServerWindow>();
        f.Load();
        const QImage shown = f.window()->grab().toImage();
        EXPECT_EQ(QColor(shown.pixel(3, 3)), c.corner);
        EXPECT_EQ(f.lblTitle->styleSheet(), c.titleStyle);
        EXPECT_FALSE(f.picWait->isVisible());
        EXPECT_FALSE(f.picShadow->isVisible());
        platform::Forms::clear();
    }
    StartUp::g_SkinFolder.clear();
}

TEST_F(ServerFormTest, AChildWindowOverTheDarkenedCopy)
{
    SmallServerWindow& f = openSmall();
    auto& child = platform::Forms::get<StandInOpener>();
    bool setUp = false;
    int shown = 0;
    platform::SetShowModalHandler([&](platform::Form& s) {
        ++shown;
        EXPECT_EQ(&s, &child);
        EXPECT_TRUE(setUp);
        EXPECT_TRUE(f.picShadow->isVisible());
    });
    f.ShowOverShadow(child, [&] { setUp = true; });
    platform::SetShowModalHandler({});
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(f.picShadow->isVisible());
}
