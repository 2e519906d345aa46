// The item popups end to end from the picker: what they show of the item, the quantity, the
// option groups and the line they append, the countdown, and what a quick or late click does.
#include "DemoShop.h"
#include "ServedPopup.h"
#include "core/compat.h"
#include "core/lib_MenuAdd.h"
#include "menu/ItemLine.h"
#include "menu/OrderTokens.h"
#include "platform/Clock.h"
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace menutest;

namespace {

// The worked example: one group of option buttons and one of check boxes.
TestItem Jjajang()
{
    return {"7", "짜장면", "300",
            {Options("사이즈", "1", {{"보통", "0"}, {"곱빼기", "100"}}),
             Options("토핑", "0", {{"계란", "20"}, {"치즈", "30"}, {"새우", "150"}})}};
}

std::vector<std::pair<QString, QString>> Numbered(const QString& prefix, int n)
{
    std::vector<std::pair<QString, QString>> out;
    for (int i = 1; i <= n; ++i) out.push_back({prefix + QString::number(i), QString::number(100 * i)});
    return out;
}

bool Shown(const QWidget* w) { return w && !w->isHidden(); }

// What a double click sends: press, release, the double click in place of the second press, release.
void DoubleClick(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
}
// A tap on the box of a check box or option button (its text may not reach the middle).
void Tap(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

} // namespace

// ---- the line without a window ----

TEST(ItemLine, OptionGroupsAsTheMenuTableHoldsThem)
{
    using K = menu::OptionGroupLayout;
    struct Case {
        QString text;
        K::Kind kind;
        QStringList titles;
    };
    const std::vector<Case> cases = {
        {"", K::Empty, {}},
        {"N◈사이즈", K::Malformed, {}},                       // no minimum
        {"N◈사이즈◈1", K::NoOption, {}},
        {"N◈사이즈◈1◈대", K::NoOption, {}},                   // no complete option
        {"N◈사이즈◈1◈대◈500", K::Shown, {"대"}},
        {"N◈사이즈◈1◈대◈500◈소", K::Malformed, {}},           // a title without its price
        {"N◈◈0◈대◈500", K::Malformed, {}},                    // a group without a name
        {"N◈맛◈0◈◈100◈매운맛◈200", K::Shown, {"매운맛"}},     // an option without a title is left out
        {"N◈맛◈0◈◈100", K::NoOption, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const K g = menu::ReadOptionGroup(c.text);
        EXPECT_EQ(g.kind, c.kind);
        QStringList titles;
        for (const auto& o : g.options) titles << o.title;
        EXPECT_EQ(titles, c.titles);
    }
    EXPECT_TRUE(menu::ReadOptionGroup("N◈사이즈◈1◈대◈500").single());
    EXPECT_FALSE(menu::ReadOptionGroup("N◈사이즈◈01◈대◈500").single());
}

TEST(ItemLine, TitlesAndPriceCaptions)
{
    EXPECT_EQ(menu::OptionGroupTitle(1, "토핑", "2"), "2) 토핑 (최소: 2개 선택)");
    EXPECT_EQ(menu::OptionGroupTitle(1, "토핑", "1"), "2) 토핑");
    EXPECT_EQ(menu::OptionGroupTitle(1, "토핑", "0"), "2) 토핑");
    EXPECT_EQ(menu::OptionGroupTitle(0, "토핑", "01"), "1) 토핑");
    EXPECT_EQ(menu::OptionGroupTitle(4, "토핑", ""), "5) 토핑");
    // A price below zero carries its own sign, never "+-".
    const std::vector<std::tuple<QString, QString, int>> prices = {
        {"1000", "(+1,000)", 1000}, {"0", "(+0)", 0},   {"", "(+)", 0},       {"-500", "(-500)", -500},
        {"abc", "(+abc)", 0},       {"12.5", "(+13)", 13}, {"-1500", "(-1,500)", -1500}, {"-0", "(+0)", 0},
        {"-abc", "(-abc)", 0},
    };
    for (const auto& [price, caption, amount] : prices) {
        SCOPED_TRACE(price.toStdString());
        EXPECT_EQ(menu::OptionPriceCaption(price), caption);
        EXPECT_EQ(menu::OptionPriceOfCaption(caption), amount);
    }
    EXPECT_EQ(menu::OptionPriceOfCaption("(+-500)"), -500);
}

// Every list of options writes a price as the order's menu text carries it ("+" and the amount),
// except that a negative amount shows its own "-" alone.
TEST(ItemLine, ShownOptionPrices)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"+0원", "+0원"},   {"+1,000원", "+1,000원"}, {"+-500원", "-500원"}, {"+-1,500원", "-1,500원"},
        {"-500원", "-500원"}, {" -500원", " -500원"},  {"", ""},              {"+", "+"},
        {"+-", "-"},
    };
    for (const auto& [received, shown] : cases) EXPECT_EQ(menu::ShownOptionPrice(received), shown) << received.toStdString();
}

