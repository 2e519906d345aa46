#pragma once
// A point purchase window test against the loopback fake shop: the window opened as the points
// window opens it (its number in pht, the channel word "포장"), over a stand-in takeout window
// on a stand-in board, with the member detail reply the server sends for it.
#include "points/frmPointSell.h"
#include "support/ReplyFields.h"
#include "support/ServedWindow.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace pointselltest {

inline const QString kDetail = QStringLiteral("/program/SearchMember1Detail.php");
inline const QString kBuy = QStringLiteral("/program/PointBuyAdmin.php");
// What a purchase without an answer says.
inline const QString kPurchaseUnknown =
    QStringLiteral("결과를 확인할 수 없습니다.\r\n창을 닫고 보유포인트를 확인해주세요.");

// The member detail reply with changes: a field given with the value "-" is left out.
inline QString Member(const replyfields::FieldList& changes = {})
{
    return replyfields::TaggedWith({{"nums", "1234"},
                                    {"name", "홍길동"},
                                    {"sex", "남"},
                                    {"phone", "010-1234-5678"},
                                    {"pointnumbers", "3500"},
                                    {"pcash", "3"}},
                                   changes);
}

// The takeout window the purchase window is centred over.
using servedwindow::StandInTakeout;

class ServedPointSellTest : public servedwindow::ServedWindowTest {
protected:
    void SetUp() override
    {
        ServedWindowTest::SetUp();
        platform::Forms::get<servedwindow::StandInBoard>().Load();
        StandInTakeout& takeout = platform::Forms::get<StandInTakeout>();
        takeout.Load();
        takeout.window()->move(100, 60);
        server.reply(kDetail, Member());
        server.reply(kBuy, "성공");
    }

    // Sets the window up as its opener does, before it shows.
    frmPointSell& prepared(const QString& number = QStringLiteral("1234"))
    {
        frmPointSell& f = platform::Forms::get<frmPointSell>();
        f.m_FirstActivated = true;
        f.m_Caller = QStringLiteral("포장");
        f.Load();
        f.pht->setText(number);
        return f;
    }
    // Opens the window without modality (its first activation loads the member) and leaves it
    // open for the test to drive.
    frmPointSell& open(const QString& number = QStringLiteral("1234"))
    {
        frmPointSell& f = prepared(number);
        f.Show();
        return f;
    }
    // The same, then forgets the load: the server, the logs and the boxes hold only what follows.
    frmPointSell& openLoaded(const QString& number = QStringLiteral("1234"))
    {
        frmPointSell& f = open(number);
        forget();
        return f;
    }
    // Opens the window modally, as the points window does; whileOpen runs while it is shown.
    frmPointSell& openModal(const std::function<void(frmPointSell&)>& whileOpen)
    {
        frmPointSell& f = prepared();
        platform::SetShowModalHandler([&](platform::Form& shown) {
            if (&shown == &f && whileOpen) whileOpen(f);
        });
        platform::showModal(f);
        platform::SetShowModalHandler({});
        return f;
    }

    // Types into a box as the staff do, key by key.
    static void type(QLineEdit* box, const QString& keys) { QTest::keyClicks(box, keys); }
    // The amount, the figure and the two lists.
    static void enter(frmPointSell& f, const QString& amount, const QString& figure, int kind, int unit)
    {
        f.Combo1->setCurrentIndex(kind);
        f.Combo2->setCurrentIndex(unit);
        f.txt충전금액->setText(amount);
        f.txt추가충전금액->setText(figure);
    }
    static QStringList figures(const frmPointSell& f)
    {
        return {f.lbl결제금액->text(), f.lbl보너스->text(), f.lbl보유포인트->text(), f.lbl충전후포인트->text()};
    }
};

} // namespace pointselltest
