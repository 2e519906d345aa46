// The menu picker end to end: what an opening asks of the shop and logs, the tiles and pages, the
// order column and its commands, the countdown and the answer handed back to the opener.
#include "ServedPicker.h"
#include "platform/ClickLabel.h"
#include "platform/Clock.h"
#include "platform/PanelButton.h"
#include "core/compat.h"
#include "menu/OrderTokens.h"
#include <QCoreApplication>
#include <QFontMetrics>
#include <QTest>

using namespace menutest;

TEST_F(PickerTest, OpeningAsksThreeThingsAndLogs)
{
    open(Line("김밥", 2, 3000), [&](frmMenuSelectMain& p) {
        const auto reqs = server.requests();
        ASSERT_EQ(reqs.size(), 3u);
        EXPECT_EQ(reqs[0].path, kCategoryPath);
        EXPECT_EQ(QString::fromUtf8(reqs[0].rawBody), "ID=demo&PassWord=demo1234");
        EXPECT_EQ(reqs[1].path, kMenuPath);
        EXPECT_EQ(QString::fromUtf8(reqs[1].rawBody), "ID=demo&PassWord=demo1234&category=전체");
        EXPECT_EQ(reqs[2].path, kTilePath);
        EXPECT_EQ(QString::fromUtf8(reqs[2].rawBody), "ID=demo&PassWord=demo1234&checktypes=");
        const QStringList http = httpLog();
        ASSERT_EQ(http.size(), 2);
        EXPECT_EQ(http[0], "menuloading3() ... " + server.url(kTilePath) + "?ID=demo&PassWord=****&checktypes=");
        EXPECT_TRUE(http[1].startsWith("menuloading3() ... ResponseStr:\r\n<menubrr>"));
        EXPECT_TRUE(mainLog().contains("  [MenuSelectMain→Form_Activate] Enter"));
        EXPECT_EQ(p.window()->windowTitle(), "메뉴선택");
        EXPECT_EQ(p.window()->pos(), QPoint(0, 0));
        EXPECT_EQ(p.대분류[0]->caption(), "식사");
        EXPECT_EQ(p.대분류[1]->caption(), "음료");
        EXPECT_EQ(p.대분류[2]->caption(), "");
        EXPECT_EQ(p.currentCategory(), "식사");
        EXPECT_EQ(p.ssp타이머->text(), "30초");
        EXPECT_EQ(p.주문수->text(), "1");
        EXPECT_EQ(p.주문금액->text(), "6,000");
        EXPECT_TRUE(p.window()->isEnabled());
        // A popup that adds nothing still brings the Quit line when the picker is active again.
        p.picMenu_Click(0);
        EXPECT_EQ(popups, 1);
        EXPECT_EQ(lastPopup, "frmMenuSelectSubA");
        EXPECT_TRUE(mainLog().contains("  [MenuSelectMain→Form_Activate] Quit"));
        p.CmdLabel_Click(3);
        EXPECT_EQ(p.menuPage(), 1);
        p.CmdLabel_Click(6);
    });
    EXPECT_FALSE(picker().isVisible());
    EXPECT_TRUE(picker().isLoaded());
    open(QString(), [&](frmMenuSelectMain& p) {
        EXPECT_EQ(server.requests().size(), 6u);
        EXPECT_EQ(p.currentCategory(), "식사");
        EXPECT_EQ(p.menuPage(), 0);
        EXPECT_EQ(p.ssp타이머->text(), "30초");
        EXPECT_EQ(p.주문수->text(), "0");
        EXPECT_EQ(p.주문금액->text(), "0");
    });
    EXPECT_EQ(picker().loads(), 1);
}

