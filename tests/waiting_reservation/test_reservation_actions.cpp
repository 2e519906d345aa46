// The reservation window's state buttons, its close setting shared with the waiting window, the
// phrase and history buttons, and the history window.
#include "waiting_reservation/ReservationReplies.h"
#include "waiting_reservation/frmZZimEditList.h"
#include "core/WindowUtils.h"
#include "core/lib_INI.h"
#include "takeout_delivery/frmCommentLoading.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace detailtest;

// The close setting is one key in the test folder's Quenal.cfg. Both helpers go to the file
// itself, so a test sees what the window stored and not just what its boxes show.
class ReservationActions : public ReservationTest {
protected:
    void setClose(const QString& value) { lib_INI::WriteINI("Set", "AutoCancelWait", value, path("Quenal.cfg")); }
    QString storedClose() const { return lib_INI::ReadINI("Set", "AutoCancelWait", path("Quenal.cfg")); }
};

// One fresh window per row, loaded in the state whose panel holds the button. The row then fixes
// the request body, the log name, the message and which answer box the reload empties.
TEST_F(ReservationActions, EachButtonSendsItsStateWithItsReasonAndTheTable)
{
    struct Row {
        // The state must match the button: a click on a button of a hidden panel sends nothing,
        // and the row would fail at the request count.
        const char* YN;
        void (frmZZimLoading::*click)();
        // Ticks Check1, which splits Command6 in two: ticked it sends "noshow" without a question,
        // unticked it asks first and then sends "X".
        bool noshow;
        const char* YNt;
        const char* reason;
        const char* logName;
        const char* message;   // the one message box, "" for none
        QLineEdit* frmZZimLoading::*sent;   // the answer box sent, emptied by the reload after it
    };
    using ZZ = frmZZimLoading;
    // The reason comes from Text2 for Command4, Command3 and Command7 and from Text3 for Command6.
    // Command22 sends the fixed word "완료", so its row has no box and both typed answers must
    // survive.
    const Row rows[] = {
        {"S", &ZZ::Command4_Click, false, "Y", "수락 답변", "Command4()", "", &ZZ::Text2},
        {"S", &ZZ::Command3_Click, false, "N", "수락 답변", "Command3()", "", &ZZ::Text2},
        {"Y", &ZZ::Command22_Click, false, "finish", "완료", "Command22()", "", nullptr},
        {"Y", &ZZ::Command6_Click, true, "noshow", "취소 답변", "Command6(1)", "", &ZZ::Text3},
        {"Y", &ZZ::Command6_Click, false, "X", "취소 답변", "Command6(2)", "주문건을 취소하시곘습니까?", &ZZ::Text3},
        {"X", &ZZ::Command7_Click, false, "S", "수락 답변", "Command7()", "상태변경완료!", &ZZ::Text2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.logName);
        frmZZimLoading& f = opened(ReservationReply(QString::fromUtf8(r.YN)));
        // The two boxes get different texts, so the body tells which one the button read.
        f.Text2->setText("수락 답변");
        f.Text3->setText("취소 답변");
        f.Check1->setChecked(r.noshow);
        // Set anew for each row, so a Yes that no question used up cannot answer a later row's
        // question.
        answers = {platform::vbYes};
        (f.*r.click)();
        // For the first row this gives YNt=Y, reason=수락 답변 and table=A3. The table is not typed
        // here; it is the one the loaded reservation brought.
        const QString body = QStringLiteral("ID=shop&PassWord=pw1234&zzimnum=812&YNt=%1&reason=%2&table=A3")
                                 .arg(QString::fromUtf8(r.YNt), QString::fromUtf8(r.reason));
        // A fatal assertion inside a helper only leaves the helper; the macro makes it end this
        // test too.
        ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kZZimState, body, QString::fromUtf8(r.logName)));
        // Joining the texts checks number and wording at once: an unexpected second box would add
        // a "|" and fail.
        EXPECT_EQ(boxTexts().join("|"), QString::fromUtf8(r.message));
        EXPECT_EQ(server.count(kZZimLoad), 1);   // the setting is "0": loaded again
        ASSERT_TRUE(f.isLoaded());
        EXPECT_FALSE(f.picWait->isVisible());
        // The answer sent is the server's now; one not sent stays the staff's.
        for (QLineEdit* box : {f.Text2, f.Text3})
            EXPECT_EQ(box->text().isEmpty(), r.sent && box == f.*r.sent) << box->objectName().toStdString();
        f.Unload();
    }
}

