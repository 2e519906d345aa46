#include "platform/Form.h"
#include "platform/Toggle.h"
#include "support/TestEnv.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using testenv::ProgramTest;

namespace {

// A window with one text box; it records the keys its preview sees and swallows F2.
class PreviewForm : public platform::Form {
public:
    PreviewForm() : platform::Form("PreviewForm") {}
    QLineEdit* box = nullptr;
    QStringList seen;
    bool Form_KeyPreview(QKeyEvent* e) override
    {
        seen << QKeySequence(e->key()).toString();
        return e->key() == Qt::Key_F2;
    }
protected:
    void createControls(platform::FormWindow* w) override
    {
        w->resize(200, 100);
        box = new QLineEdit(w);
        box->setGeometry(10, 10, 150, 30);
    }
    void controlsDestroyed() override { box = nullptr; }
    void Form_Unload() override { ++unloads; }
public:
    static inline int unloads = 0;
};

struct OtherForm : PreviewForm {};

} // namespace

using FormTest = ProgramTest;

TEST_F(FormTest, KeyPreviewSeesEveryKeyFirstAndCanSwallowIt)
{
    for (bool preview : {false, true}) {
        auto& f = platform::Forms::get<PreviewForm>();
        f.setKeyPreview(preview);
        f.Show();
        f.box->setFocus();
        QTest::keyClick(f.box, Qt::Key_A);
        QTest::keyClick(f.box, Qt::Key_F2);
        QTest::keyClick(f.box, Qt::Key_B);
        if (preview) {
            // Each key once, before the box; F2 never reaches the box, the letters do.
            EXPECT_EQ(f.seen, QStringList({"A", "F2", "B"}));
        } else {
            // Without preview the window sees only what the box leaves alone.
            EXPECT_EQ(f.seen, QStringList({"F2"}));
        }
        EXPECT_EQ(f.box->text(), QString("ab"));
        platform::Forms::clear();
    }
}

TEST_F(FormTest, KeyPreviewEndsWithTheWindowAndReturnsWithTheNextLoad)
{
    auto& f = platform::Forms::get<PreviewForm>();
    f.setKeyPreview(true);
    f.Show();
    f.Unload();
    auto& g = platform::Forms::get<OtherForm>();
    g.Show();
    g.box->setFocus();
    QTest::keyClick(g.box, Qt::Key_A);
    EXPECT_TRUE(f.seen.isEmpty());
    f.Show();
    f.box->setFocus();
    QTest::keyClick(f.box, Qt::Key_C);
    EXPECT_EQ(f.seen, QStringList({"C"}));
}

TEST_F(FormTest, APressOfAnyButtonOnTheFreeAreaDragsTheWindow)
{
    struct Row { Qt::MouseButton button; QPoint at; bool draggable; bool drags; };
    const Row rows[] = {
        {Qt::LeftButton, {180, 80}, true, true},   {Qt::RightButton, {180, 80}, true, true},
        {Qt::MiddleButton, {180, 80}, true, true}, {Qt::LeftButton, {20, 20}, true, false},   // on the box
        {Qt::RightButton, {20, 20}, true, false},  {Qt::LeftButton, {180, 80}, false, false}, // a window that stays put
    };
    auto& f = platform::Forms::get<PreviewForm>();
    f.Show();
    int drags = 0;
    platform::SetDragStartHandler([&](platform::FormWindow& w) {
        EXPECT_EQ(&w, f.window());
        ++drags;
    });
    for (const Row& r : rows) {
        drags = 0;
        f.window()->setDraggable(r.draggable);
        QTest::mousePress(f.window(), r.button, {}, r.at);
        QTest::mouseRelease(f.window(), r.button, {}, r.at);
        EXPECT_EQ(drags, r.drags ? 1 : 0) << int(r.button) << " at " << r.at.x() << "," << r.at.y();
    }
    platform::SetDragStartHandler({});
}

TEST_F(FormTest, RunEndsOnlyWhenAnUnloadLeavesNoWindowLoaded)
{
    int ends = 0;
    platform::Forms::setOnAllUnloaded([&] { ++ends; });
    auto& a = platform::Forms::get<PreviewForm>();
    auto& b = platform::Forms::get<OtherForm>();
    a.Show();
    // A hand-over: the next window shows before the first unloads.
    b.Show();
    a.Unload();
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 0);
    // Unloaded, then another shown in the same turn of events: still running.
    b.Unload();
    a.Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 0);
    a.Unload();
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
    platform::Forms::setOnAllUnloaded({});
}

// The end of the run: every window goes at once, while the application still exists, those
// already unloaded included; no unload handler runs any more.
TEST_F(FormTest, DestroyAllTakesEveryWindowAtOnceWithoutUnloading)
{
    auto& shown = platform::Forms::get<PreviewForm>();
    shown.Show();
    auto& unloaded = platform::Forms::get<OtherForm>();
    unloaded.Load();
    QPointer<QWidget> shownWindow = shown.window(), unloadedWindow = unloaded.window();
    QPointer<QLineEdit> box = shown.box;
    unloaded.Unload();   // its window waits for the event loop to be deleted
    ASSERT_TRUE(unloadedWindow);
    PreviewForm::unloads = 0;

    platform::Forms::destroyAll();
    EXPECT_FALSE(shownWindow);
    EXPECT_FALSE(unloadedWindow);
    EXPECT_FALSE(box);
    EXPECT_EQ(PreviewForm::unloads, 0);
    EXPECT_FALSE(platform::Forms::exists<PreviewForm>());
    EXPECT_FALSE(platform::Forms::anyLoaded());
    // The registry serves again afterwards.
    EXPECT_FALSE(platform::Forms::get<PreviewForm>().isLoaded());
    platform::Forms::clear();
}

TEST(Toggle, ClickFlipsAndReportsSettingFromCodeDoesNot)
{
    platform::Toggle t;
    t.resize(29, 29);
    QSignalSpy clicks(&t, &QAbstractButton::clicked);
    t.setValue(true);
    EXPECT_TRUE(t.value());
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(&t, Qt::LeftButton);
    EXPECT_FALSE(t.value());
    ASSERT_EQ(clicks.count(), 1);
    QTest::mouseClick(&t, Qt::LeftButton);
    EXPECT_TRUE(t.value());
    EXPECT_EQ(clicks.count(), 2);

    // Up picture while off, down picture while on.
    QPixmap up(29, 29), down(29, 29);
    up.fill(Qt::red);
    down.fill(Qt::blue);
    t.setPictures(up, down);
    EXPECT_EQ(t.grab().toImage().pixelColor(14, 14), QColor(Qt::blue));
    t.setValue(false);
    EXPECT_EQ(t.grab().toImage().pixelColor(14, 14), QColor(Qt::red));
}
