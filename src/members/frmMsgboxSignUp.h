#pragma once
// The shop-join dialog the registration window's phone check opens for a customer who has not
// joined the shop: "매장에서 가입하기" only closes it, so the registration goes on; "초청장
// 문자보내기" unfolds the invitation panel, which previews the points of this purchase at the
// rates the opener handed over and asks the server to text the customer a shop-join code.
#include "core/ServerForm.h"
#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
namespace platform {
class Panel;
class PanelButton;
} // namespace platform

class frmMsgboxSignUp : public ServerForm {
public:
    frmMsgboxSignUp();

    // ---- set by the opener (m_FirstActivated is the frame's) ----
    QString m_Caller;

    // ---- the opener's inputs: hidden labels, each written through its setter, which runs the
    // label's change procedure as a caption change would ----
    QLabel* PhoneT = nullptr;         // the phone number without "-"
    QLabel* PerCashT = nullptr;       // the three saving rates in percent
    QLabel* percardt = nullptr;
    QLabel* percashcardt = nullptr;
    QLabel* pastsavingt = nullptr;    // the past points
    void SetPhoneT(const QString& caption);
    void SetPerCashT(const QString& caption);
    void Setpercardt(const QString& caption);
    void Setpercashcardt(const QString& caption);
    void Setpastsavingt(const QString& caption);

    // ---- the dialog's copies of them (reset by each load) ----
    QString PerCash, PerCard, PerCashCard, PastSaving;

    // ---- controls ----
    QLabel* lbl폰 = nullptr;                       // the title
    std::array<platform::PanelButton*, 3> CMD{};  // 매장에서 가입하기, 초청장 문자보내기, 초청장 발송
    platform::Panel* shpHLine = nullptr;          // the folded dialog's bottom edge
    std::array<platform::Panel*, 2> frLayer{};    // (0) invitation panel, (1) amount and payment type
    QLabel* Label9 = nullptr;                     // this purchase's points
    QLabel* Label2 = nullptr;                     // past and total points
    QLineEdit* Text5 = nullptr;                   // the amount
    QRadioButton* Option1 = nullptr;              // 현금
    QRadioButton* Option2 = nullptr;              // 카드
    QRadioButton* Option3 = nullptr;              // 현금영수증
    QComboBox* Combo2 = nullptr;                  // the payment type, hidden

    // ---- event procedures ----
    void CMD_Click(int Index);
    void CMD_MouseDown(int Index);
    void CMD_MouseUp(int Index);
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Combo2_Click();
    void PerCashT_Change();
    void percardt_Change();
    void percashcardt_Change();
    void pastsavingt_Change();
    void Text5_KeyPress(int& KeyAscii);
    void Text5_Change();
    void 초청장_발송();

    bool folded() const;

protected:
    void createOwnControls(platform::FormWindow* w) override;
    void ownControlsDestroyed() override;
    void Form_Load() override;

private:
    void wireEvents();
    // Writes an input label's caption and runs its change procedure.
    void SetInput(QLabel* label, const QString& caption, void (frmMsgboxSignUp::*change)());
    QString Rate() const;
    QString PayWord() const;
    void ShowPurchaseLine();
    void ShowPreview();
};
