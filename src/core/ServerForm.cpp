/*
 * Runs the common life of a server window: it builds the shared controls, places and paints the
 * window at load, loads data on the first activation and sends the requests of its buttons.
 * Waiting and showing pictures let Qt process events, so the window can close in the middle of a
 * method. Each unload therefore raises m_generation, and Alive, Reading and ReadGone compare their
 * saved number with it to learn whether their opening still stands. Code that has waited must test
 * this before touching a control, since the control pointers are null after an unload.
 */
#include "core/ServerForm.h"
#include "core/ErrorScope.h"
#include "core/StartUp.h"
#include "core/WindowUtils.h"
#include "core/lib_File.h"
#include "core/Log.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Panel.h"
#include "platform/ProgramFolder.h"
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace {

QFont titleFont() { return platform::WindowFont(QStringLiteral("여기어때 잘난체"), 24, true); }

// The loaded window of a form of that name, nullptr when there is none.
QWidget* loadedWindow(const QString& formName)
{
    // An empty name means no window and is not looked up.
    platform::Form* f = formName.isEmpty() ? nullptr : platform::Forms::find(formName);
    return f && f->isLoaded() ? f->window() : nullptr;
}

} // namespace

namespace server_form {

bool CentreOver(QWidget* window, const QString& formName)
{
    const QWidget* o = loadedWindow(formName);
    if (!window || !o) return false;
    // Half the difference in size is added to the other window's corner: over a window at x 100
    // and 1000 wide, one 400 wide goes to 100 + 300 = 400. A larger window gets a negative offset
    // and overhangs on both sides; nothing is clamped to the screen.
    window->move(o->x() + (o->width() - window->width()) / 2, o->y() + (o->height() - window->height()) / 2);
    return true;
}

bool PlaceAtBoardCorner(QWidget* window)
{
    platform::Form* board = platform::Forms::find(BoardName);
    if (!window || !board || !board->isLoaded()) return false;
    window->move(board->position());
    return true;
}

QIcon BoardIcon()
{
    platform::Form* board = platform::Forms::find(BoardName);
    return board && board->isLoaded() ? board->icon() : QIcon();
}

QPixmap SkinPicture(const QString& name)
{
    if (StartUp::g_SkinFolder.isEmpty() || name.isEmpty()) return QPixmap();
    const QString file = platform::JoinPath(StartUp::g_SkinFolder, name);
    if (!lib_File::FileExists(file)) return QPixmap();
    // A file that Qt cannot read as a picture also gives a null pixmap, so callers' isNull() tests
    // cover both a missing and an unreadable file.
    return QPixmap(file);
}

QPixmap PlainBackdrop(const QSize& size, int closeLabelX)
{
    QPixmap pm(size);
    pm.fill(QColor(243, 241, 236));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRect(0, 0, size.width(), 58), QColor(45, 36, 29));
    p.setPen(QPen(QColor(255, 255, 255), 3));
    // lblTerminate is 60 wide and starts at closeLabelX, so adding 30 centres the cross under it:
    // with closeLabelX 500 the arms run from 519 to 541. Change the two together.
    const QPoint c(closeLabelX + 30, 27);
    p.drawLine(c + QPoint(-11, -11), c + QPoint(11, 11));
    p.drawLine(c + QPoint(-11, 11), c + QPoint(11, -11));
    return pm;
}

QString ActivationLine(const QString& formName, bool first)
{
    return QStringLiteral("  [") + formName + QStringLiteral("→") + QStringLiteral("Form_Activate") +
           (first ? QStringLiteral("] Enter") : QStringLiteral("] Quit"));
}

} // namespace server_form

ServerForm::ServerForm(const QString& name, const server_form::Frame& frame) : Form(name), m_frame(frame) {}

void ServerForm::createControls(platform::FormWindow* w)
{
    w->resize(m_frame.size);
    // The window's own controls come first because Qt stacks later siblings on top; the title,
    // close label, wait panel and shadow thus lie above them. The window is already sized, so they
    // can be laid out by it.
    createOwnControls(w);

    lblTitle = new QLabel(QStringLiteral("???"), w);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(13, 11, m_frame.titleWidth, 36);
    lblTitle->setFont(titleFont());
    lblTitle->setAttribute(Qt::WA_TranslucentBackground);

    lblTerminate = new platform::ClickLabel(w);
    lblTerminate->setObjectName(QStringLiteral("lblTerminate"));
    lblTerminate->setGeometry(m_frame.closeLabelX, 0, 60, 55);
    lblTerminate->setCursor(Qt::PointingHandCursor);
    // Exceptions are stopped here because they must not travel through Qt's signal delivery.
    QObject::connect(lblTerminate, &platform::ClickLabel::clicked, this, [this] {
        try { lblTerminate_Click(); } catch (...) {}
    });

    picWait = new platform::Panel(w);
    picWait->setObjectName(QStringLiteral("picWait"));
    picWait->resize(100, 100);
    picWait->setBackColor(QColor(255, 255, 255));
    picWait->setBorder(QColor(176, 176, 176), 1);
    imgWait = new QLabel(picWait);
    imgWait->setObjectName(QStringLiteral("imgWait"));
    imgWait->setGeometry(16, 16, 64, 64);
    imgWait->setAlignment(Qt::AlignCenter);
    imgWait->setScaledContents(true);
    picWait->hide();

    picShadow = new QLabel(w);
    picShadow->setObjectName(QStringLiteral("picShadow"));
    picShadow->setGeometry(QRect(QPoint(0, 0), m_frame.size));
    picShadow->hide();
}

