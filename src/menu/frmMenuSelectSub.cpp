// The frame of the item popups: placing and filling the window, the quantity, the countdown and the
// commands. What a popup adds (SubB's option groups) comes through its virtual steps.
#include "menu/frmMenuSelectSub.h"
#include "core/ErrorScope.h"
#include "core/StartUp.h"
#include "core/WindowUtils.h"
#include "core/compat.h"
#include "core/lib_misc.h"
#include "menu/MenuControls.h"
#include "menu/MenuPicture.h"
#include "menu/OrderTokens.h"
#include "menu/frmMenuSelectMain.h"
#include "platform/ClickLabel.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

namespace {

const QString kMapo = QStringLiteral("Mapo당인리발전소");
const QString kYeogi = QStringLiteral("여기어때 잘난체");
// The countdown's starting text in createControls spells out the same span, so a change here needs
// that text changed too.
constexpr int kIdleMs = 30000;
constexpr int kMostQuantity = 99;
// The auto-repeat waits this many ticks of 50 ms before its first step.
constexpr int kRepeatDelayTicks = 5;
// Only the caption's colour tells of an unmet minimum; the confirm label stays enabled, so a tap
// on it can still explain the refusal.
const QColor kConfirmable(255, 255, 255);
const QColor kNotConfirmable(192, 192, 192);

frmMenuSelectMain& Picker() { return platform::Forms::get<frmMenuSelectMain>(); }

ErrorScope Dropping(const QString& form, const char* procedure)
{
    return ErrorScope(form, QString::fromUtf8(procedure), ErrorScope::Drop());
}

} // namespace

