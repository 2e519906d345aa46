// The settings window: what it shows of the stored settings, what it writes while they are edited
// and when it closes, and a settings file it may not write.
#include "SettingsWindow.h"
#include "platform/Dialogs.h"
#include "platform/FileDialog.h"
#include "platform/ProgramFolder.h"
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

using namespace settingstest;

namespace {

// A key that types the character, as a keyboard gives it.
void typeKey(QWidget* box, const QString& ch)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, ch);
    QCoreApplication::sendEvent(box, &release);
}

const QString kCallDefault = QStringLiteral("호출되었습니다.");

// The lines of the file that are none of the window's keys, in order.
QStringList otherLines(const QByteArray& bytes)
{
    static const QStringList keys{"imagefile", "alramsound", "alramkind", "visiblesb1", "visiblesb2",
                                  "calltime", "calltext",   "bottomtext", "UseDualMonitor", "LeftC",
                                  "TopC",      "LeftO",      "TopO"};
    QStringList out;
    for (const QString& line : QString::fromUtf8(bytes).split("\r\n")) {
        const QString key = line.section('=', 0, 0);
        if (line.contains('=') && keys.contains(key)) continue;
        out << line;
    }
    return out;
}

} // namespace

class SettingsOpening : public SettingsWindowTest {};

TEST_F(SettingsOpening, NoFileShowsAndWritesTheDefaultsOnly)
{
    open();
    EXPECT_EQ(shown(), (Shown{100, 0, 0, "5초", 1, "", kCallDefault}));
    EXPECT_EQ(win().Combo1->currentText(), QString("5팀"));
    EXPECT_EQ(win().Combo3->currentText(), QString("5팀"));
    EXPECT_EQ(win().Combo4->currentText(), QString("0.고객님 입장하세요."));
    EXPECT_EQ(positions(), QStringList({"", "", "", ""}));
    EXPECT_FALSE(win().chkUseDualMonitor->isChecked());
    EXPECT_EQ(win().Text1->text(), QString());
    // alramkind, bottomtext and imagefile are not written by the opening.
    EXPECT_EQ(cfgBytes(), QByteArray("[Set]\r\nalramsound=100\r\nvisiblesb1=0\r\nvisiblesb2=1\r\ncalltime=5초\r\n"
                                     "calltext=호출되었습니다.\r\n"));
}

