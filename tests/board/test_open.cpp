// Opening an order from the board (a double-click on an order line or on the takeout grid) and the
// list options (sort boxes, period options).
#include "ServedBoard.h"
#include "platform/DatePicker.h"
#include "platform/ListView.h"
#include "platform/PanelButton.h"
#include "platform/SpreadGrid.h"
#include "takeout_delivery/frmTOLoading.h"
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using boardtest::Counts;
using boardtest::kListPath;
using boardtest::Line;
using boardtest::Order;

namespace {

const QString kTakeoutList = QStringLiteral("/vbPHP/toorderloadtavrel.php");
// One load asks for its list, then for it again in the count poll that ends every load.
constexpr int kPerLoad = 2;
const char* const kDetailPath[4] = {"/Admin/TOstateload.php", "/Admin/WaittingLoad.php", "/Admin/deliveryorderload.php",
                                    "/Admin/zzimstateload.php"};
const char* const kNumberField[4] = {"TONum", "WaitNum", "deliverynum", "zzimnum"};

// What the modal hook saw of the window the board opened.
struct Opened {
    QString window;
    int number = -1;
    QString title;
    bool timerOn = true;
};

class OpenTest : public boardtest::ServedBoardTest {
protected:
    void SetUp() override
    {
        ServedBoardTest::SetUp();
        platform::SetShowModalHandler([this](platform::Form& f) {
            auto& d = dynamic_cast<DetailForm&>(f);
            opened.push_back({f.formName(), d.g_MemberID, d.lblTitle ? d.lblTitle->text() : QString(),
                              board().Timer_Refresh->isActive()});
        });
        for (const char* p : kDetailPath) server.reply(p, "YN[접수]YN");
    }

    // The board shown on a channel, with the given rows in that channel's order list.
    frmMain& showOn(int channel, const QList<QStringList>& rows = {})
    {
        frmMain& b = board();
        b.Show();
        b.JobNO = channel;
        b.L2[channel]->clearRows();
        b.L2[channel]->addRowsCells(rows);
        forget();
        return b;
    }
    // A row with cell texts at the given columns, the rest empty.
    static QStringList row(const QString& number, std::initializer_list<std::pair<int, QString>> cells = {})
    {
        QStringList r(14);
        r[0] = number;
        for (const auto& [c, t] : cells) r[c] = t;
        return r;
    }

    std::vector<Opened> opened;
};

} // namespace

TEST_F(OpenTest, DoubleClickOpensTheChannelsWindowAndReloadsTheChannelAfter)
{
    struct Case {
        const char* name;
        int channel;
        QList<QStringList> rows;
        int selected;
        const char* window;
        int number;
        const char* title;
    };
    const Case cases[] = {
        {"takeout: no title from the board, the window's own from its load", 0,
         {row("101", {{1, "A-1"}}), row("102", {{1, "B-2"}})}, 1, "frmTOLoading", 102, "???"},
        {"waiting: customer number of the entry's first row", 1, {row("201", {{1, "W-7"}}), row("201")}, 0,
         "frmWaitLoading", 201, "W-7"},
        {"waiting: another row of the entry has none", 1, {row("201", {{1, "W-7"}}), row("201")}, 1,
         "frmWaitLoading", 201, ""},
        {"delivery: the menu line's own customer number", 2, {row("301", {{12, "D-3"}}), row("301")}, 0,
         "frmDeliveryLoading", 301, "D-3"},
        {"delivery: an option row takes the line's above it", 2,
         {row("300", {{12, "D-0"}}), row("301", {{12, "D-3"}}), row("301"), row("301")}, 3, "frmDeliveryLoading",
         301, "D-3"},
        {"delivery: none at or above gives an empty title", 2, {row("301"), row("301", {{12, "D-3"}})}, 0,
         "frmDeliveryLoading", 301, ""},
        {"reservations: the return-visit column", 3, {row("401", {{5, "3"}}), row("402", {{5, "재방문"}})}, 1,
         "frmZZimLoading", 402, "재방문"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmMain& b = showOn(c.channel, c.rows);
        b.L2[c.channel]->selectRow(c.selected);
        opened.clear();
        b.L2_DblClick(c.channel);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].window, c.window);
        EXPECT_EQ(opened[0].number, c.number);
        EXPECT_EQ(opened[0].title, QString::fromUtf8(c.title));
        EXPECT_FALSE(opened[0].timerOn);   // no poll behind the window
        // Loaded from its endpoint on its first activation, with the number the board gave it.
        EXPECT_EQ(server.last(kDetailPath[c.channel]).form[kNumberField[c.channel]], QString::number(c.number));
        EXPECT_EQ(server.count(kDetailPath[c.channel]), 1);
        // Closed: the board is the active window again, its timer runs.
        EXPECT_EQ(platform::ActiveForm(), &b);
        EXPECT_TRUE(b.Timer_Refresh->isActive());
        EXPECT_TRUE(plainLog().contains(QString("  [") + c.window + "→Form_Activate] Enter"));
        EXPECT_EQ(server.count(kListPath[c.channel]), kPerLoad);   // the channel reloaded once
        platform::Forms::clear();
    }
}

