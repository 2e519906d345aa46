#include "takeout_delivery/UnsavedMark.h"
#include "core/FormControls.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include <QLabel>

namespace {
// The mark's height, and the list's loss with the gap under the mark.
constexpr int kMarkHeight = 26;
constexpr int kListLoss = kMarkHeight + 2;
} // namespace

void UnsavedMark::create(platform::ListView* list, platform::Panel* frame, const QString& objectName,
                         const QString& text)
{
    m_list = list;
    m_frame = frame;
    // A box of its own, drawn over whatever lies under it, so it stands out from the panel.
    m_label = new QLabel(text, list->parentWidget());
    m_label->setObjectName(objectName);
    m_label->setFont(form_controls::BodyFont(11, true));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(
        QStringLiteral("color:#C00000; background-color:#FFECEC; border:1px solid #C00000;"));
    m_label->hide();
}

void UnsavedMark::destroyed()
{
    m_label = nullptr;
    m_list = nullptr;
    m_frame = nullptr;
}

bool UnsavedMark::shown() const { return m_label && !m_label->isHidden(); }

void UnsavedMark::show(bool on)
{
    if (!m_label || !m_list || shown() == on) return;
    const int shift = on ? kListLoss : -kListLoss;
    for (QWidget* w : {static_cast<QWidget*>(m_list), static_cast<QWidget*>(m_frame)}) {
        if (!w) continue;
        const QRect r = w->geometry();
        w->setGeometry(r.x(), r.y() + shift, r.width(), r.height() - shift);
    }
    if (!on) {
        m_label->hide();
        return;
    }
    const QRect list = m_list->geometry();
    m_label->setGeometry(list.x(), list.y() - kListLoss, list.width(), kMarkHeight);
    m_label->raise();
    m_label->show();
}
