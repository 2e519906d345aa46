#pragma once
// A list in report form: one line per row, columns with headings, widths in pixels (a width of 0
// hides a column without removing it), a per-column alignment that applies to the heading and to
// every cell of the column (column 0 is always left-aligned) and a fixed row height. Rows hold the
// row's own text in column 0 and sub-items after it.
//
// The rows are plain texts in a table model behind a QTreeView: adding a thousand rows or replacing
// them all is one notice to the view, and a cell's colours and boldness are worked out when it is
// shown, from its row's own texts (the list's row look) or from a mark set on that one cell.
#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTreeView>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class ListViewModel;

class ListView : public QTreeView {
    Q_OBJECT
public:
    enum class Align { Left, Right, Center };

    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // Columns (the column headers of the list).
    int addColumn(const QString& heading, int width, Align align = Align::Left);
    void clearColumns();
    int columnCount() const { return int(m_align.size()); }
    QString columnHeading(int col) const;
    int columnWidthPx(int col) const;
    void setColumnWidthPx(int col, int width);
    Align columnAlign(int col) const;

    // Look.
    void setBorder(bool on);
    bool hasBorder() const;
    void setRowHeight(int px);
    int rowHeight() const { return m_rowHeight; }

    // Rows: index 0 is the first row.
    int rowCount() const;
    int addRow(const QString& text);
    void setCell(int row, int col, const QString& text);
    QString cell(int row, int col) const;
    // The texts of a row, column 0 first (as many as the list has columns; empty past the end).
    QStringList rowCells(int row) const;
    void clearRows();
    int selectedRow() const;   // -1 when none
    void selectRow(int row);

    // Adds rows with the texts of columns 0, 1, 2 ... at once (fewer texts leave the rest empty).
    // While the list keeps its rows sorted, each row goes to its place; rows with equal texts keep
    // the order they were added in. Returns the index of the last row added (-1 for none).
    int addRowCells(const QStringList& cells);
    void addRowsCells(const QList<QStringList>& rows);
    // Replaces every row by these (sorted as above while the list sorts), in one notice to the view.
    void setRows(QList<QStringList> rows);
    // Keeps the rows sorted ascending by the text of a column (compared by code unit) from now on,
    // the present rows included; -1 switches sorting off (rows stay where they are).
    void setSortColumn(int col);
    int sortColumn() const { return m_sortCol; }

    // The look of a cell: its text and background colours (invalid: the list's own) and bold text.
    struct CellLook {
        QColor text, back;
        bool bold = false;
    };
    // The look of every cell worked out from its row's texts (a kind or stripe mark the row
    // carries) whenever the cell is shown; an empty function leaves every cell plain. A colour or
    // boldness set on one cell (below) goes before it.
    using RowLook = std::function<CellLook(const QStringList& cells, int col)>;
    void setRowLook(RowLook look);
    const RowLook& rowLook() const;

    // The look of one cell: its text colour (invalid: the list's own) and bold text.
    void setCellForeColor(int row, int col, const QColor& c);
    QColor cellForeColor(int row, int col) const;
    QColor cellBackColor(int row, int col) const;
    void setCellBold(int row, int col, bool on);
    bool cellBold(int row, int col) const;
    // The look a cell shows (its own marks over the row look).
    CellLook cellLook(int row, int col) const;

    // Keeps the staff's pick across a rebuild of the rows: made before the rows are cleared, gone
    // once they are filled again. The picked row is found again by the text of its column 0 (an
    // order's number, which every row of the order carries), at the same occurrence of that text
    // where the order still has as many rows, else at its first; when no row holds the text any
    // more, nothing is selected. The scroll position is kept either way.
    class KeepSelection {
    public:
        explicit KeepSelection(ListView* list);
        ~KeepSelection();
        KeepSelection(const KeepSelection&) = delete;
        KeepSelection& operator=(const KeepSelection&) = delete;

    private:
        QPointer<ListView> m_list;
        bool m_picked = false;
        QString m_key;
        int m_occurrence = 0;
        int m_scrollV = 0, m_scrollH = 0;
    };
    // While one lives, the rows' changes (emptied, added, marked, a new row look) reach the view as
    // one reset when it goes: a rebuild of a thousand rows is one notice, and the view never sees
    // the list half built. Made after a KeepSelection of the same list, so that the pick is put
    // back once the view knows the new rows.
    class OneReset {
    public:
        explicit OneReset(ListView* list);
        ~OneReset();
        OneReset(const OneReset&) = delete;
        OneReset& operator=(const OneReset&) = delete;

    private:
        QPointer<ListView> m_list;
    };

signals:
    void rowDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // Focus alone makes no row current: no row shows the current-item frame until the staff pick.
    void focusInEvent(QFocusEvent* e) override;

private:
    friend class ListViewModel;
    Qt::Alignment itemAlignment(int col) const;

    ListViewModel* m_model = nullptr;
    std::vector<Align> m_align;
    int m_rowHeight = 0;
    int m_sortCol = -1;
};

} // namespace platform
