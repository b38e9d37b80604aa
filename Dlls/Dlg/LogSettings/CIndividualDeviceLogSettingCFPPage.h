// The device-log settings sheet's memory-card output page (template 7977, shared with the operation
// log's card page): the triggered and the continuous output of the log being edited (the record's
// selected channel, or the merged template in entry 0 when several logs are edited at once). The trigger
// is kept as text in the record's third text list; in a tag-name project the option edits keep tag
// names. A log that is not in use locks the page. The detail controls show when the copy-log-data
// feature is on. LogSettings' members by their roles here: m_LoggingNumber the log's number,
// m_LoggingCode not in use, m_FileName1Enabled and m_FileName2Enabled the two outputs, m_OutputOption2 /
// m_OutputTag2 / m_ExtraAddressText4 and m_OutputOption3 / m_OutputTag3 / m_ExtraAddressText5 the two
// word addresses (-1: none), m_Signal1Enabled / m_Signal1Tag, m_Signal2Enabled / m_Signal2Tag and
// m_OutputOption4 / m_OutputTag4 the internal word, word and bit with their ...Tag texts,
// m_Signal1Width and m_Signal2Width the selections, m_FileName1 and m_FileName2 the folder names.
#pragma once
#include <windows.h>

#include <cstdint>

#include "LogSettings/CardOutputPageSteps.h"
#include "CPropertyPage.h"
#include "CString.h"

class LogSettings;
class LogSettingsTable;

class CIndividualDeviceLogSettingCFPPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CIndividualDeviceLogSettingCFPPage)
public:
    static constexpr DWORD kHelpContext = 204692;
    // The text list that keeps each log's trigger text.
    static constexpr int kTriggerTextList = 2;

    explicit CIndividualDeviceLogSettingCFPPage(LogSettingsTable* record);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The log being edited: its number and its entry (null for a number the record does not hold).
    void TakeCurrentLog();
    LogSettings* Entry() const;
    CString StoredTriggerText() const;
    void StoreTriggerText(const CString& text);
    CString DefaultFolderName(UINT text) const;
    void OnTriggered();
    void OnContinuous();
    void Lock();
    void ShowOptionAddresses();
    void ShowFolderNames(const LogSettings& entry);
    void TakeFolderNames(LogSettings& entry);
    void MakeActive();
    void Store();

    LogSettingsTable* m_record = nullptr;
    int m_logNumber = 1;
    bool m_tagProject = false;
    CardOutputPageSteps m_steps;
};

extern "C" CPropertyPage* __cdecl CreateIndividualDeviceLogSettingCFPPage(void* record);
