// The takeout grids' routines: column kinds, the colour scheme with its drawing switch, and the
// owner-drawn heading cells.
#include "ServedBoard.h"
#include "board/lib_Spread.h"
#include "platform/ImageList.h"
#include "platform/RunError.h"
#include "platform/SpreadGrid.h"
#include <QHeaderView>
#include <QImage>
#include <QPainter>

using platform::SpreadGrid;
using T = SpreadGrid::CellType;
using H = SpreadGrid::HAlign;

namespace {

// Solid fills of different colours let two pictures be told apart by comparing their pixels.
QPixmap Square(QColor c)
{
    QPixmap pm(16, 16);
    pm.fill(c);
    return pm;
}

// Counts the pixels of r whose red, green and blue each lie within tolerance of c. QRect's right
// and bottom are inclusive, hence <=: QRect(0, 0, 10, 30) covers x 0 to 9 and y 0 to 29, 300
// pixels. The rectangle must lie inside the image.
int CountPixels(const QImage& img, const QRect& r, QColor c, int tolerance = 0)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) <= tolerance && std::abs(p.green() - c.green()) <= tolerance &&
                std::abs(p.blue() - c.blue()) <= tolerance)
                ++n;
        }
    return n;
}

class GridTest : public boardtest::ServedBoardTest {};

} // namespace

