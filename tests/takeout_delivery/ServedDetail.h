#pragma once
// A detail-window test against the loopback fake shop (ServedWindowTest): the window opened as the
// order board opens it (modal, through the platform's hook), and builders of the replies the detail
// windows read.
#include "core/ConfigFile.h"
#include "core/Log.h"
#include "core/StartUp.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Http.h"
#include "support/FakeShopServer.h"
#include "support/ServedWindow.h"
#include "support/ReplyFields.h"
#include "support/TestEnv.h"
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace detailtest {

// ---- reply pieces, written as the server writes them ----

// name[value]name for each field, in the given order.
inline QString Fields(const replyfields::FieldList& fields) { return replyfields::Tagged(fields); }
// The default fields of a reply with changes: a field given in `changes` replaces its default,
// one given with the value "-" is left out, a new one goes at the end.
inline QString FieldsWith(replyfields::FieldList f, const replyfields::FieldList& changes)
{
    replyfields::FieldList kept;
    for (const auto& kv : replyfields::Changed(std::move(f), changes))
        if (kv.second != QStringLiteral("-")) kept.push_back(kv);
    return Fields(kept);
}
// An option group: per option its title and price text.
inline QString Group(const QString& field, const std::vector<std::pair<QString, QString>>& options)
{
    QString s = QStringLiteral("<menubrr>\r\n<field>") + field + QStringLiteral("</field>\r\n");
    for (const auto& [title, price] : options)
        s += QStringLiteral("<submenu>") + title + QStringLiteral("</submenu>\r\n<subprice>") + price +
             QStringLiteral("</subprice>\r\n");
    return s + QStringLiteral("</menubrr>\r\n");
}
// A menu line with its option groups.
inline QString MenuLine(const QString& name, const QString& count, const QString& price, const QString& groups = {})
{
    return QStringLiteral("<menuliner>\r\n<mnuname>") + name + QStringLiteral("</mnuname>\r\n<mnucount>") + count +
           QStringLiteral("</mnucount>\r\n<mnuprice>") + price + QStringLiteral("</mnuprice>\r\n") + groups +
           QStringLiteral("</menuliner>\r\n");
}

using servedwindow::StandInBoard;

// ---- the windows ----

// A window the test holds as the detail frame, as its own class.
template <class F, class Base>
F& as(Base& f)
{
    return static_cast<F&>(f);
}

// What an input shows: a text box's text, a list's chosen entry; "" for others.
inline QString textOf(const QWidget* w)
{
    if (auto* t = qobject_cast<const QLineEdit*>(w)) return t->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    return {};
}

// ---- the fixture ----

class ServedDetailTest : public servedwindow::ServedWindowTest {
protected:
    // Opens the window as the board does: first activation pending, the order number set, shown
    // modally; whileOpen runs while it is shown (clicks, typing), then the modal show returns.
    template <class F>
    F& openModal(int number, const std::function<void(F&)>& whileOpen = {})
    {
        F& f = platform::Forms::get<F>();
        f.Load();
        f.m_FirstActivated = true;
        f.g_MemberID = number;
        platform::SetShowModalHandler([&](platform::Form& shown) {
            if (&shown == &f && whileOpen) whileOpen(f);
        });
        platform::showModal(f);
        platform::SetShowModalHandler({});
        return f;
    }
    // Opens the window without modality and leaves it open for the test to drive.
    template <class F>
    F& open(int number)
    {
        F& f = platform::Forms::get<F>();
        f.Load();
        f.m_FirstActivated = true;
        f.g_MemberID = number;
        f.Show();
        return f;
    }
    // Opens the window as open() does, then forgets its load: what the server got, the logs and
    // the message boxes hold only what the test does next.
    template <class F>
    F& openLoaded(int number)
    {
        F& f = open<F>(number);
        forget();
        return f;
    }
};

} // namespace detailtest
