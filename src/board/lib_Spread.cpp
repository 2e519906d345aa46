/*
 * Turns a numeric kind into a column format and gives a grid one fixed colour scheme. The column
 * routine moves the grid's own row and column cursor to the column, builds a single format and
 * applies it there, and it lets its errors reach the caller. The colour routine catches what its
 * steps throw and logs it, so a caller that is halfway through preparing a grid carries on. The
 * two share no state; what lasts between calls is the test hook that runs before the colour steps.
 */
#include "board/lib_Spread.h"
#include "core/Log.h"
#include "core/compat.h"
#include "platform/ImageList.h"
#include "platform/RunError.h"
#include "platform/SpreadGrid.h"
#include <QPalette>
#include <functional>

using platform::SpreadGrid;

namespace lib_Spread {

void SetSpreadColumnType(SpreadGrid* grid, int col, int kind, const QString& list, const platform::ImageList* pictures)
{
    if (!grid) throw platform::RunError(91, QStringLiteral("Object variable not set"));
    const int row = grid->row();
    // Row -1 addresses the column as a whole rather than one cell. The row saved above goes back
    // at the end.
    grid->setRow(-1);
    grid->setCol(col);

    using T = SpreadGrid::CellType;
    using H = SpreadGrid::HAlign;
    // Each kind sets just the fields it needs and leaves the others at the defaults of CellFormat.
    SpreadGrid::CellFormat f;
    auto text = [&](T type, H h) {
        f.type = type;
        f.wrap = true;
        f.vAlign = SpreadGrid::VAlign::Center;
        f.hAlign = h;
    };
    auto number = [&](H h, bool thousands, int decimals) {
        f.type = T::Number;
        f.thousands = thousands;
        f.decimals = decimals;
        f.vAlign = SpreadGrid::VAlign::Center;
        f.hAlign = h;
    };
    // The picture list is needed for check boxes alone, so the other kinds work with a null list.
    auto check = [&](int a, int b, int c, int d) {
        if (!pictures) throw platform::RunError(91, QStringLiteral("Object variable not set"));
        f.type = T::CheckBox;
        f.checkCentred = true;
        f.checkPictures = {pictures->image(a), pictures->image(b), pictures->image(c), pictures->image(d)};
    };
    bool known = true;
    switch (kind) {
    case 0: text(T::Edit, H::Left); break;
    case 1: text(T::Edit, H::Center); break;
    case 2: text(T::Edit, H::Right); break;
    case 3: text(T::StaticText, H::Left); break;
    case 4: text(T::StaticText, H::Center); break;
    case 5: text(T::StaticText, H::Right); break;
    case 6: number(H::Left, false, 0); break;
    case 7: number(H::Center, false, 0); break;
    case 8: number(H::Right, false, 0); break;
    case 9: number(H::Center, true, 0); break;
    case 10: number(H::Right, true, 0); break;
    // Kinds 11 and 12 build the same formats as 7 and 8, but separately: a change to one pair does
    // not reach the other.
    case 11: number(H::Center, false, 0); break;
    case 12: number(H::Right, false, 0); break;
    case 13: number(H::Right, false, 2); break;
    case 14: check(1, 2, 3, 4); break;
    case 15: check(1, 14, 3, 3); break;
    case 16:
        f.type = T::Picture;
        f.pictureCentred = f.pictureStretched = f.pictureKeepsAspect = true;
        break;
    case 17:
        f.type = T::ComboBox;
        f.comboItems = compat::Split(list, QStringLiteral("\t"));
        f.comboEditable = false;
        break;
    case 18: number(H::Right, true, 1); break;
    default: known = false; break;
    }
    // For an unknown kind the format still holds its defaults, and applying it would overwrite
    // what the column has.
    if (known) grid->setAddressedFormat(f);
    grid->setRow(row);
}

namespace {
// The hook lives inside the function, so it is built on first use and does not depend on the order
// in which files initialise their globals.
std::function<void(int)>& colourStepHook()
{
    static std::function<void(int)> h;
    return h;
}
} // namespace

void SetColourStepHookForTest(std::function<void(int step)> hook) { colourStepHook() = std::move(hook); }

void 스프레드_색상초기화77(SpreadGrid* SPR)
{
    // Calling an empty std::function throws, hence the test before the call.
    auto step = [](int n) {
        if (colourStepHook()) colourStepHook()(n);
    };
    // The grid may be null here, since that is one of the failures reported; its name is then
    // logged as empty.
    auto fail = [&](int number, const QString& description) {
        lib_misc::WriteLog(QStringLiteral("e)Spread->스프레드_색상초기화77(SPR:=") + (SPR ? SPR->objectName() : QString()) +
                               QStringLiteral(")[0](") + QString::number(number) + QStringLiteral(")") + description,
                           QStringLiteral("1"));
    };
    // A grid its caller had already frozen answers false below and is left frozen at the end; one
    // that was drawing is switched on again.
    bool wasOn = true;
    try {
        if (!SPR) throw platform::RunError(91, QStringLiteral("Object variable not set"));
        wasOn = SPR->reDraw();
        if (wasOn) SPR->setReDraw(false);
        // All steps share one try block: a throw at step 5 leaves the row colours set and skips
        // the selection and header colours.
        step(2);
        SPR->setRowColors(QColor(255, 255, 255), QColor(0, 0, 0), QColor(251, 253, 255), QColor(0, 0, 0));
        step(5);
        // The selected row shows in the light blue pair of the scheme.
        QPalette pal = SPR->palette();
        pal.setColor(QPalette::Highlight, QColor(233, 245, 253));
        pal.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
        SPR->setPalette(pal);
        step(6);
        SPR->setHeaderColors(QColor(251, 253, 255), QColor(112, 112, 112));
    } catch (const platform::RunError& e) {
        fail(e.number, e.description);
    } catch (const std::exception& e) {
        fail(5, QString::fromUtf8(e.what()));
    } catch (...) {
        fail(51, QStringLiteral("Internal error"));
    }
    // The drawing switch goes back as it was whatever happened, so the grid never stays frozen.
    if (SPR && wasOn && !SPR->reDraw()) SPR->setReDraw(true);
}

} // namespace lib_Spread
