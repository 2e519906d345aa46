#pragma once
// The member registration window: a customer the points window could not find becomes a member of
// the shop. It opens narrow with the phone row; the phone check asks the server what it knows of
// the number (and may offer the shop-join dialog), then widens the window to its registration panel
// (name, birthday, sex, level, memo, SNS flags, the points of this purchase), from which a sign-up
// code is sent and the member created. The shop's member levels load once, just after the window.
#include "core/ServerForm.h"
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTimer;
namespace platform {
class ClickLabel;
class ListView;
class Panel;
class PanelButton;
} // namespace platform

namespace members {
struct LevelList;
struct PhoneCheck;
} // namespace members

class frmMemberAdd : public ServerForm {
public:
    frmMemberAdd();

    // ---- set by the opener before the window loads ----
    // (m_FirstActivated is the frame's.)
    QString m_Caller;

    // ---- window state (reset by each load) ----
    QString PerCash, PerCard, PerCashCard;   // the chosen level's rates in percent, without "%"
    QString PastSaving;                      // the customer's past points, from the phone check

    // ---- controls ----
    std::array<platform::ClickLabel*, 2> picTerminate{};   // (0) wide layout, (1) narrow layout
    std::array<platform::Panel*, 12> frLayer{};   // 0 registration panel, 1..7 its rows, 8 phone row,
                                                  // 9 past savings, 10 level table, 11 code row
    platform::Panel* shpVLine = nullptr;
    QLineEdit* txt번호 = nullptr;
    QLineEdit* txt고객명 = nullptr;
    QLineEdit* txt생년월일 = nullptr;
    QLineEdit* txt인증번호 = nullptr;
    QLineEdit* Text5 = nullptr;                   // the amount of "바로적립"
    QPlainTextEdit* Text8 = nullptr;              // memo
    QRadioButton* Option1 = nullptr;              // 남성
    QRadioButton* Option2 = nullptr;              // 여성
    QRadioButton* Option3 = nullptr;              // 양력
    QRadioButton* Option4 = nullptr;              // 음력
    QCheckBox* Check1 = nullptr;                  // 인스타
    QCheckBox* Check2 = nullptr;                  // 페이스북
    QCheckBox* Check3 = nullptr;                  // 블로그
    QCheckBox* Check4 = nullptr;                  // 기타
    QCheckBox* Check5 = nullptr;                  // 등급유지
    QCheckBox* Check6 = nullptr;                  // 포인트선물가능
    QComboBox* Combo1 = nullptr;                  // level names
    QComboBox* Combo2 = nullptr;                  // payment type, hidden
    QListWidget* List1 = nullptr;                 // level numbers, hidden
    platform::ListView* L1 = nullptr;             // level table
    platform::ListView* L2 = nullptr;             // past savings
    QLabel* Label9 = nullptr;                     // this purchase's points
    QLabel* Label11 = nullptr;                    // "총 : ...P"
    QLabel* Label12 = nullptr;                    // with the past points
    std::array<QLabel*, 2> Label1{};              // hints of the code row (0) and the birthday (1)
    std::array<platform::PanelButton*, 3> CMD{};  // 번호조회, 인증번호 전송, 회원 생성
    QTimer* Timer1 = nullptr;                     // the level load, once

    // ---- event procedures ----
    void picTerminate_Click(int Index);
    void CMD_Click(int Index);
    void CMD_MouseDown(int Index);
    void CMD_MouseUp(int Index);
    void Timer1_Timer();
    void Combo1_Click();
    void Combo2_Click();
    void Text5_Change();
    void txt번호_KeyPress(int& KeyAscii);
    void txt생년월일_KeyPress(int& KeyAscii);
    void txt인증번호_KeyPress(int& KeyAscii);
    void Text5_KeyPress(int& KeyAscii);

    // ---- the steps of the registration ----
    bool 번호_조회();
    // The same check under its own log name, also filling the calendar; nothing runs it.
    bool Load_회원정보();
    bool 인증번호_전송();
    bool 회원_생성();

    // Loads the shop's member levels into the level box, the hidden list and the level table: once
    // per opening from the timer, and again from "회원 생성" after a load that got no answer.
    void LoadLevels();
    // True once a level load of this opening was answered.
    bool levelsLoaded() const { return m_levels == Levels::Loaded; }
    // A creation carrying a saving ("바로적립") got no answer, or none of the server's words: the
    // member and the saving may have been booked, and nothing more is created from this opening.
    bool creationUnknown() const { return m_creationUnknown; }

    // The points preview of the chosen payment type's rate over the amount and the past points.
    void ShowPreview();
    // Switches to the wide layout with the registration panel.
    void Reveal();
    bool wide() const;

protected:
    void createOwnControls(platform::FormWindow* w) override;
    void ownControlsDestroyed() override;
    void Form_Load() override;

private:
    void wireEvents();
    void ShowLevels(const members::LevelList& levels);
    // The phone check under a log name; calendar: also fill the birthday's calendar.
    bool PhoneCheck(const QString& logName, bool calendar);
    void FillAccount(const members::PhoneCheck& check, bool calendar);
    bool OpenSignUpDialog();
    QString Rate() const;
    // "회원 생성": on only while no creation of this opening has an unknown result.
    void EnableCreate(bool on);

    enum class Levels { NotYet, Loading, Loaded, NoAnswer };
    Levels m_levels = Levels::NotYet;   // the level load of this opening
    bool m_creationUnknown = false;
};
