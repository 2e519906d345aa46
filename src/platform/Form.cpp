#include "platform/Form.h"
#include "platform/Dialogs.h"
#include "platform/Http.h"
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace platform {

FormWindow::FormWindow(Form& owner) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_owner(owner)
{
    setObjectName(owner.formName());
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Tab moves between its controls only: the window itself is no stop of the tab order. Nor
    // does the toolkit hand it the keys on a press: a button that takes no keys (PanelButton)
    // would then take them from the box staff type in. A press on the free area gives it the
    // keys (mousePressEvent).
    setFocusPolicy(Qt::NoFocus);
}

void FormWindow::paintEvent(QPaintEvent*)
{
    if (m_skin.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_skin);
}

namespace {
std::function<void(FormWindow&)>& dragStartHook()
{
    static std::function<void(FormWindow&)> f;
    return f;
}
} // namespace

void SetDragStartHandler(std::function<void(FormWindow&)> handler) { dragStartHook() = std::move(handler); }

void FormWindow::mousePressEvent(QMouseEvent* e)
{
    // The press reached the window: its free area, or a control that took no part in it (a label).
    setFocus(Qt::MouseFocusReason);
    // Whichever button is pressed on the free area, the window follows the mouse.
    if (m_draggable && !childAt(e->position().toPoint())) {
        if (dragStartHook()) dragStartHook()(*this);
        else if (windowHandle()) windowHandle()->startSystemMove();
    }
    try { m_owner.Form_MouseDown(e); } catch (...) {}
}

void FormWindow::keyPressEvent(QKeyEvent* e)
{
    bool handled = false;
    // With key preview the form has seen this key already, before the focused control.
    if (!m_owner.keyPreview()) {
        try { handled = m_owner.Form_KeyPreview(e); } catch (...) {}
    }
    if (!handled) QWidget::keyPressEvent(e);
}

void FormWindow::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    emit hidden();
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // The window system's close (Alt+F4, the title bar's cross) is the form's own close: the same
    // steps, ignored alike while the form's work is in flight (the reply would come back to a
    // window gone under it).
    e->ignore();
    try { m_owner.Close(CloseCause::Staff); } catch (...) {}
}

namespace {

// Hands every key press aimed at a form's window to the form before the focused control.
class KeyPreviewFilter : public QObject {
public:
    explicit KeyPreviewFilter(Form& form) : m_form(form) {}
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(obj);
        FormWindow* win = m_form.window();
        if (!w || !win || w->window() != win) return false;
        // A key the focused control leaves unhandled travels on to its parents; the form sees
        // it only once, at its first receiver.
        QWidget* first = win->focusWidget() ? win->focusWidget() : win;
        if (w != first) return false;
        try { return m_form.Form_KeyPreview(static_cast<QKeyEvent*>(e)); } catch (...) { return true; }
    }
private:
    Form& m_form;
};

std::function<void()>& allUnloadedHook() { static std::function<void()> f; return f; }

// The form most recently activated. A form object lives for the run, but a test may drop the
// registry, hence the guarded pointer.
QPointer<Form>& activeForm() { static QPointer<Form> f; return f; }

// Activates the form again after something modal over it has ended, when it is still shown.
void Reactivate(Form* f)
{
    if (f && f->isLoaded() && f->isVisible()) f->Activate();
}

} // namespace

Form::Form(QString name) : m_name(std::move(name)) {}

Form::~Form()
{
    removePreview();
    delete m_window;
    m_window = nullptr;
}

void Form::setKeyPreview(bool on)
{
    m_keyPreview = on;
    if (on && m_window) installPreview();
    if (!on) removePreview();
}

void Form::installPreview()
{
    if (m_previewFilter || !QCoreApplication::instance()) return;
    m_previewFilter = new KeyPreviewFilter(*this);
    QCoreApplication::instance()->installEventFilter(m_previewFilter);
}

