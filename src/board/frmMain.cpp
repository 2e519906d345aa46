#include "board/frmMain.h"
#include "board/BoardPictures.h"
#include "board/Quietly.h"
#include "core/ConfigFile.h"
#include "core/ErrorScope.h"
#include "core/StartUp.h"
#include "core/WindowUtils.h"
#include "core/compat.h"
#include "platform/ClickLabel.h"
#include "platform/Clock.h"
#include "platform/DatePicker.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "platform/Pictures.h"
#include "platform/PollTimer.h"
#include "platform/ProgramFolder.h"
#include "platform/SpreadGrid.h"
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>
#include <memory>

using platform::ListView;
using platform::Panel;
using platform::PanelButton;
using platform::WindowFont;
using Align = platform::ListView::Align;

namespace {

const QString kFace = QStringLiteral("Mapo당인리발전소");          // most controls
const QString kTitleFace = QStringLiteral("여기어때 잘난체");        // the window title
const QString kListFace3 = QStringLiteral("굴림");                  // the hidden per-order lists

const QColor kPanelBack(238, 240, 244);
const QColor kFormBack(255, 255, 255);
const QColor kFrameBorder(176, 176, 176);
const QColor kGreyText(80, 80, 80);
const QColor kTabShown(255, 213, 0);
const QColor kTabOther(231, 231, 231);
const QColor kSwitchBack(224, 224, 224);

using board::Quietly;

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
    ColumnFitter(ListView* list, int giving)
        : QObject(list), m_list(list), m_viewport(list->viewport()), m_giving(giving)
    {
        for (int c = 0; c < list->columnCount(); ++c) m_widths.push_back(list->columnWidthPx(c));
        m_viewport->installEventFilter(this);
    }
    // The viewport still sends events while the list is being destroyed: only a resize of the
    // viewport, which comes while the list is whole, may touch the list.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && watched == m_viewport) fit();
        return false;
    }
    void fit()
    {
        int total = 0;
        for (int w : m_widths) total += w;
        const int over = std::max(0, total - m_list->viewport()->width());
        const int own = m_widths[std::size_t(m_giving)];
        m_list->setColumnWidthPx(m_giving, std::max(own / 3, own - over));
    }

private:
    ListView* m_list;
    QWidget* m_viewport;
    int m_giving;
    std::vector<int> m_widths;
};
void FitColumnsToList(ListView* list, int giving)
{
    if (giving >= 0 && giving < list->columnCount()) new ColumnFitter(list, giving);
}
constexpr Align L = Align::Left, R = Align::Right, C = Align::Center;

const std::vector<Column> kL1 = {{"NO", 0, L}, {"상품명", 229, C}, {"수량", 67, C}};
const std::vector<Column> kL1Hidden = {{"NO", 0, L}, {"상품명", 250, C}, {"수량", 57, C}};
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
const QStringList kL3[4] = {
    {"0", "포장", "약속", "상태", "메뉴", "번호", "이름", "inout", "요청사항"},
    {"0", "포장", "약속", "상태", "메뉴", "번호", "이름", "테이블", "inout", "인원"},
    {"0", "포장", "약속", "상태", "메뉴", "번호", "이름", "inout", "주소", "요청사항", "주문금액", "결제항목"},
    {"0", "포장", "약속", "상태", "메뉴", "번호", "이름", "inout"},
};

const QString kTabWord[4] = {QStringLiteral("포  장"), QStringLiteral("웨이팅"), QStringLiteral("배  달"),
                             QStringLiteral("예  약")};
const QString kTitle[4] = {QStringLiteral("포장 타브렐"), QStringLiteral("웨이팅 타브렐"),
                           QStringLiteral("배달 타브렐"), QStringLiteral("예약 타브렐")};

void AddColumns(ListView* lv, const std::vector<Column>& cols)
{
    for (const auto& c : cols) lv->addColumn(QString::fromUtf8(c.heading), c.width, c.align);
}

// A setting through the configuration component; its default when the component is missing.
QString ReadSetting(const QString& section, const QString& key, const QString& def)
{
    if (!StartUp::g_Settings) return def;
    return StartUp::g_Settings->ReadValue(section, key, def);
}

