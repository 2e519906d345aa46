#pragma once
// A spreadsheet grid on QTableView. Row and column numbers are 1-based like the grid it stands in
// for; row 0 and column 0 are the header row and the row-header column. Its rows are plain texts
// with their row's colours in a table model: adding a thousand rows or emptying the grid is one
// notice to the view, not one item per cell.
//
// Besides cells it keeps what the order board asks of a spreadsheet control: a format per column
// (cell type, alignments, wrapping, number and check-box settings), an addressed cell (the control's
// current row and column, row -1 addressing a whole column), alternating row colours and header
// colours, colours per row, a drawing switch, row heights and column widths in pixels, sorting rows
// as units, and header cells that the owner paints through drawItem.
#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QTableView>
#include <array>
#include <optional>
#include <utility>

namespace platform {

class SpreadGridModel;

class SpreadGrid : public QTableView {
    Q_OBJECT
public:
    enum class CellType { Edit = 1, StaticText = 5, ComboBox = 8, Picture = 9, CheckBox = 10, Number = 13 };
    enum class HAlign { Left = 0, Right = 1, Center = 2 };
    enum class VAlign { Top = 0, Bottom = 1, Center = 2 };

    // The format of a column's cells. Setting a cell type starts from a fresh format.
    struct CellFormat {
        CellType type = CellType::Edit;
        std::optional<HAlign> hAlign;     // unset: the type's own (left)
        std::optional<VAlign> vAlign;     // unset: the type's own (top)
        bool wrap = false;                // text wraps inside the cell
        // Number cells: the text is shown with this many decimals, grouped with "," when set.
        bool thousands = false;
        int decimals = 0;
        // Check-box cells: the pictures of the states 0 to 3, and whether the box sits centred.
        std::array<QPixmap, 4> checkPictures{};
        bool checkCentred = false;
        // Picture cells.
        bool pictureCentred = false, pictureStretched = false, pictureKeepsAspect = false;
        // Combo-box cells.
        QStringList comboItems;
        bool comboEditable = true;
    };

    explicit SpreadGrid(QWidget* parent = nullptr);
    ~SpreadGrid() override;

    // Whether Tab stops on the grid.
    void setTabStop(bool on);
    bool tabStop() const { return focusPolicy() & Qt::TabFocus; }

    int maxRows() const;
    int maxCols() const;
    void setMaxRows(int n);
    void setMaxCols(int n);

    // Text of a cell; row 0 is the header row, column 0 the row header.
    QString cellText(int col, int row) const;
    void setCellText(int col, int row, const QString& text);
    // Whether a row's header cell holds a text of its own (else it shows the row's number).
    bool hasRowHeaderText(int row) const;
    // Adds a row at the end with the texts of columns 0, 1, 2 ... (fewer texts leave the rest
    // empty); returns its row number.
    int addRow(const QStringList& cells);
    // Adds many rows at once, each with its texts and, when valid, its colours (back, text): one
    // repaint for the lot instead of one per cell.
    struct RowData {
        QStringList cells;
        QColor back, text;
    };
    void addRows(const std::vector<RowData>& rows);

    // ---- the addressed cell ----
    int row() const { return m_row; }
    void setRow(int r) { m_row = r; }
    int col() const { return m_col; }
    void setCol(int c) { m_col = c; }

    // ---- formats ----
    CellFormat columnFormat(int col) const;
    // Formats the addressed column (row must be -1, the whole column); anything else raises
    // RunError 380.
    void setAddressedFormat(const CellFormat& f);

    // ---- colours and drawing ----
    void setRowColors(const QColor& oddBack, const QColor& oddText, const QColor& evenBack, const QColor& evenText);
    QColor oddRowBack() const { return m_oddBack; }
    QColor oddRowText() const { return m_oddText; }
    QColor evenRowBack() const { return m_evenBack; }
    QColor evenRowText() const { return m_evenText; }
    void setHeaderColors(const QColor& back, const QColor& text);
    QColor headerBack() const { return m_headerBack; }
    QColor headerText() const { return m_headerText; }
    // Colours every cell of a row (1-based).
    void setRowColor(int row, const QColor& back, const QColor& text);
    // The colours a cell shows: its own, else the alternating ones (invalid outside the grid).
    QColor cellBackColor(int col, int row) const;
    QColor cellForeColor(int col, int row) const;
    // The drawing switch: off, the grid does not repaint until it is switched on again.
    bool reDraw() const { return updatesEnabled(); }
    void setReDraw(bool on) { setUpdatesEnabled(on); }

    // ---- sizes in pixels ----
    // Column 0 is the row-header column; width 0 hides a column.
    void setColWidthPx(int col, int px);
    int colWidthPx(int col) const;
    // Row -1 sets every row (also rows added later), row 0 the header row.
    void setRowHeightPx(int row, int px);
    int rowHeightPx(int row) const;

    // ---- owner-drawn header cells ----
    // Header cells (row 0, or column 0) marked owner-drawn are painted by whoever handles drawItem;
    // the grid paints nothing of them itself.
    void setOwnerDrawn(int col, int row, bool on);
    bool ownerDrawn(int col, int row) const { return m_ownerDrawn.contains({col, row}); }

    // Sorts the rows as units by the text of a column (0: the row headers), comparing by code unit;
    // rows with equal texts keep their order.
    void sortRows(int col, bool ascending = true);

signals:
    // An owner-drawn cell is being painted: paint it on the painter inside the rectangle (pixels).
    void drawItem(int col, int row, QPainter* painter, const QRect& rect);
    // A double-click on a cell (row 0: the heading row, column 0: the row headers).
    void dblClick(int col, int row);

private:
    friend class SpreadHeader;
    friend class SpreadDelegate;
    friend class SpreadGridModel;
    int rowCount() const { return maxRows(); }
    int columnCount() const { return maxCols(); }
    // A row's own colour in the role, else the row's alternating one (invalid outside the grid).
    QColor cellColor(int col, int row, bool back) const;

    SpreadGridModel* m_model = nullptr;

    int m_row = 0, m_col = 0;
    std::vector<CellFormat> m_formats;   // index = column (0 unused)
    QColor m_oddBack, m_oddText, m_evenBack, m_evenText;
    QColor m_headerBack, m_headerText;
    QSet<std::pair<int, int>> m_ownerDrawn;
};

} // namespace platform
