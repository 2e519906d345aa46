#pragma once
// What a list or grid shows of a value. A reply may carry a field of any length (a memo or menu
// name of a megabyte); laying out and eliding all of it on every repaint would freeze the window.
// A cell, heading or tooltip therefore shows at most kMaxShownChars characters, while the item
// keeps its value whole for whoever reads it (the detail windows, the requests).
#include <QString>
#include <QStyledItemDelegate>

namespace platform {

constexpr qsizetype kMaxShownChars = 4000;

// The value as shown: itself when short enough, else its first kMaxShownChars characters (never
// half a surrogate pair) followed by "…".
QString ShownText(const QString& value);

// The item delegate of the lists and grids: cells and tooltips show ShownText of their value, and a
// cell being painted no more of it than its rectangle can hold.
class ShownTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text a cell shows of its value: cut before the view turns it into display text (which
    // copies and scans all of it, on every paint).
    QString displayText(const QVariant& value, const QLocale& locale) const override;

protected:
    // The cell's look as the view has it, then the delegate's own (styleCell), then the text cut to
    // what the cell can show at its size: laying out more than fits is what makes a repaint slow.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const final;
    virtual void styleCell(QStyleOptionViewItem* option, const QModelIndex& index) const;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

} // namespace platform
