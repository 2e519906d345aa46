// The canned-phrase manager: moves, adds, replaces and deletes in its list, and the save on close
// of a changed list.
#include "PhraseFixture.h"
#include "platform/PanelButton.h"
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

using fakeshop::Reply;
using phrasetest::Blocks;
using phrasetest::PhraseTest;

namespace {

enum Btn { Up = 0, Down = 1, Add = 2, Replace = 3 };

} // namespace

TEST_F(PhraseTest, TheManagerOpensWithNothingSelectedAndEditingOff)
{
    server.reply("/program/commentloading.php", Blocks({"A", "B"}));
    detail<phrasetest::WaitStandIn>(10, 20);
    auto& m = manager("웨이팅");
    EXPECT_EQ(m.window()->pos(), QPoint(10 + 177, 20 + 29));
    EXPECT_EQ(m.lblTitle->text(), "상용구 관리");
    EXPECT_EQ(m.Frame1->title(), " 수정 ");
    EXPECT_EQ(m.CMD[Up]->caption(), "▲");
    EXPECT_EQ(m.CMD[Down]->caption(), "▼");
    EXPECT_EQ(m.CMD[Add]->caption(), "등록하기");
    EXPECT_EQ(m.CMD[Replace]->caption(), "수정하기");
    EXPECT_EQ(rows(m.L1), QStringList({"A", "B"}));
    EXPECT_EQ(m.L1->selectedItems().size(), 0);
    EXPECT_FALSE(m.Frame1->isEnabled());
    EXPECT_EQ(m.editIndex(), -1);
}

TEST_F(PhraseTest, MovesUpAndDown)
{
    struct Case {
        const char* name;
        QStringList list;
        int selected;          // -1: none
        Btn button;
        QStringList after;
        int selectedAfter;     // -1: none
    };
    const Case cases[] = {
        {"up from the middle", {"A", "B", "C"}, 1, Up, {"B", "A", "C"}, 0},
        {"down from the middle", {"A", "B", "C"}, 1, Down, {"A", "C", "B"}, 2},
        {"up on the first row", {"A", "B", "C"}, 0, Up, {"A", "B", "C"}, 0},
        {"down on the last row", {"A", "B", "C"}, 2, Down, {"A", "B", "C"}, 2},
        {"up without a selection selects the first", {"A", "B", "C"}, -1, Up, {"A", "B", "C"}, 0},
        {"down without a selection moves the first", {"A", "B", "C"}, -1, Down, {"B", "A", "C"}, 1},
        {"up on an empty list", {}, -1, Up, {}, -1},
        {"down on an empty list", {}, -1, Down, {}, -1},
        {"down on a single row", {"A"}, -1, Down, {"A"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply("/program/commentloading.php", Blocks(c.list));
        auto& m = manager("포장");
        if (c.selected >= 0) m.L1->setCurrentRow(c.selected);
        m.CMD_Click(c.button);
        EXPECT_EQ(rows(m.L1), c.after);
        const auto sel = m.L1->selectedItems();
        ASSERT_EQ(sel.size(), c.selectedAfter < 0 ? 0 : 1);
        if (c.selectedAfter >= 0) {
            EXPECT_EQ(m.L1->row(sel.first()), c.selectedAfter);
            // The editing area shows the moved phrase, and a replace writes into its new row.
            EXPECT_EQ(m.Label2->text(), c.after[c.selectedAfter]);
            EXPECT_EQ(m.Text2->text(), c.after[c.selectedAfter]);
            EXPECT_EQ(m.editIndex(), c.selectedAfter);
            EXPECT_TRUE(m.Frame1->isEnabled());
        }
        m.Unload();
    }
    // Up then down again gives the list back with the phrase in its place.
    server.reply("/program/commentloading.php", Blocks({"A", "B", "C"}));
    auto& m = manager("포장");
    m.L1->setCurrentRow(1);
    m.CMD_Click(Up);
    m.CMD_Click(Down);
    EXPECT_EQ(rows(m.L1), QStringList({"A", "B", "C"}));
    EXPECT_EQ(m.L1->currentRow(), 1);
}

TEST_F(PhraseTest, AddsReplacesAndDeletesWithTheirMessages)
{
    server.reply("/program/commentloading.php", Blocks({"A", "B"}));
    auto& m = manager("포장");

    // Only the exactly empty text is refused.
    m.CMD_Click(Add);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "빈 상용구는 추가가 불가능합니다!");
    EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::OK);
    m.L1->setCurrentRow(0);
    m.Text1->setPlainText("  ");
    m.CMD_Click(Add);
    m.Text1->setPlainText("A");
    m.CMD_Click(Add);
    EXPECT_EQ(rows(m.L1), QStringList({"A", "B", "  ", "A"}));
    EXPECT_EQ(m.L1->currentRow(), 0) << "the row selected before stays selected";
    EXPECT_EQ(m.Text1->toPlainText(), "");
    EXPECT_EQ(m.Label2->text(), "");
    EXPECT_EQ(m.Text2->text(), "");

    // Replace writes into the selected row and empties all three entries.
    m.L1->setCurrentRow(1);
    EXPECT_EQ(m.Label2->text(), "B");
    m.Text2->clear();
    m.CMD_Click(Replace);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "빈 상용구는 수정이 불가능합니다!");
    m.Text1->setPlainText("쓰던 글");
    m.Text2->setText("B2");
    m.CMD_Click(Replace);
    EXPECT_EQ(rows(m.L1), QStringList({"A", "B2", "  ", "A"}));
    EXPECT_EQ(m.Text1->toPlainText(), "");
    EXPECT_EQ(m.Label2->text(), "");

    // Delete asks first; No keeps the row.
    m.L1->setCurrentRow(3);
    answers = {platform::vbNo};
    m.L1_DblClick();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "상용구를 삭제하시겠습니까?");
    EXPECT_EQ(boxes.back().buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(rows(m.L1).size(), 4);
    answers = {platform::vbYes};
    m.L1_DblClick();
    EXPECT_EQ(rows(m.L1), QStringList({"A", "B2", "  "}));
    EXPECT_EQ(m.L1->selectedItems().size(), 0);
}

