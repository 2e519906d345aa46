#pragma once
// The frame of every window that talks to the shop's server: a frameless window placed over the
// window it was opened from (found by name) or at the board's corner, its skin picture or plain
// backdrop, its title and close labels, the load on the first activation, the one guard that
// ignores the window's own controls while its request runs, the logged request of a button with
// its wait picture, and child windows over a darkened copy of the window.
// Nothing here is about orders or members: each window adds its own controls, loads and endpoints.
#include "core/Http.h"
#include "platform/Form.h"
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QWidget;
namespace platform {
class ClickLabel;
class Panel;
} // namespace platform

namespace server_form {

// The message of a request that got no answer.
inline const QString NoAnswerText = QStringLiteral("error! 재시도해주세요.");
// The order board's form name: the windows over it find it by name, never by its class.
inline const QString BoardName = QStringLiteral("frmMain");
// The board's poll interval: the board asks for its lists at it, and a detail window whose last
// load did not get the order tries again that long after the end of its last try, so neither asks
// a struggling server more often.
inline constexpr int PollIntervalMs = 15000;

// What the frame needs to know of a window.
struct Frame {
    QSize size;            // the window's size in pixels
    QString skin;          // the background picture in the skin folder
    int titleWidth;        // lblTitle's width in pixels
    int closeLabelX;       // lblTerminate's left edge
    QString centreOn;      // the window it is centred on; "" for at the board's corner
    bool waitPicture;      // picWait at the first load and around requests
};

// Moves the window so that it is centred over the loaded window of that form name; false (and
// nothing moved) when no such window is loaded.
bool CentreOver(QWidget* window, const QString& formName);
// Moves the window to the loaded board's corner; false when the board is not loaded.
bool PlaceAtBoardCorner(QWidget* window);
// The board's icon; a null icon when the board is not loaded.
QIcon BoardIcon();
// A picture of the skin folder; a null picture when there is no skin folder or no such file.
QPixmap SkinPicture(const QString& name);
// The window's own plain backdrop when the skin folder holds no background picture: a light page,
// a title strip and the close mark the artwork carries at the top-right corner, under the close label.
QPixmap PlainBackdrop(const QSize& size, int closeLabelX);
// The first-activation line of the main log: "  [form→Form_Activate] Enter" on the first
// activation of an opening, "... Quit" on every later one.
QString ActivationLine(const QString& formName, bool first);

} // namespace server_form

class ServerForm : public platform::Form {
public:
    ServerForm(const QString& name, const server_form::Frame& frame);

    const server_form::Frame& frame() const { return m_frame; }

    // ---- set by the opener ----
    // Set before the window shows: its first activation then loads it (LoadOnFirstActivation).
    bool m_FirstActivated = false;

    // ---- shared controls ----
    QLabel* lblTitle = nullptr;
    platform::ClickLabel* lblTerminate = nullptr;
    platform::Panel* picWait = nullptr;
    QLabel* imgWait = nullptr;
    QLabel* picShadow = nullptr;

    // ---- event procedures ----
    // The close mark: the window's one close (Close), ignored while its request waits (a read
    // excepted: Reading).
    void lblTerminate_Click();

    // ---- requests ----
    // Runs one button's request: wait picture (where the window has one), the envelope with the
    // parameters in order, the request line (main log) and the reply line ("_XmlHttp"), the wait.
    // Returns the reply ("" for no answer: none in time, or an error page of the server), or nothing
    // when the window was closed meanwhile: the caller must stop then and touch nothing of the window.
    std::optional<QString> ServerOperation(const QString& logName, const QString& path, const Params& params);
    // The same for a request whose empty reply is a real answer (an empty list): `answered` tells a
    // complete reply with status 200 from none (time-out, cut off, another status), whose reply is "".
    struct Answer {
        QString reply;
        bool answered = false;
    };
    std::optional<Answer> ServerQuery(const QString& logName, const QString& path, const Params& params);
    // The same for a request that moves money or points: one attempt, bounded by the blocking
    // limits, never repeated on a time-out (a second attempt could pay twice). "" when no whole
    // reply with status 200 came; nothing when the window was closed meanwhile. An empty log name
    // writes no request and reply lines.
    std::optional<QString> PostBlocking(const QString& logName, const QString& path, const Params& params);

