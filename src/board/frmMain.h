#pragma once
// The order board: the program's main window. It shows one of four channel panels at a time
// (0 takeout, 1 waiting list, 2 delivery, 3 reservations), each with its lists, a count strip and a
// bottom strip of switches and options, plus a title bar with the clock and a bottom bar with the
// channel tabs and the ready and revert buttons. It stays for the whole run; its close label ends
// the program.
#include "board/OrderLines.h"
#include "core/Http.h"
#include "platform/Form.h"
#include "platform/ImageList.h"
#include "platform/ListView.h"
#include "platform/Memory.h"
#include <QColor>
#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class ErrorScope;
class QAction;
class QComboBox;
class QFont;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPainter;
class QRect;
class QRadioButton;
class QTimer;

namespace platform {
class ClickLabel;
class DatePicker;
class ListView;
class Panel;
class PanelButton;
class SpreadGrid;
} // namespace platform

class frmMain : public platform::Form {
public:
    frmMain();

    // ---- window state ----
    int JobNO = 0;                       // current channel 0..3
    bool 로딩중 = false;                  // true while Form_Load reads settings and runs the first load
    std::array<int, 4> ChannelCount{};   // order count per channel
    std::array<bool, 11> 기능상태{};       // switch states; 4 is the local seat-highlight option
    int 배달기간선택 = 0;                  // index of the selected optTerm option
    int 예약기간선택 = 0;                  // index of the selected optTerm2 option

    // ---- controls (index = channel number unless noted) ----
    std::array<platform::Panel*, 4> picFrame{};   // channel panels
    std::array<platform::Panel*, 4> picNum{};     // count strips
    std::array<platform::Panel*, 4> C1{};         // white bar behind a panel's bottom strip
    std::array<platform::Panel*, 4> B1{}, B2{};   // frames around L1 / L2
    std::array<platform::Panel*, 4> F1{}, F2{};   // heading strips above L1 / L2
    std::array<QLabel*, 4> LB1{}, LB2{};          // headings inside F1 / F2
    std::array<platform::ListView*, 4> L1{}, L2{}, L3{};
    std::array<platform::SpreadGrid*, 4> SprL{}, SprR{}, Spr{};
    std::array<platform::Panel*, 4> picBg{};      // drawing surface of L2's row background
    std::array<QComboBox*, 4> cob순서{};           // sort boxes in F2
    std::array<platform::PanelButton*, 13> CMD{}; // 0..3 tabs, 4 POS, 5 ready, 6/7 apply, 8/10 search, 9/11 layout, 12 revert
    std::array<platform::Panel*, 10> P1{};        // flat panels of the bottom strips (fixed indexes)
    std::array<platform::Panel*, 5> p기능상태{};    // switch pictures (fixed indexes)
    std::array<QRadioButton*, 3> optTerm{}, optTerm2{};
    std::array<platform::DatePicker*, 2> 배달_기간{}, 배달_기간2{};
    QLineEdit* txt최소준비시간 = nullptr;
    QLineEdit* txt팀당준비시간 = nullptr;
    std::array<QLabel*, 6> lbl포장_갯수{};
    std::array<QLabel*, 5> lbl웨이팅_갯수{};
    std::array<QLabel*, 6> lbl배달_갯수{};
    platform::ClickLabel* lblTitle = nullptr;
    QLabel* lblClock = nullptr;
    platform::ClickLabel* lblMinimize = nullptr;
    platform::ClickLabel* lblTerminate = nullptr;
    QTimer* Timer_Refresh = nullptr;   // 15000 ms, off until the first activation
    QTimer* TimerClock = nullptr;      // 500 ms, on from the start
    qint64 m_clockSecond = -1;         // the second lblClock shows
    // The rows of every list and grid, watched for a drop of thousands (memory then goes back).
    platform::ShrinkWatch m_heldRows{2000};
    QTimer* Timer_Closer = nullptr;    // 1000 ms, never runs
    // The board's menu (a right-click on the board): the windows no order opens, each with its key.
    QMenu* mnuBoard = nullptr;
    QAction* mnu회원검색 = nullptr;       // "회원 검색": the member search
    QAction* mnu호출화면설정 = nullptr;    // "호출 화면 설정": the caller display's settings
    static constexpr Qt::Key k회원검색Key = Qt::Key_F3;
    static constexpr Qt::Key k호출화면설정Key = Qt::Key_F9;

