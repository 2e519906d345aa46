#include "board/frmMain.h"
#include "core/StartUp.h"
#include <QLabel>

frmMain::frmMain() : platform::Form(QStringLiteral("frmMain")) {}

void frmMain::createControls(platform::FormWindow* w)
{
    w->setFixedSize(640, 240);
    auto* text = new QLabel(w);
    text->setGeometry(0, 0, 640, 240);
    text->setAlignment(Qt::AlignCenter);
    text->setText(QStringLiteral("%1 — %2").arg(StartUp::g_ShopID, StartUp::g_BaseUrl));
}
