// The board's design: every control of the window with its design values (Form_Load then places
// and prepares them), the one place where their events are wired to the event procedures, and the
// controls forgotten when the window's widgets go.
#include "board/BoardColours.h"
#include "board/BoardPictures.h"
#include "board/Quietly.h"
#include "board/frmMain.h"
#include "core/ServerForm.h"
#include "platform/ClickLabel.h"
#include "platform/DatePicker.h"
#include "platform/Fonts.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "platform/PollTimer.h"
#include "platform/SpreadGrid.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <vector>

using board_colours::kPanelBack;
using board_colours::kTabOther;
using platform::ListView;
using platform::Panel;
using platform::PanelButton;
using platform::WindowFont;
using Align = platform::ListView::Align;

namespace {

// Only the face names are globals. Globals are built before main runs, and a QFont needs the
// application object first, so the fonts themselves are made by WindowFont inside the functions.
const QString kFace = QStringLiteral("Mapo당인리발전소");          // most controls
const QString kTitleFace = QStringLiteral("여기어때 잘난체");        // the window title
const QString kListFace3 = QStringLiteral("굴림");                  // the hidden per-order lists

const QColor kFormBack(255, 255, 255);
const QColor kFrameBorder(176, 176, 176);
const QColor kGreyText(80, 80, 80);
const QColor kSwitchBack(224, 224, 224);

using board::Quietly;

// One column of a list: the heading is UTF-8 text, the width is in pixels. A column of width 0
// takes no room on screen but still counts in the numbering, so removing one would shift the
// number of each column after it.
struct Column {
    const char* heading;
    int width;
    Align align;
};

// Whenever the list's visible width changes (its vertical scroll bar comes or goes), one column
// gives up what the columns' design widths would overflow it by, down to a third of its own, so
// that no horizontal scroll bar hides the last column.
class ColumnFitter : public QObject {
public:
    // The list must already have its columns: their widths are read once, here, and later fits
    // work from these values alone. The list is also the parent, so it deletes the fitter and no
    // caller has to keep the pointer.
    ColumnFitter(ListView* list, int giving)
        : QObject(list), m_list(list), m_viewport(list->viewport()), m_giving(giving)
    {
        // The widths are remembered as designed. Because fit() starts from them and not from the
        // current widths, repeated resizes don't add up, and the giving column gets its full width
        // back once there is room again.
        for (int c = 0; c < list->columnCount(); ++c) m_widths.push_back(list->columnWidthPx(c));
        m_viewport->installEventFilter(this);
    }
    // The viewport still sends events while the list is being destroyed: only a resize of the
    // viewport, which comes while the list is whole, may touch the list.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && watched == m_viewport) fit();
        // False lets the event go on to the viewport, which still has to handle its own resize.
        return false;
    }
    void fit()
    {
        int total = 0;
        for (int w : m_widths) total += w;
        // For the waiting list the design widths add up to 665. With a viewport of 649 pixels,
        // over is 16 and the goods column goes from 267 to 251. A viewport of 665 or more gives
        // over = 0 and the design width. The floor for this column is 267 / 3 = 89, however narrow
        // the viewport gets.
        const int over = std::max(0, total - m_list->viewport()->width());
        const int own = m_widths[std::size_t(m_giving)];
        m_list->setColumnWidthPx(m_giving, std::max(own / 3, own - over));
    }

private:
    ListView* m_list;
    // Held separately so that eventFilter can compare the sender without asking the list for its
    // viewport, which it must not do while the list is being destroyed.
    QWidget* m_viewport;
    int m_giving;
    std::vector<int> m_widths;
};
void FitColumnsToList(ListView* list, int giving)
{
    // An index outside the columns gets no fitter, since fit() uses it unchecked to index
    // m_widths. Nothing is fitted at this moment; the first resize of the viewport does that.
    if (giving >= 0 && giving < list->columnCount()) new ColumnFitter(list, giving);
}
constexpr Align L = Align::Left, R = Align::Right, C = Align::Center;

