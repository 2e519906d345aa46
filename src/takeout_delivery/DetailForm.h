#pragma once
// The frame of the four order detail windows (takeout, delivery, waiting list, reservations) and of
// the waiting entry editor: a window over the order board (the editor: over the entry window), its skin, title and close label, the load of the order
// on the first activation, the one routine every button's request goes through, the close-or-reload
// rule by the window's close setting, and child windows over a darkened copy of the window.
// Each window adds its own fields, buttons and endpoints; where the four differ is DetailTraits.
#include "core/Http.h"
#include "platform/Form.h"
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
namespace platform {
class ClickLabel;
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
    QString channel;        // "포장", "배달", "웨이팅", "예약"
    int titleWidth;         // lblTitle's width in pixels
    bool waitPicture;       // picWait at the first load and around requests
    QString closeKey;       // key of section "Set"; "" for a window without a close setting
    CloseStore store;
    CloseRule rule;
    QSize size;             // the window's size in pixels
    QString skin;           // the background picture in the skin folder
    QString centreOn;       // the window it is centred on; "" for over the order board
    int closeLabelX;        // lblTerminate's left edge
};

// The four detail windows cover the board: 1024 x 768 at its corner, the one background.
inline const QSize kBoardSize{1024, 768};
inline const QString kDetailSkin = QStringLiteral("0404.gif");
inline const DetailTraits TakeoutTraits{QStringLiteral("포장"), 155, true, QStringLiteral("AutoCancelTO"),
                                        CloseStore::SettingsObject, CloseRule::WholeOne, kBoardSize, kDetailSkin, QString(), 965};
inline const DetailTraits DeliveryTraits{QStringLiteral("배달"), 410, false, QStringLiteral("AutoCancelDe"),
                                         CloseStore::IniFile, CloseRule::TextOne, kBoardSize, kDetailSkin, QString(), 965};
inline const DetailTraits WaitingTraits{QStringLiteral("웨이팅"), 155, false, QStringLiteral("AutoCancelWait"),
                                        CloseStore::SettingsObject, CloseRule::AnyButZero, kBoardSize, kDetailSkin, QString(), 965};
inline const DetailTraits ReservationTraits{QStringLiteral("예약"), 410, true, QStringLiteral("AutoCancelWait"),
                                            CloseStore::IniFile, CloseRule::TextOne, kBoardSize, kDetailSkin, QString(), 965};
// The waiting entry editor: a smaller window of the same frame, centred on the entry window, with
// no wait picture and no close setting.
inline const DetailTraits WaitEditTraits{QStringLiteral("웨이팅"), 155, false, QString(), CloseStore::SettingsObject,
                                         CloseRule::AnyButZero, QSize(910, 405), QStringLiteral("0406.gif"),
                                         QStringLiteral("frmWaitLoading"), 850};

// The configuration file that ReadINI and WriteINI reach: the one g_Settings holds.
QString ConfigFilePath();

// The message of a request that got no answer.
inline const QString NoAnswerText = QStringLiteral("error! 재시도해주세요.");

} // namespace detail

class DetailForm : public platform::Form {
public:
    DetailForm(const QString& name, const detail::DetailTraits& traits);

    const detail::DetailTraits& traits() const { return m_traits; }

    // ---- set by the opener ----
    bool m_FirstActivated = false;
    int g_MemberID = 0;

    // ---- shared controls ----
    QLabel* lblTitle = nullptr;
    platform::ClickLabel* lblTerminate = nullptr;
    platform::Panel* picWait = nullptr;
    QLabel* imgWait = nullptr;
    QLabel* picShadow = nullptr;
    platform::ListView* L1 = nullptr;   // made by the window inside its own panel (MakeMenuList)
    platform::Panel* B1 = nullptr;

    // ---- event procedures ----
    void lblTerminate_Click();

    // The window's loader (Load_포장데이터 ...): asks the server for the order and shows it. A
    // loader that got no answer keeps the fields, hides the action panels and calls NoAnswer().
    virtual bool LoadOrder() = 0;

