/*
 * The builders create each control as a child of the given parent, which then owns and deletes it.
 * The colour helpers change one role in a copy of the widget's palette and set it back, so the
 * other roles stay as they were.
 */
#include "menu/MenuControls.h"
#include "platform/ClickLabel.h"

namespace menu {

void SetColour(QWidget* w, const QColor& c, QPalette::ColorRole role)
{
    QPalette pal = w->palette();
    pal.setColor(role, c);
    w->setPalette(pal);
}

void SetBackground(QWidget* w, const QPixmap& pm, const QColor& fallback)
{
    // A child widget does not paint its Window role by default, so without this neither picture
    // nor colour would show.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    if (!pm.isNull()) pal.setBrush(QPalette::Window, QBrush(pm));
    else pal.setColor(QPalette::Window, fallback);
    w->setPalette(pal);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& r, Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setAlignment(align);
    return l;
}

platform::ClickLabel* MakeHotSpot(QWidget* parent, const QString& name, const QRect& r)
{
    auto* l = new platform::ClickLabel(parent);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QString Indexed(const char* name, int i) { return QString::fromUtf8(name) + "(" + QString::number(i) + ")"; }

} // namespace menu