TEST_F(SettingsOpening, StoredValuesAreShownAndWrittenBackAtClosing)
{
    struct Case {
        const char* name;
        QByteArray set;   // lines of section "Set"
        Shown expected;
        std::map<QString, QString> closed;   // keys as closing leaves them
    };
    const Case cases[] = {
        {"all stored",
         "alramsound=35\r\nalramkind=3\r\nvisiblesb1=2\r\nvisiblesb2=0\r\ncalltime=20초\r\ncalltext=오세요\r\n"
         "bottomtext=감사합니다\r\n",
         {35, 3, 2, "20초", 0, "감사합니다", "오세요"},
         {{"alramsound", "35"}, {"alramkind", "3"}, {"visiblesb1", "2"}, {"visiblesb2", "0"}, {"calltime", "20초"},
          {"calltext", "오세요"}, {"bottomtext", "감사합니다"}}},
        {"alert kind below the list", "alramkind=-3\r\n", {100, 0, 0, "5초", 1, "", kCallDefault}, {{"alramkind", "0"}}},
        {"alert kind past the list", "alramkind=7\r\n", {100, -1, 0, "5초", 1, "", kCallDefault}, {{"alramkind", "-1"}}},
        {"alert kind as text", "alramkind=셋\r\n", {100, 0, 0, "5초", 1, "", kCallDefault}, {{"alramkind", "0"}}},
        {"team counts out of the lists", "visiblesb1=7\r\nvisiblesb2=-1\r\n", {100, 0, -1, "5초", -1, "", kCallDefault},
         {{"visiblesb1", "-1"}, {"visiblesb2", "-1"}}},
        {"team count as text", "visiblesb1=열\r\n", {100, 0, -1, "5초", 1, "", kCallDefault}, {{"visiblesb1", "-1"}}},
        {"call time of no row", "calltime=8초\r\n", {100, 0, 0, "", 1, "", kCallDefault}, {{"calltime", ""}}},
        {"volume not a number", "alramsound=크게\r\n", {100, 0, 0, "5초", 1, "", kCallDefault}, {{"alramsound", "100"}}},
        {"volume past the slider", "alramsound=150\r\n", {100, 0, 0, "5초", 1, "", kCallDefault}, {{"alramsound", "100"}}},
        {"volume below the slider", "alramsound=-5\r\n", {100, 0, 0, "5초", 1, "", kCallDefault}, {{"alramsound", "100"}}},
        {"volume with a half", "alramsound= 20.5 \r\n", {20, 0, 0, "5초", 1, "", kCallDefault}, {{"alramsound", "20"}}},
        {"silent volume", "alramsound=0\r\n", {0, 0, 0, "5초", 1, "", kCallDefault}, {{"alramsound", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putCfg("[Set]\r\n" + c.set);
        open();
        EXPECT_EQ(shown(), c.expected);
        close();
        EXPECT_FALSE(win().isLoaded());
        for (const auto& [key, value] : c.closed) EXPECT_EQ(stored(key), value) << key.toStdString();
    }
}

TEST_F(SettingsOpening, WhatClosingLeftIsWhatTheNextOpeningShows)
{
    struct Case {
        const char* name;
        QByteArray set;
        Shown reopened;
    };
    const Case cases[] = {
        // -1 is a stored index below the list: row 0.
        {"alert kind past the list", "alramkind=7\r\n", {100, 0, 0, "5초", 1, "", kCallDefault}},
        // -1 is no empty key, so no default is written: still no row.
        {"team count past the list", "visiblesb1=7\r\n", {100, 0, -1, "5초", 1, "", kCallDefault}},
        // An empty call time is replaced by the default again.
        {"call time of no row", "calltime=8초\r\n", {100, 0, 0, "5초", 1, "", kCallDefault}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putCfg("[Set]\r\n" + c.set);
        open();
        close();
        open();
        EXPECT_EQ(shown(), c.reopened);
        close();
    }
    EXPECT_EQ(stored("calltime"), QString("5초"));
}

TEST_F(SettingsOpening, EveryOpeningReadsTheFileAgain)
{
    open();
    close();
    lib_INI::WriteINI("Set", "alramsound", "12", cfg());
    lib_INI::WriteINI("Set", "calltext", "다음 분", cfg());
    open();
    EXPECT_EQ(win().Slider1->position(), 12);
    EXPECT_EQ(win().Text3->toPlainText(), QString("다음 분"));
}

TEST_F(SettingsOpening, TheWindowsOwnLook)
{
    frmSetting& f = open();
    platform::FormWindow* w = f.window();
    EXPECT_EQ(w->windowTitle(), QString("Setting"));
    EXPECT_EQ(w->size(), QSize(1024, 768));
    EXPECT_FALSE(w->draggable());
    EXPECT_TRUE(f.isTopmost());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(f.Slider1->minimum(), 0);
    EXPECT_EQ(f.Slider1->maximum(), 100);
    EXPECT_EQ(f.Slider1->smallChange(), 1);
    EXPECT_EQ(f.Slider1->largeChange(), 5);
    EXPECT_FALSE(f.fraImage->isVisible());
    EXPECT_GE(f.fraImage->x(), w->width());
    EXPECT_FALSE(f.Text1->isEnabled());
    EXPECT_EQ(f.Command2->text(), QString("..."));
    auto rows = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    };
    EXPECT_EQ(rows(f.Combo1), QStringList({"5팀", "10팀", "15팀"}));
    EXPECT_EQ(rows(f.Combo3), QStringList({"사용안함", "5팀", "10팀"}));
    EXPECT_EQ(rows(f.Combo2), QStringList({"5초", "7초", "10초", "15초", "20초", "30초"}));
    EXPECT_EQ(rows(f.Combo4), frmSetting::AlertPhrases());
    EXPECT_EQ(frmSetting::AlertPhrases(), QStringList({"0.고객님 입장하세요.", "1.포장완료 되었습니다.",
                                                       "2.준비되었습니다. 카운터로 오세요.", "3.카운터로 오세요.",
                                                       "4.준비되었습니다."}));
    for (QComboBox* c : {f.Combo1, f.Combo2, f.Combo3, f.Combo4}) EXPECT_FALSE(c->isEditable());

    // Tab runs through the settings in the window's order.
    const QStringList order{"Combo1", "Combo2", "Combo3", "Text2",  "Text3",  "Slider1",
                            "Combo4", "chkUseDualMonitor", "LeftC", "TopC", "LeftO", "TopO"};
    QStringList stops;
    for (QWidget* at = f.Combo1; stops.size() < order.size(); at = at->nextInFocusChain()) {
        if ((at->focusPolicy() & Qt::TabFocus) && !f.fraImage->isAncestorOf(at)) stops << at->objectName();
        if (at->nextInFocusChain() == f.Combo1) break;
    }
    EXPECT_EQ(stops, order);
}

class SettingsEditing : public SettingsWindowTest {};

// Each key press leaves the file holding what the box shows after the key: a console ended
// between two keys keeps exactly what was typed.
TEST_F(SettingsEditing, AKeyPressWritesTheTextAsItIsAfterTheKey)
{
    open();
    QPlainTextEdit* box = win().Text2;
    box->setFocus();
    const QString word = QStringLiteral("SIGTEST");
    for (int i = 0; i < word.size(); ++i) {
        typeKey(box, word.mid(i, 1));
        EXPECT_EQ(stored("bottomtext"), word.left(i + 1)) << i;
    }
    typeKey(box, QStringLiteral("가"));
    EXPECT_EQ(stored("bottomtext"), QString("SIGTEST가"));
    // The call text the same way, Backspace and Enter included.
    QPlainTextEdit* call = win().Text3;
    call->setPlainText("ab");   // not typed: not written
    EXPECT_EQ(stored("calltext"), kCallDefault);
    call->moveCursor(QTextCursor::End);
    QTest::keyClick(call, Qt::Key_Backspace);
    EXPECT_EQ(stored("calltext"), QString("a"));
    QTest::keyClick(call, Qt::Key_Return);
    EXPECT_EQ(stored("calltext"), QString("a\r\n"));
    QTest::keyClick(call, Qt::Key_Left);   // no character: nothing written
    call->setPlainText("pasted");          // nor a change that no key made
    EXPECT_EQ(stored("calltext"), QString("a\r\n"));
    close();
    EXPECT_EQ(stored("bottomtext"), QString("SIGTEST가"));
    EXPECT_EQ(stored("calltext"), QString("pasted"));
}

TEST_F(SettingsEditing, TheSliderWritesEveryNewPositionAtOnce)
{
    open();
    win().Slider1->setFocus();
    QTest::keyClick(win().Slider1, Qt::Key_PageDown);
    EXPECT_EQ(stored("alramsound"), QString("95"));
    QTest::keyClick(win().Slider1, Qt::Key_Left);
    EXPECT_EQ(stored("alramsound"), QString("94"));
}

TEST_F(SettingsEditing, TwoLineTextsComeBackAsTwoLines)
{
    open();
    win().Text2->setPlainText("첫 줄\n둘째 줄");
    // The file's own line-break mark, typed, comes back as a line break too.
    win().Text3->setPlainText("앞!줄바꿈!뒤");
    close();
    EXPECT_TRUE(cfgBytes().contains("bottomtext=첫 줄!줄바꿈!둘째 줄\r\n"));
    EXPECT_EQ(stored("bottomtext"), QString("첫 줄\r\n둘째 줄"));
    open();
    EXPECT_EQ(win().Text2->toPlainText(), QString("첫 줄\n둘째 줄"));
    EXPECT_EQ(win().Text3->toPlainText(), QString("앞\n뒤"));
    close();
    EXPECT_EQ(stored("bottomtext"), QString("첫 줄\r\n둘째 줄"));
}

TEST_F(SettingsEditing, DualMonitorPlacementIsShownAsStoredAndKept)
{
    putCfg("[Set]\r\nUseDualMonitor=1\r\nLeftC=1920\r\nTopC=0\r\nLeftO=-1280\r\nTopO=1,080\r\n");
    open();
    EXPECT_TRUE(win().chkUseDualMonitor->isChecked());
    EXPECT_EQ(positions(), QStringList({"1920", "0", "-1280", "1080"}));
    close();
    EXPECT_EQ(stored("UseDualMonitor"), QString("1"));
    EXPECT_EQ(QStringList({stored("LeftC"), stored("TopC"), stored("LeftO"), stored("TopO")}),
              QStringList({"1920", "0", "-1280", "1080"}));

    // What the staff type: grouping commas are read whole, an empty box is 0, text is 0.
    open();
    win().chkUseDualMonitor->setChecked(false);
    win().LeftC->setText("1,024");
    win().TopC->clear();
    win().LeftO->setText("왼쪽");
    win().TopO->setText(" 768 ");
    close();
    EXPECT_EQ(stored("UseDualMonitor"), QString("0"));
    EXPECT_EQ(QStringList({stored("LeftC"), stored("TopC"), stored("LeftO"), stored("TopO")}),
              QStringList({"1024", "0", "0", "768"}));

    // Any stored number but 0 ticks the box; keys that are missing leave the boxes empty.
    putCfg("[Set]\r\nUseDualMonitor=2\r\n");
    open();
    EXPECT_TRUE(win().chkUseDualMonitor->isChecked());
    EXPECT_EQ(positions(), QStringList({"", "", "", ""}));
}

TEST_F(SettingsEditing, OtherKeysAndSectionsAreKeptByteForByte)
{
    const QByteArray before = "; the shop's settings\r\n[Server]\r\nHost=127.0.0.1:8080\r\n\r\n[Set]\r\n"
                              "WaittingTableYN=Y\r\nalramsound=40\r\nAutoCancelTO=1\r\ncalltext=어서 오세요\r\n"
                              "\r\n[SetTVR]\r\nJobNO=2\r\n";
    putCfg(before);
    open();
    win().Text2->setPlainText("하단");
    close();
    const QByteArray after = cfgBytes();
    EXPECT_EQ(otherLines(after), otherLines(before));
    EXPECT_TRUE(after.startsWith("; the shop's settings\r\n[Server]\r\nHost=127.0.0.1:8080\r\n\r\n[Set]\r\n"
                                 "WaittingTableYN=Y\r\nalramsound=40\r\nAutoCancelTO=1\r\ncalltext=어서 오세요\r\n"))
        << after.toStdString();
    EXPECT_TRUE(after.endsWith("\r\n[SetTVR]\r\nJobNO=2\r\n")) << after.toStdString();
    EXPECT_EQ(stored("bottomtext"), QString("하단"));
}

TEST_F(SettingsEditing, APictureChosenIsShownAndStoredAndACancelledDialogChangesNothing)
{
    putCfg("[Set]\r\nimagefile=/shop/배경.png\r\n");
    open();
    EXPECT_EQ(win().Text1->text(), QString("/shop/배경.png"));
    std::vector<platform::FileDialogCall> calls;
    QString answer;
    platform::SetFileDialogHandler([&](const platform::FileDialogCall& c) {
        calls.push_back(c);
        return answer;
    });
    win().Command2_Click();   // cancelled
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].filter, QString("이미지파일|*.bmp;*.png;*.jpg"));
    EXPECT_EQ(win().Text1->text(), QString("/shop/배경.png"));
    EXPECT_EQ(stored("imagefile"), QString("/shop/배경.png"));

    answer = "/shop/새 배경.jpg";
    win().Command2_Click();
    EXPECT_EQ(win().Text1->text(), QString("/shop/새 배경.jpg"));
    EXPECT_EQ(stored("imagefile"), QString("/shop/새 배경.jpg"));
    // Closing does not write the picture again.
    lib_INI::WriteINI("Set", "imagefile", "/elsewhere.bmp", cfg());
    close();
    EXPECT_EQ(stored("imagefile"), QString("/elsewhere.bmp"));
}

TEST_F(SettingsEditing, TheWindowSystemsCloseSavesLikeTheCloseLabel)
{
    open();
    win().Text2->setPlainText("닫기");
    win().window()->close();
    EXPECT_FALSE(win().isLoaded());
    EXPECT_EQ(stored("bottomtext"), QString("닫기"));
    EXPECT_TRUE(boxes.empty());
}

class SettingsUnwritable : public SettingsWindowTest {
protected:
    // A settings file that refuses every write, holding what it held.
    QByteArray readOnlyCfg(const QByteArray& before)
    {
        putCfg(before);
        EXPECT_TRUE(QFile::setPermissions(cfg(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        return before;
    }
    void writable() { ASSERT_TRUE(QFile::setPermissions(cfg(), QFileDevice::ReadOwner | QFileDevice::WriteOwner)); }
    // The two boxes of a close that could not write: what failed, then the question.
    void expectAsked()
    {
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, QString("error! 재시도해주세요."));
        EXPECT_EQ(boxes[1].text, QString("저장하지 않고 닫을까요?"));
        EXPECT_EQ(boxes[1].buttons, platform::MsgButtons::YesNo);
    }
    static QString unsavedLine() { return QStringLiteral("frmSetting→Form_Close ... 저장하지 않고 닫음:\r\n"); }
};

// A file that refuses the settings at closing: the staff are told and asked; No keeps the window
// with what was typed, whichever way it is closed, and once the file takes them closing goes
// through.
TEST_F(SettingsUnwritable, NoKeepsTheWindowWithWhatWasTypedUntilTheFileTakesIt)
{
    const QByteArray before = readOnlyCfg("[Set]\r\nalramsound=30\r\nvisiblesb1=1\r\n");
    open();
    // The stored values, the defaults where keys are missing.
    EXPECT_EQ(shown(), (Shown{30, 0, 1, "5초", 1, "", kCallDefault}));
    QTest::keyClicks(win().Text2, "ab");
    EXPECT_TRUE(boxes.empty());   // a refused write while typing is logged, not said
    win().Combo1->setCurrentIndex(2);
    win().Slider1->setPosition(40);
    win().chkUseDualMonitor->setChecked(true);
    win().LeftC->setText("1920");
    const Shown typed{40, 0, 2, "5초", 1, "ab", kCallDefault};

    const std::pair<const char*, std::function<void()>> closes[] = {
        {"the close label", [this] { close(); }},
        {"the window system's close", [this] { win().window()->close(); }},
        {"the window's close", [this] { EXPECT_FALSE(win().Close()); }}};
    for (const auto& [way, closeIt] : closes) {
        SCOPED_TRACE(way);
        boxes.clear();
        answers = {platform::vbOK, platform::vbNo};
        closeIt();
        expectAsked();
        ASSERT_TRUE(win().isLoaded());
        EXPECT_TRUE(win().window()->isVisible());
        EXPECT_EQ(shown(), typed);
        EXPECT_TRUE(win().chkUseDualMonitor->isChecked());
        EXPECT_EQ(win().LeftC->text(), QString("1920"));
        EXPECT_EQ(cfgBytes(), before);
    }
    const QString main = log("");
    EXPECT_TRUE(main.contains("e)frmSetting->Form_Load[")) << main.toStdString();
    EXPECT_TRUE(main.contains("e)frmSetting->Text2_KeyPress[")) << main.toStdString();
    EXPECT_EQ(main.count("e)frmSetting->Form_Unload["), 3) << main.toStdString();   // one line per close
    EXPECT_FALSE(main.contains(unsavedLine()));

    writable();
    boxes.clear();
    close();
    EXPECT_FALSE(win().isLoaded());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(stored("bottomtext"), QString("ab"));
    EXPECT_EQ(stored("visiblesb1"), QString("2"));
    EXPECT_EQ(stored("alramsound"), QString("40"));
    EXPECT_EQ(stored("UseDualMonitor"), QString("1"));
    EXPECT_EQ(stored("LeftC"), QString("1920"));
    EXPECT_EQ(log("").count("e)frmSetting->Form_Unload["), 3);
}

// Opened modal over the board (F9), a window that cannot write never locks the console: Yes
// closes it without the settings, which the log keeps, and the opener goes on; the next opening
// shows the file as it is.
TEST_F(SettingsUnwritable, YesClosesTheModalWindowAndLogsWhatWasNotWritten)
{
    const QByteArray before = readOnlyCfg("[Set]\r\nalramsound=30\r\n");
    answers = {platform::vbOK, platform::vbNo, platform::vbOK, platform::vbYes};
    bool stayedOnNo = false;
    QTimer::singleShot(0, [&] {
        win().Text2->setPlainText("하단\n둘째 줄");
        win().Combo1->setCurrentIndex(2);
        close();
        stayedOnNo = win().isVisible();
        close();
    });
    // Only a hang reaches this: the modal wait would never end.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { win().Unload(); });
    guard.start(60000);
    platform::showModal(win());
    ASSERT_TRUE(guard.isActive()) << "the modal window did not return";
    guard.stop();

    EXPECT_TRUE(stayedOnNo);
    EXPECT_FALSE(win().isLoaded());
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[1].text, QString("저장하지 않고 닫을까요?"));
    EXPECT_EQ(boxes[3].text, QString("저장하지 않고 닫을까요?"));
    EXPECT_EQ(cfgBytes(), before);
    const QString main = log("");
    const qsizetype at = main.indexOf(unsavedLine());
    ASSERT_GE(at, 0) << main.toStdString();
    const QString line = main.mid(at);
    EXPECT_TRUE(line.contains("bottomtext=하단!줄바꿈!둘째 줄\r\n")) << line.toStdString();
    EXPECT_TRUE(line.contains("visiblesb1=2\r\n")) << line.toStdString();
    EXPECT_EQ(main.count(unsavedLine()), 1);

    // The console goes on: the next modal opening returns as it closes.
    writable();
    boxes.clear();
    QTimer::singleShot(0, [&] { close(); });
    platform::showModal(win());
    EXPECT_FALSE(win().isLoaded());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(stored("alramsound"), QString("30"));
}

// At the end of the run nobody answers: nothing is asked, the refusal and what was not written are
// logged, and the window closes.
TEST_F(SettingsUnwritable, TheEndOfTheRunAsksNothingAndLogsWhatWasNotWritten)
{
    const QByteArray before = readOnlyCfg("[Set]\r\nalramsound=30\r\n");
    open();
    win().Text3->setPlainText("호출");
    EXPECT_TRUE(win().Close(platform::CloseCause::EndOfRun));
    EXPECT_FALSE(win().isLoaded());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(cfgBytes(), before);
    const QString main = log("");
    EXPECT_EQ(main.count("e)frmSetting->Form_Unload["), 1);
    EXPECT_TRUE(main.contains(unsavedLine() + "bottomtext=\r\ncalltext=호출\r\n")) << main.toStdString();
}

// An unload that nobody can refuse cannot keep the window: a refused write is logged, and no
// message holds it up.
TEST_F(SettingsUnwritable, AnUnloadLogsTheRefusalWithoutAMessage)
{
    const QByteArray before = readOnlyCfg("[Set]\r\nalramsound=30\r\n");
    open();
    win().Text3->setPlainText("호출");
    win().Unload();
    EXPECT_FALSE(win().isLoaded());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(cfgBytes(), before);
    EXPECT_EQ(log("").count("e)frmSetting->Form_Unload["), 1);
}

TEST_F(SettingsUnwritable, AFolderWhereNoFileCanBeMadeShowsTheDefaults)
{
    testenv::WriteFile(path("plain"), "a regular file");
    platform::SetProgramFolder(path("plain/program"));   // nothing can ever be made below a file
    open();
    EXPECT_EQ(shown(), (Shown{100, 0, 0, "5초", 1, "", kCallDefault}));
    close();
    expectAsked();
    EXPECT_TRUE(win().isLoaded());   // nothing could be kept: the window stays unless the staff choose
    EXPECT_EQ(testenv::ReadFile(path("plain")), QString("a regular file"));
}

// Ended by a signal while the staff type, the console leaves the file holding exactly what the
// boxes show.
TEST_F(SettingsEditing, TheEndOfTheRunWritesExactlyWhatWasTyped)
{
    open();
    win().Text2->setFocus();
    QTest::keyClicks(win().Text2, "SIGTEST");
    win().Text3->setPlainText("붙여넣은 호출");   // not typed: written only by the close
    platform::Forms::endRun();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended > 0; }, 60000));
    EXPECT_FALSE(win().isLoaded());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(stored("bottomtext"), QString("SIGTEST"));
    EXPECT_EQ(stored("calltext"), QString("붙여넣은 호출"));
}
