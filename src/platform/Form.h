#pragma once
// Base of every window. The form object lives for the whole run in the Forms registry; Load()
// builds its widget tree and runs Form_Load, Unload() destroys the tree (members survive).
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace platform {

class Form;

// Why a window closes: the staff's close (its close mark, Alt+F4, the title bar's cross), or the end
// of the run from outside (TERM, HUP, INT), where nobody is there to answer a question.
enum class CloseCause { Staff, EndOfRun };

// The top-level widget of a form: frameless, optional skin picture, dragged by its free area (a
// press of any mouse button where no control is).
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(Form& owner);
    void setSkin(const QPixmap& pm) { m_skin = pm; update(); }
    void setDraggable(bool on) { m_draggable = on; }
    bool draggable() const { return m_draggable; }
signals:
    void hidden();
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void hideEvent(QHideEvent*) override;
    void closeEvent(QCloseEvent*) override;
private:
    Form& m_owner;
    QPixmap m_skin;
    bool m_draggable = true;
};

class Form : public QObject {
    Q_OBJECT
public:
    explicit Form(QString name);
    ~Form() override;

    const QString& formName() const { return m_name; }
    bool isLoaded() const { return m_window != nullptr; }
    bool isVisible() const;
    FormWindow* window() const { return m_window; }

    // Builds the widget tree and runs Form_Load; nothing when already loaded.
    void Load();
    // Runs Form_Unload, then destroys the widget tree. Members keep their values.
    void Unload();
    // Loads when needed and shows without modality. Showing a form that was not visible (the
    // first show, or a show after Hide) raises Form_Activate; showing a visible one only raises it.
    void Show();
    void Hide();
    // Raises Form_Activate and makes this the active form. The platform calls it after a show and
    // when a modal window or a message box opened over the form returns.
    void Activate();

    // The one close of the window: the window system's close, the window's own close mark and the
    // end of the run all come here, so each runs the same steps (Form_Close). Ignored while the
    // window's own work is in flight (busy()), and while a close of it is already under way (its
    // question still open). True when the window is no longer shown afterwards.
    bool Close(CloseCause cause = CloseCause::Staff);
    bool closing() const { return m_closing; }

    // Keeps the window above every window that is not topmost itself. A shown window stays shown
    // and is not activated; a window not yet shown is topmost once it shows.
    void MakeTopmost();
    bool isTopmost() const;

    // The window's own work in flight (a request, a load, an action): each piece holds a Busy while
    // it runs, and while one is held the window ignores its own action controls and ticks (busy()).
    // A click or tick that arrives inside a request that lets window events run, or that waited in
    // the queue for a blocking one, then does nothing. The window system's close (Alt+F4, the title
    // bar's cross) is ignored meanwhile too; once the work has ended it closes the window again.
    class Busy {
    public:
        explicit Busy(Form& f) : m_f(f) { ++m_f.m_busy; }
        ~Busy() { --m_f.m_busy; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    private:
        Form& m_f;
    };
    bool busy() const { return m_busy > 0; }

    // Where the window stands on the screen and its icon (a form not loaded has neither).
    QPoint position() const;
    QIcon icon() const;
    // A control of the window by its object name ("txt메모", "CMD(5)"), nullptr when there is none.
    template <class T = QWidget>
    T* control(const QString& objectName) const
    {
        return m_window ? m_window->findChild<T*>(objectName) : nullptr;
    }

