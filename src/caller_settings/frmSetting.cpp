/*
 * Builds the settings window, fills it from the settings file and stores changes while the staff
 * make them. The controls are created and wired first; loading then reads the keys one by one in
 * numbered steps and writes defaults for some that are empty. The slider stores its position on
 * each change, while the two text boxes store theirs in two stages: a key press raises a flag, and
 * the text change that follows does the write. Control pointers are set to null when the window's
 * controls go, and the handlers that use them test for that.
 */
#include "caller_settings/frmSetting.h"
#include "core/ErrorScope.h"
#include "core/StartUp.h"
#include "core/compat.h"
#include "core/lib_File.h"
#include "core/lib_INI.h"
#include "core/lib_misc.h"
#include "platform/ClickLabel.h"
#include "platform/FileDialog.h"
#include "platform/KeyFilter.h"
#include "platform/Fonts.h"
#include "platform/Panel.h"
#include "platform/ProgramFolder.h"
#include "platform/Slider.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The section of the settings file that holds the keys of this window.
const QString kSet = QStringLiteral("Set");
const QColor kOrange(255, 128, 0);
const QColor kTeal(0, 128, 128);
const QColor kGreen(0, 192, 0);

QString read(const QString& key) { return lib_INI::ReadINI(kSet, key, frmSetting::SettingsFile()); }
void write(const QString& key, const QString& value) { lib_INI::WriteINI(kSet, key, value, frmSetting::SettingsFile()); }

// A key that is empty gets its default written; the value then shown is what the file holds
// afterwards, or the default itself when the file refused it (the failure goes to the caller's
// error handling once the value is known).
QString readOrDefault(const QString& key, const QString& fallback, ErrorScope& eh, int step)
{
    // An empty value counts as missing, so a key read through here cannot be kept empty on
    // purpose: the next load puts the default back.
    QString v = read(key);
    if (!v.isEmpty()) return v;
    eh.on(step, [&] { write(key, fallback); });
    v = read(key);
    return v.isEmpty() ? fallback : v;
}

// Brings stored line breaks to the single LF the box works with. CR LF pairs must go first:
// replacing lone CRs first would turn each pair into two LFs and show an extra empty line. TextOf
// is the way back.
void showText(QPlainTextEdit* box, QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->setPlainText(text);
}

platform::Panel* whitePanel(QWidget* parent, const QString& name, const QRect& r)
{
    auto* p = new platform::Panel(parent);
    p->setObjectName(name);
    p->setGeometry(r);
    p->setBackColor(QColor(255, 255, 255));
    return p;
}

// The parent owns the label, as with the other helpers here, so callers may ignore the returned
// pointer.
QLabel* label(QWidget* parent, const QString& text, const QRect& r, const QColor& colour, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

QComboBox* dropDown(QWidget* parent, const QString& name, const QStringList& rows, const QRect& r)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(r);
    c->setEditable(false);
    c->setFont(platform::WindowFont(QStringLiteral("굴림"), 15.75, true));
    c->addItems(rows);
    // Has to come after addItems, because Qt selects the first row by itself when rows are added
    // to an empty box.
    c->setCurrentIndex(-1);   // no row until the file says which
    return c;
}

QLineEdit* positionBox(QWidget* parent, const QString& name, const QRect& r)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setGeometry(r);
    b->setAlignment(Qt::AlignCenter);
    return b;
}

QPlainTextEdit* textArea(QWidget* parent, const QString& name, const QRect& r)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(name);
    t->setGeometry(r);
    t->setFont(platform::WindowFont(QStringLiteral("굴림"), 9));
    // Without wrapping, the line breaks on screen are just those that get stored.
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of putting a tab character into the stored text.
    t->setTabChangesFocus(true);
    return t;
}

