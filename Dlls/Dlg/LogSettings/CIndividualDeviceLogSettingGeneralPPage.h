// The General page of the individual device log settings sheet (template 144): the channel number, in
// use or not, the source address, the sampling method with its period or event address and format,
// the item format, the first and second word addresses, the count and percent groups of the copy of
// the log data, and the bit address. It edits the channel the sheet's table names, or the merged
// template of several channels, where it writes only what the user set. The record's members by their
// meaning: CIndividualDeviceLogSettingPSheet.h.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "CPropertyPage.h"
#include "CString.h"

class LogSettingsTable;
class LogSettings;

class CIndividualDeviceLogSettingGeneralPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CIndividualDeviceLogSettingGeneralPPage)
public:
    static constexpr DWORD kHelpContext = 196752;
    static constexpr int kMostCount = 13808;
    static constexpr int kMostPeriod = 9999;

    // construction: for run-time class creation only (no record)
    CIndividualDeviceLogSettingGeneralPPage();
    explicit CIndividualDeviceLogSettingGeneralPPage(LogSettingsTable* record);
    ~CIndividualDeviceLogSettingGeneralPPage() override;

    // attributes
    // 1 once the item format reset the shown channel's items; the Options page reads and clears it.
    int32_t m_ItemListReset = 0;
    // Whether the in-use choice (1062) is the chosen one.
    bool IsInUseChosen() const;

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Whether the series' page offers the count, second word, percent and bit options and the formats.
    static bool Options();
    // Whether it offers the item and event word formats too.
    static bool DataFormats();
    void ShowEventFormat(bool shown);
    void StoreSingleOptions(LogSettings& channel);
    void StoreTemplateOptions(LogSettings& channel);
    bool Several() const;
    // The channel shown: element 0 for several channels; null for a number outside the table.
    LogSettings* Channel() const;
    void LoadChannel(int index);
    void LoadOptions(const LogSettings& channel);
    // The state of a channel not in use; the item list is reset only when the user chose it.
    void ShowNotUsed(bool resetItems);
    void OnNumberTyped();
    void OnUseChannel();
    void OnMethod(int method);
    void OnFirstWord();
    void OnCount();
    void OnSecondWord();
    void OnPercent(bool userClick);
    void OnBit();
    void ShowCopyLogDataControls();
    void Browse(int edit, int kind, int browseFlag);
    void OnItemFormat();
    void ApplyItemFormat(int format);
    void StoreEventFormat();
    int ChosenMethod() const;
    BOOL CheckAddress(int edit, int kind);
    BOOL CheckRequiredAddress(int edit, int kind, int box);
    BOOL CheckEnablingAddress();
    BOOL CheckPeriod();
    void StoreSingle(LogSettings& channel, int number);
    void StoreTemplate(LogSettings& channel);
    void StoreAddresses(LogSettings& channel);

    LogSettingsTable* m_record = nullptr;
    int m_number = 1;
    int32_t m_protocolKind = 1;
    bool m_tagMode = false;
    bool m_loading = false;
    // The texts of the count and percent as first shown: a merged template takes them only when changed.
    CString m_shownCount;
    CString m_shownPercent;
    CImeControlEdit m_edits[7];
};

extern "C" CPropertyPage* __cdecl CreateIndividualDeviceLogSettingGeneralPPage(void* record);
