// The picker's order column and its commands: drawing the lines, quantities, deleting, the tile
// click that opens an item popup, paging, scrolling, cancel and confirm.
#include "core/ErrorScope.h"
#include "core/StartUp.h"
#include "core/WindowUtils.h"
#include "core/compat.h"
#include "core/lib_MenuAdd.h"
#include "core/lib_misc.h"
#include "menu/MenuControls.h"
#include "menu/frmMenuSelectMain.h"
#include "platform/ClickLabel.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/PanelButton.h"
#include <QCoreApplication>
#include <QFontMetrics>
#include <cmath>

namespace {

// The size of the row arrays and also of the tile arrays, so the same limit guards row and tile
// indexes below.
constexpr int kRows = 20;
// Must equal the spacing createControls gives the row frames.
constexpr int kRowPitch = 140;
// Three rows of 140, one full view of the list.
constexpr int kScrollStep = 420;
const QString kLimitText = QStringLiteral("메뉴 갯수 한계만큼 주문되었습니다!");

} // namespace

// Redraws the order column from m_SELECTED, the one source for rows, count and sum. Returns false
// without drawing if there is no window or a drawing is already under way.
bool frmMenuSelectMain::Draw_Order()
{
    if (m_Drawing || !picList) return false;
    m_Drawing = true;
    // Resets the flag on every way out, including an exception; a flag left set would block all
    // later drawing.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_Drawing};
    // Hidden first, so rows left over from a longer order do not stay visible.
    for (QWidget* f : SetNum_Frame) f->hide();
    // Every line counts and sums; only the first twenty have a row to show them on.
    const QList<menu::OrderLine> lines = menu::ReadOrder(m_SELECTED);
    // 64 bits, because line totals that each fit 32 bits can add up to more.
    std::int64_t total = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const menu::OrderLine& line = lines[i];
        total += lib_misc::ToLong(line.total);
        if (i >= kRows) continue;
        QString options;
        for (const QStringList& g : line.optionGroups) {
            // A group is its name followed by title and price pairs, so fewer than two fields
            // means nothing was chosen.
            if (g.size() < 2) continue;
            options += QStringLiteral(" / ") + g.value(0) + QStringLiteral(":") + g.value(1);
            // Titles stand at the odd positions, so a step of 2 skips the prices: the fields Size,
            // Large, 500, Ice, 0 give " / Size:Large,Ice". The first three characters are cut off
            // when the text is set.
            for (qsizetype f = 3; f < g.size(); f += 2) options += QStringLiteral(",") + g.value(f);
        }
        SetSerial[i]->setText(QString::number(i + 1));
        SetMenuName[i]->setText(line.name);
        SetPrice[i]->setText(compat::FormatThousands(lib_misc::ToLong(line.total)) + QStringLiteral("원"));
        SetNum[i]->setText(line.quantity);
        // Kept for the + and - handlers, which check the new line total against it before taking a
        // step.
        SetNumTag[i] = line.unitPrice;
        SetOptionMenu[i]->clear();
        // 160 is the width of the name label: a longer name wraps to a second line, so name and
        // price are placed further apart. Without options both move down into the free space.
        const bool wide = QFontMetrics(SetMenuName[i]->font()).horizontalAdvance(line.name) >= 160;
        if (!options.isEmpty()) {
            SetOptionMenu[i]->setText(options.mid(3));
            SetMenuName[i]->move(SetMenuName[i]->x(), wide ? 5 : 15);
            SetPrice[i]->move(SetPrice[i]->x(), wide ? 44 : 39);
        } else {
            SetMenuName[i]->move(SetMenuName[i]->x(), wide ? 15 : 25);
            SetPrice[i]->move(SetPrice[i]->x(), wide ? 59 : 54);
        }
        SetNum_Frame[i]->show();
    }
    const int shown = int(std::min<qsizetype>(lines.size(), kRows));
    // Three lines give 3 x 140 - 5 = 415, exactly the viewport; four give 555 and can scroll. With
    // no lines the height stays as it was.
    if (shown > 0) picList->resize(picList->width(), shown * kRowPitch - 5);
    // The number of lines, not the sum of their quantities.
    주문수->setText(QString::number(lines.size()));
    주문금액->setText(compat::FormatThousands(double(total)));
    return true;
}

// Writes the quantity shown in row Index back into m_SELECTED. The caller must set the label
// first, since the text is read from there. Row and line share the index because Draw_Order shows
// the lines in order from the first.
bool frmMenuSelectMain::ReGen_Order(int Index)
{
    if (Index < 0 || Index >= kRows || !SetNum[Index]) return false;
    const QString q = SetNum[Index]->text();
    // The unit price of the line stays as the line has it; only the quantity and the total change.
    m_SELECTED = menu::RewriteQuantity(m_SELECTED, Index, q);
    return true;
}

