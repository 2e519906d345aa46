#pragma once
// The order half of the four order detail windows (takeout, delivery, waiting list, reservations)
// and of the waiting entry editor, on the core window frame (ServerForm): the order's number, the
// load of the order on the first activation, the state change and the close-or-reload rule by the
// window's close setting, the way back to the server after a load that did not get the order, and
// the menu-line list.
// Each window adds its own fields, buttons and endpoints; where the four differ is DetailTraits.
//
// Typing is the staff's from the keystroke. Every load that gets the order (the first, a quiet try,
// the reload after a save or a state change, the load before "계산 완료") clears and fills the
// window, then puts back into the typed inputs (TypedInputs) what staff had changed since the last
// fill, as the inputs held it when the reply came in: typing during the wait stays. A load that does
// not get the order changes no input. A save counts as filled the values it sent (Sending, then
// TakeAsFilled once the shop answered), not what its inputs hold when the answer lands: what staff
// type into an input while its own save waits stays theirs, to save next, and a box the save shows
// in the server's form (the phone without "-") is rewritten only while it still holds what was sent.
// No fill takes the keyboard: the input staff are typing in keeps the focus, the cursor and the
// selection through every answer, so keys typed while it lands go on into that input; where the
// state the answer names hides or disables it, the keys go to the window, never to another input.
#include "core/Http.h"
#include "core/ServerForm.h"
#include "takeout_delivery/WholeOrder.h"
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QTimer;
namespace platform {
class ListView;
class Panel;
} // namespace platform

namespace detail {

// Where a window keeps its close setting and which values close it.
enum class CloseStore {
    SettingsObject,   // g_Settings ReadValue/WriteValue, default 0, read once at window load
    IniFile,          // ReadINI/WriteINI on the configuration file, "0" written when missing,
                      // read again at every state change
};
enum class CloseRule {
    WholeOne,     // the whole number 1
    TextOne,      // the text "1"
    AnyButZero,   // any whole number but 0
};

struct DetailTraits {
    QString closeKey;           // key of section "Set"; "" for a window without a close setting
    CloseStore store;
    CloseRule rule;
    server_form::Frame frame;   // size, skin, title, close label, placement, wait picture
};

// The four detail windows cover the board: 1024 x 768 at its corner, the one background.
inline const QSize kBoardSize{1024, 768};
inline const QString kDetailSkin = QStringLiteral("0404.gif");
inline const DetailTraits TakeoutTraits{QStringLiteral("AutoCancelTO"), CloseStore::SettingsObject, CloseRule::WholeOne,
                                        {kBoardSize, kDetailSkin, 155, 965, QString(), true}};
inline const DetailTraits DeliveryTraits{QStringLiteral("AutoCancelDe"), CloseStore::IniFile, CloseRule::TextOne,
                                         {kBoardSize, kDetailSkin, 410, 965, QString(), false}};
inline const DetailTraits WaitingTraits{QStringLiteral("AutoCancelWait"), CloseStore::SettingsObject, CloseRule::AnyButZero,
                                        {kBoardSize, kDetailSkin, 155, 965, QString(), false}};
inline const DetailTraits ReservationTraits{QStringLiteral("AutoCancelWait"), CloseStore::IniFile, CloseRule::TextOne,
                                            {kBoardSize, kDetailSkin, 410, 965, QString(), true}};
// The waiting entry editor: a smaller window of the same frame, centred on the entry window, with
// no wait picture and no close setting.
inline const DetailTraits WaitEditTraits{QString(), CloseStore::SettingsObject, CloseRule::AnyButZero,
                                         {QSize(910, 405), QStringLiteral("0406.gif"), 155, 850,
                                          QStringLiteral("frmWaitLoading"), false}};

// The configuration file that ReadINI and WriteINI reach: the one g_Settings holds.
QString ConfigFilePath();

// The line a detail window shows while it waits for the server to answer its load.
inline const QString WaitingForServerText = QStringLiteral("서버 응답을 기다리는 중입니다. 잠시 후 다시 불러옵니다.");

} // namespace detail

