/*
 * Builds the shared pieces of the member windows on top of form_controls and applies their
 * colours, sizes and object names. The widgets are created under the parent passed in. The amount
 * box helper leans on members::NormalisedAmount and tells its caller whether to go on with the
 * preview or leave it to the change it has just raised.
 */
#include "members/MemberControls.h"
#include "core/FormControls.h"
#include "members/SavingPreview.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace member_controls {

platform::Panel* CaptionedRow(QWidget* parent, const QString& name, const QRect& r, const QString& caption,
                              int index, const QPoint& captionAt, int captionHeight)
{
    platform::Panel* row = form_controls::FramedPanel(parent, name, r);
    if (caption.isEmpty()) return row;
    auto* box = new platform::Panel(row);
    box->setObjectName(QStringLiteral("frLabel(%1)").arg(index));
    // Without a given height the box keeps the same margin below as above: a 42 px row with the
    // caption at y 6 gets a box of 42 - 12 = 30 px.
    const int h = captionHeight > 0 ? captionHeight : r.height() - 2 * captionAt.y();
    box->setGeometry(QRect(captionAt, QSize(92, h)));
    box->setBackColor(QColor(246, 243, 236));
    box->setBorder(QColor(210, 205, 196), 1);
    QLabel* l = form_controls::Label(box, QStringLiteral("lblLabel(%1)").arg(index), caption,
                                     QRect(QPoint(0, 0), box->size()), 11, true);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color:#808080"));
    return row;
}

platform::PanelButton* PanelButton(QWidget* parent, int index, const QString& caption, const QRect& r, double points)
{
    platform::PanelButton* b = form_controls::Button(parent, QStringLiteral("CMD(%1)").arg(index), caption, r);
    b->setFont(form_controls::BodyFont(points, true));
    b->setBackColor(kButtonUp);
    return b;
}

// Both colours are passed each time, so a button released goes back to the same colour PanelButton
// gave it.
void ShowPressed(platform::PanelButton* b, bool down) { form_controls::ShowPressed(b, down, kButtonUp, kButtonDown); }

void DrawCloseMark(QPainter& p, const QPoint& centre, const QColor& colour)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colour, 3));
    p.drawLine(centre + QPoint(-11, -11), centre + QPoint(11, 11));
    p.drawLine(centre + QPoint(-11, 11), centre + QPoint(11, -11));
}

QPixmap ClosePicture()
{
    QPixmap pm(65, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // The arms reach 11 px each way from the centre, so the mark covers x 21 to 43 and y 13 to 35
    // of the picture, and the rest stays transparent.
    DrawCloseMark(p, QPoint(32, 24), QColor(255, 255, 255));
    return pm;
}

QComboBox* PayTypeBox(QWidget* parent, const QRect& r)
{
    QComboBox* c = form_controls::DropDown(parent, QStringLiteral("Combo2"), members::PayWords(), r);
    c->hide();
    return c;
}

bool NormaliseAmountBox(QLineEdit* box)
{
    if (!box) return false;
    const auto normal = members::NormalisedAmount(box->text());
    if (!normal) return false;
    // Equal text ends the round: setText below raises the box's change signal, and a handler that
    // calls this again arrives here with the normalised text and gets true.
    if (*normal == box->text()) return true;
    box->setText(*normal);
    box->setCursorPosition(int(normal->size()));
    return false;
}

} // namespace member_controls
