#pragma once
// Formatting routines of the board's spreadsheet grids: column kinds and the colour scheme.
#include <QString>
#include <functional>

namespace platform {
class ImageList;
class SpreadGrid;
} // namespace platform

namespace lib_Spread {

// Formats one whole column by a kind code:
//   0-2 edit (left, centred, right), 3-5 static text (left, centred, right), all wrapping and
//   vertically centred; 6-8 number (left, centred, right), 9-10 number with "," (centred, right),
//   11-12 number (centred, right), 13 number with 2 decimals (right), 18 number with "," and
//   1 decimal (right), all vertically centred; 14 and 15 check boxes with the pictures 1, 2, 3, 4
//   and 1, 14, 3, 3 of the picture list; 16 picture (centred, stretched, in proportion); 17 combo
//   box, not editable, whose items are the list text split at tabs.
// The grid's current row is kept; its current column is left at the column. A kind outside 0 to
// 18 changes nothing else. A missing grid or picture raises to the caller.
void SetSpreadColumnType(platform::SpreadGrid* grid, int col, int kind, const QString& list,
                         const platform::ImageList* pictures = nullptr);

// Gives a grid the board's colour scheme with its drawing switched off meanwhile; the switch is
// set back as it was, also when a step fails. A failure writes one line to the log channel "1".
void 스프레드_색상초기화77(platform::SpreadGrid* SPR);

// Tests make a step of the colour scheme fail: the hook runs before steps 2 (row colours),
// 5 (selection colours) and 6 (header colours) and may throw. An empty function removes it.
void SetColourStepHookForTest(std::function<void(int step)> hook);

} // namespace lib_Spread