// The shown columns take 229 + 67 = 296 of the list's 317 pixels, which leaves 21 for a vertical
// scroll bar and the border.
const std::vector<Column> kL1 = {{"NO", 0, L}, {"상품명", 229, C}, {"수량", 67, C}};
const std::vector<Column> kL1Hidden = {{"NO", 0, L}, {"상품명", 250, C}, {"수량", 57, C}};
// One set per panel, in the order used for all the per-panel arrays: 0 takeout, 1 waiting list, 2
// delivery, 3 reservations. Other code addresses these columns by number: the delivery loader
// paints columns 1 to 12 of the third set, which leaves out column 0 and the last one, "Odd" at
// 13. Inserting or moving a column therefore means checking the numbers used in the loaders too.
const std::vector<Column> kL2[4] = {
    {{"NO", 0, L}, {"고객번호", 161, C}, {"남은시간", 109, C}, {"상품명", 230, C}, {"수량", 67, C}, {"check", 0, L},
     {"name", 0, L}, {"in/out", 98, C}, {"요청사항", 310, L}, {"Odd", 0, L}},
    {{"NO", 0, L}, {"고객번호", 145, C}, {"인원", 57, C}, {"경과시간", 70, C}, {"상품명", 267, C}, {"수량", 45, C},
     {"check", 0, L}, {"name", 0, L}, {"좌석", 81, C}, {"Odd", 0, L}},
    {{"NO", 0, L}, {"NO", 37, C}, {"주소", 252, R}, {"남은시간", 98, C}, {"상품명", 222, L}, {"수량", 57, C},
     {"check", 0, L}, {"요청사항", 184, C}, {"주문금액", 82, R}, {"결제", 43, C}, {"name", 0, L}, {"시간", 0, C},
     {"고객번호", 0, L}, {"Odd", 0, L}},
    {{"0", 0, L}, {"NO", 37, C}, {"접수", 0, C}, {"예약일시", 145, C}, {"상태", 0, C}, {"재방문", 0, C},
     {"고객명", 70, C}, {"연락처", 139, C}, {"모임명", 115, C}, {"인원", 132, C}, {"좌석", 64, C}, {"메뉴", 500, L},
     {"요청사항", 220, L}, {"접수자", 80, L}},
};
// The first seven headings are the same for all four panels; from column 7 on they differ. "inout"
// is column 7 for takeout, delivery and reservations but column 8 for the waiting list, where the
// table comes before it. Code that reads these lists by number can't use one number for every
// panel.
const QStringList kL3[4] = {
    {"0", "포장", "약속", "상태", "메뉴", "번호", "이름", "inout", "요청사항"},
    {"0", "포장", "약속", "상태", "메뉴", "번호", "이름", "테이블", "inout", "인원"},
    {"0", "포장", "약속", "상태", "메뉴", "번호", "이름", "inout", "주소", "요청사항", "주문금액", "결제항목"},
    {"0", "포장", "약속", "상태", "메뉴", "번호", "이름", "inout"},
};

void AddColumns(ListView* lv, const std::vector<Column>& cols)
{
    for (const auto& c : cols) lv->addColumn(QString::fromUtf8(c.heading), c.width, c.align);
}

// The parent owns the label. Without a valid colour the palette is left untouched, so the text
// keeps the colour it inherits; with one, just the text colour of the label's own palette copy
// changes.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geo, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, QColor color = QColor())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geo);
    l->setFont(font);
    l->setAlignment(align);
    if (color.isValid()) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, color);
        l->setPalette(pal);
    }
    return l;
}

// The index only forms the object name here; the caller has to store the button in CMD at that
// same index, because wireEvents hands the array position, not the name, to the click procedures.
PanelButton* MakeButton(QWidget* parent, int index, const QString& caption, QRect geo, double points)
{
    auto* b = new PanelButton(parent);
    b->setObjectName(QStringLiteral("CMD(%1)").arg(index));
    b->setCaption(caption);
    b->setGeometry(geo);
    b->setFont(WindowFont(kFace, points));
    b->setBackColor(kTabOther);
    return b;
}

