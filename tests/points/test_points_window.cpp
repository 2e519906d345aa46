// The points window itself: placement, buttons, the member list, key filters and closing.
#include "points/ServedPoints.h"
#include <QTest>

using namespace pointstest;
using fakeshop::Reply;

// Drives the member window through its own handlers and real key events, with the fake shop
// answering each request, and checks what the window then shows, sends and logs. Replies are set
// before the action that asks for them, because the window sends its request inside that action. A
// lookup naming one member widens the window from 420 to 830, while one naming several fills a
// list from which a member is loaded by number. Clearing the recorded requests, boxes and log
// lines between steps lets the later counts start from zero.
class PointsWindowTest : public ServedPointsTest {
protected:
    // The two default members share a phone number, so the lookup cannot settle on one and leaves
    // the list open. The opening's own lookup is forgotten, so a test counts only what it causes
    // itself.
    frmMemberSavingUSE& openList(const QString& reply = ListedMember("11", "김하늘", "010-1111-2222") +
                                                        ListedMember("12", "김바다", "010-1111-2222"))
    {
        server.reply(kLookup, reply);
        frmMemberSavingUSE& f = open();
        forget();
        return f;
    }
    // The bracket after the procedure name ends the match, so a longer name with the same
    // beginning does not count.
    bool errorLogged(const QString& procedure) const
    {
        return !logEntries().filter("e)frmMemberSavingUSE->" + procedure + "[").isEmpty();
    }
};

TEST_F(PointsWindowTest, ItOpensCentredOverTheTakeoutWindowWithItsWideWidth)
{
    StandInTakeout& under = platform::Forms::get<StandInTakeout>();
    under.Load();
    under.window()->move(100, 50);
    server.reply(kLookup, "없습니당");
    frmMemberSavingUSE& f = prepare();
    // L + (W − 830) ÷ 2, T + (H − 680) ÷ 2: the narrow window stands where the wide one will.
    EXPECT_EQ(f.window()->pos(), QPoint(100 + (1024 - 830) / 2, 50 + (768 - 680) / 2));
    // The reply names no member, so the window stays narrow, yet its position was already worked
    // out from the 830 width.
    EXPECT_EQ(f.window()->width(), 420);
    EXPECT_EQ(f.shpVLine->geometry(), QRect(415, 0, 5, 676));
    EXPECT_EQ(f.window()->windowTitle(), "적립 / 사용");
    f.Unload();
    // Another caller leaves it where it is made.
    f.m_Caller = "웨이팅";
    f.Load();
    // This is the centred position from above: 100 + 194 / 2 = 197 and 50 + 88 / 2 = 94. The
    // takeout window has not moved, so only the changed caller can make the difference.
    EXPECT_NE(f.window()->pos(), QPoint(197, 94));
}

TEST_F(PointsWindowTest, ADisabledButtonOnlyWritesItsLine)
{
    frmMemberSavingUSE& f = openMember();
    // With neither points nor a coupon there is no code to send, which is why this button starts
    // out disabled.
    ASSERT_FALSE(f.CMD[5]->enabledFlag());
    const QColor before = f.CMD[5]->backColor();
    f.CMD_MouseDown(5);
    EXPECT_EQ(f.CMD[5]->backColor(), before);
    f.CMD_Click(5);
    // The whole log is compared, so this also shows that the press before the click wrote nothing.
    EXPECT_EQ(logEntries(), QStringList({"frmMemberSavingUSE→CMD_Click Disabled ... Quit"}));
    EXPECT_EQ(server.count(kSendCode), 0);
    EXPECT_TRUE(boxes.empty());
    // An enabled one shows its pressed look while pressed.
    f.CMD_MouseDown(1);
    EXPECT_EQ(f.CMD[1]->backColor(), QColor(240, 230, 140));
    f.CMD_MouseUp(1);
    EXPECT_EQ(f.CMD[1]->backColor(), QColor(255, 250, 205));
}

