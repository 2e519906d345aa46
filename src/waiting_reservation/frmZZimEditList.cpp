/*
 * Turns the tagged history text held in the hidden EditCaption label into the rows of a
 * five-column list. Form_Load sizes, places and skins the window and sets up empty columns; the
 * rows come with the first Form_Activate that finds m_FirstActivated set. That flag starts false
 * and is cleared here after use, so whoever opens the window has to set it and fill EditCaption
 * before that activation. ReadEditHistory does the parsing without touching a control, and reports
 * missing elements through a counter that the loader turns into one error after the rows are in
 * place.
 */
#include "waiting_reservation/frmZZimEditList.h"
#include "core/ErrorScope.h"
#include "core/Log.h"
#include "core/ServerForm.h"
#include "core/StartUp.h"
#include "core/WindowUtils.h"
#include "core/lib_File.h"
#include "platform/ClickLabel.h"
#include "platform/Fonts.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"
#include <QCoreApplication>
#include <QLabel>
#include <optional>

namespace zzim_detail {

namespace {
// Gives the text between the first opening tag and the first closing tag after it. An element
// present but empty gives "", while a missing or unclosed one gives nullopt, which lets the caller
// count the second kind alone. In "<old>2</old>" the tag is found at 0, the content starts at 5
// and ends at 6, so the result is "2".
std::optional<QString> Element(const QString& block, const QString& tag)
{
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const qsizetype at = block.indexOf(open);
    if (at < 0) return std::nullopt;
    const qsizetype from = at + open.size();
    // Searched from the content's start, so a stray closing tag earlier in the block cannot give a
    // negative length.
    const qsizetype end = block.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'), from);
    if (end < 0) return std::nullopt;
    return block.mid(from, end - from);
}
} // namespace

std::vector<EditHistoryRow> ReadEditHistory(const QString& text, int* missing)
{
    static const QString open = QStringLiteral("<checkedit>");
    static const QString close = QStringLiteral("</checkedit>");
    std::vector<EditHistoryRow> rows;
    // Reset before parsing, so a text without blocks reports 0 rather than the caller's old value.
    if (missing) *missing = 0;
    const QStringList pieces = text.split(open);
    // Piece 0 is what stands before the first opening tag, so it is skipped.
    // "a<checkedit>b</checkedit>c<checkedit>d" splits into "a", "b</checkedit>c" and "d", and
    // gives the blocks "b" and "d".
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString& piece = pieces[i];
        const qsizetype end = piece.indexOf(close);
        const QString block = end < 0 ? piece : piece.left(end);
        EditHistoryRow r;
        int lacking = 0;
        // A missing element leaves the row's member at its initial empty string, so the row still
        // has five cells and the columns stay aligned.
        auto take = [&](const char* tag, QString& into) {
            const std::optional<QString> v = Element(block, QString::fromUtf8(tag));
            if (v) into = *v;
            else ++lacking;
        };
        take("regdate", r.regdate);
        take("check", r.check);
        take("old", r.old);
        take("new", r.now);
        take("order", r.order);
        // Summed over the blocks: one lacking one element and another lacking two report 3.
        if (missing) *missing += lacking;
        rows.push_back(r);
    }
    return rows;
}

} // namespace zzim_detail

namespace {
constexpr int kWidth = 850;
constexpr int kHeight = 450;
} // namespace

frmZZimEditList::frmZZimEditList() : Form(QStringLiteral("frmZZimEditList")) {}

void frmZZimEditList::createControls(platform::FormWindow* w)
{
    w->setWindowTitle(QStringLiteral("수정내역"));
    // The window is not moved by a press on its free area, unlike most windows.
    w->setDraggable(false);
    // Without its skin picture the window shows a plain light page; the list keeps its own white
    // face and its headings their own colour (a style sheet here would repaint both).
    QPalette page = w->palette();
    page.setColor(QPalette::Window, QColor(243, 241, 236));
    w->setPalette(page);
    w->setAutoFillBackground(true);
    lblTitle = new QLabel(QStringLiteral("예약 수정 내역"), w);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(13, 11, 410, 36);
    lblTitle->setFont(platform::WindowFont(QStringLiteral("여기어때 잘난체"), 18, true));
    lblTerminate = new platform::ClickLabel(w);
    lblTerminate->setObjectName(QStringLiteral("lblTerminate"));
    lblTerminate->setGeometry(790, 0, 60, 55);
    lblTerminate->setAlignment(Qt::AlignCenter);
    QObject::connect(lblTerminate, &platform::ClickLabel::clicked, this, [this] { lblTerminate_Click(); });
    B1 = new platform::Panel(w);
    B1->setObjectName(QStringLiteral("B1"));
    B1->setBackColor(QColor());
    B1->setBorder(QColor(176, 176, 176), 2);
    L1 = new platform::ListView(w);
    L1->setObjectName(QStringLiteral("L1"));
    L1->setGeometry(35, 75, 777, 345);
    // The frame starts one pixel outside the list at the left and top and ends two pixels outside
    // it at the right and bottom. It is made before L1, so the list lies above it and leaves just
    // that rim visible. Moving or resizing L1 has to come before this line.
    B1->setGeometry(L1->x() - 1, L1->y() - 1, L1->width() + 3, L1->height() + 3);
    // Serves as storage: the loader reads the history back from its text.
    EditCaption = new QLabel(w);
    EditCaption->setObjectName(QStringLiteral("EditCaption"));
    EditCaption->hide();
}