void Form::removePreview()
{
    if (!m_previewFilter) return;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(m_previewFilter);
    // The form may unload from inside the filter's own call (Enter that logs in), so the filter
    // goes once that call has returned.
    m_previewFilter->deleteLater();
    m_previewFilter = nullptr;
}

bool Form::isVisible() const { return m_window && m_window->isVisible(); }

void Form::Load()
{
    if (m_window) return;
    m_window = new FormWindow(*this);
    createControls(m_window);
    if (m_keyPreview) installPreview();
    try { Form_Load(); } catch (...) {}
}

void Form::Unload()
{
    if (!m_window || m_unloading) return;
    m_unloading = true;
    try { Form_Unload(); } catch (...) {}
    FormWindow* w = m_window;
    m_window = nullptr;
    w->hide();
    w->deleteLater();
    m_unloading = false;
    removePreview();
    try { controlsDestroyed(); } catch (...) {}
    if (activeForm() == this) activeForm() = nullptr;
    if (allUnloadedHook() && !Forms::anyLoaded()) {
        // Checked again once events settle: an unload that hands over to another window (the
        // login opening the board) must not end the run.
        QTimer::singleShot(0, [] {
            if (allUnloadedHook() && !Forms::anyLoaded()) allUnloadedHook()();
        });
    }
}

bool Form::Close(CloseCause cause)
{
    if (!m_window) return true;
    if (busy() || m_closing) return false;
    m_closing = true;
    try { Form_Close(cause); } catch (...) {}
    m_closing = false;
    return !isVisible();
}

void Form::Form_Close(CloseCause) { Unload(); }

namespace {
unsigned long long& showCount() { static unsigned long long n = 0; return n; }
}

void Form::Show()
{
    Load();
    if (!m_window) return;
    const bool wasShown = m_window->isVisible();
    if (!wasShown) m_shownAt = ++showCount();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (!wasShown) Activate();
}

void Form::Hide()
{
    if (m_window) m_window->hide();
}

void Form::Activate()
{
    if (!m_window) return;
    activeForm() = this;
    try { Form_Activate(); } catch (...) {}
}

void Form::MakeTopmost()
{
    if (!m_window) return;
    const bool shown = m_window->isVisible();
    if (m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        if (shown) m_window->raise();
        return;
    }
    // A new window flag recreates the native window, which hides it: shown again at once, without
    // taking the focus from where it is.
    m_window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (!shown) return;
    const bool quiet = m_window->testAttribute(Qt::WA_ShowWithoutActivating);
    m_window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    m_window->show();
    m_window->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
}

bool Form::isTopmost() const { return m_window && m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

QPoint Form::position() const { return m_window ? m_window->pos() : QPoint(); }

QIcon Form::icon() const { return m_window ? m_window->windowIcon() : QIcon(); }

Form* ActiveForm() { return activeForm(); }

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!window || !screen) return;
    const QRect area = screen->availableGeometry();
    window->move(area.x() + (area.width() - window->width()) / 2, area.y() + (area.height() - window->height()) / 2);
}

ActivationReturn::ActivationReturn() : m_form(activeForm()) {}

ActivationReturn::~ActivationReturn() { Reactivate(m_form); }

namespace {
std::function<void(Form&)>& modalHook() { static std::function<void(Form&)> f; return f; }
}

void SetShowModalHandler(std::function<void(Form&)> handler) { modalHook() = std::move(handler); }

void showModal(Form& form)
{
    form.Load();
    if (!form.window()) return;
    // The window it opens over gets its activation back when it closes (not the form itself,
    // should it be the active one already).
    QPointer<Form> opener = activeForm() == &form ? nullptr : activeForm().data();
    form.window()->setWindowModality(Qt::ApplicationModal);
    if (modalHook()) {
        form.Show();
        modalHook()(form);
        if (form.isVisible()) form.Hide();
    } else {
        QEventLoop loop;
        QPointer<FormWindow> w = form.window();
        QObject::connect(w, &FormWindow::hidden, &loop, &QEventLoop::quit);
        QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
        form.Show();
        if (w && w->isVisible()) loop.exec();
    }
    if (form.window()) form.window()->setWindowModality(Qt::NonModal);
    Reactivate(opener);
}

