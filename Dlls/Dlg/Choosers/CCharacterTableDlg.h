// Every character of a font in a grid (dialog code 32): a click on a cell puts its character into the
// composed text at the caret, replacing a selection; buttons move the caret, delete and clear. Caret
// positions count characters, a double-byte character once. OK stores the text in the record and
// stays disabled until a character was clicked.
#pragma once
#include "Frame/CBaseDlg.h"
#include "CGridControl.h"
#include "CMbcsString.h"
#include "Contracts/DialogLibrary/CharacterTableRecord.h"

class CCharacterTableDlg : public CBaseDlg
{
public:
    explicit CCharacterTableDlg(CharacterTableRecord* record, CWnd* pParentWnd = nullptr);
    ~CCharacterTableDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override;

private:
    void CreateGrid();
    void FillGrid();
    void InsertClickedCharacter();
    void DeleteAtCaret();
    void Clear();
    void MoveCaret(int step);
    void UpdateButtons();
    // The edit's selection in characters.
    void Selection(int& start, int& end) const;
    void SetCaret(int position);
    void ShowText();
    void Enable(int control, bool enabled);

    CharacterTableRecord* m_record;
    CMbcsString m_text;
    LOGFONTA m_logFont;
    HFONT m_font = nullptr;
    CGridControl m_grid;
};