void frmMenuSelectMain::SetNum_Sub_Click(int Index)
{
    if (Index < 0 || Index >= kRows || !SetNum[Index]) return;
    const int n = lib_misc::ToLong(SetNum[Index]->text());
    // The quantity stops at 1; removing a line is left to the delete mark.
    if (n <= 1) return;
    // A step whose line total would leave 32 bits is not taken, as in the item popups.
    if (!menu::LineTotalFits(QString::number(n - 1), SetNumTag[Index])) return;
    SetNum[Index]->setText(QString::number(n - 1));
    // Label, then order text, then redraw: Draw_Order reads m_SELECTED, so drawing before
    // ReGen_Order would put the old quantity back.
    ReGen_Order(Index);
    Draw_Order();
    // Editing the lines is activity too: the picker does not time out under the staff's hands.
    restartDeadline();
}

void frmMenuSelectMain::SetNum_Add_Click(int Index)
{
    if (Index < 0 || Index >= kRows || !SetNum[Index]) return;
    const int n = lib_misc::ToLong(SetNum[Index]->text());
    // An order that came with more than 99 can be lowered here but not raised.
    if (n >= 99) return;
    // At a unit price of 1000000000, going from 4 to 5 would make 5000000000, which is past 32
    // bits, so the quantity stays at 4.
    if (!menu::LineTotalFits(QString::number(n + 1), SetNumTag[Index])) return;
    SetNum[Index]->setText(QString::number(n + 1));
    ReGen_Order(Index);
    Draw_Order();
    restartDeadline();
}

namespace {

void ShowQuantityButton(QWidget* button, bool down)
{
    if (button) menu::SetColour(button, down ? QColor(0x80, 0x80, 0x80) : QColor(0xCE, 0xCE, 0xCE), QPalette::Window);
}

} // namespace

void frmMenuSelectMain::SetNum_Sub_MouseDown(int Index)
{
    if (Index >= 0 && Index < kRows) ShowQuantityButton(SetNum_Sub[Index], true);
}
void frmMenuSelectMain::SetNum_Add_MouseDown(int Index)
{
    if (Index >= 0 && Index < kRows) ShowQuantityButton(SetNum_Add[Index], true);
}
void frmMenuSelectMain::SetNum_Sub_MouseUp(int Index)
{
    if (Index >= 0 && Index < kRows) ShowQuantityButton(SetNum_Sub[Index], false);
}
void frmMenuSelectMain::SetNum_Add_MouseUp(int Index)
{
    if (Index >= 0 && Index < kRows) ShowQuantityButton(SetNum_Add[Index], false);
}

void frmMenuSelectMain::Set_Delete_Click(int Index)
{
    if (Index < 0 || Index >= kRows || !picList) return;
    m_SELECTED = menu::DeleteLine(m_SELECTED, Index);
    // Has to come before the height test, because it resizes the list to the remaining lines. With
    // two left it is 275 high, shorter than the 415 px viewport, and goes back to the top.
    Draw_Order();
    if (picList->height() < picBack->height()) {
        picList->move(0, 0);
        Draw_Order();
    }
    restartDeadline();
}

// Timer3 can go on ticking while the box is open. The counter makes those ticks leave the picker
// alone, and the test afterwards catches up on a deadline that passed. Before the countdown has
// started the timer is inactive, so an old deadline does nothing.
void frmMenuSelectMain::criticalBox(const QString& text)
{
    ++m_boxes;
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Critical);
    --m_boxes;
    // A time-out that fell due under the box takes effect now.
    if (Timer3.isActive() && m_IdleDeadline - platform::Tick() < 0) Timer3_Timer();
}

// Opens the item popup for a tile: finds the tile's number in g메뉴, dims the picker, shows the
// popup modally, then redraws the order. The tile is disabled meanwhile, since processEvents could
// otherwise deliver a second click and open another popup.
void frmMenuSelectMain::picMenu_Click(int Index)
{
    if (Index < 0 || Index >= kRows || !picMenu[Index]) return;
    const QString number = picMenuTag[Index];
    if (number.isEmpty()) return;
    // The picker has twenty rows: an order that fills them (or came with more) takes no more lines.
    if (menu::ReadOrder(m_SELECTED).size() >= kRows) {
        criticalBox(kLimitText);
        return;
    }
    picMenu[Index]->setEnabled(false);
    int row = -1;
    for (qsizetype r = 0; r < StartUp::g메뉴.size(); ++r)
        if (StartUp::g메뉴[r].value(0) == number) {
            row = int(r);
            break;
        }
    // A row without a name cannot make a line (the order line has no empty field): as good as missing.
    if (row < 0 || StartUp::g메뉴[row].value(1).isEmpty()) {
        criticalBox(QStringLiteral("메뉴 오류입니다!\r\n\r\n프로그램 종료 후 다시 시작하세요"));
    } else {
        // Steps are separate so that the third still runs after a failure in the second; otherwise
        // the picker would stay dimmed with its countdown stopped.
        ErrorScope eh(formName(), QStringLiteral("picMenu_Click"), [](const QString&) {});
        eh.on(1, [&] {
            // The countdown rests while the popup is open, or the picker could hide itself
            // underneath it.
            Timer3.stop();
            picShadow->show();
            picShadow->raise();
            QCoreApplication::processEvents();
            lib_Transparent::DimBackground(picShadow, qRgb(100, 100, 100));
        });
        eh.on(2, [&] {
            // No option groups opens SubA, any other number SubB. The cast gives both branches the
            // common base type.
            frmMenuSelectSub& popup = lib_misc::ToLong(가격Tag[Index]) == 0
                                          ? static_cast<frmMenuSelectSub&>(platform::Forms::get<frmMenuSelectSubA>())
                                          : platform::Forms::get<frmMenuSelectSubB>();
            popup.m_SRL = number;
            // The popup gets the position in g메뉴 as well as the menu number, so the index is tied
            // to the table as it stands now.
            popup.m_메뉴IDX = QString::number(row);
            platform::showModal(popup);
            // Each opening starts from a fresh window, however the last one ended.
            popup.Unload();
        });
        eh.on(3, [&] {
            // The old deadline may have passed while the popup was open.
            restartDeadline();
            Timer3.start();
            if (picShadow) picShadow->hide();
            QCoreApplication::processEvents();
            // Sizes the list first; then a list taller than the viewport is moved to its end,
            // where an appended line stands. Five lines are 695 high, so the list goes to 415 -
            // 695 = -280.
            Draw_Order();
            if (picList && picList->height() > picBack->height())
                picList->move(0, picBack->height() - picList->height());
        });
    }
    // Tested again because the window may have gone while the popup or box was open.
    if (picMenu[Index]) picMenu[Index]->setEnabled(true);
}

