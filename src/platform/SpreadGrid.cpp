/*
 * Builds a spreadsheet-like table from three helpers that SpreadGrid ties together:
 * SpreadGridModel holds the texts and row colours, SpreadDelegate paints the cells, SpreadHeader
 * the headings. SpreadGrid counts rows and columns from 1, with 0 for the headings, while the
 * model and Qt's headers count from 0, so crossing between them shifts by one. Model signals
 * announce changed texts and row colours; column formats, alternating colours and owner-drawn
 * marks live in SpreadGrid, are read while painting and need an explicit update. Sizes live in the
 * Qt headers, so a sort must carry the row heights along itself.
 */
#include "platform/SpreadGrid.h"
#include "platform/ShownText.h"
#include "platform/RunError.h"
#include <QHeaderView>
#include <QPainter>
#include <QAbstractTableModel>
#include <QBrush>
#include <functional>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace platform {

// Paints the header sections: owner-drawn cells through the grid's drawItem, the others in the
// grid's header colours when it has them.
class SpreadHeader : public QHeaderView {
public:
    SpreadHeader(Qt::Orientation o, SpreadGrid* grid) : QHeaderView(o, grid), m_grid(grid)
    {
        setSectionsClickable(false);
        setHighlightSections(false);
        // Lifts the style's minimum, so that a size of 0 or a few pixels is taken as given.
        setMinimumSectionSize(0);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid()) return;
        const bool horizontal = orientation() == Qt::Horizontal;
        // Horizontal section 2 is column 3 of row 0; vertical section 2 is row 3 of column 0.
        const int col = horizontal ? logicalIndex + 1 : 0;
        const int row = horizontal ? 0 : logicalIndex + 1;
        if (m_grid->ownerDrawn(col, row)) {
            // The handler may change pen, font or clipping; save and restore keep that from
            // reaching the sections painted next.
            painter->save();
            emit m_grid->drawItem(col, row, painter, rect);
            painter->restore();
            return;
        }
        if (!m_grid->m_headerBack.isValid()) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        painter->save();
        painter->fillRect(rect, m_grid->m_headerBack);
        // The style paints nothing on this path, so the dividing lines are drawn here, right and
        // bottom only, as the neighbouring sections supply the other edges.
        painter->setPen(QColor(214, 219, 230));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->setPen(m_grid->m_headerText.isValid() ? m_grid->m_headerText : QColor(0, 0, 0));
        painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, ShownText(m_grid->cellText(col, row)));
        painter->restore();
    }

private:
    SpreadGrid* m_grid;
};