void ServerForm::controlsDestroyed()
{
    // Ends this opening: Alive tokens turn false and the functions from ReadGone turn true, even
    // if the form is loaded again later.
    ++m_generation;
    // Reads still waiting are forgotten here. Their Reading objects see the new generation and
    // skip their own decrement, which would otherwise take the count to -1 or spoil that of the
    // next opening.
    m_reading = 0;
    lblTitle = nullptr;
    lblTerminate = nullptr;
    picWait = nullptr;
    imgWait = nullptr;
    picShadow = nullptr;
    ownControlsDestroyed();
}

// When the window to sit over is not loaded, the helpers move nothing and the window stays where
// it was.
void ServerForm::PlaceWindow()
{
    // The board and the window under this one are found by their names, not by their classes: the
    // windows that sit over them may live below them.
    if (m_frame.centreOn.isEmpty()) server_form::PlaceAtBoardCorner(window());
    else server_form::CentreOver(window(), m_frame.centreOn);
}

void ServerForm::LoadPlacement()
{
    // The size is fixed before placing, since centring reads the window's width and height.
    window()->setFixedSize(m_frame.size);
    PlaceWindow();
}

void ServerForm::LoadBackdrop()
{
    platform::FormWindow* w = window();
    const QPixmap skin = server_form::SkinPicture(m_frame.skin);
    w->setSkin(skin.isNull() ? server_form::PlainBackdrop(w->size(), m_frame.closeLabelX) : skin);
    // The plain backdrop's title strip is dark: the title reads in white on it.
    lblTitle->setStyleSheet(skin.isNull() ? QStringLiteral("color:#ffffff") : QString());
}

void ServerForm::LoadWaitPicture()
{
    platform::FormWindow* w = window();
    const QPixmap wait = server_form::SkinPicture(QStringLiteral("0106.gif"));
    imgWait->setPixmap(wait.isNull() ? lib_misc::PlainWaitPicture() : wait);
    // In an 800 pixel wide window the 100 pixel panel goes to x 350.
    picWait->move((w->width() - picWait->width()) / 2, (w->height() - picWait->height()) / 2);
    picWait->hide();
}

void ServerForm::LoadShadow()
{
    picShadow->setGeometry(0, 0, window()->width(), window()->height());
    picShadow->hide();
}

// Placement comes first because the backdrop, wait picture and shadow take their measures from the
// window's size.
void ServerForm::Form_Load()
{
    ErrorScope eh(formName(), QStringLiteral("Form_Load"));
    eh.on(1, [&] { LoadPlacement(); });
    eh.on(2, [&] { LoadBackdrop(); });
    eh.on(3, [&] { Load_OwnPanels(); });
    eh.on(4, [&] { LoadWaitPicture(); });
    eh.on(5, [&] { LoadShadow(); });
}

void ServerForm::Form_Activate()
{
    Alive alive(*this);
    QCoreApplication::processEvents();
    // Processing events may have closed the window, and then there is nothing left to load or log.
    if (!alive) return;
    if (window()) window()->update();
    if (!m_FirstActivated) {
        lib_misc::WriteLog(server_form::ActivationLine(formName(), false));
        return;
    }
    lib_misc::WriteLog(server_form::ActivationLine(formName(), true));
    // Cleared before the load starts: ShowWait processes events, and an activation arriving then
    // must take the "Quit" path rather than start a second load.
    m_FirstActivated = false;
    Busy busy(*this);
    m_noAnswerSaid = false;
    ShowWait();
    // A failed load is swallowed so that the wait picture is still taken down, provided the window
    // has not closed during it.
    try { LoadOnFirstActivation(); } catch (...) {}
    if (alive) HideWait();
}

void ServerForm::ShowWait()
{
    if (!m_frame.waitPicture || !picWait) return;
    picWait->raise();
    picWait->show();
    // Lets the picture paint before the request holds things up. Other events run here too,
    // including a close, so a caller needs an Alive token taken before the call.
    QCoreApplication::processEvents();
}

