#pragma once
// The replies of the member registration and the shop-join dialog, read into plain rows before any
// control is filled, and the texts those windows send. Pure functions.
#include <QString>
#include <optional>
#include <vector>

namespace members {

// ---- the shop's member levels ("/program/MemberLevelLoading.php") ----

// One level, every field as the server wrote it ("" when the record lacks it).
struct MemberLevel {
    QString num, levelnum, levelname, cash, card, cashcard, point;
};
struct LevelList {
    std::vector<MemberLevel> levels;   // one per "<menubrrs>" record, in reply order
    std::optional<QString> pointz;     // the points total, when the reply has one
};
LevelList ReadLevels(const QString& reply);
// A rate as the level table shows it ("3" shows "3%") and as it is read back from there ("3%" and
// "3%%" read "3").
QString RateCell(const QString& rate);
QString RateOfCell(const QString& cell);

// ---- the phone check ("/program/CheckPhone.php") ----

struct PastSavingRow {
    QString date, points;   // savingre, savingpo
};
enum class PhoneOutcome {
    NoAnswer,     // no reply at all
    InShop,       // "매장있음": the account has joined this shop already
    NoAccount,    // "없습니당": no account for the number
    Account,      // any other reply: an account that has not joined this shop
};
struct PhoneCheck {
    PhoneOutcome outcome = PhoneOutcome::NoAnswer;
    std::vector<PastSavingRow> savings;   // one per "<saving>" block, in reply order
    std::optional<QString> pointz;
    // The account's details (outcome Account); each only when the reply has it.
    std::optional<QString> name, birthday, sex, birthcheck;
};
PhoneCheck ReadPhoneCheck(const QString& reply);

// ---- the sign-up code and the creation ----

enum class SendOutcome { SentBefore, Sent, Failed };   // "있음" before "성공"; anything else failed
SendOutcome ReadSendReply(const QString& reply);

enum class CreateOutcome { WrongCode, Exists, Created, Failed };   // "문자열틀림", "있음", "완료", else
CreateOutcome ReadCreateReply(const QString& reply);

// The four SNS channel flags as they travel: " snsi[Y]snsi" + " snsf[N]snsf" + " snsb[N]snsb" +
// " snse[N]snse" (48 characters).
QString SnsConsentText(bool insta, bool facebook, bool blog, bool other);

// A memo as it travels: every line break (CR LF, LF or a lone CR) becomes one "!줄바꿈!".
QString MemoText(const QString& memo);

// ---- the invitation ("/program/RecommendPhoneShop.php") ----

// The join code of a reply that says one was sent before: the "code" field, "" without one.
QString JoinCode(const QString& reply);

} // namespace members
