#include "board/frmMain.h"
#include "core/StartUp.h"
#include "platform/Form.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Windows are unloaded, not closed, when they hand over to each other; the run ends when no
    // window is left loaded (or at one of the program's own ending points).
    QApplication::setQuitOnLastWindowClosed(false);
    platform::Forms::setOnAllUnloaded([] { QCoreApplication::quit(); });

    StartUp::g_ShowBoard = [] { platform::Forms::get<frmMain>().Show(); };
    StartUp::Main();

    int rc = 0;
    if (platform::Forms::anyLoaded()) rc = app.exec();

    platform::Forms::setOnAllUnloaded({});
    platform::Forms::clear();
    return rc;
}
