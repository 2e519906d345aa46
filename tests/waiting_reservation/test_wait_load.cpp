// The waiting entry window's load: what a reply shows, its settings at window load, and the load
// end to end, also when the server answers badly or not at all.
#include "waiting_reservation/WaitingReplies.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace detailtest;
using waiting_detail::ReadWaitingDetail;

// Holds each state word to its text and to whether the entry may still be edited. The two finished
// words differ: 완료 ignores the payment type, while 완료2 puts it in brackets, so 카드 gives 계산완료(카드).
// An unfinished word shows as it stands and stays editable.
TEST(WaitingDetail, StateWordShowsItsTextAndAllowsEditing)
{
    struct Row { const char* YN; const char* paytype; const char* text; bool editable; };
    // A value of "-" makes WaitingReply leave the field out altogether, so the 완료2 row without a
    // payment type expects empty brackets, not a dash. The last row sends an empty state word,
    // which still counts as a state: empty text, editable.
    const Row rows[] = {
        {"완료", "카드", "입장완료", false},  {"완료2", "카드", "계산완료(카드)", false},
        {"완료2", "-", "계산완료()", false},  {"취소", "", "취소", false},
        {"delete", "", "delete", false},      {"호출", "카드", "호출", true},
        {"대기", "", "대기", true},           {"", "", "", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.YN);
        const auto d = ReadWaitingDetail(WaitingReply(QString::fromUtf8(r.YN), {{"paytype", r.paytype}}));
        ASSERT_TRUE(d.state);
        EXPECT_EQ(d.state->text, QString::fromUtf8(r.text));
        EXPECT_EQ(d.state->editable, r.editable);
    }
    // Absent differs from empty: with the field left out, d.state holds no value, so callers must
    // test it before reading text or editable.
    EXPECT_FALSE(ReadWaitingDetail(WaitingReply("-")).state) << "no state word, no state";
}

