#pragma once
// A points-window test against the loopback fake shop: the served window fixture (logged-in
// shop, logs, message boxes, short limits), a stand-in takeout window the points window centres
// on, and the window opened as the takeout window's payment completion opens it.
#include "members/frmMemberAdd.h"
#include "platform/ClickLabel.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "points/PointsReplies.h"
#include "points/frmMemberSavingUSE.h"
#include "points/frmPointSell.h"
#include "support/ServedWindow.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <atomic>
#include <memory>

namespace pointstest {

inline const QString kLookup = QStringLiteral("/program/SearchMember1Detail6.php");
inline const QString kByNumber = QStringLiteral("/program/SearchMember1Detail4.php");
inline const QString kSettle = QStringLiteral("/program/SavingUSECouponCash.php");
inline const QString kSendCode = QStringLiteral("/program/SendComfirmNumber.php");
inline const QString kResendCode = QStringLiteral("/program/SendComfirmNumberRefresh.php");

// The takeout window the points window centres on.
using servedwindow::StandInTakeout;

// The unknown result of a cash or card settlement, as the points window tells it.
inline const QString kSettlementUnknown =
    QStringLiteral("결과를 확인할 수 없습니다.\r\n번호조회로 회원 포인트를 확인해주세요.");

// A member reply that names no member number.
inline const QString kMemberUnreadable = QStringLiteral("회원 정보를 읽을 수 없습니다.\r\n번호조회를 다시 해주세요.");

// The member's points as the fake shop holds them: its member replies (by phone and by number)
// carry them, and whatever the test's other routes do to them shows in the next reply.
class HeldPoints {
public:
    explicit HeldPoints(int points = 3500) : m_points(std::make_shared<std::atomic<int>>(points)) {}
    void serve(fakeshop::FakeShopServer& server, const QString& coupons = Coupon()) const
    {
        for (const QString& p : {kLookup, kByNumber}) {
            server.handle(p, [points = m_points, coupons](const fakeshop::Request&) {
                return fakeshop::Reply(OneMember({{"pointnumbers", QString::number(points->load())}}, coupons));
            });
        }
    }
    void add(int points) const { *m_points += points; }
    int points() const { return m_points->load(); }

private:
    std::shared_ptr<std::atomic<int>> m_points;
};

class ServedPointsTest : public servedwindow::ServedWindowTest {
protected:
    // Sets the window up as the takeout window does before it shows it: first activation pending,
    // "포장", the order's phone without "-", its total without "원", its member number.
    frmMemberSavingUSE& prepare(const QString& phone = QStringLiteral("01012345678"),
                                const QString& amount = QStringLiteral("12,000"))
    {
        frmMemberSavingUSE& f = platform::Forms::get<frmMemberSavingUSE>();
        f.m_FirstActivated = true;
        f.m_Caller = QStringLiteral("포장");
        f.Load();
        f.Label29->setText(QStringLiteral("포장"));
        f.txt번호->setText(phone);
        f.txt금액->setText(amount);
        f.Label27->setText(QStringLiteral("77"));
        return f;
    }
    // Opens the window modally: its first activation looks the member up; whileOpen runs while it
    // is shown. The windows it opens in turn are recorded in `children` and closed at once
    // (after childOpen, when given).
    frmMemberSavingUSE& openModal(const std::function<void(frmMemberSavingUSE&)>& whileOpen = {},
                                  const QString& phone = QStringLiteral("01012345678"),
                                  const QString& amount = QStringLiteral("12,000"))
    {
        frmMemberSavingUSE& f = prepare(phone, amount);
        handleModals([&](frmMemberSavingUSE& shown) {
            if (whileOpen && shown.isLoaded()) whileOpen(shown);
        });
        platform::showModal(f);
        platform::SetShowModalHandler({});
        return f;
    }
    // Opens the window without modality and leaves it open for the test to drive.
    frmMemberSavingUSE& open(const QString& phone = QStringLiteral("01012345678"),
                             const QString& amount = QStringLiteral("12,000"))
    {
        frmMemberSavingUSE& f = prepare(phone, amount);
        handleModals({});
        f.Show();
        return f;
    }
    // Opens it with a one-member lookup done, then forgets the lookup's requests, logs and boxes.
    frmMemberSavingUSE& openMember(const QString& reply = OneMember(), const QString& amount = QStringLiteral("12,000"))
    {
        server.reply(kLookup, reply);
        frmMemberSavingUSE& f = open(QStringLiteral("01012345678"), amount);
        forget();
        return f;
    }

    // The windows the points window opens modally are recorded and closed by the test.
    void handleModals(const std::function<void(frmMemberSavingUSE&)>& points)
    {
        platform::SetShowModalHandler([this, points](platform::Form& shown) {
            if (auto* f = dynamic_cast<frmMemberSavingUSE*>(&shown)) {
                if (points) points(*f);
                return;
            }
            children.push_back(shown.formName());
            if (childOpen) childOpen(shown);
            shown.Unload();
        });
    }

    static QStringList comboEntries(const frmMemberSavingUSE& f)
    {
        QStringList e;
        for (int i = 0; i < f.Combo1->count(); ++i) e << f.Combo1->itemText(i);
        return e;
    }
    static QStringList column(const platform::ListView* l, int col)
    {
        QStringList c;
        for (int r = 0; r < l->rowCount(); ++r) c << l->cell(r, col);
        return c;
    }
    // Whether the button is shown within the window as it stands (its panels shown too).
    static bool shown(const QWidget* w) { return w && w->isVisibleTo(w->window()); }

    QStringList children;
    std::function<void(platform::Form&)> childOpen;
};

} // namespace pointstest