TEST(ItemLine, ComposedLines)
{
    using G = menu::ChosenGroup;
    struct Case {
        const char* what;
        QString price, quantity;
        QList<G> groups;
        bool ok, minimumMet;
        QString line;
    };
    const G size{"사이즈", "1", true, {{"곱빼기", "(+100)"}}};
    const G topping{"토핑", "0", false, {{"계란", "(+20)"}, {"치즈", "(+30)"}}};
    const std::vector<Case> cases = {
        {"worked example", "300", "2", {size, topping}, true, true,
         "짜장면◈1◈2◈450◈900◈◈사이즈◈곱빼기◈100◈◈토핑◈계란◈20◈치즈◈30"},
        {"no options", "3,500", "2", {}, true, true, "짜장면◈1◈2◈3500◈7000"},
        {"single group takes its first choice only", "300", "1",
         {G{"사이즈", "1", true, {{"보통", "(+0)"}, {"곱빼기", "(+100)"}}}}, true, true,
         "짜장면◈1◈1◈300◈300◈◈사이즈◈보통◈0"},
        {"nothing ticked leaves the group out", "300", "1", {G{"토핑", "0", false, {}}}, true, true,
         "짜장면◈1◈1◈300◈300"},
        {"minimum 01, nothing ticked", "300", "1", {G{"토핑", "01", false, {}}}, true, false, "짜장면◈1◈1◈300◈300"},
        {"minimum 01, one tick", "300", "1", {G{"토핑", "01", false, {{"계란", "(+20)"}}}}, true, true,
         "짜장면◈1◈1◈320◈320◈◈토핑◈계란◈20"},
        {"minimum 3, two ticks", "300", "1", {G{"토핑", "3", false, {{"a", "(+1)"}, {"b", "(+2)"}}}}, true, false,
         "짜장면◈1◈1◈303◈303◈◈토핑◈a◈1◈b◈2"},
        {"zero, empty and negative prices", "1,000", "3",
         {G{"추가", "0", false, {{"영", "(+0)"}, {"빈", "(+)"}, {"할인", "(+-500)"}}}}, true, true,
         "짜장면◈1◈3◈500◈1500◈◈추가◈영◈0◈빈◈0◈할인◈-500"},
        {"total beyond 32 bits", "2,000,000,000", "2", {}, false, true, ""},
        {"unit beyond 32 bits", "2,147,483,647", "1", {G{"추가", "0", false, {{"a", "(+1)"}}}}, false, true, ""},
        {"negative total within 32 bits", "0", "2", {G{"추가", "0", false, {{"할인", "(+-500)"}}}}, true, true,
         "짜장면◈1◈2◈-500◈-1000◈◈추가◈할인◈-500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const menu::ItemLine l = menu::ComposeItemLine("짜장면", c.price, c.quantity, c.groups);
        EXPECT_EQ(l.ok, c.ok);
        EXPECT_EQ(l.minimumMet, c.minimumMet);
        if (c.ok) {
            EXPECT_EQ(l.line, c.line);
        }
    }
}

// ---- the popups from the picker ----

TEST_F(PopupTest, ItemWithoutOptionsAppendsItsLine)
{
    serveItems({{"5", "떡볶이", "3500", {}}});
    const QString order = openItem<frmMenuSelectSubA>("5", [&](frmMenuSelectSubA& a) {
        EXPECT_EQ(a.window()->windowTitle(), "메뉴선택_서브");
        EXPECT_EQ(a.window()->size(), QSize(645, 596));
        EXPECT_EQ(a.window()->pos(), picker().position() + QPoint(78, 80));
        EXPECT_FALSE(a.window()->draggable());
        EXPECT_EQ(a.메뉴이름->text(), "떡볶이");
        EXPECT_EQ(a.메뉴구성->text(), "떡볶이 구성");
        EXPECT_EQ(a.메뉴설명->text(), "떡볶이 설명");
        EXPECT_EQ(a.메뉴가격->text(), "3,500");
        EXPECT_EQ(a.SetNum->text(), "1");
        EXPECT_EQ(a.SetNumTag, "1");
        EXPECT_EQ(a.Total->text(), "3,500");
        EXPECT_EQ(a.ssp타이머->text(), "30초");
        EXPECT_TRUE(a.m_MinimumMet);
        a.SetNum_Add_Click(1);
        EXPECT_EQ(a.Total->text(), "7,000");
        EXPECT_EQ(a.m_SELECTED, "떡볶이◈1◈2◈3500◈7000");
        a.CmdLabel_Click(3);
        EXPECT_FALSE(a.isLoaded());
    }, Line("김밥", 1, 3000));
    EXPECT_EQ(order, Line("김밥", 1, 3000) + "◈◈◈떡볶이◈1◈2◈3500◈7000");
    EXPECT_EQ(platform::Forms::get<frmMenuSelectSubA>().m_SRL, "5");
    // Alone in an empty order; a second opening starts again at quantity 1.
    EXPECT_EQ(openItem<frmMenuSelectSubA>("5", [](frmMenuSelectSubA& a) {
        EXPECT_EQ(a.SetNum->text(), "1");
        a.CmdLabel_Click(3);
    }), "떡볶이◈1◈1◈3500◈3500");
}

TEST_F(PopupTest, WorkedExampleOfOptionGroups)
{
    serveItems({Jjajang()});
    const QString order = openItem<frmMenuSelectSubB>("7", [&](frmMenuSelectSubB& b) {
        EXPECT_EQ(b.window()->size(), QSize(805, 748));
        EXPECT_EQ(b.window()->pos(), picker().position() + QPoint(0, 10));
        EXPECT_EQ(b.picBack->geometry(), QRect(57, 260, 689, 295));
        EXPECT_EQ(b.lbl선택갯수->text(), "2");
        EXPECT_EQ(b.AddMenu_Title[0]->text(), "1) 사이즈");
        EXPECT_EQ(b.AddMenu_Title[1]->text(), "2) 토핑");
        // Option buttons with the first chosen; check boxes with nothing ticked.
        EXPECT_TRUE(b.groupSingle(0));
        EXPECT_FALSE(b.groupSingle(1));
        EXPECT_TRUE(b.AddMenu_Option0[0]->isChecked());
        EXPECT_EQ(b.AddMenu_Option0[1]->text(), "곱빼기");
        EXPECT_EQ(b.AddMenu_Price0[1]->caption(), "(+100)");
        EXPECT_EQ(b.AddMenu_Price1[2]->caption(), "(+150)");
        // Placed in their group's panel as laid out (their rows area starts 40 px down).
        auto inPanel = [&](QWidget* w) { return QRect(w->mapTo(b.picList[1], QPoint()), w->size()); };
        EXPECT_EQ(inPanel(b.AddMenu_Check1[2]), QRect(20, 120, 126, 36));
        EXPECT_EQ(inPanel(b.AddMenu_Price1[2]), QRect(145, 120, 81, 36));
        EXPECT_EQ(b.m_SELECTED, "짜장면◈1◈1◈300◈300◈◈사이즈◈보통◈0");
        // A tap on a price panel chooses (option buttons) or toggles (check boxes).
        b.AddMenu_Price0_Click(1);
        EXPECT_TRUE(b.AddMenu_Option0[1]->isChecked());
        b.AddMenu_Price0_Click(1);   // the chosen one again: no change
        EXPECT_TRUE(b.AddMenu_Option0[1]->isChecked());
        b.AddMenu_Price1_Click(2);
        b.AddMenu_Price1_Click(2);
        EXPECT_FALSE(b.AddMenu_Check1[2]->isChecked());
        Tap(b.AddMenu_Check1[0]);
        b.AddMenu_Price1_Click(1);
        b.SetNum_Add_Click(1);
        EXPECT_EQ(b.Total->text(), "900");
        EXPECT_EQ(b.CmdLabel[3]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        b.CmdLabel_Click(3);
    });
    EXPECT_EQ(order, "짜장면◈1◈2◈450◈900◈◈사이즈◈곱빼기◈100◈◈토핑◈계란◈20◈치즈◈30");
}

TEST_F(PopupTest, DemoCatalogueEndToEnd)
{
    server.clearRoutes();
    demo::InstallDemoMenu(server);
    open(QString(), [&](frmMenuSelectMain& p) {
        // 라면: four groups, the third wants two toppings; the fourth takes 500 off.
        clickTile<frmMenuSelectSubB>(p, "101", [&](frmMenuSelectSubB& b) {
            EXPECT_EQ(b.lbl선택갯수->text(), "5");
            EXPECT_EQ(b.AddMenu_Title[2]->text(), "3) 토핑 (최소: 2개 선택)");
            EXPECT_EQ(b.CmdLabel[3]->palette().color(QPalette::WindowText), QColor(192, 192, 192));
            b.CmdLabel_Click(3);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "최소 선택 갯수를 확인하세요!");
            EXPECT_EQ(boxes[0].icon, platform::MsgIcon::Information);
            ASSERT_TRUE(b.isLoaded());
            b.AddMenu_Price2_Click(0);
            b.AddMenu_Price2_Click(1);
            b.CmdLabel_Click(2);   // groups 4 and 5 in view
            b.AddMenu_Price3_Click(0);
            EXPECT_EQ(b.AddMenu_Price3[0]->caption(), "(-500)");
            b.CmdLabel_Click(3);
        });
        // 제육볶음: the hot one, in a container of the customer's own.
        clickTile<frmMenuSelectSubB>(p, "105", [&](frmMenuSelectSubB& b) {
            b.AddMenu_Price0_Click(2);
            b.AddMenu_Price1_Click(0);
            b.SetNum_Add_Click(1);
            EXPECT_EQ(b.Total->text(), "21,000");
            b.CmdLabel_Click(3);
        });
        clickTile<frmMenuSelectSubA>(p, "109", [](frmMenuSelectSubA& a) { a.CmdLabel_Click(3); });
        EXPECT_EQ(p.주문수->text(), "3");
        p.CmdLabel_Click(7);
    });
    EXPECT_TRUE(StartUp::g_OrderChanged);
    EXPECT_EQ(StartUp::g_SelectedOrder,
              "라면◈1◈1◈4500◈4500◈◈사이즈◈보통◈0◈◈맵기◈순한맛◈0◈◈토핑◈치즈◈500◈계란◈500◈◈포장◈용기 지참◈-500"
              "◈◈◈제육볶음◈1◈2◈10500◈21000◈◈맵기◈매운맛◈0◈◈포장◈용기 지참◈-500"
              "◈◈◈김밥◈1◈1◈3000◈3000");
    const QString xml = lib_MenuAdd::XML_Order(StartUp::g_SelectedOrder);
    EXPECT_TRUE(xml.contains("<subprice>+-500원</subprice>"));
    EXPECT_TRUE(xml.contains("<mnuprice>21000</mnuprice>"));
}

TEST_F(PopupTest, Quantity)
{
    serveItems({{"5", "떡볶이", "1000", {}}});
    struct Case {
        const char* what;
        QString start;
        std::function<void(frmMenuSelectSubA&)> act;
        QString quantity;
    };
    const std::vector<Case> cases = {
        {"minus at 1", "1", [](frmMenuSelectSubA& a) { a.SetNum_Add_Click(0); }, "1"},
        {"plus at 99", "99", [](frmMenuSelectSubA& a) { a.SetNum_Add_Click(1); }, "99"},
        {"minus", "5", [](frmMenuSelectSubA& a) { a.SetNum_Add_Click(0); }, "4"},
        {"double click on plus", "1", [](frmMenuSelectSubA& a) { DoubleClick(a.SetNum_Add[1]); }, "3"},
        {"double click on minus", "5", [](frmMenuSelectSubA& a) { DoubleClick(a.SetNum_Add[0]); }, "3"},
        {"holding plus", "1",
         [](frmMenuSelectSubA& a) {
             QTest::mousePress(a.SetNum_Add[1], Qt::LeftButton);
             EXPECT_TRUE(a.AutoIncrement.isActive());
             EXPECT_EQ(a.AutoIncrement.interval(), 50);
             for (int t = 0; t < 5; ++t) a.AutoIncrement_Timer();
             EXPECT_EQ(a.SetNum->text(), "1");   // nothing before the sixth tick
             a.AutoIncrement_Timer();
             EXPECT_EQ(a.SetNum->text(), "2");
             a.AutoIncrement_Timer();
             EXPECT_EQ(a.SetNum->text(), "3");
             QTest::mouseRelease(a.SetNum_Add[1], Qt::LeftButton);   // the release is one more click
             EXPECT_FALSE(a.AutoIncrement.isActive());
         },
         "4"},
    };
    openItem<frmMenuSelectSubA>("5", [&](frmMenuSelectSubA& a) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            a.SetNum->setText(c.start);
            a.Total->setText("stale");
            platform::AdvanceTickForTest(20000);
            c.act(a);
            EXPECT_EQ(a.SetNum->text(), c.quantity);
            // Every press recomputes and gives 30 seconds again, also where the quantity stays.
            EXPECT_EQ(a.Total->text(), compat::FormatThousands(1000 * c.quantity.toInt()));
            EXPECT_GT(a.idleDeadline() - platform::Tick(), 29000);
        }
        a.CmdLabel_Click(0);
    });
}

