// The member search window's two requests: the list of members that match the search text, and one
// member's details.
#include "members/frmMemberAdminForm.h"
#include "core/ErrorScope.h"
#include "core/FormControls.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

void frmMemberAdminForm::cmd검색_Click()
{
    // A second search while one waits would append its rows to the first's.
    Act(QStringLiteral("cmd검색_Click"), [&] { Load_회원검색(); });
}

bool frmMemberAdminForm::Load_회원검색()
{
    Alive alive(*this);
    ErrorScope eh(formName(), QStringLiteral("Load_회원검색"));
    std::optional<Answer> answer;
    eh.on(1, [&] {
        L1->clearRows();
        answer = ServerQuery(QStringLiteral("Load_회원검색"), QStringLiteral("/program/SearchMember1.php"),
                             {{QStringLiteral("textz"), Text1->text()}});
    });
    if (!answer || !alive) return true;
    // An empty list with no answer would read as "nobody found" and invite a second registration.
    if (!answer->answered) {
        NoAnswer();
        return true;
    }
    const QList<member_search::MemberRow> rows = member_search::ReadMemberRows(answer->reply);
    QList<QStringList> cells;
    cells.reserve(rows.size());
    for (const member_search::MemberRow& r : rows) cells.append({r.num, r.name, r.phone, r.birthday, r.sex});
    L1->addRowsCells(cells);
    return true;
}

void frmMemberAdminForm::L1_DblClick()
{
    Act(QStringLiteral("L1_DblClick"), [&] {
        Frame2->hide();
        const int row = L1->selectedRow();
        if (row < 0) {
            platform::MsgBox(QStringLiteral("리스트를 선택해주세요."));
            return;
        }
        선택회원번호 = L1->cell(row, 0);
        Load_회원();
    });
}

bool frmMemberAdminForm::Load_회원()
{
    Alive alive(*this);
    ErrorScope eh(formName(), QStringLiteral("Load_회원"));
    std::optional<Answer> answer;
    eh.on(1, [&] {
        L1->clearRows();
        answer = ServerQuery(QStringLiteral("Load_회원"), QStringLiteral("/program/SearchMember1Detail.php"),
                             {{QStringLiteral("numt"), 선택회원번호}});
    });
    if (!alive) return true;
    // Every field is written, an empty one where the reply lacks it: no value of the member shown
    // before stays beside this one's.
    showMember(member_search::ReadMemberDetail(answer ? answer->reply : QString()));
    Frame2->show();
    // An empty panel with no answer would read as a member without details.
    if (!answer || !answer->answered) NoAnswer();
    return true;
}

void frmMemberAdminForm::showMember(const member_search::MemberDetail& d)
{
    const std::pair<QLabel*, const QString*> labels[] = {
        {lbl이름, &d.name},           {lbl성별, &d.sex},
        {lbl생일, &d.birthday},       {lbl전화, &d.phone},
        {lbl총포인트, &d.pointnumbers}, {lblSNS적립, &d.snspoint},
        {lbl소멸포인트, &d.finishpointnumber}, {lbl구매포인트, &d.buypoint},
        {lbl최초방문, &d.firstregdate}, {lbl최종방문, &d.lastregdate},
        {lbl보유쿠폰, &d.couponnumber}, {lbl소멸쿠폰, &d.finishcouponnumber},
        {lbl회원등급, &d.level}};
    for (const auto& [label, value] : labels) label->setText(*value);
    form_controls::ShowText(txt메모, QString(d.memo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Check1->setChecked(d.snsi);
    Check2->setChecked(d.snsf);
    Check3->setChecked(d.snsb);
    Check4->setChecked(d.snse);
}
