// The settings window as the staff see it, with stored settings and a two-line bottom text, and
// after a close that the settings file refused. The grabs are saved as PNGs where LOOK_SETTINGS_PNG
// and LOOK_SETTINGS_REFUSED_PNG name files, to be looked at; the tests check only that the grabs
// show the window.
#include "SettingsWindow.h"
#include "support/LookGrab.h"
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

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

// The screen while the message of a refused close shows over the window, which keeps what was
// typed (on a virtual display with QT_QPA_PLATFORM=xcb; elsewhere the window alone).
TEST_F(SettingsLook, ARefusedCloseKeepsTheWindowUnderItsMessage)
{
    putCfg("[Set]\r\nalramsound=70\r\ncalltime=10초\r\n");
    ASSERT_TRUE(QFile::setPermissions(cfg(), QFileDevice::ReadOwner));
    frmSetting& f = open();
    f.Text2->setPlainText(QStringLiteral("오늘의 추천: 김치찌개"));
    QImage shot;
    platform::SetMsgBoxHandler([&](const platform::MsgBoxCall& call) {
        // The box as the platform shows it, long enough to be grabbed with what lies under it.
        QMessageBox box;
        box.setText(call.text);
        box.setWindowTitle(call.title);
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box, 3000) || QGuiApplication::platformName() != "xcb");
        QTest::qWait(200);
        shot = QGuiApplication::platformName() == "xcb" ? QGuiApplication::primaryScreen()->grabWindow(0).toImage()
                                                          : f.window()->grab().toImage();
        box.close();
        return platform::vbOK;
    });
    close();
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.Text2->toPlainText(), QStringLiteral("오늘의 추천: 김치찌개"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(testenv::Colours(shot), 20);
    testenv::SaveWhereAsked(shot, "LOOK_SETTINGS_REFUSED_PNG");
}
