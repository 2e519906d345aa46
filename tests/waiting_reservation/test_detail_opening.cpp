// The four order detail windows as the board opens them: members set before the show, the order
// loaded once on the first activation from its own endpoint, the title, the close label.
#include "core/Log.h"
#include "core/StartUp.h"
#include "platform/ClickLabel.h"
#include "platform/Form.h"
#include "platform/Http.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "support/FakeShopServer.h"
#include "support/TestEnv.h"
#include "takeout_delivery/DeliveryReplies.h"
#include "takeout_delivery/TakeoutReplies.h"
#include "takeout_delivery/frmDeliveryLoading.h"
#include "takeout_delivery/frmTOLoading.h"
#include "waiting_reservation/ReservationReplies.h"
#include "waiting_reservation/WaitingReplies.h"
#include "waiting_reservation/frmWaitLoading.h"
#include "waiting_reservation/frmZZimLoading.h"
#include <QFile>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {

// The board, as far as a detail window sees it: a window named "frmMain" somewhere on the screen.
class BoardStandIn : public platform::Form {
public:
    BoardStandIn() : platform::Form(QStringLiteral("frmMain")) {}
protected:
    void createControls(platform::FormWindow* w) override { w->setFixedSize(1024, 768); }
};

struct Window {
    const char* name;
    std::function<DetailForm&()> form;
    const char* path;
    const char* numberField;
    const char* logName;
    QString reply;
    const char* titleAfterLoad;   // the board's title stays where the loader sets none
    int titleWidth;
};

const std::vector<Window> kWindows = {
    {"frmTOLoading", [] () -> DetailForm& { return platform::Forms::get<frmTOLoading>(); }, "/Admin/TOstateload.php",
     "TONum", "Load_포장데이터", detailtest::TakeoutReply("접수", {{"requestname", "김포장"}}), "김포장", 155},
    {"frmDeliveryLoading", [] () -> DetailForm& { return platform::Forms::get<frmDeliveryLoading>(); },
     "/Admin/deliveryorderload.php", "deliverynum", "Load_배달데이터",
     detailtest::Fields({{"requestname", "김배달"}}) + detailtest::DeliveryReply("대기"), "board title", 410},
    {"frmWaitLoading", [] () -> DetailForm& { return platform::Forms::get<frmWaitLoading>(); },
     "/Admin/WaittingLoad.php", "WaitNum", "Load_웨이팅데이터", detailtest::WaitingReply("대기", {{"names", "김대기"}}), "김대기",
     155},
    {"frmZZimLoading", [] () -> DetailForm& { return platform::Forms::get<frmZZimLoading>(); },
     "/Admin/zzimstateload.php", "zzimnum", "Load_예약데이터",
     detailtest::Fields({{"names", "김예약"}}) + detailtest::ReservationReply("대기"), "board title", 410},
};

} // namespace

class DetailOpeningTest : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        StartUp::g_BaseUrl = server.baseUrl();
        StartUp::g_ShopID = QStringLiteral("shop");
        StartUp::g_Password = QStringLiteral("pw1234");
        platform::HttpLimits l;
        l.waitMs = 30000;
        limits = std::make_unique<platform::ScopedHttpLimits>(l);
    }
    QStringList logLines(const QString& channel = QString()) const { return testenv::LogEntries(log(channel)); }

    fakeshop::FakeShopServer server;
    std::unique_ptr<platform::ScopedHttpLimits> limits;
};

