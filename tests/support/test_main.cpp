// One main for every test program: a QApplication on the offscreen platform, then GoogleTest.
#include "platform/Form.h"
#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    platform::Forms::clear();
    return rc;
}
