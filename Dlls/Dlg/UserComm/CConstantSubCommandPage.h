// The base of the constant text and constant hexadecimal pages: one edit of up to the series' most
// characters for the record's one text, the dialog's OK enabled while the edit is not empty.
#pragma once
#include "CString.h"
#include "UserComm/CSubCommandPage.h"

class CConstantSubCommandPage : public CSubCommandPage
{
public:
    CConstantSubCommandPage(UINT templateId, int editId, CSubPageHostDlg* host);

    void LoadRecord(SubCommand* record) override;
    void StoreRecord() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int FirstControl() const override { return m_editId; }
    int LastControl() const override { return m_editId; }
    // The record's text (kind 0 or 1); null before a record is loaded.
    CString* Value() const;
    CString EditText();
    // The series' bound of the text.
    static int MostCharacters();

    int m_editId;
};