// A stored value taken as a whole number: it must be a number as a whole.
int AsWholeNumber(const QString& v)
{
    if (auto n = compat::CLng(v)) return *n;
    throw RunError(13, QStringLiteral("Type mismatch"));
}

// A stored value taken as a truth value: "True"/"False" in any letter case, or a number (0 false).
bool AsTruthValue(const QString& v)
{
    const QString t = v.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    if (auto d = compat::CDbl(t)) return *d != 0.0;
    throw RunError(13, QStringLiteral("Type mismatch"));
}

// Chooses an entry of a sort box; an entry it does not have leaves the box without a selection.
void SelectEntry(QComboBox* box, int index)
{
    if (index < 0 || index >= box->count()) {
        box->setCurrentIndex(-1);
        throw RunError(380, QStringLiteral("Invalid property value"));
    }
    box->setCurrentIndex(index);
}

QString SkinFile(const QString& name)
{
    if (StartUp::g_SkinFolder.isEmpty()) return QString();
    const QString path = platform::JoinPath(StartUp::g_SkinFolder, name);
    return QFileInfo(path).isFile() ? path : QString();
}

QPixmap LoadPictureFile(const QString& path)
{
    const QImage img = platform::DecodePicture(path);
    if (img.isNull()) throw RunError(481, QStringLiteral("Invalid picture"));
    return QPixmap::fromImage(img);
}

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

QString Indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(i); }

} // namespace

frmMain::frmMain() : platform::Form(QStringLiteral("frmMain")) {}

// ---------------------------------------------------------------------------------------------
// The design: every control with its design values. Form_Load then places and prepares them.

