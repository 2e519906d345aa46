// The member lookup by phone number and the one-member fill it shares with the member loaders.
#include "core/ErrorScope.h"
#include "core/FormControls.h"
#include "core/Log.h"
#include "core/compat.h"
#include "members/frmMemberAdd.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "points/frmMemberSavingUSE.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

bool frmMemberSavingUSE::번호_조회()
{
    Alive alive(*this);
    ShowLayout(false);
    QCoreApplication::processEvents();
    if (!alive) return true;
    // A new lookup: until it answers with one member, nothing is paid or sent for the last one.
    m_memberLoaded = false;
    if (txt번호->text().isEmpty()) {
        platform::MsgBox(QStringLiteral("휴대폰번호를 입력해주세요!"));
        return true;
    }
    std::optional<QString> reply;
    ErrorScope eh(formName(), QStringLiteral("번호_조회"));
    eh.on(3, [&] {
        reply = ServerOperation(QStringLiteral("번호_조회"), QStringLiteral("/program/SearchMember1Detail6.php"),
                                {{QStringLiteral("textType"), m_Caller}, {QStringLiteral("phonet"), txt번호->text()}});
    });
    if (!reply || !alive) return true;
    // No answer (an error page of the server included) is no member list: the staff are told, and
    // the window stays as it is.
    if (reply->isEmpty()) {
        NoAnswer();
        return true;
    }
    switch (points::KindOf(*reply)) {
    case points::LookupKind::NoMember:
        OfferSignUp();
        return true;
    case points::LookupKind::OneMember:
        frLayer[3]->hide();
        ShowMemberFound(points::ReadMemberDetail(*reply), FillBy::Lookup);
        return true;
    case points::LookupKind::MemberList:
        ShowMemberList(points::ReadMemberList(*reply));
        return true;
    }
    return true;
}

bool frmMemberSavingUSE::OfferSignUp()
{
    Alive alive(*this);
    const int answer = platform::MsgBox(QStringLiteral("회원이 존재하지않습니다.") + QStringLiteral("\r\n") +
                                            QStringLiteral("해당번호로 가입하시곘습니까?"),
                                        platform::MsgButtons::YesNo);
    if (!alive) return false;
    if (answer != platform::vbYes) return true;
    frmMemberAdd& add = platform::Forms::get<frmMemberAdd>();
    add.m_FirstActivated = true;
    add.m_Caller = m_Caller;
    add.Load();
    if (add.txt번호) add.txt번호->setText(txt번호->text());
    platform::showModal(add);
    // Whatever happened there, the points window ends and its opener goes on.
    if (alive) Unload();
    return false;
}

void frmMemberSavingUSE::clearRecord()
{
    m_nums.clear();
    m_PointUSEYN.clear();
    m_PointUSE.clear();
    m_pcash.clear();
    m_pcard.clear();
    m_scashcard.clear();
    m_minscore.clear();
    m_pointnumbers.clear();
    m_pointsReachMinimum = false;
}

void frmMemberSavingUSE::clearMember()
{
    clearRecord();
    for (QLabel* l : {Label10, Label12, Label14, Label17, Label19, Label21, lbl적립1}) l->clear();
    Text8->clear();
    lbl보유->setText(QStringLiteral("보유 : "));
    Label4->setText(QStringLiteral("0포인트 이상 사용가능."));
    for (QCheckBox* c : {Check1, Check2, Check3, Check4}) c->setChecked(false);
}

void frmMemberSavingUSE::StoreCoupons(const std::vector<points::CouponRow>& coupons)
{
    if (!isLoaded()) return;
    const QSignalBlocker quiet(Combo1);
    L1->clearRows();
    Combo1->clear();
    Combo1->addItem(QStringLiteral("사용안함"));
    L1->addRow(QString());
    QList<QStringList> rows;
    for (const points::CouponRow& c : coupons) {
        Combo1->addItem(c.couponname);
        rows.append({c.num, c.couponname, c.status, c.discount, c.saving, c.gift, c.period});
    }
    L1->addRowsCells(rows);
}

void frmMemberSavingUSE::FillMember(const points::MemberDetail& m, FillBy by)
{
    if (!isLoaded()) return;
    // Every field starts empty: what the reply lacks shows "", never the previous member's value.
    clearMember();
    m_PointUSEYN = m.PointUSEYN;
    m_PointUSE = m.PointUSE;
    m_nums = m.nums;
    StoreCoupons(m.coupons);
    Label10->setText(m.name);
    Label12->setText(m.sex);
    Label14->setText(m.birthday);
    Label17->setText(m.phone);
    // The phone box holds what the staff typed until the member's own number replaces it.
    if (by == FillBy::Lookup && !m.missing.contains(QStringLiteral("phone")))
        txt번호->setText(QString(m.phone).remove(QLatin1Char('-')));
    Label19->setText(m.level);
    form_controls::ShowText(Text8, m.memo);
    lbl보유->setText(QStringLiteral("보유 : ") + m.pointnumbers);
    m_pointnumbers = m.pointnumbers;
    m_pcard = m.pcard;
    m_pcash = m.pcash;
    m_scashcard = m.scashcard;
    lbl적립1->setText(by == FillBy::Lookup ? points::RatesLine(m) : points::FoundRatesLine(m));
    Label21->setText(m.minscore);
    Label4->setText(m.minscore + QStringLiteral("포인트이상 사용가능."));
    m_minscore = m.minscore;
    m_pointsReachMinimum = compat::ReadAmount(m.pointnumbers) >= compat::ReadAmount(m.minscore);
    Check1->setChecked(m.snsi);
    Check2->setChecked(m.snsf);
    Check3->setChecked(m.snsb);
    Check4->setChecked(m.snse);
    m_memberLoaded = true;
    // A request of unknown result may be sent again only for this same member, now that the
    // points shown are the server's; any other member leaves its buttons off.
    const std::optional<QString> held =
        m.missing.contains(QStringLiteral("pointnumbers")) ? std::nullopt : std::optional<QString>(m.pointnumbers);
    points::NoteLookup(m_settlementUnknown, m.nums, held);
    points::NoteLookup(m_purchaseUnknown, m.nums, held);
    EnableBuy();
    // The estimate runs at once, with the new member and "사용안함".
    SelectCoupon(0);
}

void frmMemberSavingUSE::ShowMemberFound(const points::MemberDetail& member, FillBy by)
{
    if (!isLoaded()) return;
    // A reply without the member's number names nobody to settle for: the window stays narrow, and
    // the staff are told why nothing shows.
    if (member.nums.isEmpty()) {
        platform::MsgBox(QStringLiteral("회원 정보를 읽을 수 없습니다.") + QStringLiteral("\r\n") +
                         QStringLiteral("번호조회를 다시 해주세요."));
        return;
    }
    Alive alive(*this);
    FillMember(member, by);
    if (alive) ShowLayout(true);
}

void frmMemberSavingUSE::ShowMemberList(const std::vector<points::MemberListRow>& members)
{
    if (!isLoaded()) return;
    frLayer[3]->show();
    frLayer[3]->raise();
    L2->clearRows();
    QList<QStringList> rows;
    for (const points::MemberListRow& r : members) rows.append({r.nums, r.name, r.phone});
    L2->addRowsCells(rows);
    if (L2->rowCount() > 0) L2->selectRow(0);
}

void frmMemberSavingUSE::SelectCoupon(int entry)
{
    if (!isLoaded() || entry < 0 || entry >= Combo1->count()) return;
    {
        const QSignalBlocker quiet(Combo1);
        Combo1->setCurrentIndex(entry);
    }
    Combo1_Click();
}