TEST_F(DetailOpeningTest, EachWindowLoadsItsOrderOnceOnItsFirstActivation)
{
    for (const Window& win : kWindows) {
        SCOPED_TRACE(win.name);
        server.reply(win.path, win.reply);
        auto& board = platform::Forms::get<BoardStandIn>();
        board.Show();
        board.window()->move(40, 30);
        DetailForm& f = win.form();
        f.Load();
        f.m_FirstActivated = true;
        f.g_MemberID = 1234;
        f.lblTitle->setText(QStringLiteral("board title"));
        int shown = 0;
        platform::SetShowModalHandler([&](platform::Form& shownForm) {
            ++shown;
            EXPECT_EQ(&shownForm, &f);
            // Loaded by the show's activation, once; the opener's members were there first.
            EXPECT_FALSE(f.m_FirstActivated);
            EXPECT_EQ(server.count(win.path), 1);
            const auto req = server.last(win.path);
            EXPECT_EQ(req.body, QString("ID=shop&PassWord=pw1234&") + win.numberField + "=1234");
            EXPECT_EQ(f.lblTitle->text(), QString::fromUtf8(win.titleAfterLoad));
            EXPECT_EQ(f.lblTitle->width(), win.titleWidth);
            EXPECT_EQ(f.position(), QPoint(40, 30));   // exactly over the board
            EXPECT_EQ(f.window()->size(), QSize(1024, 768));
            // A later activation (a child window closing) loads nothing.
            f.Activate();
            EXPECT_EQ(server.count(win.path), 1);
            QTest::mouseClick(f.lblTerminate, Qt::LeftButton);
            EXPECT_FALSE(f.isLoaded());
        });
        platform::showModal(f);
        EXPECT_EQ(shown, 1);
        const QString activate = QString("  [") + win.name + "→Form_Activate] ";
        const QString url = server.url(win.path);
        EXPECT_EQ(logLines(), QStringList({activate + "Enter",
                                           QString(win.logName) + "() ... " + url + "ID=shop&PassWord=****&" +
                                               win.numberField + "=1234",
                                           activate + "Quit"}));
        EXPECT_TRUE(log("_XmlHttp").contains(QString(win.logName) + "() ... ResponseStr:\r\n" + win.reply));
        // Reopened without the opener's flag: shown, nothing loaded, kept number.
        platform::SetShowModalHandler({});
        platform::SetShowModalHandler([&](platform::Form&) { f.lblTerminate_Click(); });
        platform::showModal(f);
        EXPECT_EQ(server.count(win.path), 1);
        EXPECT_EQ(f.g_MemberID, 1234);
        ASSERT_FALSE(logLines().isEmpty());
        EXPECT_TRUE(logLines().last() == activate + "Quit");
        platform::SetShowModalHandler({});
        platform::Forms::clear();
        QFile::remove(lib_misc::LogFilePath(QString()));
    }
}

TEST_F(DetailOpeningTest, TheMenuPanelsAndTheirListsAsTheTablesGiveThem)
{
    struct Row {
        const char* window;
        const char* caption;   // the menu panel's caption
        QRect panel;           // where the menu panel stands
    };
    const Row rows[] = {
        {"frmTOLoading", "포장 메뉴", {70, 285, 870, 199}},
        {"frmDeliveryLoading", "포 장 메 뉴", {70, 315, 870, 199}},
        {"frmWaitLoading", "웨이팅 메뉴", {70, 230, 870, 199}},
        {"frmZZimLoading", "예 약 메 뉴", {20, 405, 985, 194}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.window);
        const auto win = std::find_if(kWindows.begin(), kWindows.end(),
                                      [&](const Window& w) { return QString(w.name) == r.window; });
        ASSERT_NE(win, kWindows.end());
        DetailForm& f = win->form();
        f.Load();
        QWidget* panel = f.L1->parentWidget();
        EXPECT_EQ(panel->geometry(), r.panel);
        // Its caption, in the panel (on its tile where the window has one).
        QStringList captions;
        for (const QLabel* l : panel->findChildren<QLabel*>()) captions << l->text();
        EXPECT_TRUE(captions.contains(QString::fromUtf8(r.caption))) << captions.join("|").toStdString();
        // The one set of widths: 460, 96, 123 and the hidden row kind.
        for (int c = 0; c < 4; ++c) EXPECT_EQ(f.L1->columnWidthPx(c), (std::array<int, 4>{460, 96, 123, 0}[size_t(c)])) << c;
        f.Unload();
    }
    // The takeout window's caption stands on its tile, as the delivery window's does.
    auto& takeout = platform::Forms::get<frmTOLoading>();
    takeout.Load();
    ASSERT_NE(takeout.frLabel[8], nullptr);
    EXPECT_EQ(takeout.frLabel[8]->geometry(), QRect(6, 6, 145, 37));
    EXPECT_EQ(takeout.frLabel[8]->findChild<QLabel*>(QStringLiteral("lblLabel(8)"))->text(), "포장 메뉴");
}

TEST_F(DetailOpeningTest, NoBoardNoSkinNoAnswer)
{
    // No answer keeps the board's title; without a board the window stays where it is put.
    server.reply("/Admin/TOstateload.php", fakeshop::Reply::Close());
    auto& f = platform::Forms::get<frmTOLoading>();
    f.Load();
    f.lblTitle->setText(QStringLiteral("???"));
    f.m_FirstActivated = true;
    f.g_MemberID = 7;
    platform::SetShowModalHandler([&](platform::Form&) {
        EXPECT_EQ(f.lblTitle->text(), "???");
        EXPECT_EQ(server.count("/Admin/TOstateload.php"), 1);
    });
    platform::showModal(f);
    EXPECT_TRUE(log("_XmlHttp").contains("Load_포장데이터() ... ResponseStr:\r\n"));
}
