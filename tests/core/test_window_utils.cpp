/*
 * Checks rounded window masks, the dimmed snapshot a picture box gets of what lies behind it, and
 * the heading painter that can be attached to a list and removed again. The mask tests probe
 * single points on either side of the curved corners. The dimming tests build a two-coloured
 * window with a box over both halves, run the dimming and read pixels back from the box's pixmap.
 * The heading tests compare a grabbed header pixel before, during and after the painter is
 * attached.
 */
#include "core/WindowUtils.h"
#include "core/StartUp.h"
#include "support/TestEnv.h"
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>
#include <memory>

using testenv::ProgramTest;

using WindowUtilsTest = ProgramTest;

TEST_F(WindowUtilsTest, FormRoundCutsTheCornersOfTheWholeWindow)
{
    QWidget w;
    w.resize(450, 515);
    lib_misc::FormRound(&w, 85);
    const QRegion m = w.mask();
    EXPECT_EQ(m.boundingRect(), QRect(0, 0, 450, 515));
    // Corners are cut by 85-pixel ellipses; the edges between them and the inside stay.
    for (QPoint p : {QPoint(0, 0), QPoint(449, 0), QPoint(0, 514), QPoint(449, 514), QPoint(10, 10), QPoint(439, 504)})
        EXPECT_FALSE(m.contains(p)) << p.x() << "," << p.y();
    // The ellipse's radius is 42.5, so x 43 is the first full pixel past the left curve on the top
    // edge and 406 (449 - 43) is its mirror on the right. On the diagonal, (10,10) lies about 46
    // from the ellipse's centre and is cut, while (20,20) lies about 32 from it and stays.
    for (QPoint p : {QPoint(225, 0), QPoint(0, 257), QPoint(449, 257), QPoint(225, 514), QPoint(20, 20), QPoint(225, 257),
                     QPoint(43, 0), QPoint(406, 0)})
        EXPECT_TRUE(m.contains(p)) << p.x() << "," << p.y();
}

TEST_F(WindowUtilsTest, RoundedRegionFollowsCornerSizeAndWindowSize)
{
    struct Case { int w, h, r; QPoint out, in; };
    // The row without rounding has no cut corner to probe, so its outside point is (-1,-1), which
    // lies beyond the full rectangle.
    const Case cases[] = {
        {100, 60, 20, {1, 1}, {10, 0}},      // the menu popups' corner size
        {100, 60, 0, {-1, -1}, {0, 0}},      // no rounding: the full rectangle
        {30, 30, 85, {1, 1}, {15, 0}},       // corner larger than the window: an ellipse
    };
    for (const auto& c : cases) {
        const QRegion r = lib_misc::RoundedRegion(c.w, c.h, c.r);
        EXPECT_EQ(r.boundingRect(), QRect(0, 0, c.w, c.h)) << c.r;
        EXPECT_FALSE(r.contains(c.out)) << c.r;
        EXPECT_TRUE(r.contains(c.in)) << c.r;
    }
    // The corner size is taken to the nearest whole number.
    QWidget w;
    w.resize(100, 60);
    lib_misc::FormRound(&w, 19.6);
    EXPECT_EQ(w.mask(), lib_misc::RoundedRegion(100, 60, 20));
}

TEST_F(WindowUtilsTest, FormRoundFailureIsLoggedAndReturns)
{
    // A null window must neither crash nor throw out of the call; the log line is the one trace of
    // the failure.
    lib_misc::FormRound(nullptr, 85);
    EXPECT_TRUE(log().contains("e)lib_misc->FormRound[Erl:=")) << log().toStdString();
}

namespace {

// A window painted in two colours, with a picture box over both.
struct DimScene {
    // Parent of the three widgets below and their owner, so the raw pointers stay valid exactly as
    // long as the scene.
    QWidget window;
    QWidget* left;
    QWidget* right;
    QLabel* box;
    DimScene()
    {
        window.resize(200, 100);
        left = new QWidget(&window);
        left->setGeometry(0, 0, 100, 100);
        right = new QWidget(&window);
        right->setGeometry(100, 0, 100, 100);
        paint(left, QColor(255, 255, 255));
        paint(right, QColor(100, 200, 50));
        // Created last, so it is stacked above both halves. It spans x 50 to 149 of the window,
        // which puts 50 of its columns over each colour.
        box = new QLabel(&window);
        box->setGeometry(50, 20, 100, 60);
        box->setStyleSheet("background: black");   // what the box shows is never copied
        window.show();
    }
    static void paint(QWidget* w, QColor c)
    {
        // Without this a plain child widget does not fill itself with its palette's window colour,
        // and the snapshot would miss it.
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
    }
    QColor at(int x, int y) const { return box->pixmap().toImage().pixelColor(x, y); }
};

} // namespace