class DetailForm : public ServerForm {
public:
    DetailForm(const QString& name, const detail::DetailTraits& traits);

    // ---- set by the opener ----
    int g_MemberID = 0;

    // ---- the way back to the server ----
    // While the last load did not get the order (no answer, an error page, a page without the
    // order's state word, a reply cut short) the window loads again by itself, each try the board's
    // poll interval after the end of the one before, quietly: no box for these tries, the line
    // lblWaitServer saying it waits, the action panels hidden, all it shows and what staff typed
    // kept. The first load that gets the order ends it. A try is a read (ServerForm::Reading): a
    // close while it waits closes the window at once and drops its reply. No try starts inside the
    // window's own request, load or child window, nor while its close question is open.
    QTimer* Timer_Reload = nullptr;
    QLabel* lblWaitServer = nullptr;
    void Timer_Reload_Timer();
    bool waitingForServer() const { return m_waitingForServer; }

    // ---- the menu-line list ----
    platform::ListView* L1 = nullptr;   // made by the window inside its own panel (MakeMenuList)
    platform::Panel* B1 = nullptr;

    // The window's loader (Load_포장데이터 ...): asks the server for the order and shows it. A
    // loader that got no answer keeps the fields, hides the action panels and calls NoAnswer().
    virtual bool LoadOrder() = 0;
    // Hides the panels that would change the order's state: at window load, before the window's
    // own panels, and whenever the window does not know the order's state (LoadUnanswered, or an
    // answer that names no state it knows).
    virtual void HideActionPanels() {}

    // ---- the order's requests ----
    // The loader's request: the order number as the one parameter, the two log lines under the
    // procedure's name with "()", no wait picture of its own, under the loader's own error handling
    // (a failure on the way is logged as step `step` of the procedure). Returns the reply when it is
    // the order whole (detail::WholeOrder against the window's `fields`); "" for anything else: no
    // answer, an error page, a page of the shop's that is not the order, a reply cut short. An
    // answer that is not the order is logged with what it lacks.
    QString LoadReply(const QString& procedure, const QString& path, const QString& numberParameter,
                      const detail::OrderFields& fields, int step = 1);

    enum class After {
        CloseOrReload,   // by the close setting
        Reload,          // always reload
        Nothing,         // stay as it is
    };
    // A request that changes the order: ServerOperation, then by `after`. No answer says
    // the no-answer text, keeps the window open and reloads it (the order's state is unknown),
    // which keeps what the staff typed. An answer first runs showSaved, which
    // puts what was sent on screen as a load would show it (the reload after it may get no
    // answer), then shows doneText where there is one. The wait picture stays up through the
    // reload unless dropWaitFirst. Returns false when the window was closed meanwhile.
    bool StateChange(const QString& logName, const QString& path, const Params& params,
                     After after = After::CloseOrReload, bool dropWaitFirst = false,
                     const QString& doneText = {}, const std::function<void()>& showSaved = {});
    // Loads the order again (LoadOrder, nothing it throws passed on); false when the window was
    // closed meanwhile.
    bool Reload();
    // The close-or-reload step after a state change; true when the window stays open. A close the
    // window declines (ReadyToClose) reloads instead.
    bool CloseOrReload();
    // Whether the close setting says close.
    bool CloseAfterChange();

