#include "platform/SpreadGrid.h"
#include <QHeaderView>

namespace platform {

SpreadGrid::SpreadGrid(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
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

} // namespace platform
