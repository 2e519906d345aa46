#include "platform/DatePicker.h"
#include <QLocale>

namespace platform {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
    setMinimumDate(QDate(1900, 1, 1));
    setMaximumDate(QDate(9999, 12, 31));
    setAlignment(Qt::AlignCenter);
}

} // namespace platform