TEST_F(PopupTest, AStepBeyond32BitsIsNotTaken)
{
    serveItems({{"5", "연회", "2000000000", {}}});
    const QString order = openItem<frmMenuSelectSubA>("5", [](frmMenuSelectSubA& a) {
        a.SetNum_Add_Click(1);
        EXPECT_EQ(a.SetNum->text(), "1");
        EXPECT_EQ(a.Total->text(), "2,000,000,000");
        a.CmdLabel_Click(3);
    });
    EXPECT_EQ(order, "연회◈1◈1◈2000000000◈2000000000");
}

TEST_F(PopupTest, OptionGroups)
{
    serveItems({
        {"11", "하나", "1000", {Options("추가", "01", {{"a", "100"}})}},
        {"12", "셋", "1000", {Options("토핑", "3", Numbered("t", 4))}},
        {"13", "가격", "1000", {Options("추가", "0", {{"영", "0"}, {"빈", ""}, {"할인", "-500"}})}},
        {"14", "빈칸", "1000",
         {Options("A", "0", {{"a", "1"}}), "", Options("B", "0", {{"b", "2"}}), "", Options("C", "0", {{"c", "3"}})}},
        {"15", "여덟", "1000", {Options("토핑", "0", Numbered("t", 8))}},
    });
    // A minimum that reads 1 but is not "1": check boxes, and one tick wanted.
    openItem<frmMenuSelectSubB>("11", [](frmMenuSelectSubB& b) {
        EXPECT_EQ(b.AddMenu_Title[0]->text(), "1) 추가");
        EXPECT_FALSE(Shown(b.AddMenu_Option0[0]));
        EXPECT_TRUE(Shown(b.AddMenu_Check0[0]));
        EXPECT_FALSE(b.m_MinimumMet);
        b.AddMenu_Check0[0]->setChecked(true);
        EXPECT_TRUE(b.m_MinimumMet);
        b.CmdLabel_Click(0);
    });
    // Minimum 3: refused with two ticks, everything kept; taken with three.
    const QString three = openItem<frmMenuSelectSubB>("12", [this](frmMenuSelectSubB& b) {
        EXPECT_EQ(b.AddMenu_Title[0]->text(), "1) 토핑 (최소: 3개 선택)");
        b.AddMenu_Price0_Click(0);
        b.AddMenu_Price0_Click(3);
        b.SetNum_Add_Click(1);
        EXPECT_FALSE(b.m_MinimumMet);
        b.CmdLabel_Click(3);
        EXPECT_EQ(boxes.size(), 1u);
        ASSERT_TRUE(b.isLoaded());
        EXPECT_TRUE(b.CmdLabel[3]->isEnabled());
        EXPECT_TRUE(b.AddMenu_Check0[0]->isChecked());
        EXPECT_TRUE(b.AddMenu_Check0[3]->isChecked());
        EXPECT_EQ(b.SetNum->text(), "2");
        b.AddMenu_Price0_Click(1);
        EXPECT_TRUE(b.m_MinimumMet);
        b.CmdLabel_Click(3);
    });
    EXPECT_EQ(three, "셋◈1◈2◈1700◈3400◈◈토핑◈t1◈100◈t2◈200◈t4◈400");
    // Prices of nothing, of no text and below zero.
    const QString prices = openItem<frmMenuSelectSubB>("13", [](frmMenuSelectSubB& b) {
        EXPECT_EQ(b.AddMenu_Price0[0]->caption(), "(+0)");
        EXPECT_EQ(b.AddMenu_Price0[1]->caption(), "(+)");
        EXPECT_EQ(b.AddMenu_Price0[2]->caption(), "(-500)");
        EXPECT_TRUE(b.m_MinimumMet);   // no minimum: nothing ticked is fine
        for (int r = 0; r < 3; ++r) b.AddMenu_Price0_Click(r);
        EXPECT_EQ(b.Total->text(), "500");
        b.CmdLabel_Click(3);
    });
    EXPECT_EQ(prices, "가격◈1◈1◈500◈500◈◈추가◈영◈0◈빈◈0◈할인◈-500");
    // Empty slots close up; the groups are numbered by where they stand.
    openItem<frmMenuSelectSubB>("14", [](frmMenuSelectSubB& b) {
        EXPECT_EQ(b.lbl선택갯수->text(), "3");
        EXPECT_EQ(b.AddMenu_Title[0]->text(), "1) A");
        EXPECT_EQ(b.AddMenu_Title[1]->text(), "2) B");
        EXPECT_EQ(b.AddMenu_Title[2]->text(), "3) C");
        EXPECT_FALSE(b.groupShown(3));
        EXPECT_FALSE(b.groupShown(4));
        // Three groups: the page labels leave the panels where they are.
        b.CmdLabel_Click(1);
        b.CmdLabel_Click(2);
        for (int g = 0; g < 5; ++g) EXPECT_EQ(b.picList[g]->x(), 230 * g);
        b.CmdLabel_Click(0);
    });
    // Eight options: rows 0 to 5 in view, the top of row 6, nothing of row 7, until the group's rows
    // are scrolled; then the last one shows whole, clear of the bar, and a tap ticks it.
    const QString eight = openItem<frmMenuSelectSubB>("15", [](frmMenuSelectSubB& b) {
        QScrollArea* area = b.AddMenu_Rows[0];
        auto inView = [&](QWidget* w) {
            const QRect view =
                QRect(area->viewport()->mapTo(b.picBack, QPoint()), area->viewport()->size()).intersected(b.picBack->rect());
            const QRect rect(w->mapTo(b.picBack, QPoint()), w->size());
            return std::pair{view.contains(rect), view.intersects(rect)};
        };
        for (int r = 0; r < 8; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(inView(b.AddMenu_Check0[r]).first, r <= 5);
            EXPECT_EQ(inView(b.AddMenu_Check0[r]).second, r <= 6);
        }
        for (int r = 0; r < 7; ++r) b.AddMenu_Price0_Click(r);
        ASSERT_GT(area->verticalScrollBar()->maximum(), 0);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        EXPECT_TRUE(inView(b.AddMenu_Check0[7]).first);
        EXPECT_TRUE(inView(b.AddMenu_Price0[7]).first);
        EXPECT_FALSE(inView(b.AddMenu_Check0[0]).second);
        EXPECT_LE(b.AddMenu_Price0[7]->geometry().right(), area->viewport()->width() - 1);
        QTest::mouseClick(b.AddMenu_Check0[7], Qt::LeftButton, {}, QPoint(8, 18));   // on its box
        EXPECT_TRUE(b.AddMenu_Check0[7]->isChecked());
        EXPECT_TRUE(b.m_SELECTED.contains(QStringLiteral("◈t8◈")));
        b.CmdLabel_Click(3);
    });
    // A group that fits shows no bar.
    openItem<frmMenuSelectSubB>("12", [](frmMenuSelectSubB& b) {
        EXPECT_EQ(b.AddMenu_Rows[0]->verticalScrollBar()->maximum(), 0);
        b.CmdLabel_Click(0);
    });
    EXPECT_EQ(menu::ReadOrderLine(eight).optionGroups.value(0).size(), 17);
    EXPECT_EQ(menu::ReadOrderLine(eight).unitPrice, "4600");
}

