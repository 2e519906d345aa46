// The takeout window's "메세지 전달" offers nothing, and looks so, until a load of this opening
// named the order: after a load without an answer, an error page or an answer that is not the
// order, the button is greyed, and a click on it sends nothing.
#include "takeout_delivery/TakeoutReplies.h"
#include "platform/PanelButton.h"
#include "takeout_delivery/frmTOLoading.h"
#include <QLineEdit>
#include <QTest>
#include <optional>

using detailtest::TakeoutReply;
using fakeshop::Reply;

namespace {

const QString kLoad = QStringLiteral("/Admin/TOstateload.php");
const QString kMessage = QStringLiteral("/Admin/to119msg.php");

// Pixels of the button drawn in the greyed caption's colour.
int GreyPixels(platform::PanelButton* b)
{
    const QImage img = b->grab().toImage();
    const QColor grey = platform::PanelButton::disabledCaptionColour();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += QColor(img.pixel(x, y)) == grey;
    return n;
}

} // namespace

class TakeoutMessageButtonTest : public detailtest::ServedDetailTest {};

TEST_F(TakeoutMessageButtonTest, IsGreyedAfterALoadThatDidNotNameTheOrder)
{
    server.reply(kMessage, "성공");
    struct Case {
        const char* what;
        Reply load;
    };
    const Case cases[] = {
        {"no answer in time", Reply::Hang()},
        {"cut off", Reply::Close()},
        {"an error page holding the order", Reply(500, TakeoutReply("접수"))},
        {"an answer without the order's state", Reply("주문없음 pay[1]pay where[매장]where")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.reply(kLoad, c.load);
        // Only a load that gets no answer waits briefly; the answered ones, here and below, have
        // the whole wait, however busy the machine.
        std::optional<platform::ScopedHttpLimits> limits;
        if (c.load.fault != Reply::Fault::None) limits.emplace(shortLimits());
        frmTOLoading& f = open<frmTOLoading>(42);
        limits.reset();
        ASSERT_EQ(server.count(kLoad), 1);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_FALSE(f.Command10->enabledFlag());
        EXPECT_GT(GreyPixels(f.Command10), 20);
        // The message box can still be filled; a click sends nothing.
        f.Text1->setText("곧 나와요");
        answers = {platform::vbYes};
        QTest::mouseClick(f.Command10, Qt::LeftButton);
        EXPECT_EQ(server.count(kMessage), 0);

        // A load that names the order gives the button back, in its own colour.
        server.reply(kLoad, TakeoutReply("접수"));
        f.Load_포장데이터();
        EXPECT_TRUE(f.Command10->enabledFlag());
        EXPECT_EQ(GreyPixels(f.Command10), 0);
        f.Unload();
        forget();
    }
}