Panel* MakePanel(QWidget* parent, const QString& name, QRect geo, QColor back)
{
    auto* p = new Panel(parent);
    p->setObjectName(name);
    p->setGeometry(geo);
    p->setBackColor(back);
    return p;
}

// Builds object names in the style of array elements: Indexed("L1", 2) gives "L1(2)".
QString Indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(i); }

} // namespace

// Builds the whole window in one pass. Each widget gets a parent below w, so Qt deletes them all
// with the window and the members are plain borrowed pointers, which controlsDestroyed sets back
// to null. The order of creation matters twice: among siblings a later widget lies above an
// earlier one, and all the arrays must be filled before wireEvents walks through them.
void frmMain::createControls(platform::FormWindow* w)
{
    // Set before any child exists; controls that get no font of their own, such as the minimize
    // and terminate labels, inherit this one.
    w->setFont(WindowFont(kFace, 9));
    w->setWindowTitle(QStringLiteral("타브렐"));
    w->setWindowIcon(QIcon(board_pictures::Icon()));
    // All positions below are fixed pixels for this size: the title bar takes the top 55, the
    // panels run from 55 to 700, and the bottom bar has the remaining 68.
    w->setFixedSize(1024, 768);
    w->setSkin(board_pictures::Background());
    {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, kFormBack);
        w->setPalette(pal);
    }
    // Emptied first so that the list holds exactly one icon even if the controls are created
    // again.
    imgLstView.clear();
    imgLstView.setImageHeight(32);
    imgLstView.add(board_pictures::Icon());

    // Channel panels with their list areas and bottom strips. Created first so the window's own
    // bars and buttons lie above them.
    for (int i = 0; i < 4; ++i) {
        Panel* fr = MakePanel(w, Indexed("picFrame", i), QRect(0, 55, 1024, 645), kPanelBack);
        picFrame[i] = fr;

        // Grids first: the lists lie in front of them until the title brings them forward.
        SprL[i] = new platform::SpreadGrid(fr);
        SprL[i]->setObjectName(Indexed("SprL", i));
        SprL[i]->setTabStop(false);
        SprR[i] = new platform::SpreadGrid(fr);
        SprR[i]->setObjectName(Indexed("SprR", i));
        SprR[i]->setTabStop(false);
        Spr[i] = new platform::SpreadGrid(fr);
        Spr[i]->setObjectName(Indexed("Spr", i));
        Spr[i]->setTabStop(false);
        Spr[i]->setGeometry(0, 600, 100, 100);
        Spr[i]->hide();

        // The pieces on each side nest by their numbers: the header strip runs from y 14 to 45,
        // the list from 45 to 587, and this frame from 14 to 589. Moving one of them means moving
        // the others. The frame is created before the list, so the list lies above it.
        B1[i] = MakePanel(fr, Indexed("B1", i), QRect(14, 14, 320, 575), QColor());
        B1[i]->setBorder(kFrameBorder, 2);
        B1[i]->setShapeOnly(true);
        B2[i] = MakePanel(fr, Indexed("B2", i), QRect(339, 14, 671, 575), QColor());
        B2[i]->setBorder(kFrameBorder, 2);
        B2[i]->setShapeOnly(true);

        F1[i] = MakePanel(fr, Indexed("F1", i), QRect(14, 14, 319, 31), QColor(248, 249, 252));
        F1[i]->setBorder(QColor(214, 219, 230), 1);
        F2[i] = MakePanel(fr, Indexed("F2", i), QRect(339, 14, 670, 31), QColor(248, 249, 252));
        F2[i]->setBorder(QColor(214, 219, 230), 1);
        const QFont headFont = WindowFont(kFace, 12, true);
        LB1[i] = MakeLabel(F1[i], Indexed("LB1", i), QStringLiteral("준비할 메뉴"), QRect(94, 3, 131, 25), headFont,
                           Qt::AlignCenter, kGreyText);
        LB2[i] = MakeLabel(F2[i], Indexed("LB2", i), i == 3 ? QStringLiteral("예약 메뉴") : QStringLiteral("출고할 메뉴"),
                           QRect(269, 3, 131, 25), headFont, Qt::AlignCenter, kGreyText);
        cob순서[i] = new QComboBox(F2[i]);
        cob순서[i]->setObjectName(Indexed("cob순서", i));
        cob순서[i]->addItems({QStringLiteral("남은시간순"), QStringLiteral("주문순")});
        // Adding entries to an empty combo box selects the first one; -1 takes that back, so the
        // box starts without a chosen order.
        cob순서[i]->setCurrentIndex(-1);
        cob순서[i]->setFont(WindowFont(kFace, 11.25));
        cob순서[i]->setGeometry(532, 2, 137, 27);
        if (i == 3) cob순서[i]->hide();

        L1[i] = new ListView(fr);
        L1[i]->setObjectName(Indexed("L1", i));
        L1[i]->setGeometry(15, 45, 317, 542);
        L1[i]->setFont(WindowFont(kFace, 12));
        AddColumns(L1[i], i == 3 ? kL1Hidden : kL1);
        L2[i] = new ListView(fr);
        L2[i]->setObjectName(Indexed("L2", i));
        // The reservation list takes the room of both lists: it starts at the left list's x of 15
        // and ends at 15 + 993 = 1008, the same right edge as 340 + 668 in the other panels.
        L2[i]->setGeometry(i == 3 ? QRect(15, 45, 993, 542) : QRect(340, 45, 668, 542));
        L2[i]->setFont(WindowFont(kFace, 12));
        AddColumns(L2[i], kL2[i]);
        // The waiting list's columns just fill it: with the scroll bar beside them, the goods
        // column gives up the bar's width so that the seat stays in view.
        if (i == 1) FitColumnsToList(L2[i], 4);
        // Never shown to the staff: it serves as a store of the orders. The delivery loader, for
        // example, puts the rows made by delivery::StoreRows into L3[2].
        L3[i] = new ListView(fr);
        L3[i]->setObjectName(Indexed("L3", i));
        L3[i]->setGeometry(0, 700, 300, 100);
        L3[i]->setFont(WindowFont(kListFace3, 9, true));
        for (const QString& h : kL3[i]) L3[i]->addColumn(h, 60, Align::Left);
        L3[i]->hide();
        // Reservations use one list across the full width, so the left list, its header and its
        // frame are hidden. They are still created, which leaves no null entry in the arrays for
        // code that loops over all four panels.
        if (i == 3) {
            L1[i]->hide();
            F1[i]->hide();
            B1[i]->hide();
        }
        // Each grid covers exactly the area of its list, so either can stand in for the other.
        // This has to come after the lists have received their geometry.
        SprL[i]->setGeometry(L1[i]->geometry());
        SprR[i]->setGeometry(L2[i]->geometry());

        picBg[i] = MakePanel(fr, Indexed("picBg", i), QRect(0, 0, 100, 100), QColor());
        picBg[i]->hide();

        // Background of the bottom strip. The P1 boxes are its siblings, not its children, and
        // appear on top of it because they are created later.
        C1[i] = MakePanel(fr, Indexed("C1", i), QRect(14, 595, 996, 48), QColor(255, 255, 255));
        C1[i]->setBorder(kFrameBorder, 2);
    }

    // Heading layout buttons of the takeout and delivery order lists.
    CMD[11] = MakeButton(F2[0], 11, QStringLiteral("◀"), QRect(0, 0, 70, 30), 12);
    CMD[9] = MakeButton(F2[2], 9, QStringLiteral("◀"), QRect(0, 0, 70, 30), 12);

    // Bottom strips of the panels.
    const QFont stripFont = WindowFont(kFace, 11.25);
    const QFont buttonFont = WindowFont(kFace, 12);
    // The first number is the place in P1, the second the panel it lies on, and they don't run in
    // parallel: P1(4) to P1(6) belong to delivery, P1(7) to P1(9) to reservations.
    auto p1 = [&](int k, int panel, int x, int wdt) {
        P1[k] = MakePanel(picFrame[panel], Indexed("P1", k), QRect(x, 599, wdt, 39), kFormBack);
        return P1[k];
    };
    auto label = [&](QWidget* parent, const QString& name, const QString& text, int x, int wdt,
                     Qt::Alignment al = Qt::AlignLeft | Qt::AlignVCenter, QColor col = QColor()) {
        return MakeLabel(parent, name, text, QRect(x, 8, wdt, 21), stripFont, al, col);
    };
    auto sw = [&](QWidget* parent, int k, int x) {
        // The number k is the switch's identity: wireEvents passes it to p기능상태_Click, and the
        // delivery loader shows the server's DeliveryYN on switch 3. 0 is takeout, 1 and 2 are the
        // waiting list's two switches, 4 is the marking of reservations without a seat.
        p기능상태[k] = MakePanel(parent, Indexed("p기능상태", k), QRect(x, 2, 81, 34), kSwitchBack);
        p기능상태[k]->setCursor(Qt::PointingHandCursor);
    };
    auto textBox = [&](QWidget* parent, const QString& name, int x) {
        auto* t = new QLineEdit(QStringLiteral("Text1"), parent);
        t->setObjectName(name);
        t->setGeometry(x, 6, 51, 27);
        t->setFont(stripFont);
        t->setAlignment(Qt::AlignCenter);
        return t;
    };
    auto option = [&](QWidget* parent, const char* arr, int k, const QString& text, int x, int wdt) {
        // Radio buttons with the same parent exclude each other. Each group of three therefore
        // needs its own P1 box; in a shared one, choosing a delivery period would clear the
        // reservation period.
        auto* o = new QRadioButton(text, parent);
        o->setObjectName(Indexed(arr, k));
        o->setGeometry(x, 4, wdt, 30);
        o->setFont(buttonFont);
        // A button fills with its button colour, not the window colour: white both ways.
        o->setAutoFillBackground(true);
        QPalette pal = o->palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 255));
        pal.setColor(QPalette::Button, QColor(255, 255, 255));
        o->setPalette(pal);
        return o;
    };
    auto picker = [&](QWidget* parent, const char* arr, int k, int x) {
        auto* d = new platform::DatePicker(parent);
        d->setObjectName(Indexed(arr, k));
        d->setGeometry(x, 7, 125, 25);
        d->setFont(buttonFont);
        return d;
    };
    auto button = [&](QWidget* parent, int index, const QString& caption, int x) {
        CMD[index] = MakeButton(parent, index, caption, QRect(x, 4, 70, 30), 12);
        return CMD[index];
    };
    // A preparation time in minutes with its apply button; the caption's width sets the rest.
    auto minutesBox = [&](Panel* b, const char* labelName, const QString& caption, int captionWidth,
                          const QString& boxName, const char* unitName, int applyButton) {
        label(b, labelName, caption, 10, captionWidth);
        // For the caption width 88 the box starts at 100 and ends at 151, the unit label starts at
        // 155, and the button runs from 182 to 252 inside a strip of 262. The width 108 moves
        // everything by 20, which is why that strip is 282 wide.
        QLineEdit* box = textBox(b, boxName, captionWidth + 12);
        MakeLabel(b, unitName, QStringLiteral("분"), QRect(captionWidth + 67, 10, 24, 21), stripFont);
        button(b, applyButton, QStringLiteral("적 용"), captionWidth + 94);
        return box;
    };
    // The period of the delivery and reservation lists: today, everything, or the picked dates.
    auto periodOptions = [&](Panel* b, const char* arr, std::array<QRadioButton*, 3>& opts) {
        opts[0] = option(b, arr, 0, QStringLiteral("오늘 건"), 10, 78);
        opts[1] = option(b, arr, 1, QStringLiteral("전체"), 90, 58);
        opts[2] = option(b, arr, 2, QStringLiteral("날짜선택"), 150, 88);
        // The picked dates are the starting choice. This happens before wirePeriodOptions connects
        // the options, so setting it starts nothing.
        opts[2]->setChecked(true);
    };
    auto periodSearch = [&](Panel* c, const char* arr, std::array<platform::DatePicker*, 2>& dates,
                            const char* wave, int searchButton) {
        // Laid out without gaps up to the second date: 5 to 130, the wave from 130 to 150, then
        // 150 to 275, with the search button from 280 to 350.
        dates[0] = picker(c, arr, 0, 5);
        MakeLabel(c, wave, QStringLiteral("~"), QRect(130, 8, 20, 17), stripFont, Qt::AlignCenter);
        dates[1] = picker(c, arr, 1, 150);
        button(c, searchButton, QStringLiteral("검 색"), 280);
    };

    // Takeout.
    {
        Panel* a = p1(0, 0, 257, 175);
        label(a, "Label기능상태0", QStringLiteral("기능상태:"), 10, 68);
        sw(a, 0, 80);
        txt최소준비시간 = minutesBox(p1(1, 0, 440, 262), "Label최소준비시간", QStringLiteral("최소준비시간:"), 88,
                                   QStringLiteral("txt최소준비시간"), "Label분0", 6);
    }
    // Waiting list.
    {
        Panel* a = p1(2, 1, 172, 350);
        label(a, "Label기능상태1", QStringLiteral("기능상태:"), 10, 70, Qt::AlignLeft | Qt::AlignVCenter, kGreyText);
        label(a, "Label현장", QStringLiteral("현장"), 85, 36, Qt::AlignRight | Qt::AlignVCenter);
        sw(a, 1, 125);
        label(a, "Label앱", QStringLiteral("앱"), 215, 36, Qt::AlignRight | Qt::AlignVCenter);
        sw(a, 2, 255);
        txt팀당준비시간 = minutesBox(p1(3, 1, 525, 282), "Label팀당준비시간", QStringLiteral("1팀당 준비시간:"), 108,
                                   QStringLiteral("txt팀당준비시간"), "Label분1", 7);
    }
    // Delivery.
    {
        Panel* a = p1(5, 2, 157, 175);
        label(a, "Label기능상태2", QStringLiteral("기능상태:"), 10, 68);
        sw(a, 3, 80);
        periodOptions(p1(4, 2, 340, 237), "optTerm", optTerm);
        periodSearch(p1(6, 2, 576, 360), "배달_기간", 배달_기간, "Label물결0", 8);
    }
    // Reservations.
    {
        Panel* a = p1(8, 3, 97, 215);
        label(a, "Label좌석미지정", QStringLiteral("좌석 미지정 강조:"), 10, 113);
        sw(a, 4, 125);
        periodOptions(p1(9, 3, 320, 237), "optTerm2", optTerm2);
        periodSearch(p1(7, 3, 556, 360), "배달_기간2", 배달_기간2, "Label물결1", 10);
    }

    // Title bar.
    lblTitle = new platform::ClickLabel(w);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setText(QStringLiteral("포장 타브렐"));
    lblTitle->setGeometry(13, 11, 191, 36);
    lblTitle->setFont(WindowFont(kTitleFace, 24, true));
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // An invalid QColor stands for no colour at all. The reset drops what an earlier window may
    // have left in the member, and applyTitleColor follows once the new label exists.
    m_titleColor = QColor();
    applyTitleColor();
    lblClock = MakeLabel(w, QStringLiteral("lblClock"), QStringLiteral("lblClock"), QRect(395, 15, 361, 31),
                         WindowFont(kFace, 15.75), Qt::AlignLeft | Qt::AlignVCenter, kGreyText);
    lblMinimize = new platform::ClickLabel(w);
    lblMinimize->setObjectName(QStringLiteral("lblMinimize"));
    lblMinimize->setGeometry(905, 0, 60, 55);
    lblTerminate = new platform::ClickLabel(w);
    lblTerminate->setObjectName(QStringLiteral("lblTerminate"));
    lblTerminate->setGeometry(965, 0, 60, 55);
    lblTerminate->setCursor(Qt::PointingHandCursor);

    // Bottom bar: tabs, the POS button, the count strips, revert and ready.
    const QString tabDesign[4] = {QStringLiteral("포 장"), QStringLiteral("웨이팅"), QStringLiteral("배 달"),
                                  QStringLiteral("예 약")};
    // The tab number equals the panel number. The tabs start at x 4, 82, 160 and 238, and the next
    // button continues the step of 78 at 316. The 555 in the captions is a design value, not a
    // count.
    for (int i = 0; i < 4; ++i)
        CMD[i] = MakeButton(w, i, tabDesign[i] + QStringLiteral("\r\n( 555 )"), QRect(4 + 78 * i, 708, 75, 55), 14.25);
    CMD[4] = MakeButton(w, 4, QStringLiteral("포 스\r\n( 555 )"), QRect(316, 708, 75, 55), 14.25);
    const QFont countFont = WindowFont(kFace, 15.75);
    // All four strips occupy the same rectangle, so the one in front decides which counts are
    // seen. The count labels are children of their strip and are shown or hidden with it.
    for (int i = 0; i < 4; ++i) {
        picNum[i] = MakePanel(w, Indexed("picNum", i), QRect(400, 704, 458, 63), QColor());
        picNum[i]->setPicture(board_pictures::CountStrip(i));
    }
    // Six cells of 76 pixels from x 2 fill the strip exactly to 458. The waiting list has five
    // cells, which start at 42 instead.
    for (int k = 0; k < 6; ++k)
        lbl포장_갯수[k] = MakeLabel(picNum[0], Indexed("lbl포장_갯수", k), QStringLiteral("999"),
                                 QRect(2 + 76 * k, 28, 76, 28), countFont, Qt::AlignCenter, kGreyText);
    for (int k = 0; k < 5; ++k)
        lbl웨이팅_갯수[k] = MakeLabel(picNum[1], Indexed("lbl웨이팅_갯수", k), QStringLiteral("999"),
                                  QRect(42 + 76 * k, 28, 76, 28), countFont, Qt::AlignCenter, kGreyText);
    // The array size matters to the loader: ShowDeliveryOrders passes these six labels together
    // with six field names of the reply, beginning with allcount.
    for (int k = 0; k < 6; ++k)
        lbl배달_갯수[k] = MakeLabel(picNum[2], Indexed("lbl배달_갯수", k), QStringLiteral("999"),
                                 QRect(2 + 76 * k, 28, 76, 28), countFont, Qt::AlignCenter, kGreyText);
    CMD[12] = MakeButton(w, 12, QStringLiteral("되돌리기"), QRect(861, 708, 80, 55), 14.25);
    CMD[5] = MakeButton(w, 5, QStringLiteral("준비완료"), QRect(943, 708, 80, 55), 14.25);

    // Timers.
    Timer_Refresh = new QTimer(w);
    Timer_Refresh->setObjectName(QStringLiteral("Timer_Refresh"));
    Timer_Refresh->setInterval(server_form::PollIntervalMs);
    TimerClock = new QTimer(w);
    TimerClock->setObjectName(QStringLiteral("TimerClock"));
    TimerClock->setInterval(500);
    Timer_Closer = new QTimer(w);
    Timer_Closer->setObjectName(QStringLiteral("Timer_Closer"));
    Timer_Closer->setInterval(1000);

    // Comes after every control has been made and given its design values, so none of the settings
    // above can run an event procedure.
    wireEvents();
    createMenu(w);
    TimerClock->start();
}