TEST_F(PopupTest, PagingFiveGroups)
{
    std::vector<std::pair<QString, QString>> one = {{"x", "0"}};
    serveItems({{"21", "다섯", "1000",
                 {Options("A", "0", one), Options("B", "0", one), Options("C", "0", one), Options("D", "0", one),
                  Options("E", "0", one)}}});
    openItem<frmMenuSelectSubB>("21", [](frmMenuSelectSubB& b) {
        const std::vector<std::pair<int, QList<int>>> clicks = {
            {1, {-690, -460, -230, 0, 230}}, {1, {0, 230, 460, 690, 920}}, {2, {-690, -460, -230, 0, 230}}};
        for (const auto& [label, lefts] : clicks) {
            // Paging gives 30 seconds again, as an option choice does.
            platform::AdvanceTickForTest(20000);
            b.AddMenu_Price3_Click(0);
            EXPECT_GT(b.idleDeadline() - platform::Tick(), 29000);
            platform::AdvanceTickForTest(20000);
            b.CmdLabel_Click(label);
            EXPECT_GT(b.idleDeadline() - platform::Tick(), 29000);
            for (int g = 0; g < 5; ++g) EXPECT_EQ(b.picList[g]->x(), lefts[g]) << g;
        }
        b.CmdLabel_Click(0);
    });
}