// Opening the window also tidies the stored value: a missing key becomes "0", and "2" or "yes"
// tick the boxes and are written back as "1".
TEST_F(ReservationActions, TheCloseSettingAtOpening)
{
    struct Row {
        const char* stored;   // "-" missing
        bool ticked;
        const char* after;
    };
    const Row rows[] = {{"-", false, "0"}, {"0", false, "0"}, {"1", true, "1"}, {"2", true, "1"}, {"yes", true, "1"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored);
        // The file is removed first, since the row before left its own tidied value there and "-"
        // stands for no value at all.
        QFile::remove(path("Quenal.cfg"));
        if (QString::fromUtf8(r.stored) != "-") setClose(QString::fromUtf8(r.stored));
        frmZZimLoading& f = opened(ReservationReply("S"));
        EXPECT_EQ(f.Check2->isChecked(), r.ticked);
        EXPECT_EQ(f.Check3->isChecked(), r.ticked);
        EXPECT_EQ(storedClose(), QString::fromUtf8(r.after));
        f.Unload();
    }
}

// Check2 and Check3 are two views of one setting: a click on either moves the other and is written
// to the file at once.
TEST_F(ReservationActions, TheBoxesMirrorStoreAndCountAtTheNextChange)
{
    frmZZimLoading& f = opened(ReservationReply("S"));
    // The click goes near the left edge, where the tick mark is; the middle of a wide check box
    // can lie outside the part that reacts.
    QTest::mouseClick(f.Check2, Qt::LeftButton, {}, QPoint(5, f.Check2->height() / 2));
    EXPECT_TRUE(f.Check3->isChecked());
    EXPECT_EQ(storedClose(), "1");
    QTest::mouseClick(f.Check3, Qt::LeftButton, {}, QPoint(5, f.Check3->height() / 2));
    EXPECT_FALSE(f.Check2->isChecked());
    EXPECT_EQ(storedClose(), "0");
    // The waiting window ticks the same setting: this window closes at its next change.
    StartUp::g_Settings->WriteValue("Set", "AutoCancelWait", 1);
    // Both boxes are clear at this point, so the window can only close if it reads the setting at
    // the change itself and not the state it had at opening.
    f.Command4_Click();
    EXPECT_FALSE(f.isLoaded());
    // Closing takes the place of the reload, so no load request goes out.
    EXPECT_EQ(server.count(kZZimLoad), 0);
}

// Command7 puts the reservation back to "S", and the window stays open and loads again even with
// the setting at "1". Command22, a finishing change, closes it.
TEST_F(ReservationActions, SettingOneClosesAfterEveryChangeButBackToStandby)
{
    setClose("1");
    frmZZimLoading& f = opened(ReservationReply("N"));
    f.Command7_Click();
    EXPECT_EQ(boxTexts(), QStringList({"상태변경완료!"}));
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(server.count(kZZimLoad), 1);
    f.Unload();
    frmZZimLoading& g = opened(ReservationReply("Y"));
    g.Command22_Click();
    EXPECT_FALSE(g.isLoaded());
}

// The checks run in order: an empty Text3 is refused first, for a no-show as well as a cancel, and
// only then comes the question.
TEST_F(ReservationActions, CancelNeedsAnAnswerAndNoSendsNothing)
{
    frmZZimLoading& f = opened(ReservationReply("Y"));
    for (bool noshow : {true, false}) {
        f.Check1->setChecked(noshow);
        f.Command6_Click();
        EXPECT_EQ(boxTexts(), QStringList({"취소답변을 작성후 클릭해주세요."}));
        // Emptied in each pass, because the next comparison expects exactly one message.
        boxes.clear();
    }
    f.Text3->setText("사정상 취소");
    answers = {platform::vbNo};
    f.Command6_Click();
    // Fatal on a mismatch, since the next line reads the first box and would run past an empty
    // list.
    ASSERT_EQ(boxTexts(), QStringList({"주문건을 취소하시곘습니까?"}));
    EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(server.count(kZZimState), 0);
    // A button of a panel not shown sends nothing.
    f.Command4_Click();
    f.Command7_Click();
    EXPECT_EQ(server.count(kZZimState), 0);
}