    platform::ImageList imgList;      // 1 switch on, 2 switch off
    platform::ImageList imgLstView;   // the window icon, 32 pixels high: the lists' row height
    platform::ImageList imgGlobal;    // pictures of the takeout grids

    // ---- routines ----
    bool Init_Form();
    bool Init_CMD();
    bool Load_포장();
    // The part of Load_포장 after its requests: counts, tab captions and the six takeout views
    // rebuilt from a list reply. Failing statements are skipped without a line.
    void ShowTakeoutOrders(const QString& listReply);
    // Empties the three takeout grids and gives them their columns, headings, kinds and colours.
    void PrepareTakeoutGrids();
    bool Load_웨이팅();
    bool Load_배달();
    bool Load_예약();
    // The parts of the three loaders after their requests: counts, switches, tab captions and the
    // channel's lists rebuilt from a list reply. Failing statements are skipped without a line.
    void ShowWaitingEntries(const QString& listReply);
    void ShowDeliveryOrders(const QString& listReply);
    void ShowReservations(const QString& listReply);
    // The parameters of the delivery and reservation list requests: the period choice and the
    // pickers' dates ("yyyy-MM-dd", whatever the system's locale). A period of "오늘 건" whose
    // pickers still hold what the board put there follows the clock first, so a board left open
    // past midnight asks for the new day: the reservations for it alone, the deliveries from the
    // day before it on. The deliveries go out as the dates given ("Optionstring1" 3) unless the
    // pickers hold just what the chosen option put there, today's day for "오늘 건" (a server reads
    // the option's own period, not the dates). Within a poll (OnePoll) each is taken once and the
    // same for every request of the poll, each attempt of one included; a request or attempt of the
    // poll that goes out on another day than the period was taken on sends it as the dates given
    // (frmMain_Open.cpp).
    Params DeliveryListParams();
    Params ReservationListParams();
    // A period the board put into a panel's pickers.
    struct PeriodPut {
        QDate from, to;
    };
    // A period a poll asks for, as its first request of the panel sent it, and the day it was
    // taken on.
    struct TakenPeriod {
        Params params;
        QDate on;
    };
    // While one is held, the requests of a loader and of its count poll ask for the same periods:
    // a poll that straddles midnight asks its list and its count for one period. Nested polls
    // (the count poll inside a loader) share the outer one's.
    class OnePoll {
    public:
        explicit OnePoll(frmMain& board);
        ~OnePoll();
        OnePoll(const OnePoll&) = delete;
        OnePoll& operator=(const OnePoll&) = delete;

