// The option groups of the item popup: laying out a group, the choices it offers, and what the
// recalculation reads back from them.
#include "core/ErrorScope.h"
#include "menu/frmMenuSelectSubB.h"
#include "platform/PanelButton.h"

namespace {

// An option button shows "&" as itself, not as a mnemonic; the title keeps the text as written.
QString ShownTitle(const QString& title)
{
    QString t = title;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
QString TitleOf(const QAbstractButton* b) { return b->property("title").toString(); }

} // namespace

// True can also mean nothing to show: an Empty or NoOption group returns before any widget is
// touched, so whatever the slot held stays.
bool frmMenuSelectSubB::Disp_AddMenu(const QStringList& groups, int index)
{
    if (index < 0 || index >= 5 || !AddMenu_Title[index]) return false;
    ErrorScope eh(formName(), QStringLiteral("Disp_AddMenu"), ErrorScope::Drop());
    // value() gives an empty string when the list is shorter than index, so a missing group is
    // parsed like an empty one.
    const menu::OptionGroupLayout group = menu::ReadOptionGroup(groups.value(index));
    switch (group.kind) {
    case menu::OptionGroupLayout::Empty:
    case menu::OptionGroupLayout::NoOption:
        return true;
    case menu::OptionGroupLayout::Malformed:
        eh.fail(3, 9, QStringLiteral("Subscript out of range"));
        return false;
    case menu::OptionGroupLayout::Shown:
        break;
    }
    return eh.on(6, [&] {
        clearRows(index);
        AddMenu_Title[index]->show();
        // Both kinds of button in row 0 are hidden because only one kind is shown again below;
        // groupSingle later tells the group's kind from that.
        AddMenu_Option(index)[0]->hide();
        AddMenu_Check(index)[0]->hide();
        AddMenu_Price(index)[0]->hide();
        // Row 0 is reused, so three options add rows 1 and 2; all must exist before the loop below
        // indexes them.
        for (int r = 1; r < group.options.size(); ++r) addRow(index, r);
        AddMenu_Title[index]->setText(menu::OptionGroupTitle(index, group.field, group.mincount));
        AddMenu_TitleField[index] = group.field;
        AddMenu_TitleTag[index] = group.mincount;
        const bool single = group.single();
        for (int r = 0; r < group.options.size(); ++r) {
            const menu::OptionChoice& o = group.options[r];
            QAbstractButton* choice = single ? static_cast<QAbstractButton*>(AddMenu_Option(index)[r])
                                             : static_cast<QAbstractButton*>(AddMenu_Check(index)[r]);
            // The title is kept in a property because text() would return the doubled form: for
            // "A&B" the button's text is "A&&B", while TitleOf still reads "A&B".
            choice->setProperty("title", o.title);
            choice->setText(ShownTitle(o.title));
            if (single) {
                if (r == 0) choice->setChecked(true);
            } else {
                choice->setChecked(false);
            }
            choice->show();
            platform::PanelButton* price = AddMenu_Price(index)[r];
            price->setCaption(menu::OptionPriceCaption(o.price));
            price->show();
        }
        fitRows(index);
    });
}

// isHidden looks at the widget's own state, so a group counts as shown even while its window is
// not on screen.
bool frmMenuSelectSubB::groupShown(int g) const { return AddMenu_Title[g] && !AddMenu_Title[g]->isHidden(); }

bool frmMenuSelectSubB::groupSingle(int g) const
{
    auto& self = const_cast<frmMenuSelectSubB&>(*this);
    return !self.AddMenu_Option(g).empty() && !self.AddMenu_Option(g)[0]->isHidden();
}

QList<menu::ChosenGroup> frmMenuSelectSubB::chosenGroups() const
{
    auto& self = const_cast<frmMenuSelectSubB&>(*this);
    QList<menu::ChosenGroup> out;
    for (int g = 0; g < 5; ++g) {
        if (!groupShown(g)) continue;
        menu::ChosenGroup c{AddMenu_TitleField[g], AddMenu_TitleTag[g], groupSingle(g), {}};
        const auto& prices = self.AddMenu_Price(g);
        auto take = [&](const auto& rows) {
            // Buttons and prices are matched by row number, and the shorter list bounds the loop.
            // The price goes out as its caption text.
            for (size_t r = 0; r < rows.size() && r < prices.size(); ++r)
                if (!rows[r]->isHidden() && rows[r]->isChecked()) c.chosen.append({TitleOf(rows[r]), prices[r]->caption()});
        };
        if (c.single) take(self.AddMenu_Option(g));
        else take(self.AddMenu_Check(g));
        // A shown group with nothing chosen is still added, with an empty chosen list, so its
        // mincount reaches the caller.
        out.append(c);
    }
    return out;
}

void frmMenuSelectSubB::optionClicked(int, int)
{
    if (closing()) return;
    // Staff still choosing are not timed out: a choice gives 30 seconds again, as a quantity step does.
    restartDeadline();
    금액합계();
}

void frmMenuSelectSubB::priceClicked(int g, int Index)
{
    if (closing() || g < 0 || g >= 5 || Index < 0) return;
    restartDeadline();
    try {
        if (groupSingle(g)) {
            // In a single-choice group a second press on the price leaves the option set, while a
            // check box flips at each press.
            if (size_t(Index) < AddMenu_Option(g).size()) AddMenu_Option(g)[Index]->setChecked(true);
        } else if (size_t(Index) < AddMenu_Check(g).size()) {
            QCheckBox* box = AddMenu_Check(g)[Index];
            box->setChecked(!box->isChecked());
        }
    } catch (...) {
    }
}
