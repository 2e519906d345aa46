#include "core/StartUp.h"
#include "core/ConfigFile.h"
#include "core/ErrorScope.h"
#include "core/IgnoredPresses.h"
#include "core/frmLogin.h"
#include "core/lib_File.h"
#include "core/lib_misc.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/InstanceLock.h"
#include "platform/ProgramFolder.h"
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace StartUp {

namespace {

// The program's version record.
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 0;

// Twips per pixel of the screen: 1440 twips make an inch.
int twipsPerPixel(bool horizontal)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
    if (!(dpi > 0) || !std::isfinite(dpi)) return 15;
    return int(std::lround(1440.0 / dpi));
}

} // namespace

void Main()
{
    ErrorScope eh(QStringLiteral("StartUp"), QStringLiteral("Main"));
    g_ResumeOnError = -1;

    // Nothing may touch the program's folder before this test.
    bool alone = true;
    eh.on(3, [&] { alone = platform::AcquireInstanceLock(); });
    if (!alone) {
        const QString text = QStringLiteral("이미 실행중이어서 종료합니다!");
        platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Critical, platform::AppTitle());
        lib_misc::WriteLog(text, QString());
        platform::EndProgram();
        return;
    }

    eh.on(4, [&] {
        g_TwipsPerPixelX = twipsPerPixel(true);
        g_TwipsPerPixelY = twipsPerPixel(false);
        g_TwipsPerPixelXCopy = g_TwipsPerPixelX;
        g_TwipsPerPixelYCopy = g_TwipsPerPixelY;
    });
    eh.on(5, [&] {
        g_LoginSeparator = QStringLiteral("◈");
        g_TokenSeparator = QStringLiteral("◈");
    });
    eh.on(6, [&] {
        g_Settings = std::make_shared<lib_config::ConfigFile>();
        g_Settings->LoadFile(platform::JoinPath(platform::ProgramFolder(), QStringLiteral("Quenal.cfg")));
    });
    eh.on(7, [&] {
        const QString folder = platform::ProgramFolder();
        g_SkinFolder = platform::JoinPath(folder, QStringLiteral("skin"));
        g_SoundFolder = platform::JoinPath(folder, QStringLiteral("sound"));
        g_MenuImgFolder = platform::JoinPath(folder, QStringLiteral("menu_img"));
    });
    eh.on(8, [&] {
        if (!lib_File::FolderExists(g_MenuImgFolder)) lib_File::MakeDirectory(g_MenuImgFolder);
    });
    eh.on(9, [&] {
        g_Version = QString::number(kVersionMajor) + QStringLiteral(".") + QString::number(kVersionMinor) +
                    QStringLiteral(".0.") + QString::number(kVersionRevision) + QStringLiteral(" #14");
    });
    eh.on(10, [&] {
        lib_misc::WriteLog(QString(40, QLatin1Char('=')), QString());
        lib_misc::WriteLog(QStringLiteral("Version: ") + g_Version, QString());
    });
    eh.on(11, [&] {
        // Every daily family, or the busiest (the takeout poll's) fills the disk in weeks; and again
        // at each new day, for a console that runs for weeks without a restart.
        lib_misc::PruneDailyLogs();
    });
    eh.on(13, [&] {
        // From the first window on, the rest of a double-click that closed a window never acts on
        // the window beneath (it is logged instead).
        lib_misc::ApplyPressRule(true);
    });
    eh.on(12, [&] {
        frmLogin& login = platform::Forms::get<frmLogin>();
        login.m_FirstActivated = true;
        login.Show();
    });
}

} // namespace StartUp