TEST_F(PickerTest, TilesAndPages)
{
    open(QString(), [&](frmMenuSelectMain& p) {
        EXPECT_EQ(p.페이지->text(), "1/2");
        EXPECT_TRUE(p.img페이지->isVisibleTo(p.window()));
        EXPECT_EQ(p.img페이지->y(), 372);
        EXPECT_EQ(p.메뉴이름[0]->caption(), "불고기");
        EXPECT_EQ(p.가격[0]->caption(), "12,500원");
        EXPECT_EQ(p.picMenuTag[0], "1");
        EXPECT_EQ(p.가격Tag[1], "1");   // tile 2 has one option group
        EXPECT_EQ(p.가격Tag[0], "0");
        // Pictures: 1 and 2 load, 3 is broken, 4 on are missing; all but the first two show the
        // placeholder and the page goes on after the broken one.
        const QImage placeholder = p.imgList.image(3).toImage();
        EXPECT_NE(p.메뉴사진[0]->pixmap().toImage(), placeholder);
        EXPECT_EQ(p.메뉴사진[2]->pixmap().toImage(), placeholder);
        EXPECT_EQ(p.메뉴사진[3]->pixmap().toImage(), placeholder);
        // The placeholder is the light grey tile with a faint mark, not a blank.
        EXPECT_EQ(placeholder.size(), QSize(132, 70));
        EXPECT_EQ(placeholder.pixelColor(10, 35), QColor(248, 248, 248));
        EXPECT_NE(placeholder.pixelColor(66, 45), QColor(248, 248, 248));
        for (int k = 0; k < 20; ++k) EXPECT_TRUE(p.picMenu[k]->isVisibleTo(p.window())) << k;
        // A price's lines fit inside its 24 px panel, whatever face stands in for the shop's own.
        EXPECT_EQ(p.가격[0]->height(), 24);
        EXPECT_LE(QFontMetrics(p.가격[0]->font()).height(), 24 - 5);
        p.CmdLabel_Click(3);
        EXPECT_EQ(p.페이지->text(), "2/2");
        EXPECT_EQ(p.img페이지->y(), 472);
        EXPECT_EQ(p.메뉴이름[0]->caption(), "메뉴21");
        EXPECT_FALSE(p.picMenu[1]->isVisibleTo(p.window()));
        p.CmdLabel_DblClick(3);   // the second click of a double click: on to 1/2
        EXPECT_EQ(p.페이지->text(), "1/2");
        p.대분류_Click(1);
        EXPECT_EQ(p.currentCategory(), "음료");
        EXPECT_EQ(p.페이지->text(), "");
        EXPECT_FALSE(p.img페이지->isVisibleTo(p.window()));
        EXPECT_EQ(p.대분류[1]->foreColor(), QColor(Qt::black));
        EXPECT_FALSE(p.picMenu[2]->isVisibleTo(p.window()));
        p.대분류_Click(3);   // a blank button does nothing
        EXPECT_EQ(p.currentCategory(), "음료");
    });
}

TEST_F(PickerTest, PictureNamesThatAreNotPlainFilesGetThePlaceholder)
{
    // A picture outside the folder that "../x" would reach is never read.
    QImage outside(10, 10, QImage::Format_RGB32);
    outside.fill(Qt::red);
    outside.save(path("x.png"));
    server.reply(kTilePath, TileReply({TileGroup("식사", {Entry("이상한", "100", "../x"), Entry("없음", "100", "999")})}));
    open(QString(), [&](frmMenuSelectMain& p) {
        const QImage placeholder = p.imgList.image(3).toImage();
        EXPECT_EQ(p.메뉴사진[0]->pixmap().toImage(), placeholder);
        EXPECT_EQ(p.메뉴사진[1]->pixmap().toImage(), placeholder);
        // A tile whose number has no menu row: the error message, no popup, the tile usable again.
        p.picMenu_Click(1);
        EXPECT_EQ(popups, 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "메뉴 오류입니다!\r\n\r\n프로그램 종료 후 다시 시작하세요");
        EXPECT_EQ(boxes[0].icon, platform::MsgIcon::Critical);
        EXPECT_TRUE(p.picMenu[1]->isEnabled());
        p.picMenu_Click(5);   // a tile without an item does nothing
        EXPECT_EQ(boxes.size(), 1u);
    });
}

