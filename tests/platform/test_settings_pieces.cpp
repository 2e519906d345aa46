// The pieces the settings window takes from the platform: the slider, the open-file dialog with its
// test hook, topmost windows and the program's own file name.
#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "platform/ProgramFolder.h"
#include "platform/Slider.h"
#include "support/TestEnv.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

TEST(Slider, RaisesChangeForEveryNewPositionAndRefusesOnesOutsideItsRange)
{
    platform::Slider s;
    s.setRange(0, 100);
    s.setSmallChange(1);
    s.setLargeChange(5);
    ASSERT_TRUE(s.setPosition(100));
    // The spy starts after the move to 100, so its count covers only the moves below.
    QSignalSpy changes(&s, &platform::Slider::Change);

    EXPECT_TRUE(s.setPosition(40));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(s.setPosition(40));   // no change, no event
    EXPECT_EQ(changes.count(), 1);
    // -1 and 101 lie just past the two ends. A refused position is not clamped to the nearest end:
    // the slider stays at 40 and raises nothing.
    for (int bad : {-1, 101, 1000}) {
        EXPECT_FALSE(s.setPosition(bad)) << bad;
        EXPECT_EQ(s.position(), 40);
    }
    EXPECT_EQ(changes.count(), 1);

    // The keys move it by its small and large steps, each raising Change.
    s.show();
    QTest::keyClick(&s, Qt::Key_Right);
    EXPECT_EQ(s.position(), 41);
    // Page Up adds the large step, 41 + 5 = 46. With the one change counted before the keys, the
    // two key presses make three.
    QTest::keyClick(&s, Qt::Key_PageUp);
    EXPECT_EQ(s.position(), 46);
    EXPECT_EQ(changes.count(), 3);
}

TEST(FileDialog, FilterPairsBecomeTheDialogsOwnForm)
{
    // Semicolons between patterns become blanks inside the brackets; in the next case the two
    // pairs are joined with ";;". A text without a bar has no pattern and gives an empty filter.
    EXPECT_EQ(platform::DialogFilter("이미지파일|*.bmp;*.png;*.jpg"), QString("이미지파일 (*.bmp *.png *.jpg)"));
    EXPECT_EQ(platform::DialogFilter("Text|*.txt|All|*.*"), QString("Text (*.txt);;All (*.*)"));
    EXPECT_EQ(platform::DialogFilter(""), QString());
    EXPECT_EQ(platform::DialogFilter("no patterns"), QString());
}

class WindowPieces : public testenv::ProgramTest {};

namespace {
// The least a form needs to be shown: a window size, and a count of activations for the tests to
// compare.
struct Plain : platform::Form {
    Plain() : platform::Form(QStringLiteral("Plain")) {}
    int activations = 0;
protected:
    void createControls(platform::FormWindow* w) override { w->resize(120, 80); }
    void Form_Activate() override { ++activations; }
};
} // namespace

TEST_F(WindowPieces, TheDialogHookAnswersAndTheCoveredFormIsActivatedAgain)
{
    auto& f = platform::Forms::get<Plain>();
    f.Show();
    // Read after Show, so that activations from showing the form do not count.
    const int before = f.activations;
    std::vector<platform::FileDialogCall> calls;
    platform::SetFileDialogHandler([&](const platform::FileDialogCall& c) {
        calls.push_back(c);
        return QStringLiteral("/tmp/그림.png");
    });
    EXPECT_EQ(platform::OpenFileDialog(f.window(), "이미지파일|*.png", "고르기"), QString("/tmp/그림.png"));
    ASSERT_EQ(calls.size(), 1u);
    // The handler gets the filter as the caller wrote it, not the form DialogFilter makes of it.
    EXPECT_EQ(calls[0].filter, QString("이미지파일|*.png"));
    EXPECT_EQ(calls[0].title, QString("고르기"));
    EXPECT_EQ(f.activations, before + 1);
    // This handler also takes the place of the one that refers to calls, which is gone once the
    // test ends.
    platform::SetFileDialogHandler([](const platform::FileDialogCall&) { return QString(); });
    EXPECT_EQ(platform::OpenFileDialog(f.window(), "x|*.x"), QString());
}

TEST_F(WindowPieces, TopmostKeepsAShownWindowShownAndAWindowNotShownHidden)
{
    auto& f = platform::Forms::get<Plain>();
    f.Load();
    f.MakeTopmost();
    EXPECT_TRUE(f.isTopmost());
    EXPECT_FALSE(f.isVisible());
    f.Show();
    EXPECT_TRUE(f.isVisible());
    f.MakeTopmost();   // again: nothing changes
    EXPECT_TRUE(f.isTopmost());
    EXPECT_TRUE(f.isVisible());
    // Unloading ends the topmost state: the same form, shown again below, starts as an ordinary
    // window.
    f.Unload();

    // A window made topmost while it shows stays shown and gets no activation from it.
    f.Show();
    const int activations = f.activations;
    EXPECT_FALSE(f.isTopmost());
    // Qt hides a widget when its window flags change, so a form made topmost that way has to be
    // shown again, and that must not count as an activation.
    f.MakeTopmost();
    EXPECT_TRUE(f.isTopmost());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.activations, activations);
}

TEST_F(WindowPieces, TheProgramsOwnFileNameCanBeSetByTestsAndRestored)
{
    const QString real = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_EQ(platform::ProgramFileName(), real);
    platform::SetProgramFileName("라벤토.exe");
    EXPECT_EQ(platform::ProgramFileName(), QString("라벤토.exe"));
    // A null name brings back the real one. The name set above is held outside the test and would
    // otherwise stay for later callers.
    platform::SetProgramFileName(QString());
    EXPECT_EQ(platform::ProgramFileName(), real);
}