TEST_F(PointsWindowTest, TheListButtonsMoveWithinTheListAndTakeAMember)
{
    frmMemberSavingUSE& f = openList();
    f.CMD_Click(8);   // ▲ on the first row
    EXPECT_EQ(f.L2->selectedRow(), 0);
    f.CMD_Click(7);
    EXPECT_EQ(f.L2->selectedRow(), 1);
    f.CMD_Click(7);   // ▼ on the last row
    EXPECT_EQ(f.L2->selectedRow(), 1);
    f.CMD_Click(8);
    EXPECT_EQ(f.L2->selectedRow(), 0);
    // Moving the selection only changes the row; a member is requested when button 9 takes it.
    EXPECT_EQ(server.count(kByNumber), 0);
    // The member taken is loaded by its number (a shared number left the window with nobody to
    // settle for): wide, with that member, the phone box as typed.
    server.reply(kByNumber, OneMember({{"nums", "11"}, {"name", "김하늘"}}));
    f.CMD_Click(9);
    EXPECT_EQ(f.Label27->text(), "11");
    // Looking up the shared phone number again would only bring back the same list, so the member
    // must be fetched by number.
    EXPECT_EQ(server.count(kLookup), 0);
    ASSERT_EQ(server.count(kByNumber), 1);
    EXPECT_EQ(server.last(kByNumber).body, "ID=shop&PassWord=pw1234&textType=포장&phonet=11");
    EXPECT_FALSE(shown(f.frLayer[3]));
    EXPECT_EQ(f.window()->width(), 830);
    EXPECT_TRUE(shown(f.frLayer[0]));
    EXPECT_EQ(f.Label10->text(), "김하늘");
    EXPECT_EQ(f.m_nums, "11");
    EXPECT_EQ(f.txt번호->text(), "01012345678");
    EXPECT_TRUE(f.memberLoaded());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PointsWindowTest, AnEmptyListLogsTheButtonsAndAsksForARowOnADoubleClick)
{
    // A reply that names no member (no answer at all is told as such).
    frmMemberSavingUSE& f = openList("회원없음");
    ASSERT_TRUE(shown(f.frLayer[3]));
    f.L2_DblClick();
    EXPECT_EQ(boxTexts(), QStringList({"리스트를 선택해주세요."}));
    EXPECT_TRUE(shown(f.frLayer[3]));
    EXPECT_EQ(f.Label27->text(), "77");
    f.CMD_Click(7);
    EXPECT_TRUE(errorLogged("CMD_Click"));
    // Without this, the line logged by button 7 would satisfy the check made after button 9.
    forget();
    f.CMD_Click(9);
    EXPECT_TRUE(errorLogged("CMD_Click"));
    // Unlike the double click, which keeps the list open and asks for a row, button 9 closes the
    // list even when there was nothing to take.
    EXPECT_FALSE(shown(f.frLayer[3]));
    EXPECT_EQ(f.Label27->text(), "77");
}

TEST_F(PointsWindowTest, TheDoubleClickTakesTheSelectedMember)
{
    frmMemberSavingUSE& f = openList();
    // The second row is chosen so that getting 12 proves the selected row is used and not simply
    // the first.
    f.L2->selectRow(1);
    server.reply(kByNumber, OneMember({{"nums", "12"}, {"name", "김바다"}}));
    f.L2_DblClick();
    EXPECT_EQ(f.Label27->text(), "12");
    EXPECT_EQ(server.last(kByNumber).form.value("phonet"), "12");
    EXPECT_FALSE(shown(f.frLayer[3]));
    EXPECT_EQ(f.Label10->text(), "김바다");
    EXPECT_EQ(f.window()->width(), 830);
    EXPECT_TRUE(boxes.empty());
    // Unanswered, the load says so and the window stays narrow; nothing is settled for anyone.
    server.reply(kLookup, ListedMember("11", "김하늘", "010-1111-2222") + ListedMember("12", "김바다", "010-1111-2222"));
    // Taking a member closed the list, so a new lookup has to fill it again before the next double
    // click.
    f.CMD_Click(0);
    server.reply(kByNumber, Reply::Close());
    f.L2_DblClick();
    EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
    EXPECT_EQ(f.window()->width(), 420);
    EXPECT_FALSE(f.memberLoaded());
    // A double-click while a request of the window runs takes nobody.
    server.reply(kLookup, ListedMember("11", "김하늘", "010-1111-2222") + ListedMember("12", "김바다", "010-1111-2222"));
    f.CMD_Click(0);
    // Earlier loads are still counted here, so the check below compares against this number
    // instead of zero.
    const int loads = server.count(kByNumber);
    server.reply(kByNumber, Reply(OneMember()).after(150));
    // The hook has to be in place before the outer double click, whose request is held for 150 ms
    // so that the inner one arrives while it is running.
    whileRequested(kByNumber, [&f] { f.L2_DblClick(); });
    f.L2_DblClick();
    EXPECT_EQ(server.count(kByNumber), loads + 1);
}