TEST_F(PopupTest, StaffStillChoosingAreNotTimedOut)
{
    // A 라면 of five groups, chosen at a steady pace: a click every ten seconds, 80 seconds in all.
    serveItems({{"41", "라면", "4000",
                 {Options("면", "1", {{"보통", "0"}, {"꼬들", "0"}}), Options("맵기", "1", {{"순한", "0"}, {"매운", "0"}}),
                  Options("토핑", "0", {{"계란", "500"}, {"치즈", "500"}}), Options("추가", "0", {{"밥", "1000"}}),
                  Options("음료", "0", {{"콜라", "1500"}})}}});
    const std::vector<std::pair<const char*, std::function<void(frmMenuSelectSubB&)>>> clicks = {
        {"an option button tapped", [](frmMenuSelectSubB& b) { Tap(b.AddMenu_Option0[1]); }},
        {"the price of an option button", [](frmMenuSelectSubB& b) { b.AddMenu_Price1_Click(1); }},
        {"a check box tapped", [](frmMenuSelectSubB& b) { Tap(b.AddMenu_Check2[0]); }},
        {"the price of a check box", [](frmMenuSelectSubB& b) { b.AddMenu_Price2_Click(1); }},
        {"a check box of the second page", [](frmMenuSelectSubB& b) { b.AddMenu_Check3[0]->click(); }},
        {"the price of the last group's box", [](frmMenuSelectSubB& b) { b.AddMenu_Price4_Click(0); }},
        {"a check box untapped", [](frmMenuSelectSubB& b) { Tap(b.AddMenu_Check2[0]); }},
        {"back to the first option", [](frmMenuSelectSubB& b) { Tap(b.AddMenu_Option0[0]); }},
    };
    // The clock moves by the test's steps; the real time a loaded machine adds between them is
    // kept under the margins (half a second or more on each reading of the label).
    const QString order = openItem<frmMenuSelectSubB>("41", [&](frmMenuSelectSubB& b) {
        for (const auto& [what, click] : clicks) {
            SCOPED_TRACE(what);
            platform::AdvanceTickForTest(9250);
            b.Timer3_Timer();
            ASSERT_TRUE(b.isLoaded());
            EXPECT_EQ(b.ssp타이머->text(), "21초");
            const QString before = b.m_SELECTED;
            platform::AdvanceTickForTest(500);
            click(b);
            EXPECT_NE(b.m_SELECTED, before);   // the click changed the item
            platform::AdvanceTickForTest(250);
            b.Timer3_Timer();
            EXPECT_EQ(b.ssp타이머->text(), "30초");
        }
        EXPECT_EQ(b.m_SELECTED, "라면◈1◈1◈7000◈7000◈◈면◈보통◈0◈◈맵기◈매운◈0◈◈토핑◈치즈◈500◈◈추가◈밥◈1000◈◈음료◈콜라◈1500");
        // Thirty seconds without a click close it, and nothing is added.
        platform::AdvanceTickForTest(29000);
        b.Timer3_Timer();
        ASSERT_TRUE(b.isLoaded());
        EXPECT_EQ(b.ssp타이머->text(), "1초");
        platform::AdvanceTickForTest(1500);
        b.Timer3_Timer();
        EXPECT_FALSE(b.isLoaded());
    });
    EXPECT_EQ(order, "");
}

