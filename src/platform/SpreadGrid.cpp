#include "platform/SpreadGrid.h"
#include "platform/ShownText.h"
#include "platform/RunError.h"
#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>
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
        setMinimumSectionSize(0);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid()) return;
        const bool horizontal = orientation() == Qt::Horizontal;
        const int col = horizontal ? logicalIndex + 1 : 0;
        const int row = horizontal ? 0 : logicalIndex + 1;
        if (m_grid->ownerDrawn(col, row)) {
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
        if (f.wrap) option->features |= QStyleOptionViewItem::WrapText;
        else option->features &= ~QStyleOptionViewItem::WrapText;
        if (f.type == SpreadGrid::CellType::Number && !option->text.isEmpty()) {
            bool ok = false;
            const double v = option->text.trimmed().toDouble(&ok);
            if (ok) {
                QLocale loc = QLocale::c();
                if (!f.thousands) loc.setNumberOptions(QLocale::OmitGroupSeparator);
                option->text = loc.toString(v, 'f', f.decimals);
            }
        }
        if (f.type == SpreadGrid::CellType::CheckBox || f.type == SpreadGrid::CellType::Picture) option->text.clear();
        // Rows without colours of their own take the alternating ones.
        const int row = index.row() + 1;
        const bool odd = row % 2 == 1;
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
        ShownTextDelegate::paint(painter, option, index);
        const SpreadGrid::CellFormat f = m_grid->columnFormat(index.column() + 1);
        if (f.type != SpreadGrid::CellType::CheckBox) return;
        bool ok = false;
        const int state = index.data(Qt::DisplayRole).toString().toInt(&ok);
        if (!ok || state < 0 || state > 3) return;
        const QPixmap& pm = f.checkPictures[std::size_t(state)];
        if (pm.isNull()) return;
        QRect r(QPoint(0, 0), pm.size());
        r.moveCenter(option.rect.center());
        if (!f.checkCentred) r.moveLeft(option.rect.left() + 2);
        painter->drawPixmap(r, pm);
    }

private:
    SpreadGrid* m_grid;
};

SpreadGrid::SpreadGrid(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalHeader(new SpreadHeader(Qt::Horizontal, this));
    setVerticalHeader(new SpreadHeader(Qt::Vertical, this));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setItemDelegate(new SpreadDelegate(this));
    setWordWrap(true);
    // A double-click anywhere in the grid, heading row and row headers included, in the grid's
    // own numbering.
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) { emit dblClick(c + 1, r + 1); });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int c) { emit dblClick(c + 1, 0); });
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int r) { emit dblClick(0, r + 1); });
}

void SpreadGrid::setTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

QString SpreadGrid::cellText(int col, int row) const
{
    if (col < 0 || row < 0 || col > columnCount() || row > rowCount()) return QString();
    if (row == 0 && col == 0) return QString();
    if (row == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(col - 1);
        return h ? h->text() : QString();
    }
    if (col == 0) {
        const QTableWidgetItem* h = verticalHeaderItem(row - 1);
        return h ? h->text() : QString::number(row);
    }
    const QTableWidgetItem* it = item(row - 1, col - 1);
    return it ? it->text() : QString();
}

void SpreadGrid::setCellText(int col, int row, const QString& text)
{
    if (col < 0 || row < 0 || col > columnCount() || row > rowCount() || (row == 0 && col == 0)) return;
    if (row == 0) {
        setHorizontalHeaderItem(col - 1, new QTableWidgetItem(text));
    } else if (col == 0) {
        setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
    } else if (QTableWidgetItem* it = item(row - 1, col - 1)) {
        it->setText(text);
    } else {
        setItem(row - 1, col - 1, new QTableWidgetItem(text));
    }
}

int SpreadGrid::addRow(const QStringList& cells)
{
    const int r = rowCount();
    insertRow(r);
    const int n = std::min<int>(int(cells.size()), columnCount() + 1);
    if (n > 0) setVerticalHeaderItem(r, new QTableWidgetItem(cells[0]));
    for (int c = 1; c < n; ++c) setItem(r, c - 1, new QTableWidgetItem(cells[c]));
    return r + 1;
}

