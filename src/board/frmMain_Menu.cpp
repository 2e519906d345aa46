// The board's own menu: the windows that no order opens, the member search and the settings of
// the caller display, reached by a right-click on the board or by a key of their own, which the
// menu shows beside each entry. Like every action control of the board, the menu and the keys do
// nothing while a board action, switch save or loader runs.
#include "board/Quietly.h"
#include "board/frmMain.h"
#include "caller_settings/frmSetting.h"
#include "core/ErrorScope.h"
#include "members/frmMemberAdminForm.h"
#include "platform/Fonts.h"
#include "platform/ListView.h"
#include "platform/PanelButton.h"
#include "platform/SpreadGrid.h"
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

using board::Quietly;

namespace {

// The right button only opens the menu (the context menu event follows its press, whoever took the
// press). On the free area it must not start a drag of the window, which would take the mouse from
// the menu; on a list or grid it must not pick the row under it, so that the next ready or revert
// still falls on the order the staff picked.
class RightButtonOnlyOpensTheMenu : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: return static_cast<QMouseEvent*>(e)->button() == Qt::RightButton;
        default: return false;
        }
    }
};

// An entry's caption with its key beside it, where a menu shows a key.
QString Entry(const QString& caption, Qt::Key key)
{
    return caption + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

void frmMain::createMenu(platform::FormWindow* w)
{
    mnuBoard = new QMenu(w);
    mnuBoard->setObjectName(QStringLiteral("mnuBoard"));
    // A popup is a window of its own: it takes the board's face itself.
    mnuBoard->setFont(platform::WindowFont(QStringLiteral("Mapo당인리발전소"), 12));
    mnu회원검색 = mnuBoard->addAction(Entry(QStringLiteral("회원 검색"), k회원검색Key));
    mnu회원검색->setObjectName(QStringLiteral("mnu회원검색"));
    mnu호출화면설정 = mnuBoard->addAction(Entry(QStringLiteral("호출 화면 설정"), k호출화면설정Key));
    mnu호출화면설정->setObjectName(QStringLiteral("mnu호출화면설정"));
    // The window opens once the menu has closed and its click has run out, never inside it.
    QObject::connect(mnu회원검색, &QAction::triggered, this, [this] { Quietly([&] { mnu회원검색_Click(); }); },
                     Qt::QueuedConnection);
    QObject::connect(mnu호출화면설정, &QAction::triggered, this, [this] { Quietly([&] { mnu호출화면설정_Click(); }); },
                     Qt::QueuedConnection);

    // Every part of the board that has no menu of its own passes a right-click on to the window.
    // The buttons keep theirs as a pressed look: a menu over a pressed button would leave it
    // looking pressed.
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(w, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& at) { Quietly([&] { Form_ContextMenu(at); }); });
    for (platform::PanelButton* b : CMD)
        if (b) b->setContextMenuPolicy(Qt::PreventContextMenu);
    auto* rightButton = new RightButtonOnlyOpensTheMenu(w);
    w->installEventFilter(rightButton);
    for (int i = 0; i < 4; ++i)
        for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{L1[i], L2[i], SprL[i], SprR[i]})
            if (view) view->viewport()->installEventFilter(rightButton);
    // The keys work wherever the focus is on the board.
    setKeyPreview(true);
}

void frmMain::Form_ContextMenu(const QPoint& at)
{
    if (busy()) return;   // a board action, save or load is under way
    if (!mnuBoard || !window()) return;
    mnuBoard->popup(window()->mapToGlobal(at));
}

bool frmMain::Form_KeyPreview(QKeyEvent* e)
{
    if (!e || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    void (frmMain::*open)() = nullptr;
    if (e->key() == k회원검색Key) open = &frmMain::mnu회원검색_Click;
    else if (e->key() == k호출화면설정Key) open = &frmMain::mnu호출화면설정_Click;
    else return false;
    // A held key opens the window once.
    if (!e->isAutoRepeat()) Quietly([&] { (this->*open)(); });
    return true;
}

// Both windows open modally over the board, whose refresh keeps running beneath them (new orders
// still ring): the member search in the board's place, as the member windows open from the board's
// chain, and the settings where it places itself. The board's close label, which ends the program
// at once, cannot be reached while the settings wait to be written at their closing.
void frmMain::mnu회원검색_Click()
{
    if (busy()) return;
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("mnu회원검색_Click"));
    frmMemberAdminForm& f = platform::Forms::get<frmMemberAdminForm>();
    eh.on(1, [&] { f.m_FirstActivated = true; });
    eh.on(2, [&] { platform::showModal(f); });
}

void frmMain::mnu호출화면설정_Click()
{
    if (busy()) return;
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("mnu호출화면설정_Click"));
    eh.on(1, [&] { platform::showModal(platform::Forms::get<frmSetting>()); });
}
