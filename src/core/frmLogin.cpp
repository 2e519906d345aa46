/*
 * Takes one login from the stored record to its result. Form_Load paints the window and reads the
 * record with the button off; the first Form_Activate after m_FirstActivated is set fills the
 * boxes if asked to and either starts the login or turns the button on. A click, Enter in the
 * password box and the automatic start all meet in lblLogin_Click, which tries https, then http if
 * no reply came, and ends in loginSucceeded or loginFailed. Some steps let events run, so
 * isLoaded() is tested again before the controls are used.
 */
#include "core/frmLogin.h"
#include "core/ConfigFile.h"
#include "core/ErrorScope.h"
#include "core/Http.h"
#include "core/StartUp.h"
#include "core/WindowUtils.h"
#include "core/compat.h"
#include "core/lib_File.h"
#include "core/lib_misc.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Toggle.h"
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <cmath>

namespace {

const QString kModule = QStringLiteral("frmLogin");
// Shared by the disabled button and the plain backdrop, so on that backdrop the button cannot be
// seen until it is ready.
const QColor kButtonColour(45, 36, 29);

std::function<QString(const QString&)>& sendUrlMap() { static std::function<QString(const QString&)> f; return f; }

// Form_Load splits the record by what loginSucceeded joined it with. If the separator changed
// between two runs, the old record would normally no longer split into four fields and the default
// would replace it.
QString separator()
{
    return StartUp::g_LoginSeparator.isEmpty() ? QStringLiteral("◈") : StartUp::g_LoginSeparator;
}

QFont titleFont(int pixelSize, bool bold)
{
    // The shop's title face first; installed Korean faces keep Hangul readable without it.
    QFont f;
    f.setFamilies({QStringLiteral("여기어때 잘난체"), QStringLiteral("NanumSquareRound"),
                   QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic"), QStringLiteral("sans-serif")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// The window's own plain backdrop when the skin folder holds no background picture: the caption
// and what the two toggles mean, so the window stays usable without its artwork.
QPixmap plainBackdrop(const QSize& size)
{
    QPixmap pm(size);
    pm.fill(kButtonColour);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QColor(255, 255, 255));
    p.setFont(titleFont(44, true));
    p.drawText(QRect(0, 110, size.width(), 70), Qt::AlignCenter, QStringLiteral("LOGIN"));
    p.setFont(titleFont(17, false));
    p.setPen(QColor(235, 226, 214));
    // What the two boxes take, just above each.
    p.drawText(QRect(51, 216, 342, 25), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("아이디"));
    // The captions follow the geometry set in createControls: this one ends at 283 + 25 = 308 and
    // the password box starts at 309. Moving a control means moving its caption too.
    p.drawText(QRect(51, 283, 342, 25), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("비밀번호"));
    p.drawText(QRect(78, 367, 140, 29), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("아이디 저장"));
    p.drawText(QRect(266, 367, 150, 29), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("자동 로그인"));
    return pm;
}

// The password box masks each character with "*".
class StarPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Runs an event procedure so that nothing it throws reaches Qt.
template <class F>
void guarded(const char* procedure, F&& f)
{
    // Qt does not support exceptions passing through its event and signal dispatch. The ErrorScope
    // is made only after a throw, to report it under the given procedure name.
    try {
        f();
    } catch (...) {
        ErrorScope eh(kModule, QString::fromUtf8(procedure));
        eh.fail(0, 51, QStringLiteral("Internal error"));
    }
}

} // namespace

// ---------------------------------------------------------------- login button

LoginButtonLabel::LoginButtonLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void LoginButtonLabel::setTransparent(bool on)
{
    m_transparent = on;
    update();
}

// Three looks: not transparent fills the whole rectangle, transparent without a caption paints
// nothing so the parent's picture shows, and transparent with a caption draws a rounded button.
void LoginButtonLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_transparent) {
        p.fillRect(rect(), kButtonColour);
        return;
    }
    if (m_caption.isEmpty()) return;
    p.setRenderHint(QPainter::Antialiasing, true);
    // For the 350 by 76 label this leaves 347 by 59; the radius of half the height, 29.5, makes
    // both ends half circles.
    const QRectF r = QRectF(rect()).adjusted(1.5, 8.5, -1.5, -8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(m_down ? QColor(196, 70, 34) : QColor(232, 90, 48));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setPen(Qt::white);
    p.setFont(titleFont(26, true));
    p.drawText(r, Qt::AlignCenter, m_caption);
}

void LoginButtonLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        m_down = true;
        update();
    }
    e->accept();
}