TEST_F(PickerTest, BadTileRepliesLeaveAWorkingWindow)
{
    struct Case { const char* what; fakeshop::Reply reply; };
    QString big = "<menubrr><mainmenuname>식사</mainmenuname>" + QString(5 * 1024 * 1024, QChar('x'));
    const QString many = TileReply({TileGroup("식사", Entries("많은", 500))});
    const std::vector<Case> cases = {
        {"no answer", fakeshop::Reply(500, QString())},
        {"garbage", fakeshop::Reply("<<<>>> 아무거나")},
        {"truncated", fakeshop::Reply(many.left(many.size() / 2))},
        {"5 MB", fakeshop::Reply(big)},
        {"500 items", fakeshop::Reply(many)},
        {"slow", fakeshop::Reply(many).after(100)},
    };
    for (const bool later : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (later ? " (later opening)" : " (first opening)"));
            if (later) {
                serveMenu();
                open(QString(), [](frmMenuSelectMain& p) { p.CmdLabel_Click(6); });
            } else {
                platform::Forms::clear();
                StartUp::g_MainMenuNames.clear();
                StartUp::g_MenuTileTable.clear();
            }
            server.reply(kTilePath, c.reply);
            open(Line("김밥", 1, 3000), [&](frmMenuSelectMain& p) {
                EXPECT_TRUE(p.window()->isEnabled());
                EXPECT_EQ(p.주문수->text(), "1");
                p.SetNum_Add_Click(0);
                EXPECT_EQ(p.주문금액->text(), "6,000");
                p.CmdLabel_Click(7);
            });
            EXPECT_TRUE(StartUp::g_OrderChanged);
            EXPECT_EQ(StartUp::g_SelectedOrder, Line("김밥", 2, 3000));
        }
    }
}

TEST_F(PickerTest, CountdownAndItsRestarts)
{
    auto secondsShown = [](frmMenuSelectMain& p) {
        QString t = p.ssp타이머->text();
        if (!t.endsWith("초")) return -1;
        t.chop(1);
        return t.toInt();
    };
    // The count shown with `left` milliseconds to go.
    auto secondsFor = [](std::int64_t left) { return int(left / 1000 + 1); };
    // The tick moves by the test's steps and by the machine's own time, which on a slow machine
    // may be seconds: a count is checked against the tick read before the restart that began it,
    // so the real time that passed is measured, never guessed. Moves the tick `ms` on, lets the
    // picker count, and gives the most that can have passed since `since`.
    auto countOn = [](frmMenuSelectMain& p, std::int64_t since, std::int64_t ms) {
        platform::AdvanceTickForTest(ms);
        p.Timer3_Timer();
        return platform::Tick() - since;
    };
    const std::int64_t opened = platform::Tick();
    open(Line("김밥", 2, 3000), [&](frmMenuSelectMain& p) {
        EXPECT_LE(secondsShown(p), 30);
        EXPECT_GE(secondsShown(p), secondsFor(30000 - (platform::Tick() - opened)));
        std::int64_t passed = countOn(p, opened, 10000);
        ASSERT_TRUE(p.isVisible());
        EXPECT_LE(secondsShown(p), secondsFor(20000));
        EXPECT_GE(secondsShown(p), secondsFor(30000 - passed));
        platform::AdvanceTickForTest(25000);
        // Each of these gives the staff 30 seconds again: 10 seconds after it, and 35 after the
        // restart before it (when the picker would be gone without this one), the picker stands.
        const std::vector<std::pair<const char*, std::function<void()>>> restarts = {
            {"+", [&] { p.SetNum_Add_Click(0); }},
            {"-", [&] { p.SetNum_Sub_Click(0); }},
            {"scroll", [&] { p.CmdLabel_Click(4); }},
            {"tile page", [&] { p.CmdLabel_Click(3); }},
            {"category", [&] { p.대분류_Click(0); }},
            {"popup", [&] { p.picMenu_Click(0); }},
        };
        for (const auto& [what, action] : restarts) {
            SCOPED_TRACE(what);
            const std::int64_t before = platform::Tick();
            action();
            passed = countOn(p, before, 10000);
            ASSERT_TRUE(p.isVisible());
            EXPECT_LE(secondsShown(p), secondsFor(20000));
            EXPECT_GE(secondsShown(p), secondsFor(30000 - passed));
            platform::AdvanceTickForTest(25000);
        }
        // A time-out falling due under the picker's own message box waits for the box.
        whilePopup = {};
        p.m_SELECTED = Lines(20);
        answers.clear();
        whileBoxOpen([&] {
            platform::AdvanceTickForTest(2000);
            p.Timer3_Timer();
            EXPECT_TRUE(p.isVisible());
        });
        StartUp::g_OrderChanged = true;
        p.picMenu_Click(0);
    });
    EXPECT_FALSE(picker().isVisible());
    EXPECT_TRUE(picker().isLoaded());
    EXPECT_FALSE(StartUp::g_OrderChanged);
    EXPECT_EQ(StartUp::g_SelectedOrder, Line("김밥", 2, 3000));
    // Plain idling: hidden after 30.5 seconds.
    open(Line("김밥", 2, 3000), [&](frmMenuSelectMain& p) {
        platform::AdvanceTickForTest(30500);
        p.Timer3_Timer();
        EXPECT_FALSE(p.isVisible());
    });
    EXPECT_FALSE(StartUp::g_OrderChanged);
}

