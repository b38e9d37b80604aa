// The alarm-log settings sheet's beep page (template 8033): the beep switch, and four detail options
// that only the detail view shows. After the user went back to the simple view and agreed to drop the
// detail settings (the memory-card page asks), the options return to their defaults.
#pragma once
#include <windows.h>

#include "LogSettings/CAlarmLogSettingPage.h"

class CAlarmLogSettingBeepPPage : public CAlarmLogSettingPage
{
    DECLARE_DYNAMIC(CAlarmLogSettingBeepPPage)
public:
    static constexpr DWORD kHelpContext = 204633;
    // The answers to the drop question that the sheet keeps.
    static constexpr int kDropAgreed = IDOK;
    static constexpr int kDropRefused = IDCANCEL;

    explicit CAlarmLogSettingBeepPPage(CellTableSetting* record);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    void ShowDetails() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

extern "C" CPropertyPage* __cdecl CreateAlarmLogSettingBeepPPage(void* record);
