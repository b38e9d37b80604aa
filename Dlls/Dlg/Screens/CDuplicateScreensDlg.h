// The screens to duplicate (dialog code 7): the offered screens of one kind, the first new screen
// number and the number of copies. OK takes the selected screens, the first number and the count into
// the record (m_DialogParams[0] and [1]) once the new numbers fit into 1 to the kind's highest number
// H; the project manager then makes the copies. Cancel changes nothing.
#pragma once
#include "Frame/CBaseDlg.h"
#include "CButton.h"
#include "CComboBox.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Screens/ScreenListRecord.h"

class CDuplicateScreensDlg : public CBaseDlg
{
public:
    explicit CDuplicateScreensDlg(ScreenListRecord* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    void Refill();
    void EnableOk();
    int32_t HighestNumber() const;
    // The first refusal of the typed numbers as its message and the edit to correct; 0 when they fit.
    int FirstRefusal(int32_t highest, int& editId, UINT& boxType) const;

    ScreenListRecord* m_record;
    int32_t m_copies = 1;
    int32_t m_firstNumber = 1;
    CListGridCtrl m_list;
    CComboBox m_kinds;
    CButton m_hiddenButton;
};
