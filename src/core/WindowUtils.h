#pragma once
// The look of the borderless windows: rounded corners, a dimmed backdrop behind a child window,
// and the colour of list headings.
#include <QColor>
#include <QPixmap>
#include <QProxyStyle>
#include <QRegion>
#include <QRgb>

class QLabel;
class QTreeView;
class QWidget;

namespace lib_misc {

// Cuts the window to its rectangle with rounded corners; cornerSize is the width and height of
// the ellipse that shapes each corner, in pixels (taken to the nearest whole number).
void FormRound(QWidget* window, double cornerSize);
// The shape FormRound gives a window of width × height pixels.
QRegion RoundedRegion(int width, int height, int cornerSize);
// The 64 x 64 wait picture of a window whose skin folder has none: a ring of dots.
QPixmap PlainWaitPicture();

} // namespace lib_misc

namespace lib_Transparent {

// The mask colour used when none (or 0) is given.
constexpr QRgb DefaultDimColour = 0x808080;

// Fills the picture box with a snapshot of what this program's own window shows under it, every
// pixel ANDed with the colour (0xRRGGBB; 0 = the default grey). The box is hidden while the
// snapshot is taken and shown again at the end in any case.
void DimBackground(QLabel* box, QRgb colour = 0);
// The colour a pixel gets: the bitwise AND of each channel with the mask's.
QRgb DimPixel(QRgb pixel, QRgb colour);

} // namespace lib_Transparent

namespace lib_ListView {

// The text background of every column heading of a subclassed list.
inline QColor HeadingColour() { return QColor(238, 243, 253); }

// Draws the headings of the list it is installed on in the heading colour.
class ListViewSubclassProc : public QProxyStyle {
    Q_OBJECT
public:
    ListViewSubclassProc();
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Installs the heading colour on the list; it goes with the list's header when the list is
// destroyed. Returns false when there is no list. Installing twice keeps one.
bool SubclassListView(QTreeView* list);
// Removes it again; false when it was not installed.
bool UnsubclassListView(QTreeView* list);
// Whether the list's headings are currently drawn in the heading colour.
bool IsSubclassed(const QTreeView* list);

} // namespace lib_ListView
