#pragma once
// The mark of an edit the server has not taken, over a window's menu-line list: a red line of text
// where the top of the list was, the list (and its frame) giving up that height while the mark
// stands, so no line hides under it. The takeout window and the waiting entry editor show their
// unsaved edits with it.
#include <QRect>
#include <QString>

class QLabel;
class QWidget;
namespace platform {
class ListView;
class Panel;
} // namespace platform

class UnsavedMark {
public:
    // Makes the mark, hidden, beside the list in the list's own parent; `frame` (may be null) is the
    // thin frame drawn around the list.
    void create(platform::ListView* list, platform::Panel* frame, const QString& objectName, const QString& text);
    // The window's widgets are gone.
    void destroyed();

    void show(bool on);
    bool shown() const;
    QLabel* label() const { return m_label; }

private:
    QLabel* m_label = nullptr;
    platform::ListView* m_list = nullptr;
    platform::Panel* m_frame = nullptr;
};
