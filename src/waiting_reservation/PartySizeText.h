#pragma once
// The size of a waiting party or a reservation as it travels between the server and the console: a
// type tag and the counts of that type, with no blanks between the tags.
//
//   "<persontype>0</persontype><totalcount>4</totalcount>"                  total 4
//   "<persontype>1</persontype><sexmale>2</sexmale><sexfemale>3</sexfemale>"  2 men, 3 women
//   "<persontype>2</persontype><big>2</big><small>1</small>"                  2 adults, 1 child
//
// The board's waiting list shows the short form ("4", "2/3"), the detail windows and the board's
// reservation list the long form ("총 4명", "남 : 2명, 여: 3명"). Counts are shown as they came.
#include <QString>

struct PartySizeText {
    // The text between "<persontype>" and "</persontype>" ("" without the tag). Only "0", "1" and
    // "2" are known types, compared exactly (" 1" and "01" are not).
    QString type;
    // The counts of the type, as text: the total (type 0), men (1) or adults (2) in first; women (1)
    // or children (2) in second. A count whose tags are missing is "".
    QString first;
    QString second;

    // Reads a party text: each value is the text between the first opening tag and the closing tag
    // after it. The counts of an unknown type are not read.
    static PartySizeText Read(const QString& text);

    // The three forms, from counts as they are given.
    static PartySizeText Total(const QString& total);
    static PartySizeText MenWomen(const QString& men, const QString& women);
    static PartySizeText AdultsChildren(const QString& adults, const QString& children);

    bool known() const;
    // "총 4명", "남 : 2명, 여: 3명", "대 : 2명, 소: 1명"; "" for an unknown type.
    QString LongForm() const;
    // "4", "2/3", "2/1"; "" for an unknown type.
    QString ShortForm() const;
    // The tagged text the server takes; "" for an unknown type (no party text can be built).
    QString Text() const;
};