    // Says the no-answer text, once per opening or click.
    void NoAnswer();
    // Says that a request which moves money got no answer (or none of the server's words): its
    // result is unknown, never "retry"; `check` tells the staff where to look before paying again.
    static void UnknownResult(const QString& check);

    // Runs a click of one of the window's own action controls: ignored while the window's request
    // (or its load, or a read) is in flight (requestInFlight()); nothing it throws reaches Qt.
    void Act(const QString& procedure, const std::function<void()>& action);
    // The window's own request, load or read waits. A close is ignored while a request or load
    // waits (busy()), never for a read (Reading).
    bool requestInFlight() const { return busy() || m_reading > 0; }

    // A request whose reply the window may do without: while it waits, the window's own controls and
    // ticks do nothing, as in any request, but a close (its close mark, the window system's, the end
    // of the run) closes the window at once through its close steps, and the reply is dropped: the
    // code after the wait finds the window gone (Alive) and stops. The read's request itself ends
    // with the window (it is handed ReadGone()), so what opened the window (the board, paused under
    // it) goes on at once rather than after the request's whole wait.
    class Reading {
    public:
        explicit Reading(ServerForm& f) : m_f(f), m_gen(f.m_generation) { ++m_f.m_reading; }
        ~Reading()
        {
            if (m_f.m_generation == m_gen) --m_f.m_reading;
        }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
    private:
        ServerForm& m_f;
        unsigned m_gen;
    };
    // While a read of this opening waits, what its request is abandoned by: true once the window
    // has closed. Empty otherwise, so that no other request of the window ends that way.
    std::function<bool()> ReadGone() const;

    // Shows a child window modally over a darkened copy of this window: setup sets the child's
    // members before it shows. Ignored while a request is in flight.
    void ShowOverShadow(platform::Form& child, const std::function<void()>& setup = {});
    // The darkened copy alone, for a panel of the window's own: shown on top and painted. Returns
    // false when the window was closed meanwhile.
    bool ShowShadow();
    void HideShadow();

    // The wait picture (nothing for a window without one).
    void ShowWait();
    void HideWait();

    // Places the window: centred over the window named by the frame, or at the board's corner.
    void PlaceWindow();

    // True while this opening of the window still stands (no unload since the token was taken).
    class Alive {
    public:
        explicit Alive(ServerForm& f) : m_f(f), m_gen(f.m_generation) {}
        explicit operator bool() const { return m_f.isLoaded() && m_f.m_generation == m_gen; }
    private:
        ServerForm& m_f;
        unsigned m_gen;
    };

protected:
    // Creates the shared controls around the window's own (createOwnControls), on top of them.
    void createControls(platform::FormWindow* w) final;
    virtual void createOwnControls(platform::FormWindow*) {}
    // Resets the shared controls, then the window's own (ownControlsDestroyed).
    void controlsDestroyed() override;
    virtual void ownControlsDestroyed() {}

    // Window load: size and place, backdrop, the window's own panels, wait picture, shadow.
    void Form_Load() override;
    virtual void Load_OwnPanels() {}
    // The steps of the load, for a window whose load runs them in an order of its own.
    void LoadPlacement();      // fixed size, then PlaceWindow
    void LoadBackdrop();       // the skin picture, else the plain backdrop (title in white on it)
    void LoadWaitPicture();    // the wait picture's image, centred and hidden
    void LoadShadow();         // the darkened copy's place, hidden

    // The first activation of an opening writes its "Enter" line and runs LoadOnFirstActivation
    // under the guard, with the wait picture; every later activation writes its "Quit" line.
    void Form_Activate() override;
    virtual void LoadOnFirstActivation() {}

    // The request and its two log lines (log name with its "()"); `gone` ends its wait early (a
    // read's: ReadGone()).
    QString Post(const QString& logName, const QString& path, const Params& params,
                 const std::function<bool()>& gone = {});

private:
    static QString logLabel(const QString& logName);
    // The wait picture, then the exchange under the log label; nothing when the window closed.
    std::optional<QString> exchange(const QString& logName, const std::function<QString(const QString&)>& post);

    server_form::Frame m_frame;
    unsigned m_generation = 0;
    int m_reading = 0;   // reads of this opening in flight
    bool m_noAnswerSaid = false;
};
