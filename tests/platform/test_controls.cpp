// The controls that stand in for the original's panel buttons, report lists, grids, date pickers
// and image lists.
#include "platform/Clock.h"
#include "platform/DatePicker.h"
#include "platform/ImageList.h"
#include "platform/ListView.h"
#include <QScrollBar>
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "platform/RunError.h"
#include "platform/ShownText.h"
#include "platform/SpreadGrid.h"
#include <QCalendarWidget>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <gtest/gtest.h>
#include "support/QtPrinters.h"

using platform::ListView;
using platform::PanelButton;

TEST(PanelButton, KeepsItsCaptionExactly)
{
    PanelButton b;
    const QString caption = QStringLiteral("포  장\r\n( 12 )");
    b.setCaption(caption);
    EXPECT_EQ(b.caption(), caption);
}

TEST(PanelButton, PressedLookOnlyWhileEnabledAndPressed)
{
    struct Case {
        const char* name;
        bool enabled;
        QPoint releaseAt;
        PanelButton::Bevel whilePressed;
        int clicks;
    };
    const Case cases[] = {
        {"enabled, released on it", true, {10, 10}, PanelButton::Bevel::Flat, 1},
        {"enabled, released outside", true, {200, 200}, PanelButton::Bevel::Flat, 0},
        // A disabled button gets no pressed look; the click still reaches its owner, who checks
        // the flag.
        {"disabled", false, {10, 10}, PanelButton::Bevel::Raised, 1},
    };
    for (const auto& c : cases) {
        PanelButton b;
        b.resize(80, 55);
        b.setEnabledFlag(c.enabled);
        QSignalSpy down(&b, &PanelButton::mouseDown), up(&b, &PanelButton::mouseUp), clicked(&b, &PanelButton::clicked);
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(b.bevel(), c.whilePressed) << c.name;
        QTest::mouseRelease(&b, Qt::LeftButton, {}, c.releaseAt);
        EXPECT_EQ(b.bevel(), PanelButton::Bevel::Raised) << c.name;
        EXPECT_EQ(down.count(), 1) << c.name;
        EXPECT_EQ(up.count(), 1) << c.name;
        EXPECT_EQ(clicked.count(), c.clicks) << c.name;
    }
}

TEST(PanelButton, AFlatPanelStaysFlatAfterAClick)
{
    PanelButton b;
    b.resize(80, 55);
    b.setBevel(PanelButton::Bevel::Flat);
    QSignalSpy clicked(&b, &PanelButton::clicked);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(b.bevel(), PanelButton::Bevel::Flat);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(PanelButton, ADisabledButtonDrawsItsCaptionGreyed)
{
    // Side by side, with and without a face picture: the same caption, the enabled one in its own
    // colour, the disabled one grey and nowhere in the caption's colour.
    QPixmap face(120, 50);
    face.fill(QColor(40, 90, 160));
    for (const bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture ? "with a face picture" : "plain");
        QWidget row;
        row.resize(250, 50);
        PanelButton on(&row), off(&row);
        for (PanelButton* b : {&on, &off}) {
            b->setCaption(QStringLiteral("저장"));
            b->setForeColor(QColor(0, 0, 0));
            b->setFont(QFont(QStringLiteral("Sans"), 14, QFont::Bold));
            b->resize(120, 50);
            if (withPicture) b->setPicture(face);
        }
        off.move(125, 0);
        off.setEnabledFlag(false);
        const QImage img = row.grab().toImage();
        const auto count = [&](const QRect& r, const QColor& c) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) n += QColor(img.pixel(x, y)) == c;
            return n;
        };
        const QRect left = on.geometry().adjusted(3, 3, -3, -3), right = off.geometry().adjusted(3, 3, -3, -3);
        EXPECT_GT(count(left, QColor(0, 0, 0)), 20);
        EXPECT_EQ(count(right, QColor(0, 0, 0)), 0);
        EXPECT_GT(count(right, PanelButton::disabledCaptionColour()), 20);
        EXPECT_EQ(count(left, PanelButton::disabledCaptionColour()), 0);
        // Enabled again, it looks as its twin does.
        off.setEnabledFlag(true);
        EXPECT_EQ(off.grab().toImage(), on.grab().toImage());
    }
}

