// The registration window and the shop-join dialog as the staff see them. Each grab is saved as a
// PNG where an environment variable names the file (LOOK_MEMBER_ADD_NARROW_PNG,
// LOOK_MEMBER_ADD_WIDE_PNG, LOOK_SIGNUP_FOLDED_PNG, LOOK_SIGNUP_UNFOLDED_PNG), to be looked at; the
// test checks only that the grabs show the windows.
#include "members/ServedRegistration.h"
#include "core/StartUp.h"
#include "platform/PanelButton.h"
#include "support/LookGrab.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace membertest;
using testenv::Colours;
using testenv::SaveWhereAsked;

class MemberLook : public ServedRegistrationTest {};

TEST_F(MemberLook, RegistrationWindowBothLayoutsAndTheDialogFoldedAndUnfolded)
{
    server.reply(kCheckPhone, Account());
    closeDialogWith(0, [](frmMsgboxSignUp& d) {
        const QImage folded = d.window()->grab().toImage();
        EXPECT_EQ(folded.size(), QSize(500, 145));
        EXPECT_GT(Colours(folded), 5);
        SaveWhereAsked(folded, "LOOK_SIGNUP_FOLDED_PNG");
        d.CMD_Click(1);
        d.Text5->setText("15000");
        const QImage unfolded = d.window()->grab().toImage();
        EXPECT_EQ(unfolded.size(), QSize(500, 450));
        EXPECT_GT(Colours(unfolded), 5);
        SaveWhereAsked(unfolded, "LOOK_SIGNUP_UNFOLDED_PNG");
        d.CMD_Click(0);
    });
    frmMemberAdd& f = open(QStringLiteral("01012345671"));
    const QImage narrow = f.window()->grab().toImage();
    EXPECT_EQ(narrow.size(), QSize(465, 768));
    EXPECT_GT(Colours(narrow), 5);
    SaveWhereAsked(narrow, "LOOK_MEMBER_ADD_NARROW_PNG");
    f.CMD_Click(0);
    f.Text5->setText("15000");
    const QImage wide = f.window()->grab().toImage();
    EXPECT_EQ(wide.size(), QSize(1024, 768));
    EXPECT_GT(Colours(wide), 5);
    SaveWhereAsked(wide, "LOOK_MEMBER_ADD_WIDE_PNG");
}

TEST_F(MemberLook, WithTheArtworkAndWithABrokenPicture)
{
    const QString skins = path("skin");
    QDir().mkpath(skins);
    StartUp::g_SkinFolder = skins;
    QImage art(1024, 768, QImage::Format_RGB32);
    art.fill(QColor(20, 60, 110));
    ASSERT_TRUE(art.save(skins + "/0404.gif", "PNG"));
    frmMemberAdd& f = open();
    EXPECT_EQ(f.window()->grab().toImage().pixelColor(300, 740), QColor(20, 60, 110));
    f.picTerminate_Click(1);

    // A file that is no picture: the window draws its own backdrop, as without one.
    QFile broken(skins + "/0404.gif");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    frmMemberAdd& g = open();
    const QImage shot = g.window()->grab().toImage();
    EXPECT_NE(shot.pixelColor(300, 740), QColor(20, 60, 110));
    EXPECT_GT(Colours(shot), 5);
    SaveWhereAsked(shot, "LOOK_MEMBER_ADD_BROKEN_PNG");
}

// After a creation with a saving that got no answer: "회원 생성" greyed (LOOK_MEMBER_ADD_UNKNOWN_PNG).
TEST_F(MemberLook, AfterACreationOfUnknownResult)
{
    platform::ScopedHttpLimits limits(shortLimits());
    server.reply(kCheckPhone, Account());
    server.reply(kCreate, fakeshop::Reply::Close());
    frmMemberAdd& f = open(QStringLiteral("01012345671"));
    f.CMD_Click(0);
    f.Text5->setText("15000");
    answers = {platform::vbYes};
    f.CMD_Click(2);
    ASSERT_TRUE(f.creationUnknown());
    const QImage shot = f.window()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(1024, 768));
    EXPECT_GT(Colours(shot), 5);
    SaveWhereAsked(shot, "LOOK_MEMBER_ADD_UNKNOWN_PNG");
}