TEST_F(PopupTest, EmptyTextsAndMalformedGroups)
{
    serveItems({
        {"31", "빈이름", "1000", {Options("", "0", {{"a", "1"}}), Options("맛", "0", {{"", "100"}, {"매운맛", "200"}})}},
        {"32", "", "1000", {}},
    });
    openItem<frmMenuSelectSubB>("31", [](frmMenuSelectSubB& b) {
        // A group without a name is not laid out; an option without a title is left out.
        EXPECT_FALSE(b.groupShown(0));
        EXPECT_EQ(b.AddMenu_Title[1]->text(), "2) 맛");
        EXPECT_EQ(b.AddMenu_Check1[0]->text(), "매운맛");
        EXPECT_EQ(b.AddMenu_Check1.size(), 1u);
        // Malformed texts fail before their title shows; the other groups stay as they are.
        struct Case {
            QString text;
            bool result, shown;
        };
        const std::vector<Case> cases = {{"N◈S", false, false},          {"N◈S◈1◈a◈1◈b", false, false},
                                         {"N◈S◈1◈a", true, false},       {"", true, false},
                                         {"N◈S◈1◈a◈1◈b◈2", true, true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text.toStdString());
            EXPECT_EQ(b.Disp_AddMenu({"", "", "", c.text, ""}, 3), c.result);
            EXPECT_EQ(b.groupShown(3), c.shown);
        }
        EXPECT_EQ(b.AddMenu_Option3.size(), 2u);
        EXPECT_TRUE(b.AddMenu_Option3[0]->isChecked());
        b.CmdLabel_Click(0);
    });
    // A menu row without a name: the picker's error message, no popup.
    open(QString(), [&](frmMenuSelectMain& p) {
        boxes.clear();
        for (int k = 0; k < 20; ++k)
            if (p.picMenuTag[k] == "32") p.picMenu_Click(k);
        EXPECT_EQ(popups, 1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "메뉴 오류입니다!\r\n\r\n프로그램 종료 후 다시 시작하세요");
    });
}