// After a delete nothing is being edited: "수정하기" writes into no other phrase and past no end.
TEST_F(PhraseTest, AReplaceAfterADeleteChangesNothing)
{
    for (int deleted : {0, 2}) {
        SCOPED_TRACE(deleted);
        server.reply("/program/commentloading.php", Blocks({"A", "B", "C"}));
        auto& m = manager("포장");
        m.L1->setCurrentRow(deleted);
        answers = {platform::vbYes};
        m.L1_DblClick();
        EXPECT_FALSE(m.Frame1->isEnabled());
        EXPECT_EQ(m.editIndex(), -1);
        m.Text2->setText("다른 글");
        m.CMD_Click(Replace);
        QStringList expected = {"A", "B", "C"};
        expected.removeAt(deleted);
        EXPECT_EQ(rows(m.L1), expected);
        m.Unload();
    }
}

// Only a list the staff changed in this opening goes back, whole; one that arrived wrong or short
// (a page without phrases, a list cut inside a complete reply), closed unchanged, is never written
// over the shop's.
TEST_F(PhraseTest, ClosingSendsTheListOnlyWhenItChanged)
{
    const auto select = [](frmComment& m, int row) { m.L1->setCurrentRow(row); };
    struct Case {
        const char* name;
        QString loaded;                            // the load's reply
        std::function<void(frmComment&)> edit;     // what the staff do before closing
        std::optional<QString> saved;              // the list sent; nothing when no save
    };
    const std::vector<Case> cases = {
        {"opened and closed", Blocks({"A", "B"}), [](frmComment&) {}, std::nullopt},
        {"a page without phrases, closed", "<html>점검 중</html>", [](frmComment&) {}, std::nullopt},
        {"a list cut short, closed", "<text>A</text><text>B", [](frmComment&) {}, std::nullopt},
        {"only selected", Blocks({"A", "B"}), [&](frmComment& m) { select(m, 1); }, std::nullopt},
        {"moved up and back down", Blocks({"A", "B"}),
         [&](frmComment& m) {
             select(m, 1);
             m.CMD_Click(Up);
             m.CMD_Click(Down);
         },
         std::nullopt},
        {"a phrase written over with its own text", Blocks({"A", "B"}),
         [&](frmComment& m) {
             select(m, 0);
             m.CMD_Click(Replace);
         },
         std::nullopt},
        {"added", Blocks({"A", "B"}),
         [](frmComment& m) {
             m.Text1->setPlainText("C");
             m.CMD_Click(Add);
         },
         "<text>A</text><text>B</text><text>C</text>"},
        {"replaced", Blocks({"A", "B"}),
         [&](frmComment& m) {
             select(m, 1);
             m.Text2->setText("B2");
             m.CMD_Click(Replace);
         },
         "<text>A</text><text>B2</text>"},
        {"deleted", Blocks({"A", "B"}),
         [&](frmComment& m) {
             select(m, 0);
             m.L1_DblClick();
         },
         "<text>B</text>"},
        {"moved up", Blocks({"A", "B"}),
         [&](frmComment& m) {
             select(m, 1);
             m.CMD_Click(Up);
         },
         "<text>B</text><text>A</text>"},
        {"moved down", Blocks({"A", "B"}),
         [&](frmComment& m) {
             select(m, 0);
             m.CMD_Click(Down);
         },
         "<text>B</text><text>A</text>"},
        {"every phrase deleted", Blocks({"A", "B"}),
         [&](frmComment& m) {
             for (int i = 0; i < 2; ++i) {
                 select(m, 0);
                 m.L1_DblClick();
             }
         },
         ""},
        {"a short list edited goes as the staff see it", "<text>A</text><text>B",
         [](frmComment& m) {
             m.Text1->setPlainText("C");
             m.CMD_Click(Add);
         },
         "<text>A</text><text>B</text><text>C</text>"},
    };
    server.reply("/program/commentsave.php", "ok");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        server.reply("/program/commentloading.php", c.loaded);
        boxes.clear();
        answers = {platform::vbYes, platform::vbYes};
        auto& m = manager("배달");
        c.edit(m);
        m.lblTerminate_Click();
        EXPECT_FALSE(m.isLoaded());
        ASSERT_EQ(saves(), c.saved ? 1 : 0);
        if (c.saved) {
            const auto save = server.last("/program/commentsave.php");
            EXPECT_EQ(save.form.value("selectText"), "배달");
            EXPECT_EQ(savedText(), *c.saved);
            EXPECT_TRUE(save.body.endsWith("&commentText=" + *c.saved));
        }
        // Only the delete's question: nothing to tell on a close.
        for (const auto& b : boxes) EXPECT_EQ(b.text, "상용구를 삭제하시겠습니까?");
    }
}