void LoginButtonLabel::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = m_down && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_down = false;
    update();
    e->accept();
    // The call comes last because lblLogin_Click can unload the window; no member is touched after
    // it.
    if (click && isEnabled() && onClick) onClick();
}

// ---------------------------------------------------------------- the window

frmLogin::frmLogin() : platform::Form(QStringLiteral("frmLogin"))
{
    setKeyPreview(true);
}

void frmLogin::SetSendUrlMapForTest(std::function<QString(const QString&)> map) { sendUrlMap() = std::move(map); }

QString frmLogin::ReadLoginRecord()
{
    return platform::GetSetting(QStringLiteral("Ovantix"), QStringLiteral("Login"), QStringLiteral("A"));
}

bool frmLogin::WriteLoginRecord(const QString& record)
{
    return platform::SaveSetting(QStringLiteral("Ovantix"), QStringLiteral("Login"), QStringLiteral("A"), record);
}

// Falls back to the default when there is no settings object, the read throws, or trimming leaves
// nothing, as with a value of just "/". A path after the host is kept, since only trailing slashes
// are cut.
QString frmLogin::ServerHost()
{
    const QString def = QStringLiteral("127.0.0.1");
    QString host;
    try {
        if (StartUp::g_Settings) host = StartUp::g_Settings->ReadValue(QStringLiteral("Server"), QStringLiteral("Host"), def);
    } catch (...) {
        host.clear();
    }
    host = host.trimmed();
    // The login chooses the scheme itself, so an address copied with one keeps only its host.
    for (const QString& scheme : {QStringLiteral("https://"), QStringLiteral("http://")})
        if (host.startsWith(scheme, Qt::CaseInsensitive)) host = host.mid(scheme.size());
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    return host.isEmpty() ? def : host;
}

void frmLogin::createControls(platform::FormWindow* w)
{
    w->setWindowTitle(QStringLiteral("LOGIN"));
    // The login window stays where it opened: only its controls take the mouse.
    w->setDraggable(false);

    const QFont boxFont = titleFont(32, true);   // 24 pt at 96 pixels per inch
    ID = new QLineEdit(w);
    ID->setObjectName(QStringLiteral("ID"));
    ID->setGeometry(51, 243, 342, 38);
    PW = new QLineEdit(w);
    PW->setObjectName(QStringLiteral("PW"));
    PW->setGeometry(51, 309, 342, 38);
    PW->setEchoMode(QLineEdit::Password);
    auto* star = new StarPasswordStyle();
    // setStyle() does not take ownership, so the box becomes the style's parent and deletes it
    // along with itself.
    star->setParent(PW);
    PW->setStyle(star);
    PW->setAttribute(Qt::WA_InputMethodEnabled, false);
    PW->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    for (QLineEdit* box : {ID, PW}) {
        box->setFont(boxFont);
        box->setFrame(false);
        box->setAlignment(Qt::AlignCenter);
    }

    for (int i = 0; i < 2; ++i) {
        chkLoadValue[i] = new platform::Toggle(w);
        chkLoadValue[i]->setObjectName(QStringLiteral("chkLoadValue(%1)").arg(i));
        chkLoadValue[i]->setGeometry(i == 0 ? 42 : 230, 367, 29, 29);
        QObject::connect(chkLoadValue[i], &QAbstractButton::clicked, this,
                         [this, i] { guarded("chkLoadValue_Click", [&] { chkLoadValue_Click(i); }); });
    }

    lblLogin = new LoginButtonLabel(w);
    lblLogin->setObjectName(QStringLiteral("lblLogin"));
    lblLogin->setGeometry(50, 439, 350, 76);
    lblLogin->onClick = [this] { guarded("lblLogin_Click", [&] { lblLogin_Click(); }); };

    picWait = new QLabel(w);
    picWait->setObjectName(QStringLiteral("picWait"));
    picWait->resize(100, 100);
    picWait->setAutoFillBackground(true);
    QPalette wp = picWait->palette();
    wp.setColor(QPalette::Window, QColor(255, 255, 255));
    picWait->setPalette(wp);
    imgWait = new QLabel(picWait);
    imgWait->setObjectName(QStringLiteral("imgWait"));
    imgWait->setGeometry(16, 16, 64, 64);
    imgWait->setAlignment(Qt::AlignCenter);
    imgWait->setScaledContents(true);

    // This order also decides where Enter goes, because Form_KeyPress turns it into Tab: from ID
    // it leads to PW.
    QWidget::setTabOrder(ID, PW);
    QWidget::setTabOrder(PW, chkLoadValue[0]);
    QWidget::setTabOrder(chkLoadValue[0], chkLoadValue[1]);
}