// Shows a cell by its column's format and the grid's alternating colours.
class SpreadDelegate : public ShownTextDelegate {
public:
    explicit SpreadDelegate(SpreadGrid* grid) : ShownTextDelegate(grid), m_grid(grid) {}

protected:
    // Runs from initStyleOption once the base class has filled the option, so text, palette and
    // wrapping arrive set and are overridden here. A column that was never formatted gets the
    // defaults of CellFormat.
    void styleCell(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        const SpreadGrid::CellFormat f = m_grid->columnFormat(index.column() + 1);
        Qt::Alignment a;
        switch (f.hAlign.value_or(SpreadGrid::HAlign::Left)) {
        case SpreadGrid::HAlign::Left: a = Qt::AlignLeft; break;
        case SpreadGrid::HAlign::Right: a = Qt::AlignRight; break;
        case SpreadGrid::HAlign::Center: a = Qt::AlignHCenter; break;
        }
        switch (f.vAlign.value_or(SpreadGrid::VAlign::Top)) {
        case SpreadGrid::VAlign::Top: a |= Qt::AlignTop; break;
        case SpreadGrid::VAlign::Bottom: a |= Qt::AlignBottom; break;
        case SpreadGrid::VAlign::Center: a |= Qt::AlignVCenter; break;
        }
        option->displayAlignment = a;
        // The grid turns word wrap on as a whole, which sets this flag for its cells, so a column
        // that does not wrap has to clear it.
        if (f.wrap) option->features |= QStyleOptionViewItem::WrapText;
        else option->features &= ~QStyleOptionViewItem::WrapText;
        // Changes the shown text only; the model keeps what was stored. With 2 decimals and
        // thousands off, "1234.5" shows as "1234.50". A text that does not parse, such as "n/a",
        // stays as it is, and an empty one does not turn into 0.
        if (f.type == SpreadGrid::CellType::Number && !option->text.isEmpty()) {
            bool ok = false;
            const double v = option->text.trimmed().toDouble(&ok);
            if (ok) {
                QLocale loc = QLocale::c();
                if (!f.thousands) loc.setNumberOptions(QLocale::OmitGroupSeparator);
                option->text = loc.toString(v, 'f', f.decimals);
            }
        }
        // A check-box cell stores its state as text, which must not show beside the picture that
        // paint draws.
        if (f.type == SpreadGrid::CellType::CheckBox || f.type == SpreadGrid::CellType::Picture) option->text.clear();
        // Rows without colours of their own take the alternating ones.
        const int row = index.row() + 1;
        // Row 1 is odd. cellColor applies the same rule for callers, so the two must change
        // together.
        const bool odd = row % 2 == 1;
        // Background and text are decided separately: a row with only a background of its own
        // still takes the alternating text colour.
        if (!index.data(Qt::BackgroundRole).isValid()) {
            const QColor back = odd ? m_grid->m_oddBack : m_grid->m_evenBack;
            if (back.isValid()) option->backgroundBrush = back;
        }
        if (!index.data(Qt::ForegroundRole).isValid()) {
            const QColor text = odd ? m_grid->m_oddText : m_grid->m_evenText;
            if (text.isValid()) option->palette.setColor(QPalette::Text, text);
        }
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class paints background and selection first, so that the check picture lies on
        // top of them.
        ShownTextDelegate::paint(painter, option, index);
        const SpreadGrid::CellFormat f = m_grid->columnFormat(index.column() + 1);
        if (f.type != SpreadGrid::CellType::CheckBox) return;
        bool ok = false;
        // Read from the model, because styleCell blanks the text only in the option. "2" picks the
        // third picture; empty, non-numeric or out-of-range text draws none, which also keeps the
        // array index valid.
        const int state = index.data(Qt::DisplayRole).toString().toInt(&ok);
        if (!ok || state < 0 || state > 3) return;
        const QPixmap& pm = f.checkPictures[std::size_t(state)];
        if (pm.isNull()) return;
        QRect r(QPoint(0, 0), pm.size());
        r.moveCenter(option.rect.center());
        // Only the left edge moves, to 2 pixels inside the cell; the picture stays centred
        // vertically.
        if (!f.checkCentred) r.moveLeft(option.rect.left() + 2);
        painter->drawPixmap(r, pm);
    }

private:
    SpreadGrid* m_grid;
};

// The grid's rows: texts, the row-header text and the row's own colours. Cells without a value of
// their own answer nothing, as an empty cell of a spreadsheet does.
class SpreadGridModel : public QAbstractTableModel {
public:
    // cells is never longer than the column count: addRows and setColumnCount trim it, and
    // setCellText checks the column before writing.
    struct Row {
        std::optional<QString> header;   // unset: the row's number
        QStringList cells;               // columns 1, 2, ...; shorter when the rest is empty
        QColor back, text;
    };

    explicit SpreadGridModel(QObject* parent) : QAbstractTableModel(parent) {}