void frmMain::createControls(platform::FormWindow* w)
{
    w->setFont(WindowFont(kFace, 9));
    w->setWindowTitle(QStringLiteral("타브렐"));
    w->setWindowIcon(QIcon(board_pictures::Icon()));
    w->setFixedSize(1024, 768);
    w->setSkin(board_pictures::Background());
    {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, kFormBack);
        w->setPalette(pal);
    }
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
        L2[i]->setGeometry(i == 3 ? QRect(15, 45, 993, 542) : QRect(340, 45, 668, 542));
        L2[i]->setFont(WindowFont(kFace, 12));
        AddColumns(L2[i], kL2[i]);
        // The waiting list's columns just fill it: with the scroll bar beside them, the goods
        // column gives up the bar's width so that the seat stays in view.
        if (i == 1) FitColumnsToList(L2[i], 4);
        L3[i] = new ListView(fr);
        L3[i]->setObjectName(Indexed("L3", i));
        L3[i]->setGeometry(0, 700, 300, 100);
        L3[i]->setFont(WindowFont(kListFace3, 9, true));
        for (const QString& h : kL3[i]) L3[i]->addColumn(h, 60, Align::Left);
        L3[i]->hide();
        if (i == 3) {
            L1[i]->hide();
            F1[i]->hide();
            B1[i]->hide();
        }
        SprL[i]->setGeometry(L1[i]->geometry());
        SprR[i]->setGeometry(L2[i]->geometry());

        picBg[i] = MakePanel(fr, Indexed("picBg", i), QRect(0, 0, 100, 100), QColor());
        picBg[i]->hide();

        C1[i] = MakePanel(fr, Indexed("C1", i), QRect(14, 595, 996, 48), QColor(255, 255, 255));
        C1[i]->setBorder(kFrameBorder, 2);
    }

    // Heading layout buttons of the takeout and delivery order lists.
    CMD[11] = MakeButton(F2[0], 11, QStringLiteral("◀"), QRect(0, 0, 70, 30), 12);
    CMD[9] = MakeButton(F2[2], 9, QStringLiteral("◀"), QRect(0, 0, 70, 30), 12);

    // Bottom strips of the panels.
    const QFont stripFont = WindowFont(kFace, 11.25);
    const QFont buttonFont = WindowFont(kFace, 12);
    auto p1 = [&](int k, int panel, int x, int wdt) {
        P1[k] = MakePanel(picFrame[panel], Indexed("P1", k), QRect(x, 599, wdt, 39), kFormBack);
        return P1[k];
    };
    auto label = [&](QWidget* parent, const QString& name, const QString& text, int x, int wdt,
                     Qt::Alignment al = Qt::AlignLeft | Qt::AlignVCenter, QColor col = QColor()) {
        return MakeLabel(parent, name, text, QRect(x, 8, wdt, 21), stripFont, al, col);
    };
    auto sw = [&](QWidget* parent, int k, int x) {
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
        opts[2]->setChecked(true);
    };
    auto periodSearch = [&](Panel* c, const char* arr, std::array<platform::DatePicker*, 2>& dates,
                            const char* wave, int searchButton) {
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
    for (int i = 0; i < 4; ++i)
        CMD[i] = MakeButton(w, i, tabDesign[i] + QStringLiteral("\r\n( 555 )"), QRect(4 + 78 * i, 708, 75, 55), 14.25);
    CMD[4] = MakeButton(w, 4, QStringLiteral("포 스\r\n( 555 )"), QRect(316, 708, 75, 55), 14.25);
    const QFont countFont = WindowFont(kFace, 15.75);
    for (int i = 0; i < 4; ++i) {
        picNum[i] = MakePanel(w, Indexed("picNum", i), QRect(400, 704, 458, 63), QColor());
        picNum[i]->setPicture(board_pictures::CountStrip(i));
    }
    for (int k = 0; k < 6; ++k)
        lbl포장_갯수[k] = MakeLabel(picNum[0], Indexed("lbl포장_갯수", k), QStringLiteral("999"),
                                 QRect(2 + 76 * k, 28, 76, 28), countFont, Qt::AlignCenter, kGreyText);
    for (int k = 0; k < 5; ++k)
        lbl웨이팅_갯수[k] = MakeLabel(picNum[1], Indexed("lbl웨이팅_갯수", k), QStringLiteral("999"),
                                  QRect(42 + 76 * k, 28, 76, 28), countFont, Qt::AlignCenter, kGreyText);
    for (int k = 0; k < 6; ++k)
        lbl배달_갯수[k] = MakeLabel(picNum[2], Indexed("lbl배달_갯수", k), QStringLiteral("999"),
                                 QRect(2 + 76 * k, 28, 76, 28), countFont, Qt::AlignCenter, kGreyText);
    CMD[12] = MakeButton(w, 12, QStringLiteral("되돌리기"), QRect(861, 708, 80, 55), 14.25);
    CMD[5] = MakeButton(w, 5, QStringLiteral("준비완료"), QRect(943, 708, 80, 55), 14.25);

    // Timers.
    Timer_Refresh = new QTimer(w);
    Timer_Refresh->setObjectName(QStringLiteral("Timer_Refresh"));
    Timer_Refresh->setInterval(15000);
    TimerClock = new QTimer(w);
    TimerClock->setObjectName(QStringLiteral("TimerClock"));
    TimerClock->setInterval(500);
    Timer_Closer = new QTimer(w);
    Timer_Closer->setObjectName(QStringLiteral("Timer_Closer"));
    Timer_Closer->setInterval(1000);

    wireEvents();
    createMenu(w);
    TimerClock->start();
}