void SpreadGrid::addRows(const std::vector<RowData>& rows)
{
    if (rows.empty()) return;
    const int first = rowCount(), cols = columnCount();
    setRowCount(first + int(rows.size()));
    {
        // Cell by cell the model would announce every cell; the block is announced once below.
        const QSignalBlocker quiet(model());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RowData& r = rows[i];
            const int row = first + int(i);
            const int n = std::min<int>(int(r.cells.size()), cols + 1);
            if (n > 0) setVerticalHeaderItem(row, new QTableWidgetItem(r.cells[0]));
            for (int c = 1; c <= cols; ++c) {
                if (c >= n && !r.back.isValid() && !r.text.isValid()) break;
                auto* it = new QTableWidgetItem(c < n ? r.cells[c] : QString());
                if (r.back.isValid()) it->setBackground(r.back);
                if (r.text.isValid()) it->setForeground(r.text);
                setItem(row, c - 1, it);
            }
        }
    }
    const int last = rowCount() - 1;
    if (cols > 0) emit model()->dataChanged(model()->index(first, 0), model()->index(last, cols - 1));
    emit model()->headerDataChanged(Qt::Vertical, first, last);
}

QTableWidgetItem* SpreadGrid::ensureItem(int col, int row)
{
    QTableWidgetItem* it = item(row - 1, col - 1);
    if (!it) {
        it = new QTableWidgetItem();
        setItem(row - 1, col - 1, it);
    }
    return it;
}

SpreadGrid::CellFormat SpreadGrid::columnFormat(int col) const
{
    if (col < 0 || col >= int(m_formats.size())) return CellFormat();
    return m_formats[std::size_t(col)];
}

void SpreadGrid::setAddressedFormat(const CellFormat& f)
{
    if (m_row != -1 || m_col < 0) throw RunError(380, QStringLiteral("Invalid property value"));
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
    for (int c = 1; c <= columnCount(); ++c) {
        QTableWidgetItem* it = ensureItem(c, row);
        it->setBackground(back);
        it->setForeground(text);
    }
}

QColor SpreadGrid::cellColor(int col, int row, int role, const QColor& odd, const QColor& even) const
{
    if (col < 1 || row < 1 || col > columnCount() || row > rowCount()) return QColor();
    if (const QTableWidgetItem* it = item(row - 1, col - 1)) {
        const QVariant v = it->data(role);
        if (v.isValid()) return v.value<QBrush>().color();
    }
    return row % 2 == 1 ? odd : even;
}

QColor SpreadGrid::cellBackColor(int col, int row) const
{
    return cellColor(col, row, Qt::BackgroundRole, m_oddBack, m_evenBack);
}

QColor SpreadGrid::cellForeColor(int col, int row) const
{
    return cellColor(col, row, Qt::ForegroundRole, m_oddText, m_evenText);
}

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
    if (col == 0) return verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
    if (col >= 1 && col <= columnCount()) return horizontalHeader()->sectionSize(col - 1);
    return 0;
}

void SpreadGrid::setRowHeightPx(int row, int px)
{
    px = std::max(0, px);
    if (row == -1) {
        verticalHeader()->setMinimumSectionSize(0);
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
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

void SpreadGrid::sortRows(int col, bool ascending)
{
    const int rows = rowCount(), cols = columnCount();
    if (rows < 2 || col < 0 || col > cols) return;
    struct Row {
        QString key;
        QTableWidgetItem* header;
        std::vector<QTableWidgetItem*> cells;
        int height;
    };
    std::vector<Row> all;
    all.reserve(std::size_t(rows));
    for (int r = 0; r < rows; ++r) {
        Row row;
        row.key = cellText(col, r + 1);
        row.header = takeVerticalHeaderItem(r);
        row.height = verticalHeader()->sectionSize(r);
        row.cells.reserve(std::size_t(cols));
        for (int c = 0; c < cols; ++c) row.cells.push_back(takeItem(r, c));
        all.push_back(std::move(row));
    }
    std::stable_sort(all.begin(), all.end(), [ascending](const Row& a, const Row& b) {
        const int cmp = QStringView(a.key).compare(QStringView(b.key), Qt::CaseSensitive);
        return ascending ? cmp < 0 : cmp > 0;
    });
    for (int r = 0; r < rows; ++r) {
        Row& row = all[std::size_t(r)];
        if (row.header) setVerticalHeaderItem(r, row.header);
        for (int c = 0; c < cols; ++c)
            if (row.cells[std::size_t(c)]) setItem(r, c, row.cells[std::size_t(c)]);
        verticalHeader()->resizeSection(r, row.height);
    }
}

} // namespace platform
