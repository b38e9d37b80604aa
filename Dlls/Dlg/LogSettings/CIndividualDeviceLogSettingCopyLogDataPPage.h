// The copy-log-data page of the individual device log settings sheet (template 8036), listed only
// while the table's copy-log-data switch is on: copying on or off (only for a log in use), the copy
// word address, the target of three with its address, the count as a number or an address, the
// option, the item range as numbers or addresses, and the done bit. The radio choices and the reset of
// switching copying off go into the entry at once, the rest on apply.
//
// The channel's copy members: on m_AuxEnabled with the address m_AuxTag / m_ExtraAddressText10; target
// m_AuxMode with m_AuxModeTag / m_ExtraAddressText11; count from an address m_AuxValue1Tagged, the
// count m_AuxValue1 or its address m_AuxValue1Tag; option m_AuxOff; from the first item m_AuxFlag1; a
// range m_AuxFlag2, by addresses m_AuxValuesTagged; the first and last numbers m_AuxValue2 and
// m_AuxValue3 or their addresses m_AuxValue2Tag and m_AuxValue3Tag; the done bit m_AuxLimitEnabled
// with m_AuxLimitTag / m_ExtraAddressText12.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "CPropertyPage.h"

class LogSettingsTable;
class LogSettings;

class CIndividualDeviceLogSettingCopyLogDataPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CIndividualDeviceLogSettingCopyLogDataPPage)
public:
    static constexpr DWORD kHelpContext = 204679;
    static constexpr int kWordKind = 9;
    static constexpr int kBitKind = 4;
    static constexpr int kMostCount = 64;
    static constexpr int kMostFirst = 128;

    CIndividualDeviceLogSettingCopyLogDataPPage();
    explicit CIndividualDeviceLogSettingCopyLogDataPPage(LogSettingsTable* record);
    ~CIndividualDeviceLogSettingCopyLogDataPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    LogSettings* Entry() const;
    int MostLast() const;
    bool CopyChecked() const;
    void OnCopySwitch();
    void UpdateLayout();
    void OnSelection(int choice);
    void OnCountChoice(bool fromAddress);
    void OnRangeChoice(bool byAddresses);
    void OnBitChoice(bool used);
    // A group set from a stored value; a value outside the group counts as its first choice.
    void SetSelectionGroup(uint32_t value);
    void SetCountGroup(uint32_t value);
    void SetRangeGroup(uint32_t value);
    void SetBitGroup(uint32_t value);
    void Step(int edit, int lowest, int highest, int delta);
    BOOL CheckAddress(int edit, int kind);
    BOOL CheckNumber(int edit, int highest, int message);
    void Store(LogSettings& entry);

    LogSettingsTable* m_record = nullptr;
    bool m_allowed = false;
    bool m_fromStart = true;
    bool m_range = true;
    bool m_tagMode = false;
    int32_t m_protocolKind = 1;
    CImeControlEdit m_edits[7];
};

extern "C" CPropertyPage* __cdecl CreateIndividualDeviceLogSettingCopyLogDataPPage(void* record);