// Clears the pointers to the destroyed controls, so that a late setLoginButtonReady finds null and
// returns.
void frmLogin::controlsDestroyed()
{
    ID = PW = nullptr;
    chkLoadValue = {};
    lblLogin = nullptr;
    picWait = imgWait = nullptr;
}

// Look and state change together: ready means transparent and enabled, otherwise opaque and
// disabled. Form_KeyPress reads the enabled state to decide whether Enter may log in.
void frmLogin::setLoginButtonReady(bool ready)
{
    if (!lblLogin) return;
    lblLogin->setTransparent(ready);
    lblLogin->setEnabled(ready);
}

void frmLogin::Form_Load()
{
    // Each numbered step catches its own failure, so a picture that fails to load does not stop
    // the record from being read.
    ErrorScope eh(kModule, QStringLiteral("Form_Load"));
    platform::FormWindow* w = window();
    bool skinned = false;

    eh.on(1, [&] {
        // The size must be set first: centring, the plain backdrop and the overlay position are
        // computed from it. On a free area of 1920 by 1040 at the origin the window lands at x 959
        // - 225 = 734, y 519 - 257 = 262.
        w->setFixedSize(450, 515);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
        }
        const QString skin = platform::JoinPath(StartUp::g_SkinFolder, QStringLiteral("0001.gif"));
        if (!StartUp::g_SkinFolder.isEmpty() && lib_File::FileExists(skin)) {
            QPixmap pm(skin);
            if (!pm.isNull()) {
                w->setSkin(pm);
                skinned = true;
            }
        }
        if (!skinned) {
            w->setSkin(plainBackdrop(w->size()));
            lblLogin->setFallbackCaption(QStringLiteral("LOGIN"));
        }
        const QString wait = platform::JoinPath(StartUp::g_SkinFolder, QStringLiteral("0106.gif"));
        QPixmap waitPicture;
        if (!StartUp::g_SkinFolder.isEmpty() && lib_File::FileExists(wait)) waitPicture = QPixmap(wait);
        imgWait->setPixmap(waitPicture.isNull() ? lib_misc::PlainWaitPicture() : waitPicture);
    });
    eh.on(2, [&] {
        picWait->move((w->width() - picWait->width()) / 2, (w->height() - picWait->height()) / 2);
        picWait->hide();
    });
    eh.on(3, [&] { chkLoadValue[1]->setPictures(chkLoadValue[0]->pictureUp(), chkLoadValue[0]->pictureDown()); });
    eh.on(4, [&] { lib_misc::FormRound(w, 85); });
    eh.on(5, [&] {
        // Stays off until Form_Activate has decided, so Enter in the password box cannot start a
        // login before the values are restored.
        setLoginButtonReady(false);
        ID->clear();
        PW->clear();
        chkLoadValue[0]->setValue(false);
        chkLoadValue[1]->setValue(false);
    });
    eh.on(6, [&] {
        // Four fields: remember, automatic, ID, password. Any other count is replaced by the
        // default, "False◈False◈◈" with the fallback separator, whose two adjoining separators
        // give an empty ID and password.
        m_record = compat::Split(ReadLoginRecord(), separator());
        if (m_record.size() != 4)
            m_record = compat::Split(QStringLiteral("False") + separator() + QStringLiteral("False") + separator() + separator(),
                                     separator());
    });
    eh.on(7, [&] {
        chkLoadValue[0]->setValue(lib_misc::ToBoolean(m_record.value(0)));
        chkLoadValue[1]->setValue(lib_misc::ToBoolean(m_record.value(1)));
    });
}

