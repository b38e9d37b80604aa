/*
 * Stateless helpers that read the channel selection from the record, fetch address texts and the
 * alarm-log count by message from the device and project managers, and take build differences from
 * the library's series settings. NamesChannel has to pass before the header's Block and Channel
 * accessors, which index without a check.
 */
#include "Recipes/RecipeSheetSteps.h"

#include "CWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/CellTableSetting.h"
#include "SlotTable.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/SeriesRequests.h"
#include "Recipes/RecipeValueRules.h"

namespace
{
constexpr uint32_t kAlarmLogRows = 128;
constexpr uint32_t kAlarmLogColumns = 16;
} // namespace

bool RecipeSheetSteps::NamesChannel(const CRecipeSettings* record)
{
    // The order matters: the null test and the block's bound come before m_Blocks is indexed for
    // its channels.
    return record != nullptr && record->m_CurrentBlock < record->m_Blocks.size() &&
           record->m_CurrentBlock < record->m_BlockCapacity &&
           record->m_CurrentChannel < record->m_Blocks[record->m_CurrentBlock].m_Items.size() &&
           record->m_CurrentChannel < record->m_ChannelsPerBlock;
}

int RecipeSheetSteps::GlobalNumber(const CRecipeSettings& record)
{
    // The stride is the fixed kChannels, not m_ChannelsPerBlock, so block 2, channel 3 gives 2 x
    // 16 + 3 + 1 = 36.
    return static_cast<int>(record.m_CurrentBlock) * CRecipeChannelRecord::kChannels +
           static_cast<int>(record.m_CurrentChannel) + 1;
}

void RecipeSheetSteps::SizeValues(CRecipeBlockRecord& channel)
{
    // Read as signed 16 bits, 0xFFFF becomes -1 and empties the list instead of asking for 65535
    // texts.
    const int16_t count = static_cast<int16_t>(channel.m_TextCount);
    channel.m_Texts.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

CString RecipeSheetSteps::AddressTextOf(uint32_t handle, const CString& stored, bool tagNames)
{
    if (tagNames && handle == 0)
        return stored;
    CString text;
    // The reply goes into a local, so the pointer is good only during this call.
    if (handle != 0)
        SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    return text;
}

int RecipeSheetSteps::AlarmLogCount()
{
    CellTableSetting settings(kAlarmLogRows, kAlarmLogColumns);
    SendToProjectManager(WM_PM_GET_DEVICE_RECORD, 0, reinterpret_cast<LPARAM>(&settings));
    return static_cast<int16_t>(settings.m_AlarmValueD);
}

bool RecipeSheetSteps::NamesFiles()
{
    return DialogLibraryState::Series().recipeFileNames;
}

bool RecipeSheetSteps::OffersHexDisplay()
{
    return DialogLibraryState::Series().recipeHexDisplay;
}

uint32_t RecipeSheetSteps::TypeCount()
{
    // Dropping one from the count leaves out the highest type number, so the real type must stay
    // last.
    return DialogLibraryState::Series().recipeRealType ? RecipeValueRules::kTypes : RecipeValueRules::kTypes - 1;
}

void RecipeSheetSteps::SetNumber(CWnd& page, int controlId, int value)
{
    CString text;
    text.Format("%d", value);
    ::SetDlgItemTextA(page.GetSafeHwnd(), controlId, text);
}
