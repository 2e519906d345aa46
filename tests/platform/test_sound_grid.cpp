// The alert sound, and the grid and list behaviour the board's takeout views rely on: sorting
// rows as units with equal keys kept in order, sorted insertion, per-row colours and sizes.
#include "platform/ListView.h"
#include "platform/Sound.h"
#include "platform/SpreadGrid.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "support/QtPrinters.h"

namespace {

// A silent PCM WAV file of the given length.
QByteArray SilentWav(int seconds)
{
    const int rate = 8000, samples = rate * seconds;
    QByteArray d;
    auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) d.append(char((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](quint16 v) { for (int i = 0; i < 2; ++i) d.append(char((v >> (8 * i)) & 0xff)); };
    d.append("RIFF");
    u32(36 + samples * 2);
    d.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    d.append("data");
    u32(samples * 2);
    d.append(QByteArray(samples * 2, '\0'));
    return d;
}

// Long enough that a call that waited for the end of the sound shows on any machine.
constexpr int kSoundSeconds = 30;

} // namespace

TEST(Sound, StartsOnlyAnExistingFileAndNeverWaits)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath("접수.wav");
    std::vector<QString> played;
    platform::SetPlaySoundHookForTest([&](const QString& p) { played.push_back(p); });
    platform::PlaySoundAsync(wav);   // missing: nothing
    platform::PlaySoundAsync("");
    EXPECT_TRUE(played.empty());
    QFile f(wav);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(SilentWav(kSoundSeconds));
    f.close();
    platform::PlaySoundAsync(wav);
    EXPECT_EQ(played, std::vector<QString>({wav}));
    platform::SetPlaySoundHookForTest({});

