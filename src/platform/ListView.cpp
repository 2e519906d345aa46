#include "platform/ListView.h"
#include "platform/ShownText.h"
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace platform {
namespace {

// Gives every row the list's fixed height, whatever its text or font.
// (and shows a long value cut short, see ShownText.h).
class RowHeightDelegate : public ShownTextDelegate {
public:
    RowHeightDelegate(ListView* list) : ShownTextDelegate(list), m_list(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = ShownTextDelegate::sizeHint(option, index);
        if (m_list->rowHeight() > 0) s.setHeight(m_list->rowHeight());
        return s;
    }
private:
    ListView* m_list;
};

Qt::Alignment toQt(ListView::Align a)
{
    switch (a) {
    case ListView::Align::Right: return Qt::AlignRight;
    case ListView::Align::Center: return Qt::AlignHCenter;
    case ListView::Align::Left: break;
    }
    return Qt::AlignLeft;
}

} // namespace

ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    setColumnCount(0);
    setItemDelegate(new RowHeightDelegate(this));
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    header()->setSectionsMovable(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

int ListView::addColumn(const QString& heading, int width, Align align)
{
    const int col = columnCount();
    // The first column of a report list always sits on the left.
    if (col == 0) align = Align::Left;
    m_align.push_back(align);
    setColumnCount(col + 1);
    QTreeWidgetItem* h = headerItem();
    h->setText(col, heading);
    h->setTextAlignment(col, toQt(align) | Qt::AlignVCenter);
    header()->setSectionResizeMode(col, QHeaderView::Interactive);
    setColumnWidthPx(col, width);
    return col;
}

void ListView::clearColumns()
{
    clear();
    m_align.clear();
    setColumnCount(0);
}

QString ListView::columnHeading(int col) const
{
    if (col < 0 || col >= columnCount()) return QString();
    return headerItem()->text(col);
}

int ListView::columnWidthPx(int col) const { return header()->sectionSize(col); }

void ListView::setColumnWidthPx(int col, int width)
{
    if (col < 0 || col >= columnCount()) return;
    header()->resizeSection(col, width < 0 ? 0 : width);
}

ListView::Align ListView::columnAlign(int col) const
{
    if (col < 0 || col >= columnCount()) return Align::Left;
    return m_align[std::size_t(col)];
}

void ListView::setBorder(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }

bool ListView::hasBorder() const { return frameShape() != QFrame::NoFrame; }

void ListView::setRowHeight(int px)
{
    m_rowHeight = px;
    // Let the view measure its rows again.
    doItemsLayout();
}

Qt::Alignment ListView::itemAlignment(int col) const { return toQt(columnAlign(col)) | Qt::AlignVCenter; }

int ListView::addRow(const QString& text)
{
    auto* item = new QTreeWidgetItem(this);
    for (int c = 0; c < columnCount(); ++c) item->setTextAlignment(c, itemAlignment(c));
    item->setText(0, text);
    return indexOfTopLevelItem(item);
}

void ListView::setCell(int row, int col, const QString& text)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item || col < 0 || col >= columnCount()) return;
    item->setText(col, text);
}

QString ListView::cell(int row, int col) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    if (!item || col < 0 || col >= columnCount()) return QString();
    return item->text(col);
}

int ListView::selectedRow() const
{
    const QTreeWidgetItem* item = currentItem();
    if (!item || !item->isSelected()) return -1;
    return indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
}

void ListView::selectRow(int row)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item) return;
    setCurrentItem(item);
    item->setSelected(true);
}

QTreeWidgetItem* ListView::makeItem(const QStringList& cells) const
{
    auto* item = new QTreeWidgetItem();
    const int n = columnCount();
    for (int c = 0; c < n; ++c) item->setTextAlignment(c, itemAlignment(c));
    for (int c = 0; c < n && c < cells.size(); ++c) item->setText(c, cells[c]);
    return item;
}

// The place of a new row with this key among sorted rows: after every row whose key is not greater.
int ListView::sortedPlace(const QString& key) const
{
    int lo = 0, hi = topLevelItemCount();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QStringView(key).compare(topLevelItem(mid)->text(m_sortCol), Qt::CaseSensitive) < 0) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

int ListView::addRowCells(const QStringList& cells)
{
    QTreeWidgetItem* item = makeItem(cells);
    if (m_sortCol >= 0) {
        const int at = sortedPlace(item->text(m_sortCol));
        insertTopLevelItem(at, item);
        return at;
    }
    addTopLevelItem(item);
    return topLevelItemCount() - 1;
}