TEST_F(PickerTest, ConfirmAndCancel)
{
    popupsAppend();
    open(Line("김밥", 1, 3000), [&](frmMenuSelectMain& p) {
        p.picMenu_Click(1);   // tile 2 has options
        EXPECT_EQ(lastPopup, "frmMenuSelectSubB");
        EXPECT_EQ(platform::Forms::get<frmMenuSelectSubB>().m_메뉴IDX, "1");
        EXPECT_EQ(p.주문수->text(), "2");
        p.CmdLabel_DblClick(7);   // ignored
        EXPECT_TRUE(p.isVisible());
        p.CmdLabel_Click(7);
    });
    EXPECT_TRUE(StartUp::g_OrderChanged);
    EXPECT_EQ(StartUp::g_SelectedOrder, Line("김밥", 1, 3000) + "◈◈◈" + Line("메뉴2", 1, 1000));
    open(QString(), [&](frmMenuSelectMain& p) {
        p.CmdLabel_Click(7);   // nothing to confirm: stays
        EXPECT_TRUE(p.isVisible());
        p.CmdLabel_Click(6);
    });
    EXPECT_FALSE(StartUp::g_OrderChanged);
    EXPECT_EQ(StartUp::g_SelectedOrder, "");
}

TEST_F(PickerTest, OrderColumn)
{
    const QString options = "라면◈1◈1◈4000◈4000◈◈사이즈◈대◈500◈◈토핑◈치즈◈0◈계란◈0";
    open(options + "◈◈◈" + Line("김밥", 2, 3000), [&](frmMenuSelectMain& p) {
        EXPECT_EQ(p.SetOptionMenu[0]->text(), "사이즈:대 / 토핑:치즈,계란");
        EXPECT_EQ(p.SetPrice[1]->text(), "6,000원");
        EXPECT_EQ(p.SetSerial[1]->text(), "2");
        EXPECT_EQ(p.SetMenuName[1]->y(), 25);
        EXPECT_EQ(p.SetMenuName[0]->y(), 15);
        p.SetNum_Sub_Click(0);   // at 1: nothing
        EXPECT_EQ(p.SetNum[0]->text(), "1");
        for (int i = 0; i < 3; ++i) p.SetNum_Add_Click(1);
        EXPECT_EQ(p.SetNum[1]->text(), "5");
        EXPECT_EQ(p.주문금액->text(), "19,000");
        p.Set_Delete_Click(0);
        EXPECT_EQ(p.주문수->text(), "1");
        EXPECT_EQ(p.SetMenuName[0]->text(), "김밥");
        EXPECT_FALSE(p.SetNum_Frame[1]->isVisibleTo(p.window()));
        p.Set_Delete_Click(0);
        EXPECT_EQ(p.m_SELECTED, "");
        EXPECT_EQ(p.주문수->text(), "0");
        EXPECT_EQ(p.picList->y(), 0);
    });
    // 99 is the most.
    open(Line("김밥", 97, 100), [&](frmMenuSelectMain& p) {
        p.SetNum_Add_DblClick(0);
        p.SetNum_Add_Click(0);
        EXPECT_EQ(p.SetNum[0]->text(), "99");
        EXPECT_EQ(p.SetPrice[0]->text(), "9,900원");
    });
    // A step whose total would leave 32 bits is refused, as the popups refuse it: 71 x 30,000,000
    // fits, 72 x 30,000,000 does not; the same for a negative unit price.
    for (int unit : {30000000, -30000000}) {
        SCOPED_TRACE(unit);
        const QString line = Line("연회", 71, unit);
        open(line, [&](frmMenuSelectMain& p) {
            p.SetNum_Add_Click(0);
            EXPECT_EQ(p.SetNum[0]->text(), "71");
            EXPECT_EQ(p.m_SELECTED, line);
            EXPECT_EQ(p.SetPrice[0]->text(), compat::FormatThousands(71.0 * unit) + "원");
            p.SetNum_Sub_Click(0);
            EXPECT_EQ(p.SetNum[0]->text(), "70");
        });
    }
}

