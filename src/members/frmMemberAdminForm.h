#pragma once
// The member search window: the staff type a search text, the shop's server lists the matching
// members, and a double-click on a row shows that member's details beside the list. It only reads;
// its other buttons have no action and are shown disabled. An opener sets m_FirstActivated and
// shows it.
#include "core/ServerForm.h"
#include "members/MemberSearch.h"
#include <QString>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace platform {
class ListView;
class Panel;
class PanelButton;
} // namespace platform

class frmMemberAdminForm : public ServerForm {
public:
    frmMemberAdminForm();

    // ---- controls ----
    platform::Panel* Frame1 = nullptr;   // the search panel
    platform::Panel* Frame2 = nullptr;   // the detail panel
    QLineEdit* Text1 = nullptr;          // the search text
    platform::PanelButton* cmd검색 = nullptr;
    platform::ListView* L1 = nullptr;
    QLabel* lbl이름 = nullptr;
    QLabel* lbl성별 = nullptr;
    QLabel* lbl생일 = nullptr;
    QLabel* lbl전화 = nullptr;
    QLabel* lbl총포인트 = nullptr;
    QLabel* lblSNS적립 = nullptr;
    QLabel* Label11 = nullptr;           // "추천적립": nothing fills it
    QLabel* lbl소멸포인트 = nullptr;
    QLabel* lbl구매포인트 = nullptr;
    QLabel* lbl최초방문 = nullptr;
    QLabel* lbl최종방문 = nullptr;
    QLabel* Label21 = nullptr;           // "총 방문수": nothing fills it
    QLabel* lbl보유쿠폰 = nullptr;
    QLabel* lbl소멸쿠폰 = nullptr;
    QLabel* lbl회원등급 = nullptr;
    QPlainTextEdit* txt메모 = nullptr;
    QCheckBox* Check1 = nullptr;         // "인스타"
    QCheckBox* Check2 = nullptr;         // "페이스북"
    QCheckBox* Check3 = nullptr;         // "블로그"
    QCheckBox* Check4 = nullptr;         // "기타"
    // The buttons without an action, shown disabled.
    platform::PanelButton *Command8 = nullptr, *Command12 = nullptr, *Command5 = nullptr, *Command2 = nullptr,
                          *Command3 = nullptr, *Command4 = nullptr, *Command6 = nullptr, *Command7 = nullptr,
                          *Command9 = nullptr, *Command10 = nullptr, *Command13 = nullptr, *Command11 = nullptr;
    // The framed panels of the tiles and boxes, and their captions.
    std::array<platform::Panel*, 11> frLayer{};
    std::array<platform::Panel*, 8> frLabel{};
    std::array<QLabel*, 13> lblLabel{};

    // ---- event procedures ----
    void cmd검색_Click();
    void L1_DblClick();
    // A press on the window's free area drags it (the platform starts the move).
    void Form_MouseDown(QMouseEvent*) override {}

    // Lists the members that match the search text. True once it has run through.
    bool Load_회원검색();
    // Shows the member 선택회원번호 in the detail panel. True once it has run through.
    bool Load_회원();

    // The member number of the row last chosen with a double-click.
    const QString& selectedMember() const { return 선택회원번호; }

protected:
    void createOwnControls(platform::FormWindow* w) override;
    void ownControlsDestroyed() override;
    void Form_Load() override;

private:
    void createSearchPanel(platform::FormWindow* w);
    void createDetailPanel(platform::FormWindow* w);
    void showMember(const member_search::MemberDetail& d);

    QString 선택회원번호;
};