TEST_F(ReservationActions, NoAnswerSaysSoKeepsTheWindowAndReloads)
{
    platform::ScopedHttpLimits limits(shortLimits());
    // With "1" an answered Command4 would close the window, so a window still open below shows
    // that a failed change does not count as one.
    setClose("1");
    // An error page of the server is no answer as well, whatever its body says.
    for (const fakeshop::Reply& fault : {fakeshop::Reply::Close(), fakeshop::Reply(500, "<html>성공 완료</html>")}) {
        // Command4 needs state "S" and Command7 state "X", so the state for opening is picked by
        // the button. Command7 covers the change that keeps the window open anyway.
        for (auto click : {&frmZZimLoading::Command4_Click, &frmZZimLoading::Command7_Click}) {
            frmZZimLoading& f = opened(ReservationReply(click == &frmZZimLoading::Command4_Click ? "S" : "X"));
            // Differs from the loaded table "A3", so a reload that overwrote the box would show.
            f.Text1->setText("B7");
            f.Text2->setText("잠시만요");
            server.queue(kZZimState, {fault});
            (f.*click)();
            EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
            ASSERT_TRUE(f.isLoaded());
            EXPECT_EQ(server.count(kZZimLoad), 1);
            EXPECT_FALSE(f.picWait->isVisible());
            // The reload would empty the answer and put the server's table back: what was entered
            // for the change stays for another try.
            EXPECT_EQ(f.Text1->text(), "B7");
            EXPECT_EQ(f.Text2->text(), "잠시만요");
            f.Unload();
            forget();
        }
    }
    // The cancel answer as well.
    frmZZimLoading& f = opened(ReservationReply("Y"));
    f.Text3->setText("재료 소진");
    // The no-show path asks no question, which leaves the error as the one message to expect.
    f.Check1->setChecked(true);
    server.queue(kZZimState, {fakeshop::Reply::Close()});
    f.Command6_Click();
    EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
    EXPECT_EQ(f.Text3->text(), "재료 소진");
}