// The window's backdrop when the skin folder has no "0201.gif": the grey of the window with the
// title and the close mark that the artwork carries.
QPixmap plainBackdrop(const QSize& size)
{
    QPixmap pm(size);
    pm.fill(QColor(192, 192, 192));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRect(0, 0, size.width(), 64), QColor(64, 64, 64));
    p.setPen(QColor(255, 255, 255));
    p.setFont(platform::WindowFont(QStringLiteral("굴림"), 20, true));
    p.drawText(QRect(24, 0, 600, 64), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Setting"));
    p.setPen(QPen(QColor(255, 255, 255), 3));
    // The middle of lblTerminate, which is 63 wide from x = 962 and 64 high: 962 + 31 = 993, and
    // 32. The cross runs 12 pixels each way, from 981 to 1005 across and 20 to 44 down. Moving the
    // label means moving this point too.
    const QPoint c(962 + 31, 32);
    p.drawLine(c + QPoint(-12, -12), c + QPoint(12, 12));
    p.drawLine(c + QPoint(-12, 12), c + QPoint(12, -12));
    return pm;
}

} // namespace

frmSetting::frmSetting() : Form(QStringLiteral("frmSetting")) {}

// Both INI helpers take the path from here, so reads and writes go to the same file.
QString frmSetting::SettingsFile()
{
    return platform::JoinPath(platform::ProgramFolder(), QStringLiteral("Quenal.cfg"));
}

