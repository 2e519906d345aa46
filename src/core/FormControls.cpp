/*
 * Creates the controls of a window in one look and changes two of them later. Each factory makes
 * the control under the given parent, which owns it by Qt's rules, then sets its name, place and,
 * where it shows text, a BodyFont. The composite ones build on the simple ones: Field puts two
 * Labels in a FramedPanel, itself a WhitePanel with a border. ShowPressed and ShowText work on
 * controls that already exist.
 */
#include "core/FormControls.h"
#include "platform/Fonts.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextOption>
#include <QRadioButton>

namespace form_controls {

QFont BodyFont(double points, bool bold) { return platform::WindowFont(QStringLiteral("맑은 고딕"), points, bold); }

platform::Panel* WhitePanel(QWidget* parent, const QString& name, const QRect& r)
{
    auto* p = new platform::Panel(parent);
    p->setObjectName(name);
    p->setGeometry(r);
    p->setBackColor(QColor(255, 255, 255));
    return p;
}

platform::Panel* FramedPanel(QWidget* parent, const QString& name, const QRect& r)
{
    platform::Panel* p = WhitePanel(parent, name, r);
    p->setBorder(QColor(210, 205, 196), 1);
    return p;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text, const QRect& r, double points, bool bold)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setFont(BodyFont(points, bold));
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QLabel* Field(QWidget* w, const QString& caption, const QRect& r, const QString& name)
{
    // The panel's name comes from the caption, so two fields with the same caption under one
    // parent share it; the value label is told apart by its own name.
    platform::Panel* p = FramedPanel(w, QStringLiteral("fra") + caption, r);
    Label(p, QString(), caption, QRect(10, 0, 92, r.height()), 11, true)->setStyleSheet(QStringLiteral("color:#5a4a3c"));
    // Places are relative to the panel. The value starts at 110, 8 past the caption's end at 102,
    // and stops 8 short of the right edge: a field 300 wide leaves it 182.
    return Label(p, name, QString(), QRect(110, 0, r.width() - 118, r.height()), 12);
}

platform::Panel* CaptionTile(QWidget* panel, int n, const QString& caption, int width)
{
    auto* tile = new platform::Panel(panel);
    tile->setObjectName(QStringLiteral("frLabel(%1)").arg(n));
    tile->setGeometry(6, 6, width, 37);
    tile->setBackColor(QColor(246, 244, 240));
    QLabel* l = Label(tile, QStringLiteral("lblLabel(%1)").arg(n), caption, QRect(0, 0, width, 37), 11, true);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color:#505050"));
    return tile;
}

platform::PanelButton* Button(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* b = new platform::PanelButton(parent);
    b->setObjectName(name);
    b->setCaption(caption);
    b->setGeometry(r);
    b->setFont(BodyFont(11, true));
    return b;
}

QLineEdit* TextBox(QWidget* parent, const QString& name, const QRect& r)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setGeometry(r);
    t->setFont(BodyFont(11));
    return t;
}

namespace {
template <class B>
B* Toggle(QWidget* parent, const QString& name, const QString& caption, const QPoint& at)
{
    auto* b = new B(caption, parent);
    b->setObjectName(name);
    b->move(at);
    b->setFont(BodyFont(10));
    // Comes after setFont, because the size that fits the caption depends on the font.
    b->adjustSize();
    return b;
}
} // namespace

QCheckBox* CheckBox(QWidget* parent, const QString& name, const QString& caption, const QPoint& at)
{
    return Toggle<QCheckBox>(parent, name, caption, at);
}

QRadioButton* OptionButton(QWidget* parent, const QString& name, const QString& caption, const QPoint& at)
{
    return Toggle<QRadioButton>(parent, name, caption, at);
}

QComboBox* DropDown(QWidget* parent, const QString& name, const QStringList& entries, const QRect& r)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(entries);
    // Adding entries to an empty list selects the first one, so the selection is cleared
    // afterwards; currentIndex() stays -1 until an entry is chosen.
    c->setCurrentIndex(-1);
    c->setGeometry(r);
    c->setFont(BodyFont(11));
    return c;
}

void ShowPressed(platform::PanelButton* b, bool down, const QColor& upColour, const QColor& downColour)
{
    if (!b || !b->enabledFlag()) return;
    b->setBevel(down ? platform::PanelButton::Bevel::Flat : platform::PanelButton::Bevel::Raised);
    b->setBackColor(down ? downColour : upColour);
}

void ShowText(QPlainTextEdit* box, const QString& text)
{
    if (!box) return;
    constexpr int kLongestWord = 1000;
    bool longRun = false;
    int run = 0;
    for (QChar c : text) {
        // Counts the characters since the last blank or line break. A run of 1000 still passes and
        // the 1001st character ends the scan; two runs of 1000 with a blank between them pass, as
        // the blank resets the count to 0.
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWord) {
            longRun = true;
            break;
        }
    }
    // The mode changes while the box is empty: changed under a long text, it would lay that out again.
    box->clear();
    // The mode holds for the whole box, so one long run makes the rest of the text wrap anywhere
    // too.
    box->setWordWrapMode(longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setPlainText(text);
}

} // namespace form_controls
