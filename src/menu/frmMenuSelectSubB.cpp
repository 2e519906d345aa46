/*
 * Adds up to five option groups to the shared popup frame. The panels, each with one hidden row,
 * are built along with the window; at activation the item's row is reduced to its filled group
 * columns and each group is laid out from them. Every row reports its taps with its group and row
 * number, so widgets, vectors and captured numbers must stay in step. Paging slides the chain of
 * panels inside a clipping area, and when the window goes only the pointers are dropped.
 */
#include "menu/frmMenuSelectSubB.h"
#include "menu/MenuControls.h"
#include "platform/ClickLabel.h"
#include "platform/Fonts.h"
#include "platform/PanelButton.h"
#include <QScrollBar>
#include <algorithm>

namespace {

const QString kMapo = QStringLiteral("Mapo당인리발전소");
constexpr int kPanelWidth = 230;
constexpr int kPanelHeight = 320;
// The rows start 40 px down the panel, 40 px apart, and are seen down to the bottom of the group
// area (295 px): six rows whole and the top 15 px of the seventh, the rest by scrolling.
constexpr int kRowsTop = 40;
// Four pixels more than the row height, which is the gap between rows; fitRows takes the gap after
// the last row off again.
constexpr int kRowPitch = 40;
constexpr int kRowHeight = 36;
constexpr int kAreaHeight = 295;
constexpr int kScrollBarWidth = 10;

} // namespace

// Filled by position in the order of the struct's fields. The 메뉴구성 rectangle starts at x 810 in a
// window 805 wide, so that text is filled but lies out of sight.
frmMenuSelectSubB::frmMenuSelectSubB()
    : frmMenuSelectSub(QStringLiteral("frmMenuSelectSubB"),
                       Layout{QSize(805, 748), QPoint(0, 10), QStringLiteral("/0505.gif"),
                              QRect(8, 27, 245, 163), QRect(280, 24, 296, 71), QRect(810, 40, 366, 56),
                              QRect(285, 100, 491, 91), QRect(635, 40, 156, 51), QRect(242, 583, 39, 39),
                              QRect(282, 583, 63, 40), QRect(346, 583, 39, 39), QRect(540, 590, 205, 40),
                              QRect(20, 585, 100, 45), QRect(148, 661, 248, 63), QRect(428, 660, 247, 63),
                              21.75, 24, false})
{
}

// Maps group 0 to 4 to its own vector; g must be in that range. The result is a reference, so
// push_back and clear through it change the member itself.
std::vector<QRadioButton*>& frmMenuSelectSubB::AddMenu_Option(int g)
{
    std::vector<QRadioButton*>* a[] = {&AddMenu_Option0, &AddMenu_Option1, &AddMenu_Option2, &AddMenu_Option3,
                                       &AddMenu_Option4};
    return *a[g];
}

std::vector<QCheckBox*>& frmMenuSelectSubB::AddMenu_Check(int g)
{
    std::vector<QCheckBox*>* a[] = {&AddMenu_Check0, &AddMenu_Check1, &AddMenu_Check2, &AddMenu_Check3,
                                    &AddMenu_Check4};
    return *a[g];
}

std::vector<platform::PanelButton*>& frmMenuSelectSubB::AddMenu_Price(int g)
{
    std::vector<platform::PanelButton*>* a[] = {&AddMenu_Price0, &AddMenu_Price1, &AddMenu_Price2, &AddMenu_Price3,
                                                &AddMenu_Price4};
    return *a[g];
}

