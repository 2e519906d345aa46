// The two menu loaders against the loopback fake shop: what they send, what they log, what they
// keep of good and bad replies.
#include "core/Log.h"
#include "core/StartUp.h"
#include "menu/MenuCatalog.h"
#include "MenuReplies.h"
#include "platform/Http.h"
#include "support/FakeShopServer.h"
#include "support/TestEnv.h"
#include <QCoreApplication>
#include <QFile>
#include <functional>
#include <memory>

using namespace menutest;
using fakeshop::Reply;

namespace {

// Replies are set and requests looked up under these paths, so they must match the ones the
// loaders ask for.
const QString kMenuPath = QStringLiteral("/Admin/menuloading1.php");
const QString kCategoryPath = QStringLiteral("/Admin/categoryloading.php");

// Points the loaders at a fake shop owned by the fixture. Loaded rows land in the globals
// StartUp::g메뉴 and StartUp::g_CategoryTable, so the tests read them there; a loader's return value
// says whether it got an answer, not whether rows were found.
class MenuLoaders : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The loaders send the shop and password held in StartUp. The expected request bodies
        // below spell out the same values, so both places change together.
        StartUp::g_BaseUrl = server.baseUrl();
        StartUp::g_ShopID = QStringLiteral("demo");
        StartUp::g_Password = QStringLiteral("demo1234");
        // Long limits where the limit is not the subject: a loaded machine never turns a reply away.
        platform::HttpLimits l;
        l.resolveMs = l.connectMs = l.sendMs = l.receiveMs = l.waitMs = 30000;
        // Held in a member so that the 30 second limits outlast SetUp and cover the test body.
        generous = std::make_unique<platform::ScopedHttpLimits>(l);
    }
    void TearDown() override
    {
        // Ends the limits before the base teardown runs, not later when the fixture itself is
        // destroyed.
        generous.reset();
        ProgramTest::TearDown();
    }
    // The menu channel's log without time stamps.
    QStringList menuLog() const { return testenv::LogEntries(log(QStringLiteral("_WinHttp_3"))); }
    // A good load of both tables, so that a later call shows it starts empty.
    void loadGood()
    {
        // A new action starts from the event loop: a server that did not answer the last one is
        // asked afresh.
        QCoreApplication::processEvents();
        server.reply(kMenuPath, goodMenu);
        server.reply(kCategoryPath, goodCategories);
        lib_MenuAdd::Read_메뉴(QStringLiteral("전체"));
        lib_MenuAdd::Read_대분류_전체();
        // Two rows in each table are the starting point: a later count of 0 then shows that the
        // old rows were cleared.
        ASSERT_EQ(StartUp::g메뉴.size(), 2);
        ASSERT_EQ(StartUp::g_CategoryTable.size(), 2);
        // Drops the lines written by this load, so that a test counting log lines sees those of
        // its own calls.
        QFile::remove(lib_misc::LogFilePath(QStringLiteral("_WinHttp_3")));
    }

    fakeshop::FakeShopServer server;
    std::unique_ptr<platform::ScopedHttpLimits> generous;
    // No entry is in 분류없음, so both replies give two rows.
    const QString goodMenu = Item("1", "김밥", "3000", "분식") + Item("2", "라면", "4000", "분식");
    const QString goodCategories = Category("1", "분식", "N") + Category("2", "음료", "Y");
};

} // namespace

// The body carries the category as plain UTF-8 and the real password, while the log shows the
// password as four asterisks. The count of 1 also rules out a repeated request.
TEST_F(MenuLoaders, MenuRequestAndLog)
{
    server.reply(kMenuPath, goodMenu);
    EXPECT_TRUE(lib_MenuAdd::Read_메뉴(QStringLiteral("전체")));
    EXPECT_EQ(server.count(kMenuPath), 1);
    EXPECT_EQ(QString::fromUtf8(server.last(kMenuPath).rawBody), "ID=demo&PassWord=demo1234&category=전체");
    EXPECT_EQ(menuLog(), (QStringList{"Read_메뉴() ... " + server.url(kMenuPath) + "?ID=demo&PassWord=****&category=전체",
                                      "Read_메뉴() ... ResponseStr:\r\n" + goodMenu}));
    ASSERT_EQ(StartUp::g메뉴.size(), 2);
    EXPECT_EQ(StartUp::g메뉴[1][menu::colTitle], "라면");
}

