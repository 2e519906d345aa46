// The member search window: its opening, the search, the choice of a member and the detail.
#include "ServedMemberSearch.h"
#include "core/WindowUtils.h"
#include "platform/PanelButton.h"
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

using namespace membertest;

namespace {

// The order is that of detail(): fourteen texts, with the level at index 12 and the memo at 13,
// then the four boxes at 14 to 17 as Y or N, in the order snsi, snsf, snsb, snse. Tests that
// change single entries rely on these positions.
const QStringList kEmptyDetail{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "N", "N", "N", "N"};
// What the window shows for FullDetail(). The memo has "\n" here because the text box gives its
// lines back that way, though the reply carries "\r\n".
const QStringList kFullDetail{"김하늘", "여", "1990-03-15", "010-1234-5678", "12,500", "300", "0", "5000",
                              "2024-01-02", "2026-12-01", "2", "1", "VIP", "매운 것 싫어함\n창가 자리",
                              "Y", "N", "Y", "N"};

QString TwoMembers()
{
    // Row 0 is member 7 and row 1 is member 9; the tests that pick a row count on this order.
    return MemberBlock(Member("7", "김하늘", "010-1111-2222", "1990-03-15", "여")) +
           MemberBlock(Member("9", "이바다", "010-3333-4444", "1985-11-02", "남"));
}

} // namespace

class MemberSearchOpening : public MemberSearchTest {};

TEST_F(MemberSearchOpening, OpensEmptyOverTheBoardAndLoadsNothing)
{
    // The board is placed and given its icon before the search window opens, because the window
    // takes both from it while opening.
    auto& board = platform::Forms::get<servedwindow::StandInBoard>();
    board.Show();
    board.window()->move(40, 30);
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    board.window()->setWindowIcon(QIcon(icon));

    frmMemberAdminForm& f = open();
    EXPECT_EQ(f.window()->size(), QSize(1024, 768));
    EXPECT_EQ(f.position(), QPoint(40, 30));
    EXPECT_FALSE(f.window()->windowIcon().isNull());
    EXPECT_EQ(f.window()->windowTitle(), QString("회원 관리"));
    EXPECT_EQ(f.lblTitle->text(), QString("회원 관리"));
    EXPECT_TRUE(f.window()->draggable());
    EXPECT_FALSE(f.picWait->isVisible());
    EXPECT_TRUE(f.Frame2->isVisible());
    EXPECT_EQ(f.Text1->text(), QString());
    EXPECT_EQ(f.L1->rowCount(), 0);
    EXPECT_EQ(detail(), kEmptyDetail);
    EXPECT_EQ(f.selectedMember(), QString());
    for (QCheckBox* c : {f.Check1, f.Check2, f.Check3, f.Check4}) EXPECT_FALSE(c->isEnabled());
    // The list: its headings as they stand, the member number hidden, no coloured headings.
    // (The phone column is as wide as the font needs, the sex column gives that width back: see
    // EveryPhoneNumberAndNameShowsWhole.)
    const std::tuple<const char*, int, platform::ListView::Align> columns[] = {
        {"0", 0, platform::ListView::Align::Left},
        {"고객명", 153, platform::ListView::Align::Left},
        {"전화번호", -1, platform::ListView::Align::Center},
        {"생년월일", 121, platform::ListView::Align::Center},
        {"성별", -1, platform::ListView::Align::Center}};
    ASSERT_EQ(f.L1->columnCount(), 5);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(f.L1->columnHeading(c), QString::fromUtf8(std::get<0>(columns[c])));
        // A width of -1 marks a column whose width depends on the font; those two are checked
        // through their sum below.
        if (std::get<1>(columns[c]) >= 0) {
            EXPECT_EQ(f.L1->columnWidthPx(c), std::get<1>(columns[c]));
        }
        EXPECT_EQ(f.L1->columnAlign(c), std::get<2>(columns[c]));
    }
    EXPECT_GE(f.L1->columnWidthPx(2), 121);
    // The phone and sex columns share 121 + 91 = 212 pixels: whatever the phone column gains, the
    // sex column loses, so the list as a whole gets no wider.
    EXPECT_EQ(f.L1->columnWidthPx(2) + f.L1->columnWidthPx(4), 121 + 91);
    EXPECT_FALSE(lib_ListView::IsSubclassed(f.L1));

    // The first activation writes its line and asks the server nothing; later ones say "Quit".
    EXPECT_EQ(logEntries(), QStringList({"  [frmMemberAdminForm→Form_Activate] Enter"}));
    // open() has already used up the first activation, so this one must take the "Quit" path.
    f.Activate();
    ASSERT_FALSE(logEntries().isEmpty());
    EXPECT_EQ(logEntries().last(), QString("  [frmMemberAdminForm→Form_Activate] Quit"));
    EXPECT_EQ(server.requests(kSearch).size() + server.requests(kDetail).size(), 0u);
}

