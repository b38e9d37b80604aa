// The individual device log settings sheet (dialog code 49): the pages of list 610 on a trend-chart
// channel table, edited in place, for the one channel m_SelectedChannel names or, with -1, for the
// merged template in element 0 of several channels. The copy-log-data page is listed only while the
// table's m_DetailMode (the caller's copy-log-data switch) is 1. OK applies every page from the first
// before any commits.
//
// The channel record's members by their meaning on these pages: in use m_LoggingCode 0 (the channel
// list, the project manager and the logging-settings file read it so), item format m_SourceOption (1:
// two words an item), the source address m_SourceTag, the method m_SamplingMethod, period m_SamplingPeriod, event word format
// m_PeriodOption; first word m_Control1Enabled; count m_Control3Enabled, m_Control3Tag,
// m_ExtraAddressText1, m_Control3Value; second word m_Control2Enabled, m_Control2Tag,
// m_ExtraAddressText2; percent m_Control4Enabled, m_Control4Tag, m_ExtraAddressText3, m_Control4Value;
// bit m_GroupBitEnabled, m_GroupBitTag, m_ExtraAddressText9. The table's text lists 0, 1 and 3 are
// the source, event and first-word texts.
#pragma once
#include <windows.h>

#include "Frame/CBasePSheet.h"

class LogSettingsTable;
class LogSettings;

class CIndividualDeviceLogSettingPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CIndividualDeviceLogSettingPSheet)
public:
    static constexpr int kPageListIndexId = 601;
    static constexpr int kPagesWithoutCopy = 3;

    CIndividualDeviceLogSettingPSheet() = default;

    // operations
    // The flags, the title and the pages of list 610 on the record.
    virtual void SetData(LogSettingsTable* record);

    // The channel a page edits: the number's element, element 0 for the merged template (number -1);
    // null for a number outside the table.
    static LogSettings* ChannelOf(LogSettingsTable& table, int number);
    // The channel number a page shows: the table's, 1 for the merged template.
    static int ShownNumberOf(const LogSettingsTable& table);
    // The channels the table's count names that its list holds.
    static int ChannelsOf(const LogSettingsTable& table);

protected:
    afx_msg void OnOKButtonOfSheet();
    DECLARE_MESSAGE_MAP()
};