// Moves the list one view up (4) or down (5) and stops at its ends. Seven lines are 975 high: down
// goes from 0 to -420, then to -560 instead of -840 so that the last row ends at the viewport's
// bottom; up goes to -140, then 0.
void frmMenuSelectMain::scrollList(int Index)
{
    if (picList->height() < picBack->height()) {
        picList->move(0, 0);
        return;
    }
    const int t = picList->y() + (Index == 4 ? kScrollStep : -kScrollStep);
    int top = picList->y();
    if (t > 0 || (Index == 4 && t == 0)) top = 0;
    else if (t < 0) top = picList->height() + t < picBack->height() ? picBack->height() - picList->height() : t;
    picList->move(0, top);
}

// Runs one command with its label disabled, so a repeated call during the work is dropped.
// Form_Close comes through here too, as command 6.
void frmMenuSelectMain::CmdLabel_Click(int Index)
{
    if (Index < 0 || Index >= int(CmdLabel.size()) || !CmdLabel[Index]) return;
    if (!CmdLabel[Index]->isEnabled()) return;
    CmdLabel[Index]->setEnabled(false);
    // Cancel and confirm call this before hiding, so that the label is usable again at the next
    // opening.
    auto endSteps = [&] {
        if (CmdLabel[Index]) CmdLabel[Index]->setEnabled(true);
        restartDeadline();
    };
    try {
        switch (Index) {
        case 0:
        case 1: {
            // A changed first caption shows that the page really turned; then the first category
            // of the new page is selected. At either end nothing turns and the current category
            // stays, back on its first tile page.
            const QString before = 대분류[0]->caption();
            Show_MainMenu(m_대분류, Index == 0 ? -1 : 1);
            if (대분류[0]->caption() != before) 대분류_Click(0);
            m_MenuPage = 0;
            Show_Menu(m_대분류, 0);
            break;
        }
        case 2:
        case 3:
            Show_Menu(m_대분류, Index == 2 ? -1 : 1);
            break;
        case 4:
        case 5:
            scrollList(Index);
            break;
        case 6:
            StartUp::g_OrderChanged = false;
            endSteps();
            hidePicker();
            return;
        case 7:
            // An empty order cannot be confirmed: the picker stays open and just gets a new
            // deadline.
            if (m_SELECTED.isEmpty()) break;
            StartUp::g_OrderChanged = true;
            // The full text is handed over, including lines beyond the twenty that have a row.
            StartUp::g_SelectedOrder = m_SELECTED;
            endSteps();
            hidePicker();
            return;
        }
    } catch (...) {
    }
    // Also reached after an exception, which is dropped above, so the label does not stay
    // disabled.
    endSteps();
}

// A double click counts as one more click for paging and scrolling; cancel and confirm are left
// out, as a single click already ends the picker.
void frmMenuSelectMain::CmdLabel_DblClick(int Index)
{
    if (Index >= 0 && Index <= 5) CmdLabel_Click(Index);
}

void frmMenuSelectMain::대분류_Click(int Index)
{
    if (Index < 0 || Index >= 5 || !대분류[Index]) return;
    const QString caption = 대분류[Index]->caption();
    // A slot without a category. Clicking the current category is allowed and returns to its first
    // tile page.
    if (caption.isEmpty()) return;
    restartDeadline();
    m_대분류 = caption;
    Show_MainMenu(m_대분류, 0);
    m_MenuPage = 0;
    Show_Menu(m_대분류, 0);
}

// Builds the XML from the order as it stands in the picker, confirmed or not; an exception becomes
// an empty string.
QString frmMenuSelectMain::XML_Order() const
{
    try {
        return lib_MenuAdd::XML_Order(m_SELECTED);
    } catch (...) {
        return QString();
    }
}