// Every event of the window's controls reaches its procedure here, and nowhere else.
void frmMain::wireEvents()
{
    QObject::connect(lblMinimize, &platform::ClickLabel::clicked, this, [this] { Quietly([&] { lblMinimize_Click(); }); });
    QObject::connect(lblTerminate, &platform::ClickLabel::clicked, this, [this] { Quietly([&] { lblTerminate_Click(); }); });
    QObject::connect(lblTitle, &platform::ClickLabel::clicked, this, [this] { Quietly([&] { lblTitle_Click(); }); });
    QObject::connect(TimerClock, &QTimer::timeout, this, [this] { Quietly([&] { TimerClock_Timer(); }); });
    // The staff's input that waited during a poll runs before the next one.
    platform::ConnectPollTimer(Timer_Refresh, this, [this] { Quietly([&] { Timer_Refresh_Timer(); }); });
    for (int i = 0; i < int(CMD.size()); ++i) {
        QObject::connect(CMD[i], &PanelButton::clicked, this, [this, i] { Quietly([&] { CMD_Click(i); }); });
        QObject::connect(CMD[i], &PanelButton::mouseDown, this, [this, i] { Quietly([&] { CMD_MouseDown(i); }); });
        QObject::connect(CMD[i], &PanelButton::mouseUp, this, [this, i] { Quietly([&] { CMD_MouseUp(i); }); });
    }
    for (int i = 0; i < 4; ++i) {
        // Every choice of the staff raises the box's click, also of the entry already shown. The
        // program chooses entries only while the board loads, when the click does nothing.
        QObject::connect(cob순서[i], &QComboBox::activated, this, [this, i](int idx) {
            if (idx >= 0) Quietly([&] { cob순서_Click(i); });
        });
        QObject::connect(L2[i], &ListView::rowDoubleClicked, this, [this, i] { Quietly([&] { L2_DblClick(i); }); });
        QObject::connect(SprL[i], &platform::SpreadGrid::drawItem, this,
                         [this, i](int col, int row, QPainter* p, const QRect& r) {
                             Quietly([&] { SprL_DrawItem(i, col, row, p, r); });
                         });
        QObject::connect(SprR[i], &platform::SpreadGrid::dblClick, this,
                         [this, i](int col, int row) { Quietly([&] { SprR_DblClick(i, col, row); }); });
        QObject::connect(SprR[i], &platform::SpreadGrid::drawItem, this,
                         [this, i](int col, int row, QPainter* p, const QRect& r) {
                             Quietly([&] { SprR_DrawItem(i, col, row, p, r); });
                         });
    }
    for (int k = 0; k < 3; ++k) {
        QObject::connect(optTerm[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on) Quietly([&] { optTerm_Click(k); });
        });
        QObject::connect(optTerm2[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on) Quietly([&] { optTerm2_Click(k); });
        });
    }
    // A click on the "오늘 건" already chosen toggles nothing, yet the staff ask for today with it
    // (after midnight, or after picking dates under it): it runs as a choice of the option does.
    // Whether it was chosen is read at the press, before a click on another option turns it on.
    auto todayAgain = [this](QRadioButton* option, void (frmMain::*click)(int)) {
        auto chosenAtPress = std::make_shared<bool>(false);
        QObject::connect(option, &QAbstractButton::pressed, this,
                         [option, chosenAtPress] { *chosenAtPress = option->isChecked(); });
        QObject::connect(option, &QAbstractButton::clicked, this, [this, click, chosenAtPress] {
            if (*chosenAtPress) Quietly([&] { (this->*click)(0); });
        });
    };
    todayAgain(optTerm[0], &frmMain::optTerm_Click);
    todayAgain(optTerm2[0], &frmMain::optTerm2_Click);
    for (int k = 0; k < int(p기능상태.size()); ++k)
        QObject::connect(p기능상태[k], &Panel::clicked, this, [this, k] { Quietly([&] { p기능상태_Click(k); }); });
}