// Gives the text with CR LF line ends, the form in which it is stored. This relies on toPlainText
// returning bare LFs; a CR LF already in the text would come out as CR CR LF.
QString frmSetting::TextOf(const QPlainTextEdit* box)
{
    QString t = box->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

// The number in front of a phrase equals its row, and Form_Load picks the row by the stored index.
// Inserting or reordering rows changes what an index already in a file stands for, so new phrases
// belong at the end.
const QStringList& frmSetting::AlertPhrases()
{
    static const QStringList rows{QStringLiteral("0.고객님 입장하세요."), QStringLiteral("1.포장완료 되었습니다."),
                                  QStringLiteral("2.준비되었습니다. 카운터로 오세요."),
                                  QStringLiteral("3.카운터로 오세요."), QStringLiteral("4.준비되었습니다.")};
    return rows;
}

int frmSetting::s_RestartWaitMs = frmSetting::kRestartWaitMs;

// A negative value brings the normal wait back, while 0 is taken as it is: -1 gives
// kRestartWaitMs, 0 gives 0.
void frmSetting::SetRestartWaitForTest(int milliseconds)
{
    s_RestartWaitMs = milliseconds < 0 ? kRestartWaitMs : milliseconds;
}

// The order matters. The panels come first because the tab order and the connections need their
// controls, and the events are wired last so that the slider's starting position of 100, set while
// it is built, does not reach Slider1_Change and overwrite the stored volume.
void frmSetting::createControls(platform::FormWindow* w)
{
    w->setWindowTitle(QStringLiteral("Setting"));
    w->resize(1024, 768);
    w->setFont(platform::WindowFont(QStringLiteral("굴림"), 9));
    // The window stays where it opened.
    w->setDraggable(false);
    createPanels(w);

    lblTerminate = new platform::ClickLabel(w);
    lblTerminate->setObjectName(QStringLiteral("lblTerminate"));
    lblTerminate->setGeometry(962, 0, 63, 64);
    lblTerminate->setCursor(Qt::PointingHandCursor);

    QWidget::setTabOrder(Combo1, Combo2);
    QWidget* order[] = {Combo1, Combo2, Combo3, Text2, Text3, Slider1, Combo4, chkUseDualMonitor, LeftC, TopC, LeftO, TopO};
    // Links each control to the next; 12 entries make 11 pairs, and the i + 1 test stops before
    // the end is passed. The chain is not the order on screen: Combo2 comes before Combo3 although
    // it stands below it.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
    wireEvents();
}

// Panels are placed in window coordinates and the controls inside them relative to their panel, so
// moving a panel takes its contents along.
void frmSetting::createPanels(platform::FormWindow* w)
{
    const QFont headingFont = platform::WindowFont(QStringLiteral("굴림"), 15, true);
    auto panel = [&](const QString& name, const QString& heading, const QRect& r, const QColor& colour) {
        platform::Panel* p = whitePanel(w, name, r);
        label(p, heading, QRect(8, 8, 169, 25), colour, headingFont);
        return p;
    };

    platform::Panel* calls = panel(QStringLiteral("fra호출고객"), QStringLiteral("호출고객"), QRect(183, 121, 275, 73), kOrange);
    // The file holds the row number of this list and of Combo3, not the text, so the order of the
    // rows is part of the file format.
    Combo1 = dropDown(calls, QStringLiteral("Combo1"), {QStringLiteral("5팀"), QStringLiteral("10팀"), QStringLiteral("15팀")},
                      QRect(8, 32, 201, 29));
    platform::Panel* preparing =
        panel(QStringLiteral("fra준비중고객"), QStringLiteral("준비중고객"), QRect(183, 226, 275, 73), kOrange);
    Combo3 = dropDown(preparing, QStringLiteral("Combo3"),
                      {QStringLiteral("사용안함"), QStringLiteral("5팀"), QStringLiteral("10팀")}, QRect(8, 30, 201, 29));
    platform::Panel* time =
        panel(QStringLiteral("fra호출표시시간"), QStringLiteral("호출 표시 시간"), QRect(183, 331, 275, 73), kOrange);
    // Unlike the two team lists, this one is stored by its text. Rewording a row means a stored
    // value no longer finds it.
    Combo2 = dropDown(time, QStringLiteral("Combo2"),
                      {QStringLiteral("5초"), QStringLiteral("7초"), QStringLiteral("10초"), QStringLiteral("15초"),
                       QStringLiteral("20초"), QStringLiteral("30초")},
                      QRect(8, 32, 201, 29));

    platform::Panel* dual = panel(QStringLiteral("fra듀얼모니터"), QStringLiteral("듀얼모니터"), QRect(183, 430, 275, 263), kOrange);
    chkUseDualMonitor = new QCheckBox(QStringLiteral("듀얼모니터 사용"), dual);
    chkUseDualMonitor->setObjectName(QStringLiteral("chkUseDualMonitor"));
    chkUseDualMonitor->setGeometry(15, 40, 246, 36);
    chkUseDualMonitor->setFont(headingFont);
    // The grey set below shows only because the box fills its own background.
    chkUseDualMonitor->setAutoFillBackground(true);
    QPalette pal = chkUseDualMonitor->palette();
    pal.setColor(QPalette::Window, QColor(238, 238, 238));
    chkUseDualMonitor->setPalette(pal);
    const QFont coordFont = platform::WindowFont(QStringLiteral("굴림"), 12, true);
    const QFont axisFont = platform::WindowFont(QStringLiteral("굴림"), 11, true);
    label(dual, QStringLiteral("호출부 좌표 (좌상)"), QRect(25, 95, 229, 25), kGreen, coordFont);
    label(dual, QStringLiteral("X:"), QRect(40, 127, 28, 25), Qt::black, axisFont);
    // The C boxes belong to the call section and the O boxes to the reception section, as their
    // headings say, with X in the Left box and Y in the Top box.
    LeftC = positionBox(dual, QStringLiteral("LeftC"), QRect(70, 125, 71, 27));
    label(dual, QStringLiteral("Y:"), QRect(155, 127, 28, 25), Qt::black, axisFont);
    TopC = positionBox(dual, QStringLiteral("TopC"), QRect(185, 125, 71, 27));
    label(dual, QStringLiteral("접수부 좌표 (좌상)"), QRect(25, 175, 229, 25), kGreen, coordFont);
    label(dual, QStringLiteral("X:"), QRect(40, 207, 28, 25), Qt::black, axisFont);
    LeftO = positionBox(dual, QStringLiteral("LeftO"), QRect(70, 205, 71, 27));
    label(dual, QStringLiteral("Y:"), QRect(155, 207, 28, 25), Qt::black, axisFont);
    TopO = positionBox(dual, QStringLiteral("TopO"), QRect(185, 205, 71, 27));

    platform::Panel* bottom = panel(QStringLiteral("fra하단멘트"), QStringLiteral("하단멘트"), QRect(488, 121, 381, 182), kOrange);
    Text2 = textArea(bottom, QStringLiteral("Text2"), QRect(8, 40, 365, 131));
    platform::Panel* call = panel(QStringLiteral("fra호출멘트"), QStringLiteral("호출멘트"), QRect(488, 320, 381, 182), kOrange);
    Text3 = textArea(call, QStringLiteral("Text3"), QRect(8, 40, 365, 131));

    platform::Panel* volume = whitePanel(w, QStringLiteral("fra알림볼륨설정"), QRect(488, 519, 381, 89));
    label(volume, QStringLiteral("알림 볼륨설정"), QRect(8, 16, 145, 25), kTeal,
          platform::WindowFont(QStringLiteral("돋움"), 15, true));
    Slider1 = new platform::Slider(volume);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(8, 45, 357, 33);
    Slider1->setRange(0, 100);
    Slider1->setSmallChange(1);
    Slider1->setLargeChange(5);
    Slider1->setTickInterval(10);
    // Full volume until the file says otherwise: an unreadable volume never mutes the alert.
    Slider1->setPosition(100);

    platform::Panel* kind = panel(QStringLiteral("fra알림종류"), QStringLiteral("알림 종류"), QRect(488, 620, 381, 73), kTeal);
    // Starts without rows; Form_Load fills it from AlertPhrases.
    Combo4 = dropDown(kind, QStringLiteral("Combo4"), {}, QRect(8, 32, 361, 27));

    // Lies beyond the window's right edge and stays hidden: nothing on screen reaches it.
    fraImage = panel(QStringLiteral("fra이미지"), QStringLiteral("이미지"), QRect(1036, 21, 185, 73), kOrange);
    Text1 = new QLineEdit(fraImage);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(8, 32, 121, 26);
    // The path cannot be typed: it comes from the file or from the dialog behind Command2.
    Text1->setEnabled(false);
    Command2 = new QPushButton(QStringLiteral("..."), fraImage);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(136, 32, 41, 25);
    fraImage->hide();
}

void frmSetting::wireEvents()
{
    // Qt does not support exceptions leaving a slot, so the handlers connected here stop them at
    // this boundary.
    QObject::connect(lblTerminate, &platform::ClickLabel::clicked, this, [this] {
        try { lblTerminate_Click(); } catch (...) {}
    });
    QObject::connect(Command2, &QPushButton::clicked, this, [this] {
        try { Command2_Click(); } catch (...) {}
    });
    QObject::connect(Slider1, &platform::Slider::Change, this, [this] {
        try { Slider1_Change(); } catch (...) {}
    });
    // Enter and Backspace change the texts too. A key is offered before it takes effect; the box's
    // text is written once it has (the change it makes), so the file never lags a key behind what
    // the staff see.
    const auto keys = platform::KeyPressKeys::TypedEnterBackspace;
    platform::InstallKeyPress(Text2, [this](int& k) { Text2_KeyPress(k); }, keys);
    platform::InstallKeyPress(Text3, [this](int& k) { Text3_KeyPress(k); }, keys);
    // A change with no key pending is not written. The flag drops before the write, so one key
    // press leads to at most one write, even if that write fails.
    QObject::connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_bottomKeyPending) return;
        m_bottomKeyPending = false;
        writeTyped(QStringLiteral("Text2_KeyPress"), QStringLiteral("bottomtext"), Text2);
    });
    QObject::connect(Text3, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_callKeyPending) return;
        m_callKeyPending = false;
        writeTyped(QStringLiteral("Text3_KeyPress"), QStringLiteral("calltext"), Text3);
    });
}

