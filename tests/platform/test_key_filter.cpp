// The digit key filter of the number boxes: the KeyPress hook sees every character typed, a hook
// that sets KeyAscii to 0 drops it, and keys that type nothing and shortcuts are left alone.
#include "platform/KeyFilter.h"
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct KeyCase {
    const char* name;
    QString before;                               // the box's text first (cursor at the end)
    std::function<void(QLineEdit&)> type;         // what the staff does
    QString after;                                // the box's text afterwards
    std::vector<int> offered;                     // the codes the hook saw, in order
};

// A key that types a character QTest cannot name (a full-width digit), as the window system sends it.
void typeChar(QLineEdit& box, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(&box, &release);
}

} // namespace

TEST(KeyFilter, DigitsAndBackspaceOnly)
{
    const std::vector<KeyCase> cases = {
        {"digits", "", [](QLineEdit& b) { QTest::keyClicks(&b, "0159"); }, "0159", {'0', '1', '5', '9'}},
        {"backspace", "123", [](QLineEdit& b) { QTest::keyClick(&b, Qt::Key_Backspace); }, "12", {}},
        {"letters", "1", [](QLineEdit& b) { QTest::keyClicks(&b, "aZ"); }, "1", {'a', 'Z'}},
        {"a dash", "010", [](QLineEdit& b) { QTest::keyClicks(&b, "-"); }, "010", {'-'}},
        {"a blank", "010", [](QLineEdit& b) { QTest::keyClick(&b, Qt::Key_Space, Qt::NoModifier); }, "010", {' '}},
        {"a full-width digit", "0", [](QLineEdit& b) { typeChar(b, QStringLiteral("１")); }, "0", {0xFF11}},
        {"arrows and delete still edit", "123",
         [](QLineEdit& b) {
             QTest::keyClick(&b, Qt::Key_Left);
             QTest::keyClick(&b, Qt::Key_Delete);
         },
         "12", {}},
        // A paste is no key press: what it brings is not filtered, as with the window's own box.
        {"a paste", "0",
         [](QLineEdit& b) {
             QApplication::clipboard()->setText(QStringLiteral("10-2a"));
             QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
         },
         "010-2a", {}},
        {"committed input-method digits", "0",
         [](QLineEdit& b) {
             QInputMethodEvent e;
             e.setCommitString(QStringLiteral("12"));
             QApplication::sendEvent(&b, &e);
         },
         "012", {'1', '2'}},
        {"committed input-method text with a letter", "0",
         [](QLineEdit& b) {
             QInputMethodEvent e;
             e.setCommitString(QStringLiteral("1가"));
             QApplication::sendEvent(&b, &e);
         },
         "0", {'1', 0xAC00}},
        {"text still being composed", "0",
         [](QLineEdit& b) {
             QInputMethodEvent e(QStringLiteral("ㄱ"), {});
             QApplication::sendEvent(&b, &e);
         },
         "0", {}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit box;
        box.setText(c.before);
        box.setCursorPosition(c.before.size());
        std::vector<int> offered;
        ASSERT_NE(platform::InstallKeyPress(&box,
                                            [&](int& KeyAscii) {
                                                offered.push_back(KeyAscii);
                                                platform::DigitsOnly(KeyAscii);
                                            }),
                  nullptr);
        c.type(box);
        EXPECT_EQ(box.text(), c.after);
        EXPECT_EQ(offered, c.offered);
    }
}

TEST(KeyFilter, TheRuleAlone)
{
    const std::vector<std::pair<int, bool>> cases = {
        {'0', true}, {'9', true}, {8, true}, {'/', false}, {':', false}, {'-', false},
        {'a', false}, {' ', false}, {0xFF10, false}, {0, false}, {13, false},
    };
    for (const auto& [key, passes] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(platform::DigitKeyPasses(key), passes);
        int k = key;
        platform::DigitsOnly(k);
        EXPECT_EQ(k, passes ? key : 0);
    }
}

TEST(KeyFilter, AHookThatLeavesTheKeyTypesItAndNoBoxIsNoFilter)
{
    QLineEdit box;
    platform::InstallKeyPress(&box, [](int&) {});
    QTest::keyClicks(&box, "a-1");
    EXPECT_EQ(box.text(), "a-1");
    EXPECT_EQ(platform::InstallKeyPress(nullptr, platform::DigitsOnly), nullptr);
}

// A text box's hook (the caller display's texts) also sees Enter and Backspace, and what an input
// method is still composing shows in the box.
TEST(KeyFilter, ATextBoxHookSeesEnterAndBackspaceAndLetsCompositionShow)
{
    // Installed first, so it sees what the hook's filter lets through to the box.
    struct Spy : QObject {
        int composing = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::InputMethod && !static_cast<QInputMethodEvent*>(e)->preeditString().isEmpty())
                ++composing;
            return false;
        }
    } spy;
    QLineEdit box;
    box.installEventFilter(&spy);
    box.setText(QStringLiteral("ab"));
    box.setCursorPosition(2);
    std::vector<int> offered;
    platform::InstallKeyPress(&box, [&](int& KeyAscii) { offered.push_back(KeyAscii); },
                              platform::KeyPressKeys::TypedEnterBackspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Left);
    QInputMethodEvent composing(QStringLiteral("ㄱ"), {});
    QApplication::sendEvent(&box, &composing);
    EXPECT_EQ(offered, (std::vector<int>{8, 13}));
    EXPECT_EQ(box.text(), QStringLiteral("a"));
    EXPECT_EQ(spy.composing, 1);
}
