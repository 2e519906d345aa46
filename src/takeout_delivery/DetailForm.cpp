#include "takeout_delivery/DetailForm.h"
#include "core/ConfigFile.h"
#include "core/ErrorScope.h"
#include "core/StartUp.h"
#include "core/WindowUtils.h"
#include "core/FormControls.h"
#include "core/Log.h"
#include "core/Reply.h"
#include "core/compat.h"
#include "core/lib_INI.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PollTimer.h"
#include "platform/ProgramFolder.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <tuple>
#include <utility>

namespace {

QString configFile() { return detail::ConfigFilePath(); }

QVariant ValueOf(const QWidget* w)
{
    if (auto* t = qobject_cast<const QLineEdit*>(w)) return t->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentIndex();
    if (auto* d = qobject_cast<const QDateEdit*>(w)) return d->date();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->isChecked();
    return {};
}

void SetValue(QWidget* w, const QVariant& v)
{
    if (auto* t = qobject_cast<QLineEdit*>(w)) t->setText(v.toString());
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) form_controls::ShowText(m, v.toString());
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(v.toInt());
    else if (auto* d = qobject_cast<QDateEdit*>(w)) d->setDate(v.toDate());
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setChecked(v.toBool());
}

// What the inputs staff type into or choose in hold, in their order.
QVariantList ValuesOf(const std::vector<QWidget*>& inputs)
{
    QVariantList out;
    for (const QWidget* w : inputs) out << ValueOf(w);
    return out;
}

// Puts `typed` (what the inputs held at another moment, in their order) back into the inputs where
// it differs from `filled`: what staff had changed since that fill. Returns the inputs put back.
std::vector<QWidget*> PutBackChanged(const std::vector<QWidget*>& inputs, const QVariantList& typed,
                                     const QVariantList& filled)
{
    std::vector<QWidget*> restored;
    for (qsizetype i = 0; i < qsizetype(inputs.size()) && i < typed.size(); ++i) {
        QWidget* w = inputs[size_t(i)];
        if (!w || (i < filled.size() && filled[i] == typed[i])) continue;
        // An input the fill left as staff had it is not written again: its cursor and a syllable
        // still being composed in it stay as they are.
        if (ValueOf(w) != typed[i]) SetValue(w, typed[i]);
        restored.push_back(w);
    }
    return restored;
}

// Where the cursor of a text input stands and where its selection begins (the cursor itself when
// nothing is selected); none for other inputs.
std::optional<std::pair<int, int>> CursorOf(const QWidget* w)
{
    if (auto* t = qobject_cast<const QLineEdit*>(w)) {
        const int cursor = t->cursorPosition();
        if (!t->hasSelectedText()) return std::pair{cursor, cursor};
        return std::pair{cursor, cursor == t->selectionStart() ? t->selectionEnd() : t->selectionStart()};
    }
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) {
        const QTextCursor c = m->textCursor();
        return std::pair{c.position(), c.anchor()};
    }
    return std::nullopt;
}

// Puts the cursor and the selection back; an input whose cursor is where it was is not touched,
// so a syllable being composed in it is not cut short.
void SetCursor(QWidget* w, int cursor, int anchor)
{
    if (CursorOf(w) == std::pair{cursor, anchor}) return;
    if (auto* t = qobject_cast<QLineEdit*>(w)) {
        if (anchor == cursor) t->setCursorPosition(cursor);
        else t->setSelection(anchor, cursor - anchor);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor c(m->document());
        c.setPosition(anchor);
        c.setPosition(cursor, QTextCursor::KeepAnchor);
        m->setTextCursor(c);
    }
}

} // namespace

QString detail::ConfigFilePath()
{
    if (StartUp::g_Settings && !StartUp::g_Settings->path().isEmpty()) return StartUp::g_Settings->path();
    return platform::JoinPath(platform::ProgramFolder(), QStringLiteral("Quenal.cfg"));
}

DetailForm::DetailForm(const QString& name, const detail::DetailTraits& traits)
    : ServerForm(name, traits.frame), m_traits(traits)
{
}

