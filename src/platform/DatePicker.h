#pragma once
// A date picker on QDateEdit: a date without a time of day, shown as yyyy-MM-dd with a drop-down
// calendar, whatever the system's locale.
#include <QDate>
#include <QDateEdit>
#include <QString>
#include <QValidator>

namespace platform {

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);
    QDate value() const { return date(); }
    void setValue(const QDate& d) { setDate(d); }

    // The first day that may be picked is today by the program's clock (platform::Now), taken
    // again whenever the staff reach for the picker and at every change, so a picker left open
    // over midnight never offers the day that has just become the past. A stored day (kept;
    // invalid: none) stays as it is even when it lies before today: the picker shows it and keeps
    // it, while a change can only go to the kept day or to a day from today on. Typing a day
    // before today is refused as a day before the minimum is; a step or a calendar click onto one
    // lands on the kept day going down (when it lies before today), else on today. The days that
    // cannot be picked are greyed in the calendar: those before the minimum as well as those
    // between the kept day and today.
    void setEarliestToday(const QDate& kept = QDate());
    // Another stored day; the first day stays today.
    void setKept(const QDate& kept);
    // Today while the limit holds; invalid without it.
    QDate earliest() const;
    QDate kept() const { return m_kept; }
    // Whether a change may go to the day: the kept day, or today or later.
    bool allows(const QDate& d) const { return !barred(d); }
    // Takes the day it is now as the first day: the minimum and the greyed days follow it, and a
    // shown day it bars moves to today. Runs by itself whenever the staff reach for the picker.
    void followToday();
    // A step of the staff's (keys, wheel, the arrows): from the day it is now, and a pick.
    void stepBy(int steps) override;

signals:
    // The staff chose a day, the one already shown included: a day clicked or confirmed in the
    // calendar, a step (keys, wheel, arrows), or a typed day confirmed as typed (Enter, or leaving
    // the box). Never for a day the program sets.
    void picked(const QDate& day);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // A day no change may reach: before today and not the kept one.
    bool barred(const QDate& d) const;
    void dayChanged(const QDate& d);
    void greyBarredDays(bool grey);
    void typedConfirmed();

    bool m_followToday = false;
    QDate m_kept;
    QDate m_applied;                // the first day the minimum and the grey days were set for
    QDate m_greyFrom, m_greyTo;     // the days greyed in the calendar, from and before
    QDate m_last;                   // the day shown before the latest change, for the direction of a step
    QString m_typed;                // the text as the staff's last typed key left it
};

} // namespace platform
