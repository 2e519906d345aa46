#pragma once
// The full-screen menu picker: category buttons, a page of picture tiles and the order's lines on
// the right. Its opener sets m_FirstActivated and m_SELECTED and shows it modally; it answers
// through g_OrderChanged and g_SelectedOrder. One instance for the run: it only ever hides.
#include "menu/OrderTokens.h"
#include "menu/frmMenuSelectSubA.h"
#include "menu/frmMenuSelectSubB.h"
#include "platform/Form.h"
#include "platform/ImageList.h"
#include <QLabel>
#include <QTimer>
#include <array>
#include <cstdint>

namespace platform {
class ClickLabel;
class PanelButton;
}

class frmMenuSelectMain : public platform::Form {
    Q_OBJECT
public:
    frmMenuSelectMain();

    // Set by the opener before each showing.
    bool m_FirstActivated = false;
    OrderTokenString m_SELECTED;
    QString m_Caller;   // the tile request's "checktypes"; no opener sets it

    // Controls (valid while loaded).
    std::array<platform::PanelButton*, 5> 대분류{};
    std::array<platform::ClickLabel*, 8> CmdLabel{};
    std::array<platform::ClickLabel*, 20> picMenu{};
    std::array<platform::ClickLabel*, 20> 메뉴사진{};
    std::array<platform::PanelButton*, 20> 메뉴이름{};
    std::array<platform::PanelButton*, 20> 가격{};
    // The Tags of the tiles: menu number, value 1, number of option groups.
    std::array<QString, 20> picMenuTag, 메뉴이름Tag, 가격Tag;
    QLabel* img페이지 = nullptr;
    QLabel* 페이지 = nullptr;
    QWidget* picBack = nullptr;
    QWidget* picList = nullptr;
    std::array<QWidget*, 20> SetNum_Frame{};
    std::array<QLabel*, 20> SetMenuName{}, SetPrice{}, SetOptionMenu{}, SetNum{}, SetSerial{};
    std::array<QString, 20> SetNumTag;   // the unit price of the row's line
    std::array<platform::ClickLabel*, 20> SetNum_Sub{}, SetNum_Add{}, Set_Delete{};
    QLabel* 주문수 = nullptr;
    QLabel* 주문금액 = nullptr;
    QLabel* ssp타이머 = nullptr;
    QLabel* picShadow = nullptr;
    platform::ImageList imgList;
    QTimer Timer3;

    // Tiles and category pages.
    bool Parsing(const QString& reply);
    void Show_MainMenu(const QString& category, int direction);
    void Show_Menu(const QString& category, int pageDelta);
    // Order list and commands.
    bool Draw_Order();
    bool ReGen_Order(int Index);
    void picMenu_Click(int Index);
    void 메뉴사진_Click(int Index) { picMenu_Click(Index); }
    void 메뉴이름_Click(int Index) { picMenu_Click(Index); }
    void 가격_Click(int Index) { picMenu_Click(Index); }
    void SetNum_Sub_Click(int Index);
    void SetNum_Add_Click(int Index);
    void SetNum_Sub_DblClick(int Index) { SetNum_Sub_Click(Index); }
    void SetNum_Add_DblClick(int Index) { SetNum_Add_Click(Index); }
    // A quantity button held down shows darker, let go its own grey again.
    void SetNum_Sub_MouseDown(int Index);
    void SetNum_Add_MouseDown(int Index);
    void SetNum_Sub_MouseUp(int Index);
    void SetNum_Add_MouseUp(int Index);
    void Set_Delete_Click(int Index);
    void CmdLabel_Click(int Index);
    void CmdLabel_DblClick(int Index);
    void 대분류_Click(int Index);
    QString XML_Order() const;
    void Timer3_Timer();

    const QString& currentCategory() const { return m_대분류; }
    int menuPage() const { return m_MenuPage; }
    std::int64_t idleDeadline() const { return m_IdleDeadline; }
    // How many times the window was built in this run.
    int loads() const { return m_loads; }

protected:
    void createControls(platform::FormWindow* w) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override {}
    // Every close of the picker (the window system's, the end of the run) is a cancel: it only hides.
    void Form_Close(platform::CloseCause) override { CmdLabel_Click(6); }
    void controlsDestroyed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restartDeadline();
    void hidePicker();
    // A message box of the picker: a time-out falling due while it is open takes effect after it.
    void criticalBox(const QString& text);
    void scrollList(int Index);
    void showTilePicture(int k, const QString& number);

    QString m_대분류;
    int m_MenuPage = 0;
    std::int64_t m_IdleDeadline = 0;
    bool m_Drawing = false;
    int m_boxes = 0;
    int m_loads = 0;
};