// The timers are members of the form, not children of its window, so they are set up and connected
// once here and outlast every window. Form_Load starts the countdown, a press on plus or minus
// starts the repeat, and controlsDestroyed stops both.
frmMenuSelectSub::frmMenuSelectSub(const QString& name, Layout layout)
    : platform::Form(name), m_layout(std::move(layout))
{
    Timer3.setInterval(500);
    AutoIncrement.setInterval(50);
    connect(&Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
    connect(&AutoIncrement, &QTimer::timeout, this, [this] { AutoIncrement_Timer(); });
}

void frmMenuSelectSub::createControls(platform::FormWindow* w)
{
    const Layout& L = m_layout;
    w->setWindowTitle(QStringLiteral("메뉴선택_서브"));
    w->setDraggable(false);
    w->setFixedSize(L.size);
    const QPixmap skin = menu::SkinPicture(L.skin);
    // Settled before createOwnControls and the caption block below, which both depend on it.
    m_skinned = !skin.isNull();
    menu::SetBackground(w, {}, Qt::white);
    if (m_skinned) w->setSkin(skin);

    메뉴사진 = menu::MakeLabel(w, QStringLiteral("메뉴사진"), L.메뉴사진);
    메뉴사진->setScaledContents(true);
    메뉴이름 = menu::MakeLabel(w, QStringLiteral("메뉴이름"), L.메뉴이름, Qt::AlignLeft | Qt::AlignVCenter);
    메뉴이름->setFont(platform::WindowFont(kMapo, L.nameSize, true));
    메뉴이름->setWordWrap(true);
    메뉴구성 = menu::MakeLabel(w, QStringLiteral("메뉴구성"), L.메뉴구성, Qt::AlignLeft | Qt::AlignVCenter);
    메뉴구성->setFont(platform::WindowFont(kMapo, 14.25));
    메뉴구성->setWordWrap(true);
    메뉴설명 = menu::MakeLabel(w, QStringLiteral("메뉴설명"), L.메뉴설명, Qt::AlignLeft | Qt::AlignVCenter);
    메뉴설명->setFont(platform::WindowFont(kMapo, 12));
    메뉴설명->setWordWrap(true);
    메뉴가격 = menu::MakeLabel(w, QStringLiteral("메뉴가격"), L.메뉴가격, Qt::AlignLeft | Qt::AlignVCenter);
    메뉴가격->setFont(platform::WindowFont(kMapo, L.priceSize, L.priceBold));
    for (QLabel* l : {메뉴구성, 메뉴설명}) menu::SetColour(l, QColor(0x60, 0x60, 0x60));

    SetNum_Add[0] = menu::MakeHotSpot(w, menu::Indexed("SetNum_Add", 0), L.minus);
    SetNum_Add[1] = menu::MakeHotSpot(w, menu::Indexed("SetNum_Add", 1), L.plus);
    SetNum = menu::MakeLabel(w, QStringLiteral("SetNum"), L.SetNum, Qt::AlignCenter);
    SetNum->setFont(platform::WindowFont(kMapo, 21.75));
    for (int i = 0; i < 2; ++i) {
        // The clicked signal gives one step per click; the filter adds what it lacks: press and
        // release for the auto-repeat, and the second press of a double click.
        SetNum_Add[i]->installEventFilter(this);
        connect(SetNum_Add[i], &platform::ClickLabel::clicked, this, [this, i] { SetNum_Add_Click(i); });
    }
    Total = menu::MakeLabel(w, QStringLiteral("Total"), L.Total, Qt::AlignRight | Qt::AlignVCenter);
    Total->setFont(platform::WindowFont(kYeogi, 27.75, true));
    menu::SetColour(Total, QColor(227, 54, 46));
    ssp타이머 = menu::MakeLabel(w, QStringLiteral("ssp타이머"), L.ssp타이머, Qt::AlignCenter);
    ssp타이머->setFont(platform::WindowFont(kMapo, 24));
    menu::SetColour(ssp타이머, QColor(0, 192, 0));
    ssp타이머->setText(QStringLiteral("30초"));

    CmdLabel[0] = menu::MakeHotSpot(w, menu::Indexed("CmdLabel", 0), L.cancel);
    CmdLabel[3] = menu::MakeHotSpot(w, menu::Indexed("CmdLabel", 3), L.confirm);
    for (int i : {0, 3}) CmdLabel[i]->setFont(platform::WindowFont(kMapo, 18, true));

    // Has to run before the loop below: SubB puts its page labels into slots 1 and 2 here, and the
    // loop gives them their colour and click handler. Without option groups those slots stay null
    // and are skipped.
    createOwnControls(w, !m_skinned);
    for (int i = 0; i < int(CmdLabel.size()); ++i) {
        if (!CmdLabel[i]) continue;
        menu::SetColour(CmdLabel[i], Qt::white);
        connect(CmdLabel[i], &platform::ClickLabel::clicked, this, [this, i] { CmdLabel_Click(i); });
    }

    if (!m_skinned) {
        // Without the shop's artwork the buttons carry their own words on a plain face.
        const std::pair<QLabel*, QString> words[] = {{CmdLabel[0], QStringLiteral("취소")},
                                                     {CmdLabel[3], QStringLiteral("담기")},
                                                     {SetNum_Add[0], QStringLiteral("−")},
                                                     {SetNum_Add[1], QStringLiteral("+")}};
        for (const auto& [l, text] : words) l->setText(text);
        menu::SetBackground(CmdLabel[0], {}, QColor(120, 120, 120));
        menu::SetBackground(CmdLabel[3], {}, QColor(227, 54, 46));
        for (QLabel* b : SetNum_Add) {
            b->setFont(platform::WindowFont(kMapo, 21.75, true));
            menu::SetBackground(b, {}, QColor(0xCE, 0xCE, 0xCE));
        }
    }
}

// Stops both timers before the pointers go, so that no tick works on labels that no longer exist.
// The null pointers are also what 금액합계, SetNum_Add_Click and CmdLabel_Click test to find out that
// there is no window.
void frmMenuSelectSub::controlsDestroyed()
{
    Timer3.stop();
    AutoIncrement.stop();
    메뉴사진 = 메뉴이름 = 메뉴구성 = 메뉴설명 = 메뉴가격 = SetNum = Total = ssp타이머 = nullptr;
    SetNum_Add = {};
    CmdLabel = {};
    ownControlsDestroyed();
}

void frmMenuSelectSub::Form_Load()
{
    // A new opening: fill again, take clicks again, compose afresh.
    m_filled = false;
    m_closing = false;
    m_boxes = 0;
    m_SELECTED.clear();
    m_MinimumMet = true;
    QPoint at;
    // Looks the picker up instead of fetching it through Picker(). With no loaded picker the base
    // point stays (0, 0) and the popup stands at its bare offset, for SubA at (78, 80).
    if (platform::Form* picker = platform::Forms::find(QStringLiteral("frmMenuSelectMain")); picker && picker->isLoaded())
        at = picker->position();
    window()->move(at + m_layout.offset);
    lib_misc::FormRound(window(), 20);
    restartDeadline();
    Timer3.start();
}

void frmMenuSelectSub::Form_Activate()
{
    // Filled once per opening: the activation that follows the refusal's message box must not undo
    // the staff's choices.
    if (m_filled) return;
    m_filled = true;
    ErrorScope eh = Dropping(formName(), "Form_Activate");
    const QList<QStringList>& table = StartUp::g메뉴;
    // An index outside the table gives an empty row, and value() gives an empty string for a
    // missing column, so a stale index or a short row leaves texts blank instead of reading out of
    // bounds.
    const qsizetype r = lib_misc::ToLong(m_메뉴IDX);
    const QStringList row = r >= 0 && r < table.size() ? table[r] : QStringList();
    eh.on(1, [&] { menu::ShowMenuPicture(메뉴사진, row.value(0), Picker().imgList.image(3)); });
    eh.on(2, [&] {
        메뉴이름->setText(row.value(1));
        메뉴구성->setText(row.value(19));
        메뉴설명->setText(row.value(20));
        메뉴가격->setText(compat::FormatThousands(lib_misc::ToLong(row.value(2))));
    });
    // The tag is the floor SetNum_Add_Click checks against, so it is set together with the text.
    eh.on(3, [&] {
        SetNum->setText(QStringLiteral("1"));
        SetNumTag = QStringLiteral("1");
    });
    eh.on(4, [&] { fillOwnControls(row); });
    // Comes last because the total is composed from the name, price, quantity and groups that the
    // steps before it put on screen.
    eh.on(5, [&] { 금액합계(); });
}

// The labels themselves are the input: name, price and quantity are read back from their texts, so
// the price must stay in a form ComposeItemLine can read, thousands separators included. Also
// false without a window. The minimum and the confirm colour are brought up to date even when the
// total is refused.
bool frmMenuSelectSub::금액합계()
{
    if (!메뉴이름 || !SetNum) return false;
    const menu::ItemLine line = menu::ComposeItemLine(메뉴이름->text(), 메뉴가격->text(), SetNum->text(), chosenGroups());
    m_MinimumMet = line.minimumMet;
    if (line.ok) {
        Total->setText(compat::FormatThousands(line.total));
        m_SELECTED = line.line;
    }
    if (CmdLabel[3]) menu::SetColour(CmdLabel[3], m_MinimumMet ? kConfirmable : kNotConfirmable);
    return line.ok;
}

// Takes one step down for Index 0, up for any other, within SetNumTag and kMostQuantity. With a
// floor of 1, minus at 1 gives 0 and is dropped; plus at 99 gives 100 and is dropped. Even a
// dropped step counts as activity and restarts the 30 seconds.
void frmMenuSelectSub::SetNum_Add_Click(int Index)
{
    if (m_closing || !SetNum) return;
    restartDeadline();
    const int q = lib_misc::ToLong(SetNum->text()) + (Index == 0 ? -1 : 1);
    // A step whose total would leave 32 bits is not taken: the line shown is the line appended.
    if (q >= lib_misc::ToLong(SetNumTag) && q <= kMostQuantity &&
        menu::ComposeItemLine(메뉴이름->text(), 메뉴가격->text(), QString::number(q), chosenGroups()).ok)
        SetNum->setText(QString::number(q));
    금액합계();
}

// Arms the repeat from zero, so each press waits out the full delay again. The step of the click
// itself comes through the clicked signal, not from here.
void frmMenuSelectSub::SetNum_Add_MouseDown(int Index, int, int, float, float)
{
    if (m_closing) return;
    m_RepeatIndex = Index;
    m_RepeatTicks = 0;
    AutoIncrement.start();
}

void frmMenuSelectSub::SetNum_Add_MouseUp(int, int, int, float, float) { AutoIncrement.stop(); }

// The count is tested before it is raised: ticks one to five find 0 to 4 and do nothing, the sixth
// finds 5 and steps. A held button thus starts repeating after about 300 ms and then steps every
// 50 ms until the release.
void frmMenuSelectSub::AutoIncrement_Timer()
{
    if (m_closing) return;
    if (m_RepeatTicks >= kRepeatDelayTicks) SetNum_Add_Click(m_RepeatIndex);
    ++m_RepeatTicks;
}

// Works from the stored deadline rather than counting ticks, so a late tick does not stretch the
// countdown. Timing out unloads the popup without touching the picker's order.
void frmMenuSelectSub::Timer3_Timer()
{
    if (m_closing || !isLoaded()) return;
    const std::int64_t remaining = m_IdleDeadline - platform::Tick();
    if (remaining < 0) {
        // Not under the refusal's message box: the staff are reading it.
        if (m_boxes > 0) return;
        Timer3.stop();
        Unload();
        return;
    }
    // Rounds up to whole seconds: 29500 ms left shows 30, 400 ms left shows 1. Two ticks fall in
    // each second, so the text is written only when it changes.
    const QString text = QString::number(remaining / 1000 + 1) + QStringLiteral("초");
    if (ssp타이머 && ssp타이머->text() != text) ssp타이머->setText(text);
}

void frmMenuSelectSub::enableLabel(int Index)
{
    if (CmdLabel[Index]) CmdLabel[Index]->setEnabled(true);
    if (enablingRestarts()) restartDeadline();
}

// Runs one command. The tapped label is disabled while its command runs, so a second tap during
// the message box ends at the isEnabled test. Cancel and confirm return from inside the switch
// because closePopup has already enabled the label and unloaded the window.
void frmMenuSelectSub::CmdLabel_Click(int Index)
{
    if (m_closing || Index < 0 || Index >= int(CmdLabel.size()) || !CmdLabel[Index]) return;
    if (!CmdLabel[Index]->isEnabled()) return;
    CmdLabel[Index]->setEnabled(false);
    try {
        switch (Index) {
        case 0:
            closePopup(Index);
            return;
        case 3: {
            if (!m_MinimumMet) {
                // Tells Timer3_Timer that a box is open, so the popup is not unloaded beneath it.
                ++m_boxes;
                platform::MsgBox(QStringLiteral("최소 선택 갯수를 확인하세요!"), platform::MsgButtons::OK,
                                 platform::MsgIcon::Information);
                --m_boxes;
                enableLabel(Index);
                return;
            }
            frmMenuSelectMain& picker = Picker();
            // The order so far and this popup's line are joined before closing; cancel skips this
            // step and leaves the order as it was.
            picker.m_SELECTED = menu::AppendLine(picker.m_SELECTED, m_SELECTED);
            closePopup(Index);
            return;
        }
        // Both page labels do the same: pageGroups flips between two positions and needs no
        // direction.
        case 1:
        case 2:
            pageGroups();
            break;
        }
    } catch (...) {
        return;
    }
    enableLabel(Index);
}

// Keeps from the caller whatever CmdLabel_Click lets out, such as an exception from its last
// enableLabel, which stands outside its own try block.
void frmMenuSelectSub::RunCmdLabel(int Index)
{
    try {
        CmdLabel_Click(Index);
    } catch (...) {
    }
}

// Shared ending of cancel and confirm. Confirm must have appended its line before this call.
// m_closing stays set until the next Form_Load clears it.
void frmMenuSelectSub::closePopup(int Index)
{
    // From here on every click and tick is ignored: a second confirm inside the pause below would
    // append the line twice.
    m_closing = true;
    AutoIncrement.stop();
    enableLabel(Index);
    lib_misc::Delay(100);
    Timer3.stop();
    Unload();
    QCoreApplication::processEvents();
}

void frmMenuSelectSub::restartDeadline() { m_IdleDeadline = platform::Tick() + kIdleMs; }

// Presses and releases are noted and then passed on, so the label still sees them and can raise
// its click. A double click is consumed here after its one step and does not arm the repeat.
bool frmMenuSelectSub::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 2; ++i) {
        if (watched != SetNum_Add[i]) continue;
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            // The second press of a double click is one more step, not a click of its own.
            SetNum_Add_DblClick(i);
            return true;
        case QEvent::MouseButtonPress:
            SetNum_Add_MouseDown(i, int(static_cast<QMouseEvent*>(event)->button()));
            break;
        case QEvent::MouseButtonRelease:
            SetNum_Add_MouseUp(i, int(static_cast<QMouseEvent*>(event)->button()));
            break;
        default:
            break;
        }
    }
    return platform::Form::eventFilter(watched, event);
}