void frmMain::controlsDestroyed()
{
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
    Timer_Refresh = nullptr;
    TimerClock = nullptr;
    Timer_Closer = nullptr;
    mnuBoard = nullptr;
    mnu회원검색 = nullptr;
    mnu호출화면설정 = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Loading and activation.

void frmMain::Form_Load()
{
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("Form_Load"));
    // Every failing step is logged and costs only itself.
    auto step = [&](int n, auto&& f) {
        eh.rearm();
        eh.on(n, f);
    };
    platform::FormWindow* w = window();
    if (!w) return;

    // 1. Size and place: 1024 x 768 pixels in the middle of the screen.
    step(1, [&] {
        w->setFixedSize(1024, 768);
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect g = s->geometry();
            w->move(g.left() + (g.width() - w->width()) / 2, g.top() + (g.height() - w->height()) / 2);
        }
    });
    // 2. The shop's skin in place of the built-in background.
    step(2, [&] {
        const QString f = SkinFile(QStringLiteral("0101.gif"));
        if (!f.isEmpty()) w->setSkin(LoadPictureFile(f));
    });
    // 3. Switch pictures: on first, then off. Without either skin file the built-in pair serves.
    step(3, [&] {
        imgList.clear();
        const QString on = SkinFile(QStringLiteral("0105a.gif"));
        const QString off = SkinFile(QStringLiteral("0105b.gif"));
        if (on.isEmpty() && off.isEmpty()) {
            imgList.add(board_pictures::Switch(true));
            imgList.add(board_pictures::Switch(false));
        }
        if (!on.isEmpty()) imgList.add(LoadPictureFile(on));
        if (!off.isEmpty()) imgList.add(LoadPictureFile(off));
    });
    // 4. The minimise label takes the close label's cursor.
    step(4, [&] { lblMinimize->setCursor(lblTerminate->cursor()); });
    // 5. Clear the design placeholders.
    step(5, [&] {
        txt최소준비시간->clear();
        for (QLabel* l : lbl포장_갯수) l->clear();
        txt팀당준비시간->clear();
        for (QLabel* l : lbl웨이팅_갯수) l->clear();
        for (QLabel* l : lbl배달_갯수) l->clear();
        lblClock->clear();
    });
    // Nothing shown yet that a switch or "적 용" could act on: they wait for an answered poll.
    step(5, [&] {
        m_switchShown = {};
        CMD[6]->setEnabledFlag(false);
        CMD[7]->setEnabledFlag(false);
    });
    // 6. Channel panels.
    for (int i = 0; i < 4; ++i)
        step(6, [&] {
            picFrame[i]->setBackColor(kPanelBack);
            picFrame[i]->setGeometry(0, 55, 1024, 645);
        });
    // 7. Count strips, all hidden for now.
    for (int i = 0; i < 4; ++i)
        step(7, [&] {
            picNum[i]->setGeometry(400, 704, 458, 63);
            picNum[i]->hide();
        });
    // 8. Frames and heading strips around the lists: every left list, then every right list.
    for (int i = 0; i < 4; ++i) step(8, [&] { placeList(L1[i], B1[i], F1[i], LB1[i], nullptr); });
    for (int i = 0; i < 4; ++i) step(8, [&] { placeList(L2[i], B2[i], F2[i], LB2[i], cob순서[i]); });
    // 9. The white bar behind each bottom strip.
    for (int i = 0; i < 4; ++i)
        step(9, [&] { C1[i]->setGeometry(i == 3 ? B2[i]->x() : B1[i]->x(), 595, 996, 48); });
    // 10.
    로딩중 = true;
    step(10, [&] { Init_Form(); });
    // 11. Row backgrounds and list styling.
    for (int i = 0; i < 4; ++i) {
        step(11, [&] {
            picBg[i]->setBackColor(L2[i]->palette().color(QPalette::Base));
            picBg[i]->setBorder(QColor(), 0);
            picBg[i]->hide();
        });
        step(11, [&] { styleList(L1[i]); });
        step(11, [&] { styleList(L2[i]); });
    }
    // 12. Takeout sort order.
    step(12, [&] { SelectEntry(cob순서[0], AsWholeNumber(ReadSetting("SetTO", "menuset", "0"))); });
    step(12, [&] { CMD[11]->setCaption(QStringLiteral("◀")); });
    step(12, [&] { cob순서[1]->hide(); });
    // 13. Delivery period: today only.
    step(13, [&] {
        배달기간선택 = 0;
        optTerm[0]->setChecked(true);
    });
    step(13, [&] {
        배달_기간[0]->setValue(platform::Now().date());
        배달_기간[1]->setValue(배달_기간[0]->value());
        m_todayPut[0] = 배달_기간[0]->value();
    });
    // 14. Delivery sort box.
    step(14, [&] { SelectEntry(cob순서[2], AsWholeNumber(ReadSetting("SetDV", "menuset", "0"))); });
    step(14, [&] { CMD[9]->setCaption(QStringLiteral("◀")); });
    // 15. Reservation period: today only.
    step(15, [&] {
        예약기간선택 = 0;
        optTerm2[0]->setChecked(true);
    });
    step(15, [&] {
        배달_기간2[0]->setValue(platform::Now().date());
        배달_기간2[1]->setValue(배달_기간2[0]->value());
        m_todayPut[1] = 배달_기간2[0]->value();
    });
    // 16. The local seat-highlight option and its switch.
    step(16, [&] { 기능상태[4] = AsTruthValue(ReadSetting("SetBK", "bold_empty_table", "True")); });
    step(16, [&] { ShowSwitchPicture(4); });
    // 17. The channel shown at the last exit.
    step(17, [&] { JobNO = AsWholeNumber(ReadSetting("SetTVR", "JobNO", "0")); });
    // 18.
    step(18, [&] { Init_CMD(); });
    // 19. Only the current channel's panel and count strip.
    for (int i = 0; i < 4; ++i)
        step(19, [&] {
            picFrame[i]->setVisible(i == JobNO);
            picNum[i]->setVisible(i == JobNO);
        });
    // 20. Reservations have no ready or revert.
    step(20, [&] {
        CMD[12]->setVisible(JobNO != 3);
        CMD[5]->setVisible(JobNO != 3);
    });
    // 21. The first load of the current channel.
    step(21, [&] { LoadCurrentChannel(); });
    로딩중 = false;
}

