// The demo shop's member registration and shop-join invitations, over the member store: the
// shop's three levels; the phone check (a member of the shop; a number ending in an even digit
// has no 뮤렌타 account; one ending in an odd digit has an account that has not joined the shop,
// with past savings); the sign-up code ("성공", then "있음" for the same number; the code is always
// kSignUpCode); the creation, after which the points window finds the new member; and the
// invitation ("성공", then "코드있어" with a join code for the same number, "이미가입" for a member).
#include "DemoMembers.h"
#include "DemoShop.h"
#include <QDate>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <mutex>

namespace demo {

namespace {

using fakeshop::Reply;
using fakeshop::Request;

// The sign-up code the demo shop "sends": the one a creation accepts.
const QString kSignUpCode = QStringLiteral("123456");

struct Level {
    const char *num, *levelnum, *name, *cash, *card, *cashcard, *point;
};
const Level kShopLevels[] = {
    {"1", "1", "일반", "3", "2", "2", "0"},
    {"2", "2", "실버", "5", "3", "4", "10000"},
    {"3", "3", "골드", "7", "5", "6", "30000"},
};

QString LevelsReply()
{
    QString s;
    for (const Level& l : kShopLevels) {
        QStringList fields{Field("num", l.num), Field("levelnum", l.levelnum), Field("levelname", QString::fromUtf8(l.name)),
                           Field("cash", l.cash), Field("card", l.card), Field("cashcard", l.cashcard),
                           Field("point", l.point), Field("YN", "Y")};
        s += QStringLiteral("<menubrrs>") + fields.join(QLatin1Char(' ')) + QStringLiteral("</menubrrs>");
    }
    return s + Field("pointz", "0");
}

const Level* LevelOf(const QString& levelnum)
{
    for (const Level& l : kShopLevels)
        if (levelnum == QString::fromLatin1(l.levelnum)) return &l;
    return nullptr;
}

// An account of a number that has not joined: made from its digits, so it is always the same.
bool HasAccount(const QString& digits) { return !digits.isEmpty() && digits.back().digitValue() % 2 == 1; }

int PastPoints(const QString& digits) { return HasAccount(digits) ? 100 + digits.right(2).toInt() * 10 : 0; }

QString PhoneCheckReply(const QString& phone)
{
    const QString digits = PhoneDigits(phone);
    if (!DemoMemberStore().findByPhone(phone).empty()) return QStringLiteral("매장있음");
    if (!HasAccount(digits)) return Field("pointz", "0") + QStringLiteral(" 없습니당");
    static const char* const names[] = {"한소율", "오준서", "서하린", "배도현", "신예린"};
    const int seed = digits.right(3).toInt();
    const int past = PastPoints(digits);
    QString s = QStringLiteral("<saving>") + Field("savingre", "2026-10-05 12:31") + QLatin1Char(' ') +
                Field("savingpo", QString::number(past - 100)) + QStringLiteral("</saving><saving>") +
                Field("savingre", "2026-11-21 18:04") + QLatin1Char(' ') + Field("savingpo", "100") +
                QStringLiteral("</saving>");
    return s + Field("pointz", QString::number(past)) + QLatin1Char(' ') +
           Field("name", QString::fromUtf8(names[seed % 5])) + QLatin1Char(' ') +
           Field("birthday", QStringLiteral("19%1%2%3").arg(70 + seed % 30).arg(1 + seed % 12, 2, 10, QLatin1Char('0'))
                                 .arg(1 + seed % 28, 2, 10, QLatin1Char('0'))) +
           QLatin1Char(' ') + Field("sex", seed % 2 ? QStringLiteral("여성") : QStringLiteral("남성")) +
           QLatin1Char(' ') + Field("birthcheck", QStringLiteral("양력"));
}

// Numbers the demo shop has sent a sign-up code or an invitation to, by their digits.
struct Sent {
    std::mutex mutex;
    QSet<QString> codes, invitations;
};
Sent& SentTo()
{
    static Sent s;
    return s;
}

// First time "성공", then "있음" for the same number.
bool FirstTime(QSet<QString>& set, const QString& phone)
{
    std::lock_guard<std::mutex> lock(SentTo().mutex);
    const QString digits = PhoneDigits(phone);
    if (set.contains(digits)) return false;
    set.insert(digits);
    return true;
}

// The registration window sends the birthday as typed ("19901231") and the sex as its option's
// caption ("남성", "여성"); the store keeps every member as it keeps the others: "1990-12-31", "남"
// or "여". A birthday that is no date stays as typed.
QString StoredBirthday(const QString& typed)
{
    QString digits;
    for (QChar c : typed)
        if (c.isDigit()) digits += c;
    const QDate day = QDate::fromString(digits, QStringLiteral("yyyyMMdd"));
    return day.isValid() ? day.toString(QStringLiteral("yyyy-MM-dd")) : typed;
}

QString StoredSex(const QString& sent)
{
    if (sent == QStringLiteral("남성")) return QStringLiteral("남");
    if (sent == QStringLiteral("여성")) return QStringLiteral("여");
    return sent;
}

QString Create(const Request& r)
{
    if (r.form.value("confirm") != kSignUpCode) return QStringLiteral("문자열틀림");
    const QString phone = r.form.value("phonet");
    if (PhoneDigits(phone).isEmpty() || !DemoMemberStore().findByPhone(phone).empty()) return QStringLiteral("있음");
    DemoMember m;
    m.name = r.form.value("name");
    m.sex = StoredSex(r.form.value("sex"));
    m.birthday = StoredBirthday(r.form.value("birthday"));
    m.phone = StoredPhone(phone);
    m.level = r.form.value("levelname");
    m.memo = r.form.value("memot");
    if (const Level* l = LevelOf(r.form.value("levelnum"))) {
        m.pcash = QString::fromLatin1(l->cash);
        m.pcard = QString::fromLatin1(l->card);
        m.scashcard = QString::fromLatin1(l->cashcard);
    }
    const QString paytype = r.form.value("paytype");
    const QString rate = paytype == QStringLiteral("카드") ? m.pcard : paytype == QStringLiteral("현금영수증") ? m.scashcard : m.pcash;
    const double earned = std::floor(r.form.value("totalPrice").toDouble() * (rate.toDouble() / 100.0));
    m.points = PastPoints(PhoneDigits(phone)) + int(std::max(0.0, std::min(earned, 1e9)));
    const QString sns = r.form.value("snst");
    for (auto [flag, field] : {std::pair{&m.snsi, "snsi"}, {&m.snsf, "snsf"}, {&m.snsb, "snsb"}, {&m.snse, "snse"}})
        *flag = sns.contains(QString::fromLatin1(field) + QStringLiteral("[Y]")) ? QStringLiteral("Y") : QStringLiteral("N");
    DemoMemberStore().add(std::move(m));
    return QStringLiteral("완료");
}

QString Invite(const Request& r)
{
    const QString phone = r.form.value("phonet");
    if (!DemoMemberStore().findByPhone(phone).empty()) return QStringLiteral("이미가입");
    if (FirstTime(SentTo().invitations, phone)) return QStringLiteral("성공");
    return QStringLiteral("코드있어 ") + Field("code", QStringLiteral("join/J") + PhoneDigits(phone).right(4));
}

void Route(fakeshop::FakeShopServer& server, const QString& path, std::function<QString(const Request&)> answer)
{
    server.handle(path, [answer](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        const QString text = answer(r);
        Note(r, text.left(12).toUtf8().constData());
        return Reply(text);
    });
}

} // namespace

void InstallDemoMemberAdd(fakeshop::FakeShopServer& server)
{
    Route(server, QStringLiteral("/program/MemberLevelLoading.php"), [](const Request&) { return LevelsReply(); });
    Route(server, QStringLiteral("/program/CheckPhone.php"),
          [](const Request& r) { return PhoneCheckReply(r.form.value("phonet")); });
    Route(server, QStringLiteral("/program/SendComfirmNumberSignUp.php"), [](const Request& r) {
        return FirstTime(SentTo().codes, r.form.value("phonet")) ? QStringLiteral("성공") : QStringLiteral("있음");
    });
    Route(server, QStringLiteral("/program/MemberAddNoSec.php"), Create);
    Route(server, QStringLiteral("/program/RecommendPhoneShop.php"), Invite);
    Route(server, QStringLiteral("/program/RecommendPhoneShopRefresh.php"), [](const Request& r) {
        return DemoMemberStore().findByPhone(r.form.value("phonet")).empty() ? QStringLiteral("성공")
                                                                               : QStringLiteral("이미가입");
    });
}

} // namespace demo
