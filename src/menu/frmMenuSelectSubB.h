#pragma once
// The item popup of an item with option groups: the frame of the item popups, and up to five
// option groups side by side in panels of 230 pixels, three in view at a time. A group with a
// minimum of exactly "1" is a row of option buttons with the first chosen; any other group is a row
// of check boxes with its minimum of ticks. The line carries the chosen options and their prices.
#include "menu/frmMenuSelectSub.h"
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollArea>
#include <vector>

namespace platform {
class PanelButton;
}

class frmMenuSelectSubB : public frmMenuSelectSub {
    Q_OBJECT
public:
    frmMenuSelectSubB();

    QLabel* lbl선택갯수 = nullptr;
    QWidget* picBack = nullptr;
    std::array<QWidget*, 5> picList{};
    std::array<QLabel*, 5> AddMenu_Title{};
    // The rows of each group, under its title: an area that scrolls when the group holds more rows
    // than the popup shows (six whole ones and the top of the seventh).
    std::array<QScrollArea*, 5> AddMenu_Rows{};
    // What each title keeps besides its caption: the group's name and, as its tag, the minimum.
    std::array<QString, 5> AddMenu_TitleField, AddMenu_TitleTag;
    // Element r of each array is option row r of its group; element 0 is the hidden design row.
    std::vector<QRadioButton*> AddMenu_Option0, AddMenu_Option1, AddMenu_Option2, AddMenu_Option3, AddMenu_Option4;
    std::vector<QCheckBox*> AddMenu_Check0, AddMenu_Check1, AddMenu_Check2, AddMenu_Check3, AddMenu_Check4;
    std::vector<platform::PanelButton*> AddMenu_Price0, AddMenu_Price1, AddMenu_Price2, AddMenu_Price3, AddMenu_Price4;
    std::vector<QRadioButton*>& AddMenu_Option(int g);
    std::vector<QCheckBox*>& AddMenu_Check(int g);
    std::vector<platform::PanelButton*>& AddMenu_Price(int g);

    // Lays out group `index` from groups[index]; true when it ran to its end (shown or blank),
    // false for a malformed group, which stays hidden and out of the line.
    bool Disp_AddMenu(const QStringList& groups, int index);

    void AddMenu_Option0_Click(int Index) { optionClicked(0, Index); }
    void AddMenu_Option1_Click(int Index) { optionClicked(1, Index); }
    void AddMenu_Option2_Click(int Index) { optionClicked(2, Index); }
    void AddMenu_Option3_Click(int Index) { optionClicked(3, Index); }
    void AddMenu_Option4_Click(int Index) { optionClicked(4, Index); }
    void AddMenu_Check0_Click(int Index) { optionClicked(0, Index); }
    void AddMenu_Check1_Click(int Index) { optionClicked(1, Index); }
    void AddMenu_Check2_Click(int Index) { optionClicked(2, Index); }
    void AddMenu_Check3_Click(int Index) { optionClicked(3, Index); }
    void AddMenu_Check4_Click(int Index) { optionClicked(4, Index); }
    void AddMenu_Price0_Click(int Index) { priceClicked(0, Index); }
    void AddMenu_Price1_Click(int Index) { priceClicked(1, Index); }
    void AddMenu_Price2_Click(int Index) { priceClicked(2, Index); }
    void AddMenu_Price3_Click(int Index) { priceClicked(3, Index); }
    void AddMenu_Price4_Click(int Index) { priceClicked(4, Index); }

    // Whether group g is laid out, and whether it is one of option buttons.
    bool groupShown(int g) const;
    bool groupSingle(int g) const;

protected:
    void createOwnControls(platform::FormWindow* w, bool plain) override;
    void fillOwnControls(const QStringList& row) override;
    void ownControlsDestroyed() override;
    QList<menu::ChosenGroup> chosenGroups() const override;
    void pageGroups() override;
    bool enablingRestarts() const override { return true; }

private:
    void optionClicked(int g, int Index);
    void priceClicked(int g, int Index);
    // Option row r of group g: its choice control of the group's kind and its price panel.
    void addRow(int g, int r);
    void clearRows(int g);
    // The group's rows area fitted to its rows, scrolled to the top.
    void fitRows(int g);
};