bool frmMain::Init_Form()
{
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("Init_Form"));
    eh.on(1, [&] {
        if (Timer_Closer) Timer_Closer->stop();
    });
    return true;
}

void frmMain::placeList(ListView* list, Panel* frame, Panel* strip, QLabel* heading, QComboBox* sortBox)
{
    list->setBorder(false);
    frame->setGeometry(list->x() - 1, list->y() - 31, list->width() + 3, list->height() + 33);
    strip->setGeometry(frame->x(), frame->y(), frame->width() - 1, 31);
    heading->move((strip->width() - heading->width()) / 2, 3);
    // The box is placed by the heading's width, not its own: its right edge ends 1 pixel short.
    if (sortBox) sortBox->move(strip->width() - heading->width() - 7, 2);
}

void frmMain::styleList(ListView* list)
{
    list->setRowHeight(imgLstView.imageHeight());
    list->setBorder(false);
    // Column headings on RGB(238, 243, 253).
    if (!lib_ListView::SubclassListView(list)) throw RunError(91, QStringLiteral("Object variable not set"));
}

void frmMain::Form_Activate()
{
    Quietly([&] { QCoreApplication::processEvents(); });
    Quietly([&] {
        if (!window()) return;
        for (QWidget* c : window()->findChildren<QWidget*>()) Quietly([&] { c->update(); });
        window()->update();
    });
    Quietly([&] { Init_CMD(); });
    Quietly([&] {
        if (Timer_Refresh && !Timer_Refresh->isActive()) Timer_Refresh->start();
    });
}

// ---------------------------------------------------------------------------------------------
// Tabs and title.

bool frmMain::Init_CMD()
{
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("Init_CMD"));
    if (!isLoaded()) return true;
    for (int i = 0; i < 4; ++i) {
        eh.on(1, [&] {
            // The count as stored: "( -1 )" is how a reservation poll without an answer shows.
            CMD[i]->setCaption(kTabWord[i] + QStringLiteral("\r\n( ") + QString::number(ChannelCount[i]) +
                               QStringLiteral(" )"));
        });
        if (i == JobNO) {
            eh.on(2, [&] { lblTitle->setText(kTitle[i]); });
            eh.on(3, [&] { CMD[i]->setBackColor(kTabShown); });
        } else {
            eh.on(4, [&] { CMD[i]->setBackColor(kTabOther); });
        }
    }
    return true;
}

void frmMain::ShowSwitchPicture(int i)
{
    if (i < 0 || i >= int(p기능상태.size()) || !p기능상태[i])
        throw RunError(340, QStringLiteral("Control array element does not exist"));
    p기능상태[i]->setPicture(imgList.image(기능상태[std::size_t(i)] ? 1 : 2));
}

// ---------------------------------------------------------------------------------------------
// Window events.