    // A valid parent is a cell, and cells of a table have no children, hence the 0 in both counts.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(heads.size()); }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid()) return {};
        const Row& row = rows[std::size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // A short row answers an invalid value for its missing cells instead of reading past
            // the end.
            return index.column() < row.cells.size() ? QVariant(row.cells[index.column()]) : QVariant();
        case Qt::BackgroundRole:
            return row.back.isValid() ? QVariant(QBrush(row.back)) : QVariant();
        case Qt::ForegroundRole:
            return row.text.isValid() ? QVariant(QBrush(row.text)) : QVariant();
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || section < 0) return {};
        const std::optional<QString>* text = nullptr;
        if (orientation == Qt::Horizontal && section < int(heads.size())) text = &heads[std::size_t(section)];
        if (orientation == Qt::Vertical && section < int(rows.size())) text = &rows[std::size_t(section)].header;
        if (!text) return {};
        // A section without a text of its own answers its 1-based number, which therefore follows
        // the position and not the row.
        return *text ? QVariant(**text) : QVariant(section + 1);
    }

    void cellChanged(int r, int c) { emit dataChanged(index(r, c), index(r, c)); }
    void rowChanged(int r)
    {
        // Without columns the last index would be (r, -1), which is no cell, so nothing is
        // announced.
        if (!heads.empty()) emit dataChanged(index(r, 0), index(r, int(heads.size()) - 1));
    }
    void setRowCount(int n)
    {
        const int now = int(rows.size());
        if (n == now) return;
        if (n == 0) {
            beginResetModel();
            // Swapping with an empty vector gives the memory back, where resize would keep the
            // capacity.
            std::vector<Row>().swap(rows);
            endResetModel();
        } else if (n < now) {
            // Ranges include both ends: going from 5 rows to 3 removes 3 to 4, and going from 3 to
            // 5 inserts 3 to 4. The vector may change only between the begin and end calls.
            beginRemoveRows({}, n, now - 1);
            rows.resize(std::size_t(n));
            endRemoveRows();
        } else {
            beginInsertRows({}, now, n - 1);
            rows.resize(std::size_t(n));
            endInsertRows();
        }
    }
    void setColumnCount(int n)
    {
        const int now = int(heads.size());
        if (n == now) return;
        if (n < now) {
            beginRemoveColumns({}, n, now - 1);
            heads.resize(std::size_t(n));
            // Texts beyond the new edge are dropped, so widening the grid again shows empty cells
            // and not the old texts.
            for (Row& r : rows)
                if (r.cells.size() > n) r.cells.resize(n);
            endRemoveColumns();
        } else {
            beginInsertColumns({}, now, n - 1);
            heads.resize(std::size_t(n));
            endInsertColumns();
        }
    }
    void appendRows(std::vector<Row>&& added)
    {
        // An empty batch would announce a range whose last row lies before its first.
        if (added.empty()) return;
        const int first = int(rows.size());
        beginInsertRows({}, first, first + int(added.size()) - 1);
        rows.insert(rows.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
        endInsertRows();
    }
    // Views must be told before and after the rows move. The function passed in may permute the
    // rows but not change their number.
    void reorder(const std::function<void()>& sort)
    {
        emit layoutAboutToBeChanged();
        sort();
        emit layoutChanged();
    }

    std::vector<Row> rows;
    std::vector<std::optional<QString>> heads;   // the header row's texts, column 1 first
};

SpreadGrid::SpreadGrid(QWidget* parent) : QTableView(parent), m_model(new SpreadGridModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalHeader(new SpreadHeader(Qt::Horizontal, this));
    setVerticalHeader(new SpreadHeader(Qt::Vertical, this));
    // Fixed keeps the user from dragging row heights, while resizeSection still works from code;
    // column widths stay adjustable by the user.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A view does not own its delegate; the grid as parent deletes it.
    setItemDelegate(new SpreadDelegate(this));
    setWordWrap(true);
    // A double-click anywhere in the grid, heading row and row headers included, in the grid's
    // own numbering.
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit dblClick(i.column() + 1, i.row() + 1); });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int c) { emit dblClick(c + 1, 0); });
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int r) { emit dblClick(0, r + 1); });
}

SpreadGrid::~SpreadGrid() = default;

int SpreadGrid::maxRows() const { return int(m_model->rows.size()); }
int SpreadGrid::maxCols() const { return int(m_model->heads.size()); }
void SpreadGrid::setMaxRows(int n) { m_model->setRowCount(n < 0 ? 0 : n); }
void SpreadGrid::setMaxCols(int n) { m_model->setColumnCount(n < 0 ? 0 : n); }

// Switched off, the grid can still take the focus by a click.
void SpreadGrid::setTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

