// The member detail loaders: one member's details, coupons and rates by the member number in
// Label27 (the first two) or by the phone number in txt번호 (the third, which lists the members
// of a shared number instead). The first loads the member taken from the list of a shared number;
// nothing runs the other two.
#include "core/ErrorScope.h"
#include "platform/Dialogs.h"
#include "platform/Panel.h"
#include "points/frmMemberSavingUSE.h"
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

struct LoaderVariant {
    const char* name;   // the procedure's name, in its log and error lines
    const char* path;
    bool byPhone;       // the key is txt번호 (else Label27), and a reply of other than one member
                        // lists the members found
};

const LoaderVariant kLoaders[] = {
    {"Load_회원정보1", "/program/SearchMember1Detail4.php", false},
    {"Load_회원정보2", "/program/SearchMember1Detail5.php", false},
    {"Load_회원정보3", "/program/SearchMember1Detail6.php", true},
};

} // namespace

bool frmMemberSavingUSE::Load_회원정보1() { return loadMemberDetail(1); }
bool frmMemberSavingUSE::Load_회원정보2() { return loadMemberDetail(2); }
bool frmMemberSavingUSE::Load_회원정보3() { return loadMemberDetail(3); }

void frmMemberSavingUSE::ReloadMember()
{
    // By the member's own number: the phone box may hold a number several members share.
    if (m_memberLoaded) loadMemberDetail(1, m_nums);
}

bool frmMemberSavingUSE::loadMemberDetail(int which, const std::optional<QString>& key)
{
    if (!isLoaded()) return true;
    const LoaderVariant& v = kLoaders[which - 1];
    const QString name = QString::fromUtf8(v.name);
    Alive alive(*this);
    ShowLayout(false);
    QCoreApplication::processEvents();
    if (!alive) return true;
    // Until this load answers with one member, nothing is paid or sent for the last one.
    m_memberLoaded = false;
    if (v.byPhone && txt번호->text().isEmpty()) {
        platform::MsgBox(QStringLiteral("휴대폰번호를 입력해주세요!"));
        return true;
    }
    std::optional<QString> reply;
    ErrorScope eh(formName(), name);
    eh.on(3, [&] {
        const QString sent = key ? *key : v.byPhone ? txt번호->text() : Label27->text();
        reply = ServerOperation(name + QStringLiteral("(1)"), QString::fromUtf8(v.path),
                                {{QStringLiteral("textType"), m_Caller}, {QStringLiteral("phonet"), sent}});
    });
    if (!reply || !alive) return true;
    // No answer (an error page of the server included) is neither a member nor a list: the staff
    // are told, and the window keeps what it held.
    if (reply->isEmpty()) {
        NoAnswer();
        return true;
    }
    const points::LookupKind kind = points::KindOf(*reply);
    if (kind == points::LookupKind::NoMember) {
        OfferSignUp();
        return true;
    }
    // Only the loader by phone counts the members; the others read any reply as one member.
    if (v.byPhone && kind == points::LookupKind::MemberList) {
        ShowMemberList(points::ReadMemberList(*reply));
        return true;
    }
    if (v.byPhone) frLayer[3]->hide();
    ShowMemberFound(points::ReadMemberDetail(*reply), FillBy::Loader);
    return true;
}
