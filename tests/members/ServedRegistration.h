#pragma once
// A test of the member registration window and the shop-join dialog against the loopback fake
// shop: the window opened as the points window opens it (its caller, then its phone box), over a
// takeout window standing in at a place of the test's choice, the shop's three levels served, and
// the dialog the phone check opens read and closed through the platform's modal hook.
#include "members/frmMemberAdd.h"
#include "members/frmMsgboxSignUp.h"
#include "platform/Form.h"
#include "support/ReplyFields.h"
#include "support/ServedWindow.h"
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace membertest {

inline const QString kLevels = QStringLiteral("/program/MemberLevelLoading.php");
inline const QString kCheckPhone = QStringLiteral("/program/CheckPhone.php");
inline const QString kSendCode = QStringLiteral("/program/SendComfirmNumberSignUp.php");
inline const QString kResendCode = QStringLiteral("/program/SendComfirmNumberRefresh.php");
inline const QString kCreate = QStringLiteral("/program/MemberAddNoSec.php");
inline const QString kInvite = QStringLiteral("/program/RecommendPhoneShop.php");
inline const QString kInviteAgain = QStringLiteral("/program/RecommendPhoneShopRefresh.php");

// One level record, its fields in the server's order.
inline QString Level(const QString& num, const QString& levelnum, const QString& name, const QString& cash,
                     const QString& card, const QString& cashcard, const QString& point)
{
    // Blanks between the fields: written back to back, "cash[3]cash" + "card[2]card" would hold a
    // "cashcard[" of its own.
    QStringList fields;
    for (const auto& [k, v] : replyfields::FieldList{{"num", num}, {"levelnum", levelnum}, {"levelname", name},
                                                    {"cash", cash}, {"card", card}, {"cashcard", cashcard},
                                                    {"point", point}, {"YN", "Y"}})
        fields << replyfields::Tagged({{k, v}});
    return QStringLiteral("<menubrrs>") + fields.join(QLatin1Char(' ')) + QStringLiteral("</menubrrs>");
}
// The shop's three levels and a points total.
inline QString ThreeLevels()
{
    return Level("11", "1", "일반", "3", "2", "2.5", "0") + Level("12", "2", "VIP", "5", "4", "4.5", "1000") +
           Level("13", "3", "VVIP", "10", "8", "9", "5000") + QStringLiteral("pointz[0]pointz");
}
// Past savings blocks and their total.
inline QString Savings(const QString& total = QStringLiteral("150"))
{
    return QStringLiteral("<saving>savingre[2026-11-02]savingre savingpo[100]savingpo</saving>"
                          "<saving>savingre[2026-12-01]savingre savingpo[50]savingpo</saving>pointz[") +
           total + QStringLiteral("]pointz");
}
// An account that has not joined the shop.
inline QString Account(const replyfields::FieldList& changes = {})
{
    replyfields::FieldList kept;
    for (const auto& kv : replyfields::Changed({{"name", "김하나"}, {"birthday", "19900101"}, {"sex", "여성"},
                                                {"birthcheck", "음력"}},
                                               changes))
        if (kv.second != QStringLiteral("-")) kept.push_back(kv);
    return Savings() + QStringLiteral(" ") + replyfields::Tagged(kept);
}

// The takeout window the chain starts from, standing in: the registration window and the dialog
// find it by its name.
class StandInTakeout : public platform::Form {
public:
    StandInTakeout() : Form(QStringLiteral("frmTOLoading")) {}
protected:
    void createControls(platform::FormWindow* w) override { w->setFixedSize(1024, 768); }
};

// What the shop-join dialog had received when it showed.
struct DialogSeen {
    int shown = 0;
    QString phone, cash, card, cashcard, past, label9, label2;
    bool folded = false;
};

class ServedRegistrationTest : public servedwindow::ServedWindowTest {
protected:
    void SetUp() override
    {
        ServedWindowTest::SetUp();
        server.reply(kLevels, ThreeLevels());
        closeDialogWith(0);
    }

    // Opens the registration window as the points window does: caller and first activation, the
    // load, the phone box, then shown (not modally: the test drives it). The level load runs at
    // once unless the test wants to run it itself.
    frmMemberAdd& open(const QString& phone = QStringLiteral("01012345678"), bool loadLevels = true)
    {
        frmMemberAdd& f = platform::Forms::get<frmMemberAdd>();
        f.m_FirstActivated = true;
        f.m_Caller = QStringLiteral("포장");
        f.Load();
        f.txt번호->setText(phone);
        f.Show();
        if (loadLevels) f.Timer1_Timer();
        return f;
    }
    // The window with its registration panel revealed by a phone check answered with `reply`.
    frmMemberAdd& revealed(const QString& reply = QStringLiteral("없습니당"))
    {
        server.reply(kCheckPhone, reply);
        frmMemberAdd& f = open();
        f.CMD_Click(0);
        forget();
        return f;
    }
    // The levels answered only once the returned function lets them go (at the latest after 10 s):
    // what the test does while they load happens inside the wait, however slow the machine.
    std::function<void()> holdLevels()
    {
        // The server's thread waits for the test's word itself, not on a polling clock.
        struct Gate {
            std::mutex m;
            std::condition_variable cv;
            bool open = false;
        };
        auto gate = std::make_shared<Gate>();
        server.handle(kLevels, [gate](const fakeshop::Request&) {
            std::unique_lock<std::mutex> lock(gate->m);
            gate->cv.wait_for(lock, std::chrono::seconds(10), [&] { return gate->open; });
            return fakeshop::Reply(ThreeLevels());
        });
        return [gate] {
            {
                std::lock_guard<std::mutex> lock(gate->m);
                gate->open = true;
            }
            gate->cv.notify_all();
        };
    }
    // Places the takeout window standing in.
    void takeoutAt(const QPoint& p)
    {
        auto& t = platform::Forms::get<StandInTakeout>();
        t.Load();
        t.window()->move(p);
    }
    // The dialog, when it shows, is read into `dialog` and then handled: closed by CMD(index), or
    // by `whileShown` when given.
    void closeDialogWith(int index, std::function<void(frmMsgboxSignUp&)> whileShown = {})
    {
        platform::SetShowModalHandler([this, index, whileShown](platform::Form& shown) {
            auto* d = dynamic_cast<frmMsgboxSignUp*>(&shown);
            if (!d) return;
            ++dialog.shown;
            dialog.phone = d->PhoneT->text();
            dialog.cash = d->PerCash;
            dialog.card = d->PerCard;
            dialog.cashcard = d->PerCashCard;
            dialog.past = d->PastSaving;
            dialog.label9 = d->Label9->text();
            dialog.label2 = d->Label2->text();
            dialog.folded = d->folded();
            if (whileShown) whileShown(*d);
            else d->CMD_Click(index);
        });
    }

    DialogSeen dialog;
};

} // namespace membertest
