// After a save the server answered, a detail window shows what was saved as its load would show it,
// even when the reload that follows gets no answer or a gateway's error page; the quiet reload
// after it then shows what the shop holds, also where another client changed it since.
#include "platform/DatePicker.h"
#include "platform/ListView.h"
#include "platform/PanelButton.h"
#include "takeout_delivery/PickerDriver.h"
#include "takeout_delivery/ServedDetail.h"
#include "takeout_delivery/TakeoutReplies.h"
#include "takeout_delivery/frmTOLoading.h"
#include "waiting_reservation/ReservationReplies.h"
#include "waiting_reservation/WaitingReplies.h"
#include "waiting_reservation/frmWaitEdit.h"
#include "waiting_reservation/frmWaitLoading.h"
#include "waiting_reservation/frmZZimLoading.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

using namespace detailtest;
using fakeshop::Reply;

namespace {

const QString kNoAnswer = QStringLiteral("error! 재시도해주세요.");
const QString kWaitEditSave = QStringLiteral("/vbPHP/Waittingorderedit.php");

// One save of one window.
struct Save {
    const char* name;
    QString load;      // the window's load
    QString reply;     // the order as the window first loads it
    QString path;      // the save
    // Loads the window answers before its own reload after the save (the entry editor's own load).
    int answeredLoads;
    std::function<DetailForm&()> open;
    std::function<void(DetailForm&)> save;            // the staff's edit and its button
    std::function<QStringList(DetailForm&)> shown;    // the fields the save changes, as shown
    QStringList loaded;    // as the first load showed them
    QStringList saved;     // as a load of the saved order shows them
    QString elsewhere;     // the order as the shop holds it once another client changed it since
    QStringList changed;   // as a load of that shows them
};


QStringList listed(const platform::ListView* l, const QLabel* total)
{
    QStringList out;
    for (int r = 0; r < l->rowCount(); ++r) out << QStringList{l->cell(r, 0), l->cell(r, 1), l->cell(r, 2)}.join("|");
    return out << total->text();
}

class SavedShownTest : public ServedDetailTest {
protected:
    void SetUp() override
    {
        ServedDetailTest::SetUp();
        picker.serveMenu();
        picker.install();
        for (const QString& p : {kPlaceSave, kPaySave, kZZimEdit, kZZimTable, kZZimTime, kWaitEditSave}) server.reply(p, "성공");
    }
    void TearDown() override
    {
        platform::SetShowModalHandler({});
        ServedDetailTest::TearDown();
    }
    template <class F>
    std::function<DetailForm&()> opener(int number)
    {
        return [this, number]() -> DetailForm& { return openLoaded<F>(number); };
    }