std::map<std::type_index, std::unique_ptr<Form>>& Forms::map()
{
    // Never destroyed by the run-time's own teardown, which comes after the application is gone:
    // the forms go through clear() or destroyAll() while it still exists.
    static auto* m = new std::map<std::type_index, std::unique_ptr<Form>>;
    return *m;
}

void Forms::destroyAll()
{
    if (!QCoreApplication::instance()) return;
    // Each form deletes its own window; taken out first, so a window's end finds no half-gone map.
    auto forms = std::move(map());
    map().clear();
    forms.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Form* Forms::find(const QString& name)
{
    for (auto& [k, f] : map())
        if (f->formName() == name) return f.get();
    return nullptr;
}

void Forms::clear()
{
    auto& m = map();
    for (auto& [k, f] : m) f->Unload();
    m.clear();
}

bool Forms::anyLoaded()
{
    for (auto& [k, f] : map())
        if (f->isLoaded()) return true;
    return false;
}

namespace {

// A window that keeps its work in flight longer than this (a request waits 30 seconds at most)
// no longer holds up the end of the run.
constexpr qint64 kEndRunPatienceMs = 60000;

struct EndRunState {
    bool running = false;
    QElapsedTimer waiting;              // since the top window was first found busy
    std::vector<QPointer<Form>> done;   // windows whose close steps have run
};
EndRunState& endRunState() { static EndRunState s; return s; }

} // namespace

void Forms::endRun()
{
    EndRunState& st = endRunState();
    if (st.running) return;
    st = EndRunState{};
    st.running = true;
    QTimer::singleShot(0, [] { endRunStep(); });
}

bool Forms::runEnding() { return endRunState().running; }

void Forms::endRunStep()
{
    EndRunState& st = endRunState();
    const auto closedAlready = [&](Form* f) {
        for (const auto& d : st.done)
            if (d == f) return true;
        return false;
    };
    Form* top = nullptr;
    for (auto& [k, f] : map())
        if (f->isLoaded() && !closedAlready(f.get()) && (!top || f->m_shownAt > top->m_shownAt)) top = f.get();
    // A request in flight ends first: the top window's, so its reply has a window to come back to,
    // and, once a window has closed, any other (a read of the window closed ends at its next look
    // and logs that it was abandoned), so the end of the program cuts off no request's ending.
    const bool requestEnds = !st.done.empty() && RequestsInFlight() > 0;
    if (requestEnds || (top && (top->busy() || top->closing()))) {
        // Whatever asks the staff meanwhile gets its Escape answer: nobody is there to give another.
        DismissMessageBoxes();
        if (!st.waiting.isValid()) st.waiting.start();
        if (st.waiting.elapsed() < kEndRunPatienceMs) {
            QTimer::singleShot(20, [] { endRunStep(); });
            return;
        }
        st.running = false;
        EndProgram();
        return;
    }
    if (!top) {
        st.running = false;
        if (!ProgramEnded()) EndProgram();
        return;
    }
    st.waiting.invalidate();
    st.done.emplace_back(top);
    top->Close(CloseCause::EndOfRun);
    // A window whose close ends the program (the board's) is the last one.
    if (ProgramEnded()) {
        st.running = false;
        return;
    }
    // Nothing holds up the end: a window that only hid (or stayed) goes all the same.
    if (top->isLoaded() && !top->busy() && !top->closing()) top->Unload();
    // The next window once events have settled: a modal window's opener returns from it first.
    QTimer::singleShot(0, [] { endRunStep(); });
}

void Forms::setOnAllUnloaded(std::function<void()> handler) { allUnloadedHook() = std::move(handler); }

} // namespace platform
