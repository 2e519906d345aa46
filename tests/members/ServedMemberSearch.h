#pragma once
// The member search window against the loopback fake shop: opened as an opener opens it (first
// activation pending, shown), with readers of its list and detail panel.
#include "MemberReplies.h"
#include "members/frmMemberAdminForm.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "support/ServedWindow.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace membertest {

inline const QString kSearch = QStringLiteral("/program/SearchMember1.php");
inline const QString kDetail = QStringLiteral("/program/SearchMember1Detail.php");

class MemberSearchTest : public servedwindow::ServedWindowTest {
protected:
    frmMemberAdminForm& win() { return platform::Forms::get<frmMemberAdminForm>(); }
    frmMemberAdminForm& open()
    {
        frmMemberAdminForm& f = win();
        f.m_FirstActivated = true;
        f.Show();
        return f;
    }
    // Types the text and clicks "검색".
    void search(const QString& text)
    {
        win().Text1->setText(text);
        win().cmd검색_Click();
    }
    // Double-clicks the list with that row selected (-1: none).
    void pick(int row)
    {
        if (row >= 0) win().L1->selectRow(row);
        else win().L1->clearSelection();
        win().L1_DblClick();
    }
    // The list's rows, "num|name|phone|birthday|sex" each.
    QStringList rows()
    {
        QStringList out;
        platform::ListView* l = win().L1;
        for (int r = 0; r < l->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c) cells << l->cell(r, c);
            out << cells.join('|');
        }
        return out;
    }
    // What the detail panel shows: the thirteen values, the memo, then the four boxes as "Y"/"N".
    QStringList detail()
    {
        frmMemberAdminForm& f = win();
        QStringList out;
        for (QLabel* l : {f.lbl이름, f.lbl성별, f.lbl생일, f.lbl전화, f.lbl총포인트, f.lblSNS적립, f.lbl소멸포인트,
                          f.lbl구매포인트, f.lbl최초방문, f.lbl최종방문, f.lbl보유쿠폰, f.lbl소멸쿠폰, f.lbl회원등급})
            out << l->text();
        out << f.txt메모->toPlainText();
        for (QCheckBox* c : {f.Check1, f.Check2, f.Check3, f.Check4}) out << (c->isChecked() ? "Y" : "N");
        return out;
    }
};

} // namespace membertest
