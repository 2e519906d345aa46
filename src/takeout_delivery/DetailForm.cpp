#include "takeout_delivery/DetailForm.h"
#include "core/ErrorScope.h"
#include "core/Log.h"
#include "core/StartUp.h"
#include "core/lib_File.h"
#include "platform/ClickLabel.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"
#include <QApplication>
#include <QLabel>

namespace {

template <class F>
void Quietly(F&& f)
{
    try {
        std::forward<F>(f)();
    } catch (...) {
    }
}

} // namespace

DetailForm::DetailForm(const QString& name, int titleWidth) : platform::Form(name), m_titleWidth(titleWidth) {}

void DetailForm::createControls(platform::FormWindow* w)
{
    w->setFixedSize(1024, 768);
    w->setFont(platform::WindowFont(QStringLiteral("Mapo당인리발전소"), 12));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    lblTitle = new QLabel(QStringLiteral("???"), w);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(13, 11, m_titleWidth, 36);
    lblTitle->setFont(platform::WindowFont(QStringLiteral("여기어때 잘난체"), 24, true));
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    lblTerminate = new platform::ClickLabel(w);
    lblTerminate->setObjectName(QStringLiteral("lblTerminate"));
    lblTerminate->setGeometry(965, 0, 60, 55);
    lblTerminate->setCursor(Qt::PointingHandCursor);
    QObject::connect(lblTerminate, &platform::ClickLabel::clicked, this, [this] { Quietly([&] { lblTerminate_Click(); }); });
}

void DetailForm::controlsDestroyed()
{
    lblTitle = nullptr;
    lblTerminate = nullptr;
}

void DetailForm::Form_Load()
{
    ErrorScope eh(formName(), QStringLiteral("Form_Load"));
    platform::FormWindow* w = window();
    // Over the board, covering it exactly.
    eh.on(1, [&] {
        if (platform::Form* board = platform::Forms::find(QStringLiteral("frmMain")); board && board->isLoaded())
            w->move(board->position());
    });
    eh.on(2, [&] {
        const QString skin = platform::JoinPath(StartUp::g_SkinFolder, QStringLiteral("0404.gif"));
        if (StartUp::g_SkinFolder.isEmpty() || !lib_File::FileExists(skin)) {
            // Without the artwork the close corner carries its own mark.
            lblTerminate->setText(QStringLiteral("✕"));
            lblTerminate->setAlignment(Qt::AlignCenter);
            lblTerminate->setFont(platform::WindowFont(QStringLiteral("Mapo당인리발전소"), 20.25, true));
            return;
        }
        const QImage picture = platform::DecodePicture(skin);
        if (!picture.isNull()) w->setSkin(QPixmap::fromImage(picture));
    });
}

void DetailForm::Form_Activate()
{
    Quietly([&] { QCoreApplication::processEvents(); });
    Quietly([&] {
        if (window()) window()->update();
    });
    const QString line = QStringLiteral("  [") + formName() + QStringLiteral("→Form_Activate] ");
    if (!m_FirstActivated) {
        Quietly([&] { lib_misc::WriteLog(line + QStringLiteral("Quit")); });
        return;
    }
    Quietly([&] { lib_misc::WriteLog(line + QStringLiteral("Enter")); });
    m_FirstActivated = false;
    Quietly([&] { LoadOrder(); });
}

void DetailForm::lblTerminate_Click() { Unload(); }

QString DetailForm::LoadRequest(const QString& logName, const QString& path, const QString& numberParameter)
{
    const QString url = StartUp::g_BaseUrl + path;
    const QString body = RequestEnvelope({{numberParameter, QString::number(g_MemberID)}});
    lib_misc::WriteLog(RequestLogLine(logName, url, body, false));
    const QString reply = lib_misc::GetXmlHttp(url, body);
    lib_misc::WriteLog(ReplyLogLine(logName, reply), QStringLiteral("_XmlHttp"));
    return reply;
}
