#pragma once
// Whether a detail load's reply is the order whole. A server that fails while writing sends a 200
// whose body stops part way through the order; such a reply names the order's state but lacks the
// fields after the cut, and a window that took it would show blanks and offer buttons that send
// them (an empty table with "계산완료"). A reply is the order only when it names the order's state
// and holds every field the window fills, each closed (name[value]name, read as TaggedField reads
// it), each menu line closed, and it ends where an element ends.
#include <QString>
#include <QStringList>

namespace detail {

// What one window's load needs of a reply: declared by each window next to its loader.
struct OrderFields {
    QString state;          // the order's state word: present, closed and not empty
    QStringList required;   // every other field the window fills: present and closed
    // Fields the server leaves out of some replies of a whole order: closed where present (a cut
    // inside one is still a cut).
    QStringList optional;
};

// The first thing that keeps a reply from being the order, in the order checked: the state, the
// required fields, the optional ones, the menu lines, the end.
struct Wholeness {
    enum class Fault {
        None,
        Missing,          // `field` is not in the reply
        Open,             // `field` starts but its "]field" never comes
        EmptyState,       // the state word `field` is empty
        OpenMenuLine,     // menu line `line` (1-based) has no "</menuliner>"
        CutEnd,           // the reply stops inside something the window does not read (a field
                          // it has no use for, a menu line's opening tag)
    };
    Fault fault = Fault::None;
    QString field;
    int line = 0;
    bool whole() const { return fault == Fault::None; }
    // What the log says of it: "YN 없음", "where 닫히지 않음", "메뉴 줄 2 닫히지 않음" ...
    QString text() const;
};

// Reads the reply against the window's fields. An order may have no menu line; each one it has
// must be closed before the next begins or the reply ends. A whole reply ends, line breaks aside,
// with the ">" of a tag or the "]name" of a field it opened: the server writes nothing after its last
// element. A cut that falls exactly between two elements after the last field the window reads (so
// between or before menu lines) cannot be told from an order that has fewer: the reply carries no
// mark of its end.
Wholeness WholeOrder(const QString& reply, const OrderFields& fields);

} // namespace detail
