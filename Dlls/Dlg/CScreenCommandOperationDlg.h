// The screen operation of a multi-function part (dialog code 124, template 171): the screen-change
// action of the go-to-screen command, its screen number within the limit of the action's screen kind,
// a position within the panel, and in the extended settings the device words that give the screen
// number and the position. Every action whose position group is enabled has its position checked.
#pragma once
#include <cstdint>

#include "CImeControlEdit.h"
#include "COperationDlg.h"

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
    int SelectedAction() const;
    void FillActions();
    void RunEnablings();
    void ScreenNumberGroup(int action);
    void PositionGroup(int action);
    void EnablePosition(bool enable);
    void IndirectScreenCheck(int action);
    void IndirectPositionGroup(int action);
    void IndirectScreenStep();
    void IndirectPositionStep();
    void OnActionChange();
    void StepCoordinate(int spin, int delta);
    bool CheckScreenNumber();
    bool CheckPosition();
    bool CheckCoordinate(int edit, int limit, int message);

    ScreenCommandRecord& m_record;
    int32_t m_screenSize[2] = {0, 0};
    int32_t m_highestScreen = 0;
    int16_t m_workingScreen = 1;
    bool m_tagProject = false;
    CImeControlEdit m_indirectEdit;
    CImeControlEdit m_xEdit;
    CImeControlEdit m_yEdit;
};
