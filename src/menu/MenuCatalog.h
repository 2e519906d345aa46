#pragma once
// The shop's menu catalogue as the console loads it for the menu picker: the menu table (43 texts
// per item, option groups included) and the category table (six texts per category). The readers
// are pure functions of a reply, so they can be tested and fuzzed without a server; the two loaders
// post, log and store what the readers give.
#include "core/lib_MenuAdd.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The reply of the menu list: one "<menubrr>" block per item, its fields written name[value]name.
using MenuCatalogText = QString;
// An item's option group as the server writes it: "<yn>", "<nooption>", "<field>", "<mincount>",
// then "<subtitle>" and "<subprice>" per choice.
using OptionGroupText = QString;
// An option group as the menu table holds it: nooption, group name, minimum count, then title and
// added price per choice, joined by "◈"; "" for an item without the group.
using OptionGroupString = QString;
// The reply of the category list: one "<menubrr>" block per category.
using CategoryListText = QString;

namespace menu {

constexpr int kMenuColumns = 43;
constexpr int kCategoryColumns = 6;
// The columns of the menu table that the picker and its popups read.
enum MenuColumn { colNum = 0, colTitle = 1, colPrice = 2, colCategory = 3, colFirstGroup = 9, colLastGroup = 13,
                  colInfo1 = 19, colInfo2 = 20, colPrintText = 32 };

// The category the server gives to items and categories that are not on sale at the counter.
inline const QString kUncategorised = QStringLiteral("분류없음");

// The text after the first `open` of the block up to the first `close` after it (the rest of the
// block when none follows); std::nullopt when the block has no `open`. Plain, case-sensitive search:
// an opening mark inside a longer one counts ("num[" inside "SOregdate1num[").
std::optional<QString> BlockField(QStringView block, QStringView open, QStringView close);

// The table form of one option group; "" when its "<yn>" is blank or missing or it has no choice.
OptionGroupString ToOptionGroupString(const OptionGroupText& text);

// One row of 43 columns per "<menubrr>" block, in reply order; an item in "분류없음" takes no row,
// so as many rows stay empty at the end. Every field of every block starts empty: a field missing
// from a block is "", never another block's value. No block gives no rows.
QList<QStringList> ReadMenuCatalog(const MenuCatalogText& reply);
// One row of six columns per category block not in "분류없음", in reply order; no empty rows.
QList<QStringList> ReadCategoryList(const CategoryListText& reply);

} // namespace menu

namespace lib_MenuAdd {

// Reloads the menu table g메뉴 from the server with the category ("전체" for the whole menu). The
// table is empty while the request runs and stays empty when no usable reply came. False when the
// server gave no answer, so that the picker can say so rather than show an empty menu as the shop's.
bool Read_메뉴(const QString& category);
// Reloads the category table g_CategoryTable from the server. False when the server gave no answer.
bool Read_대분류_전체();

} // namespace lib_MenuAdd
