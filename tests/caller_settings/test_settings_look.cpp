// The settings window as the staff see it, with stored settings and a two-line bottom text. The
// grab is saved as a PNG where LOOK_SETTINGS_PNG names a file, to be looked at; the test checks only
// that the grab shows the window.
#include "SettingsWindow.h"
#include "support/LookGrab.h"

using namespace settingstest;

class SettingsLook : public SettingsWindowTest {};

TEST_F(SettingsLook, TheWindowWithItsSettings)
{
    putCfg("[Set]\r\nalramsound=70\r\nalramkind=2\r\nvisiblesb1=1\r\nvisiblesb2=2\r\ncalltime=10초\r\n"
           "calltext=주문하신 메뉴가 준비되었습니다.!줄바꿈!카운터로 와 주세요.\r\n"
           "bottomtext=오늘도 찾아주셔서 감사합니다.!줄바꿈!포장 주문은 앱에서도 됩니다.\r\n"
           "UseDualMonitor=1\r\nLeftC=1920\r\nTopC=0\r\nLeftO=0\r\nTopO=0\r\n");
    frmSetting& f = open();
    const QImage shot = f.window()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(1024, 768));
    EXPECT_GT(testenv::Colours(shot), 20);
    testenv::SaveWhereAsked(shot, "LOOK_SETTINGS_PNG");
}
