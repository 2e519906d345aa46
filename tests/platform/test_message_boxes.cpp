// Message boxes as staff meet them: Qt's own box (no test handler), its standard buttons in
// Korean whatever the machine's locale, and the button that Enter presses.
#include "core/CloseUnsaved.h"
#include "core/QtMessageLog.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"
#include "support/TestEnv.h"
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <deque>
#include <map>
#include <memory>
#include <functional>
#include <vector>

namespace {

// What a box showed: its text, the caption of each standard button as drawn (the mnemonic's
// marker dropped), and the caption of the button that is the default.
struct Seen {
    QString text;
    std::map<QMessageBox::StandardButton, QString> captions;
    QString defaultCaption;
    bool enterLeftItOpen = false;   // an Enter that pressed no button
};

// How a box is answered: Enter as the staff press it, or a click of one button.
struct Answer {
    enum Kind { Enter, Click } kind = Enter;
    QMessageBox::StandardButton button = QMessageBox::NoButton;
};

QString Drawn(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }

QMessageBox* OpenBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// Answers the real boxes that open from now on, in turn, and records what each showed. Each box
// is found from a timer that runs inside the box's own modal loop.
class RealBoxes {
public:
    explicit RealBoxes(std::deque<Answer> answers) : m_answers(std::move(answers)) { schedule(); }
    ~RealBoxes() { *m_alive = false; }
    std::vector<Seen> seen;

private:
    void schedule()
    {
        std::shared_ptr<bool> alive = m_alive;
        QTimer::singleShot(1, [this, alive] {
            if (*alive) look();
        });
    }
    void look()
    {
        QMessageBox* box = OpenBox();
        if (!box) {
            // Not open yet: asked again on the next turn of the loop the test is waiting in.
            if (!m_answers.empty()) schedule();
            return;
        }
        Seen s;
        s.text = box->text();
        for (QAbstractButton* b : box->buttons()) {
            s.captions[box->standardButton(b)] = Drawn(b->text());
            if (auto* pb = qobject_cast<QPushButton*>(b); pb && pb->isDefault()) s.defaultCaption = Drawn(pb->text());
        }
        const Answer a = m_answers.empty() ? Answer{} : m_answers.front();
        if (!m_answers.empty()) m_answers.pop_front();
        QPointer<QMessageBox> open(box);
        if (a.kind == Answer::Click) {
            if (QAbstractButton* b = box->button(a.button)) b->click();
        } else {
            // Enter goes where the keyboard's focus is in the box, as the staff's key does.
            QWidget* target = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(target, Qt::Key_Return);
        }
        if (open && open->isVisible()) {
            s.enterLeftItOpen = true;
            open->close();   // the test goes on; the record says what went wrong
        }
        seen.push_back(s);
        if (!m_answers.empty()) schedule();
    }

    std::deque<Answer> m_answers;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

void RemoveTranslators()
{
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

class MessageBoxTest : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The real box: the fixture's scripted answers stand aside for these tests (its own
        // TearDown clears the hook as after every test).
        platform::SetMsgBoxHandler({});
    }
    void TearDown() override
    {
        RemoveTranslators();
        lib_misc::LogQtMessages(false);
        ProgramTest::TearDown();
    }
};

} // namespace

TEST_F(MessageBoxTest, StandardButtonsReadKoreanAndEnterPressesTheDefault)
{
    ASSERT_TRUE(platform::LoadQtKorean());
    using SB = QMessageBox::StandardButton;
    struct Case {
        const char* name;
        std::function<int()> ask;
        std::map<SB, QString> captions;
        QString defaultCaption;
        int enter;   // what Enter answers
    };
    const Case cases[] = {
        {"a question whose yes drops typed work keeps on Enter",
         [] { return platform::AskDefaultNo(QStringLiteral("지울까요?")); },
         {{SB::Yes, "예(Y)"}, {SB::No, "아니요(N)"}}, "아니요(N)", platform::vbNo},
        {"any other question still sends on Enter",
         [] { return platform::MsgBox(QStringLiteral("보낼까요?"), platform::MsgButtons::YesNo); },
         {{SB::Yes, "예(Y)"}, {SB::No, "아니요(N)"}}, "예(Y)", platform::vbYes},
        {"a notice", [] { return platform::MsgBox(QStringLiteral("알림")); }, {{SB::Ok, "확인"}}, "확인", platform::vbOK},
        {"a choice to go on or cancel",
         [] { return platform::MsgBox(QStringLiteral("계속할까요?"), platform::MsgButtons::OKCancel); },
         {{SB::Ok, "확인"}, {SB::Cancel, "취소"}}, "확인", platform::vbOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RealBoxes answerer({Answer{}});
        const int answer = c.ask();
        ASSERT_EQ(answerer.seen.size(), 1u) << "no real box was shown";
        const Seen& s = answerer.seen[0];
        EXPECT_EQ(s.captions, c.captions);
        EXPECT_EQ(s.defaultCaption, c.defaultCaption);
        EXPECT_FALSE(s.enterLeftItOpen);
        EXPECT_EQ(answer, c.enter);
    }
}

TEST_F(MessageBoxTest, TheUnsavedCloseQuestionKeepsTheWindowOnEnterAndClosesOnYes)
{
    ASSERT_TRUE(platform::LoadQtKorean());
    {
        // The failure is told first (OK), then the question.
        RealBoxes answerer({Answer{}, Answer{}});
        EXPECT_FALSE(close_unsaved::CloseWithoutSaving("frmTest", platform::CloseCause::Staff, "저장 실패", "메모"));
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[0].text, "저장 실패");
        EXPECT_EQ(answerer.seen[1].text, "저장하지 않고 닫을까요?");
        EXPECT_EQ(answerer.seen[1].defaultCaption, "아니요(N)");
        EXPECT_EQ(log(), QString()) << "nothing was dropped";
    }
    {
        RealBoxes answerer({Answer{}, Answer{Answer::Click, QMessageBox::Yes}});
        EXPECT_TRUE(close_unsaved::CloseWithoutSaving("frmTest", platform::CloseCause::Staff, "저장 실패", "메모"));
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_TRUE(log().contains("frmTest→Form_Close ... 저장하지 않고 닫음:\r\n메모"));
    }
}

TEST_F(MessageBoxTest, WithoutTheTranslationFileTheStartLogsItAndButtonsStayEnglish)
{
    lib_misc::LogQtMessages(true);
    EXPECT_FALSE(platform::LoadQtKorean(path("no-translations")));
    EXPECT_TRUE(log().contains("no-translations/qtbase_ko.qm")) << log().toStdString();
    EXPECT_TRUE(log().contains("Qt critical")) << log().toStdString();

    RealBoxes answerer({Answer{}});
    EXPECT_EQ(platform::AskDefaultNo(QStringLiteral("지울까요?")), platform::vbNo);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].captions.at(QMessageBox::Yes), "Yes");
    EXPECT_EQ(answerer.seen[0].defaultCaption, "No");
}
