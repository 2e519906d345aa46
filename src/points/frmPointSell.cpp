#include "points/frmPointSell.h"
#include "core/Log.h"
#include "platform/ClickLabel.h"
#include "platform/Fonts.h"
#include <QCoreApplication>
#include <QLabel>

frmPointSell::frmPointSell() : Form(QStringLiteral("frmPointSell")) {}

void frmPointSell::createControls(platform::FormWindow* w)
{
    w->setWindowTitle(QStringLiteral("포인트 구매"));
    w->resize(420, 560);
    w->setStyleSheet(QStringLiteral("background-color:#f3f1ec"));
    auto* title = new QLabel(QStringLiteral("포인트 구매"), w);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setGeometry(25, 14, 300, 30);
    title->setFont(platform::WindowFont(QStringLiteral("여기어때 잘난체"), 21.75, true));

    pht = new QLabel(w);
    pht->setObjectName(QStringLiteral("pht"));
    pht->setGeometry(15, 600, 100, 20);

    lblTerminate = new platform::ClickLabel(w);
    lblTerminate->setObjectName(QStringLiteral("lblTerminate"));
    lblTerminate->setGeometry(360, 0, 60, 55);
    lblTerminate->setAlignment(Qt::AlignCenter);
    lblTerminate->setText(QStringLiteral("✕"));
    lblTerminate->setFont(platform::WindowFont(QStringLiteral("굴림"), 20));
    lblTerminate->setCursor(Qt::PointingHandCursor);
    QObject::connect(lblTerminate, &platform::ClickLabel::clicked, this, [this] {
        try { lblTerminate_Click(); } catch (...) {}
    });
}

void frmPointSell::Form_Activate()
{
    QCoreApplication::processEvents();
    if (!isLoaded()) return;
    const QString prefix = QStringLiteral("  [") + formName() + QStringLiteral("→Form_Activate");
    if (!m_FirstActivated) {
        lib_misc::WriteLog(prefix + QStringLiteral("] Quit"));
        return;
    }
    lib_misc::WriteLog(prefix + QStringLiteral("] Enter"));
    m_FirstActivated = false;
}

void frmPointSell::controlsDestroyed()
{
    pht = nullptr;
    lblTerminate = nullptr;
}