void ListView::addRowsCells(const QList<QStringList>& rows) { addRowsCells(rows, {}); }

void ListView::addRowsCells(const QList<QStringList>& rows, const std::function<void(int, QTreeWidgetItem*)>& look)
{
    if (rows.isEmpty()) return;
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        items.append(makeItem(rows[i]));
        if (look) look(i, items.back());
    }
    if (m_sortCol >= 0 && topLevelItemCount() > 0) {
        for (QTreeWidgetItem* item : items) insertTopLevelItem(sortedPlace(item->text(m_sortCol)), item);
        return;
    }
    if (m_sortCol >= 0) {
        const int col = m_sortCol;
        std::stable_sort(items.begin(), items.end(), [col](QTreeWidgetItem* a, QTreeWidgetItem* b) {
            return QStringView(a->text(col)).compare(b->text(col), Qt::CaseSensitive) < 0;
        });
    }
    addTopLevelItems(items);
}

void ListView::setSortColumn(int col)
{
    m_sortCol = col >= 0 && col < columnCount() ? col : -1;
    if (m_sortCol < 0 || topLevelItemCount() < 2) return;
    QList<QTreeWidgetItem*> items;
    while (topLevelItemCount() > 0) items.append(takeTopLevelItem(0));
    const int c = m_sortCol;
    std::stable_sort(items.begin(), items.end(), [c](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return QStringView(a->text(c)).compare(b->text(c), Qt::CaseSensitive) < 0;
    });
    addTopLevelItems(items);
}

void ListView::setCellForeColor(int row, int col, const QColor& c)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item || col < 0 || col >= columnCount()) return;
    if (c.isValid()) item->setForeground(col, c);
    else item->setData(col, Qt::ForegroundRole, QVariant());
}

QColor ListView::cellForeColor(int row, int col) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    if (!item || col < 0 || col >= columnCount()) return QColor();
    const QVariant v = item->data(col, Qt::ForegroundRole);
    return v.isValid() ? v.value<QBrush>().color() : QColor();
}

void ListView::setCellBold(int row, int col, bool on)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item || col < 0 || col >= columnCount()) return;
    QFont f = font();
    f.setBold(on);
    item->setFont(col, f);
}

bool ListView::cellBold(int row, int col) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    if (!item || col < 0 || col >= columnCount()) return false;
    return item->font(col).bold();
}

ListView::KeepSelection::KeepSelection(ListView* list) : m_list(list)
{
    if (!list) return;
    m_scrollV = list->verticalScrollBar()->value();
    m_scrollH = list->horizontalScrollBar()->value();
    const int row = list->selectedRow();
    if (row < 0) return;
    m_picked = true;
    m_key = list->cell(row, 0);
    for (int r = 0; r < row; ++r)
        if (list->cell(r, 0) == m_key) ++m_occurrence;
}

ListView::KeepSelection::~KeepSelection()
{
    ListView* list = m_list.data();
    if (!list) return;
    if (m_picked) {
        int first = -1, same = -1, seen = 0;
        for (int r = 0; r < list->rowCount() && same < 0; ++r) {
            if (list->cell(r, 0) != m_key) continue;
            if (first < 0) first = r;
            if (seen++ == m_occurrence) same = r;
        }
        const int row = same >= 0 ? same : first;
        if (row >= 0) {
            list->selectRow(row);
        } else {
            list->clearSelection();
            list->setCurrentItem(nullptr);
        }
    } else if (list->selectionModel()) {
        // Nothing was picked: the rebuilt list shows no row as current either.
        list->selectionModel()->clearCurrentIndex();
    }
    // Selecting may scroll the row into view; the staff's own scroll position wins. The rows'
    // new extent must be known before the position is set, or it is cut to the empty list's.
    list->doItemsLayout();
    list->verticalScrollBar()->setValue(m_scrollV);
    list->horizontalScrollBar()->setValue(m_scrollH);
}

void ListView::focusInEvent(QFocusEvent* e)
{
    const bool hadCurrent = currentIndex().isValid();
    QTreeWidget::focusInEvent(e);
    if (!hadCurrent && selectionModel()) selectionModel()->clearCurrentIndex();
}

void ListView::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTreeWidget::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) emit rowDoubleClicked();
}

} // namespace platform
