#pragma once
// Sending an order's edited menu lines to the server (the takeout window's menu edit).
#include "core/lib_MenuAdd.h"

namespace lib_misc {

// Posts the menu lines of takeout order `orderNumber` as its new menu: "&tonum=" with the number,
// "&menu=" with the text escaped by QelEncodeAA (so every line break travels as "!줄바꿈!" and every
// "+" as "플랏뚜ㅋ"). True when the reply holds "성공" anywhere; false for a refusal and for no
// answer. A failure on the way is logged once and gives false.
bool Save_메뉴(int orderNumber, const MenuLineText& menu);

} // namespace lib_misc