namespace {

// The two boxes of a close that could not save: what failed, then the question.
void ExpectAsked(const std::vector<platform::MsgBoxCall>& boxes)
{
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "error! 재시도해주세요.");
    EXPECT_EQ(boxes[1].text, "저장하지 않고 닫을까요?");
    EXPECT_EQ(boxes[1].buttons, platform::MsgButtons::YesNo);
}

const QString kUnsaved = QStringLiteral("frmComment→Form_Close ... 저장하지 않고 닫음:\r\n");

} // namespace

TEST_F(PhraseTest, AManagerWhoseLoadFailedSavesNothing)
{
    shortWait();
    server.reply("/program/commentsave.php", "ok");
    for (const Reply& failed : {Reply::Hang(), Reply(500, "error"), Reply::Close()}) {
        server.reply("/program/commentloading.php", failed);
        boxes.clear();
        auto& m = manager("포장");
        EXPECT_EQ(m.L1->count(), 0);
        m.lblTerminate_Click();
        EXPECT_FALSE(m.isLoaded());
        EXPECT_EQ(saves(), 0);
        EXPECT_TRUE(boxes.empty()) << "nothing was edited: nothing to tell";

        // An edited list cannot be saved either: the staff are told and asked.
        auto& edited = manager("포장");
        edited.Text1->setPlainText("새 문구");
        edited.CMD_Click(Add);
        answers = {platform::vbOK, platform::vbNo};
        edited.lblTerminate_Click();
        ExpectAsked(boxes);
        EXPECT_EQ(rows(edited.L1), QStringList({"새 문구"}));
        boxes.clear();
        answers = {platform::vbOK, platform::vbYes};
        edited.lblTerminate_Click();
        EXPECT_FALSE(edited.isLoaded());
        EXPECT_EQ(saves(), 0);
        ExpectAsked(boxes);
        EXPECT_TRUE(log().contains(kUnsaved + "포장: <text>새 문구</text>"));
    }
    // An empty category is an answer: its manager saves.
    server.reply("/program/commentloading.php", "");
    auto& m = manager("포장");
    m.Text1->setPlainText("첫 문구");
    m.CMD_Click(Add);
    m.lblTerminate_Click();
    EXPECT_EQ(savedText(), "<text>첫 문구</text>");
}

