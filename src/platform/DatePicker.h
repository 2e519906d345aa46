#pragma once
// A date picker on QDateEdit: a date without a time of day, shown as yyyy-MM-dd with a drop-down
// calendar, whatever the system's locale.
#include <QDate>
#include <QDateEdit>
#include <QValidator>

namespace platform {

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);
    QDate value() const { return date(); }
    void setValue(const QDate& d) { setDate(d); }

    // The first day that may be picked, and a stored day that stays as it is even when it lies
    // before that day (an invalid one: none). A stored date is never replaced by the limit: the
    // picker shows it and keeps it, while a change can only go to the kept day or to a day from
    // the first on. Typing a day in between is refused as a day before the minimum is; a step or
    // a calendar click into them lands on the kept day going down, on the first day going up. The
    // days in between are greyed in the calendar.
    void setEarliest(const QDate& earliest, const QDate& kept = QDate());
    QDate earliest() const { return m_earliest; }
    QDate kept() const { return m_kept; }

protected:
    QValidator::State validate(QString& input, int& pos) const override;

private:
    // A day no change may reach: before the first day and not the kept one.
    bool barred(const QDate& d) const;
    void dayChanged(const QDate& d);
    void greyBarredDays(bool grey);

    QDate m_earliest, m_kept;
    QDate m_last;   // the day shown before the latest change, for the direction of a step
};

} // namespace platform
