/*
 * Holds the storage behind the program-wide variables declared in StartUp.h, with the values they
 * have before Main or the login fills them. ResetForTest empties the texts, tables and settings
 * again, so that one test case cannot see what another left behind.
 */
#include "core/StartUp.h"
#include "core/IgnoredPresses.h"
#include "core/Log.h"

namespace StartUp {

int g_ResumeOnError = 0;
// 15 is 1440 / 96, the value twipsPerPixel gives for a 96 dpi screen, so sizes computed before
// Main measures the screen use that density.
int g_TwipsPerPixelX = 15, g_TwipsPerPixelY = 15, g_TwipsPerPixelXCopy = 15, g_TwipsPerPixelYCopy = 15;
QString g_LoginSeparator;
QString g_TokenSeparator;
std::shared_ptr<lib_config::ConfigFile> g_Settings;
QString g_SkinFolder, g_SoundFolder, g_MenuImgFolder;
QString g_Version;
QString g_BaseUrl, g_ShopID, g_Password;
QString g_SelectedOrder;
bool g_OrderChanged = false;
QString g_LastReplyTOCheck, g_LastReplyTOList, g_LastReplyWaitCheck, g_LastReplyWaitList, g_LastReplyDeliveryList,
    g_LastReplyZZimList, g_LastReplyTOCount, g_LastReplyWaitCount, g_LastReplyDeliveryCount, g_LastReplyZZimCount;
QStringList g_MainMenuNames;
QList<QStringList> g_MenuTileTable;
QList<QStringList> g메뉴;
QList<QStringList> g_CategoryTable;
// Empty until it is set; calling an empty std::function throws std::bad_function_call.
std::function<void()> g_ShowBoard;

void ResetForTest()
{
    g_ResumeOnError = 0;
    g_LoginSeparator.clear();
    g_TokenSeparator.clear();
    // Releases only this reference: a holder of another copy of the shared pointer keeps the
    // settings object alive.
    g_Settings.reset();
    g_SkinFolder.clear();
    g_SoundFolder.clear();
    g_MenuImgFolder.clear();
    g_Version.clear();
    g_BaseUrl.clear();
    g_ShopID.clear();
    g_Password.clear();
    g_SelectedOrder.clear();
    g_OrderChanged = false;
    for (QString* s : {&g_LastReplyTOCheck, &g_LastReplyTOList, &g_LastReplyWaitCheck, &g_LastReplyWaitList,
                       &g_LastReplyDeliveryList, &g_LastReplyZZimList, &g_LastReplyTOCount, &g_LastReplyWaitCount,
                       &g_LastReplyDeliveryCount, &g_LastReplyZZimCount})
        s->clear();
    g_MainMenuNames.clear();
    g_MenuTileTable.clear();
    g메뉴.clear();
    g_CategoryTable.clear();
    // The day the logs were last pruned belongs to the run, as the rest does.
    lib_misc::ForgetLogPruningForTest();
    // Undoes the ApplyPressRule(true) of Main.
    lib_misc::ApplyPressRule(false);
}

} // namespace StartUp
