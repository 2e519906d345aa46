// Form_Activate comes from the platform, never from the window system: after a show of a window
// that was not shown, and when a modal window or a message box over a form closes.
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "support/TestEnv.h"
#include <QLineEdit>
#include <QStringList>
#include <functional>

namespace {

// The log shared by all forms here, in the order of activation. The tests compare the whole list,
// so an extra, missing or misplaced activation fails.
QStringList g_activations;

// A form that does nothing but log its own name when activated. Its window holds a single text
// box, enough for looking up a control by name.
class Recorded : public platform::Form {
public:
    explicit Recorded(const QString& name) : platform::Form(name) {}
protected:
    void createControls(platform::FormWindow* w) override
    {
        w->resize(200, 100);
        auto* box = new QLineEdit(w);
        // The object name is the key by which control() finds the box in the last test.
        box->setObjectName(QStringLiteral("txt메모"));
    }
    void Form_Activate() override { g_activations << formName(); }
};
// Each form is a type of its own because Forms::get picks the form by type.
struct Board : Recorded {
    Board() : Recorded(QStringLiteral("Board")) {}
};
struct Detail : Recorded {
    Detail() : Recorded(QStringLiteral("Detail")) {}
};
struct Picker : Recorded {
    Picker() : Recorded(QStringLiteral("Picker")) {}
};

// Forms are fetched anew on each use and no reference is kept, because the table test clears all
// forms between its rows.
Board& board() { return platform::Forms::get<Board>(); }
Detail& detail() { return platform::Forms::get<Detail>(); }
Picker& picker() { return platform::Forms::get<Picker>(); }

// Shows a form modally; while it is up, `inside` runs (the user's doing).
void Modal(platform::Form& f, std::function<void()> inside = {})
{
    // The handler takes the place of the modal loop: its return stands for the window closing. A
    // nested Modal replaces it with its own, so every modal show within `inside` must go through
    // Modal too.
    platform::SetShowModalHandler([inside](platform::Form&) {
        if (inside) inside();
    });
    platform::showModal(f);
    // Without this reset a later modal show would run this call's `inside` again.
    platform::SetShowModalHandler({});
}

void Box() { platform::MsgBox(QStringLiteral("확인")); }

} // namespace

class ActivationTest : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        // The base sets up first, so that nothing logged during its work is left in the list.
        ProgramTest::SetUp();
        g_activations.clear();
    }
};

TEST_F(ActivationTest, RaisedOnceOnTheRightForm)
{
    struct Case {
        const char* name;
        std::function<void()> before;   // activations here are not counted
        std::function<void()> action;
        QStringList expected;
    };
    // The expected names follow the nesting. For a modal over a modal child, Detail and Picker are
    // raised as they are shown, then Detail when Picker closes and Board when Detail closes, four
    // in all. A form that is only loaded, hidden or unloaded gets nothing when a box or a modal
    // child over it closes.
    const std::vector<Case> cases = {
        {"first show", {}, [] { board().Show(); }, {"Board"}},
        {"show of a shown form", [] { board().Show(); }, [] { board().Show(); }, {}},
        {"hidden, then shown again", [] { board().Show(); board().Hide(); }, [] { board().Show(); }, {"Board"}},
        {"unloaded, then shown again", [] { board().Show(); board().Unload(); }, [] { board().Show(); }, {"Board"}},
        {"modal child closing", [] { board().Show(); }, [] { Modal(detail()); }, {"Detail", "Board"}},
        {"modal child unloading itself", [] { board().Show(); }, [] { Modal(detail(), [] { detail().Unload(); }); },
         {"Detail", "Board"}},
        {"modal child that hides itself, shown again", [] { board().Show(); Modal(picker()); },
         [] { Modal(picker()); }, {"Picker", "Board"}},
        {"modal over a modal child", [] { board().Show(); },
         [] { Modal(detail(), [] { Modal(picker()); }); }, {"Detail", "Picker", "Detail", "Board"}},
        {"message box closing", [] { board().Show(); }, [] { Box(); }, {"Board"}},
        {"message box over a modal child", [] { board().Show(); }, [] { Modal(detail(), [] { Box(); }); },
         {"Detail", "Detail", "Board"}},
        {"message box, form never shown", [] { board().Load(); }, [] { Box(); }, {}},
        {"message box, form hidden", [] { board().Show(); board().Hide(); }, [] { Box(); }, {}},
        {"message box, form unloaded meanwhile", [] { board().Show(); },
         [] {
             // The form goes away while the box is still up, so at the moment of closing there is
             // no shown form left to activate.
             platform::SetMsgBoxHandler([](const platform::MsgBoxCall&) {
                 board().Unload();
                 return int(platform::vbOK);
             });
             Box();
         },
         {}},
        {"modal child of a form never shown", [] { board().Load(); }, [] { Modal(detail()); }, {"Detail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) c.before();
        g_activations.clear();
        c.action();
        EXPECT_EQ(g_activations, c.expected);
        // Each row must start without forms, or a Board still shown from the row before would turn
        // a first show into a repeated one.
        platform::Forms::clear();
        // Puts back the plain OK answer, since a row may have installed a handler that unloads
        // Board.
        platform::SetMsgBoxHandler([](const platform::MsgBoxCall&) { return int(platform::vbOK); });
    }
}

TEST_F(ActivationTest, FormsAreFoundByNameWithPlaceIconAndControls)
{
    // Looking up by name does not make a form; it is found only after board() has fetched it by
    // type.
    EXPECT_EQ(platform::Forms::find(QStringLiteral("Board")), nullptr);   // none made yet
    board().Show();
    board().window()->move(37, 52);
    board().window()->setWindowIcon(QIcon(QPixmap(16, 16)));
    platform::Form* f = platform::Forms::find(QStringLiteral("Board"));
    // Stops here on a mismatch because f is dereferenced below.
    ASSERT_EQ(f, &board());
    EXPECT_EQ(f->position(), QPoint(37, 52));
    EXPECT_FALSE(f->icon().isNull());
    ASSERT_NE(f->control<QLineEdit>(QStringLiteral("txt메모")), nullptr);
    EXPECT_EQ(f->control<QLineEdit>(QStringLiteral("txt없음")), nullptr);
    EXPECT_EQ(platform::Forms::find(QStringLiteral("board")), nullptr);   // the name as written
    // A form not loaded is found, with neither place nor controls.
    board().Unload();
    // Unloading takes the window and its controls but not the form itself: the same object is
    // found, its position falls back to a default point and the text box is gone.
    EXPECT_EQ(platform::Forms::find(QStringLiteral("Board")), &board());
    EXPECT_EQ(board().position(), QPoint());
    EXPECT_EQ(board().control<QLineEdit>(QStringLiteral("txt메모")), nullptr);
}
