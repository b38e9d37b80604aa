// The base of the close and delete screens dialogs: the offered screens in a grid list (number, name,
// kind) filtered by kind (all, base, popup; request codes 108 and 109 preselect a kind), select all,
// OK enabled exactly while a row is selected. OK appends the chosen entries to the record and saves
// the column widths under the dialog's key; Cancel leaves both.
#pragma once
#include "Frame/CBaseDlg.h"
#include "CButton.h"
#include "CComboBox.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Screens/ScreenListRecord.h"

class CScreenChoiceDlg : public CBaseDlg
{
public:
    // What differs between the two dialogs.
    struct Layout
    {
        UINT templateId;
        int listId;
        int kindId;
        int selectAllId;
        LPCSTR widthKey;
    };

    CScreenChoiceDlg(const Layout& layout, ScreenListRecord* record, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnSelectAll();
    DECLARE_MESSAGE_MAP()

    // For the open and save dialogs, which preselect rows after the first fill.
    void Refill();
    void EnableOk();
    CListGridCtrl& List() { return m_list; }
    CComboBox& Kinds() { return m_kinds; }
    ScreenListRecord* Record() const { return m_record; }

private:
    void ClearDropHighlight();

    Layout m_layout;
    ScreenListRecord* m_record;
    CListGridCtrl m_list;
    CComboBox m_kinds;
    CButton m_hiddenButton;
};
