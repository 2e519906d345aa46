// The order board's own steps: its load with the settings of the last run, its activation, the tab
// captions, the title toggle, the clock and the window's own events.
#include "board/frmMain.h"
#include "board/BoardColours.h"
#include "board/BoardPictures.h"
#include "board/Quietly.h"
#include "core/ConfigFile.h"
#include "core/ErrorScope.h"
#include "core/Log.h"
#include "core/StartUp.h"
#include "core/WindowUtils.h"
#include "core/compat.h"
#include "platform/ClickLabel.h"
#include "platform/Clock.h"
#include "platform/DatePicker.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "platform/Pictures.h"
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

using board_colours::kPanelBack;
using board_colours::kTabOther;
using board::Quietly;
using platform::ListView;
using platform::Panel;

namespace {

const QColor kTabShown(255, 213, 0);

const QString kTabWord[4] = {QStringLiteral("포  장"), QStringLiteral("웨이팅"), QStringLiteral("배  달"),
                             QStringLiteral("예  약")};
const QString kTitle[4] = {QStringLiteral("포장 타브렐"), QStringLiteral("웨이팅 타브렐"),
                           QStringLiteral("배달 타브렐"), QStringLiteral("예약 타브렐")};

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

} // namespace

frmMain::frmMain() : platform::Form(QStringLiteral("frmMain")) {}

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
        m_todayPut[0] = {배달_기간[0]->value(), 배달_기간[1]->value()};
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
        m_todayPut[1] = {배달_기간2[0]->value(), 배달_기간2[1]->value()};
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
    // Back from a window the end of the run closed: the board closes next and asks the shop
    // nothing on the way (a shop that does not answer would hold the end).
    if (platform::Forms::runEnding()) return;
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

void frmMain::lblTerminate_Click()
{
    m_closeByMark = true;
    Close();
    m_closeByMark = false;
}

void frmMain::Form_Close(platform::CloseCause cause)
{
    // The end of a program that must ring for orders all day is never silent: the log says how
    // it came.
    Quietly([&] {
        const QString how = cause == platform::CloseCause::EndOfRun ? QStringLiteral("종료 신호")
                            : m_closeByMark                        ? QStringLiteral("닫기 표시")
                                                                   : QStringLiteral("창 닫기");
        lib_misc::WriteLog(QStringLiteral("frmMain→Form_Close ... 프로그램 종료 (%1, JobNO=%2)").arg(how).arg(JobNO));
    });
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
