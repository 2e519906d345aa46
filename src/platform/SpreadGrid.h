#pragma once
// A spreadsheet grid on QTableWidget. Row and column numbers are 1-based like the grid it stands in
// for; row 0 and column 0 are the header row and the row-header column.
#include <QTableWidget>

namespace platform {

class SpreadGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit SpreadGrid(QWidget* parent = nullptr);

    // Whether Tab stops on the grid.
    void setTabStop(bool on);
    bool tabStop() const { return focusPolicy() & Qt::TabFocus; }

    int maxRows() const { return rowCount(); }
    int maxCols() const { return columnCount(); }
    void setMaxRows(int n) { setRowCount(n < 0 ? 0 : n); }
    void setMaxCols(int n) { setColumnCount(n < 0 ? 0 : n); }

    // Text of a cell; row 0 is the header row, column 0 the row header.
    QString cellText(int col, int row) const;
    void setCellText(int col, int row, const QString& text);
};

} // namespace platform