    private:
        frmMain& m_board;
        bool m_outer;
    };
    // Runs the loader of the channel on show (JobNO); any other JobNO loads nothing.
    void LoadCurrentChannel();
    void Load_Count();
    // The board's list request: sends the body bodyNow() makes to the URL with GetWinHttp, made
    // again for each attempt, logs it by its phase label (one short line when the reply equals the
    // phase's previous answer, else the request line, with the body last sent, and the reply line,
    // which shows the status of an error page), keeps an answer in the phase's store and returns
    // it. std::nullopt for no answer (none in time, refused, an error page): never "the same as
    // before"; the store keeps the last answer, the main log gets the request line of the first
    // poll of a run without an answer only, and the next answer is logged whole.
    std::optional<QString> OrderListRequest(const QString& label, const QString& url,
                                            const std::function<QString()>& bodyNow, QString& store);
    // A loader's list request under its error handler (step): the request envelope with the
    // parameters, asked of params for every attempt (a poll's period as it is when the attempt goes
    // out), to the base URL + path, by OrderListRequest. std::nullopt when the step failed.
    std::optional<QString> LoaderRequest(ErrorScope& eh, int step, const QString& label, const QString& path,
                                         QString& store, const std::function<Params()>& params = {});
    // A poll of the channel got no answer: the board keeps what it showed, and the channel's tab
    // reads "( -1 )" until an answered poll stores a count again.
    void ShowUnanswered(int channel);
    // Shows image 1 (on) or 2 (off) of imgList in p기능상태(i) from 기능상태(i); a missing picture
    // raises to the caller.
    void ShowSwitchPicture(int i);
    // Steps the channel loaders share (frmMain_Lists.cpp).
    // 기능상태(i) on for exactly "Y", off for anything else, and its picture; from an answered poll
    // only, so the switch may act on it from now on.
    void ShowSwitch(int i, const QString& yn);
    // A preparation time from an answered poll: its whole number (0 when there is none) in the box
    // and in the box's Tag, which a failed save puts back; its "적 용" button (CMD(button)) works
    // from now on.
    void ShowMinutes(int button, QLineEdit* box, const QString& value);
    // The count tags of a list reply in the count labels (a missing or unreadable count shows 0),
    // the first one as the channel's count, then the tab captions.
    void ShowCounts(std::span<QLabel* const> labels, const QString& reply, const std::vector<const char*>& tags,
                    int channel);
    // A channel's lists rebuilt from a reply: the order the staff picked in L2(ch) stays picked, and
    // each of L1, L2 and L3 shows its new rows in one reset when this goes.
    class ListsRebuild {
    public:
        ListsRebuild(frmMain& f, int ch)
            : m_keep(f.L2.at(std::size_t(ch))), m_l1(f.L1.at(std::size_t(ch))), m_l2(f.L2.at(std::size_t(ch))),
              m_l3(f.L3.at(std::size_t(ch)))
        {
        }

    private:
        // Destroyed in reverse: the resets first, then the pick is put back.
        platform::ListView::KeepSelection m_keep;
        platform::ListView::OneReset m_l1, m_l2, m_l3;
    };
    // Empties the channel's three lists; with byTimeColumn >= 0, keeps its hidden store sorted by
    // that column when the takeout sort box shows "남은시간순", else in reply order. Returns
    // whether it sorts.
    bool ClearLists(int ch, int byTimeColumn = -1);
    // The line rows into L2(ch), main rows (checkColumn reads "main") given their look, and the
    // totals into L1(ch) with their positions. The look of a main row's cell, by its column.
    using MainRowLook = void (*)(int col, platform::ListView::CellLook& look);
    void FillLineViews(int ch, const orderlines::Views& views, int checkColumn, MainRowLook mainLook);
    // Main rows of the takeout and delivery lists: blue item text, bold item and columns 1 to 5.
    static void BlueBoldMainRow(int col, platform::ListView::CellLook& look);
    // The striped background of L2(ch) from the marker in its last column: a yellowish band for
    // "Odd" rows, a bluish one for the others; the text of columns firstText to lastText grey on
    // "Odd" rows and darker on the others (none when lastText < firstText). The stripes are part of
    // the list's row look until its next fill.
    void PaintStripes(int ch, int firstText = 1, int lastText = 0);

    // Board actions (the command panel, switches and ready/revert live in frmMain_Actions.cpp).
    // The three saves post to the server and return true exactly when it answered "성공".
    bool Save_기능상태(int kind);
    bool Save_포장_최소준비시간();
    bool Save_웨이팅_팀당준비시간();
    // Ready on the picked order of the current channel: 0 done, 1 nothing picked (nothing sent),
    // -1 refused or no answer (an error page of the server is none).
    int 주문_준비완료();
    // Undo the current channel's last change: 0 done, 1 nothing to undo, -1 no answer (an error
    // page included) or an empty one.
    int 주문_되돌리기();

