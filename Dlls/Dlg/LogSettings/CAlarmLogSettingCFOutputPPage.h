// The alarm-log settings sheet's memory-card output page (template 7986): the triggered output (its
// trigger bit, folder, and in the detail view a word address, an internal word and a selection) and
// the continuous output (its event kinds, folder, and in the detail view a word address, an internal
// word, an internal bit and a selection). CellTableSetting's members by their roles here:
// m_FileName1Enabled and m_FileName2Enabled the two outputs, m_CardOptions the three event kinds,
// m_TriggerAddressText and m_OutputTag1 the trigger, m_OutputOption2 / m_OutputTag2 and m_OutputOption3
// / m_OutputTag3 the two word addresses, m_Signal1Enabled / m_Signal1Tag the triggered internal word,
// m_Signal2Enabled / m_Signal2Tag the continuous internal word, m_OutputOption4 / m_OutputTag4 the
// internal bit, m_Signal1Width and m_Signal2Width the selections, m_FileName1 and m_FileName2 the
// folder names.
#pragma once
#include <windows.h>

#include <cstdint>

#include "LogSettings/CAlarmLogSettingPage.h"
#include "LogSettings/CardOutputPageSteps.h"

class CAlarmLogSettingCFOutputPPage : public CAlarmLogSettingPage
{
    DECLARE_DYNAMIC(CAlarmLogSettingCFOutputPPage)
public:
    static constexpr DWORD kHelpContext = 204595;

    explicit CAlarmLogSettingCFOutputPPage(CellTableSetting* record);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void ShowDetails() override;

private:
    void OnTriggered();
    void OnContinuous();
    // The folder names, where the series' page has them.
    void ShowFolders();
    // The question 5015 after a return to the simple view: TRUE when the apply may go on.
    BOOL ConfirmDropDetails();
    // The internal addresses, folder names and selections, where the series' page offers them.
    void StoreExtras();

    CardOutputPageSteps m_steps;
};

extern "C" CPropertyPage* __cdecl CreateAlarmLogSettingCFOutputPage(void* record);
