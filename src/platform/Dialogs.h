#pragma once
#include <QString>
#include <functional>

namespace platform {

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum MsgResult { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

struct MsgBoxCall {
    QString text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    QString title;
    bool defaultNo = false;   // Enter answers No: the question's Yes drops typed work or sends money again
};

// A modal message box; returns the button pressed (MsgResult). When it closes, the form that was
// active when it opened is activated again (Form_Activate), if still shown.
int MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
           const QString& title = QString());
// A Yes/No question whose Yes drops what staff typed or sends money again: No is the default
// button, so Enter keeps.
int AskDefaultNo(const QString& text, MsgIcon icon = MsgIcon::Question, const QString& title = QString());
// Tests answer message boxes instead of the user; empty function restores real boxes.
void SetMsgBoxHandler(std::function<int(const MsgBoxCall&)> handler);

// Answers every message box now open as its Escape key would (No, Cancel, or the one button):
// the end of the run leaves no question waiting for somebody who is not there.
void DismissMessageBoxes();

// Ends the program at once. Under a test handler it only records the call and returns, so
// every caller must return right after calling it.
void EndProgram();
void SetEndProgramHandler(std::function<void()> handler);
// True once EndProgram was called (under a test handler, since that handler was set).
bool ProgramEnded();

// The program's title, the caption of message boxes without one of their own.
QString AppTitle();

} // namespace platform