TEST_F(WindowUtilsTest, DimBackgroundAndsTheOpenersPixelsWithTheMask)
{
    struct Case { const char* name; std::optional<QRgb> colour; QColor white, green; };
    // Expected values are a bitwise AND per channel. With 0x0F0FF0 the green half gives 100 & 15 =
    // 4, 200 & 15 = 8 and 50 & 240 = 48. Colour 0 must act like no colour given, not turn the
    // picture black.
    const Case cases[] = {
        {"no colour", std::nullopt, QColor(128, 128, 128), QColor(0, 128, 0)},
        {"colour 0", QRgb(0), QColor(128, 128, 128), QColor(0, 128, 0)},
        {"own colour", QRgb(0x0F0FF0), QColor(15, 15, 240), QColor(4, 8, 48)},
    };
    for (const auto& c : cases) {
        DimScene s;
        if (c.colour) lib_Transparent::DimBackground(s.box, *c.colour);
        else lib_Transparent::DimBackground(s.box);
        EXPECT_TRUE(s.box->isVisible()) << c.name;
        ASSERT_EQ(s.box->pixmap().deviceIndependentSize().toSize(), QSize(100, 60)) << c.name;
        // Box starts at x 50: its columns 0..49 lie over white, 50..99 over the green.
        EXPECT_EQ(s.at(10, 30), c.white) << c.name;
        EXPECT_EQ(s.at(49, 0), c.white) << c.name;
        EXPECT_EQ(s.at(50, 0), c.green) << c.name;
        EXPECT_EQ(s.at(99, 59), c.green) << c.name;
    }
    // With 128 in a channel of the mask, its top bit alone decides: 127 becomes 0 and 128 stays
    // 128.
    EXPECT_EQ(lib_Transparent::DimPixel(qRgb(100, 200, 50), lib_Transparent::DefaultDimColour), qRgb(0, 128, 0));
    EXPECT_EQ(lib_Transparent::DimPixel(qRgb(255, 255, 255), lib_Transparent::DefaultDimColour), qRgb(128, 128, 128));
    EXPECT_EQ(lib_Transparent::DimPixel(qRgb(127, 128, 0), lib_Transparent::DefaultDimColour), qRgb(0, 128, 0));
}

TEST_F(WindowUtilsTest, DimBackgroundTakesAFreshSnapshotEachTime)
{
    DimScene s;
    lib_Transparent::DimBackground(s.box);
    DimScene::paint(s.left, QColor(0, 0, 255));
    lib_Transparent::DimBackground(s.box);
    // Blue 255 is dimmed to 128 while red and green stay 0. Had the first snapshot been kept, this
    // pixel would still be the grey of the white half.
    EXPECT_EQ(s.at(10, 30), QColor(0, 0, 128));
    lib_Transparent::DimBackground(nullptr);   // nothing to fill: nothing happens
}

namespace {
// Samples a point 3 pixels in from the first heading's left and top edges. The grab renders the
// header anew, so a change of painter shows without waiting for a paint event.
QColor headingPixel(QTreeWidget& list)
{
    QHeaderView* h = list.header();
    const int x = h->sectionViewportPosition(0) + 3;
    return h->viewport()->grab().toImage().pixelColor(x, 3);
}
} // namespace

TEST_F(WindowUtilsTest, SubclassedListDrawsHeadingsInTheHeadingColourUntilRemoved)
{
    QTreeWidget list;
    list.setHeaderLabels({"번호", "이름"});
    list.resize(300, 200);
    list.show();
    const QColor plain = headingPixel(list);
    // If the style already drew headings in this colour, the comparison after subclassing would
    // prove nothing.
    ASSERT_NE(plain, lib_ListView::HeadingColour());

    ASSERT_TRUE(lib_ListView::SubclassListView(&list));
    EXPECT_TRUE(lib_ListView::SubclassListView(&list));   // twice keeps one
    EXPECT_EQ(list.header()->findChildren<lib_ListView::ListViewSubclassProc*>().size(), 1);
    EXPECT_TRUE(lib_ListView::IsSubclassed(&list));
    EXPECT_EQ(headingPixel(list), lib_ListView::HeadingColour());

    EXPECT_TRUE(lib_ListView::UnsubclassListView(&list));
    EXPECT_FALSE(lib_ListView::UnsubclassListView(&list));
    EXPECT_FALSE(lib_ListView::IsSubclassed(&list));
    EXPECT_EQ(headingPixel(list), plain);
    EXPECT_FALSE(lib_ListView::SubclassListView(nullptr));
}

TEST_F(WindowUtilsTest, SubclassGoesWithTheList)
{
    auto list = std::make_unique<QTreeWidget>();
    list->setHeaderLabels({"a"});
    ASSERT_TRUE(lib_ListView::SubclassListView(list.get()));
    // A QPointer turns null when its object is destroyed, so it can be asked after the list and
    // its header are gone.
    QPointer<lib_ListView::ListViewSubclassProc> proc =
        list->header()->findChild<lib_ListView::ListViewSubclassProc*>();
    ASSERT_TRUE(proc);
    list.reset();
    EXPECT_TRUE(proc.isNull());
}

TEST_F(WindowUtilsTest, DimBackgroundNeverCopiesAnotherWindowInFront)
{
    DimScene s;
    s.window.move(100, 100);
    // Another window over the same place of the screen, in front and active.
    QWidget other;
    other.setGeometry(s.window.geometry());
    DimScene::paint(&other, QColor(255, 0, 0));
    other.show();
    other.raise();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    // A copy taken from the screen would pick up the red window here and give (128, 0, 0) at both
    // points.
    lib_Transparent::DimBackground(s.box);
    // Only the box's own window is in the snapshot: white and green dimmed, no red.
    EXPECT_EQ(s.at(10, 30), QColor(128, 128, 128));
    EXPECT_EQ(s.at(60, 30), QColor(0, 128, 0));
}