TEST_F(PopupTest, PicturesCancelAndTimeOut)
{
    // 1.png is a picture, 3.png is broken (written by the fixture), the others are missing.
    QImage outside(10, 10, QImage::Format_RGB32);
    outside.fill(Qt::red);
    outside.save(path("x.png"));
    serveItems({{"1", "사진", "1000", {}}, {"3", "깨짐", "1000", {}}, {"../x", "밖", "1000", {}},
                {"999", "없음", "1000", {Options("추가", "0", {{"a", "1"}})}}});
    enum Ending { Cancel, TimeOut, WindowClosed };
    struct Case {
        QString num;
        bool placeholder;
        Ending ending;
    };
    const std::vector<Case> cases = {
        {"1", false, Cancel}, {"3", true, TimeOut}, {"../x", true, WindowClosed}, {"999", true, TimeOut}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num.toStdString());
        const QString order = openItem<frmMenuSelectSub>(c.num, [&](frmMenuSelectSub& s) {
            const QImage placeholder = picker().imgList.image(3).toImage();
            EXPECT_EQ(s.메뉴사진->pixmap().toImage() == placeholder, c.placeholder);
            EXPECT_FALSE(s.메뉴사진->pixmap().isNull());
            s.SetNum_Add_Click(1);
            if (c.ending == TimeOut) {
                platform::AdvanceTickForTest(29500);
                s.Timer3_Timer();
                EXPECT_EQ(s.ssp타이머->text(), "1초");
                platform::AdvanceTickForTest(1000);
                s.Timer3_Timer();
            } else if (c.ending == WindowClosed) {
                s.window()->close();   // the window system's close
            } else {
                s.CmdLabel_Click(0);
            }
            EXPECT_FALSE(s.isLoaded());
        });
        EXPECT_EQ(order, "");
    }
}

