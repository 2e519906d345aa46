/*
 * Builds and runs the common part of the phrase windows: frame, list box, buttons, placement,
 * loading and the confirmed choice of a row. createFrame makes the controls, and loadStep then
 * sizes, places and skins the window before it fills the list for m_Caller. The control pointers
 * double as the sign that the window is still loaded: controlsDestroyed sets them to null, and
 * code that may have let events run checks L1 again before using it. The free functions reach
 * other windows and their text boxes by name alone.
 */
#include "takeout_delivery/PhraseWindow.h"
#include "core/ErrorScope.h"
#include "core/StartUp.h"
#include "core/lib_File.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/PanelButton.h"
#include "platform/Pictures.h"
#include "takeout_delivery/PhraseList.h"
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace phrases {

namespace {

const QString kFace = QStringLiteral("Mapo당인리발전소");
const QColor kBack(238, 240, 244);
const QColor kPressed(192, 192, 192);
const QColor kRaised(231, 231, 231);
constexpr int kWidth = 670;
constexpr int kHeight = 710;

} // namespace

QString DetailWindowName(const QString& channelWord)
{
    if (channelWord == QStringLiteral("포장")) return QStringLiteral("frmTOLoading");
    if (channelWord == QStringLiteral("웨이팅")) return QStringLiteral("frmWaitLoading");
    if (channelWord == QStringLiteral("배달")) return QStringLiteral("frmDeliveryLoading");
    if (channelWord == QStringLiteral("예약")) return QStringLiteral("frmZZimLoading");
    return QString();
}

QWidget* LoadedFormWindow(const QString& formName)
{
    // A form that is found but not visible also gives nullptr, so callers neither centre over nor
    // take an icon from a window that is off screen.
    platform::Form* f = formName.isEmpty() ? nullptr : platform::Forms::find(formName);
    return f && f->isVisible() ? f->window() : nullptr;
}

bool SetBoxText(QWidget* window, const QString& boxName, const QString& text)
{
    if (!window) return false;
    // findChild searches nested children too. When it finds nothing, each qobject_cast below gives
    // null and the function falls through to false.
    QWidget* box = window->findChild<QWidget*>(boxName);
    if (auto* e = qobject_cast<QLineEdit*>(box)) {
        e->setText(text);
        return true;
    }
    if (auto* e = qobject_cast<QPlainTextEdit*>(box)) {
        e->setPlainText(text);
        return true;
    }
    if (auto* e = qobject_cast<QTextEdit*>(box)) {
        // setPlainText keeps a phrase that contains markup literal; QTextEdit's setText could take
        // it for rich text.
        e->setPlainText(text);
        return true;
    }
    return false;
}

QString BoxText(QWidget* window, const QString& boxName)
{
    QWidget* box = window ? window->findChild<QWidget*>(boxName) : nullptr;
    if (auto* e = qobject_cast<QLineEdit*>(box)) return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(box)) return e->toPlainText();
    if (auto* e = qobject_cast<QTextEdit*>(box)) return e->toPlainText();
    return QString();
}

PhraseWindow::PhraseWindow(const QString& formName, const QString& title)
    : platform::Form(formName), m_title(title)
{
}

void PhraseWindow::setCaption(const QString& caption)
{
    // The caption is kept even when no window exists yet; createFrame applies it once there is
    // one.
    m_caption = caption;
    if (window()) window()->setWindowTitle(caption);
}

void PhraseWindow::createFrame(platform::FormWindow* w, const QRect& listGeometry)
{
    w->setWindowTitle(m_caption);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kBack);
    w->setPalette(pal);
    w->setFont(platform::WindowFont(kFace, 9));

    lblTitle = new QLabel(m_title, w);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(13, 15, 191, 36);
    lblTitle->setFont(platform::WindowFont(kFace, 20.25, true));

    lblTerminate = new platform::ClickLabel(w);
    lblTerminate->setObjectName(QStringLiteral("lblTerminate"));
    lblTerminate->setGeometry(610, 0, 60, 55);
    lblTerminate->setCursor(Qt::PointingHandCursor);
    lblTerminate->setAlignment(Qt::AlignCenter);
    // The handler swallows exceptions because Qt does not support one leaving a slot and passing
    // through its event loop.
    QObject::connect(lblTerminate, &platform::ClickLabel::clicked, this, [this] {
        try { lblTerminate_Click(); } catch (...) {}
    });

    L1 = new QListWidget(w);
    L1->setObjectName(QStringLiteral("L1"));
    L1->setGeometry(listGeometry);
    L1->setFont(platform::WindowFont(kFace, 15.75));
    L1->setSelectionMode(QAbstractItemView::SingleSelection);
    L1->setSortingEnabled(false);
    L1->setWordWrap(false);
    QPalette lp = L1->palette();
    lp.setColor(QPalette::Base, Qt::white);
    L1->setPalette(lp);
}

