// Must not build: a GoogleTest test holding a Qt test macro (the ctest test
// "qt_test_macros_refused" builds it and looks for the refusal's message). QtTest's own header
// comes after the refusal here, as in any test file.
#include <gtest/gtest.h>
#include <QString>
#include <QTest>

TEST(QtMacroUnderGoogleTest, PassesWhateverItChecks)
{
    QTRY_COMPARE_WITH_TIMEOUT(QString("now"), QString("never"), 100);
}