// Deletes nothing; it clears the pointers so that a late event finds null instead of a destroyed
// control.
void frmSetting::controlsDestroyed()
{
    lblTerminate = nullptr;
    Combo1 = Combo2 = Combo3 = Combo4 = nullptr;
    Text2 = Text3 = nullptr;
    Slider1 = nullptr;
    chkUseDualMonitor = nullptr;
    LeftC = TopC = LeftO = TopO = nullptr;
    fraImage = nullptr;
    Text1 = nullptr;
    Command2 = nullptr;
}

void frmSetting::Form_Load()
{
    ErrorScope eh(formName(), QStringLiteral("Form_Load"));
    // Filling the boxes below also fires textChanged. With both flags down, the loaded texts are
    // not written straight back to the file.
    m_bottomKeyPending = m_callKeyPending = false;
    platform::FormWindow* w = window();
    eh.on(1, [&] { w->setFixedSize(1024, 768); });
    eh.on(2, [&] {
        const QString skin = platform::JoinPath(StartUp::g_SkinFolder, QStringLiteral("0201.gif"));
        QPixmap pm;
        // An empty skin folder, a missing picture and one that cannot be decoded all leave the
        // pixmap null, and the drawn backdrop takes its place.
        if (!StartUp::g_SkinFolder.isEmpty() && lib_File::FileExists(skin)) pm = QPixmap(skin);
        w->setSkin(pm.isNull() ? plainBackdrop(w->size()) : pm);
    });
    eh.on(3, [&] { Text1->setText(read(QStringLiteral("imagefile"))); });
    eh.on(4, [&] { MakeTopmost(); });
    eh.on(5, [&] {
        const QString v = read(QStringLiteral("alramsound"));
        if (v.isEmpty()) {
            Slider1->setPosition(100);
            // Written here directly: the slider already stands at 100 from its creation, so this
            // must not depend on a change event.
            write(QStringLiteral("alramsound"), QStringLiteral("100"));
            return;
        }
        // Text that is no number raises 13 before the slider is touched, which leaves it at full
        // volume. A number the slider refuses raises 380.
        const std::optional<std::int32_t> n = compat::CLng(v);
        if (!n) throw RunError(13, QStringLiteral("Type mismatch"));
        if (!Slider1->setPosition(*n)) throw RunError(380, QStringLiteral("Invalid property value"));
    });
    eh.on(6, [&] {
        std::int32_t index = lib_misc::ToLong(read(QStringLiteral("alramkind")));
        // Out-of-range values are treated differently at the two ends. With five phrases, -3 shows
        // the first row, 4 the last and 5 none.
        if (index < 0) index = 0;
        Combo4->clear();
        Combo4->addItems(AlertPhrases());
        Combo4->setCurrentIndex(index < Combo4->count() ? index : -1);
    });
    // The two team lists select the row the stored index names; text or an index past the list
    // selects none.
    auto selectIndex = [&](QComboBox* box, const QString& key, const QString& fallback, int step) {
        eh.on(step, [&] {
            const QString v = readOrDefault(key, fallback, eh, step);
            const std::optional<std::int32_t> n = compat::CLng(v);
            // Combo1 has three rows: a stored 2 selects the third, while 3 gives -1 and leaves the
            // box blank.
            box->setCurrentIndex(n && *n >= 0 && *n < box->count() ? *n : -1);
        });
    };
    // Both defaults mean five teams. Combo3 has the "not used" row at 0, which moves its five-team
    // row to 1.
    selectIndex(Combo1, QStringLiteral("visiblesb1"), QStringLiteral("0"), 7);
    selectIndex(Combo3, QStringLiteral("visiblesb2"), QStringLiteral("1"), 8);
    eh.on(9, [&] {
        const QString v = read(QStringLiteral("calltime"));
        if (v.isEmpty()) {
            Combo2->setCurrentIndex(Combo2->findText(QStringLiteral("5초"), Qt::MatchExactly | Qt::MatchCaseSensitive));
            write(QStringLiteral("calltime"), QStringLiteral("5초"));
            return;
        }
        // findText gives -1 for a text that is not in the list, so a stored time without a row
        // leaves the box blank and the file unchanged.
        Combo2->setCurrentIndex(Combo2->findText(v, Qt::MatchExactly | Qt::MatchCaseSensitive));
    });
    QString callText;
    // Only the call text has a default. The bottom text is read plainly in the next step, so it
    // may stay empty.
    eh.on(10, [&] { callText = readOrDefault(QStringLiteral("calltext"), QStringLiteral("호출되었습니다."), eh, 10); });
    eh.on(11, [&] {
        showText(Text2, read(QStringLiteral("bottomtext")));
        showText(Text3, callText);
    });
    eh.on(12, [&] { showDualMonitor(); });
    eh.on(13, [&] { MakeTopmost(); });
    // Nothing else places the window: it opens in the middle of the screen.
    eh.on(14, [&] { platform::CentreOnScreen(w); });
}

