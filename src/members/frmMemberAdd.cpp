#include "members/frmMemberAdd.h"
#include "core/Log.h"
#include "platform/ClickLabel.h"
#include "platform/Fonts.h"
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

frmMemberAdd::frmMemberAdd() : Form(QStringLiteral("frmMemberAdd")) {}

void frmMemberAdd::createControls(platform::FormWindow* w)
{
    w->setWindowTitle(QStringLiteral("회원 등록"));
    w->resize(465, 768);
    w->setStyleSheet(QStringLiteral("background-color:#f3f1ec"));
    auto* title = new QLabel(QStringLiteral("회원 등록"), w);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setGeometry(25, 14, 300, 30);
    title->setFont(platform::WindowFont(QStringLiteral("여기어때 잘난체"), 21.75, true));

    txt번호 = new QLineEdit(w);
    txt번호->setObjectName(QStringLiteral("txt번호"));
    txt번호->setGeometry(30, 73, 236, 35);
    txt번호->setFont(platform::WindowFont(QStringLiteral("Mapo당인리발전소"), 15.75));

    picTerminate = new platform::ClickLabel(w);
    picTerminate->setObjectName(QStringLiteral("picTerminate(1)"));
    picTerminate->setGeometry(395, 5, 65, 48);
    picTerminate->setAlignment(Qt::AlignCenter);
    picTerminate->setText(QStringLiteral("✕"));
    picTerminate->setFont(platform::WindowFont(QStringLiteral("굴림"), 20));
    picTerminate->setCursor(Qt::PointingHandCursor);
    QObject::connect(picTerminate, &platform::ClickLabel::clicked, this, [this] {
        try { picTerminate_Click(); } catch (...) {}
    });
}

void frmMemberAdd::Form_Activate()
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

void frmMemberAdd::controlsDestroyed()
{
    txt번호 = nullptr;
    picTerminate = nullptr;
}
