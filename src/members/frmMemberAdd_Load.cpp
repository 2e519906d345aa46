// The registration window's member levels (loaded once, just after the window), the level choice,
// and the preview of the points this purchase earns.
#include "members/MemberAddReplies.h"
#include "members/SavingPreview.h"
#include "members/frmMemberAdd.h"
#include "members/MemberControls.h"
#include "core/ErrorScope.h"
#include "platform/ListView.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

using namespace members;

namespace {
const QString kLevels = QStringLiteral("/program/MemberLevelLoading.php");
}

void frmMemberAdd::Timer1_Timer()
{
    // One load per opening: the timer runs until it starts. Another request of the window still
    // waiting: the next tick tries again.
    if (!Timer1 || !Timer1->isActive() || requestInFlight()) return;
    // Off before the request: the wait lets the timer tick again.
    Timer1->stop();
    LoadLevels();
}

void frmMemberAdd::LoadLevels()
{
    // One at a time: a second load would add its levels after the first's.
    if (m_levels == Levels::Loading || !Combo1) return;
    // The load holds none of the window's guard: the staff may check the phone number while the
    // levels are on their way. Only "회원 생성" waits for them.
    Alive alive(*this);
    m_levels = Levels::Loading;
    Combo1->clear();
    List1->clear();
    L1->clearRows();
    std::optional<Answer> answer;
    {
        ErrorScope eh(formName(), QStringLiteral("Timer1_Timer"));
        eh.on(2, [&] { answer = ServerQuery(QStringLiteral("Timer1_Timer"), kLevels, {}); });
    }
    // Closed meanwhile: the late reply fills nothing.
    if (!alive) return;
    // An empty level box without an answer would read as a shop without levels.
    if (!answer || !answer->answered) {
        m_levels = Levels::NoAnswer;
        NoAnswer();
        return;
    }
    m_levels = Levels::Loaded;
    try { ShowLevels(ReadLevels(answer->reply)); } catch (...) {}
}

void frmMemberAdd::ShowLevels(const LevelList& levels)
{
    // Only a choice of the staff runs the level choice on its own: the first level's runs here.
    for (const MemberLevel& l : levels.levels) {
        Combo1->addItem(l.levelname);
        List1->addItem(l.levelnum);
        L1->addRowCells({l.num, l.levelnum, l.levelname, RateCell(l.cash), RateCell(l.card), RateCell(l.cashcard), l.point});
    }
    if (levels.pointz) Label11->setText(QStringLiteral("총 : ") + *levels.pointz + QStringLiteral("P"));
    if (Combo1->count() == 0) return;
    Combo1->setCurrentIndex(0);
    Combo1_Click();
}

void frmMemberAdd::Combo1_Click()
{
    if (!L1 || L1->rowCount() == 0) return;
    const int k = Combo1->currentIndex();
    if (k < 0 || k >= L1->rowCount()) return;
    PerCash = RateOfCell(L1->cell(k, 3));
    PerCard = RateOfCell(L1->cell(k, 4));
    PerCashCard = RateOfCell(L1->cell(k, 5));
    ShowPreview();
}

void frmMemberAdd::Combo2_Click() { ShowPreview(); }

QString frmMemberAdd::Rate() const
{
    return RateOfPayment(Combo2 ? Combo2->currentIndex() : -1, PerCash, PerCard, PerCashCard);
}

void frmMemberAdd::ShowPreview()
{
    if (!Text5 || !Label9 || !Label12) return;
    // A number past the range of a double leaves both lines as they were.
    const auto preview = PreviewForRegistration(Text5->text(), Rate(), PastSaving);
    if (!preview) return;
    Label9->setText(preview->thisPurchase);
    Label12->setText(preview->withPast);
}

void frmMemberAdd::Text5_Change()
{
    // A replaced text raises this change again, which previews it.
    if (member_controls::NormaliseAmountBox(Text5)) ShowPreview();
}