void frmSetting::showDualMonitor()
{
    // The box and the four positions show what is stored, so that closing writes them back as
    // they were instead of clearing them.
    chkUseDualMonitor->setChecked(lib_misc::ToLong(read(QStringLiteral("UseDualMonitor"))) != 0);
    const std::pair<QLineEdit*, QString> boxes[] = {{LeftC, QStringLiteral("LeftC")},
                                                   {TopC, QStringLiteral("TopC")},
                                                   {LeftO, QStringLiteral("LeftO")},
                                                   {TopO, QStringLiteral("TopO")}};
    for (const auto& [box, key] : boxes) {
        const QString v = read(key);
        // An empty key stays blank instead of turning into 0, since 0 is a real coordinate.
        box->setText(v.isEmpty() ? QString() : QString::number(lib_misc::ToLong(v)));
    }
}

void frmSetting::Form_Activate()
{
    // Handling pending events can close the window, so it is asked for again before the repaint.
    QCoreApplication::processEvents();
    if (window()) window()->update();
}

void frmSetting::lblTerminate_Click() { Close(); }

// Stores the position at once, with no separate save step. The null test covers a change that
// arrives after the controls are gone.
void frmSetting::Slider1_Change()
{
    if (!Slider1) return;
    Guarded(formName(), QStringLiteral("Slider1_Change"),
            [&] { write(QStringLiteral("alramsound"), QString::number(Slider1->position())); });
}

