#pragma once
// Program-wide state, set once at start-up or by the login, read everywhere.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace lib_config { class ConfigFile; }

namespace StartUp {

extern int g_ResumeOnError;
extern int g_TwipsPerPixelX, g_TwipsPerPixelY, g_TwipsPerPixelXCopy, g_TwipsPerPixelYCopy;
extern QString g_LoginSeparator;
extern QString g_TokenSeparator;
extern std::shared_ptr<lib_config::ConfigFile> g_Settings;
extern QString g_SkinFolder, g_SoundFolder, g_MenuImgFolder;
extern QString g_Version;
extern QString g_BaseUrl, g_ShopID, g_Password;
extern QString g_SelectedOrder;
extern bool g_OrderChanged;
// The previous reply of each of the order board's list requests, kept for the run so that an
// unchanged reply logs one short line.
extern QString g_LastReplyTOCheck, g_LastReplyTOList, g_LastReplyWaitCheck, g_LastReplyWaitList,
    g_LastReplyDeliveryList, g_LastReplyZZimList, g_LastReplyTOCount, g_LastReplyWaitCount,
    g_LastReplyDeliveryCount, g_LastReplyZZimCount;

// The shop's menu catalogue, filled by the menu loaders (empty until the menu picker first opens):
// the picker's category names, its item tiles (nine texts per tile), the menu table (43 texts per
// item) and the category table (six texts per category).
extern QStringList g_MainMenuNames;
extern QList<QStringList> g_MenuTileTable;
extern QList<QStringList> g메뉴;
extern QList<QStringList> g_CategoryTable;

// Clears everything the login and start-up set (tests start each case from a clean run).
void ResetForTest();

// The first code of the run: the single-instance rule, the program-wide state, the configuration
// file, the folders, the start-up lines of the main log, the pruning of old logs, the rule that a
// press right after a window closed is dropped and logged, and the login window. Returns once the
// login window shows; the run goes on from window events.
void Main();

} // namespace StartUp

#include <functional>
namespace StartUp {
// Shows the order board after a successful login. The board lives in a later library, so the
// program's main sets this; tests set a recorder.
extern std::function<void()> g_ShowBoard;
}
