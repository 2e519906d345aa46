// One main for every test program: a QApplication on the offscreen platform, then GoogleTest.
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/FormPresses.h"
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Whatever a test writes to the user's folders goes to a test location instead.
    QStandardPaths::setTestModeEnabled(true);
    platform::Application app(argc, argv);
    // A test chooses the times of its own mouse events: each press is taken when it was made.
    platform::ReadWindowSystemTimesForTest(false);
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    platform::Forms::clear();
    return rc;
}