void DetailForm::MakeMenuList(QWidget* parent, const QRect& geometry)
{
    B1 = new platform::Panel(parent);
    B1->setObjectName(QStringLiteral("B1"));
    B1->setBorder(QColor(176, 176, 176), 2);
    B1->setShapeOnly(true);
    L1 = new platform::ListView(parent);
    L1->setObjectName(QStringLiteral("L1"));
    L1->setGeometry(geometry);
}

void DetailForm::controlsDestroyed()
{
    // The timer goes with the window, which is deleted once events run again: stopped now, so no
    // tick of this opening reaches the next one.
    if (Timer_Reload) Timer_Reload->stop();
    Timer_Reload = nullptr;
    lblWaitServer = nullptr;
    m_waitingForServer = false;
    m_quietLoad = false;
    m_typedAtReply.reset();
    m_keysAtReply.reset();
    L1 = nullptr;
    B1 = nullptr;
    m_closeBoxes.clear();
    ServerForm::controlsDestroyed();
}

void DetailForm::Form_Unload() {}

void DetailForm::Form_Close(platform::CloseCause cause)
{
    Alive alive(*this);
    if (ReadyToClose(cause) && alive) Unload();
}

void DetailForm::Form_Load()
{
    ErrorScope eh(formName(), QStringLiteral("Form_Load"));
    eh.on(1, [&] { LoadPlacement(); });
    eh.on(2, [&] { LoadBackdrop(); });
    eh.on(3, [&] {
        if (!L1 || !B1) return;
        L1->setBorder(false);
        B1->setGeometry(L1->x() - 1, L1->y() - 1, L1->width() + 3, L1->height() + 3);
        B1->lower();
    });
    eh.on(4, [&] {
        HideActionPanels();
        Load_OwnPanels();
    });
    eh.on(5, [&] { LoadWaitPicture(); });
    eh.on(6, [&] { LoadShadow(); });
    eh.on(7, [&] {
        if (L1) lib_ListView::SubclassListView(L1);
    });
    eh.on(8, [&] { readCloseSetting(); });
    eh.on(9, [&] { makeReloadControls(); });
}

void DetailForm::makeReloadControls()
{
    platform::FormWindow* w = window();
    m_waitingForServer = false;
    m_filled = ValuesOf(TypedInputs());
    Timer_Reload = new QTimer(w);
    Timer_Reload->setObjectName(QStringLiteral("Timer_Reload"));
    Timer_Reload->setInterval(server_form::PollIntervalMs);
    platform::ConnectPollTimer(Timer_Reload, w, [this] {
        try { Timer_Reload_Timer(); } catch (...) {}
    });
    // In the title strip, between the title and the close mark, in a box of its own so that it
    // reads on the skin picture as on the plain backdrop.
    // A button a window keeps in the strip (the reservation's "수정내역") stays uncovered.
    const int left = 13 + frame().titleWidth + 12;
    int right = frame().closeLabelX - 10;
    const QRect strip(left, 14, std::max(0, right - left), 30);
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->x() >= left && c->geometry().intersects(strip)) right = std::min(right, c->x() - 10);
    lblWaitServer = new QLabel(detail::WaitingForServerText, w);
    lblWaitServer->setObjectName(QStringLiteral("lblWaitServer"));
    lblWaitServer->setGeometry(left, 14, std::max(0, right - left), 30);
    lblWaitServer->setFont(form_controls::BodyFont(11, true));
    lblWaitServer->setAlignment(Qt::AlignCenter);
    lblWaitServer->setStyleSheet(
        QStringLiteral("color:#7A4B00; background-color:#FFF3C4; border:1px solid #C08A00;"));
    lblWaitServer->hide();
}

void DetailForm::waitForServer(bool on)
{
    m_waitingForServer = on;
    if (lblWaitServer) {
        lblWaitServer->setVisible(on);
        if (on) lblWaitServer->raise();
    }
    if (!Timer_Reload) return;
    // Started once per wait: a quiet reload that got no answer lets the poll timer count the next
    // interval from its end.
    if (on && !Timer_Reload->isActive()) Timer_Reload->start();
    if (!on) Timer_Reload->stop();
}

