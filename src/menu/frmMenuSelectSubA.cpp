/*
 * Gives the shared popup frame the measurements for an item without option groups. It overrides
 * none of the frame's virtual steps, so no groups enter the line and the total rests on price and
 * quantity.
 */
#include "menu/frmMenuSelectSubA.h"
#include "core/Reply.h"
#include "core/lib_MenuAdd.h"
#include "core/lib_misc.h"

// The layout is filled by position, so the rectangles must follow the order of the struct's
// fields: after the five item texts and picture come minus (x 462), quantity (502) and plus (566),
// then total, countdown, cancel and confirm.
frmMenuSelectSubA::frmMenuSelectSubA()
    : frmMenuSelectSub(QStringLiteral("frmMenuSelectSubA"),
                       Layout{QSize(645, 596), QPoint(78, 80), QStringLiteral("/0504.gif"),
                              QRect(8, 27, 245, 163), QRect(265, 29, 366, 111), QRect(265, 129, 366, 56),
                              QRect(115, 229, 486, 106), QRect(115, 354, 211, 61), QRect(462, 363, 39, 39),
                              QRect(502, 363, 63, 40), QRect(566, 363, 39, 39), QRect(245, 440, 205, 40),
                              QRect(20, 436, 100, 45), QRect(58, 511, 248, 63), QRect(338, 511, 247, 63),
                              24, 24, true})
{
}

bool frmMenuSelectSubA::Parsing(const QString& reply)
{
    const QString block = ElementText(reply, QStringLiteral("<menubrr>"), QStringLiteral("</menubrr>"));
    if (!reply.contains(QStringLiteral("<menubrr>"))) return false;
    if (!block.trimmed().isEmpty()) {
        for (const char* tag : {"num", "title", "category", "price", "type", "menumin", "discountt", "savingt",
                                "discountPer", "savingPer"})
            if (!TaggedField(reply, QString::fromUtf8(tag))) return false;
        if (SetNum) SetNum->setText(QStringLiteral("1"));
        SetNumTag = QStringLiteral("1");
    }
    금액합계();
    return true;
}