TEST(SpreadColumnType, EveryKind)
{
    struct Case {
        int kind;
        T type;
        // nullopt matches only a format that has no horizontal alignment set, as expected for
        // kinds 14 to 17.
        std::optional<H> h;
        bool vCentred, wrap, thousands;
        int decimals;
    };
    const Case cases[] = {
        {0, T::Edit, H::Left, true, true, false, 0},         {1, T::Edit, H::Center, true, true, false, 0},
        {2, T::Edit, H::Right, true, true, false, 0},        {3, T::StaticText, H::Left, true, true, false, 0},
        {4, T::StaticText, H::Center, true, true, false, 0}, {5, T::StaticText, H::Right, true, true, false, 0},
        {6, T::Number, H::Left, true, false, false, 0},      {7, T::Number, H::Center, true, false, false, 0},
        {8, T::Number, H::Right, true, false, false, 0},     {9, T::Number, H::Center, true, false, true, 0},
        {10, T::Number, H::Right, true, false, true, 0},     {11, T::Number, H::Center, true, false, false, 0},
        {12, T::Number, H::Right, true, false, false, 0},    {13, T::Number, H::Right, true, false, false, 2},
        {14, T::CheckBox, std::nullopt, false, false, false, 0},
        {15, T::CheckBox, std::nullopt, false, false, false, 0},
        {16, T::Picture, std::nullopt, false, false, false, 0},
        {17, T::ComboBox, std::nullopt, false, false, false, 0},
        {18, T::Number, H::Right, true, false, true, 1},
    };
    platform::ImageList pictures;
    // Kind 15 uses picture 14, so the list needs all fourteen. Red rises by 10 each time (30 for
    // the third, 140 for the last), so a wrong pick shows up as a different image.
    for (int i = 1; i <= 14; ++i) pictures.add(Square(QColor(i * 10, 0, 0)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new grid for each kind, so no format carries over from the kind before.
        SpreadGrid g;
        g.setMaxCols(3);
        g.setMaxRows(5);
        // The cursor starts at row 4, column 1, away from the target column 2, so the checks below
        // can tell a kept row from a moved column.
        g.setRow(4);
        g.setCol(1);
        lib_Spread::SetSpreadColumnType(&g, 2, c.kind, "", &pictures);
        EXPECT_EQ(g.row(), 4);   // the current row is kept
        EXPECT_EQ(g.col(), 2);   // the current column is left at the column
        const auto f = g.columnFormat(2);
        EXPECT_EQ(f.type, c.type);
        EXPECT_EQ(f.hAlign, c.h);
        // A false vCentred accepts any vertical alignment other than Center.
        EXPECT_EQ(f.vAlign == SpreadGrid::VAlign::Center, c.vCentred);
        EXPECT_EQ(f.wrap, c.wrap);
        EXPECT_EQ(f.thousands, c.thousands);
        EXPECT_EQ(f.decimals, c.decimals);
        EXPECT_EQ(g.columnFormat(1).type, T::Edit);   // other columns untouched
    }

    // Check-box pictures: 1, 2, 3, 4 and 1, 14, 3, 3 of the list.
    SpreadGrid g;
    g.setMaxCols(2);
    lib_Spread::SetSpreadColumnType(&g, 1, 14, "", &pictures);
    lib_Spread::SetSpreadColumnType(&g, 2, 15, "", &pictures);
    // Indexed by check-box state: state 1 shows picture 2 for kind 14 but picture 14 for kind 15,
    // whose states 2 and 3 share picture 3.
    const int want14[] = {1, 2, 3, 4}, want15[] = {1, 14, 3, 3};
    for (int s = 0; s < 4; ++s) {
        // Compared as QImage, whose equality looks at the contents; QPixmap has no such operator.
        EXPECT_EQ(g.columnFormat(1).checkPictures[s].toImage(), pictures.image(want14[s]).toImage()) << s;
        EXPECT_EQ(g.columnFormat(2).checkPictures[s].toImage(), pictures.image(want15[s]).toImage()) << s;
    }
    EXPECT_TRUE(g.columnFormat(1).checkCentred);
    // Without the pictures the call fails to its caller, and the column is unchanged.
    platform::ImageList few;
    few.add(Square(Qt::red));
    EXPECT_THROW(lib_Spread::SetSpreadColumnType(&g, 1, 15, "", &few), platform::RunError);
    // Kind 4 is set without a picture list, so the error here comes from the missing grid alone.
    EXPECT_THROW(lib_Spread::SetSpreadColumnType(nullptr, 1, 4, ""), platform::RunError);
}

TEST(SpreadColumnType, ComboItemsAndUnknownKinds)
{
    SpreadGrid g;
    g.setMaxCols(3);
    lib_Spread::SetSpreadColumnType(&g, 1, 17, "");
    EXPECT_EQ(g.columnFormat(1).type, T::ComboBox);
    EXPECT_TRUE(g.columnFormat(1).comboItems.isEmpty());
    EXPECT_FALSE(g.columnFormat(1).comboEditable);
    // One string carries the items, separated by tabs.
    lib_Spread::SetSpreadColumnType(&g, 2, 17, "포장\t매장");
    EXPECT_EQ(g.columnFormat(2).comboItems, QStringList({"포장", "매장"}));

    // Starts from StaticText rather than a new column's Edit, so an unknown kind that reset the
    // column to the default would be noticed.
    lib_Spread::SetSpreadColumnType(&g, 3, 4, "");
    // The values just outside the known range 0 to 18.
    for (int kind : {19, -1}) {
        SCOPED_TRACE(kind);
        g.setRow(2);
        // Put back each round, because the previous call left the current column at 3.
        g.setCol(1);
        lib_Spread::SetSpreadColumnType(&g, 3, kind, "");
        EXPECT_EQ(g.col(), 3);
        EXPECT_EQ(g.row(), 2);
        EXPECT_EQ(g.columnFormat(3).type, T::StaticText);
    }
}

TEST_F(GridTest, ColourSchemeWithDrawingSuspendedAndRestored)
{
    // Starting with drawing off as well shows that the earlier state is restored, not that drawing
    // is simply switched on.
    for (bool drawing : {true, false}) {
        SCOPED_TRACE(drawing);
        SpreadGrid g;
        g.setMaxCols(2);
        g.setMaxRows(3);
        g.setReDraw(drawing);
        std::vector<bool> seen;
        // The hook outlives the call and holds references to g and seen, so it is cleared before
        // they go out of scope.
        lib_Spread::SetColourStepHookForTest([&](int) { seen.push_back(g.reDraw()); });
        lib_Spread::스프레드_색상초기화77(&g);
        lib_Spread::SetColourStepHookForTest({});
        EXPECT_EQ(seen, std::vector<bool>(3, false));   // every step ran with drawing off
        EXPECT_EQ(g.reDraw(), drawing);
        EXPECT_EQ(g.oddRowBack(), QColor(255, 255, 255));
        EXPECT_EQ(g.oddRowText(), QColor(0, 0, 0));
        EXPECT_EQ(g.evenRowBack(), QColor(251, 253, 255));
        EXPECT_EQ(g.evenRowText(), QColor(0, 0, 0));
        EXPECT_EQ(g.headerBack(), QColor(251, 253, 255));
        EXPECT_EQ(g.headerText(), QColor(112, 112, 112));
        // No colour was set on this cell itself; row 2 is even and takes the even-row background.
        EXPECT_EQ(g.cellBackColor(1, 2), QColor(251, 253, 255));
    }
    EXPECT_EQ(testenv::ReadLog("1"), "");
}

TEST_F(GridTest, AFailingColourStepIsLoggedAndDrawingComesBack)
{
    SpreadGrid g;
    g.setObjectName("SprR(0)");
    // The hook runs three times in a full pass, yet one call gets 5: the argument identifies a
    // step and is not a running count of calls.
    lib_Spread::SetColourStepHookForTest([](int step) {
        if (step == 5) throw platform::RunError(438, "Object doesn't support this property or method");
    });
    // The routine handles the error itself and writes it to the log; had it escaped, the test
    // would fail here.
    lib_Spread::스프레드_색상초기화77(&g);
    lib_Spread::SetColourStepHookForTest({});
    EXPECT_TRUE(g.reDraw());
    EXPECT_EQ(g.oddRowBack(), QColor(255, 255, 255));   // before the failure
    EXPECT_FALSE(g.headerBack().isValid());              // after it: not applied
    EXPECT_EQ(plainLog("1"), "e)Spread->스프레드_색상초기화77(SPR:=SprR(0))[0](438)Object doesn't support this property or "
                             "method\r\n");

    lib_Spread::스프레드_색상초기화77(nullptr);
    // Unlike SetSpreadColumnType, a null grid is logged here, not thrown, with nothing after
    // "SPR:=". The earlier failure is still in the log, so only its end is compared.
    EXPECT_TRUE(plainLog("1").endsWith("e)Spread->스프레드_색상초기화77(SPR:=)[0](91)Object variable not set\r\n"));
}

TEST_F(GridTest, HeadingCellsArePaintedBlueWithWhiteText)
{
    frmMain& b = load();
    b.SprL[0]->setCellText(1, 0, "상품명");
    b.SprL[0]->setCellText(2, 0, "");
    b.SprL[0]->setMaxRows(3);   // row headings show the row number
    const QColor blue(0, 141, 238);
    struct Case {
        const char* what;
        int col, row;
        bool painted, text;
    };
    const Case cases[] = {
        {"column heading with Korean text", 1, 0, true, true},
        {"empty heading", 2, 0, true, false},
        {"corner cell", 0, 0, true, false},
        {"row heading", 0, 3, true, true},
        {"a data cell", 1, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage img(120, 30, QImage::Format_RGB32);
        // Black is neither the heading's blue nor its white, so whatever is painted stands out.
        img.fill(Qt::black);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter p(&img);
            b.SprL_DrawItem(0, c.col, c.row, &p, QRect(10, 5, 100, 20));
        }
        const int blueCount = CountPixels(img, QRect(10, 5, 100, 20), blue);
        // The tolerance takes in the softened edges of the letters, channels from 195 up. The blue
        // background cannot count as white, since its red is 0.
        const int white = CountPixels(img, QRect(10, 5, 100, 20), QColor(255, 255, 255), 60);
        if (c.painted) {
            // The cell has 100 x 20 = 2000 pixels, so more than half must stay blue even with text
            // over it.
            EXPECT_GT(blueCount, 1000);
            EXPECT_EQ(white > 5, c.text) << white;
        } else {
            EXPECT_EQ(blueCount, 0);
        }
        // The strip left of the cell, x 0 to 9 over the full height of 30, must still be black.
        EXPECT_EQ(CountPixels(img, QRect(0, 0, 10, 30), QColor(0, 0, 0)), 300);   // nothing outside
    }

    // The grid itself asks for them: its heading row shows blue after a load, text in white.
    b.lblTitle_Click();
    b.lblTitle_Click();   // grids in front
    b.window()->show();
    // Grabbing the header makes the grid paint itself, which covers the path from its own painting
    // to the heading routine that the direct calls above bypass.
    const QImage head = b.SprR[0]->horizontalHeader()->grab().toImage();
    EXPECT_GT(CountPixels(head, head.rect(), blue), head.width() * head.height() / 2);
    EXPECT_GT(CountPixels(head, head.rect(), QColor(255, 255, 255), 60), 20);
}
