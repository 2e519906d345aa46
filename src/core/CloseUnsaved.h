#pragma once
// A close that cannot save asks. A window whose close steps save what staff entered (the settings
// window's file, the phrase manager's list) never drops it silently when the save fails, and never
// traps staff in a window that cannot save either: they choose. At the end of the run nobody can
// answer, so what could not be saved goes to the log and the window closes.
#include "platform/Form.h"
#include <QString>

namespace close_unsaved {

// The question after a close that could not save.
inline const QString Question = QStringLiteral("저장하지 않고 닫을까요?");

// Decides a close whose save failed; true when the window is to close now. A staff's close says
// `failure` (OK), then asks Question (Yes/No, No by default, so Enter keeps): No keeps the window
// with everything in it (a later close tries the save again); Yes logs what was not saved
// (UnsavedLine) and closes. At the end of the run nothing is asked: the line is logged and the
// window closes.
bool CloseWithoutSaving(const QString& formName, platform::CloseCause cause, const QString& failure,
                        const QString& unsaved);

// Decides a close while the window itself shows what is not saved (a mark over it): the one
// question, Question (Yes/No, No by default), with nothing said before it; otherwise as
// CloseWithoutSaving.
bool CloseLeavingUnsaved(const QString& formName, platform::CloseCause cause, const QString& unsaved);

// The main log's line of a close that left something unsaved: form + "→Form_Close ... 저장하지 않고
// 닫음:" + CR LF + what was not saved, as the window tells it.
QString UnsavedLine(const QString& formName, const QString& unsaved);

} // namespace close_unsaved