TEST_F(OpenTest, NoOrderUnderTheClickOpensNothing)
{
    struct Case {
        const char* name;
        int channel;
        QList<QStringList> rows;
        int selected;   // -1: none
        const char* logged;   // "" when nothing is logged
    };
    const Case cases[] = {
        {"empty list", 1, {}, -1, ""},
        {"no selected row", 2, {row("301", {{12, "D"}})}, -1, "e)frmMain->L2_DblClick[Erl:=1, Eno:=91]"},
        {"takeout row without a number", 0, {row("")}, 0, "e)frmMain->L2_DblClick[Erl:=2, Eno:=13]"},
        {"waiting row with a word", 1, {row("대기")}, 0, "e)frmMain->L2_DblClick[Erl:=2, Eno:=13]"},
        {"delivery row with a number and more", 2, {row("12abc", {{12, "D"}})}, 0,
         "e)frmMain->L2_DblClick[Erl:=2, Eno:=13]"},
        {"reservation row with a negative number", 3, {row("-4")}, 0, "e)frmMain->L2_DblClick[Erl:=2, Eno:=13]"},
        {"number beyond whole numbers", 3, {row("99999999999")}, 0, "e)frmMain->L2_DblClick[Erl:=2, Eno:=13]"},
        {"number with a decimal point", 0, {row("12.0")}, 0, "e)frmMain->L2_DblClick[Erl:=2, Eno:=13]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmMain& b = showOn(c.channel, c.rows);
        b.L2[c.channel]->clearSelection();
        b.L2[c.channel]->setCurrentIndex(QModelIndex());
        if (c.selected >= 0) b.L2[c.channel]->selectRow(c.selected);
        b.Timer_Refresh->stop();
        // A window that opened before keeps its number and is not shown again.
        auto& to = platform::Forms::get<frmTOLoading>();
        to.g_MemberID = 55;
        b.L2_DblClick(c.channel);
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(to.g_MemberID, 55);
        EXPECT_TRUE(b.Timer_Refresh->isActive());
        for (const char* p : kDetailPath) EXPECT_EQ(server.count(p), 0);
        for (const QString& p : kListPath) EXPECT_EQ(server.count(p), 0);   // nothing changed, nothing reloads
        const QString logged = plainLog();
        if (*c.logged) {
            EXPECT_TRUE(logged.startsWith(c.logged)) << logged.toStdString();
        } else {
            EXPECT_EQ(logged, "");
        }
        platform::Forms::clear();
    }
}

TEST_F(OpenTest, TakeoutGridOpensTheRowsOrderAndItsHeadingReloads)
{
    frmMain& b = showOn(0);
    server.reply(kTakeoutList, Counts(2) + Order("501", "12:00", "10", "가", "010", "포장", "", Line("짜장면", "1")) +
                                   Order("502", "12:10", "20", "나", "010", "포장", "", Line("짬뽕", "1")));
    b.Load_포장();
    platform::SpreadGrid* g = b.SprR[0];
    ASSERT_GE(g->maxRows(), 2);
    const int second = g->maxRows();   // the last row belongs to the second order
    forget();
    // A real double-click on a cell of the row: a click, then the second press as a double-click.
    const QRect cell = g->visualRect(g->model()->index(second - 1, 2));
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].window, "frmTOLoading");
    EXPECT_EQ(opened[0].number, g->cellText(0, second).toInt());
    EXPECT_EQ(g->row(), second);
    EXPECT_FALSE(opened[0].timerOn);
    EXPECT_EQ(server.count(kTakeoutList), kPerLoad);
    EXPECT_TRUE(b.Timer_Refresh->isActive());

    // The heading row: no window, the list again.
    opened.clear();
    forget();
    b.Timer_Refresh->stop();
    b.SprR_DblClick(0, 2, 0);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(server.count(kTakeoutList), kPerLoad);
    EXPECT_TRUE(b.Timer_Refresh->isActive());

    // A row past the end or without a number: nothing but the line.
    forget();
    b.SprR_DblClick(0, 1, g->maxRows() + 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(server.count(kTakeoutList), 0);
    EXPECT_TRUE(plainLog().startsWith("e)frmMain->SprR_DblClick[Erl:=1, Eno:=91]"));

    // Another channel on show: nothing at all.
    forget();
    b.JobNO = 2;
    b.Timer_Refresh->stop();
    b.SprR_DblClick(0, 2, 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(server.count(kTakeoutList), 0);
    EXPECT_TRUE(b.Timer_Refresh->isActive());

    // An empty grid: nothing, the timer on.
    b.JobNO = 0;
    server.reply(kTakeoutList, Counts(0));
    b.Load_포장();
    forget();
    b.Timer_Refresh->stop();
    b.SprR_DblClick(0, 1, 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(server.count(kTakeoutList), 0);
    EXPECT_TRUE(b.Timer_Refresh->isActive());
}

TEST_F(OpenTest, PeriodOptionsSetTheDatesAndSortBoxesReloadTheTakeoutList)
{
    frmMain& b = showOn(2);
    const QDate today(2026, 12, 10), end(2100, 12, 31);
    struct Step {
        const char* name;
        int option;
        QDate from, to;
        int choice;
    };
    const Step steps[] = {
        {"전체", 1, today, end, 1},
        {"날짜선택 keeps the dates", 2, today, end, 2},
        {"오늘 건", 0, today, today, 0},
    };
    const auto text = [](const QDate& d) { return d.toString("yyyy-MM-dd"); };
    for (int panel : {2, 3}) {
        auto& options = panel == 2 ? b.optTerm : b.optTerm2;
        auto& dates = panel == 2 ? b.배달_기간 : b.배달_기간2;
        int& choice = panel == 2 ? b.배달기간선택 : b.예약기간선택;
        const QString list = kListPath[panel];
        for (const Step& s : steps) {
            SCOPED_TRACE(std::to_string(panel) + " " + s.name);
            forget();
            dates[0]->setValue(QDate(2026, 1, 1));
            if (s.option != 2) dates[1]->setValue(QDate(2026, 1, 2));
            QTest::mouseClick(options[s.option], Qt::LeftButton);
            EXPECT_TRUE(options[s.option]->isChecked());
            EXPECT_EQ(choice, s.choice);
            const QDate from = s.option == 2 ? QDate(2026, 1, 1) : s.from;
            EXPECT_EQ(dates[0]->value(), from);
            EXPECT_EQ(dates[1]->value(), s.to);
            if (s.option == 2) {
                EXPECT_EQ(server.count(list), 0);   // the picked dates wait for the search button
                continue;
            }
            // Reloaded once with the new dates as the server reads them (and the delivery choice + 1).
            ASSERT_EQ(server.count(list), kPerLoad);
            const auto sent = server.last(list).form;
            if (panel == 2) {
                EXPECT_EQ(sent["Optionstring1"], QString::number(s.choice + 1));
                EXPECT_EQ(sent["Optionstring2"], text(from));
                EXPECT_EQ(sent["Optionstring3"], text(s.to));
            } else {
                EXPECT_EQ(sent["day"], text(from));
                EXPECT_EQ(sent["day2"], text(s.to));
            }
        }
        // While the board loads, a click changes nothing.
        forget();
        b.로딩중 = true;
        dates[1]->setValue(QDate(2026, 1, 2));
        QTest::mouseClick(options[1], Qt::LeftButton);
        EXPECT_EQ(choice, 0);
        EXPECT_EQ(dates[1]->value(), QDate(2026, 1, 2));
        EXPECT_EQ(server.count(list), 0);
        b.로딩중 = false;
        // Called by the program (the click while loading left option 1 checked), the option it
        // selects does not click again: one load.
        forget();
        ASSERT_FALSE(options[0]->isChecked());
        if (panel == 2) b.optTerm_Click(0);
        else b.optTerm2_Click(0);
        EXPECT_TRUE(options[0]->isChecked());
        EXPECT_EQ(server.count(list), kPerLoad);
    }

    // Any sort box reloads the takeout list, once per choice of the staff, also of the entry
    // already shown; not while the board loads.
    forget();
    QTest::keyClick(b.cob순서[2], Qt::Key_Down);
    EXPECT_EQ(b.cob순서[2]->currentIndex(), 1);
    EXPECT_EQ(server.count(kTakeoutList), kPerLoad);
    QTest::keyClick(b.cob순서[0], Qt::Key_Down);
    EXPECT_EQ(server.count(kTakeoutList), 2 * kPerLoad);
    emit b.cob순서[0]->activated(b.cob순서[0]->currentIndex());   // the entry shown, chosen again
    EXPECT_EQ(server.count(kTakeoutList), 3 * kPerLoad);
    b.로딩중 = true;
    QTest::keyClick(b.cob순서[0], Qt::Key_Up);
    EXPECT_EQ(server.count(kTakeoutList), 3 * kPerLoad);
}

TEST_F(OpenTest, BoardActivatesAgainAfterAMessageBoxOverIt)
{
    frmMain& b = showOn(1);
    b.Timer_Refresh->stop();
    b.ChannelCount = {0, 7, 0, 0};
    platform::MsgBox(QStringLiteral("상태변경완료!"));
    EXPECT_EQ(b.CMD[1]->caption(), "웨이팅\r\n( 7 )");
    EXPECT_TRUE(b.Timer_Refresh->isActive());
    // Not while a detail window covers it: the box returns to the window, and the board's timer
    // stays off until the window has gone.
    platform::SetShowModalHandler([&](platform::Form&) {
        platform::MsgBox(QStringLiteral("상태변경완료!"));
        EXPECT_FALSE(b.Timer_Refresh->isActive());
    });
    b.L2[1]->addRowCells(row("201", {{1, "W-7"}}));
    b.L2[1]->selectRow(0);
    b.L2_DblClick(1);
    EXPECT_TRUE(b.Timer_Refresh->isActive());
}
