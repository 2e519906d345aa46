/*
 * Builds the controls of the waiting entry editor, connects them to their handlers and keeps what
 * they show consistent. createOwnControls lays the window out in fixed pixels, stores the member
 * pointers that load and save use, and ends by wiring the events. From then on showPartyPanel
 * brings up the panel of the loaded party type, countBoxes collects the typed counts for a save,
 * and the two seat checkboxes are held opposite to each other. ownControlsDestroyed drops the
 * pointers and the loaded state, so a later opening has to load again before it can send.
 */
#include "waiting_reservation/frmWaitEdit.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "core/FormControls.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using platform::Panel;
using platform::PanelButton;
using namespace form_controls;

namespace {

const QColor kButtonUp(255, 250, 205);
const QColor kButtonDown(240, 230, 140);
// The three party panels lie on top of each other here, so at most one may be visible. A panel is
// 90 high: 140 + 90 = 230, exactly where ctFrame1 begins.
const QPoint kPartyPlace(20, 140);

// A row of the window: a framed white panel with its caption box at the left edge.
Panel* captionedRow(QWidget* parent, const QString& name, const QString& caption, const QRect& r, const QRect& captionBox)
{
    // captionBox is measured from the row's corner. The label inside the box starts at (0, 0) with
    // the box's size, so centring it centres the caption in the box.
    Panel* row = FramedPanel(parent, name, r);
    auto* box = new Panel(row);
    box->setGeometry(captionBox);
    box->setBackColor(QColor(246, 243, 236));
    box->setBorder(QColor(210, 205, 196), 1);
    QLabel* l = Label(box, QString(), caption, QRect(QPoint(0, 0), captionBox.size()), 11, true);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color:#5a4a3c"));
    return row;
}

// A count row of a party panel: the right-aligned label, the centred box (starting "0", no key
// filter, no length limit) and the unit.
QLineEdit* countRow(Panel* panel, const QString& caption, const QString& box, int top)
{
    // The labels are 23 high and the box 29, so the offset of 3 centres them on it: with top 30
    // the box spans 30 to 59 and the labels 33 to 56.
    Label(panel, QString(), caption, QRect(140, top + 3, 65, 23))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit* t = TextBox(panel, box, QRect(210, top, 40, 29));
    t->setAlignment(Qt::AlignCenter);
    t->setText(QStringLiteral("0"));
    Label(panel, QString(), QStringLiteral("명"), QRect(254, top + 3, 33, 23));
    return t;
}

Panel* partyPanel(QWidget* parent, const QString& name)
{
    return captionedRow(parent, name, QStringLiteral("인   원"), QRect(kPartyPlace, QSize(420, 90)), QRect(6, 6, 92, 77));
}

} // namespace

frmWaitEdit::frmWaitEdit() : DetailForm(QStringLiteral("frmWaitEdit"), detail::WaitEditTraits) {}

void frmWaitEdit::createOwnControls(platform::FormWindow* w)
{
    w->setWindowTitle(QStringLiteral("웨이팅 수정"));

    frLayer4 = captionedRow(w, QStringLiteral("frLayer(4)"), QStringLiteral("연 락 처"), QRect(20, 70, 420, 49),
                            QRect(6, 6, 92, 37));
    Text6 = TextBox(frLayer4, QStringLiteral("Text6"), QRect(105, 10, 291, 29));
    // The save never sends the phone: the box shows it and takes no typing that would be lost.
    Text6->setReadOnly(true);

    // A single count sits at 30, near the middle of the 90 high panel; two counts sit at 15 and
    // 50, which leaves 6 pixels between boxes 29 high.
    fra총인원 = partyPanel(w, QStringLiteral("fra총인원"));
    Text8 = countRow(fra총인원, QStringLiteral("총인원 :"), QStringLiteral("Text8"), 30);
    fra남여 = partyPanel(w, QStringLiteral("fra남여"));
    Text1 = countRow(fra남여, QStringLiteral("남성 :"), QStringLiteral("Text1"), 15);
    Text2 = countRow(fra남여, QStringLiteral("여성 :"), QStringLiteral("Text2"), 50);
    fra대소 = partyPanel(w, QStringLiteral("fra대소"));
    Text4 = countRow(fra대소, QStringLiteral("대인 :"), QStringLiteral("Text4"), 15);
    Text3 = countRow(fra대소, QStringLiteral("소인 :"), QStringLiteral("Text3"), 50);
    // No party type is known before a load finds one: no panel offers counts to edit.
    for (Panel* p : {fra총인원, fra남여, fra대소}) p->hide();

    ctFrame1 = captionedRow(w, QStringLiteral("ctFrame1"), QStringLiteral("합석여부"), QRect(20, 230, 420, 90),
                            QRect(6, 6, 92, 77));
    Check5 = CheckBox(ctFrame1, QStringLiteral("Check5"), QStringLiteral("붙여서 앉아야 돼요"), QPoint(120, 12));
    Check6 = CheckBox(ctFrame1, QStringLiteral("Check6"), QStringLiteral("떨어져 앉아도 돼요"), QPoint(120, 49));
    for (QCheckBox* c : {Check5, Check6}) {
        c->resize(273, 30);
        c->setFont(BodyFont(12));
        c->setStyleSheet(QStringLiteral("background:#ffffff"));
    }
    // setChecked emits no clicked signal, so Check5_Click would not run even if it were wired
    // already. Check6 is left unchecked, as a new QCheckBox is, which gives the pair its opposite
    // states.
    Check5->setChecked(true);

    // The position in this table is the Index that CMD_Click receives: 0 opens the menu picker, 1
    // saves. Reordering the rows would swap the actions of the two buttons.
    const std::array<std::pair<const char*, QRect>, 2> buttons{{
        {"메뉴 선택", QRect(458, 70, 433, 52)},
        {"수  정", QRect(20, 330, 873, 62)},
    }};
    for (int i = 0; i < 2; ++i) {
        PanelButton* b = Button(w, QStringLiteral("CMD(%1)").arg(i), QString::fromUtf8(buttons[size_t(i)].first),
                                buttons[size_t(i)].second);
        b->setFont(BodyFont(14, true));
        b->setBackColor(kButtonUp);
        CMD[size_t(i)] = b;
    }

    L1 = new platform::ListView(w);
    L1->setObjectName(QStringLiteral("L1"));
    L1->setGeometry(458, 130, 433, 190);
    menu_lines::SetupMenuLineList(L1, {260, 49, 103, 0});
    // The mark is created over L1, so the list has to exist first.
    lbl미저장.create(L1, nullptr, QStringLiteral("lbl미저장"), wait_edit::UnsavedMarkText);
    wireEvents();
}