TEST_F(PickerTest, QuantityButtonsShowTheirPress)
{
    open(Line("김밥", 2, 100), [&](frmMenuSelectMain& p) {
        const QColor down(0x80, 0x80, 0x80), up(0xCE, 0xCE, 0xCE);
        for (platform::ClickLabel* b : {p.SetNum_Sub[0], p.SetNum_Add[0]}) {
            QTest::mousePress(b, Qt::LeftButton);
            EXPECT_EQ(b->palette().color(QPalette::Window), down);
            QTest::mouseRelease(b, Qt::LeftButton);
            EXPECT_EQ(b->palette().color(QPalette::Window), up);
        }
        p.SetNum_Add_MouseDown(1);   // a row without a line: nothing to show, nothing fails
        p.SetNum_Sub_MouseUp(25);
    });
}

TEST_F(PickerTest, MoreLinesThanRows)
{
    popupsAppend();
    const QString order = Lines(25);
    std::int64_t sum = 0;
    for (int i = 0; i < 25; ++i) sum += 1000 + i;
    open(order, [&](frmMenuSelectMain& p) {
        EXPECT_EQ(p.주문수->text(), "25");
        EXPECT_EQ(p.주문금액->text(), compat::FormatThousands(double(sum)));
        EXPECT_TRUE(p.SetNum_Frame[19]->isVisibleTo(p.window()));
        EXPECT_EQ(p.picList->height(), 20 * 140 - 5);
        p.picMenu_Click(0);
        EXPECT_EQ(popups, 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "메뉴 갯수 한계만큼 주문되었습니다!");
        // Scrolling: toward the last line stops with the last row at the bottom.
        p.CmdLabel_Click(5);
        EXPECT_EQ(p.picList->y(), -420);
        for (int i = 0; i < 6; ++i) p.CmdLabel_Click(5);
        EXPECT_EQ(p.picList->y(), 415 - (20 * 140 - 5));
        p.CmdLabel_DblClick(4);   // the second click of a double click
        EXPECT_EQ(p.picList->y(), 415 - (20 * 140 - 5) + 420);
        for (int i = 0; i < 6; ++i) p.CmdLabel_Click(4);
        EXPECT_EQ(p.picList->y(), 0);
        p.Set_Delete_Click(0);
        EXPECT_EQ(p.SetMenuName[19]->text(), "줄21");
        EXPECT_EQ(p.주문수->text(), "24");
        p.CmdLabel_Click(7);
    });
    ASSERT_EQ(menu::OrderLines(StartUp::g_SelectedOrder).size(), 24);
    EXPECT_EQ(menu::OrderLines(StartUp::g_SelectedOrder).last(), menu::OrderLines(order).last());
}