void frmMain::Form_MouseDown(QMouseEvent* e)
{
    // The form window already moves itself for the left button on its free area; the middle
    // button drags it too. The right one opens the board's menu and never arrives here.
    Quietly([&] {
        platform::FormWindow* w = window();
        if (!w || !e || e->button() == Qt::LeftButton) return;
        if (w->childAt(e->position().toPoint())) return;
        if (QWindow* h = w->windowHandle()) h->startSystemMove();
    });
}

void frmMain::lblMinimize_Click()
{
    Quietly([&] {
        if (window()) window()->showMinimized();
    });
}

void frmMain::lblTerminate_Click() { Close(); }

void frmMain::Form_Close(platform::CloseCause)
{
    {
        // A lost channel opens the wrong panel at the next start: a failed save is logged, and the
        // board closes all the same.
        ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("lblTerminate_Click"));
        eh.on(1, [&] {
            if (StartUp::g_Settings)
                StartUp::g_Settings->WriteValue(QStringLiteral("SetTVR"), QStringLiteral("JobNO"), JobNO);
        });
    }
    Quietly([&] { Unload(); });
    platform::EndProgram();
}

void frmMain::applyTitleColor()
{
    if (!lblTitle) return;
    QPalette pal = lblTitle->palette();
    const QColor c = m_titleColor.isValid() ? m_titleColor : QApplication::palette().color(QPalette::ButtonText);
    pal.setColor(QPalette::WindowText, c);
    lblTitle->setPalette(pal);
}

void frmMain::lblTitle_Click()
{
    if (!isLoaded()) return;
    if (m_titleColor.isValid() && m_titleColor == QColor(0, 0, 0)) {
        // Grids to the front.
        m_titleColor = QColor(0, 0, 255);
        Quietly([&] { applyTitleColor(); });
        for (int i = 0; i < 4; ++i) {
            Quietly([&] { SprL[i]->raise(); });
            Quietly([&] { SprR[i]->raise(); });
        }
    } else {
        m_titleColor = QColor(0, 0, 0);
        Quietly([&] { applyTitleColor(); });
        for (int i = 0; i < 4; ++i) {
            Quietly([&] { SprL[i]->lower(); });
            Quietly([&] { SprR[i]->lower(); });
        }
    }
}

QString frmMain::ClockText(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime tm = t.time();
    // Korean short date, weekday name without "요일", long time with 오전/오후 as AM/PM. The
    // names are looked up once: the clock asks twice a second.
    static const std::array<QString, 7> weekdays = [] {
        std::array<QString, 7> names;
        const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
        for (int day = 1; day <= 7; ++day) {
            names[std::size_t(day - 1)] = korean.dayName(day, QLocale::LongFormat);
            names[std::size_t(day - 1)].remove(QStringLiteral("요일"));
        }
        return names;
    }();
    const QString& weekday = weekdays[std::size_t(std::clamp(d.dayOfWeek(), 1, 7) - 1)];
    int h12 = tm.hour() % 12;
    if (h12 == 0) h12 = 12;
    QString time = (tm.hour() < 12 ? QStringLiteral("오전") : QStringLiteral("오후")) + QStringLiteral(" ") +
                   QString::number(h12) + QStringLiteral(":") + QStringLiteral("%1").arg(tm.minute(), 2, 10, QChar('0')) +
                   QStringLiteral(":") + QStringLiteral("%1").arg(tm.second(), 2, 10, QChar('0'));
    time.replace(QStringLiteral("오전"), QStringLiteral("AM"));
    time.replace(QStringLiteral("오후"), QStringLiteral("PM"));
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" (") + weekday + QStringLiteral(") ") + time;
}

void frmMain::TimerClock_Timer()
{
    Quietly([&] {
        if (!lblClock) return;
        // The text changes once a second; the ticks in between leave the label alone and read
        // no local time (each costs a look at the time-zone file).
        if (platform::NowSecond() == m_clockSecond && !lblClock->text().isEmpty()) return;
        const QDateTime now = platform::Now();
        m_clockSecond = now.toSecsSinceEpoch();
        lblClock->setText(ClockText(now));
    });
}