TEST(PanelButton, PaintsItsBackColour)
{
    PanelButton b;
    b.resize(75, 55);
    b.setBackColor(QColor(255, 213, 0));
    const QImage img = b.grab().toImage();
    EXPECT_EQ(QColor(img.pixel(5, 50)), QColor(255, 213, 0));
}

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lv.resize(400, 300);
        lv.addColumn("NO", 0, ListView::Align::Center);   // the first column stays left
        lv.addColumn("주소", 120, ListView::Align::Right);
        lv.addColumn("수량", 60, ListView::Align::Center);
        lv.addColumn("요청", 90, ListView::Align::Left);
        lv.addColumn("Odd", 0, ListView::Align::Left);
    }
    ListView lv;
};

TEST_F(ListViewTest, ColumnsKeepHeadingsWidthsAndAlignments)
{
    ASSERT_EQ(lv.columnCount(), 5);
    const struct { int w; ListView::Align a; Qt::Alignment qt; } want[] = {
        {0, ListView::Align::Left, Qt::AlignLeft},   {120, ListView::Align::Right, Qt::AlignRight},
        {60, ListView::Align::Center, Qt::AlignHCenter}, {90, ListView::Align::Left, Qt::AlignLeft},
        {0, ListView::Align::Left, Qt::AlignLeft},
    };
    const int row = lv.addRow("17");
    for (int c = 0; c < 5; ++c) {
        lv.setCell(row, c, QStringLiteral("x"));
        EXPECT_EQ(lv.columnWidthPx(c), want[c].w) << c;
        EXPECT_EQ(lv.columnAlign(c), want[c].a) << c;
        const auto itemAlign = Qt::Alignment(lv.model()->index(row, c).data(Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(itemAlign & Qt::AlignHorizontal_Mask, want[c].qt) << "cell " << c;
        const auto headAlign = Qt::Alignment(lv.model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(headAlign & Qt::AlignHorizontal_Mask, want[c].qt) << "heading " << c;
    }
    EXPECT_FALSE(lv.header()->isSectionHidden(0));   // a zero-width column is still there
    EXPECT_EQ(lv.cell(row, 0), "x");
    EXPECT_EQ(lv.cell(row, 9), "");                   // past the last column: empty, no crash
    EXPECT_EQ(lv.cell(5, 1), "");
}

TEST_F(ListViewTest, RowsTakeTheFixedHeight)
{
    lv.setRowHeight(32);
    lv.addRow("1");
    lv.addRow("2");
    lv.show();
    QApplication::processEvents();
    EXPECT_EQ(lv.visualRect(lv.model()->index(0, 1)).height(), 32);
    EXPECT_EQ(lv.visualRect(lv.model()->index(1, 1)).top(), lv.visualRect(lv.model()->index(0, 1)).top() + 32);
}

TEST_F(ListViewTest, SelectionAndBorder)
{
    EXPECT_EQ(lv.selectedRow(), -1);
    lv.addRow("1");
    lv.addRow("2");
    lv.selectRow(1);
    EXPECT_EQ(lv.selectedRow(), 1);
    lv.setBorder(false);
    EXPECT_FALSE(lv.hasBorder());
}

TEST_F(ListViewTest, RebuildKeepsThePickedRowByItsNumberAndTheScrollPosition)
{
    struct Case {
        const char* what;
        QStringList before;    // column 0 of each row before the rebuild
        int picked;            // -1: nothing picked
        QStringList after;
        int want;              // the row selected after the rebuild, -1 none
    };
    const Case cases[] = {
        {"a row added above", {"5", "6", "7"}, 2, {"4", "5", "6", "7"}, 3},
        {"the same rows", {"5", "6", "7"}, 1, {"5", "6", "7"}, 1},
        {"the picked order left", {"5", "6", "7"}, 1, {"5", "7"}, -1},
        {"nothing picked stays nothing", {"5", "6"}, -1, {"5", "6"}, -1},
        {"the second row of an order", {"5", "6", "6", "6"}, 2, {"4", "6", "6", "6"}, 2},
        {"an order with fewer rows now", {"6", "6", "6"}, 2, {"3", "6"}, 1},
        {"an empty list now", {"5"}, 0, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lv.clearRows();
        for (const QString& k : c.before) lv.addRowCells({k});
        if (c.picked >= 0) lv.selectRow(c.picked);
        {
            const ListView::KeepSelection keep(&lv);
            lv.clearRows();
            for (const QString& k : c.after) lv.addRowCells({k});
        }
        EXPECT_EQ(lv.selectedRow(), c.want);
        EXPECT_EQ(lv.selectionModel()->selectedRows().size(), c.want >= 0 ? 1 : 0);
    }

    // A long list scrolled down stays scrolled where it was, even with the picked row elsewhere.
    lv.setRowHeight(20);
    lv.show();
    lv.clearRows();
    for (int i = 0; i < 100; ++i) lv.addRowCells({QString::number(1000 + i)});
    lv.selectRow(2);
    QApplication::processEvents();
    lv.verticalScrollBar()->setValue(lv.verticalScrollBar()->maximum() / 2);
    const int scrolled = lv.verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    {
        const ListView::KeepSelection keep(&lv);
        lv.clearRows();
        for (int i = 0; i < 101; ++i) lv.addRowCells({QString::number(999 + i)});
    }
    EXPECT_EQ(lv.selectedRow(), 3);
    EXPECT_EQ(lv.verticalScrollBar()->value(), scrolled);
}

TEST_F(ListViewTest, OneResetRebuildKeepsThePickByNumberAndTheScrollPosition)
{
    // setRows replaces every row in one reset, sorted while the list sorts; the pick follows its
    // order number to the row's new place and the scroll position stays.
    struct Case {
        const char* what;
        int sortColumn;
        QList<QStringList> before;
        int picked;
        QList<QStringList> after;
        int want;
    };
    const Case cases[] = {
        {"moved down by new rows", -1, {{"5"}, {"6"}}, 1, {{"3"}, {"4"}, {"5"}, {"6"}}, 3},
        {"second row of the order", -1, {{"5"}, {"6", "a"}, {"6", "b"}}, 2, {{"6", "a"}, {"6", "b"}}, 1},
        {"gone", -1, {{"5"}, {"6"}}, 0, {{"6"}}, -1},
        {"sorted into place", 1, {{"7", "b"}, {"8", "c"}}, 0, {{"8", "c"}, {"9", "a"}, {"7", "b"}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lv.setSortColumn(-1);
        lv.setRows(c.before);
        lv.setSortColumn(c.sortColumn);
        if (c.picked >= 0) lv.selectRow(c.picked);
        {
            const ListView::KeepSelection keep(&lv);
            lv.setRows(c.after);
        }
        EXPECT_EQ(lv.rowCount(), int(c.after.size()));
        EXPECT_EQ(lv.selectedRow(), c.want);
    }
    lv.setSortColumn(-1);

    lv.setRowHeight(20);
    lv.show();
    QList<QStringList> rows;
    for (int i = 0; i < 200; ++i) rows.append({QString::number(1000 + i)});
    lv.setRows(rows);
    lv.selectRow(150);
    QApplication::processEvents();
    lv.verticalScrollBar()->setValue(lv.verticalScrollBar()->maximum() / 3);
    const int scrolled = lv.verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    rows.prepend({QStringLiteral("999")});
    {
        const ListView::KeepSelection keep(&lv);
        lv.setRows(rows);
    }
    EXPECT_EQ(lv.selectedRow(), 151);
    EXPECT_EQ(lv.cell(151, 0), "1150");
    EXPECT_EQ(lv.verticalScrollBar()->value(), scrolled);
}

TEST_F(ListViewTest, ARebuildReachesTheViewAsOneReset)
{
    // Emptied, filled row by row, marked and given a look inside OneReset: the view hears one
    // reset and nothing else, and the pick kept around it comes back by number.
    lv.setRows({{"5"}, {"6"}, {"7"}});
    lv.selectRow(1);
    QSignalSpy resets(lv.model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(lv.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(lv.model(), &QAbstractItemModel::dataChanged);
    {
        const ListView::KeepSelection keep(&lv);
        const ListView::OneReset once(&lv);
        lv.clearRows();
        for (const char* k : {"4", "5", "6", "7"}) lv.addRowCells({k});
        lv.addRowsCells({{"8"}, {"9"}});
        lv.setCellBold(0, 0, true);
        lv.setRowLook([](const QStringList&, int) { return ListView::CellLook{QColor(1, 2, 3), {}, false}; });
        EXPECT_EQ(resets.count(), 0);   // not before the rebuild is over
    }
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(lv.rowCount(), 6);
    EXPECT_EQ(lv.selectedRow(), 2);
    EXPECT_TRUE(lv.cellBold(0, 0));
    EXPECT_EQ(lv.cellForeColor(5, 0), QColor(1, 2, 3));
}

TEST_F(ListViewTest, ColoursAndBoldComeFromTheRowsOwnMarks)
{
    // A look by kind (column 3 "main": blue and bold) and stripe (column 4 "Odd": yellow band, grey
    // text), worked out per row; a mark set on one cell goes before it until the rows are replaced.
    const QColor blue(0, 0, 255), yellow(255, 255, 224), grey(80, 80, 80), band(247, 251, 255);
    lv.setRowLook([&](const QStringList& cells, int col) {
        ListView::CellLook look;
        const bool odd = cells.value(4) == "Odd";
        look.back = odd ? yellow : band;
        if (col == 2) look.text = grey;
        if (cells.value(3) == "main") {
            if (col == 0) look.text = blue;
            look.bold = col <= 1;
        }
        return look;
    });
    lv.setRows({{"1", "a", "", "main", "Odd"}, {"1", "b", "", "sub", "Odd"}, {"2", "c", "", "main", ""}});
    lv.setCellForeColor(1, 1, QColor(255, 0, 0));
    lv.setCellBold(0, 1, false);
    lv.setCellForeColor(2, 2, QColor());   // the list's own colour over the look's grey
    struct Cell {
        int row, col;
        QColor text, back;
        bool bold;
    };
    const Cell cells[] = {
        {0, 0, blue, yellow, true},  {0, 1, {}, yellow, false},           {0, 2, grey, yellow, false},
        {1, 0, {}, yellow, false},   {1, 1, QColor(255, 0, 0), yellow, false}, {1, 2, grey, yellow, false},
        {2, 0, blue, band, true},    {2, 1, {}, band, true},               {2, 2, {}, band, false},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " col " << c.col);
        EXPECT_EQ(lv.cellForeColor(c.row, c.col), c.text);
        EXPECT_EQ(lv.cellBackColor(c.row, c.col), c.back);
        EXPECT_EQ(lv.cellBold(c.row, c.col), c.bold);
        // What the view is given to paint.
        const QModelIndex i = lv.model()->index(c.row, c.col);
        const QVariant fore = i.data(Qt::ForegroundRole), back = i.data(Qt::BackgroundRole);
        EXPECT_EQ(fore.isValid() ? fore.value<QBrush>().color() : QColor(), c.text);
        EXPECT_EQ(back.isValid() ? back.value<QBrush>().color() : QColor(), c.back);
        const QVariant font = i.data(Qt::FontRole);
        EXPECT_EQ(font.isValid() && font.value<QFont>().bold(), c.bold);
    }

    // Painted: the band behind a row and the blue of a main row's number.
    lv.setColumnWidthPx(0, 40);
    lv.show();
    QApplication::processEvents();
    const QImage img = lv.viewport()->grab().toImage();
    const QRect first = lv.visualRect(lv.model()->index(0, 1));
    EXPECT_EQ(QColor(img.pixel(first.right() - 2, first.top() + 1)), yellow);
    const QRect third = lv.visualRect(lv.model()->index(2, 1));
    EXPECT_EQ(QColor(img.pixel(third.right() - 2, third.top() + 1)), band);

    // A rebuild drops the marks of single cells; the look follows the new rows' own kinds.
    lv.setRows({{"3", "d", "", "sub", ""}, {"1", "b", "", "main", "Odd"}});
    EXPECT_EQ(lv.cellForeColor(1, 1), QColor());
    EXPECT_TRUE(lv.cellBold(1, 1));
    EXPECT_FALSE(lv.cellBold(0, 0));
    EXPECT_EQ(lv.cellBackColor(0, 0), band);
}

TEST_F(ListViewTest, NoRowIsCurrentUntilTheStaffPick)
{
    // A fresh list, a list rebuilt without a pick and a list that takes the focus show no row as
    // current (no current-item frame on the first row); a click makes its row current.
    lv.show();
    for (int i = 0; i < 3; ++i) lv.addRowCells({QString::number(10 + i)});
    QApplication::processEvents();
    EXPECT_FALSE(lv.currentIndex().isValid());
    {
        const ListView::KeepSelection keep(&lv);
        lv.clearRows();
        for (int i = 0; i < 3; ++i) lv.addRowCells({QString::number(20 + i)});
    }
    EXPECT_FALSE(lv.currentIndex().isValid());
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&lv, &focus);
    EXPECT_FALSE(lv.currentIndex().isValid());
    EXPECT_EQ(lv.selectedRow(), -1);

    lv.selectRow(1);
    QApplication::sendEvent(&lv, &focus);
    EXPECT_EQ(lv.currentIndex().row(), 1);
    EXPECT_EQ(lv.selectedRow(), 1);
}

TEST(SpreadGrid, CellsHeadersAndTabStop)
{
    platform::SpreadGrid g;
    g.setMaxCols(3);
    g.setMaxRows(2);
    g.setTabStop(false);
    EXPECT_FALSE(g.tabStop());
    g.setCellText(1, 0, "상품명");
    g.setCellText(2, 2, "3");
    EXPECT_EQ(g.cellText(1, 0), "상품명");
    EXPECT_EQ(g.cellText(2, 2), "3");
    EXPECT_EQ(g.cellText(3, 1), "");
    EXPECT_EQ(g.cellText(9, 9), "");   // outside the grid: empty
}

TEST(ShownText, LongValuesAreCutShortForTheScreenOnly)
{
    using platform::kMaxShownChars;
    const QString limit(kMaxShownChars, QLatin1Char('a'));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8D\x9C");   // one character, two code units
    const QString splitPair = QString(kMaxShownChars - 1, QLatin1Char('a')) + emoji;
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"김치찌개", "김치찌개"},
        {limit, limit},
        {limit + "b", limit + QChar(0x2026)},
        // The cut never leaves half of a character behind.
        {splitPair, QString(kMaxShownChars - 1, QLatin1Char('a')) + QChar(0x2026)},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(platform::ShownText(in), out) << in.size();
}

TEST(ShownText, AListAndAGridKeepAMegabyteValueWholeButLayOutOnlyItsShownPart)
{
    const QString huge(1024 * 1024, QLatin1Char('x'));
    const QString shortText(100, QLatin1Char('x'));
    ListView lv;
    lv.resize(400, 300);
    lv.addColumn("메모", 120);
    lv.addRowCells({shortText});
    lv.addRowCells({huge});
    platform::SpreadGrid g;
    g.resize(400, 300);
    g.setMaxCols(1);
    g.setMaxRows(2);
    g.setCellText(1, 1, shortText);
    g.setCellText(1, 2, huge);
    EXPECT_EQ(lv.cell(1, 0), huge);
    EXPECT_EQ(g.cellText(1, 2), huge);

    // The width a cell asks for grows with its text only up to the shown part.
    auto width = [](QAbstractItemView& view, const QModelIndex& index) {
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.font = view.font();
        return view.itemDelegate()->sizeHint(option, index).width();
    };
    const int listShort = width(lv, lv.model()->index(0, 0)), listHuge = width(lv, lv.model()->index(1, 0));
    const int gridShort = width(g, g.model()->index(0, 0)), gridHuge = width(g, g.model()->index(1, 0));
    const int factor = int(platform::kMaxShownChars / shortText.size()) + 2;
    EXPECT_GT(listHuge, listShort);
    EXPECT_LE(listHuge, listShort * factor);
    EXPECT_GT(gridHuge, gridShort);
    EXPECT_LE(gridHuge, gridShort * factor);
}

TEST(DatePicker, ShowsIsoDatesWhateverTheLocale)
{
    platform::DatePicker d;
    d.setValue(QDate(2026, 12, 31));
    EXPECT_EQ(d.text(), "2026-12-31");
    EXPECT_EQ(d.value(), QDate(2026, 12, 31));
}

// The first day follows the clock once the staff reach for the picker (here a key after
// midnight): the days greyed before today but the kept day grow by the day that passed,
// the kept day stays, and only the staff's own acts count as picks.
TEST(DatePicker, TheFirstDayIsTheDayItIsNowAndOnlyTheStaffPick)
{
    struct ClockAt {
        explicit ClockAt(const QDate& d) { set(d); }
        void set(const QDate& d) { platform::SetNowForTest([d] { return QDateTime(d, QTime(23, 59)); }); }
        ~ClockAt() { platform::SetNowForTest({}); }
    } clock(QDate(2026, 12, 10));
    platform::DatePicker d;
    QSignalSpy picks(&d, &platform::DatePicker::picked);
    d.setEarliestToday(QDate(2026, 12, 5));
    d.setValue(QDate(2026, 12, 20));
    QCalendarWidget* calendar = d.calendarWidget();
    ASSERT_TRUE(calendar);
    auto grey = [&](const QDate& day) { return calendar->dateTextFormat(day).foreground().color() == QColor(176, 176, 176); };
    auto greyDays = [&] {
        QList<QDate> days;
        for (QDate day(2026, 12, 1); day <= QDate(2026, 12, 20); day = day.addDays(1))
            if (grey(day)) days << day;
        return days;
    };
    EXPECT_EQ(d.minimumDate(), QDate(2026, 12, 5));
    const QList<QDate> beforeKept = {{2026, 12, 1}, {2026, 12, 2}, {2026, 12, 3}, {2026, 12, 4}};
    EXPECT_EQ(greyDays(), beforeKept + QList<QDate>({{2026, 12, 6}, {2026, 12, 7}, {2026, 12, 8}, {2026, 12, 9}}));
    EXPECT_TRUE(d.allows(QDate(2026, 12, 10)));

    clock.set(QDate(2026, 12, 11));
    EXPECT_FALSE(d.allows(QDate(2026, 12, 10)));
    EXPECT_TRUE(d.allows(QDate(2026, 12, 5)));
    d.setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(&d, Qt::Key_Down);
    EXPECT_EQ(d.value(), QDate(2026, 12, 19));
    EXPECT_EQ(d.earliest(), QDate(2026, 12, 11));
    EXPECT_EQ(d.minimumDate(), QDate(2026, 12, 5));
    EXPECT_EQ(greyDays(),
              beforeKept + QList<QDate>({{2026, 12, 6}, {2026, 12, 7}, {2026, 12, 8}, {2026, 12, 9}, {2026, 12, 10}}));
    ASSERT_EQ(picks.count(), 1);
    EXPECT_EQ(picks.at(0).at(0).toDate(), QDate(2026, 12, 19));
    // A day the program sets is no pick; going down onto the day that passed lands on the kept day.
    d.setValue(QDate(2026, 12, 10));
    EXPECT_EQ(d.value(), QDate(2026, 12, 5));
    EXPECT_EQ(picks.count(), 1);
}

TEST(ImageList, MissingPictureRaises)
{
    platform::ImageList il;
    QPixmap pm(4, 4);
    il.add(pm);
    EXPECT_NO_THROW(il.image(1));
    EXPECT_THROW(il.image(2), platform::RunError);
    EXPECT_THROW(il.image(0), platform::RunError);
}

TEST(Panel, ShapeLetsTheMouseThroughAndPanelReportsClicks)
{
    platform::Panel p;
    p.resize(50, 50);
    QSignalSpy clicked(&p, &platform::Panel::clicked);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    p.setShapeOnly(true);
    EXPECT_TRUE(p.testAttribute(Qt::WA_TransparentForMouseEvents));
}