TEST_F(PickerTest, BackdropDimsTheTilesOnly)
{
    whilePopup = [this](platform::Form&) {
        auto& p = picker();
        ASSERT_TRUE(p.picShadow->isVisible());
        const QImage shot = p.window()->grab().toImage();
        const QImage clean = cleanShot;
        // Over the tiles darker, in the order column as it was.
        EXPECT_LT(qGray(shot.pixel(80, 200)), qGray(clean.pixel(80, 200)));
        EXPECT_EQ(shot.pixel(900, 300), clean.pixel(900, 300));
    };
    open(Line("김밥", 1, 3000), [&](frmMenuSelectMain& p) {
        cleanShot = p.window()->grab().toImage();
        p.picMenu_Click(0);
        EXPECT_FALSE(p.picShadow->isVisible());
    });
}

TEST_F(PickerTest, EachOpeningShowsTheOrderFromItsFirstLine)
{
    popupsAppend();
    // Two ways an opening leaves the list scrolled down: the hot spot toward the last line, and an
    // added line, after which the list shows its end.
    const std::vector<std::pair<const char*, std::function<void(frmMenuSelectMain&)>>> scrolls = {
        {"scrolled by hand", [](frmMenuSelectMain& p) { p.CmdLabel_Click(5); }},
        {"a line added", [](frmMenuSelectMain& p) { p.picMenu_Click(0); }},
    };
    for (const auto& [what, scroll] : scrolls) {
        SCOPED_TRACE(what);
        open(Lines(12), [&](frmMenuSelectMain& p) {
            scroll(p);
            ASSERT_LT(p.picList->y(), -400);
            p.CmdLabel_Click(6);
        });
        open(Line("김밥", 1, 16000), [&](frmMenuSelectMain& p) {
            EXPECT_EQ(p.주문수->text(), "1");
            EXPECT_EQ(p.picList->y(), 0);
            // The row stands whole inside the list's window, and the grab shows it there: its own
            // white face, not the grey of an empty list.
            const QRect row(p.SetNum_Frame[0]->mapTo(p.picBack, QPoint()), p.SetNum_Frame[0]->size());
            EXPECT_TRUE(p.picBack->rect().contains(row));
            const QImage shot = p.window()->grab().toImage();
            const QPoint face = p.picBack->mapTo(p.window(), row.topLeft() + QPoint(4, 70));
            EXPECT_EQ(shot.pixelColor(face), QColor(Qt::white));
            EXPECT_EQ(p.SetMenuName[0]->text(), "김밥");
            EXPECT_EQ(p.SetPrice[0]->text(), "16,000원");
            p.CmdLabel_Click(6);
        });
    }
}