// Every event of the window's controls reaches its procedure here, and nowhere else.
void frmMain::wireEvents()
{
    // Each procedure runs inside Quietly so that a failing one ends there and does not disturb
    // Qt's event handling. Passing this as the context ends a connection when either side is
    // destroyed, so newly created controls have to be wired again.
    QObject::connect(lblMinimize, &platform::ClickLabel::clicked, this, [this] { Quietly([&] { lblMinimize_Click(); }); });
    QObject::connect(lblTerminate, &platform::ClickLabel::clicked, this, [this] { Quietly([&] { lblTerminate_Click(); }); });
    QObject::connect(lblTitle, &platform::ClickLabel::clicked, this, [this] { Quietly([&] { lblTitle_Click(); }); });
    QObject::connect(TimerClock, &QTimer::timeout, this, [this] { Quietly([&] { TimerClock_Timer(); }); });
    // The staff's input that waited during a poll runs before the next one.
    platform::ConnectPollTimer(Timer_Refresh, this, [this] { Quietly([&] { Timer_Refresh_Timer(); }); });
    // The loop covers the entire array, so each place in CMD must hold a button by now; a null
    // entry would get no connection. The index is captured by value because the loop variable is
    // gone when the click arrives.
    for (int i = 0; i < int(CMD.size()); ++i) {
        QObject::connect(CMD[i], &PanelButton::clicked, this, [this, i] { Quietly([&] { CMD_Click(i); }); });
        QObject::connect(CMD[i], &PanelButton::mouseDown, this, [this, i] { Quietly([&] { CMD_MouseDown(i); }); });
        QObject::connect(CMD[i], &PanelButton::mouseUp, this, [this, i] { Quietly([&] { CMD_MouseUp(i); }); });
    }
    for (int i = 0; i < 4; ++i) {
        // Every choice of the staff raises the box's click, also of the entry already shown. The
        // program chooses entries only while the board loads, when the click does nothing.
        QObject::connect(cob순서[i], &QComboBox::activated, this, [this, i](int idx) {
            // The procedure receives the panel, not the chosen entry, so it has to read the choice
            // from the box.
            if (idx >= 0) Quietly([&] { cob순서_Click(i); });
        });
        QObject::connect(L2[i], &ListView::rowDoubleClicked, this, [this, i] { Quietly([&] { L2_DblClick(i); }); });
        QObject::connect(SprL[i], &platform::SpreadGrid::drawItem, this,
                         [this, i](int col, int row, QPainter* p, const QRect& r) {
                             // The painter is valid only during the paint that raises this signal.
                             // The connection has to remain a direct call; a queued one would
                             // deliver the pointer after the painting is over.
                             Quietly([&] { SprL_DrawItem(i, col, row, p, r); });
                         });
        QObject::connect(SprR[i], &platform::SpreadGrid::dblClick, this,
                         [this, i](int col, int row) { Quietly([&] { SprR_DblClick(i, col, row); }); });
        QObject::connect(SprR[i], &platform::SpreadGrid::drawItem, this,
                         [this, i](int col, int row, QPainter* p, const QRect& r) {
                             Quietly([&] { SprR_DrawItem(i, col, row, p, r); });
                         });
    }
    wirePeriodOptions();
    for (int k = 0; k < int(p기능상태.size()); ++k)
        QObject::connect(p기능상태[k], &Panel::clicked, this, [this, k] { Quietly([&] { p기능상태_Click(k); }); });
}

