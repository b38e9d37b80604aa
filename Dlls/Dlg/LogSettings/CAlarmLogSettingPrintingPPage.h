// The alarm-log settings sheet's printing page (template 7985): printing on or off, the print bit
// address, the recovery option and the order of the print-out. The four options 5004 to 5007 stay
// hidden on this page.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>

#include "LogSettings/CAlarmLogSettingPage.h"
#include "CustomControls/CImeControlEdit.h"

class CAlarmLogSettingPrintingPPage : public CAlarmLogSettingPage
{
    DECLARE_DYNAMIC(CAlarmLogSettingPrintingPPage)
public:
    static constexpr DWORD kHelpContext = 204594;

    explicit CAlarmLogSettingPrintingPPage(CellTableSetting* record);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnPrint();
    void OnFirstOption();
    void StartOptions();
    // The six flags from their check boxes.
    void TakeFlags();

    // PrintEnabled, PrintOption1 to PrintOption4, PrintOption5
    std::array<uint32_t, 6> m_flags = {};
    uint32_t m_choice1 = 1;
    uint32_t m_choice2 = 0;
    CImeControlEdit m_addressEdit;
};

extern "C" CPropertyPage* __cdecl CreateAlarmLogSettingPrintingPage(void* record);
