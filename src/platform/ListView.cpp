/*
 * Shows rows of text in a tree view used as a flat table. The model owns the rows, headings and
 * row look, and answers the view's questions about texts, colours and weight; the list keeps the
 * alignments, row height and sort column. Changes to the stored rows and columns are wrapped in
 * the model's begin and end notices, which stay silent while a rebuild is open. Sorted lists place
 * new rows by binary search or sort a whole batch before storing it. A selection keeper reads the
 * pick and scroll position before a rebuild and restores them once the rows are back.
 */
#include "platform/ListView.h"
#include "platform/ShownText.h"
#include <QAbstractItemModel>
#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace platform {

// The rows of a list as plain texts. Colours and fonts are not stored per cell: they are worked out
// when the view asks, from the row look and the few marks set on single cells.
class ListViewModel : public QAbstractItemModel {
public:
    // An empty optional means the cell has no mark of that kind and follows the row look; a set
    // one wins even when it says not bold.
    struct OwnMark {
        std::optional<QColor> text;
        std::optional<bool> bold;
    };
    struct Row {
        // May hold fewer texts than there are columns; text() reads the missing ones as empty.
        QStringList cells;
        std::vector<OwnMark> own;   // empty until a cell of the row gets a mark of its own
    };

    explicit ListViewModel(ListView* list) : QAbstractItemModel(list), m_list(list) {}

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        if (parent.isValid() || row < 0 || column < 0 || row >= int(rows.size()) || column >= int(headings.size()))
            return {};
        return createIndex(row, column);
    }
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(headings.size());
    }
    bool hasChildren(const QModelIndex& parent = {}) const override { return !parent.isValid() && !rows.empty(); }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid()) return Qt::NoItemFlags;
        // ItemNeverHasChildren tells the tree view that it need not ask whether a row can be
        // expanded.
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid()) return {};
        const int r = index.row(), c = index.column();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return text(r, c);
        case Qt::TextAlignmentRole:
            return int(m_list->itemAlignment(c));
        case Qt::ForegroundRole:
        case Qt::BackgroundRole: {
            const ListView::CellLook l = look(r, c);
            const QColor& colour = role == Qt::ForegroundRole ? l.text : l.back;
            // An empty answer leaves the colour to the list's palette.
            return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
        }
        case Qt::FontRole: {
            // Three outcomes: a mark on the cell gives its own weight, bold or not; without one a
            // bold row look gives bold; otherwise no font is returned and the list's own weight
            // stays.
            std::optional<bool> bold = ownMark(r, c).bold;
            if (!bold && look(r, c).bold) bold = true;
            if (!bold) return {};
            // Only the weight: the rest comes from the list's font when the cell is drawn.
            QFont f;
            f.setBold(*bold);
            return f;
        }
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= int(headings.size())) return {};
        if (role == Qt::DisplayRole) return headings[section];
        if (role == Qt::TextAlignmentRole) return int(m_list->itemAlignment(section));
        return {};
    }

    QString text(int r, int c) const
    {
        if (r < 0 || r >= int(rows.size()) || c < 0) return QString();
        const QStringList& cells = rows[std::size_t(r)].cells;
        return c < cells.size() ? cells[c] : QString();
    }

    // Returns a copy, blank when the row's marks do not reach this column. The row must exist:
    // unlike text(), this does not check it.
    OwnMark ownMark(int r, int c) const
    {
        const std::vector<OwnMark>& own = rows[std::size_t(r)].own;
        return std::size_t(c) < own.size() ? own[std::size_t(c)] : OwnMark{};
    }

    // Grows the row's marks just far enough, so a first mark on column 3 makes four entries, the
    // first three blank. The reference is good only until the row's marks are resized again.
    // Callers check row and column first.
    OwnMark& ownMarkToSet(int r, int c)
    {
        std::vector<OwnMark>& own = rows[std::size_t(r)].own;
        if (own.size() <= std::size_t(c)) own.resize(std::size_t(c) + 1);
        return own[std::size_t(c)];
    }

    // Starts from the row look and lays the cell's own marks over it: a row look of red and bold
    // with an own mark of not bold gives red, not bold. An own text colour that is invalid also
    // replaces the row's colour, which puts the cell back to the list's own.
    ListView::CellLook look(int r, int c) const
    {
        const Row& row = rows[std::size_t(r)];
        ListView::CellLook l = rowLook ? rowLook(row.cells, c) : ListView::CellLook{};
        if (std::size_t(c) < row.own.size()) {
            const OwnMark& own = row.own[std::size_t(c)];
            if (own.text) l.text = *own.text;
            if (own.bold) l.bold = *own.bold;
        }
        return l;
    }

    // The notices to the view. While a rebuild is open (openRebuild), the rows change without
    // them: the view hears of the whole rebuild once, as one reset, when it closes.
    void cellChanged(int r, int c)
    {
        if (m_rebuilds > 0) return;
        const QModelIndex i = index(r, c);
        emit dataChanged(i, i);
    }
    void allChanged()
    {
        // With no rows or no columns there is no valid first or last cell to name in the notice.
        if (m_rebuilds > 0 || rows.empty() || headings.isEmpty()) return;
        emit dataChanged(index(0, 0), index(int(rows.size()) - 1, int(headings.size()) - 1));
    }
    // Each begin must be matched by its end with no rebuild opened or closed in between, since
    // both look at the same counter to decide whether the view is told.
    void beginReset() { if (m_rebuilds == 0) beginResetModel(); }
    void endReset() { if (m_rebuilds == 0) endResetModel(); }
    void beginInsert(int first, int last) { if (m_rebuilds == 0) beginInsertRows({}, first, last); }
    void endInsert() { if (m_rebuilds == 0) endInsertRows(); }
    void beginInsertColumn(int col) { if (m_rebuilds == 0) beginInsertColumns({}, col, col); }
    void endInsertColumn() { if (m_rebuilds == 0) endInsertColumns(); }
    void openRebuild()
    {
        // Rebuilds may nest: only the step from 0 to 1 starts the reset, and only the step back to
        // 0 in closeRebuild ends it.
        if (m_rebuilds++ == 0) beginResetModel();
    }
    void closeRebuild()
    {
        if (m_rebuilds > 0 && --m_rebuilds == 0) endResetModel();
    }

    std::vector<Row> rows;
    // Its length is the model's column count and must stay equal to that of the list's m_align,
    // which is the list's own count.
    QStringList headings;
    ListView::RowLook rowLook;