void frmZZimEditList::Form_Load()
{
    ErrorScope eh(formName(), QStringLiteral("Form_Load"));
    platform::FormWindow* w = window();
    eh.on(1, [&] { w->setFixedSize(kWidth, kHeight); });
    eh.on(2, [&] { server_form::CentreOver(w, QStringLiteral("frmZZimLoading")); });
    eh.on(3, [&] {
        const QString skin = platform::JoinPath(StartUp::g_SkinFolder, QStringLiteral("0408.gif"));
        // Without a skin folder or the file, the picture stays null and the plain page is kept.
        const QImage picture =
            !StartUp::g_SkinFolder.isEmpty() && lib_File::FileExists(skin) ? platform::DecodePicture(skin) : QImage();
        if (!picture.isNull()) {
            w->setSkin(QPixmap::fromImage(picture));
        } else {
            // createControls gives this label no text, so without a skin nothing would mark where
            // to click to close.
            lblTerminate->setFont(platform::WindowFont(QStringLiteral("맑은 고딕"), 20.25, true));
            lblTerminate->setText(QStringLiteral("✕"));
        }
    });
    eh.on(4, [&] {
        using A = platform::ListView::Align;
        // Cleared first, so that loading the form again does not add a second set of columns.
        // Their order has to match the cells that Load_수정내역 builds, and their widths add up to 755
        // of the list's 777 pixels.
        L1->clearColumns();
        L1->addColumn(QStringLiteral("수정일자"), 190, A::Left);
        L1->addColumn(QStringLiteral("Type"), 65, A::Left);
        L1->addColumn(QStringLiteral("Old"), 220, A::Left);
        L1->addColumn(QStringLiteral("New"), 220, A::Left);
        L1->addColumn(QStringLiteral("수정인"), 60, A::Left);
        L1->setBorder(false);
        L1->setFont(platform::WindowFont(QStringLiteral("맑은 고딕"), 10));
        QPalette white = L1->palette();
        white.setColor(QPalette::Base, QColor(255, 255, 255));
        L1->setPalette(white);
    });
    eh.on(5, [&] {
        if (!lib_ListView::SubclassListView(L1)) throw RunError(91, QStringLiteral("Object variable not set"));
    });
}

void frmZZimEditList::Form_Activate()
{
    // Pending events may close the window, which is why isLoaded is asked before the window or its
    // controls are used.
    QCoreApplication::processEvents();
    if (!isLoaded()) return;
    window()->update();
    // Logged before the flag is cleared, so the line still tells a first activation from a later
    // one.
    lib_misc::WriteLog(server_form::ActivationLine(formName(), m_FirstActivated));
    if (!m_FirstActivated) return;
    // Cleared before loading, so another activation during the load does not start a second one.
    m_FirstActivated = false;
    Load_수정내역();
}

// Returns true on each path, even when there are no controls to fill, so the result does not tell
// whether rows were shown.
bool frmZZimEditList::Load_수정내역()
{
    if (!L1 || !EditCaption) return true;
    ErrorScope eh(formName(), QStringLiteral("Load_수정내역"));
    // Kept outside the steps because step 1 counts into it and step 3 reads it.
    int missing = 0;
    eh.on(1, [&] {
        L1->clearRows();
        QList<QStringList> cells;
        for (const auto& r : zzim_detail::ReadEditHistory(EditCaption->text(), &missing))
            cells.push_back({r.regdate, r.check, r.old, r.now, r.order});
        L1->addRowsCells(cells);
    });
    // A change the server wrote without one of its parts: shown with that cell empty, told once.
    eh.on(3, [&] {
        if (missing > 0) throw RunError(5, QStringLiteral("Invalid procedure call or argument"));
    });
    return true;
}

// The form object can outlive its controls; the null pointers are what Load_수정내역 tests before it
// touches the list.
void frmZZimEditList::controlsDestroyed()
{
    lblTitle = nullptr;
    lblTerminate = nullptr;
    L1 = nullptr;
    B1 = nullptr;
    EditCaption = nullptr;
}
