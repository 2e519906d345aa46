// The registration window as the points window opens it, as far as it stands so far: the opener's
// members, its phone box, the first-activation line, shown modally and closed by its picture.
#include "members/frmMemberAdd.h"
#include "platform/ClickLabel.h"
#include "support/TestEnv.h"
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

class StandInTest : public testenv::ProgramTest {};

TEST_F(StandInTest, TheRegistrationWindowTakesThePhoneAndClosesByItsPicture)
{
    frmMemberAdd& f = platform::Forms::get<frmMemberAdd>();
    f.m_FirstActivated = true;
    f.m_Caller = "포장";
    f.Load();
    f.txt번호->setText("01012345678");
    bool shown = false;
    platform::SetShowModalHandler([&](platform::Form& form) {
        if (&form != &f) return;
        shown = f.isVisible();
        EXPECT_EQ(f.control<QLineEdit>("txt번호")->text(), "01012345678");
        emit f.picTerminate[1]->clicked();
    });
    platform::showModal(f);
    platform::SetShowModalHandler({});
    EXPECT_TRUE(shown);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(f.m_FirstActivated);
    EXPECT_EQ(f.m_Caller, "포장");
    EXPECT_TRUE(testenv::LogEntries(log()).contains("  [frmMemberAdd→Form_Activate] Enter"));
}