    // Key presses reach the form first when set (the form's own key preview). Without key preview
    // the form sees only the keys its controls leave unhandled; with it (setKeyPreview(true)) it
    // sees every key press of its window before the focused control does. Returning true
    // swallows the key.
    virtual bool Form_KeyPreview(QKeyEvent*) { return false; }
    void setKeyPreview(bool on);
    bool keyPreview() const { return m_keyPreview; }
    // A mouse press on the window's free area (after any drag started).
    virtual void Form_MouseDown(QMouseEvent*) {}

protected:
    // Creates the controls as children of the window.
    virtual void createControls(FormWindow* w) = 0;
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}
    // Called after the widget tree is gone: reset control pointers here.
    virtual void controlsDestroyed() {}
    // The window's own close steps, as its close control does them (store, save, ask); the
    // default unloads. A window may stay (a save that failed and the staff keep it open).
    virtual void Form_Close(CloseCause cause);

private:
    friend class FormWindow;
    friend class Forms;
    QString m_name;
    FormWindow* m_window = nullptr;
    bool m_unloading = false;
    bool m_closing = false;
    bool m_keyPreview = false;
    int m_busy = 0;
    unsigned long long m_shownAt = 0;   // when the window was last shown: the top window is the newest
    QObject* m_previewFilter = nullptr;
    void installPreview();
    void removePreview();
};

// Puts the window in the middle of the primary screen's free area.
void CentreOnScreen(QWidget* window);

// Shows the form modally: returns when it hides or unloads; timers keep running meanwhile. The
// form that was active when it opened is activated again when it returns (when still shown).
void showModal(Form& form);

// The form most recently activated, nullptr when none (or when it has unloaded since).
Form* ActiveForm();

// Held around anything modal that is not a form (a message box): when it ends, the form that was
// active when it began is activated again, if it is still shown.
class ActivationReturn {
public:
    ActivationReturn();
    ~ActivationReturn();
    ActivationReturn(const ActivationReturn&) = delete;
    ActivationReturn& operator=(const ActivationReturn&) = delete;
private:
    QPointer<Form> m_form;
};
// Tests see a window's drag start here instead of the window system's move (which the offscreen
// platform does not have); an empty handler gives the window system's move back.
void SetDragStartHandler(std::function<void(FormWindow&)> handler);
// Tests drive modal forms instead of a nested event loop: the handler runs while the form is
// shown, and showModal returns after it (hiding the form if the handler left it visible).
void SetShowModalHandler(std::function<void(Form&)> handler);

// The registry of the run's single form instances.
class Forms {
public:
    template <class T>
    static T& get()
    {
        auto& m = map();
        auto it = m.find(std::type_index(typeid(T)));
        if (it == m.end()) it = m.emplace(std::type_index(typeid(T)), std::make_unique<T>()).first;
        return static_cast<T&>(*it->second);
    }
    // The form of that name ("frmMain"), whether loaded or not; nullptr when the run has none. A
    // window finds the window it sits over or writes into this way, without knowing its class.
    static Form* find(const QString& name);
    template <class T>
    static bool exists()
    {
        return map().count(std::type_index(typeid(T))) != 0;
    }
    // Unloads and drops every form (end of a test, end of the run before the application goes).
    static void clear();
    // Drops every form and destroys its window at once, without its unload handler: the run is
    // ending now (EndProgram, a signal, the display lost). Does nothing once the application is
    // gone, when no window may be touched any more. Forms left at the process's end otherwise are
    // left alone: the run-time's own teardown never destroys them.
    static void destroyAll();
    // True while any form of the registry is loaded.
    static bool anyLoaded();
    // Ends the run as the staff would by closing every window: once the top window's own work
    // has ended, each loaded window's close steps run (CloseCause::EndOfRun), the top window
    // first, then EndProgram. After each close, a request still in flight (one the close
    // abandoned, which then ends at once) ends before the next window closes or the program
    // ends. Returns at once; the steps follow from the event loop. An open message box is
    // answered as its Escape key would (no, cancel), so nothing waits on a question nobody is
    // there to answer.
    static void endRun();
    // True from endRun until its steps have ended the program: what would only refresh a window
    // (the board's reload after a window it opened closed) is left undone.
    static bool runEnding();
    // Runs the handler (once events have settled) whenever an unload leaves no form loaded: the
    // program's main ends the run then, as a program without windows has nothing left to do.
    static void setOnAllUnloaded(std::function<void()> handler);

private:
    static std::map<std::type_index, std::unique_ptr<Form>>& map();
    static void endRunStep();
};

} // namespace platform