private:
    // The model is this list's child object, so the pointer does not outlive the list.
    ListView* m_list;
    int m_rebuilds = 0;
};

namespace {

// Gives every row the list's fixed height, whatever its text or font.
// (and shows a long value cut short, see ShownText.h).
class RowHeightDelegate : public ShownTextDelegate {
public:
    RowHeightDelegate(ListView* list) : ShownTextDelegate(list), m_list(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = ShownTextDelegate::sizeHint(option, index);
        // A row height of 0, the starting value, leaves the height worked out from the text and
        // font.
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

// Plain code unit order, not numeric or by language: "10" comes before "9", and "Z" before "a".
bool keyLess(const QString& a, const QString& b) { return QStringView(a).compare(b, Qt::CaseSensitive) < 0; }

} // namespace

// The model is handed a list still under construction, so its constructor may only store the
// pointer.
ListView::ListView(QWidget* parent) : QTreeView(parent), m_model(new ListViewModel(this))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    // The view may then measure one row and use that height for all of them, which holds as long
    // as the delegate gives every row the same height.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    setItemDelegate(new RowHeightDelegate(this));
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    // Lets columns be narrower than the style's usual minimum, down to the width 0 that hides one.
    header()->setMinimumSectionSize(0);
    header()->setSectionsMovable(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

ListView::~ListView() = default;

int ListView::addColumn(const QString& heading, int width, Align align)
{
    const int col = columnCount();
    // The first column of a report list always sits on the left.
    if (col == 0) align = Align::Left;
    m_model->beginInsertColumn(col);
    m_align.push_back(align);
    m_model->headings.append(heading);
    m_model->endInsertColumn();
    // The header has a section for the new column only after the insert notice, so its mode and
    // width are set last.
    header()->setSectionResizeMode(col, QHeaderView::Interactive);
    setColumnWidthPx(col, width);
    return col;
}

void ListView::clearColumns()
{
    // Rows go together with the headings, and the alignments are cleared within the same reset so
    // that both column counts drop to 0 together.
    m_model->beginReset();
    m_model->rows.clear();
    m_model->headings.clear();
    m_align.clear();
    m_model->endReset();
}

QString ListView::columnHeading(int col) const
{
    if (col < 0 || col >= columnCount()) return QString();
    return m_model->headings[col];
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

// Serves headings and cells alike through the model, which keeps the two lined up.
Qt::Alignment ListView::itemAlignment(int col) const { return toQt(columnAlign(col)) | Qt::AlignVCenter; }

int ListView::rowCount() const { return int(m_model->rows.size()); }

int ListView::addRow(const QString& text)
{
    const int r = rowCount();
    // The notice comes before the row is stored and names its future index; Qt expects the row
    // count to change only between the two notices.
    m_model->beginInsert(r, r);
    ListViewModel::Row row;
    // Without columns the row is still added, but its text is not kept.
    if (columnCount() > 0) row.cells.append(text);
    m_model->rows.push_back(std::move(row));
    m_model->endInsert();
    return r;
}

void ListView::setCell(int row, int col, const QString& text)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
    // Rows store only the texts they were given, so a row with one text is padded to four before
    // column 3 is written.
    QStringList& cells = m_model->rows[std::size_t(row)].cells;
    while (cells.size() <= col) cells.append(QString());
    cells[col] = text;
    m_model->cellChanged(row, col);
}

QString ListView::cell(int row, int col) const
{
    // Rows out of range and negative columns are answered with an empty text by the model.
    if (col >= columnCount()) return QString();
    return m_model->text(row, col);
}

QStringList ListView::rowCells(int row) const
{
    QStringList out;
    if (row < 0 || row >= rowCount()) return out;
    out.reserve(columnCount());
    // Going through text() fills a short row up to the column count with empty texts.
    for (int c = 0; c < columnCount(); ++c) out.append(m_model->text(row, c));
    return out;
}

void ListView::clearRows()
{
    m_model->beginReset();
    m_model->rows.clear();
    m_model->endReset();
}

int ListView::selectedRow() const
{
    const QModelIndex current = currentIndex();
    // Qt keeps the current row and the selected rows apart; a row counts as picked only when it is
    // both.
    if (!current.isValid() || !selectionModel() || !selectionModel()->isSelected(current)) return -1;
    return current.row();
}

void ListView::selectRow(int row)
{
    if (row < 0 || row >= rowCount()) return;
    const QModelIndex i = m_model->index(row, 0);
    // Makes the row current and selected in one step, as selectedRow() needs both, and drops any
    // earlier selection.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The place of a new row with this key among sorted rows: after every row whose key is not greater.
static int sortedPlace(const std::vector<ListViewModel::Row>& rows, int col, const QString& key)
{
    // Needs rows already in order by this column. With keys A, B, B, C and a new B, mid 2 moves lo
    // to 3, mid 3 moves hi to 3, and the row goes in at 3, behind its equals. A row too short for
    // the column counts as an empty key.
    int lo = 0, hi = int(rows.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (keyLess(key, rows[std::size_t(mid)].cells.value(col))) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

// Sorts rows ascending by a column's text; equal texts keep their order.
static void sortRowsBy(std::vector<ListViewModel::Row>& rows, int col)
{
    std::stable_sort(rows.begin(), rows.end(), [col](const ListViewModel::Row& a, const ListViewModel::Row& b) {
        return keyLess(a.cells.value(col), b.cells.value(col));
    });
}

int ListView::addRowCells(const QStringList& cells)
{
    // Where the row goes: at the end, or while sorting after every row whose key is not greater.
    const int at = m_sortCol >= 0 ? sortedPlace(m_model->rows, m_sortCol, cells.value(m_sortCol)) : rowCount();
    // The place had to be found before this call: once the row is stored, the same search would
    // count it too and answer one too high.
    addRowsCells({cells});
    return at;
}

void ListView::addRowsCells(const QList<QStringList>& rows)
{
    // An empty batch must stop here, because the block notice below would name a last row before
    // its first.
    if (rows.isEmpty()) return;
    const int n = columnCount();
    auto rowOf = [n](const QStringList& cells) {
        ListViewModel::Row row;
        // Texts beyond the last column are cut off; missing ones are left out, not padded.
        row.cells = cells.size() > n ? cells.mid(0, n) : cells;
        return row;
    };
    std::vector<ListViewModel::Row>& store = m_model->rows;
    if (m_sortCol >= 0 && !store.empty()) {
        // Each row to its place among the sorted ones.
        for (const QStringList& cells : rows) {
            ListViewModel::Row row = rowOf(cells);
            const int at = sortedPlace(store, m_sortCol, row.cells.value(m_sortCol));
            // The place depends on the rows stored so far, so each row is searched, announced and
            // inserted before the next one. This costs one notice per row; setRows replaces
            // everything with one.
            m_model->beginInsert(at, at);
            store.insert(store.begin() + at, std::move(row));
            m_model->endInsert();
        }
        return;
    }
    std::vector<ListViewModel::Row> added;
    added.reserve(std::size_t(rows.size()));
    for (const QStringList& cells : rows) added.push_back(rowOf(cells));
    // Sorting is reached only when the list was empty, so the sorted batch is the whole list and
    // needs no merging.
    if (m_sortCol >= 0) sortRowsBy(added, m_sortCol);
    const int first = int(store.size());
    // The last index is inclusive: 3 rows added to 5 are announced as 5 to 7.
    m_model->beginInsert(first, first + int(added.size()) - 1);
    store.insert(store.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    m_model->endInsert();
}

void ListView::setRows(QList<QStringList> rows)
{
    const int n = columnCount();
    std::vector<ListViewModel::Row> fresh;
    fresh.reserve(std::size_t(rows.size()));
    for (QStringList& cells : rows) {
        if (cells.size() > n) cells.resize(n);
        // The list of rows is the method's own copy, so the texts can be moved out. Each row
        // starts without marks; marks on the old cells go with the old rows.
        fresh.push_back({std::move(cells), {}});
    }
    if (m_sortCol >= 0) sortRowsBy(fresh, m_sortCol);
    m_model->beginReset();
    // Cutting and sorting were done beforehand, so only this swap happens inside the reset. The
    // old rows end up in the local vector and are freed on return.
    m_model->rows.swap(fresh);
    m_model->endReset();
}

void ListView::setSortColumn(int col)
{
    // A column that does not exist counts as switching sorting off, so the column must be added
    // first.
    m_sortCol = col >= 0 && col < columnCount() ? col : -1;
    if (m_sortCol < 0 || rowCount() < 2) return;
    // Rows move as a whole: a kept pick would point at another order, so the list starts unpicked.
    m_model->beginReset();
    sortRowsBy(m_model->rows, m_sortCol);
    m_model->endReset();
}

void ListView::setRowLook(RowLook look)
{
    m_model->rowLook = std::move(look);
    // Looks are not stored, so asking the view to fetch the cells again is enough to show the new
    // one.
    m_model->allChanged();
}

const ListView::RowLook& ListView::rowLook() const { return m_model->rowLook; }

ListView::CellLook ListView::cellLook(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return {};
    return m_model->look(row, col);
}

void ListView::setCellForeColor(int row, int col, const QColor& c)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
    m_model->ownMarkToSet(row, col).text = c;
    m_model->cellChanged(row, col);
}

QColor ListView::cellForeColor(int row, int col) const { return cellLook(row, col).text; }

QColor ListView::cellBackColor(int row, int col) const { return cellLook(row, col).back; }

void ListView::setCellBold(int row, int col, bool on)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
    m_model->ownMarkToSet(row, col).bold = on;
    m_model->cellChanged(row, col);
}

bool ListView::cellBold(int row, int col) const { return cellLook(row, col).bold; }

ListView::KeepSelection::KeepSelection(ListView* list) : m_list(list)
{
    if (!list) return;
    m_scrollV = list->verticalScrollBar()->value();
    m_scrollH = list->horizontalScrollBar()->value();
    const int row = list->selectedRow();
    if (row < 0) return;
    m_picked = true;
    m_key = list->cell(row, 0);
    // Counts the earlier rows with the same text: with 7, 7, 7, 8 in column 0 and row 2 picked,
    // the occurrence is 2.
    for (int r = 0; r < row; ++r)
        if (list->cell(r, 0) == m_key) ++m_occurrence;
}

ListView::OneReset::OneReset(ListView* list) : m_list(list)
{
    if (list) list->m_model->openRebuild();
}

ListView::OneReset::~OneReset()
{
    // The pointer turns null if the list was destroyed meanwhile; then there is no model left to
    // notify.
    if (ListView* list = m_list.data()) list->m_model->closeRebuild();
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
            // For occurrence 2, new rows 5, 7, 7, 7 give row 3, as the matches at rows 1, 2 and 3
            // count 0, 1, 2. With 7, 8 only one match is left, and the first one, row 0, is used.
            if (seen++ == m_occurrence) same = r;
        }
        const int row = same >= 0 ? same : first;
        if (row >= 0) {
            list->selectRow(row);
        } else if (list->selectionModel()) {
            // Drops the current row as well as the selection.
            list->selectionModel()->clear();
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
    // Qt's item view makes a first item current when it gets focus without one. Noting the state
    // beforehand undoes only that and leaves an existing pick alone.
    const bool hadCurrent = currentIndex().isValid();
    QTreeView::focusInEvent(e);
    if (!hadCurrent && selectionModel()) selectionModel()->clearCurrentIndex();
}

void ListView::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTreeView::mouseDoubleClickEvent(e);
    // The signal names no row and is sent wherever in the view the double click falls, so a
    // receiver must ask selectedRow() and expect -1.
    if (e->button() == Qt::LeftButton) emit rowDoubleClicked();
}

} // namespace platform