void ServerForm::HideWait()
{
    if (picWait) picWait->hide();
}

void ServerForm::lblTerminate_Click() { Close(); }

QString ServerForm::logLabel(const QString& logName)
{
    // A log name that carries its own parentheses ("Command6(1)") is written as it is.
    return logName.endsWith(QLatin1Char(')')) ? logName : logName + QStringLiteral("()");
}

// Writes the label as given; the "()" is added by exchange, so code calling this directly passes a
// finished label.
QString ServerForm::Post(const QString& logName, const QString& path, const Params& params,
                         const std::function<bool()>& gone)
{
    return PostLogged(logName, path, params, gone);
}

// Call it while a Reading exists, otherwise the function returned is empty and the wait cannot be
// ended early. One taken at generation 3 turns true when the unload makes it 4.
std::function<bool()> ServerForm::ReadGone() const
{
    if (m_reading <= 0) return {};
    // The form outlives its openings; the pointer only guards a test that drops every form.
    return [form = QPointer<const ServerForm>(this), gen = m_generation] { return !form || form->m_generation != gen; };
}

// The window is tested twice, as both showing the picture and waiting for the reply can see it
// closed; in the first case the request is never sent. On return the wait picture is still up, and
// hiding it is left to the caller.
std::optional<QString> ServerForm::exchange(const QString& logName, const std::function<QString(const QString&)>& post)
{
    Alive alive(*this);
    ShowWait();
    if (!alive) return std::nullopt;
    const QString reply = post(logLabel(logName));
    if (!alive) return std::nullopt;
    return reply;
}

std::optional<QString> ServerForm::ServerOperation(const QString& logName, const QString& path, const Params& params)
{
    return exchange(logName, [&](const QString& label) { return Post(label, path, params); });
}

// A complete but empty reply gives {"", true} and a time-out {"", false}. The lambda runs inside
// exchange, before answered is read, so capturing it by reference holds.
std::optional<ServerForm::Answer> ServerForm::ServerQuery(const QString& logName, const QString& path,
                                                         const Params& params)
{
    bool answered = false;
    const std::optional<QString> reply = exchange(logName, [&](const QString& label) {
        const std::optional<QString> a = PostLoggedAnswer(label, path, params);
        answered = a.has_value();
        return a.value_or(QString());
    });
    if (!reply) return std::nullopt;
    return Answer{*reply, answered};
}

std::optional<QString> ServerForm::PostBlocking(const QString& logName, const QString& path, const Params& params)
{
    // The test for an empty name uses logName and not label, because logLabel has already turned
    // "" into "()".
    return exchange(logName, [&](const QString& label) {
        // Without a log name the request writes no request and reply lines (the cash receipt).
        if (logName.isEmpty())
            return lib_misc::GetWinHttpOnce(StartUp::g_BaseUrl + path, RequestEnvelope(params)).value_or(QString());
        return PostLoggedOnce(label, path, params);
    });
}

void ServerForm::NoAnswer()
{
    if (m_noAnswerSaid) return;
    // Set before the box opens, so another failed request of the same click or opening stays
    // silent. Act and the first activation clear it.
    m_noAnswerSaid = true;
    platform::MsgBox(server_form::NoAnswerText);
}

// Unlike NoAnswer this keeps no flag: each uncertain payment is reported.
void ServerForm::UnknownResult(const QString& check)
{
    platform::MsgBox(QStringLiteral("결과를 확인할 수 없습니다.") + QStringLiteral("\r\n") + check);
}

void ServerForm::Act(const QString& procedure, const std::function<void()>& action)
{
    // A click during a request is dropped, not queued. Busy is then held until the action returns,
    // so clicks delivered while the action processes events are dropped as well.
    if (requestInFlight() || !isLoaded()) return;
    Busy busy(*this);
    m_noAnswerSaid = false;
    Guarded(formName(), procedure, action);
}

bool ServerForm::ShowShadow()
{
    Alive alive(*this);
    if (!picShadow) return false;
    picShadow->show();
    picShadow->raise();
    QCoreApplication::processEvents();
    // The events just processed may have unloaded the window, or unloaded and loaded it again; the
    // token catches both, where a null test alone would miss the second.
    if (!alive || !picShadow) return false;
    lib_Transparent::DimBackground(picShadow, 0);
    return bool(alive);
}

void ServerForm::HideShadow()
{
    if (picShadow) picShadow->hide();
}

void ServerForm::ShowOverShadow(platform::Form& child, const std::function<void()>& setup)
{
    Alive alive(*this);
    // With the window gone, setup is not run and the child is not shown.
    if (!ShowShadow()) return;
    if (setup) setup();
    platform::showModal(child);
    // The modal call returns only after the child has closed; this window may have been unloaded
    // by then, so the shadow is hidden only in the same opening.
    if (alive) HideShadow();
}