// The key has not reached the text yet, so writing here would store the state before it: typing c
// after ab would save ab. Raising the flag leaves the write to textChanged. KeyAscii is not
// altered, so the key goes through as typed.
void frmSetting::Text2_KeyPress(int& /*KeyAscii*/) { m_bottomKeyPending = Text2 != nullptr; }

// Has its own flag, so a key in one box does not cause a write of the other.
void frmSetting::Text3_KeyPress(int& /*KeyAscii*/) { m_callKeyPending = Text3 != nullptr; }

// Writes the whole text of the box each time, under the key handler's name for error reports. The
// null test comes before TextOf, which uses the box unchecked.
void frmSetting::writeTyped(const QString& procedure, const QString& key, const QPlainTextEdit* box)
{
    if (!box) return;
    Guarded(formName(), procedure, [&] { write(key, TextOf(box)); });
}

void frmSetting::Command2_Click()
{
    if (!Text1) return;
    // The dialog runs its own event loop, and the window may be gone when it returns. That is why
    // Text1 is tested again afterwards.
    const QString file = platform::OpenFileDialog(window(), QStringLiteral("이미지파일|*.bmp;*.png;*.jpg"));
    // A cancelled dialog keeps the picture chosen before.
    if (file.isEmpty() || !Text1) return;
    // Shown before it is stored, so the box has the new path even when the write fails.
    Text1->setText(file);
    Guarded(formName(), QStringLiteral("Command2_Click"), [&] { write(QStringLiteral("imagefile"), file); });
}