TEST_F(PopupTest, ClicksAndTicksWhileClosing)
{
    serveItems({{"5", "떡볶이", "1000", {}}, Jjajang()});
    // A second confirm inside the closing pause, with ticks of both timers: one line, as it was.
    const QString order = openItem<frmMenuSelectSubA>("5", [](frmMenuSelectSubA& a) {
        int ran = 0;
        QTimer::singleShot(0, [&] {
            ++ran;
            a.CmdLabel_Click(3);
            a.SetNum_Add_Click(1);
            a.SetNum_Add_MouseDown(1);
            for (int t = 0; t < 8; ++t) a.AutoIncrement_Timer();
            platform::AdvanceTickForTest(31000);
            a.Timer3_Timer();
            ASSERT_TRUE(a.isLoaded());
            a.CmdLabel_Click(0);
        });
        a.CmdLabel_Click(3);
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(a.isLoaded());
    });
    EXPECT_EQ(order, "떡볶이◈1◈1◈1000◈1000");
    // Cancel's pause takes nothing either.
    EXPECT_EQ(openItem<frmMenuSelectSubB>("7", [](frmMenuSelectSubB& b) {
        QTimer::singleShot(0, [&] {
            b.CmdLabel_Click(3);
            b.AddMenu_Price1_Click(0);
        });
        b.CmdLabel_Click(0);
    }), "");
}

TEST_F(PopupTest, CountdownUnderTheRefusalBox)
{
    serveItems({{"12", "셋", "1000", {Options("토핑", "3", Numbered("t", 4))}}});
    openItem<frmMenuSelectSubB>("12", [this](frmMenuSelectSubB& b) {
        b.AddMenu_Price0_Click(1);
        b.SetNum_Add_Click(1);
        // The 30 seconds run out while the staff read the box.
        whileBoxOpen([&] {
            platform::AdvanceTickForTest(31000);
            b.Timer3_Timer();
            EXPECT_TRUE(b.isLoaded());
        });
        b.CmdLabel_Click(3);
        ASSERT_EQ(boxes.size(), 1u);
        // Open, choices as they were (the activation after the box fills nothing again), and 30
        // seconds again.
        ASSERT_TRUE(b.isLoaded());
        EXPECT_TRUE(b.AddMenu_Check0[1]->isChecked());
        EXPECT_EQ(b.SetNum->text(), "2");
        platform::AdvanceTickForTest(500);
        b.Timer3_Timer();
        ASSERT_TRUE(b.isLoaded());
        EXPECT_EQ(b.ssp타이머->text(), "30초");
        b.CmdLabel_Click(0);
    });
}

TEST_F(PopupTest, ParsingOfAnItemReply)
{
    serveItems({{"5", "떡볶이", "1000", {}}});
    openItem<frmMenuSelectSubA>("5", [](frmMenuSelectSubA& a) {
        const QString full = "<menubrr>num[5]num title[떡볶이]title category[식사]category price[1000]price "
                             "type[1]type menumin[1]menumin discountt[0]discountt savingt[0]savingt "
                             "discountPer[0]discountPer savingPer[0]savingPer</menubrr>";
        a.SetNum->setText("7");
        EXPECT_TRUE(a.Parsing(full));
        EXPECT_EQ(a.SetNum->text(), "1");
        EXPECT_EQ(a.m_SELECTED, "떡볶이◈1◈1◈1000◈1000");
        EXPECT_FALSE(a.Parsing("아무것도"));
        QString missing = full;
        missing.replace("savingPer[0]savingPer", "");
        EXPECT_FALSE(a.Parsing(missing));
        a.SetNum->setText("4");
        EXPECT_TRUE(a.Parsing("<menubrr>  </menubrr>"));   // an empty block reads nothing
        EXPECT_EQ(a.SetNum->text(), "4");
        a.RunCmdLabel(0);
        EXPECT_FALSE(a.isLoaded());
    });
}
