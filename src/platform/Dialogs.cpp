/*
 * Shows modal message boxes and ends the program, each through a replaceable handler held in a
 * function-local static. MsgBox and AskDefaultNo both fill a MsgBoxCall and pass it to ShowBox,
 * which asks the handler first and builds a QMessageBox only without one. EndProgram raises the
 * ended flag before it calls its handler or exits, and setting a handler lowers the flag again.
 */
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
std::function<int(const MsgBoxCall&)>& boxHook() { static std::function<int(const MsgBoxCall&)> f; return f; }
std::function<void()>& endHook() { static std::function<void()> f; return f; }
bool& ended() { static bool e = false; return e; }
}

QString AppTitle() { return QStringLiteral("Quenal"); }

namespace {
int ShowBox(const MsgBoxCall& call)
{
    const QString& text = call.text;
    // The window the box covered becomes active again when it closes.
    ActivationReturn back;
    if (boxHook()) return boxHook()(call);
    // Widgets need a QApplication; without one the answer is vbOK at once, even to a Yes/No
    // question.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return vbOK;

    QMessageBox box;
    box.setText(text);
    box.setWindowTitle(call.title);
    switch (call.icon) {
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::None: break;
    }
    switch (call.buttons) {
    case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Comes after setStandardButtons, since the No button must exist before it can become the
    // default.
    if (call.defaultNo) box.setDefaultButton(QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Ok: return vbOK;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    default: return vbCancel;
    }
}
} // namespace

int MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return ShowBox(MsgBoxCall{text, buttons, icon, title.isEmpty() ? AppTitle() : title});
}

int AskDefaultNo(const QString& text, MsgIcon icon, const QString& title)
{
    return ShowBox(MsgBoxCall{text, MsgButtons::YesNo, icon, title.isEmpty() ? AppTitle() : title, true});
}

void DismissMessageBoxes()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // topLevelWidgets returns a list of its own, so closing boxes does not disturb the loop. Each
    // box's exec() then returns its Escape answer to the waiting ShowBox.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A box closes through its Escape button: No, Cancel, or its one button.
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->close();
    }
}

void SetMsgBoxHandler(std::function<int(const MsgBoxCall&)> handler) { boxHook() = std::move(handler); }

void EndProgram()
{
    ended() = true;
    if (endHook()) { endHook()(); return; }
    // The windows go while the application still exists; the run-time's teardown is skipped.
    Forms::destroyAll();
    // _Exit runs no static destructors or atexit handlers and need not write out buffered output,
    // so the streams are flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
}

void SetEndProgramHandler(std::function<void()> handler)
{
    endHook() = std::move(handler);
    ended() = false;
}

bool ProgramEnded() { return ended(); }

} // namespace platform
