#include "points/frmPointSell.h"
#include "core/ErrorScope.h"
#include "core/FormControls.h"
#include "core/Log.h"
#include "points/MemberReplies.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/KeyFilter.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using platform::Panel;
using platform::PanelButton;

namespace {

const server_form::Frame kFrame{QSize(420, 560), QStringLiteral("0402.gif"), 0, 360, QStringLiteral("frmTOLoading"),
                                false};

const QString kMapo = QStringLiteral("Mapo당인리발전소");

// A row of the window: a framed panel at the left margin, 390 x 47.
Panel* Row(QWidget* w, int index, int top)
{
    return form_controls::FramedPanel(w, QStringLiteral("frLayer(%1)").arg(index), QRect(15, top, 390, 47));
}

// A framed box inside a row, holding a centred label.
QLabel* BoxedLabel(Panel* row, std::array<Panel*, 7>& boxes, int box, const QRect& r, const QString& name,
                   const QString& text, double points)
{
    Panel* frame = form_controls::FramedPanel(row, QStringLiteral("frLabel(%1)").arg(box), r);
    boxes[size_t(box)] = frame;
    QLabel* l = form_controls::Label(frame, name, text, QRect(0, 0, r.width(), r.height()));
    l->setFont(platform::WindowFont(kMapo, points));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// An amount label of a row, right-aligned.
QLabel* AmountLabel(Panel* row, const QString& name)
{
    QLabel* l = form_controls::Label(row, name, QString(), QRect(110, 7, 177, 32));
    l->setFont(platform::WindowFont(kMapo, 21.75));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

frmPointSell::frmPointSell() : ServerForm(QStringLiteral("frmPointSell"), kFrame) {}

void frmPointSell::createOwnControls(platform::FormWindow* w)
{
    using namespace form_controls;
    w->setWindowTitle(QStringLiteral("포인트 구매"));

    lbl폰 = Label(w, QStringLiteral("lbl폰"), QString(), QRect(10, 15, 336, 30));
    lbl폰->setFont(platform::WindowFont(QStringLiteral("여기어때 잘난체"), 21.75, true));
    lbl폰->setAlignment(Qt::AlignCenter);

    frLayer[0] = Row(w, 0, 70);
    lbl이름 = BoxedLabel(frLayer[0], frLabel, 0, QRect(6, 5, 182, 37), QStringLiteral("lbl이름"), QString(), 14.25);
    lbl성별 = BoxedLabel(frLayer[0], frLabel, 1, QRect(200, 5, 182, 37), QStringLiteral("lbl성별"), QString(), 14.25);

    const QColor captionColour(80, 80, 80);
    auto caption = [&](int row, int box, int label, const QString& text) {
        lblLabel[size_t(label)] = BoxedLabel(frLayer[size_t(row)], frLabel, box, QRect(6, 5, 92, 37),
                                             QStringLiteral("lblLabel(%1)").arg(label), text, 10);
        lblLabel[size_t(label)]->setStyleSheet(QStringLiteral("color:%1").arg(captionColour.name()));
    };

    frLayer[1] = Row(w, 1, 130);
    caption(1, 2, 0, QStringLiteral("충전금액"));
    txt충전금액 = TextBox(frLayer[1], QStringLiteral("txt충전금액"), QRect(110, 6, 241, 35));
    txt충전금액->setFont(platform::WindowFont(kMapo, 15.75));

    frLayer[3] = Row(w, 3, 180);
    Combo1 = DropDown(frLayer[3], QStringLiteral("Combo1"), {QStringLiteral("할인"), QStringLiteral("덤")},
                      QRect(6, 7, 92, 33));
    Combo1->setFont(platform::WindowFont(kMapo, 14.25));
    txt추가충전금액 = TextBox(frLayer[3], QStringLiteral("txt추가충전금액"), QRect(110, 6, 153, 35));
    txt추가충전금액->setFont(platform::WindowFont(kMapo, 15.75));
    Combo2 = DropDown(frLayer[3], QStringLiteral("Combo2"), {QStringLiteral("원 "), QStringLiteral("% ")},
                      QRect(269, 7, 82, 33));
    Combo2->setFont(platform::WindowFont(kMapo, 14.25));

    frLayer[2] = Row(w, 2, 240);
    caption(2, 3, 1, QStringLiteral("결제금액"));
    lbl결제금액 = AmountLabel(frLayer[2], QStringLiteral("lbl결제금액"));
    frLayer[4] = Row(w, 4, 295);
    caption(4, 4, 2, QStringLiteral("보 너 스"));
    lbl보너스 = AmountLabel(frLayer[4], QStringLiteral("lbl보너스"));
    frLayer[5] = Row(w, 5, 350);
    caption(5, 5, 3, QStringLiteral("보유포인트"));
    lbl보유포인트 = AmountLabel(frLayer[5], QStringLiteral("lbl보유포인트"));
    frLayer[6] = Row(w, 6, 405);
    caption(6, 6, 4, QStringLiteral("충전 후 포인트"));
    lbl충전후포인트 = AmountLabel(frLayer[6], QStringLiteral("lbl충전후포인트"));

    CMD[0] = Button(w, QStringLiteral("CMD(0)"), QStringLiteral("카드결제"), QRect(18, 466, 185, 73));
    CMD[1] = Button(w, QStringLiteral("CMD(1)"), QStringLiteral("현금결제"), QRect(220, 465, 185, 73));
    for (PanelButton* b : CMD) b->setFont(platform::WindowFont(kMapo, 20.25));

    // Below the visible area: never seen.
    pht = Label(w, QStringLiteral("pht"), QString(), QRect(20, 575, 65, 17));

    wireEvents();
}

void frmPointSell::wireEvents()
{
    for (int i = 0; i < int(CMD.size()); ++i) {
        QObject::connect(CMD[size_t(i)], &PanelButton::clicked, this, [this, i] {
            try { CMD_Click(i); } catch (...) {}
        });
        QObject::connect(CMD[size_t(i)], &PanelButton::mouseDown, this, [this, i](Qt::MouseButton) {
            try { CMD_MouseDown(i); } catch (...) {}
        });
        QObject::connect(CMD[size_t(i)], &PanelButton::mouseUp, this, [this, i](Qt::MouseButton) {
            try { CMD_MouseUp(i); } catch (...) {}
        });
    }
    // A selection made from code runs the click procedure too, as the window's load relies on.
    QObject::connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        try { Combo1_Click(); } catch (...) {}
    });
    QObject::connect(Combo2, &QComboBox::currentIndexChanged, this, [this] {
        try { Combo2_Click(); } catch (...) {}
    });
    QObject::connect(txt충전금액, &QLineEdit::textChanged, this, [this] {
        try { txt충전금액_Change(); } catch (...) {}
    });
    QObject::connect(txt추가충전금액, &QLineEdit::textChanged, this, [this] {
        try { txt추가충전금액_Change(); } catch (...) {}
    });
    platform::InstallKeyPress(txt충전금액, [this](int& k) { txt충전금액_KeyPress(k); });
    platform::InstallKeyPress(txt추가충전금액, [this](int& k) { txt추가충전금액_KeyPress(k); });
}

void frmPointSell::ownControlsDestroyed()
{
    pht = lbl폰 = lbl이름 = lbl성별 = nullptr;
    txt충전금액 = txt추가충전금액 = nullptr;
    Combo1 = Combo2 = nullptr;
    lbl결제금액 = lbl보너스 = lbl보유포인트 = lbl충전후포인트 = nullptr;
    frLayer.fill(nullptr);
    frLabel.fill(nullptr);
    lblLabel.fill(nullptr);
    CMD.fill(nullptr);
}

void frmPointSell::Form_Load()
{
    ErrorScope eh(formName(), QStringLiteral("Form_Load"));
    platform::FormWindow* w = window();
    // Nothing of an earlier opening is this one's: the member is loaded again, and until then
    // nothing can be bought. A purchase of unknown result is the opener's to hand over.
    m_memberLoaded = false;
    m_unknown.reset();
    m_purchaseSent = false;
    EnablePay();
    eh.on(1, [&] { w->setWindowIcon(server_form::BoardIcon()); });
    eh.on(2, [&] { w->setFixedSize(frame().size); });
    // Only the takeout window's chain opens it; any other word leaves it where it was created.
    eh.on(3, [&] {
        if (m_Caller == QStringLiteral("포장")) server_form::CentreOver(w, frame().centreOn);
    });
    eh.on(4, [&] {
        LoadBackdrop();
        lblTitle->hide();
        // On the plain backdrop's dark strip the phone number reads in white.
        lbl폰->setStyleSheet(server_form::SkinPicture(frame().skin).isNull() ? QStringLiteral("color:#ffffff")
                                                                            : QString());
    });
    eh.on(5, [&] {
        for (QLabel* l : {lbl이름, lbl성별, lbl결제금액, lbl보너스, lbl보유포인트}) l->setText(QString());
    });
    // Combo1 first: its recalculation finds Combo2 without a selection, the "% " branch.
    eh.on(6, [&] { Combo1->setCurrentIndex(0); });
    eh.on(7, [&] { Combo2->setCurrentIndex(0); });
    eh.on(8, [&] { LoadWaitPicture(); });
    eh.on(9, [&] { LoadShadow(); });
}

void frmPointSell::LoadOnFirstActivation() { Load_포인트(); }

// ---- the figures ----

point_purchase::Inputs frmPointSell::inputs() const
{
    return {txt충전금액->text(), txt추가충전금액->text(), Combo1->currentIndex(),
            Combo2->currentIndex() == point_purchase::Won ? int(point_purchase::Won) : int(point_purchase::Percent),
            lbl보유포인트->text()};
}

void frmPointSell::Recalculate()
{
    if (!txt충전금액 || !Combo1 || !Combo2 || !lbl보유포인트) return;
    // Past the double range the labels keep what they show; a purchase then refuses.
    const std::optional<point_purchase::Figures> f = point_purchase::Recalculate(inputs());
    if (!f) return;
    lbl결제금액->setText(f->price);
    lbl보너스->setText(f->bonus);
    lbl충전후포인트->setText(f->after);
}

void frmPointSell::Combo1_Click() { Recalculate(); }
void frmPointSell::Combo2_Click() { Recalculate(); }
void frmPointSell::txt충전금액_Change() { Recalculate(); }
void frmPointSell::txt추가충전금액_Change() { Recalculate(); }
void frmPointSell::txt충전금액_KeyPress(int& KeyAscii) { platform::DigitsOnly(KeyAscii); }
void frmPointSell::txt추가충전금액_KeyPress(int& KeyAscii) { platform::DigitsOnly(KeyAscii); }

// ---- the member ----

bool frmPointSell::Load_포인트()
{
    Alive alive(*this);
    m_memberLoaded = false;
    EnablePay();
    std::optional<QString> reply;
    ErrorScope eh(formName(), QStringLiteral("Load_포인트"));
    eh.on(1, [&] {
        reply = ServerOperation(QStringLiteral("Load_포인트"), QStringLiteral("/program/SearchMember1Detail.php"),
                                {{QStringLiteral("numt"), pht->text()}});
    });
    // Closed during the wait: nothing of the window is touched.
    if (!reply || !alive) return true;
    if (reply->isEmpty()) {
        NoAnswer();
        return true;
    }
    const points::MemberDetail m = points::ReadMemberDetail(*reply);
    // Only the member asked for is the one points are bought for.
    if (points::KindOf(*reply) == points::LookupKind::NoMember || m.nums.isEmpty() || m.nums != pht->text()) {
        platform::MsgBox(QStringLiteral("회원이 존재하지않습니다."));
        return true;
    }
    const auto show = [&](QLabel* l, const char* tag, const QString& value) {
        if (!m.missing.contains(QString::fromUtf8(tag))) l->setText(value);
    };
    show(lbl보유포인트, "pointnumbers", m.pointnumbers);
    // The points after are the points held until the next recalculation.
    lbl충전후포인트->setText(lbl보유포인트->text());
    show(lbl폰, "phone", m.phone);
    show(lbl이름, "name", m.name);
    show(lbl성별, "sex", m.sex);
    m_memberLoaded = true;
    // The points as the server holds them now: a purchase of unknown result may be sent again,
    // after the question that shows them.
    points::NoteLookup(m_unknown, m.nums,
                       m.missing.contains(QStringLiteral("pointnumbers")) ? std::nullopt
                                                                         : std::optional<QString>(m.pointnumbers));
    EnablePay();
    return true;
}

void frmPointSell::EnablePay()
{
    for (PanelButton* b : CMD)
        if (b) b->setEnabledFlag(m_memberLoaded && !points::HoldsBack(m_unknown));
}

// ---- the purchase ----

void frmPointSell::CMD_Click(int Index)
{
    if (Index < 0 || Index >= int(CMD.size()) || !CMD[size_t(Index)]) return;
    if (!CMD[size_t(Index)]->enabledFlag()) {
        lib_misc::WriteLog(formName() + QStringLiteral("→CMD_Click Disabled ... Quit"));
        return;
    }
    // One purchase per press: a click while the purchase or the member load waits is ignored.
    Act(QStringLiteral("CMD_Click"), [&] {
        if (Index == 0) Save_카드결제();
        else Save_현금결제();
    });
}

void frmPointSell::CMD_MouseDown(int Index)
{
    PanelButton* b = (Index >= 0 && Index < int(CMD.size())) ? CMD[size_t(Index)] : nullptr;
    if (!b || !b->enabledFlag()) return;
    b->setBevel(PanelButton::Bevel::Flat);
    b->setBackColor(QColor(192, 192, 192));
}

void frmPointSell::CMD_MouseUp(int Index)
{
    PanelButton* b = (Index >= 0 && Index < int(CMD.size())) ? CMD[size_t(Index)] : nullptr;
    if (!b || !b->enabledFlag()) return;
    b->setBevel(PanelButton::Bevel::Raised);
    b->setBackColor(QColor(231, 231, 231));
}

bool frmPointSell::Save_카드결제() { return Save(QStringLiteral("Save_카드결제"), QStringLiteral("카드")); }
bool frmPointSell::Save_현금결제() { return Save(QStringLiteral("Save_현금결제"), QStringLiteral("현금")); }

bool frmPointSell::Save(const QString& procedure, const QString& payType)
{
    using namespace point_purchase;
    // Nothing is bought for a member no load of this opening named, nor while a purchase of unknown
    // result holds the buttons back.
    if (!isLoaded() || !m_memberLoaded || points::HoldsBack(m_unknown)) return true;
    Alive alive(*this);
    const auto purchase = [&]() -> std::optional<Purchase> {
        const PurchaseOrRefusal p = PurchaseOf(inputs(), lbl결제금액->text(), lbl보너스->text());
        if (!p.purchase) platform::MsgBox(RefusalText(p.refusal));
        return p.purchase;
    };
    if (!purchase()) return true;
    // The last purchase may have been booked: buying again is the staff's choice, made on the
    // points then and now; Enter keeps from buying.
    if (!points::MaySendAgain(points::Resend::Purchase, m_unknown) || !alive) return true;
    if (platform::MsgBox(QStringLiteral("포인트를 ") + payType + QStringLiteral("결제 하시겠습니까?"),
                         platform::MsgButtons::YesNo) != platform::vbYes)
        return true;
    if (!alive) return true;
    // What is sent is what the window shows now.
    const std::optional<Purchase> p = purchase();
    if (!p || !alive) return true;
    // From here the purchase is on its way, whatever comes back or whoever closes the window
    // meanwhile: the points window beneath loads the member again, and the purchase counts as
    // unknown until its reply says it was bought.
    m_purchaseSent = true;
    m_unknown = points::UnknownRequest{pht->text(), lbl보유포인트->text(), std::nullopt};
    std::optional<QString> reply;
    ErrorScope eh(formName(), procedure);
    eh.on(1, [&] {
        reply = ServerOperation(procedure, QStringLiteral("/program/PointBuyAdmin.php"),
                                {{QStringLiteral("type"), payType},
                                 {QStringLiteral("money"), p->money},
                                 {QStringLiteral("moneypay"), p->moneypay},
                                 {QStringLiteral("phone"), pht->text()}});
    });
    if (!reply || !alive) return true;
    HideWait();
    if (ReadPurchaseReply(*reply) == PurchaseResult::Unknown) {
        // No answer (none in time, cut off, an error page of the server), or none that says the
        // points were bought: they may have been, or may be bought a moment from now by a server
        // still at work on them, so no load of this window can tell. Nothing more is bought from
        // this opening; the window stays, with what was typed, and loads nothing. Closed, it has
        // the points window load the member; opened again, its own load is the member as the
        // server holds them by then, and buying again first asks.
        EnablePay();
        UnknownResult(QStringLiteral("창을 닫고 보유포인트를 확인해주세요."));
        return true;
    }
    m_unknown.reset();
    platform::MsgBox(QStringLiteral("구매완료"));
    if (alive) Unload();
    return true;
}