    // ---- the server operation ----
    // Runs one button's request: wait picture (where the window has one), the envelope with the
    // parameters in order, the request line (main log) and the reply line ("_XmlHttp"), the wait.
    // Returns the reply ("" for no answer), or nothing when the window was closed meanwhile: the
    // caller must stop then and touch nothing of the window.
    std::optional<QString> ServerOperation(const QString& logName, const QString& path, const Params& params);
    // The loader's request: the order number as the one parameter, the two log lines under the
    // log name (with its "()"), no wait picture of its own. Returns the reply ("" for none).
    QString LoadRequest(const QString& logName, const QString& path, const QString& numberParameter);
    // The same under the loader's own error handling: a failure on the way is logged as step
    // `step` of the procedure (whose name, with "()", is the log name) and gives "".
    QString LoadReply(const QString& procedure, const QString& path, const QString& numberParameter, int step = 1);

    enum class After {
        CloseOrReload,   // by the close setting
        Reload,          // always reload
        Nothing,         // stay as it is
    };
    // A request that changes the order: ServerOperation, then by `after`. No answer says
    // NoAnswerText, keeps the window open and reloads it (the order's state is unknown). An answer
    // shows doneText first where there is one. The wait picture stays up through the reload unless
    // dropWaitFirst. Returns false when the window was closed meanwhile.
    bool StateChange(const QString& logName, const QString& path, const Params& params,
                     After after = After::CloseOrReload, bool dropWaitFirst = false,
                     const QString& doneText = {});
    // The close-or-reload step after a state change; true when the window stays open.
    bool CloseOrReload();
    // Whether the close setting says close.
    bool CloseAfterChange();

    // Says NoAnswerText, once per opening or click.
    void NoAnswer();

    // Runs a click of one of the window's own action controls: ignored while the window's request
    // (or its load) is in flight; nothing it throws reaches Qt.
    void Act(const QString& procedure, const std::function<void()>& action);
    bool requestInFlight() const { return m_busy > 0; }

    // Shows a child window modally over a darkened copy of this window: setup sets the child's
    // members before it shows. Ignored while a request is in flight.
    void ShowOverShadow(platform::Form& child, const std::function<void()>& setup = {});
    // The darkened copy alone, for a panel of the window's own: shown on top and painted. Returns
    // false when the window was closed meanwhile.
    bool ShowShadow();
    void HideShadow();

    // The wait picture.
    void ShowWait();
    void HideWait();

    // The close-setting check boxes of the window (one or two, mirrored).
    void SetCloseBoxes(std::vector<QCheckBox*> boxes);
    // A click on close-setting box `index`: mirrors it into the others, stores it, keeps the copy.
    void CloseBox_Click(int index);
    // The window's copy of its close setting (takeout and waiting windows); the frame reads it at
    // load and updates it from the boxes.
    virtual int* closeSettingCopy() { return nullptr; }
    // The value stored in the configuration file now ("" when absent).
    QString storedCloseSetting() const;

    // True while this opening of the window still stands (no unload since the guard was taken).
    class Alive {
    public:
        explicit Alive(DetailForm& f) : m_f(f), m_gen(f.m_generation) {}
        explicit operator bool() const { return m_f.isLoaded() && m_f.m_generation == m_gen; }
    private:
        DetailForm& m_f;
        unsigned m_gen;
    };

protected:
    // Creates the shared controls around the window's own (createOwnControls).
    void createControls(platform::FormWindow* w) final;
    virtual void createOwnControls(platform::FormWindow*) {}
    // Makes L1 (and B1 beside it) inside the given panel.
    void MakeMenuList(QWidget* parent, const QRect& geometry);
    void controlsDestroyed() final;
    virtual void ownControlsDestroyed() {}

    // Window load: the frame's steps, with the window's own panels as step 4.
    void Form_Load() final;
    virtual void Load_OwnPanels() {}
    void Form_Activate() override;
    void Form_Unload() override;

private:
    class Busy {
    public:
        explicit Busy(DetailForm& f) : m_f(f) { ++m_f.m_busy; }
        ~Busy() { --m_f.m_busy; }
    private:
        DetailForm& m_f;
    };
    // The request and its two log lines (log name with its "()").
    QString Post(const QString& logName, const QString& path, const Params& params);
    void readCloseSetting();
    void placeWindow();
    void showCloseSetting(int value);

    detail::DetailTraits m_traits;
    std::vector<QCheckBox*> m_closeBoxes;
    int m_busy = 0;
    unsigned m_generation = 0;
    bool m_noAnswerSaid = false;
};
