// The alarm-log settings sheet's general page (template 129): the log mode, the number of alarms kept,
// four optional addresses (a word, a bit and two internal words), the popup screen shown for an alarm
// (its number and position, bounded by the project database's answers) and the memory the log takes,
// which the memory allocation dialog (code 121) may change; its notice (6122) reaches the open page.
#pragma once
#include <windows.h>

#include <cstdint>

#include "LogSettings/CAlarmLogSettingPage.h"
#include "CustomControls/CImeControlEdit.h"

class CAlarmLogSettingGeneralPPage : public CAlarmLogSettingPage
{
    DECLARE_DYNAMIC(CAlarmLogSettingGeneralPPage)
public:
    static constexpr DWORD kHelpContext = 196737;
    static constexpr int kCountLowest = 6;
    static constexpr int kCountHighest = 500;
    // The popup-number bound when the project database does not answer.
    static constexpr int32_t kDefaultLimit = 3000;

    explicit CAlarmLogSettingGeneralPPage(CellTableSetting* record);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    void SetPositionSpin(int spin, int extent);
    void OnUseAddress(int box);
    void OnUseNumbers();
    void OnAllocateButton();
    BOOL CheckNumberRanges();
    BOOL CheckCounts();
    BOOL CheckAllocatedSize();
    BOOL Refuse(int editId, const CString& text);
    void ShowAllocatedSize(int size);

    int32_t m_screenSize[2] = {0, 0};
    int32_t m_limit = kDefaultLimit;
    bool m_registered = false;
    CImeControlEdit m_addressEdits[4];
};

extern "C" CPropertyPage* __cdecl CreateAlarmLogSettingGeneralPPage(void* record);