// Runs after the controls exist, since it connects to the pointers as they are now. Each lambda
// copies its index, so a button keeps its own number after the loop ends. The handlers swallow
// exceptions because Qt does not support one escaping from a slot into its event loop.
void frmWaitEdit::wireEvents()
{
    for (int i = 0; i < int(CMD.size()); ++i) {
        PanelButton* b = CMD[size_t(i)];
        QObject::connect(b, &PanelButton::clicked, this, [this, i] {
            try { CMD_Click(i); } catch (...) {}
        });
        QObject::connect(b, &PanelButton::mouseDown, this, [this, i] {
            try { CMD_MouseDown(i); } catch (...) {}
        });
        QObject::connect(b, &PanelButton::mouseUp, this, [this, i] {
            try { CMD_MouseUp(i); } catch (...) {}
        });
    }
    // clicked reports the user's clicks and not setChecked calls. The handlers can therefore set
    // each other's box, and a load can set both, without calling back and forth.
    QObject::connect(Check5, &QCheckBox::clicked, this, [this] {
        try { Check5_Click(); } catch (...) {}
    });
    QObject::connect(Check6, &QCheckBox::clicked, this, [this] {
        try { Check6_Click(); } catch (...) {}
    });
}

void frmWaitEdit::Load_OwnPanels()
{
    for (Panel* p : {fra총인원, fra대소, fra남여}) p->move(kPartyPlace);
}

namespace {

// An enabled button looks pressed while the mouse holds it and raised after; a disabled one keeps
// its look.
void ShowPressed(const std::array<PanelButton*, 2>& CMD, int Index, bool down)
{
    // The null test matters once the controls are gone, as ownControlsDestroyed fills CMD with
    // nullptr.
    if (Index < 0 || Index >= int(CMD.size())) return;
    PanelButton* b = CMD[size_t(Index)];
    if (!b || !b->enabledFlag()) return;
    b->setBevel(down ? PanelButton::Bevel::Flat : PanelButton::Bevel::Raised);
    b->setBackColor(down ? kButtonDown : kButtonUp);
}

} // namespace

void frmWaitEdit::CMD_MouseDown(int Index) { ShowPressed(CMD, Index, true); }

void frmWaitEdit::CMD_MouseUp(int Index) { ShowPressed(CMD, Index, false); }

// Qt has switched Check5 before clicked arrives, so the other box takes the inverse of the new
// state: unchecking Check5 checks Check6. The save reads only Check5, so what the staff see in
// Check6 is right only while the two stay opposite.
void frmWaitEdit::Check5_Click() { Check6->setChecked(!Check5->isChecked()); }

void frmWaitEdit::Check6_Click() { Check5->setChecked(!Check6->isChecked()); }

// The comparison is exact, and a type other than "0", "1" or "2" hides all three panels.
// ShowEditEntry calls this only for a party it knows.
void frmWaitEdit::showPartyPanel(const QString& type)
{
    fra총인원->setVisible(type == QStringLiteral("0"));
    fra남여->setVisible(type == QStringLiteral("1"));
    fra대소->setVisible(type == QStringLiteral("2"));
}

// The values fill CountBoxes by position: total, men, women, adults, children. Text4 therefore
// comes before Text3; swapping them would send adults as children. All five are read whatever the
// type, and PartyToSend picks the ones that count.
wait_edit::CountBoxes frmWaitEdit::countBoxes() const
{
    return {Text8->text(), Text1->text(), Text2->text(), Text4->text(), Text3->text()};
}

// Only forgets the controls and deletes nothing.
void frmWaitEdit::ownControlsDestroyed()
{
    frLayer4 = nullptr;
    Text6 = Text8 = Text1 = Text2 = Text4 = Text3 = nullptr;
    fra총인원 = fra남여 = fra대소 = nullptr;
    ctFrame1 = nullptr;
    Check5 = Check6 = nullptr;
    CMD.fill(nullptr);
    lbl미저장.destroyed();
    // Every opening starts from the design state.
    m_PersonType.clear();
    m_loadedParty.clear();
    // Until the next load finds an entry, both the picker and the save stop at this flag.
    m_loaded = false;
    m_linesUnreadable = false;
    // m_saved is deliberately not among the fields reset here: TakeSaved can still hand the last
    // answered save to the entry window after the editor's controls are gone.
    m_saveUnanswered = false;
}