TEST_F(ReservationActions, ASecondClickDuringASlowReplyIsIgnored)
{
    frmZZimLoading& f = opened(ReservationReply("S"));
    server.queue(kZZimState, {fakeshop::Reply("성공").after(400)});
    // Set up before the click, because Command4_Click comes back only after the slow reply. The
    // second clicks run inside that wait and must neither send a state nor open the history.
    whileRequested(kZZimState, [&] { f.Command4_Click(); f.Command3_Click(); f.Command23_Click(); });
    f.Command4_Click();
    EXPECT_EQ(server.count(kZZimState), 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ReservationActions, PhraseButtonsOpenThePickerOfReservations)
{
    frmZZimLoading& f = opened(ReservationReply("S"));
    server.reply("/program/commentloading.php", "");
    QStringList seen;
    // The handler stands in for the modal display, so the picker is examined while it is open and
    // the test goes on without anyone closing it.
    platform::SetShowModalHandler([&](platform::Form& shown) {
        auto& picker = static_cast<frmCommentLoading&>(shown);
        seen << picker.m_Caller + "|" + picker.caption();
        EXPECT_TRUE(f.picShadow->isVisible());
    });
    f.Command20_Click();
    f.Command21_Click();
    // Taken out before the test ends, since the handler refers to local variables that are gone
    // afterwards.
    platform::SetShowModalHandler({});
    // Both buttons pass the same caller word; only the caption tells the accept phrases from the
    // cancel phrases.
    EXPECT_EQ(seen, QStringList({"예약|상용구 (예약)", "예약|상용구 (예약취소)"}));
    EXPECT_FALSE(f.picShadow->isVisible());
    EXPECT_EQ(server.count(kZZimState), 0);
}

TEST_F(ReservationActions, TheHistoryButtonShowsTheKeptHistoryWithoutAReload)
{
    // An empty changet is a reservation without edits: the button shows a message and neither
    // opens a window nor leaves the darkening behind.
    frmZZimLoading& f = opened(ReservationReply("S", {{"changet", ""}}));
    f.Command23_Click();
    EXPECT_EQ(boxTexts(), QStringList({"수정내역이 없습니다."}));
    EXPECT_FALSE(f.picShadow->isVisible());
    boxes.clear();

    reload(f, ReservationReply("S"));
    // Forgets the load just made, so the zero loads checked at the end speak for the button alone.
    forget();
    std::vector<QStringList> rows;
    QPoint offset;
    platform::SetShowModalHandler([&](platform::Form& shown) {
        auto& list = static_cast<frmZZimEditList&>(shown);
        for (int r = 0; r < list.L1->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c) cells << list.L1->cell(r, c);
            // The cells are copied out while the list is open; the checks run after it has closed.
            rows.push_back(cells);
        }
        offset = list.window()->pos() - f.window()->pos();
        EXPECT_EQ(list.window()->size(), QSize(850, 450));
        EXPECT_EQ(list.lblTitle->text(), "예약 수정 내역");
    });
    f.Command23_Click();
    platform::SetShowModalHandler({});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], QStringList({"2026-12-10", "time", "오후 5시 00분", "오후 6시 30분", "점장"}));
    // These are the margins of an 850 by 450 window centred in one of 1024 by 768: (1024 - 850) /
    // 2 = 87 and (768 - 450) / 2 = 159.
    EXPECT_EQ(offset, QPoint(87, 159));
    EXPECT_EQ(server.count(kZZimLoad), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ReservationActions, TheHistoryWindowLogsItsActivationsPaintsItsListAndStaysPut)
{
    frmZZimLoading& f = opened(ReservationReply("Y"));
    QImage heading, face;
    // Both start at the opposite of what is expected, so a handler that never ran fails the test.
    bool draggable = true, subclassed = false;
    int drags = 0;
    platform::SetDragStartHandler([&](platform::FormWindow&) { ++drags; });
    platform::SetShowModalHandler([&](platform::Form& shown) {
        auto& list = static_cast<frmZZimEditList&>(shown);
        subclassed = lib_ListView::IsSubclassed(list.L1);
        QApplication::processEvents();
        heading = list.L1->header()->grab().toImage();
        face = list.L1->viewport()->grab().toImage();
        // A press on the free area, of either button, leaves the window where it stands.
        draggable = list.window()->draggable();
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mousePress(list.window(), b, {}, QPoint(400, 30));
            QTest::mouseRelease(list.window(), b, {}, QPoint(400, 30));
        }
        // A message box or child closing over it activates it again.
        list.Activate();
    });
    f.Command23_Click();
    platform::SetShowModalHandler({});
    const QStringList lines = logEntries().filter("frmZZimEditList");
    // The first activation logs Enter and a repeated one logs Quit. The second line therefore
    // comes from the Activate call in the handler.
    EXPECT_EQ(lines, QStringList({"  [frmZZimEditList→Form_Activate] Enter", "  [frmZZimEditList→Form_Activate] Quit"}));
    EXPECT_TRUE(subclassed);
    ASSERT_FALSE(heading.isNull());
    EXPECT_EQ(QColor(heading.pixel(2, 2)), QColor(238, 243, 253));
    ASSERT_FALSE(face.isNull());
    // The lower right corner lies below the single row, so this is the list's empty ground.
    EXPECT_EQ(QColor(face.pixel(face.width() - 3, face.height() - 3)), QColor(255, 255, 255));
    EXPECT_FALSE(draggable);
    EXPECT_EQ(drags, 0);
    platform::SetDragStartHandler({});

    // Opened again: a fresh load, Enter once more.
    forget();
    platform::SetShowModalHandler([](platform::Form&) {});
    f.Command23_Click();
    platform::SetShowModalHandler({});
    // Enter again and not Quit: the mark of a first activation does not outlive the window.
    EXPECT_EQ(logEntries().filter("frmZZimEditList"), QStringList({"  [frmZZimEditList→Form_Activate] Enter"}));
}

TEST(ReservationHistory, BlocksInOrderElementsInAnyOrderMissingOnesEmpty)
{
    using zzim_detail::EditHistoryRow;
    // Text between blocks is skipped, the second block has its elements in reverse order, the
    // third lacks its order, and the last has no closing tag, an entity and an empty element.
    const QString text =
        "앞글<checkedit><regdate>1</regdate><check>memo</check><old>a</old><new>b</new><order>점장</order></checkedit>"
        "사이글<checkedit><order>직원</order><new>d</new><old>c</old><check>table</check><regdate>2</regdate></checkedit>"
        "<checkedit><regdate>3</regdate><check>day</check><old>e</old><new>f</new></checkedit>"
        "<checkedit><regdate>4</regdate><check>!줄바꿈!</check><old>&amp;</old><new></new><order>x</order>";
    // Starts at a value no count can have, so the check below proves that the reader wrote it.
    int missing = -1;
    const auto rows = zzim_detail::ReadEditHistory(text, &missing);
    const std::vector<EditHistoryRow> expected = {
        {"1", "memo", "a", "b", "점장"},
        {"2", "table", "c", "d", "직원"},
        {"3", "day", "e", "f", ""},   // no order: empty, not the row above's
        {"4", "!줄바꿈!", "&amp;", "", "x"},
    };
    EXPECT_EQ(rows, expected);
    // Only the absent order of the third block counts. The empty new element and the unclosed last
    // block do not.
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(zzim_detail::ReadEditHistory("no blocks at all").empty());
}
