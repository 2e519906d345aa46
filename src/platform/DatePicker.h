#pragma once
// A date picker on QDateEdit: a date without a time of day, shown as yyyy-MM-dd with a drop-down
// calendar, whatever the system's locale.
#include <QDate>
#include <QDateEdit>

namespace platform {

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);
    QDate value() const { return date(); }
    void setValue(const QDate& d) { setDate(d); }
};

} // namespace platform
