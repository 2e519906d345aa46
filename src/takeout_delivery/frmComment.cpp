#include "takeout_delivery/frmComment.h"
#include "core/CloseUnsaved.h"
#include "core/ErrorScope.h"
#include "core/Log.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/PanelButton.h"
#include "takeout_delivery/PhraseList.h"

namespace {

const QString kFace = QStringLiteral("Mapo당인리발전소");

} // namespace

frmComment::frmComment() : phrases::PhraseWindow(QStringLiteral("frmComment"), QStringLiteral("상용구 관리")) {}

void frmComment::createControls(platform::FormWindow* w)
{
    createFrame(w, QRect(13, 66, 641, 422));
    CMD[1] = makeButton(w, 1, QStringLiteral("▼"), QRect(380, 10, 100, 40), 12);
    CMD[0] = makeButton(w, 0, QStringLiteral("▲"), QRect(485, 10, 100, 40), 12);

    Text1 = new QPlainTextEdit(w);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(13, 503, 534, 49);
    Text1->setFont(platform::WindowFont(kFace, 14.25));
    CMD[2] = makeButton(w, 2, QStringLiteral("등록하기"), QRect(555, 503, 100, 49), 12);

    Frame1 = new QGroupBox(QStringLiteral(" 수정 "), w);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(13, 559, 641, 131);
    {
        QPalette pal = Frame1->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 192));
        Frame1->setPalette(pal);
    }
    Label2 = new QLabel(Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 25, 617, 49);
    Label2->setFont(platform::WindowFont(kFace, 14.25));
    {
        QPalette pal = Label2->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        Label2->setPalette(pal);
    }
    Text2 = new QLineEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(8, 75, 523, 49);
    Text2->setFont(platform::WindowFont(kFace, 14.25));
    CMD[3] = makeButton(Frame1, 3, QStringLiteral("수정하기"), QRect(535, 75, 100, 49), 12);

    for (int i = 0; i < int(CMD.size()); ++i)
        QObject::connect(CMD[i], &platform::PanelButton::clicked, this, [this, i] {
            try { CMD_Click(i); } catch (...) {}
        });
    // A row chosen by the mouse, the keys or a move runs the selection step.
    QObject::connect(L1, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_quiet || selectedRow() < 0) return;
        try { L1_Click(); } catch (...) {}
    });
    QObject::connect(L1, &QListWidget::itemClicked, this, [this] {
        if (m_quiet) return;
        try { L1_Click(); } catch (...) {}
    });
    QObject::connect(L1, &QListWidget::itemDoubleClicked, this, [this] {
        try { L1_DblClick(); } catch (...) {}
    });
}

void frmComment::Form_Load()
{
    m_EditIndex = -1;
    m_loaded.clear();
    Frame1->setEnabled(false);
    m_quiet = true;
    loadStep();
    if (L1) L1->setCurrentRow(-1);
    m_quiet = false;
    m_loaded = rows();
}

bool frmComment::changed() const { return rows() != m_loaded; }

void frmComment::controlsDestroyed()
{
    CMD = {};
    Text1 = nullptr;
    Frame1 = nullptr;
    Label2 = nullptr;
    Text2 = nullptr;
    PhraseWindow::controlsDestroyed();
}

QStringList frmComment::rows() const
{
    QStringList out;
    if (!L1) return out;
    out.reserve(L1->count());
    for (int i = 0; i < L1->count(); ++i) out.append(L1->item(i)->text());
    return out;
}

void frmComment::L1_Click()
{
    if (busy() || !L1) return;
    const int row = selectedRow();
    if (row < 0) return;
    Frame1->setEnabled(true);
    const QString text = L1->item(row)->text();
    Label2->setText(text);
    Text2->setText(text);
    m_EditIndex = row;
}

void frmComment::selectRow(int row)
{
    L1->setCurrentRow(row);
    // A row chosen again raises no change of selection, yet the staff's click would run the step.
    L1_Click();
}

void frmComment::emptyEntries()
{
    Text1->clear();
    Text2->clear();
    Label2->clear();
}

void frmComment::L1_DblClick()
{
    // The phrase goes with what staff wrote in it.
    const int row = confirmedRow(QStringLiteral("상용구를 삭제하시겠습니까?"), true);
    if (row < 0) return;
    m_quiet = true;
    delete L1->takeItem(row);
    L1->clearSelection();
    L1->setCurrentRow(-1);
    m_quiet = false;
    emptyEntries();
    // The deleted phrase's row now holds another phrase (or lies past the end): nothing is being
    // edited any more, so a replace cannot write into a phrase the staff did not choose.
    m_EditIndex = -1;
    Frame1->setEnabled(false);
}

void frmComment::moveSelected(int step)
{
    if (L1->count() == 0) return;
    int row = selectedRow();
    if (row < 0) {
        selectRow(0);
        // "▲" stops at the first row; "▼" goes on and moves it down.
        if (step < 0) return;
        row = 0;
    }
    const int other = row + step;
    if (other < 0 || other >= L1->count()) return;
    m_quiet = true;
    QListWidgetItem* item = L1->takeItem(row);
    L1->insertItem(other, item);
    m_quiet = false;
    selectRow(other);
}

void frmComment::CMD_Click(int Index)
{
    if (Index < 0 || Index >= int(CMD.size()) || !CMD[Index]) return;
    if (!CMD[Index]->enabledFlag()) {
        lib_misc::WriteLog(QStringLiteral("frmComment→CMD_Click Disabled ... Quit"));
        return;
    }
    if (busy() || !L1) return;
    ErrorScope eh(formName(), QStringLiteral("CMD_Click"));
    eh.on(Index, [&] {
        switch (Index) {
        case 0:
            moveSelected(-1);
            break;
        case 1:
            moveSelected(+1);
            break;
        case 2:
            if (Text1->toPlainText().isEmpty()) {
                platform::MsgBox(QStringLiteral("빈 상용구는 추가가 불가능합니다!"), platform::MsgButtons::OK);
                return;
            }
            m_quiet = true;
            L1->addItem(Text1->toPlainText());
            m_quiet = false;
            emptyEntries();
            break;
        case 3:
            if (Text2->text().isEmpty()) {
                platform::MsgBox(QStringLiteral("빈 상용구는 수정이 불가능합니다!"), platform::MsgButtons::OK);
                return;
            }
            if (m_EditIndex < 0 || m_EditIndex >= L1->count()) return;
            L1->item(m_EditIndex)->setText(Text2->text());
            emptyEntries();
            break;
        }
    });
}

bool frmComment::Save_상용구()
{
    return phrases::SavePhraseList(formName(), m_Caller, rows());
}

void frmComment::Form_Close(platform::CloseCause cause)
{
    if (!L1) return;
    // Only the staff's edits go back: a list that arrived short or wrong, closed unchanged, is
    // never written over the shop's.
    if (changed()) {
        // A list that failed to load is empty only because of the failure: saving it would wipe
        // the stored phrases, so it cannot be saved at all.
        bool saved = false;
        {
            // The window's own controls do nothing while the list goes out.
            Busy saving(*this);
            saved = !loadFailed() && Save_상용구();
        }
        // The save let window events run: the window may have gone meanwhile.
        if (!L1) return;
        if (!saved &&
            !close_unsaved::CloseWithoutSaving(formName(), cause, QStringLiteral("error! 재시도해주세요."),
                                               m_Caller + QStringLiteral(": ") + phrases::PhraseListText(rows())))
            return;
    }
    Unload();
}