    // The close-setting check boxes of the window (one or two, mirrored).
    void SetCloseBoxes(std::vector<QCheckBox*> boxes);
    // A click on close-setting box `index`: mirrors it into the others, stores it, keeps the copy.
    void CloseBox_Click(int index);
    // The window's copy of its close setting (takeout and waiting windows); the frame reads it at
    // load and updates it from the boxes.
    virtual int* closeSettingCopy() { return nullptr; }
    // The value stored in the configuration file now ("" when absent).
    QString storedCloseSetting() const;

protected:
    // The text boxes, lists, date edits and check boxes the staff type into or choose in that the
    // window's load overwrites; none by default.
    virtual std::vector<QWidget*> TypedInputs() { return {}; }
    // A load that did not get the order: what the window shows and holds typed stays, but no action
    // panel is left offering a change on a state the window does not know; the no-answer text is
    // said (once per opening or click, never by a quiet try), and the window waits for the server.
    void LoadUnanswered();
    // A load that got the order, once the window has filled it: what staff had changed since the
    // last fill goes back into the typed inputs, the input staff were typing in has the keys again,
    // and the wait for the server ends.
    void LoadAnswered();
    // An input that LoadAnswered gave back what staff had put there: a window that keeps more about
    // an input than its value (the reservation's picked day) keeps that too.
    virtual void TypedKept(QWidget*) {}
    // What a save sends from inputs staff type into, as they held it when the save built its
    // request: taken by Sending beside the request's parameters, before anything lets events run.
    class SentValues {
    public:
        // The value the window shows in `input` once the shop has answered, where that is not what
        // was sent from it (the phone box shows the number without "-", a seat box is emptied).
        SentValues& showing(QWidget* input, const QVariant& shown);

    private:
        friend class DetailForm;
        struct Input {
            QPointer<QWidget> widget;
            QVariant sent;
            std::optional<QVariant> shown;
        };
        std::vector<Input> m_inputs;
    };
    SentValues Sending(const std::vector<QWidget*>& inputs) const;
    // After a save the shop answered: what it sent counts as filled by the server, as if a load had
    // put it there, so an answered reload shows the server's values in those inputs rather than the
    // sent ones put back as typing. What staff typed since the save went out differs from it and
    // stays theirs; an input given a shown value takes it only while it still holds what was sent.
    void TakeAsFilled(const SentValues& sent);
    // Shows `shown`, one of `panels`, and hides the others; none shown for nullptr. The panel a
    // fill shows again is never hidden on the way, so an input in it keeps the focus, the cursor
    // and an input method's composition; the keys of an input hidden with its panel stay with the
    // window, never passed to another input.
    static void ShowOnly(std::initializer_list<QWidget*> panels, QWidget* shown);
    // Makes L1 (and B1 beside it) inside the given panel.
    void MakeMenuList(QWidget* parent, const QRect& geometry);
    // Runs before every close of the window: its close mark, the window system's, the end of the run,
    // and the close after a state change. False keeps the window open: a window holding staff work
    // the server has not taken asks here first. Closes without a word by default.
    virtual bool ReadyToClose(platform::CloseCause) { return true; }
    void Form_Close(platform::CloseCause cause) override;
    void controlsDestroyed() final;

    // Window load: the frame's steps, with the action panels hidden and the window's own panels as
    // step 4.
    void Form_Load() final;
    // The first activation loads the order.
    void LoadOnFirstActivation() final;
    void Form_Unload() override;

private:
    QString LoadRequest(const QString& logName, const QString& path, const QString& numberParameter);
    void readCloseSetting();
    void makeReloadControls();
    void waitForServer(bool on);
    void showCloseSetting(int value);

    detail::DetailTraits m_traits;
    std::vector<QCheckBox*> m_closeBoxes;
    bool m_waitingForServer = false;
    bool m_quietLoad = false;
    // What the typed inputs held after the last fill (or the window's load): what differs from it
    // is staff's. In the order of TypedInputs().
    QVariantList m_filled;
    // What the typed inputs held when the last load's reply came in; none once a load has used it.
    std::optional<QVariantList> m_typedAtReply;
    // Where the window's keys went when the last load's reply came in: the input, its value, its
    // cursor and the other end of its selection (the cursor itself when nothing is selected).
    struct KeysAt {
        QPointer<QWidget> input;
        QVariant value;
        int cursor = -1;
        int anchor = -1;
    };
    std::optional<KeysAt> m_keysAtReply;
    KeysAt keysNow() const;
    // After a fill: the input staff were typing in has the keys again, its cursor and selection
    // where they were when its value is as it was; an input the fill hid or disabled leaves the
    // keys with the window.
    void giveKeysBack();
};
