/*
 * Shapes and paints windows: a mask with rounded corners, a ring of dots, a darkened copy of the
 * window behind a label, and coloured list headings. The heading functions keep no record of their
 * own; installing, testing and removing all look for the style object among the header's children,
 * so that parent link must stay in place. Everything here works on widgets and pixmaps and belongs
 * on the GUI thread.
 */
#include "core/WindowUtils.h"
#include "core/ErrorScope.h"
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QTreeView>
#include <algorithm>
#include <cmath>

namespace lib_misc {

QRegion RoundedRegion(int width, int height, int cornerSize)
{
    if (width <= 0 || height <= 0) return QRegion();
    // The corner can't exceed either side, or the ellipses would leave the rectangle: a 10 x 40
    // window asked for 20 gets 10. Zero, one and negative sizes give a plain rectangle.
    const int d = std::min({cornerSize, width, height});
    if (d <= 1) return QRegion(0, 0, width, height);
    const int half = d / 2;
    // Two crossing bands leave only the corners open. For 100 x 60 with d = 20 they are 80 x 60
    // from x = 10 and 100 x 40 from y = 10, and four circles of 20 fill the rest.
    QRegion r(half, 0, width - 2 * half, height);
    r += QRegion(0, half, width, height - 2 * half);
    r += QRegion(QRect(0, 0, d, d), QRegion::Ellipse);
    r += QRegion(QRect(width - d, 0, d, d), QRegion::Ellipse);
    r += QRegion(QRect(0, height - d, d, d), QRegion::Ellipse);
    r += QRegion(QRect(width - d, height - d, d, d), QRegion::Ellipse);
    return r;
}

void FormRound(QWidget* window, double cornerSize)
{
    ErrorScope eh(QStringLiteral("lib_misc"), QStringLiteral("FormRound"));
    eh.on(1, [&] {
        if (!window) throw RunError(91, QStringLiteral("Object variable or With block variable not set"));
        // The bound keeps the rounded value within int.
        if (!std::isfinite(cornerSize) || std::fabs(cornerSize) > 1e9) throw RunError(6, QStringLiteral("Overflow"));
        const int r = int(std::lround(cornerSize));
        // The mask is made for the present size and does not follow a later resize; call FormRound
        // again after one.
        window->setMask(RoundedRegion(window->width(), window->height(), r));
    });
}

QPixmap PlainWaitPicture()
{
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // Eight dots, 45 degrees apart, whose opacity climbs from 70 to 231, so the ring seems to fade
    // along its turn.
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979 / 4;
        p.setBrush(QColor(232, 90, 48, 70 + i * 23));
        p.drawEllipse(QPointF(32 + 22 * std::cos(a), 32 + 22 * std::sin(a)), 6, 6);
    }
    return pm;
}

} // namespace lib_misc

namespace lib_Transparent {

// The result is always opaque. Pixel 0xC86432 under the mask 0x808080 becomes 0x800000, since only
// the top bit of each channel can survive.
QRgb DimPixel(QRgb pixel, QRgb colour) { return 0xFF000000u | (pixel & colour & 0x00FFFFFFu); }

void DimBackground(QLabel* box, QRgb colour)
{
    if (!box) return;
    const QRgb mask = (colour & 0x00FFFFFFu) == 0 ? DefaultDimColour : (colour & 0x00FFFFFFu);
    try {
        box->hide();
        // Lets the window repaint the area the box covered.
        QCoreApplication::processEvents();
        // Only this program's own window is copied, never whatever else is on the screen.
        QWidget* win = box->window();
        const QRect inner = box->contentsRect();
        // A box that is itself the window has nothing beneath it to copy.
        if (win && win != box && !inner.isEmpty()) {
            const QPixmap snap = win->grab(QRect(box->mapTo(win, inner.topLeft()), inner.size()));
            // RGB32 guarantees four bytes per pixel, which the QRgb access to each line relies on.
            QImage img = snap.toImage().convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < img.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
                for (int x = 0; x < img.width(); ++x) line[x] = DimPixel(line[x], mask);
            }
            // On a screen of ratio 2 the snapshot of a 100-wide box is 200 pixels wide; the ratio
            // makes it display at 100 again.
            img.setDevicePixelRatio(snap.devicePixelRatio());
            box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            box->setPixmap(QPixmap::fromImage(img));
        }
    } catch (...) {
    }
    box->show();
}

} // namespace lib_Transparent

namespace lib_ListView {

ListViewSubclassProc::ListViewSubclassProc() : QProxyStyle() {}

void ListViewSubclassProc::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    // Only the section's background and border are replaced; the heading's text is a separate
    // element and still goes to the base style.
    if (element == CE_HeaderSection && option && painter) {
        const QRect r = option->rect;
        painter->save();
        painter->fillRect(r, HeadingColour());
        painter->setPen(HeadingColour().darker(118));
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

namespace {
ListViewSubclassProc* installed(const QTreeView* list)
{
    if (!list || !list->header()) return nullptr;
    return list->header()->findChild<ListViewSubclassProc*>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

bool SubclassListView(QTreeView* list)
{
    if (!list || !list->header()) return false;
    if (installed(list)) return true;
    auto* proc = new ListViewSubclassProc();
    // Owned by the header: it goes when the list is destroyed.
    proc->setParent(list->header());
    list->header()->setStyle(proc);
    // The sections are painted on the header's viewport, so that needs its own repaint.
    list->header()->viewport()->update();
    list->header()->update();
    return true;
}

bool UnsubclassListView(QTreeView* list)
{
    ListViewSubclassProc* proc = installed(list);
    if (!proc) return false;
    // The header must let go of the style before it is deleted, or it would keep a dangling
    // pointer. Null returns it to the application's style, and the deletion removes the child that
    // installed() looks for.
    list->header()->setStyle(nullptr);
    delete proc;
    list->header()->update();
    return true;
}

bool IsSubclassed(const QTreeView* list) { return installed(list) != nullptr; }

} // namespace lib_ListView
