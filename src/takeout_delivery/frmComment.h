#pragma once
// The canned-phrase manager: adds, replaces, deletes and moves the phrases of one channel in its
// list; the whole list goes to the server once, when the window closes, if it was changed.
#include "takeout_delivery/PhraseWindow.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

class frmComment : public phrases::PhraseWindow {
    Q_OBJECT
public:
    frmComment();

    // Controls (valid while loaded).
    std::array<platform::PanelButton*, 4> CMD{};   // 0 "▲", 1 "▼", 2 "등록하기", 3 "수정하기"
    QPlainTextEdit* Text1 = nullptr;               // a new phrase
    QGroupBox* Frame1 = nullptr;                   // " 수정 ": the selected phrase and its new text
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;

    void L1_Click();
    void L1_DblClick();
    void CMD_Click(int Index);

    // The row a replace writes into; -1 while nothing is being edited.
    int editIndex() const { return m_EditIndex; }
    // Whether the list differs from what the load of this opening gave.
    bool changed() const;

    // Sends the rows of L1 as the list of m_Caller; true when the server answered.
    bool Save_상용구();

protected:
    void createControls(platform::FormWindow* w) override;
    void Form_Load() override;
    // Saves the list when it changed. A save without an answer (or a list whose load failed) is
    // told, and the staff are asked whether to close without saving: No keeps the window with its
    // edits (a later close tries again), Yes closes and logs the list that was not saved. At the end
    // of the run the save is tried once, and a failure only logged.
    void Form_Close(platform::CloseCause cause) override;
    void controlsDestroyed() override;

private:
    // Selects a row as the staff would, running the selection step.
    void selectRow(int row);
    void moveSelected(int step);
    void emptyEntries();
    QStringList rows() const;

    int m_EditIndex = -1;
    QStringList m_loaded;   // the rows as this opening's load gave them
    bool m_quiet = false;   // set while the program changes the list itself
};