void frmLogin::Form_Activate()
{
    ErrorScope eh(kModule, QStringLiteral("Form_Activate"));
    if (!m_FirstActivated) {
        lib_misc::WriteLog(QStringLiteral("  [") + QStringLiteral("frmLogin") + QStringLiteral("→") +
                           QStringLiteral("Form_Activate") + QStringLiteral("] Quit"));
        return;
    }
    lib_misc::WriteLog(QStringLiteral("  [") + QStringLiteral("frmLogin") + QStringLiteral("→") +
                       QStringLiteral("Form_Activate") + QStringLiteral("] Enter"));
    // Cleared before the delay below, during which events can run: a second activation then leaves
    // at the top instead of starting another login.
    m_FirstActivated = false;

    // The decisions come from the record read at load, not from the toggles.
    bool remember = false, automatic = false;
    eh.on(1, [&] { remember = lib_misc::ToBoolean(m_record.value(0)); });
    eh.on(2, [&] { automatic = lib_misc::ToBoolean(m_record.value(1)); });
    if (remember) {
        eh.on(3, [&] {
            ID->setText(m_record.value(2));
            PW->setText(m_record.value(3));
        });
    }
    if (automatic) {
        // The button is still off from Form_Load, so boxes and button are all locked during the
        // automatic login; loginFailed unlocks them.
        eh.on(4, [&] {
            ID->setEnabled(false);
            PW->setEnabled(false);
        });
        lib_misc::Delay(100);
        if (!isLoaded()) return;   // closed while waiting
        eh.on(5, [&] { lblLogin_Click(); });
    } else {
        eh.on(6, [&] { setLoginButtonReady(true); });
    }
}

bool frmLogin::Form_KeyPreview(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    // Form_KeyPress answers through this variable: set to 0 it has dealt with the key and true is
    // returned; left at 13, the result is false.
    int KeyAscii = 13;
    guarded("Form_KeyPress", [&] { Form_KeyPress(KeyAscii); });
    return KeyAscii == 0;
}

void frmLogin::Form_KeyPress(int& KeyAscii)
{
    ErrorScope eh(kModule, QStringLiteral("Form_KeyPress"));
    if (KeyAscii != 13 || !isLoaded()) return;
    QWidget* focused = window()->focusWidget();
    if (focused && focused == PW) {
        // The key goes on to the box as well.
        eh.on(1, [&] {
            if (lblLogin->isEnabled()) lblLogin_Click();
        });
        return;
    }
    KeyAscii = 0;
    eh.on(2, [&] { lib_misc::SendKeysShell(QStringLiteral("{TAB}"), false); });
    eh.on(3, [&] { QCoreApplication::processEvents(); });
}

void frmLogin::chkLoadValue_Click(int Index)
{
    ErrorScope eh(kModule, QStringLiteral("chkLoadValue_Click"));
    // Automatic login needs the saved ID and password, so choosing it (either way) turns the
    // remember toggle on; the remember toggle alone changes nothing else.
    if (Index == 1) eh.on(1, [&] { chkLoadValue[0]->setValue(true); });
}

QString frmLogin::loginAttempt()
{
    // g_BaseUrl must already hold scheme and host; lblLogin_Click sets it before each attempt.
    const QString url = StartUp::g_BaseUrl + QStringLiteral("/program/logins.php");
    const QString body = RequestEnvelope(ID->text(), PW->text());
    // The password never reaches a log file.
    lib_misc::WriteLog(MaskPassword(QStringLiteral("logins() ... ") + url + QStringLiteral("?") + body),
                       QStringLiteral("_WinHttp"));
    const QString sendTo = sendUrlMap() ? sendUrlMap()(url) : url;
    // An error page of the server is no answer (the http attempt follows); the log shows it anyway.
    lib_misc::Exchange exchange = lib_misc::ExchangeWinHttp(sendTo, body);
    // Each pass about halves a run of equal line breaks: 5 become 3, then 2, then 1. Eleven passes
    // bring runs of up to 2048 down to one. Alternating CR LF pairs stay as they are, since no two
    // equal characters adjoin.
    for (int pass = 0; pass < 11; ++pass) {
        exchange.received = compat::Replace(exchange.received, QStringLiteral("\r\r"), QStringLiteral("\r"));
        exchange.received = compat::Replace(exchange.received, QStringLiteral("\n\n"), QStringLiteral("\n"));
    }
    lib_misc::WriteLog(ReplyLogLine(QStringLiteral("logins()"), exchange), QStringLiteral("_WinHttp"));
    return exchange.answer ? exchange.received : QString();
}