// Gives the stored text, not the formatted one: a Number cell holding "1234.5" returns that
// whatever its decimals. The corner (0, 0) has no storage and reads as empty, as does any place
// outside the grid.
QString SpreadGrid::cellText(int col, int row) const
{
    if (col < 0 || row < 0 || col > columnCount() || row > rowCount()) return QString();
    if (row == 0 && col == 0) return QString();
    if (row == 0) return m_model->heads[std::size_t(col - 1)].value_or(QString());
    const SpreadGridModel::Row& r = m_model->rows[std::size_t(row - 1)];
    if (col == 0) return r.header ? *r.header : QString::number(row);
    return r.cells.value(col - 1);
}

void SpreadGrid::setCellText(int col, int row, const QString& text)
{
    if (col < 0 || row < 0 || col > columnCount() || row > rowCount() || (row == 0 && col == 0)) return;
    if (row == 0) {
        m_model->heads[std::size_t(col - 1)] = text;
        emit m_model->headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    } else if (col == 0) {
        m_model->rows[std::size_t(row - 1)].header = text;
        emit m_model->headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else {
        // A row stores only as many cells as it has needed: writing column 4 of a row with 1 text
        // first appends 3 empty ones, then fills the last.
        QStringList& cells = m_model->rows[std::size_t(row - 1)].cells;
        while (cells.size() < col) cells.append(QString());
        cells[col - 1] = text;
        m_model->cellChanged(row - 1, col - 1);
    }
}

bool SpreadGrid::hasRowHeaderText(int row) const
{
    return row >= 1 && row <= rowCount() && m_model->rows[std::size_t(row - 1)].header.has_value();
}

int SpreadGrid::addRow(const QStringList& cells)
{
    addRows({{cells, {}, {}}});
    return rowCount();
}

void SpreadGrid::addRows(const std::vector<RowData>& rows)
{
    if (rows.empty()) return;
    const int cols = columnCount();
    std::vector<SpreadGridModel::Row> added;
    added.reserve(rows.size());
    for (const RowData& r : rows) {
        SpreadGridModel::Row row;
        // The extra 1 is the row header. With 3 columns and 6 texts n is 4: text 0 becomes the
        // header, 1 to 3 the cells, and the last two are dropped. An empty list leaves the header
        // unset, so the row shows its number; an empty first text counts as a header.
        const int n = std::min<int>(int(r.cells.size()), cols + 1);
        if (n > 0) row.header = r.cells[0];
        if (n > 1) row.cells = r.cells.mid(1, n - 1);
        row.back = r.back;
        row.text = r.text;
        added.push_back(std::move(row));
    }
    m_model->appendRows(std::move(added));
}

SpreadGrid::CellFormat SpreadGrid::columnFormat(int col) const
{
    if (col < 0 || col >= int(m_formats.size())) return CellFormat();
    return m_formats[std::size_t(col)];
}

void SpreadGrid::setAddressedFormat(const CellFormat& f)
{
    // The addressed row starts at 0, so setRow(-1) has to come first. The new format replaces the
    // column's old one whole.
    if (m_row != -1 || m_col < 0) throw RunError(380, QStringLiteral("Invalid property value"));
    // Formats are stored apart from the columns: one can be set before its column exists, and it
    // outlasts a change of the column count.
    if (m_col >= int(m_formats.size())) m_formats.resize(std::size_t(m_col) + 1);
    m_formats[std::size_t(m_col)] = f;
    viewport()->update();
}

void SpreadGrid::setRowColors(const QColor& oddBack, const QColor& oddText, const QColor& evenBack,
                              const QColor& evenText)
{
    m_oddBack = oddBack;
    m_oddText = oddText;
    m_evenBack = evenBack;
    m_evenText = evenText;
    viewport()->update();
}

void SpreadGrid::setHeaderColors(const QColor& back, const QColor& text)
{
    m_headerBack = back;
    m_headerText = text;
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

void SpreadGrid::setRowColor(int row, const QColor& back, const QColor& text)
{
    if (row < 1 || row > rowCount()) return;
    SpreadGridModel::Row& r = m_model->rows[std::size_t(row - 1)];
    // An invalid colour removes the row's own one, and the alternating colour shows again.
    r.back = back;
    r.text = text;
    m_model->rowChanged(row - 1);
}

QColor SpreadGrid::cellColor(int col, int row, bool back) const
{
    if (col < 1 || row < 1 || col > columnCount() || row > rowCount()) return QColor();
    const SpreadGridModel::Row& r = m_model->rows[std::size_t(row - 1)];
    const QColor& own = back ? r.back : r.text;
    if (own.isValid()) return own;
    const bool odd = row % 2 == 1;
    // Still invalid when no alternating colour was set; painting then keeps the view's own colour.
    return back ? (odd ? m_oddBack : m_evenBack) : (odd ? m_oddText : m_evenText);
}

QColor SpreadGrid::cellBackColor(int col, int row) const { return cellColor(col, row, true); }

QColor SpreadGrid::cellForeColor(int col, int row) const { return cellColor(col, row, false); }

void SpreadGrid::setColWidthPx(int col, int px)
{
    px = std::max(0, px);
    if (col == 0) {
        verticalHeader()->setVisible(px > 0);
        verticalHeader()->setFixedWidth(px);
    } else if (col >= 1 && col <= columnCount()) {
        horizontalHeader()->resizeSection(col - 1, px);
    }
}

int SpreadGrid::colWidthPx(int col) const
{
    // isHidden is true only for a header that was switched off; isVisible would also be false
    // before the window is shown.
    if (col == 0) return verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
    if (col >= 1 && col <= columnCount()) return horizontalHeader()->sectionSize(col - 1);
    return 0;
}

void SpreadGrid::setRowHeightPx(int row, int px)
{
    px = std::max(0, px);
    if (row == -1) {
        verticalHeader()->setMinimumSectionSize(0);
        // The default serves rows added later; the loop also overrides heights given to single
        // rows before.
        verticalHeader()->setDefaultSectionSize(px);
        for (int r = 0; r < rowCount(); ++r) verticalHeader()->resizeSection(r, px);
    } else if (row == 0) {
        horizontalHeader()->setFixedHeight(px);
    } else if (row <= rowCount()) {
        verticalHeader()->resizeSection(row - 1, px);
    }
}

int SpreadGrid::rowHeightPx(int row) const
{
    if (row == -1) return verticalHeader()->defaultSectionSize();
    if (row == 0) return horizontalHeader()->height();
    if (row <= rowCount()) return verticalHeader()->sectionSize(row - 1);
    return 0;
}

void SpreadGrid::setOwnerDrawn(int col, int row, bool on)
{
    if (on) m_ownerDrawn.insert({col, row});
    else m_ownerDrawn.remove({col, row});
    // Only SpreadHeader looks at the marks, so the cells need no repaint.
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

void SpreadGrid::sortRows(int col, bool ascending)
{
    const int rows = rowCount();
    if (rows < 2 || col < 0 || col > columnCount()) return;
    // Each row moves whole, its height with it.
    struct Keyed {
        QString key;
        int height;
        SpreadGridModel::Row row;
    };
    std::vector<Keyed> all;
    all.reserve(std::size_t(rows));
    // Rows are copied, not moved, because the model must stay whole until reorder has announced
    // the change.
    for (int r = 0; r < rows; ++r)
        all.push_back({cellText(col, r + 1), verticalHeader()->sectionSize(r), m_model->rows[std::size_t(r)]});
    // Keys compare as text, so ascending puts "10" before "9". Descending flips the test instead
    // of reversing the result, which keeps rows with equal keys in their order.
    std::stable_sort(all.begin(), all.end(), [ascending](const Keyed& a, const Keyed& b) {
        const int cmp = QStringView(a.key).compare(QStringView(b.key), Qt::CaseSensitive);
        return ascending ? cmp < 0 : cmp > 0;
    });
    m_model->reorder([&] {
        for (int r = 0; r < rows; ++r) m_model->rows[std::size_t(r)] = std::move(all[std::size_t(r)].row);
    });
    // Heights belong to the header's sections, which do not follow the rows, so each is set again
    // at its row's new place. The rows have been moved out of all by now, but the heights are
    // still there.
    for (int r = 0; r < rows; ++r) verticalHeader()->resizeSection(r, all[std::size_t(r)].height);
}

} // namespace platform