// A save at closing without an answer (a closed connection, an error page, a time-out, a reply cut
// short) is told and the staff asked: No keeps the window with its edits and a later close saves
// them; Yes closes and the log keeps the list that was not saved.
TEST_F(PhraseTest, ASaveWithoutAnAnswerAsksAndNoKeepsTheEdits)
{
    shortWait();
    server.reply("/program/commentloading.php", Blocks({"A"}));
    for (const Reply& failed : {Reply::Close(), Reply(500, "error"), Reply::Hang(), Reply::Drop("저장완료")}) {
        server.clearRequests();
        server.reply("/program/commentsave.php", failed);
        boxes.clear();
        auto& m = manager("포장");
        m.Text1->setPlainText("B");
        m.CMD_Click(Add);
        m.L1->setCurrentRow(0);
        m.Text1->setPlainText("쓰던 문구");
        answers = {platform::vbOK, platform::vbNo};
        EXPECT_FALSE(m.Close());
        ExpectAsked(boxes);
        ASSERT_TRUE(m.isLoaded());
        EXPECT_TRUE(m.isVisible());
        EXPECT_EQ(rows(m.L1), QStringList({"A", "B"}));
        EXPECT_EQ(m.Text1->toPlainText(), "쓰던 문구");
        EXPECT_EQ(m.Text2->text(), "A");
        EXPECT_EQ(saves(), 1);

        // A later close tries again: answered, it saves and closes.
        server.reply("/program/commentsave.php", "ok");
        boxes.clear();
        m.lblTerminate_Click();
        EXPECT_FALSE(m.isLoaded());
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(saves(), 2);
        EXPECT_EQ(savedText(), "<text>A</text><text>B</text>");
    }
    EXPECT_FALSE(log().contains(kUnsaved));

    for (const Reply& failed : {Reply::Close(), Reply(500, "error")}) {
        server.reply("/program/commentsave.php", failed);
        boxes.clear();
        auto& m = manager("배달");
        m.Text1->setPlainText("C");
        m.CMD_Click(Add);
        answers = {platform::vbOK, platform::vbYes};
        EXPECT_TRUE(m.Close());
        ExpectAsked(boxes);
        EXPECT_FALSE(m.isLoaded());
    }
    EXPECT_EQ(log().count(kUnsaved + "배달: <text>A</text><text>C</text>"), 2);
}

// At the end of the run the save is tried once; without an answer it is logged, nothing is asked,
// and the window closes.
TEST_F(PhraseTest, TheEndOfTheRunTriesTheSaveOnceAndAsksNothing)
{
    shortWait();
    server.reply("/program/commentloading.php", Blocks({"A"}));
    for (const Reply& failed : {Reply::Close(), Reply(500, "error")}) {
        server.clearRequests();
        server.reply("/program/commentsave.php", failed);
        boxes.clear();
        QFile::remove(lib_misc::LogFilePath(QString()));
        auto& m = manager("예약");
        m.Text1->setPlainText("B");
        m.CMD_Click(Add);
        EXPECT_TRUE(m.Close(platform::CloseCause::EndOfRun));
        EXPECT_FALSE(m.isLoaded());
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(saves(), 1);
        EXPECT_TRUE(log().contains(kUnsaved + "예약: <text>A</text><text>B</text>"));
    }
    // Answered, it is saved, and nothing is logged as lost.
    server.reply("/program/commentsave.php", "ok");
    QFile::remove(lib_misc::LogFilePath(QString()));
    auto& m = manager("예약");
    m.Text1->setPlainText("B");
    m.CMD_Click(Add);
    EXPECT_TRUE(m.Close(platform::CloseCause::EndOfRun));
    EXPECT_EQ(savedText(), "<text>A</text><text>B</text>");
    EXPECT_FALSE(log().contains(kUnsaved));
}

