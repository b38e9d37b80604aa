#include "LogSettings/CIndividualDeviceLogSettingPSheet.h"

#include <algorithm>

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/LogSettingsTable.h"

IMPLEMENT_DYNAMIC(CIndividualDeviceLogSettingPSheet, CBasePSheet)

// clang-format off
BEGIN_MESSAGE_MAP(CIndividualDeviceLogSettingPSheet, CBasePSheet)
    ON_COMMAND(IDOK, OnOKButtonOfSheet)
END_MESSAGE_MAP()
// clang-format on

void CIndividualDeviceLogSettingPSheet::SetData(LogSettingsTable* record)
{
    if (record == nullptr)
        return;
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    SetTitle(UiText(TXT_UI_DEVLOG_SHEET_TITLE));
    if (record->m_DetailMode != 1)
    {
        m_NamesTaken = kPagesWithoutCopy;
        m_SkippedName = "CreateIndividualDeviceLogSettingAdvancedPPage";
    }
    AddPagesFromList(CountIdOf(kPageListIndexId), record);
}

int CIndividualDeviceLogSettingPSheet::ChannelsOf(const LogSettingsTable& table)
{
    const int64_t count = table.m_EntryCount;
    return static_cast<int>(std::min<int64_t>(count, table.m_Entries.GetSize()));
}

LogSettings* CIndividualDeviceLogSettingPSheet::ChannelOf(LogSettingsTable& table, int number)
{
    const int index = number == -1 ? 0 : number - 1;
    if (index < 0 || index >= table.m_Entries.GetSize() || (number != -1 && index >= ChannelsOf(table)))
        return nullptr;
    return &table.m_Entries[index];
}

int CIndividualDeviceLogSettingPSheet::ShownNumberOf(const LogSettingsTable& table)
{
    return table.m_SelectedChannel == -1 ? 1 : table.m_SelectedChannel;
}

void CIndividualDeviceLogSettingPSheet::OnOKButtonOfSheet()
{
    ApplyAllPages();
}
