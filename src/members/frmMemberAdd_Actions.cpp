// The registration window's three steps: the phone check (with the shop-join dialog and the
// widening to the registration panel), the sign-up code, and the creation of the member.
#include "members/MemberAddReplies.h"
#include "members/SavingPreview.h"
#include "members/frmMemberAdd.h"
#include "members/frmMsgboxSignUp.h"
#include "core/Reply.h"
#include "core/compat.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace members;
using platform::MsgBox;
using platform::MsgButtons;

namespace {
const QString kCheckPhone = QStringLiteral("/program/CheckPhone.php");
const QString kSendCode = QStringLiteral("/program/SendComfirmNumberSignUp.php");
const QString kResendCode = QStringLiteral("/program/SendComfirmNumberRefresh.php");
const QString kCreate = QStringLiteral("/program/MemberAddNoSec.php");

bool Ticked(const QCheckBox* b) { return b && b->checkState() == Qt::Checked; }   // greyed is not ticked
} // namespace

bool frmMemberAdd::번호_조회() { return PhoneCheck(QStringLiteral("번호_조회"), false); }

bool frmMemberAdd::Load_회원정보() { return PhoneCheck(QStringLiteral("Load_회원정보"), true); }

bool frmMemberAdd::PhoneCheck(const QString& logName, bool calendar)
{
    Alive alive(*this);
    if (txt번호->text().isEmpty()) {
        MsgBox(QStringLiteral("번호를 정확하게 입력해주세요."));
        return true;
    }
    CMD[0]->setEnabledFlag(false);
    txt번호->setEnabled(false);
    const std::optional<Answer> answer =
        ServerQuery(logName, kCheckPhone, {{QStringLiteral("phonet"), txt번호->text()}});
    if (!answer) return true;
    const QString& reply = answer->reply;
    // An error page of the server is no answer either: it would read as an account not in the shop.
    if (!answer->answered || reply.isEmpty()) {
        // Nothing is known of the number: the staff may ask again, rather than register blind.
        CMD[0]->setEnabledFlag(true);
        txt번호->setEnabled(true);
        NoAnswer();
        return true;
    }
    const members::PhoneCheck check = ReadPhoneCheck(reply);
    QList<QStringList> rows;
    for (const PastSavingRow& s : check.savings) rows.append({s.date, s.points});
    L2->addRowsCells(rows);
    if (check.pointz) {
        Label11->setText(QStringLiteral("총 : ") + *check.pointz + QStringLiteral("P"));
        PastSaving = *check.pointz;
    }
    if (PastSaving.isEmpty()) PastSaving = QStringLiteral("0");
    Label12->setText(QStringLiteral("과거 적립건과 함께 ") + PastSaving + QStringLiteral("P 가 적립예정."));

    switch (check.outcome) {
    case PhoneOutcome::InShop:
        MsgBox(QStringLiteral("뮤렌타계정이 이미 매장에 가입되어있습니다!"));
        if (alive) Unload();
        return true;
    case PhoneOutcome::NoAccount:
        MsgBox(QStringLiteral("뮤렌타계정이 존재하지않습니다. 가입해주세요."));
        if (!alive || !OpenSignUpDialog()) return true;
        Reveal();
        return true;
    case PhoneOutcome::Account:
    case PhoneOutcome::NoAnswer:
        MsgBox(QStringLiteral("뮤렌타계정은 존재하지만, 매장에 가입되어있지않습니다.") + QLatin1Char('\n') +
               QStringLiteral("매장가입을 진행합니다."));
        if (!alive || !OpenSignUpDialog()) return true;
        Reveal();
        FillAccount(check, calendar);
        return true;
    }
    return true;
}

void frmMemberAdd::FillAccount(const members::PhoneCheck& check, bool calendar)
{
    // The account's details cannot be changed here; what the reply left out stays editable, so the
    // member can still be created.
    if (check.name) {
        txt고객명->setText(*check.name);
        txt고객명->setEnabled(false);
    }
    if (check.birthday) {
        txt생년월일->setText(*check.birthday);
        txt생년월일->setEnabled(false);
    }
    const bool male = !check.sex || *check.sex == QStringLiteral("남성");
    Option1->setChecked(male);
    Option2->setChecked(!male);
    if (check.sex) {
        Option1->setEnabled(false);
        Option2->setEnabled(false);
    }
    if (calendar) {
        const bool solar = !check.birthcheck || *check.birthcheck == QStringLiteral("양력");
        Option3->setChecked(solar);
        Option4->setChecked(!solar);
    }
}

bool frmMemberAdd::OpenSignUpDialog()
{
    Alive alive(*this);
    frmMsgboxSignUp& d = platform::Forms::get<frmMsgboxSignUp>();
    d.m_FirstActivated = true;
    d.m_Caller = m_Caller;
    d.Load();
    QString phone = txt번호->text();
    d.SetPhoneT(phone.remove(QLatin1Char('-')));
    d.SetPerCashT(PerCash);
    d.Setpercardt(PerCard);
    d.Setpercashcardt(PerCashCard);
    d.Setpastsavingt(PastSaving);
    platform::showModal(d);
    return bool(alive);
}