    std::vector<Save> saves()
    {
        using TO = frmTOLoading;
        using ZZ = frmZZimLoading;
        using WA = frmWaitLoading;
        const auto place = [](DetailForm& f) {
            return QStringList{as<TO>(f).Combo2->currentText(), as<TO>(f).Label16->text()};
        };
        const auto day = [](DetailForm& f) {
            const ZZ& z = as<ZZ>(f);
            return QStringList{z.Label5->text(), z.DTPicker1->date().toString(Qt::ISODate),
                               z.DTPicker1->kept().toString(Qt::ISODate), z.Combo3->currentText(), z.Combo4->currentText()};
        };
        const auto party = [](DetailForm& f) {
            return QStringList{as<ZZ>(f).Label20->text(), as<ZZ>(f).Text9->text(), as<ZZ>(f).Text10->text()};
        };
        const auto entry = [](DetailForm& f) {
            const WA& w = as<WA>(f);
            return QStringList{w.Label5->text(), w.Label7->text()} + listed(w.L1, w.Label14);
        };
        const QString reservation = ReservationReply("Y");
        return {
            {"takeout place", kTakeoutLoad, TakeoutReply("접수"), kPlaceSave, 0, opener<TO>(42),
             [](DetailForm& f) {
                 as<TO>(f).Combo2->setCurrentIndex(2);
                 as<TO>(f).Command12_Click();
             },
             place, {"매장", "매장"}, {"드라이브쓰루", "드라이브쓰루"},
             TakeoutReply("접수", {{"TOWhereYNs", ""}, {"TOWhereYN", ""}, {"where", "포장"}}), {"포장", "포장"}},
            {"takeout payment", kTakeoutLoad, TakeoutReply("접수"), kPaySave, 0, opener<TO>(42),
             [](DetailForm& f) {
                 as<TO>(f).Combo1->setCurrentIndex(0);
                 as<TO>(f).Command11_Click();
             },
             [](DetailForm& f) { return QStringList{as<TO>(f).Combo1->currentText()}; }, {"카드"}, {"현금"},
             TakeoutReply("접수", {{"pay", "2"}}), {"기타"}},
            {"reservation day and time", kZZimLoad, reservation, kZZimTime, 0, opener<ZZ>(812),
             [](DetailForm& f) {
                 ZZ& z = as<ZZ>(f);
                 z.Command5_Click();
                 z.DTPicker1->setDate(QDate(2026, 12, 31));
                 z.Combo3->setCurrentText("오후 7시");
                 z.Combo4->setCurrentText("00분");
                 z.Command9_Click();
             },
             day, {"2026-12-24 오후 6시 30분", "2026-12-24", "2026-12-24", "오후 6시", "30분"},
             {"2026-12-31 오후 7시 00분", "2026-12-31", "2026-12-31", "오후 7시", "00분"},
             ReservationReply("Y", {{"day", "2027-01-05"}, {"time", "오전 11시 10분"}}),
             {"2027-01-05 오전 11시 10분", "2027-01-05", "2027-01-05", "오전 11시", "10분"}},
            {"reservation party", kZZimLoad, reservation, kZZimEdit, 0, opener<ZZ>(812),
             [](DetailForm& f) {
                 ZZ& z = as<ZZ>(f);
                 z.Command14_Click();
                 z.Text9->setText("4");
                 z.Text10->setText("1");
                 z.Command18_Click();
             },
             party, {"남 : 2명, 여: 3명", "2", "3"}, {"남 : 4명, 여: 1명", "4", "1"},
             ReservationReply("Y", {{"personcount", "<persontype>1</persontype><sexmale>5</sexmale><sexfemale>5</sexfemale>"}}),
             {"남 : 5명, 여: 5명", "5", "5"}},
            // The phone and the requests go out rewritten: the boxes show them so.
            {"reservation phone", kZZimLoad, reservation, kZZimEdit, 0, opener<ZZ>(812),
             [](DetailForm& f) {
                 as<ZZ>(f).Text5->setText("010-9999-8888");
                 as<ZZ>(f).Command12_Click();
             },
             [](DetailForm& f) { return QStringList{as<ZZ>(f).Text5->text()}; }, {"010-1234-5678"}, {"01099998888"},
             ReservationReply("Y", {{"phone", "01022223333"}}), {"01022223333"}},
            {"reservation requests", kZZimLoad, reservation, kZZimEdit, 0, opener<ZZ>(812),
             [](DetailForm& f) {
                 as<ZZ>(f).Text7->setPlainText("창가\n금연");
                 as<ZZ>(f).Command15_Click();
             },
             [](DetailForm& f) { return QStringList{as<ZZ>(f).Text7->toPlainText()}; }, {"유아의자\n조용한 자리"},
             {"창가 금연"}, ReservationReply("Y", {{"memo", "없음"}}), {"없음"}},
            // No entry chosen goes out as no seat style, which a load shows as "미선택".
            {"reservation seat style, none chosen", kZZimLoad, reservation, kZZimEdit, 0, opener<ZZ>(812),
             [](DetailForm& f) {
                 as<ZZ>(f).Combo1->setCurrentIndex(-1);
                 as<ZZ>(f).Command10_Click();
             },
             [](DetailForm& f) { return QStringList{as<ZZ>(f).Combo1->currentText()}; }, {"입식"}, {"미선택"},
             ReservationReply("Y", {{"standshit", "N"}}), {"좌식"}},
            {"reservation table", kZZimLoad, reservation, kZZimTable, 0, opener<ZZ>(812),
             [](DetailForm& f) {
                 as<ZZ>(f).Text1->setText("B7");
                 as<ZZ>(f).Command2_Click();
             },
             [](DetailForm& f) { return QStringList{as<ZZ>(f).Text1->text()}; }, {"A3"}, {"B7"},
             ReservationReply("Y", {{"table", "C1"}}), {"C1"}},
            // The entry editor over the waiting window: party, seat wish and a line picked.
            {"waiting entry editor", kWaitLoad, WaitingReply("대기"), kWaitEditSave, 1, opener<WA>(31),
             [this](DetailForm& f) {
                 picker.inPicker = [](frmMenuSelectMain& p) {
                     PickerDriver::addItem(p, 0);
                     PickerDriver::confirm(p);
                 };
                 picker.otherModal = [this](platform::Form& shown) {
                     auto& e = dynamic_cast<frmWaitEdit&>(shown);
                     e.Text1->setText("4");
                     e.Check6->click();
                     e.CMD_Click(0);
                     answers = {platform::vbYes};
                     e.CMD_Click(1);
                 };
                 as<WA>(f).cmd수정_Click();
             },
             entry,
             {"남 : 2명, 여: 3명", waiting_detail::kMustSitTogether, "김치찌개|x 2|12,000원", "  추가 - 계란||+500원",
              "공기밥|x 1|3,500원", "15,500원"},
             {"남 : 4명, 여: 3명", waiting_detail::kMaySitApart, "김치찌개 ( x1 )|x 2|12,000원", "  추가 - 계란||+500원",
              "공기밥 ( x1 )|x 1|3,500원", "김밥 ( x1 )|x 1|3,000원", "18,500원"},
             WaitingReply("대기", {{"personcounts", "<persontype>0</persontype><totalcount>6</totalcount>"}},
                          MenuLine("라면", "1", "4000")),
             {"총 6명", waiting_detail::kMustSitTogether, "라면|x 1|4,000원", "4,000원"}},
        };
    }

