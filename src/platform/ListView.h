#pragma once
// A list in report form on QTreeWidget: one line per row, columns with headings, widths in pixels
// (a width of 0 hides a column without removing it), a per-column alignment that applies to the
// heading and to every cell of the column (column 0 is always left-aligned) and a fixed row height.
// Rows hold the row's own text in column 0 and sub-items after it.
#include <QTreeWidget>
#include <vector>

namespace platform {

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    enum class Align { Left, Right, Center };

    explicit ListView(QWidget* parent = nullptr);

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
    int rowCount() const { return topLevelItemCount(); }
    int addRow(const QString& text);
    void setCell(int row, int col, const QString& text);
    QString cell(int row, int col) const;
    void clearRows() { clear(); }
    int selectedRow() const;   // -1 when none
    void selectRow(int row);

signals:
    void rowDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    Qt::Alignment itemAlignment(int col) const;

    std::vector<Align> m_align;
    int m_rowHeight = 0;
};

} // namespace platform