    // ---- event procedures ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_MouseDown(QMouseEvent* e) override;
    // The board's close, whichever way it comes (its close mark, the window system's close, the end
    // of the run): the channel is stored for the next start, then the program ends.
    void Form_Close(platform::CloseCause cause) override;
    void lblMinimize_Click();
    void lblTerminate_Click();
    void lblTitle_Click();
    void TimerClock_Timer();
    void Timer_Refresh_Timer();
    void CMD_Click(int Index);
    void CMD_MouseDown(int Index);
    void CMD_MouseUp(int Index);
    void cob순서_Click(int Index);
    void optTerm_Click(int Index);
    void optTerm2_Click(int Index);
    void p기능상태_Click(int Index);
    // A double-click on an order opens its detail window over the board (frmMain_Open.cpp).
    void L2_DblClick(int Index);
    void SprR_DblClick(int Index, int Col, int Row);
    // Paint the owner-drawn heading cells of the takeout grids (rectangle in pixels).
    void SprL_DrawItem(int Index, int Col, int Row, QPainter* hDC, const QRect& rect);
    void SprR_DrawItem(int Index, int Col, int Row, QPainter* hDC, const QRect& rect);
    // The board's menu and its keys (frmMain_Menu.cpp): a right-click at a point of the window
    // opens the menu there; an entry or its key opens its window modally over the board.
    void Form_ContextMenu(const QPoint& at);
    bool Form_KeyPreview(QKeyEvent* e) override;
    void mnu회원검색_Click();
    void mnu호출화면설정_Click();

    // Board actions and switch saves hold a Busy (platform::Form's) while they run, and so do the
    // loaders. While one is held the board ignores its action controls (tabs, command buttons,
    // switches, sort boxes, period options, the lists' double-clicks) and its refresh tick.

    // The clock's text for a moment: date, weekday without "요일", time with AM/PM in front.
    static QString ClockText(const QDateTime& t);
    // The title's text colour: invalid while it is still the system's button-text colour.
    QColor titleColor() const { return m_titleColor; }
    // Whether the title click has brought the takeout grids in front of every panel's lists.
    bool gridsInFront() const { return m_titleColor == QColor(0, 0, 255); }
    // The order number of the row the staff picked in the order grid SprR(ch); "" for none.
    QString pickedGridOrder(int ch) const;

protected:
    void createControls(platform::FormWindow* w) override;
    void controlsDestroyed() override;

private:
    void wireEvents();
    void wirePeriodOptions();   // the period options' clicks (frmMain_Open.cpp)
    void createMenu(platform::FormWindow* w);
    void placeList(platform::ListView* list, platform::Panel* frame, platform::Panel* strip, QLabel* heading,
                   QComboBox* sortBox);
    void styleList(platform::ListView* list);
    void applyTitleColor();
    void drawHeading(platform::SpreadGrid* grid, int Col, int Row, QPainter* hDC, const QRect& rect);

    // Command panel pieces (frmMain_Actions.cpp).
    void ShowChannel(int channel);
    void OrderAction(int Index);
    void SaveMinutes(int Index);
    void SwitchLayout(int ch, int buttonIndex);
    void PaintSeatHighlight(bool on);
    bool SaveMinutesBox(QLineEdit* box, const QString& procedure, const QString& checkName);

    QColor m_titleColor;   // invalid = system button-text colour
    std::array<bool, 4> m_striped{};   // L2(ch)'s row look paints the stripes
    // The server switches (0 to 3) whose state an answered poll showed: only those flip.
    std::array<bool, 4> m_switchShown{};
    // The phases (by their previous-reply store) whose last poll got no answer: their next reply
    // is never "the same as before".
    std::vector<const QString*> m_unansweredPhases;
    // The period "오늘 건", "전체" or the clock last put into the pickers of each panel (0 delivery,
    // 1 reservations): while they still hold it, the staff have not picked dates of their own.
    std::array<PeriodPut, 2> m_todayPut{};
    // The poll under way (OnePoll) and the periods it asks for (0 delivery, 1 reservations), taken
    // at its first request of each, with the day they were taken on.
    bool m_polling = false;
    std::array<std::optional<TakenPeriod>, 2> m_pollPeriod{};
    // The close under way came from the board's own close mark (its log line names it).
    bool m_closeByMark = false;
};
