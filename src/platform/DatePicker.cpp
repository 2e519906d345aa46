#include "platform/DatePicker.h"
#include <QCalendarWidget>
#include <QLocale>
#include <QTextCharFormat>
#include <algorithm>

namespace platform {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
    setMinimumDate(QDate(1900, 1, 1));
    setMaximumDate(QDate(9999, 12, 31));
    setAlignment(Qt::AlignCenter);
    m_last = date();
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& d) { dayChanged(d); });
}

bool DatePicker::barred(const QDate& d) const
{
    return m_earliest.isValid() && d.isValid() && d < m_earliest && d != m_kept;
}

void DatePicker::setEarliest(const QDate& earliest, const QDate& kept)
{
    greyBarredDays(false);
    m_earliest = earliest;
    m_kept = kept.isValid() && earliest.isValid() && kept < earliest ? kept : QDate();
    if (m_earliest.isValid()) setMinimumDate(m_kept.isValid() ? std::min(m_kept, m_earliest) : m_earliest);
    greyBarredDays(true);
    // A day shown between the kept one and the first is moved out of the gap, upwards.
    m_last = minimumDate();
    dayChanged(date());
}

QValidator::State DatePicker::validate(QString& input, int& pos) const
{
    const QValidator::State state = QDateEdit::validate(input, pos);
    if (state == QValidator::Acceptable && barred(dateTimeFromText(input).date())) return QValidator::Intermediate;
    return state;
}

void DatePicker::dayChanged(const QDate& d)
{
    if (barred(d)) {
        // Out of the days between the kept day and the first, in the direction of the change.
        setDate(d < m_last ? m_kept : m_earliest);
        return;
    }
    m_last = d;
}

void DatePicker::greyBarredDays(bool grey)
{
    QCalendarWidget* calendar = calendarWidget();
    if (!calendar || !m_kept.isValid() || !m_earliest.isValid()) return;
    QTextCharFormat look;
    if (grey) look.setForeground(QColor(176, 176, 176));
    for (QDate d = m_kept.addDays(1); d < m_earliest; d = d.addDays(1)) calendar->setDateTextFormat(d, look);
}

} // namespace platform