void frmMenuSelectSubB::createOwnControls(platform::FormWindow* w, bool plain)
{
    // Only created here; colour and click handler come from the loop in createControls that runs
    // after this step.
    CmdLabel[1] = menu::MakeHotSpot(w, menu::Indexed("CmdLabel", 1), QRect(0, 325, 60, 120));
    CmdLabel[2] = menu::MakeHotSpot(w, menu::Indexed("CmdLabel", 2), QRect(748, 325, 55, 120));
    for (int i : {1, 2}) CmdLabel[i]->setFont(platform::WindowFont(QStringLiteral("굴림"), 18, true));
    lbl선택갯수 = menu::MakeLabel(w, QStringLiteral("lbl선택갯수"), QRect(444, 205, 29, 26), Qt::AlignCenter);
    lbl선택갯수->setFont(platform::WindowFont(kMapo, 14.25));
    menu::SetColour(lbl선택갯수, Qt::white);
    lbl선택갯수->setText(QStringLiteral("5"));

    picBack = new QWidget(w);
    picBack->setObjectName(QStringLiteral("picBack"));
    // Clips the panels: three of 230 px need 690, one more than the width of 689, so the separator
    // of the third panel, at x 689, falls just outside.
    picBack->setGeometry(57, 260, 689, 295);
    menu::SetBackground(picBack, {}, Qt::white);
    for (int g = 0; g < 5; ++g) {
        QWidget* panel = new QWidget(picBack);
        panel->setObjectName(menu::Indexed("picList", g));
        panel->setGeometry(kPanelWidth * g, 0, kPanelWidth, kPanelHeight);
        menu::SetBackground(panel, {}, Qt::white);
        picList[g] = panel;
        if (g < 4) {
            auto* line = new QWidget(panel);
            line->setGeometry(229, 10, 1, 281);
            menu::SetBackground(line, {}, QColor(192, 192, 255));
        }
        QLabel* title = menu::MakeLabel(panel, menu::Indexed("AddMenu_Title", g), QRect(10, 10, 220, 25),
                                        Qt::AlignLeft | Qt::AlignVCenter);
        title->setFont(platform::WindowFont(kMapo, 12, true));
        menu::SetColour(title, QColor(36, 88, 144));
        title->hide();
        AddMenu_Title[g] = title;
        // Left of the separator line, from the first row down to the bottom of the group area.
        auto* rows = new QScrollArea(panel);
        rows->setObjectName(menu::Indexed("AddMenu_Rows", g));
        rows->setGeometry(0, kRowsTop, kPanelWidth - 1, kAreaHeight - kRowsTop);
        rows->setFrameShape(QFrame::NoFrame);
        rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rows->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        rows->verticalScrollBar()->setFixedWidth(kScrollBarWidth);
        rows->setFocusPolicy(Qt::NoFocus);
        auto* box = new QWidget;
        box->setObjectName(menu::Indexed("AddMenu_RowsBox", g));
        menu::SetBackground(box, {}, Qt::white);
        // Must precede addRow, which finds the parent of its controls through widget(). The scroll
        // area owns the box from here on.
        rows->setWidget(box);
        menu::SetBackground(rows->viewport(), {}, Qt::white);
        AddMenu_Rows[g] = rows;
        addRow(g, 0);
        // Hidden explicitly, as Qt would otherwise show these children together with the window.
        AddMenu_Option(g)[0]->hide();
        AddMenu_Check(g)[0]->hide();
        AddMenu_Price(g)[0]->hide();
    }

    if (plain) {
        CmdLabel[1]->setText(QStringLiteral("◀"));
        CmdLabel[2]->setText(QStringLiteral("▶"));
        for (int i : {1, 2}) menu::SetBackground(CmdLabel[i], {}, QColor(160, 160, 160));
        menu::SetBackground(lbl선택갯수, {}, QColor(36, 88, 144));
    }
}

// Builds both a radio button and a check box in the same place, as the group's kind is not known
// yet. Radio buttons with the same parent exclude one another, so the separate box of each group
// keeps a choice in one group from clearing another's.
void frmMenuSelectSubB::addRow(int g, int r)
{
    QWidget* panel = AddMenu_Rows[g]->widget();
    const int top = kRowPitch * r;
    const QFont font = platform::WindowFont(kMapo, 12);
    auto* option = new QRadioButton(panel);
    option->setObjectName(menu::Indexed(("AddMenu_Option" + std::to_string(g)).c_str(), r));
    auto* check = new QCheckBox(panel);
    check->setObjectName(menu::Indexed(("AddMenu_Check" + std::to_string(g)).c_str(), r));
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(option), static_cast<QAbstractButton*>(check)}) {
        b->setGeometry(20, top, 126, kRowHeight);
        b->setFont(font);
        menu::SetColour(b, QColor(96, 96, 96), QPalette::ButtonText);
        menu::SetColour(b, QColor(96, 96, 96));
        b->setFocusPolicy(Qt::NoFocus);
    }
    auto* price = new platform::PanelButton(panel);
    price->setObjectName(menu::Indexed(("AddMenu_Price" + std::to_string(g)).c_str(), r));
    price->setGeometry(145, top, 81, kRowHeight);
    price->setFont(font);
    // Raised: a tap shows the panel's pressed look and lets it rise again.
    price->setBevel(platform::PanelButton::Bevel::Raised);
    price->setBackColor(Qt::white);
    price->setForeColor(QColor(96, 96, 96));
    // A value the popup sets raises the click as a tap does: an option newly chosen, a box changed.
    connect(option, &QRadioButton::toggled, this, [this, g, r](bool on) {
        // Moving the choice from row 0 to row 1 toggles both buttons; only the one switched on
        // counts, so one choice is handled once.
        if (on) optionClicked(g, r);
    });
    connect(check, &QCheckBox::toggled, this, [this, g, r](bool) { optionClicked(g, r); });
    connect(price, &platform::PanelButton::clicked, this, [this, g, r] { priceClicked(g, r); });
    // Rows are appended, so r must equal the vectors' size before the call; otherwise the numbers
    // captured above would point at other rows.
    AddMenu_Option(g).push_back(option);
    AddMenu_Check(g).push_back(check);
    AddMenu_Price(g).push_back(price);
}

