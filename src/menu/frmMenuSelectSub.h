#pragma once
// The frame both item popups share: the item's picture, name, texts and price from its row of the
// menu table, the quantity with its auto-repeat, the line total, the 30-second countdown, cancel
// and confirm. The picker opens a popup modally over its dimmed backdrop; the popup appends its
// line to the picker's m_SELECTED on confirm and unloads itself on confirm, cancel or time-out.
#include "menu/ItemLine.h"
#include "platform/Form.h"
#include <QLabel>
#include <QRect>
#include <QTimer>
#include <array>
#include <cstdint>

namespace platform {
class ClickLabel;
}

class frmMenuSelectSub : public platform::Form {
    Q_OBJECT
public:
    // Written by the picker before each opening: the item's menu number and its menu table row.
    QString m_SRL, m_메뉴IDX;
    // The line the last recalculation composed.
    QString m_SELECTED;
    bool m_MinimumMet = true;

    // Controls (valid while loaded).
    QLabel* 메뉴사진 = nullptr;
    QLabel* 메뉴이름 = nullptr;
    QLabel* 메뉴구성 = nullptr;
    QLabel* 메뉴설명 = nullptr;
    QLabel* 메뉴가격 = nullptr;
    QLabel* SetNum = nullptr;
    QString SetNumTag;   // the lowest quantity
    std::array<platform::ClickLabel*, 2> SetNum_Add{};   // 0 minus, 1 plus
    QLabel* Total = nullptr;
    QLabel* ssp타이머 = nullptr;
    std::array<platform::ClickLabel*, 4> CmdLabel{};     // 0 cancel, 3 confirm (SubB: 1 and 2 page)
    QTimer Timer3;
    QTimer AutoIncrement;

    // Composes m_SELECTED and Total from what the window shows; false when the total would leave
    // 32 bits (the line and Total then stay as they were).
    bool 금액합계();
    void SetNum_Add_Click(int Index);
    void SetNum_Add_DblClick(int Index) { SetNum_Add_Click(Index); }
    void SetNum_Add_MouseDown(int Index, int Button = 1, int Shift = 0, float X = 0, float Y = 0);
    void SetNum_Add_MouseUp(int Index, int Button = 1, int Shift = 0, float X = 0, float Y = 0);
    void AutoIncrement_Timer();
    void Timer3_Timer();
    void CmdLabel_Click(int Index);
    void RunCmdLabel(int Index);

    std::int64_t idleDeadline() const { return m_IdleDeadline; }
    // True once cancel or confirm has begun to close the popup: nothing it receives counts any more.
    bool closing() const { return m_closing; }

protected:
    // Where the frame's controls stand in each popup.
    struct Layout {
        QSize size;
        QPoint offset;   // from the picker's top-left corner
        QString skin;
        QRect 메뉴사진, 메뉴이름, 메뉴구성, 메뉴설명, 메뉴가격, minus, SetNum, plus, Total, ssp타이머, cancel, confirm;
        double nameSize = 24, priceSize = 24;
        bool priceBold = true;
    };
    frmMenuSelectSub(const QString& name, Layout layout);

    void createControls(platform::FormWindow* w) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override {}
    void controlsDestroyed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The popup's own controls and the filling of them from the item's row.
    virtual void createOwnControls(platform::FormWindow*, bool /*plain*/) {}
    virtual void fillOwnControls(const QStringList& /*row*/) {}
    virtual void ownControlsDestroyed() {}
    // The option groups on screen, in display order.
    virtual QList<menu::ChosenGroup> chosenGroups() const { return {}; }
    // The page labels of SubB.
    virtual void pageGroups() {}
    // Whether enabling a command label again gives 30 seconds more.
    virtual bool enablingRestarts() const { return false; }

    void restartDeadline();
    // True when a skin picture stands behind the controls; false: they carry their own words.
    bool skinned() const { return m_skinned; }

private:
    void closePopup(int Index);
    void enableLabel(int Index);

    Layout m_layout;
    std::int64_t m_IdleDeadline = 0;
    int m_RepeatIndex = 0;
    int m_RepeatTicks = 0;
    bool m_filled = false;
    bool m_closing = false;
    bool m_skinned = false;
    int m_boxes = 0;
};