TEST(WaitingDetail, PartyAndSeatWish)
{
    struct Row { const char* what; const char* personcounts; const char* CheckTable; const char* party; const char* together; };
    // persontype picks which counts are read: 0 the total, 1 men and women, 2 big and small. Type
    // 5 yields an empty party even though a totalcount of 4 is there. The seat wish compares
    // exactly, so "y", an empty value and a missing field all read like "N".
    const Row rows[] = {
        {"total", "<persontype>0</persontype><totalcount>4</totalcount>", "Y", "총 4명", "붙여서 앉아야 돼요."},
        {"men and women", "<persontype>1</persontype><sexmale>2</sexmale><sexfemale>3</sexfemale>", "N",
         "남 : 2명, 여: 3명", "떨어져 앉아도 괜찮아요."},
        {"adults and children", "<persontype>2</persontype><big>2</big><small>1</small>", "y", "대 : 2명, 소: 1명",
         "떨어져 앉아도 괜찮아요."},
        {"unknown type", "<persontype>5</persontype><totalcount>4</totalcount>", "", "", "떨어져 앉아도 괜찮아요."},
        {"both missing", "-", "-", "", "떨어져 앉아도 괜찮아요."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto d = ReadWaitingDetail(WaitingReply("대기", {{"personcounts", r.personcounts}, {"CheckTable", r.CheckTable}}));
        EXPECT_EQ(d.party, QString::fromUtf8(r.party));
        EXPECT_EQ(d.together, QString::fromUtf8(r.together));
    }
}

TEST(WaitingDetail, FieldsMinutesAndMenuTotal)
{
    // The reply's default entry, which other tests here also compare labels with; changing its
    // values in WaitingReply breaks their literals too.
    const auto d = ReadWaitingDetail(WaitingReply("대기"));
    EXPECT_EQ(d.regdate, "2026-12-10 14:50");
    EXPECT_EQ(d.names, "한가람");
    EXPECT_EQ(d.phone, "010-3000-1234");
    EXPECT_EQ(d.waited, "17분");
    EXPECT_EQ(d.seat, "3번");
    ASSERT_EQ(d.lines.rows.size(), 3u);
    EXPECT_EQ(d.lines.rows[0].price, "12,000원");
    // An added amount carries a plus sign, unlike the price of the row before it.
    EXPECT_EQ(d.lines.rows[1].price, "+500원");
    EXPECT_EQ(d.lines.total, "15,500원");
    // The third argument replaces the menu lines, here with none. The total then has no value at
    // all, so an entry without lines can be told from one that costs 0원.
    const auto bare = ReadWaitingDetail(WaitingReply("대기", {{"timeeffect", "-"}, {"SelectTable", "-"}}, ""));
    EXPECT_EQ(bare.waited, "");
    EXPECT_EQ(bare.seat, "");
    EXPECT_FALSE(bare.lines.total);
}

TEST_F(WaitingDetailTest, TheFirstActivationLoadsTheEntryAndShowsIt)
{
    // The callback runs while the window is open modally and finds the title already set from the
    // reply, so the load is over by then. Unload closes the window and lets openModal return.
    frmWaitLoading& f = openModal<frmWaitLoading>(812, [](frmWaitLoading& w) {
        EXPECT_EQ(w.lblTitle->text(), "한가람");
        w.Unload();
    });
    (void)f;
    ASSERT_EQ(loads(), 1);
    // The request carries the password in plain form, and the log line checked below must show it
    // as ****. Both are compared in full, so the order of the parameters is fixed as well.
    const QString body = "ID=shop&PassWord=pw1234&WaitNum=812";
    EXPECT_EQ(server.last(kWaitLoad).body, body);
    const QStringList main = logEntries();
    EXPECT_TRUE(main.contains("  [frmWaitLoading→Form_Activate] Enter"));
    EXPECT_TRUE(main.contains("Load_웨이팅데이터() ... " + url(kWaitLoad) + "ID=shop&PassWord=****&WaitNum=812"));
    // The reply's text is looked for in the separate _XmlHttp log, while the request line is
    // expected in the main one.
    EXPECT_TRUE(logEntries("_XmlHttp").join("\n").contains("Load_웨이팅데이터() ... ResponseStr:\r\nregdate[2026"));

    frmWaitLoading& w = window();
    EXPECT_EQ(w.window()->windowTitle(), "웨이팅 상세보기");
    EXPECT_EQ(w.Label3->text(), "2026-12-10 14:50");
    EXPECT_EQ(w.Label9->text(), "한가람");
    EXPECT_EQ(w.Label11->text(), "010-3000-1234");
    EXPECT_EQ(w.Label13->text(), "17분");
    EXPECT_EQ(w.Label5->text(), "남 : 2명, 여: 3명");
    EXPECT_EQ(w.Label7->text(), "붙여서 앉아야 돼요.");
    EXPECT_EQ(w.lbl좌석->text(), "3번");
    EXPECT_EQ(w.Label17->text(), "대기");
    EXPECT_EQ(w.Label14->text(), "15,500원");
    EXPECT_EQ(w.L1->rowCount(), 3);
    EXPECT_EQ(w.cob계산방법->currentText(), "현금");
    EXPECT_TRUE(w.cmd수정->enabledFlag());
    // isHidden reports a widget's own hidden flag, whereas isVisible would also depend on its
    // parents being on screen.
    EXPECT_FALSE(w.frLayer[6]->isHidden());
    EXPECT_FALSE(w.frLayer[11]->isHidden());
    // A second activation only says so.
    w.Activate();
    EXPECT_TRUE(logEntries().contains("  [frmWaitLoading→Form_Activate] Quit"));
    // The repeated activation must stop before the load, so no further request is counted.
    EXPECT_EQ(loads(), 0);
}

TEST_F(WaitingDetailTest, SettingsAtWindowLoad)
{
    // Any value but "0" closes, so it ticks the box and is stored as the "1" a click would write.
    struct Row { const char* autoCancel; const char* tableYN; int copy; bool ticked; bool seats; const char* stored; };
    // A null pointer stands for a setting that is not there. A missing autoCancel leaves the box
    // unticked and the stored value empty, so opening the window must not write a default. For
    // tableYN just "Y" shows the seat controls; "y", "N" and a missing value hide them.
    const Row rows[] = {
        {"0", "Y", 0, false, true, "0"},      {"1", "y", 1, true, false, "1"},
        {"2", nullptr, 1, true, false, "1"},  {"-1", nullptr, 1, true, false, "1"},
        {nullptr, "N", 0, false, false, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.autoCancel ? r.autoCancel : "(missing)");
        // Must come before window(), which reads the settings as it loads; the Unload at the end
        // of the loop makes the next row read them afresh.
        settings(r.autoCancel, r.tableYN);
        frmWaitLoading& f = window();
        EXPECT_EQ(f.m_AutoCancelWait, r.copy);
        EXPECT_EQ(f.chk상태변경시_창닫기->isChecked(), r.ticked);
        // The list's type is spelled out because the three pointers have different widget types,
        // from which no common type would be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{f.fra좌석, f.cmd계산완료, f.cob계산방법})
            EXPECT_EQ(!w->isHidden(), r.seats) << w->objectName().toStdString();
        EXPECT_EQ(f.txt좌석->text(), "");
        EXPECT_EQ(f.storedCloseSetting(), QString::fromUtf8(r.stored));
        f.Unload();
    }
}

TEST_F(WaitingDetailTest, AnAnsweredLoadReplacesWhatItShowsAndKeepsWhatWasTyped)
{
    // theOrder: the reply is the entry whole; one that is not (blanks, garbage, cut short, lacking a
    // field the window fills) is no answer to the load.
    struct Row { const char* what; QString reply; bool theOrder; };
    // Starts from an entry without menu lines and appends lines until the text reaches 5 * 1024 *
    // 1024 characters. size() counts UTF-16 units, so the bytes sent can be more. Appending works
    // because the menu lines come last in a reply.
    QString huge = WaitingReply("호출", {}, QString());
    while (huge.size() < 5 * 1024 * 1024) huge += MenuLine("라면", "1", "4000");
    // The two "lacking" rows mark the border: a reply without timeeffect is still the entry, but
    // one that also lacks phone and SelectTable is refused.
    const std::vector<Row> rows = {
        {"blanks", "", false},
        {"garbage", "\x01\x02<html>zz]]YN[[<menuliner><mnuname>", false},
        {"unclosed blocks", "names[끝없음 YN[대기 <menuliner>\r\n<mnuname>김밥</mnuname>", false},
        {"lacking the time waited", WaitingReply("호출", {{"timeeffect", "-"}}), true},
        {"lacking fields it fills", WaitingReply("호출", {{"phone", "-"}, {"timeeffect", "-"}, {"SelectTable", "-"}}), false},
        {"5 MB", huge, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The window first opens on a good reply, so there is an earlier entry on show and typed
        // input to lose before the reply under test is loaded.
        server.reply(kWaitLoad, WaitingReply("대기"));
        settings("0", "Y");
        frmWaitLoading& f = window();
        f.Text3->setText("사유 & 100%");
        f.txt좌석->setText("A&B");
        f.chk노쇼처리->setChecked(true);
        f.cob계산방법->setCurrentIndex(1);
        // The blanks row is empty in the table and goes out as a single space, so the server still
        // answers with a body.
        server.reply(kWaitLoad, r.reply.isEmpty() ? QStringLiteral(" ") : r.reply);
        f.Load_웨이팅데이터();
        ASSERT_TRUE(f.isLoaded());
        EXPECT_EQ(f.Text3->text(), "사유 & 100%");
        EXPECT_EQ(f.txt좌석->text(), "A&B");
        EXPECT_TRUE(f.chk노쇼처리->isChecked());
        EXPECT_EQ(f.cob계산방법->currentIndex(), 1);
        EXPECT_EQ(boxTexts(), r.theOrder ? QStringList() : QStringList{"error! 재시도해주세요."});
        // Not the order: the window shows what it showed.
        const auto d = ReadWaitingDetail(r.theOrder ? r.reply : WaitingReply("대기"));
        EXPECT_EQ(f.Label11->text(), d.phone);
        // In the row without timeeffect d.waited is empty, so the label must go blank and not keep
        // the 17분 of the first load.
        EXPECT_EQ(f.Label13->text(), d.waited);
        EXPECT_EQ(f.lbl좌석->text(), d.seat) << "a missing field shows nothing, not the last entry's";
        // Without menu lines the total has no value, and the label is then expected to be empty.
        EXPECT_EQ(f.Label14->text(), d.lines.total.value_or(QString()));
        EXPECT_EQ(f.frLayer[6]->isHidden(), !r.theOrder) << "no state word, no state buttons";
        // Nameless: the title the window opened with (here no board's), not the last name shown.
        EXPECT_EQ(f.lblTitle->text(), d.names.isEmpty() ? QStringLiteral("???") : d.names);
        f.Unload();
    }
}

// Separates a name that is missing from one that is empty. Missing means the reply is refused and
// the old entry stays. Empty is accepted: Label9 goes blank, the title returns to the board's text
// and not to the name loaded before, and the state moves on to 호출.
TEST_F(WaitingDetailTest, AnAnswerWithoutStateOrNameShowsNeitherFromAnEarlierLoad)
{
    struct Row {
        const char* what;
        std::vector<std::pair<QString, QString>> changes;
        const char* title;      // lblTitle
        const char* name;       // Label9
        const char* state;      // Label17
        bool usable;            // the panels shown
    };
    // Without a state word, or without the name, the reply is not the entry: the window shows what
    // it showed, without its panels, and says so (cmd수정 opens the editor, which loads the entry
    // itself).
    const Row rows[] = {
        {"no YN", {{"YN", "-"}, {"names", "박보검"}}, "한가람", "한가람", "대기", false},
        {"no names", {{"names", "-"}}, "한가람", "한가람", "대기", false},
        {"empty names", {{"names", ""}}, "보드의 이름", "", "호출", true},
        {"neither", {{"names", "-"}, {"YN", "-"}}, "한가람", "한가람", "대기", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Opened as the board opens it, with the title of its list row, on an entry named and
        // in a state word the window shows.
        server.reply(kWaitLoad, WaitingReply("대기", {{"names", "한가람"}}));
        // Opened step by step instead of through window(), because the title has to be set between
        // Load and Show. Show triggers the first load, and the asserts after it see the board's
        // title already replaced by the reply's name.
        frmWaitLoading& f = platform::Forms::get<frmWaitLoading>();
        f.Load();
        f.lblTitle->setText("보드의 이름");
        f.m_FirstActivated = true;
        f.g_MemberID = 31;
        f.Show();
        ASSERT_EQ(f.lblTitle->text(), "한가람");
        ASSERT_EQ(f.Label17->text(), "대기");
        server.reply(kWaitLoad, WaitingReply("호출", r.changes));
        f.Load_웨이팅데이터();
        EXPECT_EQ(f.lblTitle->text(), QString::fromUtf8(r.title));
        EXPECT_EQ(f.Label9->text(), QString::fromUtf8(r.name));
        EXPECT_EQ(f.Label17->text(), QString::fromUtf8(r.state));
        EXPECT_TRUE(f.cmd수정->enabledFlag());
        EXPECT_EQ(boxTexts(), r.usable ? QStringList() : QStringList{"error! 재시도해주세요."});
        EXPECT_EQ(!f.frLayer[6]->isHidden(), r.usable);
        EXPECT_EQ(!f.frLayer[11]->isHidden(), r.usable);
        // Clears what the server has recorded so far, so the count below belongs to the click
        // alone.
        forget();
        // Calling the handler directly gets past the hidden panel, so the handler itself has to
        // refuse when the last load was not usable.
        f.Command9_Click();
        EXPECT_EQ(server.count(kWaitState), r.usable ? 1 : 0);
        f.Unload();
    }
}

TEST_F(WaitingDetailTest, NoAnswerKeepsEveryLabelHidesThePanelsAndSaysSoOnce)
{
    // The hanging reply ends only by timeout, so short limits keep this test quick; they apply
    // while this object lives.
    platform::ScopedHttpLimits limits(shortLimits());
    // The connection is closed, never answered, or dropped partway. The dropped reply already
    // carries another name and the state 호출, and neither may reach the labels.
    const std::vector<fakeshop::Reply> faults = {fakeshop::Reply::Close(), fakeshop::Reply::Hang(),
                                                 fakeshop::Reply::Drop("names[다른이름]names YN[호출]YN")};
    for (const fakeshop::Reply& fault : faults) {
        frmWaitLoading& f = window();
        // Queued after window() so that the opening load gets the normal reply. The fault serves
        // one request, and the second load further down is answered normally again.
        server.queue(kWaitLoad, {fault});
        f.Load_웨이팅데이터();
        // Comparing the whole list also proves that the message appears once and not a second
        // time.
        EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
        EXPECT_EQ(f.Label9->text(), "한가람");
        EXPECT_EQ(f.Label5->text(), "남 : 2명, 여: 3명");
        EXPECT_EQ(f.Label7->text(), "붙여서 앉아야 돼요.");
        EXPECT_EQ(f.L1->rowCount(), 3);
        EXPECT_EQ(f.Label17->text(), "대기");
        EXPECT_TRUE(f.frLayer[6]->isHidden());
        EXPECT_TRUE(f.frLayer[11]->isHidden());
        // The buttons of the hidden panels send nothing.
        f.Command9_Click();
        EXPECT_EQ(server.count(kWaitState), 0);
        // The next answered load shows them again.
        f.Load_웨이팅데이터();
        EXPECT_FALSE(f.frLayer[6]->isHidden());
        f.Unload();
        forget();
    }
}