// Removes the rows from the back down to element 0, which stays for the next layout. Deleting a
// control also takes it out of its parent.
void frmMenuSelectSubB::clearRows(int g)
{
    auto drop = [](auto& rows) {
        while (rows.size() > 1) {
            delete rows.back();
            rows.pop_back();
        }
    };
    drop(AddMenu_Option(g));
    drop(AddMenu_Check(g));
    drop(AddMenu_Price(g));
}

void frmMenuSelectSubB::fitRows(int g)
{
    QScrollArea* area = AddMenu_Rows[g];
    if (!area || !area->widget()) return;
    int rows = 0;
    // isHidden looks at the control's own state, so the count is right even while the window
    // itself is not on screen. A row showing one of its two choice controls counts once.
    for (QAbstractButton* b : AddMenu_Option(g)) rows += !b->isHidden();
    for (QAbstractButton* b : AddMenu_Check(g)) rows += !b->isHidden();
    // Six rows need 6 * 40 - 4 = 236 px and fit the area's 255; seven need 276 and scroll. The box
    // then narrows from 229 to 219 px and a price panel at x 145 shrinks from 81 to 74. No rows
    // give 0 rather than -4.
    const int height = std::max(rows * kRowPitch - (kRowPitch - kRowHeight), 0);
    const bool scrolls = height > area->height();
    // A scrolling group keeps its rows clear of the bar: the price panels give up its width.
    const int width = area->width() - (scrolls ? kScrollBarWidth : 0);
    area->widget()->resize(width, std::max(height, 1));
    for (platform::PanelButton* price : AddMenu_Price(g))
        price->resize(std::min(81, width - price->x()), price->height());
    area->verticalScrollBar()->setValue(0);
}

void frmMenuSelectSubB::ownControlsDestroyed()
{
    lbl선택갯수 = nullptr;
    picBack = nullptr;
    picList = {};
    AddMenu_Title = {};
    AddMenu_Rows = {};
    // The controls are children of the window and go with it, so the vectors are emptied without
    // deleting anything.
    for (int g = 0; g < 5; ++g) {
        AddMenu_Option(g).clear();
        AddMenu_Check(g).clear();
        AddMenu_Price(g).clear();
    }
}

// Closes the gaps between the group columns: with only columns 9 and 12 filled, they become groups
// 0 and 1 and the count shows 2. The count is taken before the list is padded to five, and the
// padding gives every panel an entry, so unused ones are laid out as blank.
void frmMenuSelectSubB::fillOwnControls(const QStringList& row)
{
    QStringList groups;
    for (int c = 9; c <= 13; ++c)
        if (!row.value(c).isEmpty()) groups << row.value(c);
    lbl선택갯수->setText(QString::number(groups.size()));
    while (groups.size() < 5) groups << QString();
    for (int g = 0; g < 5; ++g) AddMenu_Check(g)[0]->move(AddMenu_Check(g)[0]->x(), AddMenu_Option(g)[0]->y());
    for (int g = 0; g < 5; ++g) Disp_AddMenu(groups, g);
}

// Flips between groups 0 to 2 and groups 3 and 4. The first panel moves to -690, three panel
// widths, only if group 3 or 4 is shown; from there the next tap brings it back to 0.
void frmMenuSelectSubB::pageGroups()
{
    if (!picBack) return;
    picBack->update();
    if (picList[0]->x() == -690) picList[0]->move(0, 0);
    else if (groupShown(3) || groupShown(4)) picList[0]->move(-690, 0);
    // Each panel is placed at the right edge of the one before it, so the order matters: with the
    // first at -690, panel 3 lands at 0 and panel 4 at 230.
    for (int i = 1; i < 5; ++i) picList[i]->move(picList[i - 1]->x() + picList[i - 1]->width(), 0);
}