// This request has no category parameter. Fold N is stored as O and fold Y as an empty mark.
TEST_F(MenuLoaders, CategoryRequestAndLog)
{
    server.reply(kCategoryPath, goodCategories);
    EXPECT_TRUE(lib_MenuAdd::Read_대분류_전체());
    EXPECT_EQ(QString::fromUtf8(server.last(kCategoryPath).rawBody), "ID=demo&PassWord=demo1234");
    EXPECT_EQ(menuLog(), (QStringList{"Read_대분류_전체() ... " + server.url(kCategoryPath) + "?ID=demo&PassWord=****",
                                      "Read_대분류_전체() ... ResponseStr:\r\n" + goodCategories}));
    EXPECT_EQ(StartUp::g_CategoryTable,
              (QList<QStringList>{{"1", "분식", "0", "0", "Y", "O"}, {"2", "음료", "0", "0", "Y", ""}}));
}

// Both loaders get the same reply in each case. A completed exchange counts as answered even when
// it holds no rows, as with a refusal or garbage; a dropped connection, a timeout or status 500
// does not. The rows of a 500 page are not taken, even if it holds 500 valid items.
TEST_F(MenuLoaders, BadReplies)
{
    QString items;
    for (int i = 1; i <= 500; ++i) items += Item(QString::number(i), "메뉴", "1000", "식사");
    QString fiveMegabytes;
    while (fiveMegabytes.size() < 5 * 1024 * 1024) fiveMegabytes += Item("9", QString(1000, 'x'), "1", "식사");
    // The closing tag has a slash and does not match, so this counts the blocks, and with them the
    // expected rows.
    const int bigRows = int(fiveMegabytes.count(QStringLiteral("<menubrr>")));
    struct Case {
        const char* what;
        std::function<Reply()> reply;
        int menuRows, categoryRows;
        bool answered;        // what the loaders tell their caller
        const char* mark;     // the reply line's mark: an error page shows its status
        bool shortLimits = false;
    };
    // The colon directly after ResponseStr tells the two marks apart: a line with a status in
    // brackets does not start with kAnswer.
    const char* kAnswer = "ResponseStr:";
    const char* kErrorPage = "ResponseStr (500):\r\n";
    const Case cases[] = {
        {"closed without an answer", [] { return Reply::Close(); }, 0, 0, false, kAnswer},
        {"no answer in time", [] { return Reply::Hang(); }, 0, 0, false, kAnswer, true},
        {"a refusal", [] { return Reply("로그인 실패"); }, 0, 0, true, kAnswer},
        {"a server error page", [] { return Reply(500, "<html><body><h1>500</h1></body></html>"); }, 0, 0, false, kErrorPage},
        {"an error page holding a menu", [&] { return Reply(500, items); }, 0, 0, false, kErrorPage},
        {"an empty answer", [] { return Reply(""); }, 0, 0, true, kAnswer},
        {"garbage", [] { return Reply::Bytes(QByteArray("\x01\xff\xfe<menu>]num[", 12)); }, 0, 0, true, kAnswer},
        {"a truncated last block", [] { return Reply(Item("1", "a", "1", "식사") + "<menubrr>num[2]num ti"); }, 2, 2, true,
         kAnswer},
        {"five megabytes", [&] { return Reply(fiveMegabytes); }, bigRows, bigRows, true, kAnswer},
        {"500 items", [&] { return Reply(items); }, 500, 500, true, kAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadGood();
        // Declared inside the loop and after loadGood, so the 150 ms limits cover this case's two
        // calls and end with the iteration.
        std::unique_ptr<platform::ScopedHttpLimits> limits;
        if (c.shortLimits) {
            platform::HttpLimits l;
            l.resolveMs = l.connectMs = l.sendMs = l.receiveMs = l.waitMs = 150;
            limits = std::make_unique<platform::ScopedHttpLimits>(l);
        }
        // The bad replies replace the good ones that loadGood has set.
        server.reply(kMenuPath, c.reply());
        server.reply(kCategoryPath, c.reply());
        EXPECT_EQ(lib_MenuAdd::Read_메뉴(QStringLiteral("전체")), c.answered);
        EXPECT_EQ(lib_MenuAdd::Read_대분류_전체(), c.answered);
        EXPECT_EQ(StartUp::g메뉴.size(), c.menuRows);
        EXPECT_EQ(StartUp::g_CategoryTable.size(), c.categoryRows);
        const QStringList lines = menuLog();
        // Two lines per loader, request then reply. The reply line is expected even when no answer
        // came.
        ASSERT_EQ(lines.size(), 4);
        EXPECT_TRUE(lines[0].startsWith("Read_메뉴() ... "));
        // The failure message is cut to 60 characters, since a logged reply can be five megabytes
        // long.
        EXPECT_TRUE(lines[1].startsWith(QString("Read_메뉴() ... ") + c.mark)) << lines[1].left(60).toStdString();
        EXPECT_TRUE(lines[2].startsWith("Read_대분류_전체() ... "));
        EXPECT_TRUE(lines[3].startsWith(QString("Read_대분류_전체() ... ") + c.mark));
    }
}