void DetailForm::Timer_Reload_Timer()
{
    // Never inside the window's own request, load or child window, nor while its close question is
    // open: the next tick tries again.
    if (!m_waitingForServer || requestInFlight() || closing() || !isLoaded()) return;
    Alive alive(*this);
    // A try only reads: a close while it waits closes the window, and its reply is dropped.
    Reading reading(*this);
    m_quietLoad = true;
    try { LoadOrder(); } catch (...) {}
    if (alive) m_quietLoad = false;
}

void DetailForm::readCloseSetting()
{
    const QString key = m_traits.closeKey;
    if (key.isEmpty()) return;
    if (m_traits.store == detail::CloseStore::SettingsObject) {
        int* copy = closeSettingCopy();
        if (copy) *copy = 0;
        QString stored = QStringLiteral("0");
        if (StartUp::g_Settings) stored = StartUp::g_Settings->ReadValue(QStringLiteral("Set"), key, QStringLiteral("0"));
        const std::optional<std::int32_t> v = compat::CLng(stored);
        if (!v) {
            showCloseSetting(0);
            throw RunError(13, QStringLiteral("Type mismatch"));
        }
        if (copy) *copy = *v;
        if (m_traits.rule == detail::CloseRule::AnyButZero && *v != 0) {
            // Any value but 0 closes: the box shows it ticked, and the file then holds the "1" a
            // click on the box would write (the other window of the same key tests for "1").
            if (copy) *copy = 1;
            showCloseSetting(1);
            if (stored != QStringLiteral("1") && StartUp::g_Settings)
                StartUp::g_Settings->WriteValue(QStringLiteral("Set"), key, 1);
            return;
        }
        showCloseSetting(*v);
        return;
    }
    const QString file = configFile();
    QString stored = lib_INI::ReadINI(QStringLiteral("Set"), key, file);
    if (stored.isEmpty()) {
        stored = QStringLiteral("0");
        lib_INI::WriteINI(QStringLiteral("Set"), key, stored, file);
    }
    // Any value but "0" means close: both boxes ticked, and the file then holds the "1" that the
    // state changes test for.
    if (stored == QStringLiteral("0")) {
        showCloseSetting(0);
        return;
    }
    showCloseSetting(1);
    if (stored != QStringLiteral("1")) lib_INI::WriteINI(QStringLiteral("Set"), key, QStringLiteral("1"), file);
}