bool frmMemberAdd::인증번호_전송()
{
    Alive alive(*this);
    if (MsgBox(QStringLiteral("인증번호를 전송하시겠습니까?"), MsgButtons::YesNo) != platform::vbYes || !alive) return true;
    CMD[0]->setEnabledFlag(false);
    const Params params{{QStringLiteral("checks"), QStringLiteral("관리회원추가")},
                        {QStringLiteral("phonet"), txt번호->text()}};
    const std::optional<QString> reply = ServerOperation(QStringLiteral("인증번호_전송(1)"), kSendCode, params);
    if (!reply) return true;
    switch (ReadSendReply(*reply)) {
    case SendOutcome::SentBefore:
        frLayer[11]->show();
        frLayer[11]->raise();
        EnableCreate(true);
        if (MsgBox(QStringLiteral("이미 전송내역이 있습니다. 재전송하시겠습니까?"), MsgButtons::YesNo) != platform::vbYes ||
            !alive)
            return true;
        // Only logged: the code row stays for the code the customer gets.
        ServerOperation(QStringLiteral("인증번호_전송(2)"), kResendCode, params);
        return true;
    case SendOutcome::Sent:
        frLayer[11]->show();
        frLayer[11]->raise();
        CMD[1]->hide();
        EnableCreate(true);
        return true;
    case SendOutcome::Failed:
        MsgBox(QStringLiteral("error! 재시도해주세요"));
        if (!alive) return true;
        frLayer[11]->hide();
        CMD[1]->show();
        EnableCreate(false);
        return true;
    }
    return true;
}

bool frmMemberAdd::회원_생성()
{
    Alive alive(*this);
    // A creation of unknown result may have created the member and booked the saving: nothing more
    // is created from this opening.
    if (m_creationUnknown) return true;
    if (txt고객명->text().isEmpty() || txt생년월일->text().isEmpty()) {
        MsgBox(QStringLiteral("고객명, 생년월일은 빈칸 일 수 없습니다."));
        return true;
    }
    // A member is never created without its level. Levels still on their way: the staff are told
    // to wait. Levels that got no answer: said, and loaded again; the staff create once they show.
    if (!levelsLoaded()) {
        if (m_levels == Levels::NoAnswer) {
            NoAnswer();
            if (alive) LoadLevels();
        } else {
            MsgBox(QStringLiteral("회원등급을 불러오는 중입니다.") + QStringLiteral("\r\n") +
                   QStringLiteral("잠시 후 다시 눌러주세요."));
        }
        return true;
    }
    if (MsgBox(QStringLiteral("회원을 생성하시겠습니까?"), MsgButtons::YesNo) != platform::vbYes || !alive) return true;

    const QString snst = SnsConsentText(Ticked(Check1), Ticked(Check2), Ticked(Check3), Ticked(Check4));
    const QString levelfrozen = Ticked(Check5) ? QStringLiteral("Y") : QStringLiteral("N");
    const QString sex = Option1->isChecked() ? QStringLiteral("남성") : QStringLiteral("여성");
    const QString paytype = PayWords().value(Combo2->currentIndex());
    const QString birthcheck = Option3->isChecked() ? QStringLiteral("양력") : QStringLiteral("음력");
    const QString pointcheck = Ticked(Check6) ? QStringLiteral("Y") : QStringLiteral("N");
    // A shop whose answered list has no level: the level goes out empty rather than missing.
    const QListWidgetItem* level = List1->item(Combo1->currentIndex());
    const QString levelnum = level ? level->text() : QString();

    const Params params{
        {QStringLiteral("name"), txt고객명->text()},
        {QStringLiteral("birthday"), txt생년월일->text()},
        {QStringLiteral("sex"), sex},
        {QStringLiteral("levelname"), Combo1->currentText()},
        {QStringLiteral("levelnum"), levelnum},
        {QStringLiteral("levelfrozen"), levelfrozen},
        {QStringLiteral("snst"), snst},
        {QStringLiteral("birthcheck"), birthcheck},
        {QStringLiteral("confirm"), txt인증번호->text()},
        {QStringLiteral("totalPrice"), Text5->text()},
        {QStringLiteral("pointcheck"), pointcheck},
        {QStringLiteral("paytype"), paytype},
        {QStringLiteral("memot"), MemoText(Text8->toPlainText())},
        {QStringLiteral("phonet"), txt번호->text()},
    };
    // "바로적립": an amount books the points of this purchase with the member, money moved.
    const std::optional<double> amount = compat::ReadAmountChecked(Text5->text());
    const bool saving = !amount || *amount > 0;
    const std::optional<QString> reply = ServerOperation(QStringLiteral("회원_생성"), kCreate, params);
    if (!reply) return true;
    switch (ReadCreateReply(*reply)) {
    case CreateOutcome::WrongCode:
        MsgBox(QStringLiteral("인증번호를 확인해주세요."));
        return true;
    case CreateOutcome::Exists:
        MsgBox(QStringLiteral("이미 계정이 존재합니다."));
        if (alive) Unload();
        return true;
    case CreateOutcome::Created:
        MsgBox(QStringLiteral("생성완료!"));
        if (alive) Unload();
        return true;
    case CreateOutcome::Failed:
        if (!saving) {
            MsgBox(QStringLiteral("error! 재시도해주세요."));
            return true;
        }
        // No answer, or none of the server's words: the member and the saving may both have been
        // booked. Creating again could book the saving twice.
        m_creationUnknown = true;
        EnableCreate(false);
        UnknownResult(QStringLiteral("회원 검색(F3)으로 회원을 확인해주세요."));
        return true;
    }
    return true;
}

void frmMemberAdd::EnableCreate(bool on)
{
    if (CMD[2]) CMD[2]->setEnabledFlag(on && !m_creationUnknown);
}
