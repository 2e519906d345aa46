#include "platform/DatePicker.h"
#include "platform/Clock.h"
#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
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
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { typedConfirmed(); });
    // The calendar sets the day first (its own connections come before these), so a pick reports
    // the day the picker then shows, also when it is the day it showed before.
    if (QCalendarWidget* calendar = calendarWidget()) {
        connect(calendar, &QCalendarWidget::clicked, this, [this] { emit picked(date()); });
        connect(calendar, &QCalendarWidget::activated, this, [this] { emit picked(date()); });
    }
}

QDate DatePicker::earliest() const { return m_followToday ? Now().date() : QDate(); }

bool DatePicker::barred(const QDate& d) const
{
    const QDate first = earliest();
    return first.isValid() && d.isValid() && d < first && d != m_kept;
}

void DatePicker::setEarliestToday(const QDate& kept)
{
    m_followToday = true;
    setKept(kept);
}

void DatePicker::setKept(const QDate& kept)
{
    m_kept = kept;
    m_applied = QDate();
    followToday();
}

void DatePicker::followToday()
{
    const QDate first = earliest();
    if (!first.isValid() || first == m_applied) return;
    greyBarredDays(false);
    m_applied = first;
    const QDate lowest = m_kept.isValid() ? std::min(m_kept, first) : first;
    // A day shown below the lowest day comes up to it; one between the kept day and today moves
    // out of the gap, upwards.
    m_last = lowest;
    setMinimumDate(lowest);
    greyBarredDays(true);
    dayChanged(date());
}

QValidator::State DatePicker::validate(QString& input, int& pos) const
{
    const QValidator::State state = QDateEdit::validate(input, pos);
    if (state == QValidator::Acceptable && barred(dateTimeFromText(input).date())) return QValidator::Intermediate;
    return state;
}

bool DatePicker::event(QEvent* e)
{
    // The staff reach for the picker: from now on it offers the days of the day it is now.
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::FocusIn: followToday(); break;
    default: break;
    }
    return QDateEdit::event(e);
}

void DatePicker::keyPressEvent(QKeyEvent* e)
{
    const QString before = text();
    QDateEdit::keyPressEvent(e);
    // A typed character the box took: what it now shows is the staff's typing, until confirmed.
    // A refused one leaves the text as it was and is no typing of the day shown.
    const QString t = e->text();
    if (!t.isEmpty() && t.at(0).isPrint() && text() != before) m_typed = text();
}

void DatePicker::typedConfirmed()
{
    // Only a typed day the box still shows counts: a refused one has gone back to the day before.
    const bool asTyped = !m_typed.isEmpty() && m_typed == text();
    m_typed.clear();
    if (asTyped) emit picked(date());
}

void DatePicker::stepBy(int steps)
{
    followToday();
    QDateEdit::stepBy(steps);
    m_typed.clear();
    emit picked(date());
}

void DatePicker::dayChanged(const QDate& d)
{
    if (barred(d)) {
        // Out of the barred days in the direction of the change: down onto the kept day below
        // today, else up to today.
        const QDate first = earliest();
        const bool down = d < m_last;
        setDate(down && m_kept.isValid() && m_kept < first ? m_kept : first);
        return;
    }
    m_last = d;
}

void DatePicker::greyBarredDays(bool grey)
{
    QCalendarWidget* calendar = calendarWidget();
    if (!calendar) return;
    if (grey) {
        m_greyFrom = m_greyTo = QDate();
        if (!m_applied.isValid()) return;
        // Every day the calendar can show before today: those before the minimum as well as those
        // between the kept day and today. The calendar goes back no further than the minimum's
        // month, whose page starts at most two weeks before its first day.
        const QDate lowest = minimumDate();
        m_greyFrom = QDate(lowest.year(), lowest.month(), 1).addDays(-14);
        m_greyTo = m_applied;
    }
    if (!m_greyFrom.isValid()) return;
    QTextCharFormat look;
    if (grey) look.setForeground(QColor(176, 176, 176));
    for (QDate d = m_greyFrom; d < m_greyTo; d = d.addDays(1))
        if (!grey || d != m_kept) calendar->setDateTextFormat(d, look);
}

} // namespace platform