TEST_F(PickerTest, ACatalogueWithoutAnAnswerIsSaidOnceAndKeepsTheOrder)
{
    const QString kNotLoaded = QStringLiteral("메뉴를 불러오지 못했습니다. 재시도해주세요.");
    const QString order = Line("김밥", 1, 16000) + "◈◈◈" + Line("라면", 2, 4000);
    struct Case {
        const char* what;
        QString path;   // the load that gets no answer; "" for the whole server refusing
        fakeshop::Reply reply;
        bool shortLimits = false;
    };
    const std::vector<Case> cases = {
        {"categories: connection closed", kCategoryPath, fakeshop::Reply::Close()},
        {"menu table: no answer in time", kMenuPath, fakeshop::Reply::Hang(), true},
        {"tiles: connection closed", kTilePath, fakeshop::Reply::Close()},
        {"tiles: no answer in time", kTilePath, fakeshop::Reply::Hang(), true},
        {"the server refuses", QString(), fakeshop::Reply()},
        {"categories: an error page", kCategoryPath,
         fakeshop::Reply(500, "<html><body><h1>500</h1>요청을 완료할 수 없습니다</body></html>")},
        {"menu table: an error page holding a menu", kMenuPath, fakeshop::Reply(500, Item("1", "불고기", "12500", "식사"))},
        {"tiles: an error page holding tiles", kTilePath,
         fakeshop::Reply(503, TileReply({TileGroup("식사", Entries("메뉴", 3))}))},
    };
    int refused = 0;
    {
        fakeshop::FakeShopServer gone;
        refused = gone.port();
    }
    for (const Case& c : cases) {
        for (const bool confirm : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (confirm ? ", confirmed" : ", cancelled"));
            // An answered opening first: its tiles must not stand in for the menu that did not load.
            QCoreApplication::processEvents();
            StartUp::g_BaseUrl = server.baseUrl();
            serveMenu();
            open(QString(), [](frmMenuSelectMain& p) {
                ASSERT_EQ(p.대분류[0]->caption(), "식사");
                p.CmdLabel_Click(6);
            });
            boxes.clear();
            std::unique_ptr<platform::ScopedHttpLimits> limits;
            if (c.shortLimits) {
                platform::HttpLimits l;
                l.resolveMs = l.connectMs = l.sendMs = l.receiveMs = l.waitMs = 150;
                limits = std::make_unique<platform::ScopedHttpLimits>(l);
            }
            if (c.path.isEmpty()) StartUp::g_BaseUrl = QString("http://127.0.0.1:%1").arg(refused);
            else server.reply(c.path, c.reply);
            StartUp::g_OrderChanged = !confirm;
            open(order, [&](frmMenuSelectMain& p) {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].text, kNotLoaded);
                EXPECT_EQ(boxes[0].icon, platform::MsgIcon::Critical);
                EXPECT_TRUE(p.window()->isEnabled());
                EXPECT_EQ(p.ssp타이머->text(), "30초");
                // No menu: no category, no tile, nothing an arrow could bring back.
                p.CmdLabel_Click(1);
                p.CmdLabel_Click(3);
                for (int i = 0; i < 5; ++i) EXPECT_EQ(p.대분류[i]->caption(), "") << i;
                for (int k = 0; k < 20; ++k) {
                    EXPECT_FALSE(p.picMenu[k]->isVisibleTo(p.window())) << k;
                    p.picMenu_Click(k);
                }
                EXPECT_EQ(popups, 0);
                // The order's lines as they came, and said once only.
                EXPECT_EQ(p.m_SELECTED, order);
                EXPECT_EQ(p.주문수->text(), "2");
                EXPECT_EQ(p.주문금액->text(), "24,000");
                EXPECT_EQ(boxes.size(), 1u);
                p.CmdLabel_Click(confirm ? 7 : 6);
            });
            EXPECT_EQ(StartUp::g_OrderChanged, confirm);
            EXPECT_EQ(StartUp::g_SelectedOrder, order);
            popups = 0;
        }
    }
    // Answered again, an empty category list included (nothing reads it; empty is an answer): the
    // menu is back and nothing is said.
    QCoreApplication::processEvents();
    StartUp::g_BaseUrl = server.baseUrl();
    serveMenu();
    server.reply(kCategoryPath, "");
    boxes.clear();
    open(order, [](frmMenuSelectMain& p) {
        EXPECT_EQ(p.대분류[0]->caption(), "식사");
        EXPECT_TRUE(p.picMenu[0]->isVisibleTo(p.window()));
        p.CmdLabel_Click(6);
    });
    EXPECT_TRUE(boxes.empty());
}