// The save waits for its reply while window events run: a second close, or a button, clicked
// meanwhile changes nothing and sends no second save.
TEST_F(PhraseTest, ClicksDuringTheSaveSendOneSave)
{
    server.reply("/program/commentloading.php", Blocks({"A", "B"}));
    auto clicked = std::make_shared<std::promise<void>>();
    std::shared_future<void> done = clicked->get_future().share();
    server.handle("/program/commentsave.php", [done](const fakeshop::Request&) {
        // Answers once the test has clicked (bounded, so a broken test cannot hang the server).
        done.wait_for(std::chrono::seconds(60));
        return Reply("ok");
    });
    auto& m = manager("포장");
    m.Text1->setPlainText("C");
    m.CMD_Click(Add);
    // What the window shows once the clicks made while the list goes out have run.
    std::optional<QStringList> listAfterClicks;
    QString chosenAfterClicks;
    QTimer::singleShot(0, &m, [&m, clicked, &listAfterClicks, &chosenAfterClicks] {
        m.L1->setCurrentRow(1);
        m.CMD_Click(Up);
        m.Text1->setPlainText("D");
        m.CMD_Click(Add);
        listAfterClicks = rows(m.L1);
        chosenAfterClicks = m.Label2->text();
        m.lblTerminate_Click();
        clicked->set_value();
    });
    m.lblTerminate_Click();
    EXPECT_FALSE(m.isLoaded());
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(savedText(), "<text>A</text><text>B</text><text>C</text>");
    // The row clicked was not chosen, nothing moved and nothing was added.
    ASSERT_TRUE(listAfterClicks.has_value());
    EXPECT_EQ(*listAfterClicks, QStringList({"A", "B", "C"}));
    EXPECT_EQ(chosenAfterClicks, QString());
}

TEST_F(PhraseTest, DisabledButtonsOnlyLogTheirClick)
{
    server.reply("/program/commentloading.php", Blocks({"A", "B"}));
    auto& m = manager("포장");
    m.L1->setCurrentRow(1);
    m.CMD[Up]->setEnabledFlag(false);
    m.CMD_Click(Up);
    EXPECT_EQ(rows(m.L1), QStringList({"A", "B"}));
    EXPECT_TRUE(mainLog().contains("frmComment→CMD_Click Disabled ... Quit"));
}

TEST_F(PhraseTest, TheKeysAndTheMouseSelectAsAClickDoes)
{
    server.reply("/program/commentloading.php", Blocks({"A", "B", "C"}));
    auto& m = manager("포장");
    m.L1->setFocus();
    m.L1->setCurrentRow(0);
    QTest::keyClick(m.L1, Qt::Key_Down);
    EXPECT_EQ(m.Label2->text(), "B");
    EXPECT_EQ(m.editIndex(), 1);
    const QRect r = m.L1->visualItemRect(m.L1->item(2));
    QTest::mouseClick(m.L1->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(m.Text2->text(), "C");
    EXPECT_EQ(m.editIndex(), 2);
    // A phrase with line breaks is edited whole.
    m.Text2->setText("줄1\r\n줄2");
    m.CMD_Click(Replace);
    EXPECT_EQ(m.L1->item(2)->text(), "줄1\r\n줄2");
    m.L1->setCurrentRow(0);
    m.L1->setCurrentRow(2);
    EXPECT_EQ(m.Text2->text(), "줄1\r\n줄2");
}
