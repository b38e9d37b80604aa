// The screen operation of a multi-function part (dialog code 124, template 171): the go-to-screen
// command's screen-change steps in a dialog of their own, with the extended settings for the device
// words of the screen number and of the position. The position spins end 20 dots inside the panel, and
// every action whose position group is enabled has its position checked.
#pragma once
#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "Commands/COperationDlg.h"
#include "ObjectPages/Button/ScreenChangeSteps.h"

class ScreenCommandRecord;

class CScreenCommandOperationDlg : public COperationDlg
{
    DECLARE_DYNAMIC(CScreenCommandOperationDlg)
public:
    explicit CScreenCommandOperationDlg(ScreenCommandRecord* record);
    ~CScreenCommandOperationDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void OnOK() override;
    bool OnControl(int id, int code) override;
    void OnExtendedToggled() override;

private:
    static constexpr DWORD kHelpContext = 204675;
    void RunEnablings();

    ScreenCommandRecord& m_record;
    ScreenChangeSteps m_steps;
    bool m_tagProject = false;
    CImeControlEdit m_indirectEdit;
    CImeControlEdit m_xEdit;
    CImeControlEdit m_yEdit;
};