void frmLogin::lblLogin_Click()
{
    // One login at a time: a click or Enter queued while the wait overlay is drawn is ignored, and
    // so is the window system's close.
    if (busy() || !isLoaded()) return;
    Busy running(*this);

    ErrorScope eh(kModule, QStringLiteral("lblLogin_Click"));
    eh.on(1, [&] {
        picWait->raise();
        picWait->show();
        // repaint() draws at once instead of queueing, so the overlay is painted before the
        // request starts.
        picWait->repaint();
    });
    eh.on(2, [&] { QCoreApplication::processEvents(); });
    if (!isLoaded()) return;   // closed while events ran

    const QString host = ServerHost();
    QString reply;
    eh.on(3, [&] {
        // Each login starts with https again, even if the previous one fell back to http. The
        // scheme of the last attempt stays in g_BaseUrl.
        StartUp::g_BaseUrl = QStringLiteral("https://") + host;
        reply = loginAttempt();
    });

    // From here on a failing step is skipped without a line.
    ErrorScope quiet(kModule, QStringLiteral("lblLogin_Click"), ErrorScope::Drop());
    quiet.on(8, [&] {
        // Only a blank reply leads to the second attempt; a reply that refuses the login is final
        // and goes to loginFailed.
        if (compat::Trim(reply).isEmpty()) {
            StartUp::g_BaseUrl = QStringLiteral("http://") + host;
            reply = loginAttempt();
        }
    });
    quiet.on(9, [&] { picWait->hide(); });

    // Success is the marker text found anywhere in the reply; a reply still empty after both
    // attempts counts as a failure.
    if (reply.contains(QStringLiteral("성공"))) loginSucceeded();
    else loginFailed();
}

void frmLogin::loginSucceeded()
{
    ErrorScope quiet(kModule, QStringLiteral("lblLogin_Click"), ErrorScope::Drop());
    const QString sep = separator();
    const bool remember = chkLoadValue[0]->value();
    QString record = QString(remember ? QStringLiteral("True") : QStringLiteral("False")) + sep +
                     (chkLoadValue[1]->value() ? QStringLiteral("True") : QStringLiteral("False")) + sep;
    // Both branches give the four fields Form_Load expects. With remember on and automatic off the
    // record looks like "True◈False◈id◈pw"; with both off it is "False◈False◈◈", so neither ID nor
    // password is stored.
    record += remember ? ID->text() + sep + PW->text() : sep;
    if (!WriteLoginRecord(record)) {
        // Not fatal: the login holds for this run, only the next start will not find it.
        ErrorScope eh(kModule, QStringLiteral("lblLogin_Click"));
        eh.fail(10, 75, QStringLiteral("Path/File access error (") + platform::SettingsFile(QStringLiteral("Ovantix")) +
                            QStringLiteral(")"));
    }
    // Taken from the boxes while they still exist, before Unload() below, and set whether or not
    // the login is remembered.
    StartUp::g_ShopID = ID->text();
    StartUp::g_Password = PW->text();
    // g_ShowBoard may be unset, and a failure in it is dropped, so Unload() is reached either way.
    quiet.on(11, [&] {
        if (StartUp::g_ShowBoard) StartUp::g_ShowBoard();
    });
    Unload();
}

void frmLogin::loginFailed()
{
    ErrorScope quiet(kModule, QStringLiteral("lblLogin_Click"), ErrorScope::Drop());
    // Counts across clicks and nothing in this class resets it, so the third failure ends the
    // program, with a failed automatic login counted too.
    ++m_failures;
    if (m_failures >= 3) {
        platform::MsgBox(QStringLiteral("로그인에 3번 실패하여 종료합니다."), platform::MsgButtons::OK, platform::MsgIcon::Critical);
        platform::EndProgram();
        return;
    }
    platform::MsgBox(QStringLiteral("로그인에 실패했습니다."), platform::MsgButtons::OK, platform::MsgIcon::None);
    if (!isLoaded()) return;
    quiet.on(12, [&] {
        ID->setEnabled(true);
        PW->setEnabled(true);
    });
    quiet.on(13, [&] { setLoginButtonReady(true); });
}