// Deletes nothing, since the widgets belong to their Qt parents. It only clears the pointers, so
// that later code meets null instead of a freed widget. A control added to createControls and kept
// in a member needs its line here as well.
void frmMain::controlsDestroyed()
{
    // Assigning {} to an array sets each of its entries to null.
    picFrame = {};
    picNum = {};
    C1 = {};
    B1 = {};
    B2 = {};
    F1 = {};
    F2 = {};
    LB1 = {};
    LB2 = {};
    L1 = {};
    L2 = {};
    L3 = {};
    SprL = {};
    SprR = {};
    Spr = {};
    picBg = {};
    cob순서 = {};
    CMD = {};
    P1 = {};
    p기능상태 = {};
    optTerm = {};
    optTerm2 = {};
    배달_기간 = {};
    배달_기간2 = {};
    txt최소준비시간 = nullptr;
    txt팀당준비시간 = nullptr;
    lbl포장_갯수 = {};
    lbl웨이팅_갯수 = {};
    lbl배달_갯수 = {};
    lblTitle = nullptr;
    lblClock = nullptr;
    lblMinimize = nullptr;
    lblTerminate = nullptr;
    // The timers are children of the window too and are destroyed with it, so they need no stop
    // here.
    Timer_Refresh = nullptr;
    TimerClock = nullptr;
    Timer_Closer = nullptr;
    mnuBoard = nullptr;
    mnu회원검색 = nullptr;
    mnu호출화면설정 = nullptr;
}