    // Real playback: with or without an audio output the call returns before the sound would
    // have ended, and reports nothing; a file that is not a sound stays silent too.
    QElapsedTimer t;
    t.start();
    platform::PlaySoundAsync(wav);
    platform::PlaySoundAsync(wav);   // a new start cuts off the first
    QFile bad(dir.filePath("bad.wav"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a sound");
    bad.close();
    platform::PlaySoundAsync(dir.filePath("bad.wav"));
    EXPECT_LT(t.elapsed(), kSoundSeconds * 1000);
}

TEST(SpreadGridRows, SortMovesRowsAsUnitsAndKeepsEqualKeysInOrder)
{
    platform::SpreadGrid g;
    g.setMaxCols(2);
    g.setRowHeightPx(-1, 35);
    g.addRow({"1", "b", "first b"});
    g.addRow({"2", "a", "first a"});
    g.addRow({"3", "b", "second b"});
    g.addRow({"4", "a", "second a"});
    g.setRowColor(3, Qt::yellow, Qt::blue);
    g.sortRows(1);
    const char* want[4][3] = {{"2", "a", "first a"}, {"4", "a", "second a"}, {"1", "b", "first b"}, {"3", "b", "second b"}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c <= 2; ++c) EXPECT_EQ(g.cellText(c, r), want[r - 1][c]) << r << "," << c;
    EXPECT_EQ(g.cellBackColor(1, 4), QColor(Qt::yellow));   // the colour went with its row
    EXPECT_EQ(g.cellForeColor(2, 4), QColor(Qt::blue));
    EXPECT_EQ(g.rowHeightPx(4), 35);
    g.sortRows(0, false);
    EXPECT_EQ(g.cellText(0, 1), "4");

    // Sizes: rows added later take the common height; width 0 hides a column or the row headers.
    g.setRowHeightPx(0, 20);
    EXPECT_EQ(g.rowHeightPx(0), 20);
    EXPECT_EQ(g.rowHeightPx(g.addRow({"5"})), 35);
    g.setColWidthPx(0, 0);
    g.setColWidthPx(2, 0);
    EXPECT_EQ(g.colWidthPx(0), 0);
    EXPECT_EQ(g.colWidthPx(2), 0);
    // Setting zero rows removes them all.
    g.setMaxRows(0);
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_EQ(g.cellText(1, 1), "");
}

TEST(SpreadGridRows, ColoursComeFromTheRowOrTheAlternatingPair)
{
    // Rows added with colours of their own keep them in every cell, texts or not; the others take
    // the grid's alternating pair by their place. Emptying and filling again starts afresh.
    platform::SpreadGrid g;
    g.setMaxCols(3);
    const QColor oddBack(255, 255, 245), evenBack(255, 249, 239), oddText(0, 0, 0), evenText(39, 99, 140);
    g.setRowColors(oddBack, oddText, evenBack, evenText);
    const QColor ownBack(255, 0, 0), ownText(0, 0, 255);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        g.setMaxRows(0);
        g.addRows({{{"1", "a"}, ownBack, ownText}, {{"2", "b", "c"}, {}, {}}, {{"3"}, {}, {}}, {{"4"}, {}, ownText}});
        ASSERT_EQ(g.maxRows(), 4);
        struct Cell {
            int col, row;
            QColor back, text;
        };
        const Cell cells[] = {
            {1, 1, ownBack, ownText}, {3, 1, ownBack, ownText},   // past the row's texts too
            {2, 2, evenBack, evenText}, {1, 3, oddBack, oddText}, {3, 4, evenBack, ownText},
        };
        for (const Cell& c : cells) {
            EXPECT_EQ(g.cellBackColor(c.col, c.row), c.back) << c.col << "," << c.row;
            EXPECT_EQ(g.cellForeColor(c.col, c.row), c.text) << c.col << "," << c.row;
        }
        EXPECT_EQ(g.cellText(0, 3), "3");
        EXPECT_EQ(g.cellText(2, 2), "c");
        EXPECT_EQ(g.cellText(3, 1), "");
    }
    // Painted: the own background of row 1 and the even colour of row 2.
    g.resize(400, 300);
    g.setRowHeightPx(-1, 30);
    g.show();
    QApplication::processEvents();
    const QImage img = g.viewport()->grab().toImage();
    const QRect r1 = g.visualRect(g.model()->index(0, 2)), r2 = g.visualRect(g.model()->index(1, 0));
    EXPECT_EQ(QColor(img.pixel(r1.center())), ownBack);
    EXPECT_EQ(QColor(img.pixel(r2.left() + 2, r2.bottom() - 2)), evenBack);
}

TEST(ListViewRows, AnAddedRowSaysWhereItWent)
{
    platform::ListView l;
    l.addColumn("NO", 0);
    l.addColumn("time", 50);
    struct Step {
        int sortColumn;
        QStringList cells;
        int want;
    };
    const Step steps[] = {
        {1, {"1", "b"}, 0}, {1, {"2", "d"}, 1}, {1, {"3", "a"}, 0}, {1, {"4", "b"}, 2},
        {1, {"5"}, 0},   // no text: before every other
        {-1, {"6", "a"}, 5},
    };
    for (const Step& s : steps) {
        l.setSortColumn(s.sortColumn);
        const int at = l.addRowCells(s.cells);
        EXPECT_EQ(at, s.want) << s.cells.join(',').toStdString();
        EXPECT_EQ(l.cell(at, 0), s.cells[0]);
    }
}

TEST(ListViewRows, SortedInsertionKeepsEqualKeysInOrder)
{
    platform::ListView l;
    l.addColumn("NO", 0);
    l.addColumn("time", 50);
    l.addColumn("what", 50);
    l.setSortColumn(1);
    l.addRowsCells({{"1", "b", "x"}, {"2", "a", "y"}, {"3", "b", "z"}});
    l.addRowCells({"4", "a", "w"});
    l.addRowCells({"5", "c"});
    const char* want[] = {"2", "4", "1", "3", "5"};
    ASSERT_EQ(l.rowCount(), 5);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(l.cell(r, 0), want[r]) << r;
    EXPECT_EQ(l.cell(4, 2), "");

    // Sorting off: rows stay where they are added.
    l.setSortColumn(-1);
    l.addRowCells({"6", "0"});
    EXPECT_EQ(l.cell(5, 0), "6");
    l.clearRows();
    l.addRowsCells({{"7", "z"}, {"8", "a"}});
    EXPECT_EQ(l.cell(0, 0), "7");

    // Cell looks.
    l.setCellForeColor(0, 0, Qt::blue);
    l.setCellBold(0, 1, true);
    EXPECT_EQ(l.cellForeColor(0, 0), QColor(Qt::blue));
    EXPECT_FALSE(l.cellForeColor(0, 1).isValid());
    EXPECT_TRUE(l.cellBold(0, 1));
    EXPECT_FALSE(l.cellBold(0, 2));
}