TEST_F(MemberSearchOpening, WithoutTheBoardItOpensInTheMiddleOfTheScreen)
{
    frmMemberAdminForm& f = open();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres 1024 by 768 in the area left free by the desktop's own bars. In an area of 1920 by
    // 1080 at the origin that gives 448 and 156.
    EXPECT_EQ(f.position(), QPoint(area.x() + (area.width() - 1024) / 2, area.y() + (area.height() - 768) / 2));
}

TEST_F(MemberSearchOpening, ButtonsWithoutAnActionAreDisabledAndTheyAndEnterInTheSearchBoxDoNothing)
{
    server.reply(kSearch, TwoMembers());
    frmMemberAdminForm& f = open();
    const QList<std::pair<platform::PanelButton*, const char*>> buttons{
        {f.Command8, "회원추가"},  {f.Command12, "전체검색"}, {f.Command5, "정 보\r\n수 정"}, {f.Command2, "포인트 증정"},
        {f.Command3, "포인트 구매"}, {f.Command4, "쿠폰 증정"}, {f.Command6, "보유 쿠폰"},  {f.Command7, "보유 포인트"},
        {f.Command9, "적립 하기"},  {f.Command10, "문자전송"}, {f.Command13, "내역"},       {f.Command11, "회원탈퇴"}};
    for (const auto& [b, caption] : buttons) {
        EXPECT_EQ(b->caption(), QString::fromUtf8(caption));
        EXPECT_FALSE(b->enabledFlag()) << caption;
        // The click is sent although the button is disabled, so that the counts below also cover a
        // press that reaches it.
        QTest::mouseClick(b, Qt::LeftButton);
    }
    EXPECT_TRUE(f.cmd검색->enabledFlag());
    f.Text1->setText("김");
    // Enter in the search box is no shortcut for the search button: with text in the box, still
    // nothing is requested.
    QTest::keyClick(f.Text1, Qt::Key_Return);
    EXPECT_EQ(server.count(kSearch), 0);
    EXPECT_EQ(server.count(kDetail), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(f.isLoaded());
}

TEST_F(MemberSearchOpening, ALaterOpeningStartsAfresh)
{
    server.reply(kSearch, TwoMembers());
    server.reply(kDetail, replyfields::Tagged(FullDetail()));
    open();
    search("김");
    pick(0);
    search("이");
    // Picking no row hides the panel while member 7 stays chosen. Together with the rows of the
    // second search, this gives the next opening something to reset in each part of the window.
    pick(-1);
    EXPECT_FALSE(win().Frame2->isVisible());
    win().lblTerminate_Click();
    EXPECT_FALSE(win().isLoaded());

    frmMemberAdminForm& f = open();
    EXPECT_EQ(f.Text1->text(), QString());
    EXPECT_EQ(f.L1->rowCount(), 0);
    EXPECT_TRUE(f.Frame2->isVisible());
    EXPECT_EQ(detail(), kEmptyDetail);
    EXPECT_EQ(f.selectedMember(), QString());
    ASSERT_FALSE(logEntries().filter("Form_Activate").isEmpty());
    // "Enter" as the last activation line shows that closing also resets the first-activation
    // state, not just the fields.
    EXPECT_EQ(logEntries().filter("Form_Activate").last(), QString("  [frmMemberAdminForm→Form_Activate] Enter"));
}

class MemberSearching : public MemberSearchTest {};

TEST_F(MemberSearching, TheTextGoesAsTypedAndBothLinesAreLogged)
{
    server.reply(kSearch, TwoMembers());
    open();
    // Drops the log lines and request counts gathered so far, so the exact comparisons below see
    // this search alone.
    forget();
    search(" 김 하늘&1%2 ");
    ASSERT_EQ(server.count(kSearch), 1);
    // An "&" or "%" typed goes out encoded, so it arrives whole.
    EXPECT_EQ(server.last(kSearch).body, "ID=shop&PassWord=pw1234&textz= 김 하늘%261%252 ");
    // In the raw body "&1%2" travels as "%261%252": "&" becomes %26 and "%" becomes %25, with the
    // digits between them untouched. Decoding the form gives the typed text back, its outer blanks
    // included.
    EXPECT_EQ(server.last(kSearch).form.value("textz"), " 김 하늘&1%2 ");
    // The request line in the log carries the same body, but with the password replaced by
    // asterisks. The reply goes to the separate _XmlHttp log in full.
    EXPECT_EQ(logEntries(),
              QStringList({"Load_회원검색() ... " + url(kSearch) + "ID=shop&PassWord=****&textz= 김 하늘%261%252 "}));
    EXPECT_EQ(logEntries("_XmlHttp").filter("Load_회원검색()"), QStringList({"Load_회원검색() ... ResponseStr:\r\n" + TwoMembers()}));

    // An empty box is a valid search: the request goes out with an empty textz instead of being
    // held back.
    search("");
    EXPECT_EQ(server.last(kSearch).body, "ID=shop&PassWord=pw1234&textz=");
}

TEST_F(MemberSearching, EveryReplyGivesItsOwnRowsAndNoMessage)
{
    // Filled with blocks until it reaches five megabytes, counted as two bytes for each character.
    QString big;
    const QString block = MemberBlock(Member("1", "이름", "010-0000-0000", "2000-01-01", "남"));
    while (big.size() * 2 < 5 * 1024 * 1024) big += block;
    struct Case {
        const char* name;
        fakeshop::Reply reply;
        QStringList rows;
    };
    const Case cases[] = {
        {"two blocks", TwoMembers(), {"7|김하늘|010-1111-2222|1990-03-15|여", "9|이바다|010-3333-4444|1985-11-02|남"}},
        {"one without phone",
         MemberBlock(Member("7", "김하늘", "010-1111-2222", "1990-03-15", "여")) +
             MemberBlock({{"num", "9"}, {"name", "이바다"}, {"birthday", "1985-11-02"}, {"sex", "남"}}),
         {"7|김하늘|010-1111-2222|1990-03-15|여", "9|이바다||1985-11-02|남"}},
        {"the same number twice", MemberBlock(Member("5", "가", "1", "", "")) + MemberBlock(Member("5", "나", "2", "", "")),
         {"5|가|1||", "5|나|2||"}},
        {"none", "목록없음", {}},
        {"empty", "", {}},
    };
    open();
    // The cases share one window, so each reply must replace the rows of the one before. The last
    // two cases, which have no blocks, show that the list is emptied and not left as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply(kSearch, c.reply);
        search("x");
        EXPECT_EQ(rows(), c.rows);
    }
    server.reply(kSearch, big);
    search("");
    // The expected number comes from the reply text itself, one opening tag to a block, so it
    // stays right if the block changes its length.
    EXPECT_EQ(win().L1->rowCount(), big.count("<menubrrs>"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(win().Frame2->isVisible());
}

// The cells as the list draws them: each text with the room the style leaves around it fits its
// column, and every column lies inside the list beside its scroll bar, at the font the list has
// here (a fallback wider than the shop's own font).
TEST_F(MemberSearching, EveryPhoneNumberAndNameShowsWhole)
{
    // Names of three to five syllables and a Latin one, with a phone number of fourteen characters
    // as the longest, put both columns under strain. Neighbouring rows get different pairs.
    const QStringList names{"김하늘", "남궁민수", "황보라희연", "Christopher Lee"};
    const QStringList phones{"010-1111-2222", "010-8888-8888", "0507-1234-5678", "02-345-6789"};
    QString reply;
    for (int i = 0; i < 40; ++i)
        reply += MemberBlock(Member(QString::number(i), names[i % names.size()], phones[i % phones.size()],
                                    "1988-08-08", i % 2 ? "남" : "여"));
    // Forty rows are more than the list can show at once, so the vertical scroll bar appears and
    // takes its share of the width.
    server.reply(kSearch, reply);
    frmMemberAdminForm& f = open();
    search("");
    ASSERT_EQ(f.L1->rowCount(), 40);
    // The view lays its rows out once events run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.L1->verticalScrollBar()->isVisible(); }, 5000));
    EXPECT_FALSE(f.L1->horizontalScrollBar()->isVisible());
    const QFontMetrics fm(f.L1->font());
    // Qt's styles leave the focus frame margin plus one pixel on either side of an item's text,
    // hence twice this value in the comparison below.
    const int margin = f.L1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, f.L1) + 1;
    for (int r = 0; r < f.L1->rowCount(); ++r) {
        // Starts at 1 because column 0, the member number, has no width and is not drawn.
        for (int c = 1; c < 5; ++c) {
            const QString text = f.L1->cell(r, c);
            const QRect cell = f.L1->visualRect(f.L1->model()->index(r, c));
            // QRect::right() is the last pixel inside the rectangle, so it may reach the
            // viewport's width less one.
            EXPECT_LE(cell.right(), f.L1->viewport()->width() - 1) << c;
            EXPECT_LE(fm.horizontalAdvance(text) + 2 * margin, cell.width()) << text.toStdString();
        }
    }
    // The window and the list keep their places and sizes.
    EXPECT_EQ(f.window()->size(), QSize(1024, 768));
    EXPECT_EQ(f.L1->geometry(), QRect(7, 137, 513, 529));
}

TEST_F(MemberSearching, NoAnswerSaysSoRatherThanListingNobody)
{
    // The short limits hold until the end of the test. They make a reply that is 3000 ms late
    // count as no answer.
    platform::ScopedHttpLimits limits(shortLimits());
    // Two of these carry good rows, one in a broken transfer and one under status 500. Neither may
    // reach the list: a body counts only when the whole request succeeded.
    const fakeshop::Reply replies[] = {fakeshop::Reply::Drop(TwoMembers()), fakeshop::Reply::Close(),
                                       fakeshop::Reply(500, TwoMembers()), fakeshop::Reply(TwoMembers()).after(3000)};
    open();
    for (const fakeshop::Reply& r : replies) {
        server.reply(kSearch, TwoMembers());
        // Each round first fills the list with a good reply, so that the empty list afterwards is
        // the work of the failed search. The boxes are cleared in between to leave just its
        // message.
        search("김");
        ASSERT_EQ(rows().size(), 2);
        boxes.clear();
        server.reply(kSearch, r);
        search("김");
        EXPECT_EQ(rows(), QStringList());
        EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
    }
    EXPECT_TRUE(win().Frame2->isVisible());
}

TEST_F(MemberSearching, ASecondSearchWhileOneWaitsIsIgnored)
{
    // The second reply stands ready in case the inner search gets through; it would then show up
    // as a second request.
    server.queue(kSearch, {fakeshop::Reply(TwoMembers()).after(300), fakeshop::Reply(TwoMembers())});
    frmMemberAdminForm& f = open();
    // The callback has to be in place before the outer search starts, because that call returns
    // only when its list has arrived. It runs while the request is pending.
    whileRequested(kSearch, [&] {
        search("두번째");
        // With no request pending, picking no row would show a message and hide the panel. Here it
        // must do neither, so the window has to test for a running request first.
        pick(-1);
    });
    search("첫번째");
    EXPECT_EQ(server.count(kSearch), 1);
    EXPECT_EQ(server.count(kDetail), 0);
    EXPECT_EQ(rows().size(), 2);
    EXPECT_TRUE(f.Frame2->isVisible());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MemberSearching, TheCloseMarkDuringASearchWaitsForItsList)
{
    server.reply(kSearch, fakeshop::Reply(TwoMembers()).after(300));
    open();
    // The close mark is ignored while the request waits and is not remembered: the window is still
    // loaded after the list arrives, and a second click is needed to close it.
    whileRequested(kSearch, [&] { win().lblTerminate_Click(); });
    search("김");
    ASSERT_TRUE(win().isLoaded());
    EXPECT_EQ(rows().size(), 2);
    win().lblTerminate_Click();
    EXPECT_FALSE(win().isLoaded());
}

// Starts each test with the two members listed and nothing counted or logged, so a test that
// expects no search can compare with zero.
class MemberChoosing : public MemberSearchTest {
protected:
    void SetUp() override
    {
        // The base has to be set up first, since the calls below use the server and open the
        // window.
        MemberSearchTest::SetUp();
        server.reply(kSearch, TwoMembers());
        open();
        search("김");
        forget();
    }
};

TEST_F(MemberChoosing, ADoubleClickLoadsThatMemberAndEmptiesTheList)
{
    server.reply(kDetail, replyfields::Tagged(FullDetail()));
    // Row 1 holds member 9. The number sent as numt comes from the hidden first column, not from
    // the row's position.
    pick(1);
    ASSERT_EQ(server.count(kDetail), 1);
    EXPECT_EQ(server.last(kDetail).body, "ID=shop&PassWord=pw1234&numt=9");
    EXPECT_EQ(win().selectedMember(), QString("9"));
    // Loading a member empties the list, which is why tests that choose a second member search
    // again before they pick.
    EXPECT_EQ(rows(), QStringList());
    EXPECT_TRUE(win().Frame2->isVisible());
    EXPECT_EQ(detail(), kFullDetail);
    EXPECT_EQ(win().Label11->text(), QString());
    EXPECT_EQ(win().Label21->text(), QString());
    EXPECT_EQ(logEntries(), QStringList({"Load_회원() ... " + url(kDetail) + "ID=shop&PassWord=****&numt=9"}));
    EXPECT_EQ(logEntries("_XmlHttp").filter("Load_회원()"),
              QStringList({"Load_회원() ... ResponseStr:\r\n" + replyfields::Tagged(FullDetail())}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MemberChoosing, AMemoWithoutBlanksIsShownWholeAndWrapsAnywhere)
{
    // Laid out word by word, a run this long keeps the window still for seconds; the next member's
    // ordinary memo wraps between words again.
    const QString unbroken(20000, QChar(u'가'));
    // Just the memo differs from the full detail, so the change of wrap mode below comes from its
    // text alone.
    server.reply(kDetail, replyfields::Tagged(replyfields::Changed(FullDetail(), {{"memo", unbroken}})));
    pick(1);
    EXPECT_EQ(win().txt메모->toPlainText(), unbroken);
    EXPECT_EQ(win().txt메모->wordWrapMode(), QTextOption::WrapAnywhere);
    server.reply(kDetail, replyfields::Tagged(FullDetail()));
    search("김");
    pick(1);
    EXPECT_EQ(detail(), kFullDetail);
    // The mode is set anew for each member: left at WrapAnywhere, it would break words in the
    // ordinary memo too.
    EXPECT_EQ(win().txt메모->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(MemberChoosing, WhatTheDetailShowsIsThisMembersOnly)
{
    const QString full = replyfields::Tagged(FullDetail());
    struct Case {
        const char* name;
        fakeshop::Reply reply;
        QStringList shown;
    };
    // Starts from the empty detail and sets the three values the first case sends: name at 0,
    // level at 12 and the snse box at 17.
    QStringList someShown = kEmptyDetail;
    someShown[0] = "이바다";
    someShown[12] = "일반";
    someShown[17] = "Y";
    // The last case takes the four flags through four ways of being off: a small y, an N, an empty
    // value, and a tag removed from the reply altogether. Its texts stay full while all four boxes
    // end as N.
    const Case cases[] = {
        {"tags missing", replyfields::Tagged({{"name", "이바다"}, {"level", "일반"}, {"snse", "Y"}}), someShown},
        {"empty", "", kEmptyDetail},

        {"flags y, N, missing",
         replyfields::Tagged(replyfields::Changed(FullDetail(), {{"snsi", "y"}, {"snsf", "N"}, {"snsb", ""}}))
             .remove("snse[N]snse"),
         [&] {
             QStringList s = kFullDetail;
             s[14] = s[15] = s[16] = s[17] = "N";
             return s;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The member before showed every field and box.
        server.reply(kDetail, replyfields::Tagged(
                                  replyfields::Changed(FullDetail(), {{"snsf", "Y"}, {"snse", "Y"}})));
        search("김");
        pick(0);
        // Guards the setup: FullDetail() has snsf as N, so a Y at index 15 proves that the changed
        // reply with all boxes ticked was shown. Only then would a box left over from that member
        // be noticed.
        ASSERT_EQ(detail()[15], QString("Y"));
        server.reply(kDetail, c.reply);
        search("김");
        pick(1);
        EXPECT_EQ(detail(), c.shown);
        EXPECT_TRUE(win().Frame2->isVisible());
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MemberChoosing, NoAnswerToTheDetailSaysSoAndShowsNoMembersValues)
{
    platform::ScopedHttpLimits limits(shortLimits());
    const fakeshop::Reply replies[] = {fakeshop::Reply::Close(), fakeshop::Reply(500, replyfields::Tagged(FullDetail())),
                                       fakeshop::Reply(replyfields::Tagged(FullDetail())).after(3000)};
    for (const fakeshop::Reply& r : replies) {
        server.reply(kDetail, replyfields::Tagged(FullDetail()));
        search("김");
        pick(0);
        // The fields must be full before the failing request, otherwise the empty detail expected
        // below would prove nothing.
        ASSERT_EQ(detail(), kFullDetail);
        boxes.clear();
        server.reply(kDetail, r);
        search("김");
        pick(1);
        // The fields are blank after a failure, even for status 500 with a complete detail as its
        // body, so the values of member 7 cannot be taken for those of member 9.
        EXPECT_EQ(detail(), kEmptyDetail);
        EXPECT_TRUE(win().Frame2->isVisible());
        EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
    }
}

TEST_F(MemberChoosing, ADoubleClickWithoutARowAsksForOneAndKeepsThePanelHidden)
{
    // -1 stands for no current row. The message comes before any request, so the server is not
    // asked.
    pick(-1);
    ASSERT_EQ(boxTexts(), QStringList({"리스트를 선택해주세요."}));
    EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::OK);
    EXPECT_EQ(boxes[0].icon, platform::MsgIcon::None);
    EXPECT_FALSE(win().Frame2->isVisible());
    EXPECT_EQ(server.count(kDetail), 0);

    // Right after a member was loaded the list is empty: the same.
    server.reply(kDetail, replyfields::Tagged(FullDetail()));
    pick(0);
    EXPECT_TRUE(win().Frame2->isVisible());
    pick(-1);
    EXPECT_EQ(boxTexts().size(), 2);
    EXPECT_FALSE(win().Frame2->isVisible());
    // The pick without a row hides the panel but leaves the earlier choice in place, so the chosen
    // number can outlive what is on view.
    EXPECT_EQ(win().selectedMember(), QString("7"));
    // A search does not bring it back; a member loaded does.
    search("김");
    EXPECT_FALSE(win().Frame2->isVisible());
    pick(1);
    EXPECT_TRUE(win().Frame2->isVisible());
}

TEST_F(MemberChoosing, ARealDoubleClickOnARowLoadsIt)
{
    server.reply(kDetail, replyfields::Tagged(FullDetail()));
    platform::ListView* l = win().L1;
    // Column 1 is used because the hidden column 0 has no area to click. The event goes to the
    // viewport, where an item view receives its mouse input.
    const QRect r = l->visualRect(l->model()->index(0, 1));
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(server.count(kDetail), 1);
    EXPECT_EQ(server.last(kDetail).form.value("numt"), "7");
}

TEST_F(MemberChoosing, ASearchWhileTheDetailLoadsIsIgnored)
{
    server.reply(kDetail, fakeshop::Reply(replyfields::Tagged(FullDetail())).after(300));
    // While the detail loads, both a search and another pick are turned away. One detail request
    // and no search in the counts show that a single wait blocks both actions.
    whileRequested(kDetail, [&] {
        search("다른");
        pick(0);
    });
    pick(0);
    EXPECT_EQ(server.count(kSearch), 0);
    EXPECT_EQ(server.count(kDetail), 1);
    EXPECT_EQ(detail(), kFullDetail);
    EXPECT_EQ(rows(), QStringList());
}