TEST_F(PointsWindowTest, TheCodeBoxKeepsDigitsAndEnterInThePhoneBoxLooksUp)
{
    frmMemberSavingUSE& f = openMember();
    struct Case { int key; const char* text; bool kept; };
    const Case cases[] = {
        {Qt::Key_1, "1", true}, {Qt::Key_0, "0", true}, {Qt::Key_A, "a", false}, {Qt::Key_Minus, "-", false},
        {Qt::Key_Space, " ", false}, {Qt::Key_Period, ".", false},
    };
    for (const Case& c : cases) {
        f.txt인증번호->clear();
        QTest::keyClick(f.txt인증번호, Qt::Key(c.key), Qt::NoModifier);
        EXPECT_EQ(f.txt인증번호->text(), c.kept ? QString(c.text) : QString()) << c.text;
    }
    for (int k : {int('7'), int('8'), 8, int('x'), 13, 27}) {
        // The handler changes its argument, so it gets a copy and k stays available for working
        // out the expected value.
        int key = k;
        f.txt인증번호_KeyPress(key);
        // Zero means the key is swallowed. '7' (55) and Backspace (8) come back unchanged, while
        // 'x', Enter (13) and Escape (27) become 0.
        EXPECT_EQ(key, (k >= '0' && k <= '9') || k == 8 ? k : 0) << k;
    }
    f.txt인증번호->setText("12");
    QTest::keyClick(f.txt인증번호, Qt::Key_Backspace);
    EXPECT_EQ(f.txt인증번호->text(), "1");
    QTest::keyClick(f.txt인증번호, Qt::Key_Return);
    // Enter in the code box must not act as the lookup button the way it does in the phone box.
    EXPECT_EQ(server.count(kLookup), 0);
    // Enter in the phone box is the lookup button; other keys pass on unchanged.
    int other = 'a';
    f.txt번호_KeyPress(other);
    EXPECT_EQ(other, 'a');
    QTest::keyClick(f.txt번호, Qt::Key_Return);
    EXPECT_EQ(server.count(kLookup), 1);
}

