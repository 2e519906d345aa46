/*
 * Turns a failed save into a keep-or-close answer: CloseWithoutSaving reports the failure, then
 * hands on to CloseLeavingUnsaved, which asks and, if the window is to close, logs UnsavedLine.
 */
#include "core/CloseUnsaved.h"
#include "core/Log.h"
#include "platform/Dialogs.h"

namespace close_unsaved {

QString UnsavedLine(const QString& formName, const QString& unsaved)
{
    return formName + QStringLiteral("→Form_Close ... 저장하지 않고 닫음:\r\n") + unsaved;
}

bool CloseLeavingUnsaved(const QString& formName, platform::CloseCause cause, const QString& unsaved)
{
    // Yes drops what staff entered: Enter keeps the window.
    if (cause == platform::CloseCause::Staff && platform::AskDefaultNo(Question) != platform::vbYes) return false;
    lib_misc::WriteLog(UnsavedLine(formName, unsaved));
    return true;
}

bool CloseWithoutSaving(const QString& formName, platform::CloseCause cause, const QString& failure,
                        const QString& unsaved)
{
    // A cause other than Staff skips both this box and the question, so it goes straight to the
    // log.
    if (cause == platform::CloseCause::Staff) platform::MsgBox(failure, platform::MsgButtons::OK);
    return CloseLeavingUnsaved(formName, cause, unsaved);
}

} // namespace close_unsaved