    // Opens the window of the save, saves with the shop answering, and has the reload after it get
    // `reload` (the loads before it answered).
    DetailForm& savedWithReload(const Save& s, const Reply& reload)
    {
        server.reply(s.load, s.reply);
        DetailForm& f = s.open();
        EXPECT_EQ(s.shown(f), s.loaded);
        std::vector<Reply> loads(size_t(s.answeredLoads), Reply(s.reply));
        loads.push_back(reload);
        server.queue(s.load, loads);
        s.save(f);
        EXPECT_EQ(server.count(s.path), 1);
        EXPECT_EQ(server.count(s.load), s.answeredLoads + 1);
        return f;
    }

    PickerDriver picker{server};
};

} // namespace

TEST_F(SavedShownTest, ASaveTheShopAnsweredShowsEvenWhenItsReloadGetsNoAnswer)
{
    const std::pair<const char*, Reply> reloads[] = {
        {"the connection closed", Reply::Close()},
        {"a gateway's 502", Reply(502, "<html><body><h1>502 Bad Gateway</h1></body></html>")},
    };
    for (const Save& s : saves()) {
        for (const auto& [reloadName, reload] : reloads) {
            SCOPED_TRACE(std::string(s.name) + ", " + reloadName);
            DetailForm& f = savedWithReload(s, reload);
            ASSERT_TRUE(f.isLoaded());
            EXPECT_EQ(s.shown(f), s.saved);
            // The reload's "no answer", said once, and the window waits for the shop.
            EXPECT_EQ(boxTexts().filter(kNoAnswer).size(), 1);
            EXPECT_EQ(boxTexts().value(boxTexts().size() - 1), kNoAnswer);
            EXPECT_TRUE(f.waitingForServer());
            f.Unload();
            forget();
        }
    }
}

// The shop answers the quiet reload with the order as another client left it: the window shows
// that, the lists and boxes the save sent from included, not the saved values put back as typing.
TEST_F(SavedShownTest, TheQuietReloadAfterwardsShowsWhatTheShopHolds)
{
    for (const Save& s : saves()) {
        SCOPED_TRACE(s.name);
        DetailForm& f = savedWithReload(s, Reply::Close());
        ASSERT_TRUE(f.waitingForServer());
        ASSERT_EQ(s.shown(f), s.saved);
        server.reply(s.load, s.elsewhere);
        f.Timer_Reload_Timer();
        EXPECT_FALSE(f.waitingForServer());
        EXPECT_EQ(s.shown(f), s.changed);
        EXPECT_EQ(boxTexts().filter(kNoAnswer).size(), 1);
        f.Unload();
        forget();
    }
}