TEST_F(PointsWindowTest, PointPurchaseGetsTheMemberAndTheBalanceAfterItIsTheServers)
{
    const QString detail = QStringLiteral("/program/SearchMember1Detail.php");
    const QString buy = QStringLiteral("/program/PointBuyAdmin.php");
    // The copies captured by the handlers share one balance, so points added by the purchase
    // appear in the replies that follow.
    const HeldPoints held(3500);
    held.serve(server);
    server.handle(detail, [held](const fakeshop::Request&) {
        return Reply(replyfields::Tagged({{"nums", "1234"}, {"phone", "010-1234-5678"}, {"name", "홍길동"}, {"sex", "남"},
                                          {"pointnumbers", QString::number(held.points())}}));
    });
    server.handle(buy, [held](const fakeshop::Request& r) {
        held.add(r.form.value("money").toInt());
        return Reply("성공");
    });
    frmMemberSavingUSE& f = open();
    forget();
    QString pht, caller, phone, heldShown;
    bool first = false;
    // The hook runs while the purchase window is open, so its values are copied into locals to be
    // checked after it has closed.
    childOpen = [&](platform::Form& child) {
        auto& sell = dynamic_cast<frmPointSell&>(child);
        pht = sell.pht->text();
        caller = sell.m_Caller;
        first = sell.m_FirstActivated;
        phone = sell.lbl폰->text();
        heldShown = sell.lbl보유포인트->text();
    };
    // Closed without a purchase: nothing is loaded again.
    f.CMD_Click(6);
    EXPECT_EQ(children, QStringList({"frmPointSell"}));
    EXPECT_EQ(pht, "1234");
    EXPECT_EQ(caller, "포장");
    EXPECT_FALSE(first);   // its first activation ran, and loaded the member of that number
    ASSERT_EQ(server.count(detail), 1);
    EXPECT_EQ(server.last(detail).body, "ID=shop&PassWord=pw1234&numt=1234");
    EXPECT_EQ(phone, "010-1234-5678");
    EXPECT_EQ(heldShown, "3500");
    EXPECT_EQ(server.count(kLookup), 0);
    EXPECT_EQ(server.count(kByNumber), 0);
    EXPECT_EQ(f.lbl보유->text(), "보유 : 3500");

    // A purchase: the member is loaded again by its number, and the balance shown is the server's.
    childOpen = [&](platform::Form& child) {
        auto& sell = dynamic_cast<frmPointSell&>(child);
        sell.txt충전금액->setText("10000");
        answers = {platform::vbYes};
        sell.CMD_Click(1);
    };
    f.CMD_Click(6);
    EXPECT_EQ(server.count(buy), 1);
    // No load by number followed the visit without a purchase, so this single one belongs to the
    // purchase.
    ASSERT_EQ(server.count(kByNumber), 1);
    EXPECT_EQ(server.last(kByNumber).body, "ID=shop&PassWord=pw1234&textType=포장&phonet=1234");
    // 3500 held plus the 10000 bought gives 13500, read from the reloaded member.
    EXPECT_EQ(f.lbl보유->text(), "보유 : 13500");
    EXPECT_TRUE(f.memberLoaded());
    EXPECT_EQ(f.window()->width(), 830);
    EXPECT_EQ(boxTexts(), QStringList({"포인트를 현금결제 하시겠습니까?", "구매완료"}));
}

TEST_F(PointsWindowTest, EitherClosePictureUnloadsTheWindow)
{
    for (int i : {0, 1}) {
        // The window was unloaded by the previous round, so each picture is tried on a newly
        // opened one.
        frmMemberSavingUSE& f = openMember();
        emit f.picTerminate[size_t(i)]->clicked();
        EXPECT_FALSE(f.isLoaded()) << i;
    }
}

TEST_F(PointsWindowTest, ClicksEnterAndCloseDuringALookupDoNothing)
{
    server.reply(kLookup, Reply(OneMember()).after(400));
    bool ran = false;
    // Opening the window sends the lookup itself, so the hook must be set first and has to fetch
    // the form on its own, as the reference below does not exist yet.
    whileRequested(kLookup, [&] {
        frmMemberSavingUSE& f = platform::Forms::get<frmMemberSavingUSE>();
        f.CMD_Click(0);
        QTest::keyClick(f.txt번호, Qt::Key_Return);
        emit f.picTerminate[1]->clicked();
        emit f.picTerminate[0]->clicked();
        ran = true;
    });
    frmMemberSavingUSE& f = open();
    // Had the hook not run, the checks below would pass without a single press having been tried.
    EXPECT_TRUE(ran);
    ASSERT_TRUE(f.isLoaded());
    // The one request is the opening's own; it still completes and shows its member after the
    // ignored presses.
    EXPECT_EQ(server.count(kLookup), 1);
    EXPECT_EQ(f.window()->width(), 830);
    EXPECT_EQ(f.Label10->text(), "홍길동");
}