platform::PanelButton* PhraseWindow::makeButton(QWidget* parent, int index, const QString& caption,
                                                const QRect& geometry, double points)
{
    auto* b = new platform::PanelButton(parent);
    // The index becomes part of the object name, so index 2 gives "CMD(2)", and the button can be
    // found by that name.
    b->setObjectName(QStringLiteral("CMD(%1)").arg(index));
    b->setCaption(caption);
    b->setGeometry(geometry);
    b->setFont(platform::WindowFont(kFace, points));
    b->setBackColor(kRaised);
    QObject::connect(b, &platform::PanelButton::mouseDown, this, [this, b] {
        try { CMD_MouseDown(b); } catch (...) {}
    });
    QObject::connect(b, &platform::PanelButton::mouseUp, this, [this, b] {
        try { CMD_MouseUp(b); } catch (...) {}
    });
    return b;
}

void PhraseWindow::loadStep()
{
    ErrorScope eh(formName(), QStringLiteral("Form_Load"));
    platform::FormWindow* w = window();
    eh.on(1, [&] {
        if (QWidget* board = LoadedFormWindow(QStringLiteral("frmMain"))) w->setWindowIcon(board->windowIcon());
    });
    eh.on(2, [&] { w->setFixedSize(kWidth, kHeight); });
    eh.on(3, [&] {
        // Centres with the fixed size: an opener at x 100 that is 1000 wide gives 100 + (1000 -
        // 670) / 2 = 265. An opener narrower than 670 puts the left edge outside it. With no
        // visible opener the window is not moved.
        if (QWidget* opener = LoadedFormWindow(DetailWindowName(m_Caller)))
            w->move(opener->x() + (opener->width() - kWidth) / 2, opener->y() + (opener->height() - kHeight) / 2);
    });
    eh.on(4, [&] {
        const QString skin = StartUp::g_SkinFolder + QStringLiteral("/0401.gif");
        // A missing file and a picture that does not decode both end as a null image, so one test
        // below covers both.
        const QImage picture = lib_File::FileExists(skin) ? platform::DecodePicture(skin) : QImage();
        if (!picture.isNull()) {
            w->setSkin(QPixmap::fromImage(picture));
            lblTerminate->clear();
        } else {
            // Without the artwork the close corner carries its own mark.
            lblTerminate->setFont(platform::WindowFont(kFace, 20.25, true));
            lblTerminate->setText(QStringLiteral("✕"));
        }
    });
    // The list comes last, when the window already has its size, place and look, because the
    // request can take a while and the window may close during it.
    eh.on(5, [&] { Load_상용구(); });
}

bool PhraseWindow::Load_상용구()
{
    if (!L1) return true;
    // Held until the function returns, so confirmedRow, which tests busy(), declines while the
    // request runs.
    Busy busy(*this);
    L1->clear();
    const std::optional<QStringList> list = LoadPhraseList(formName(), m_Caller);
    // The window may have been closed while the request waited.
    if (!L1) return true;
    // The flag tells a load without an answer from an empty list, since L1 is empty after both. If
    // the window closed during the request, the flag keeps its earlier value.
    m_loadFailed = !list.has_value();
    if (list) L1->addItems(*list);
    return true;
}

void PhraseWindow::lblTerminate_Click() { Close(); }

void PhraseWindow::CMD_MouseDown(platform::PanelButton* button)
{
    // A disabled button keeps its colour, so it does not look as if it reacts to the press.
    if (button && button->enabledFlag()) button->setBackColor(kPressed);
}

void PhraseWindow::CMD_MouseUp(platform::PanelButton* button)
{
    if (button && button->enabledFlag()) button->setBackColor(kRaised);
}

void PhraseWindow::Form_Activate()
{
    if (window()) window()->update();
}

void PhraseWindow::controlsDestroyed()
{
    // These must become null with the controls: selectedRow, Load_상용구 and confirmedRow test L1 to
    // learn whether the list still exists.
    lblTitle = nullptr;
    lblTerminate = nullptr;
    L1 = nullptr;
}

int PhraseWindow::selectedRow() const
{
    if (!L1) return -1;
    // Asks for the selection and not the current row, because a list widget can have a current
    // item that is not selected.
    const QList<QListWidgetItem*> sel = L1->selectedItems();
    return sel.isEmpty() ? -1 : L1->row(sel.first());
}

int PhraseWindow::confirmedRow(const QString& question, bool yesDrops)
{
    if (busy() || !L1) return -1;
    // The row is held as an index, not as an item pointer, because items may be deleted while the
    // question is open. If row 4 was chosen from five and one row has gone, the later check finds
    // 4 >= 4 and gives -1.
    const int row = selectedRow();
    if (row < 0) return -1;
    const int answer = yesDrops ? platform::AskDefaultNo(question, platform::MsgIcon::None)
                                : platform::MsgBox(question, platform::MsgButtons::YesNo);
    if (answer != platform::vbYes) return -1;
    // The box let window events run: the window may have closed or the list changed under it.
    if (!L1 || row >= L1->count()) return -1;
    return row;
}

} // namespace phrases