void DetailForm::showCloseSetting(int value)
{
    // A stored 2 is the boxes' third, grey state: it does not close (only 1 does), and the staff
    // see it is neither plain setting. The grey state is only ever shown, never reached by a click:
    // a click on a grey box ticks it, and from then on the boxes toggle between the two.
    const bool grey = value == 2;
    for (QCheckBox* b : m_closeBoxes) {
        if (!b) continue;
        b->setTristate(grey);
        b->setCheckState(grey ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

QString DetailForm::storedCloseSetting() const
{
    if (m_traits.store == detail::CloseStore::SettingsObject)
        return StartUp::g_Settings ? StartUp::g_Settings->ReadValue(QStringLiteral("Set"), m_traits.closeKey, QString())
                                   : QString();
    const QString file = configFile();
    return lib_INI::ReadINI(QStringLiteral("Set"), m_traits.closeKey, file);
}

void DetailForm::SetCloseBoxes(std::vector<QCheckBox*> boxes)
{
    m_closeBoxes = std::move(boxes);
    for (size_t i = 0; i < m_closeBoxes.size(); ++i) {
        QObject::connect(m_closeBoxes[i], &QCheckBox::clicked, this, [this, i] {
            try { CloseBox_Click(int(i)); } catch (...) {}
        });
    }
}

void DetailForm::CloseBox_Click(int index)
{
    if (index < 0 || size_t(index) >= m_closeBoxes.size() || !m_closeBoxes[size_t(index)]) return;
    // The box's value as the setting stores it: a grey box (isChecked() is true for it) is 2.
    const Qt::CheckState state = m_closeBoxes[size_t(index)]->checkState();
    const int value = state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
    if (int* copy = closeSettingCopy()) *copy = value;
    showCloseSetting(value);
    // A lost setting would close or keep windows against the staff's choice: a failed save is
    // logged.
    ErrorScope eh(formName(), QStringLiteral("Check_Click"));
    eh.on(1, [&] {
        if (m_traits.store == detail::CloseStore::SettingsObject) {
            if (StartUp::g_Settings) StartUp::g_Settings->WriteValue(QStringLiteral("Set"), m_traits.closeKey, value);
        } else {
            const QString file = configFile();
            lib_INI::WriteINI(QStringLiteral("Set"), m_traits.closeKey, QString::number(value), file);
        }
    });
}

bool DetailForm::CloseAfterChange()
{
    switch (m_traits.rule) {
    case detail::CloseRule::WholeOne: {
        const int* copy = closeSettingCopy();
        return copy && *copy == 1;
    }
    case detail::CloseRule::AnyButZero: {
        const int* copy = closeSettingCopy();
        return copy && *copy != 0;
    }
    case detail::CloseRule::TextOne:
        return storedCloseSetting() == QStringLiteral("1");
    }
    return false;
}

void DetailForm::LoadOnFirstActivation() { LoadOrder(); }

void DetailForm::LoadUnanswered()
{
    m_typedAtReply.reset();
    HideActionPanels();
    // Before the box is said: the window's keys are where they belong when it closes.
    giveKeysBack();
    waitForServer(true);
    if (!m_quietLoad) NoAnswer();
}

void DetailForm::LoadAnswered()
{
    // The fill has put the order's values in; what staff had changed since the last fill when the
    // reply came (typing during the wait included) goes back over them and stays theirs.
    const std::vector<QWidget*> inputs = TypedInputs();
    const QVariantList filled = ValuesOf(inputs);
    std::vector<QWidget*> kept;
    if (m_typedAtReply) kept = PutBackChanged(inputs, *m_typedAtReply, m_filled);
    m_filled = filled;
    m_typedAtReply.reset();
    giveKeysBack();
    for (QWidget* w : kept) TypedKept(w);
    waitForServer(false);
}

DetailForm::KeysAt DetailForm::keysNow() const
{
    KeysAt k;
    QWidget* win = window();
    QWidget* w = win ? win->focusWidget() : nullptr;
    if (!w || w == win) return k;
    k.input = w;
    k.value = ValueOf(w);
    if (const auto c = CursorOf(w)) std::tie(k.cursor, k.anchor) = *c;
    return k;
}

void DetailForm::giveKeysBack()
{
    const std::optional<KeysAt> k = std::exchange(m_keysAtReply, std::nullopt);
    QWidget* win = window();
    if (!k || !k->input || !win) return;
    QWidget* w = k->input.data();
    // The toolkit moves the keys off an input that is hidden or disabled, onto the next one, and
    // never back.
    if (!w->isVisibleTo(win) || !w->isEnabled()) {
        // The state the answer names has no place for it: what staff type on reaches no other input.
        if (QWidget* now = win->focusWidget(); now && now != win) win->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (win->focusWidget() != w) w->setFocus(Qt::OtherFocusReason);
    // The cursor and the selection belong to the text they were in: a value the fill changed (staff
    // had not changed it) keeps the cursor the fill left.
    if (ValueOf(w) == k->value && k->cursor >= 0) SetCursor(w, k->cursor, k->anchor);
}

DetailForm::SentValues& DetailForm::SentValues::showing(QWidget* input, const QVariant& shown)
{
    for (Input& in : m_inputs)
        if (in.widget == input) in.shown = shown;
    return *this;
}

DetailForm::SentValues DetailForm::Sending(const std::vector<QWidget*>& inputs) const
{
    SentValues s;
    for (QWidget* w : inputs)
        if (w) s.m_inputs.push_back({w, ValueOf(w), std::nullopt});
    return s;
}

void DetailForm::TakeAsFilled(const SentValues& sent)
{
    const std::vector<QWidget*> all = TypedInputs();
    for (const SentValues::Input& in : sent.m_inputs) {
        QWidget* w = in.widget.data();
        if (!w) continue;
        const QVariant shown = in.shown.value_or(in.sent);
        // Rewritten in the server's form only while it holds what went out: what staff typed since
        // stays as they left it.
        if (shown != in.sent && ValueOf(w) == in.sent) SetValue(w, shown);
        const auto it = std::find(all.begin(), all.end(), w);
        const qsizetype i = it - all.begin();
        if (it != all.end() && i < m_filled.size()) m_filled[i] = shown;
    }
}

void DetailForm::ShowOnly(std::initializer_list<QWidget*> panels, QWidget* shown)
{
    // Hidden first, and an input hidden with its panel leaves the keys with the window: the toolkit
    // would hand them to the next input, a drop-down or the panel coming up.
    for (QWidget* p : panels) {
        if (!p || p == shown) continue;
        QWidget* win = p->window();
        const QWidget* keys = win->focusWidget();
        const bool hadKeys = keys && p->isAncestorOf(keys) && !p->isHidden();
        p->hide();
        if (hadKeys) win->setFocus(Qt::OtherFocusReason);
    }
    if (shown) shown->show();
}

QString DetailForm::LoadRequest(const QString& logName, const QString& path, const QString& numberParameter)
{
    Alive alive(*this);
    m_typedAtReply.reset();
    // A quiet try's request ends with the window: it is handed the read's condition.
    const QString reply = Post(logName, path, {{numberParameter, QString::number(g_MemberID)}}, ReadGone());
    // The reply is in hand: what the inputs hold now is what staff typed up to the fill.
    if (alive) m_typedAtReply = ValuesOf(TypedInputs());
    // The input staff type in now is the one the keys stay with through the fill.
    if (alive) m_keysAtReply = keysNow();
    return reply;
}

QString DetailForm::LoadReply(const QString& procedure, const QString& path, const QString& numberParameter,
                              const detail::OrderFields& fields, int step)
{
    QString reply;
    ErrorScope eh(formName(), procedure);
    eh.on(step, [&] { reply = LoadRequest(procedure + QStringLiteral("()"), path, numberParameter); });
    if (reply.isEmpty()) return QString();
    // A page that does not carry the order's state word, or a reply cut short, is no more the
    // order than no answer.
    const detail::Wholeness whole = detail::WholeOrder(reply, fields);
    if (whole.whole()) return reply;
    lib_misc::WriteLog(formName() + QStringLiteral("→") + procedure + QStringLiteral(" ... <주문 아님>: ") + whole.text());
    return QString();
}

bool DetailForm::Reload()
{
    Alive alive(*this);
    try { LoadOrder(); } catch (...) {}
    return bool(alive);
}

bool DetailForm::StateChange(const QString& logName, const QString& path, const Params& params, After after,
                             bool dropWaitFirst, const QString& doneText, const std::function<void()>& showSaved)
{
    Alive alive(*this);
    const std::optional<QString> reply = ServerOperation(logName, path, params);
    if (!reply || !alive) return false;
    if (dropWaitFirst) HideWait();
    if (reply->isEmpty()) {
        // Nothing tells whether the change was made: the window stays and shows what the server
        // holds now, with what the staff typed still in its boxes.
        NoAnswer();
        if (!alive || !Reload()) return false;
        HideWait();
        return true;
    }
    if (showSaved) showSaved();
    if (!doneText.isEmpty()) {
        platform::MsgBox(doneText);
        if (!alive) return false;
    }
    bool open = true;
    switch (after) {
    case After::CloseOrReload: open = CloseOrReload(); break;
    case After::Reload: open = Reload(); break;
    case After::Nothing: break;
    }
    if (!open || !alive) return false;
    HideWait();
    return true;
}

bool DetailForm::CloseOrReload()
{
    Alive alive(*this);
    // A close the window's own steps decline (the staff keep it) shows the order's new state instead.
    if (CloseAfterChange() && ReadyToClose(platform::CloseCause::Staff)) {
        if (alive) Unload();
        return false;
    }
    if (!alive) return false;
    return Reload();
}
