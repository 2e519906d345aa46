#pragma once
// The open-file dialog: a caption, a filter written as pairs of description and patterns
// ("이미지파일|*.bmp;*.png;*.jpg"), and the chosen file's full path, "" when the user cancelled.
#include <QString>
#include <functional>

class QWidget;

namespace platform {

struct FileDialogCall {
    QString filter;   // as the caller wrote it
    QString title;
};

QString OpenFileDialog(QWidget* parent, const QString& filter, const QString& title = QString());
// Tests choose a file (or cancel with "") instead of the user; an empty function restores the real
// dialog.
void SetFileDialogHandler(std::function<QString(const FileDialogCall&)> handler);
// The filter in the dialog's own form: "이미지파일 (*.bmp *.png *.jpg)", pairs on lines of their own.
QString DialogFilter(const QString& filter);

} // namespace platform
