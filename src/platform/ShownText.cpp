/*
 * Keeps very long texts from slowing a view by cutting them before they are laid out. A cell's
 * text passes two cuts: displayText limits it to kMaxShownChars, then initStyleOption trims it to
 * what the cell's rectangle could hold. Tooltips get the first cut only, in helpEvent.
 */
#include "platform/ShownText.h"
#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>

namespace platform {

QString ShownText(const QString& value)
{
    if (value.size() <= kMaxShownChars) return value;
    qsizetype n = kMaxShownChars;
    // With a high surrogate at index 3999 the cut keeps 3999 characters, so the pair is not split.
    if (value.at(n - 1).isHighSurrogate()) --n;
    return value.left(n) + QChar(0x2026);
}

QString ShownTextDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.size() > kMaxShownChars) return QStyledItemDelegate::displayText(ShownText(text), locale);
    }
    return QStyledItemDelegate::displayText(value, locale);
}

void ShownTextDelegate::styleCell(QStyleOptionViewItem*, const QModelIndex&) const {}

void ShownTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Has to run before the cut: styleCell may replace the text or set WrapText, which decides the
    // line count below.
    styleCell(option, index);
    const QRect r = option->rect;
    if (r.width() <= 0 || r.height() <= 0) return;   // measuring, not painting
    // No character is narrower than 2 pixels nor a line lower than 8: more than this cannot show.
    const qsizetype perLine = r.width() / 2 + 1;
    const qsizetype lines = option->features.testFlag(QStyleOptionViewItem::WrapText) ? r.height() / 8 + 1 : 1;
    // A wrapped cell 100 wide and 20 high gives 51 * 3 = 153 characters, an unwrapped one 51; tiny
    // cells still keep 16.
    const qsizetype fits = std::max<qsizetype>(16, perLine * lines);
    if (option->text.size() <= fits) return;
    qsizetype n = fits;
    if (option->text.at(n - 1).isHighSurrogate()) --n;
    option->text = option->text.left(n) + QChar(0x2026);
}

bool ShownTextDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    if (event && event->type() == QEvent::ToolTip && index.isValid()) {
        const QString tip = index.data(Qt::ToolTipRole).toString();
        if (tip.size() > kMaxShownChars) {
            QToolTip::showText(event->globalPos(), ShownText(tip), view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace platform
