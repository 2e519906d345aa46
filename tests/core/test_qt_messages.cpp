// Qt's own warnings in the day's main log, with the password never written.
#include "core/QtMessageLog.h"
#include "core/StartUp.h"
#include "support/TestEnv.h"
#include <QLoggingCategory>

using lib_misc::QtMessageLogText;

// Calls the formatting function directly, so no message handler is involved. An empty expected
// text means the message is left out, as for debug and info. Both "default" and an empty category
// give a prefix without parentheses, while "qt.core" gives "Qt fatal (qt.core): ".
TEST(QtMessageLogText, WarningsAndWorseWithTheirCategoryAndThePasswordMasked)
{
    struct Case {
        QtMsgType type;
        QString category, message, password, expected;
    };
    const Case cases[] = {
        {QtWarningMsg, "default", "QWidget::setGeometry: odd size", "", "Qt warning: QWidget::setGeometry: odd size"},
        {QtWarningMsg, "qt.qpa.xcb", "The X11 connection broke", "", "Qt warning (qt.qpa.xcb): The X11 connection broke"},
        {QtCriticalMsg, "", "no font", "", "Qt critical: no font"},
        {QtFatalMsg, "qt.core", "gone", "", "Qt fatal (qt.core): gone"},
        {QtDebugMsg, "default", "chatter", "", ""},
        {QtInfoMsg, "qt.qpa", "chatter", "", ""},
        // The password field of a request, and the password itself wherever it stands.
        {QtWarningMsg, "", "url?ID=a&PassWord=s3&x=1", "", "Qt warning: url?ID=a&PassWord=****&x=1"},
        {QtWarningMsg, "", "text 'pa ss' and pa ss", "pa ss", "Qt warning: text '****' and ****"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtMessageLogText(c.type, c.category, c.message, c.password), c.expected) << c.message.toStdString();
}

using QtMessageLog = testenv::ProgramTest;

TEST_F(QtMessageLog, WarningsOfQtAndItsPluginsReachTheMainLog)
{
    // LogQtMessages is given no password, so the **** expected below depends on this global being
    // set before the warning is raised.
    StartUp::g_Password = QStringLiteral("Zq9secret");
    lib_misc::LogQtMessages(true);
    qWarning("a warning holding Zq9secret");
    QLoggingCategory plugin("qt.qpa.test");
    qCWarning(plugin, "plugin trouble");
    qDebug("not for the log");
    // Switching the handler off before the last warning lets the exact two-entry list prove both
    // that debug output is dropped and that nothing arrives after removal.
    lib_misc::LogQtMessages(false);
    qWarning("after the handler is gone");
    StartUp::ResetForTest();

    EXPECT_EQ(testenv::LogEntries(log()),
              QStringList({"Qt warning: a warning holding ****", "Qt warning (qt.qpa.test): plugin trouble"}));
}
