#include "waiting_reservation/frmWaitEdit.h"
#include "core/ErrorScope.h"
#include "platform/ClickLabel.h"
#include "platform/Fonts.h"
#include <QLabel>
#include <QPainter>

namespace {
constexpr int kWidth = 910;
constexpr int kHeight = 405;
} // namespace

frmWaitEdit::frmWaitEdit() : Form(QStringLiteral("frmWaitEdit")) {}

void frmWaitEdit::createControls(platform::FormWindow* w)
{
    w->resize(kWidth, kHeight);
    lblTitle = new QLabel(w);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(13, 11, 400, 36);
    lblTitle->setFont(platform::WindowFont(QStringLiteral("여기어때 잘난체"), 24, true));
    lblTitle->setStyleSheet(QStringLiteral("color:#ffffff"));
    lblTerminate = new platform::ClickLabel(w);
    lblTerminate->setObjectName(QStringLiteral("lblTerminate"));
    lblTerminate->setGeometry(kWidth - 60, 0, 60, 55);
    lblTerminate->setAlignment(Qt::AlignCenter);
    lblTerminate->setFont(platform::WindowFont(QStringLiteral("맑은 고딕"), 20.25, true));
    lblTerminate->setStyleSheet(QStringLiteral("color:#ffffff"));
    lblTerminate->setText(QStringLiteral("✕"));
    lblTerminate->setCursor(Qt::PointingHandCursor);
    QObject::connect(lblTerminate, &platform::ClickLabel::clicked, this, [this] {
        try { lblTerminate_Click(); } catch (...) {}
    });
}

void frmWaitEdit::Form_Load()
{
    ErrorScope eh(formName(), QStringLiteral("Form_Load"));
    platform::FormWindow* w = window();
    eh.on(1, [&] { w->setFixedSize(kWidth, kHeight); });
    eh.on(2, [&] {
        if (platform::Form* opener = platform::Forms::find(QStringLiteral("frmWaitLoading")); opener && opener->isLoaded()) {
            const QWidget* o = opener->window();
            w->move(o->x() + (o->width() - kWidth) / 2, o->y() + (o->height() - kHeight) / 2);
        }
    });
    eh.on(3, [&] {
        QPixmap pm(kWidth, kHeight);
        pm.fill(QColor(243, 241, 236));
        QPainter p(&pm);
        p.fillRect(QRect(0, 0, kWidth, 58), QColor(45, 36, 29));
        w->setSkin(pm);
    });
}

void frmWaitEdit::controlsDestroyed()
{
    lblTitle = nullptr;
    lblTerminate = nullptr;
}
