// The settings table's three list blocks: the operation log's six option addresses, the entry list with
// its two threshold groups per entry, and the recipe channels with their blocks. Which cells a line holds
// follows the flags of the current records, never the file.
#include "Format470/CProjectDatFile.h"

#include "CCsvFile.h"
#include "Records/Project/RecipeSettings.h"
#include "Contracts/ResourceLibrary/TableStringIds.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "Records/Project/OptionsSetting.h"
#include "SettingsTable/AddressRegistrar.h"
#include "SettingsTable/SettingsTableLine.h"

namespace
{
// Block 3: the six option addresses in the record's order of their flags and handles.
struct OptionAddress
{
    UINT label;
    bool noted; // the label ends with the value note
    // The address has a cell in the line only while this member equals 1; the handle belongs to
    // the same row, so both pointers must change together.
    uint32_t LargeOptionsSetting::*flag;
    uint32_t LargeOptionsSetting::*handle;
    // Used on reading alone, where it goes to ReadTextAddress with the label; the writing side
    // passes just the label and the handle.
    int useCode;
};

// The row order is the cell order of the line for both writing and reading, so moving a row
// changes the table's format. It does not follow the numbers in the member names: m_OpLogTag3
// stands before m_OpLogTag2.
const OptionAddress kOptionAddresses[] = {
    {IDS_OPTION_ADDRESS_1, false, &LargeOptionsSetting::m_OpLogMode, &LargeOptionsSetting::m_OpLogModeTag,
     10},
    {IDS_OPTION_ADDRESS_2, false, &LargeOptionsSetting::m_OpLogTag1Enabled, &LargeOptionsSetting::m_OpLogTag1,
     2},
    {IDS_OPTION_ADDRESS_3, false, &LargeOptionsSetting::m_OpLogTag3Enabled, &LargeOptionsSetting::m_OpLogTag3,
     4},
    {IDS_OPTION_ADDRESS_4, true, &LargeOptionsSetting::m_OpLogTag2Enabled, &LargeOptionsSetting::m_OpLogTag2,
     2},
    {IDS_OPTION_ADDRESS_5, true, &LargeOptionsSetting::m_OpLogTag4Enabled, &LargeOptionsSetting::m_OpLogTag4,
     4},
    {IDS_OPTION_ADDRESS_6, false, &LargeOptionsSetting::m_OpLogGeneralOption,
     &LargeOptionsSetting::m_OpLogGeneralTag, 10}};

// Writing and reading both build the label here, so the text a reading expects is the text a
// writing produces.
CString OptionLabel(const OptionAddress& row)
{
    return row.noted ? SettingsTableLine::NotedResourceText(row.label, IDS_VALUE_NOTE)
                     : SettingsTableLine::ResourceText(row.label);
}

// Block 4: an entry is 36 words of which the table uses words 2 and 4 to 35; group B's words lie 16
// after group A's.
uint32_t& Word(OptionsSetting& entry, int word)
{
    // Word 4 is m_field4[0] and word 35 is m_field4[31]. Words 0, 1 and 3 have no place here: the
    // subtraction would go negative and the cast would turn it into a huge index, so callers must
    // keep to 2 and 4 to 35.
    return word == 2 ? entry.m_FirstAddress : entry.m_field4[static_cast<size_t>(word - 4)];
}

// What differs between an entry's two groups. The same code handles both by adding the offset to a
// word's place in group A.
struct ThresholdGroup
{
    int offset;
    UINT label;
    UINT addressLabel;
};

// Group A's cells come before group B's in an entry, because both directions walk this array in
// order.
const ThresholdGroup kGroups[] = {{0, TXT_UI_SER_SETTINGS_GROUP_A, IDS_ENTRY_GROUP_A_ADDRESS},
                                  {16, TXT_UI_SER_SETTINGS_GROUP_B, IDS_ENTRY_GROUP_B_ADDRESS}};
// This array, kSecondLabels and kValueRangeErrors are indexed by the value's position 0 to 2, so
// they must stay parallel and as long as the highest count ValueCount gives.
constexpr UINT kValueLabels[] = {IDS_ENTRY_VALUE_1, IDS_ENTRY_VALUE_2, IDS_ENTRY_VALUE_3};
constexpr UINT kSecondLabels[] = {IDS_ENTRY_SECOND_1, IDS_ENTRY_SECOND_2, IDS_ENTRY_SECOND_3};
constexpr int kValueRangeErrors[] = {TXT_MSG_SER_ENTRY_NUMBER_1, TXT_MSG_SER_ENTRY_NUMBER_2,
                                     TXT_MSG_SER_ENTRY_NUMBER_3};
// These four codes matter on reading, where ReadTextAddress takes them; nothing in the written
// line shows them.
constexpr int kEntryAddressCode = 0;
constexpr int kGroupAddressCode = 11;
constexpr int kValueAddressCode = 7;
constexpr int kSecondAddressCode = 4;

// The words of a group, by their place in group A.
enum GroupWord
{
    kPresent = 4,
    kAddress = 5,
    // 0 limits the group's numbers to 65535; a different value allows the full 32 bits.
    kRange = 6,
    kDetails = 7,
    // 1 means the value cells hold addresses, kept in words 14 to 16; otherwise they hold plain
    // numbers, kept in words 9 to 11.
    kForm = 8,
    kNumber1 = 9,
    kSecondPresent = 12,
    kThirdPresent = 13,
    kValueAddress1 = 14,
    // The last run of a group, words 17 to 19. With group B's offset of 16 it ends at word 35, the
    // last one the entry has, so a group cannot grow without moving group B.
    kSecondAddress1 = 17
};

// Takes the word by its group A place: kPresent is word 4 for group A and 4 + 16 = 20 for group B.
// The result is a reference, so reading stores straight through it.
uint32_t& GroupValue(OptionsSetting& entry, const ThresholdGroup& group, int word)
{
    return Word(entry, group.offset + word);
}

// One value, or two with the second present, or three with the third present as well.
int ValueCount(OptionsSetting& entry, const ThresholdGroup& group)
{
    // The third flag counts only when the second is 1. With the second at 0 and the third at 1 the
    // answer is still 1.
    if (GroupValue(entry, group, kSecondPresent) != 1)
        return 1;
    return GroupValue(entry, group, kThirdPresent) == 1 ? 3 : 2;
}

// The cells written here must match what ReadGroup asks for, in the same order and under the same
// flags. A group that is not present leaves no cells, not even empty ones.
void WriteGroup(OptionsSetting& entry, const ThresholdGroup& group, int n, CCsvFile& file)
{
    if (GroupValue(entry, group, kPresent) != 1)
        return;
    file.WriteTextIdField(group.label);
    SettingsTableLine::WriteTextAddress(file, SettingsTableLine::ResourceText(group.addressLabel, n),
                                        GroupValue(entry, group, kAddress));
    if (GroupValue(entry, group, kDetails) != 1)
        return;
    const int values = ValueCount(entry, group);
    const bool addresses = GroupValue(entry, group, kForm) == 1;
    for (int v = 0; v < values; ++v)
    {
        const CString label = SettingsTableLine::ResourceText(kValueLabels[v], n);
        CString number;
        // The words are unsigned, so a threshold above 2147483647 must not be printed as signed;
        // it would come out negative and fail the range check on reading.
        number.Format("%lu", static_cast<unsigned long>(GroupValue(entry, group, kNumber1 + v)));
        if (addresses)
            SettingsTableLine::WriteTextAddress(file, label, GroupValue(entry, group, kValueAddress1 + v));
        else
            SettingsTableLine::WriteTextPair(file, label, number);
    }
    // The second addresses follow after all values instead of alternating with them: with two
    // values the cells run value 1, value 2, second 1, second 2.
    for (int v = 0; v < values; ++v)
        SettingsTableLine::WriteTextAddress(file, SettingsTableLine::ResourceText(kSecondLabels[v], n),
                                            GroupValue(entry, group, kSecondAddress1 + v));
}

// The thresholds of a group: whole numbers in the group's range, each less than the ones after it.
bool ReadNumbers(OptionsSetting& entry, const ThresholdGroup& group, int n, int values,
                 SettingsTableLine& line)
{
    // The number is read into 64 bits so that one just above 4294967295 can still be compared and
    // refused instead of wrapping round.
    const int64_t highest = GroupValue(entry, group, kRange) == 0 ? 65535 : 4294967295LL;
    int columns[3] = {};
    for (int v = 0; v < values; ++v)
    {
        int64_t value = 0;
        if (!line.CheckTextLabel(SettingsTableLine::ResourceText(kValueLabels[v], n)) ||
            !line.ReadWideNumber(value))
            return false;
        // Zero is refused as well, so the smallest threshold is 1. The message depends on which of
        // the three numbers is out of range.
        if (value < 1 || value > highest)
            return line.Refuse(kValueRangeErrors[v]);
        // Stored before the order is checked, since the comparisons below read the numbers back
        // from the entry. A refusal there leaves the new numbers in it.
        GroupValue(entry, group, kNumber1 + v) = static_cast<uint32_t>(value);
        // By the time the order is checked the line has moved on to later cells, so the column is
        // kept to let the refusal point at the earlier number of the pair.
        columns[v] = line.Column();
    }
    // Equal numbers are refused too. 10, 20, 15 passes the first two comparisons and is refused at
    // the second number, as 20 is not below 15; 10, 20, 5 is refused at the first number, because
    // the pair 1 and 3 is compared before 2 and 3.
    auto number = [&](int v) { return GroupValue(entry, group, kNumber1 + v); };
    if (values >= 2 && number(0) >= number(1))
        return line.RefuseAt(columns[0], TXT_MSG_SER_ENTRY_ORDER_1_2);
    if (values == 3 && number(0) >= number(2))
        return line.RefuseAt(columns[0], TXT_MSG_SER_ENTRY_ORDER_1_3);
    if (values == 3 && number(1) >= number(2))
        return line.RefuseAt(columns[1], TXT_MSG_SER_ENTRY_ORDER_2_3);
    return true;
}

// Counterpart of WriteGroup. The flags, the form and the number of values come from the entry as
// it stands; what is stored are the addresses and numbers. An absent group succeeds without taking
// a cell.
bool ReadGroup(OptionsSetting& entry, const ThresholdGroup& group, int n, SettingsTableLine& line)
{
    if (GroupValue(entry, group, kPresent) != 1)
        return true;
    if (!line.CheckUiLabel(group.label) ||
        !line.ReadTextAddress(SettingsTableLine::ResourceText(group.addressLabel, n), kGroupAddressCode,
                              GroupValue(entry, group, kAddress)))
        return false;
    if (GroupValue(entry, group, kDetails) != 1)
        return true;
    const int values = ValueCount(entry, group);
    // Just one form is filled: reading addresses leaves the number words 9 to 11 as they were, and
    // reading numbers leaves the address words 14 to 16.
    if (GroupValue(entry, group, kForm) == 1)
    {
        for (int v = 0; v < values; ++v)
            if (!line.ReadTextAddress(SettingsTableLine::ResourceText(kValueLabels[v], n), kValueAddressCode,
                                      GroupValue(entry, group, kValueAddress1 + v)))
                return false;
    }
    else if (!ReadNumbers(entry, group, n, values, line))
        return false;
    for (int v = 0; v < values; ++v)
        if (!line.ReadTextAddress(SettingsTableLine::ResourceText(kSecondLabels[v], n), kSecondAddressCode,
                                  GroupValue(entry, group, kSecondAddress1 + v)))
            return false;
    return true;
}

// Block 5: channel n (from 1) has its two addresses by its mode, and block j (from 0) of it its own.
constexpr int kChannelAddressCode = 6;
constexpr int kBlockAddressCode = 2;

// Mode 1 uses the first address, 2 the second and 3 both. With another mode the channel has
// neither cell, though its blocks are still handled.
bool UsesFirst(const CRecipeChannelRecord& channel)
{
    return channel.m_DeviceUseMode == 1 || channel.m_DeviceUseMode == 3;
}
bool UsesSecond(const CRecipeChannelRecord& channel)
{
    return channel.m_DeviceUseMode == 2 || channel.m_DeviceUseMode == 3;
}

// The blocks of a channel the list holds, however many the settings name.
int BlocksOf(const CRecipeSettings& recipes, const CRecipeChannelRecord& channel)
{
    // Settings that name 8 blocks for a channel holding 5 give 5, so the writing loop stays inside
    // m_Items.
    const auto held = static_cast<uint32_t>(channel.m_Items.size());
    return static_cast<int>(recipes.m_ChannelsPerBlock < held ? recipes.m_ChannelsPerBlock : held);
}

// Works on a copy and puts it back after the last cell, so a refusal midway leaves this channel's
// record as it was. Channels read before it keep their new addresses.
bool ReadChannel(CRecipeSettings& recipes, int i, SettingsTableLine& line)
{
    CRecipeChannelRecord channel = recipes.m_Blocks[static_cast<size_t>(i)];
    const int n = i + 1;
    if (UsesFirst(channel) &&
        (!line.CheckTextLabel(SettingsTableLine::ResourceText(IDS_RECIPE_FIRST_ADDRESS, n)) ||
         !line.ReadAddress(kChannelAddressCode, channel.m_Reference1, channel.m_FirstAddressText)))
        return false;
    if (UsesSecond(channel) &&
        (!line.CheckTextLabel(SettingsTableLine::ResourceText(IDS_RECIPE_SECOND_ADDRESS, n)) ||
         !line.ReadAddress(kChannelAddressCode, channel.m_Reference2, channel.m_SecondAddressText)))
        return false;
    // Runs to the number the settings name without the cap of BlocksOf. It relies on CountFits
    // having passed for the channel beforehand.
    for (int j = 0; j < static_cast<int>(recipes.m_ChannelsPerBlock); ++j)
    {
        CRecipeBlockRecord block = channel.m_Items[static_cast<size_t>(j)];
        // An unused block takes no cell but keeps its number: if block 1 of 0 to 2 is unused, the
        // labels carry 0 and 2.
        if (block.m_NotUsed == 0 &&
            (!line.CheckTextLabel(SettingsTableLine::ResourceText(IDS_RECIPE_BLOCK_ADDRESS, n, j)) ||
             !line.ReadAddress(kBlockAddressCode, block.m_Reference, block.m_AddressText)))
            return false;
        channel.m_Items[static_cast<size_t>(j)] = block;
    }
    recipes.m_Blocks[static_cast<size_t>(i)] = channel;
    return true;
}

// A count the channel list cannot hold, or more blocks per channel than a channel holds, would send
// the reading past the lists: the table is refused at the count.
bool CountFits(const CRecipeSettings& recipes, int32_t count)
{
    // A count equal to the list's size is accepted, and so is 0, which leaves the line without
    // channels.
    if (count < 0 || static_cast<size_t>(count) > recipes.m_Blocks.size())
        return false;
    // Just the channels the count covers are checked; a shorter one behind them does not matter,
    // because ReadChannel is not called for it.
    for (int32_t i = 0; i < count; ++i)
        if (recipes.m_ChannelsPerBlock > recipes.m_Blocks[static_cast<size_t>(i)].m_Items.size())
            return false;
    return true;
}
} // namespace

// The caption and the line end are written even with m_OpLogEnabled off, as the reading side
// checks the caption before it looks at that flag.
int CProjectDatFile::WriteLargeOptionsBlock(const LargeOptionsSetting& options, CCsvFile& file)
{
    file.WriteTextIdField(TXT_UI_SER_SETTINGS_OPTIONS);
    if (options.m_OpLogEnabled == 1)
        for (const OptionAddress& row : kOptionAddresses)
            if (options.*row.flag == 1)
                SettingsTableLine::WriteTextAddress(file, OptionLabel(row), options.*row.handle);
    file.WriteLineEnd();
    return 1;
}

// Addresses go through a registrar over m_registeredHandles, so those taken before a failure stay
// listed there for ReleaseRegisteredHandles.
int CProjectDatFile::ReadLargeOptionsBlock(LargeOptionsSetting& options, CCsvFile& file)
{
    AddressRegistrar addresses(m_registeredHandles);
    SettingsTableLine line(file, addresses);
    if (!line.CheckCaption(TXT_UI_SER_SETTINGS_OPTIONS))
        return 0;
    if (options.m_OpLogEnabled == 1)
        for (const OptionAddress& row : kOptionAddresses)
            if (options.*row.flag == 1 &&
                !line.ReadTextAddress(OptionLabel(row), row.useCode, options.*row.handle))
                return 0;
    return line.Finish() ? 1 : 0;
}

// No entry count is written. The reading loops over the entries its own record holds, so both
// sides must have the same number of them.
int CProjectDatFile::WriteEntryArrayBlock(const RecordArraySetting& entries, CCsvFile& file)
{
    file.WriteTextIdField(TXT_UI_SER_SETTINGS_ENTRIES);
    for (int i = 0; i < entries.m_Options.GetSize(); ++i)
    {
        // A copy, because Word and GroupValue hand out changeable references and the array here is
        // const.
        OptionsSetting entry = entries.m_Options[i];
        const int n = i + 1;
        SettingsTableLine::WriteTextAddress(file, SettingsTableLine::ResourceText(IDS_ENTRY_ADDRESS, n),
                                            Word(entry, 2));
        for (const ThresholdGroup& group : kGroups)
            WriteGroup(entry, group, n, file);
    }
    file.WriteLineEnd();
    return 1;
}

int CProjectDatFile::ReadEntryArrayBlock(RecordArraySetting& entries, CCsvFile& file)
{
    AddressRegistrar addresses(m_registeredHandles);
    SettingsTableLine line(file, addresses);
    if (!line.CheckCaption(TXT_UI_SER_SETTINGS_ENTRIES))
        return 0;
    for (int i = 0; i < entries.m_Options.GetSize(); ++i)
    {
        // A reference, so cells are stored in the record as they are read. After a 0 the entries
        // can be partly changed, and the caller must not treat them as the old ones.
        OptionsSetting& entry = entries.m_Options[i];
        const int n = i + 1;
        if (!line.ReadTextAddress(SettingsTableLine::ResourceText(IDS_ENTRY_ADDRESS, n), kEntryAddressCode,
                                  Word(entry, 2)))
            return 0;
        for (const ThresholdGroup& group : kGroups)
            if (!ReadGroup(entry, group, n, line))
                return 0;
    }
    return line.Finish() ? 1 : 0;
}

// The count goes before the channels so that the reading can check it against its lists before it
// touches a channel.
int CProjectDatFile::WriteListBlock(const CRecipeSettings& recipes, CCsvFile& file)
{
    file.WriteTextIdField(TXT_UI_SER_SETTINGS_RECIPES);
    const auto count = static_cast<int32_t>(recipes.m_BlocksInUse);
    file.WriteLabeledInt(TXT_UI_SER_SETTINGS_CHANNELS, count);
    // Bounds the loop by the channels held, while the count cell keeps the number the settings
    // name.
    const int channels = count < static_cast<int32_t>(recipes.m_Blocks.size())
                             ? count
                             : static_cast<int>(recipes.m_Blocks.size());
    for (int i = 0; i < channels; ++i)
    {
        const CRecipeChannelRecord& channel = recipes.m_Blocks[static_cast<size_t>(i)];
        const int n = i + 1;
        if (UsesFirst(channel))
            SettingsTableLine::WriteTextAddress(
                file, SettingsTableLine::ResourceText(IDS_RECIPE_FIRST_ADDRESS, n), channel.m_Reference1);
        if (UsesSecond(channel))
            SettingsTableLine::WriteTextAddress(
                file, SettingsTableLine::ResourceText(IDS_RECIPE_SECOND_ADDRESS, n), channel.m_Reference2);
        // Channels are labelled from 1 and blocks from 0, so the first block of the first channel
        // carries 1 and 0. ReadChannel builds its labels the same way.
        for (int j = 0; j < BlocksOf(recipes, channel); ++j)
            if (channel.m_Items[static_cast<size_t>(j)].m_NotUsed == 0)
                SettingsTableLine::WriteTextAddress(
                    file, SettingsTableLine::ResourceText(IDS_RECIPE_BLOCK_ADDRESS, n, j),
                    channel.m_Items[static_cast<size_t>(j)].m_Reference);
    }
    file.WriteLineEnd();
    return 1;
}

int CProjectDatFile::ReadListBlock(CRecipeSettings& recipes, CCsvFile& file)
{
    AddressRegistrar addresses(m_registeredHandles);
    SettingsTableLine line(file, addresses);
    int32_t count = 0;
    if (!line.CheckCaption(TXT_UI_SER_SETTINGS_RECIPES) || !line.CheckUiLabel(TXT_UI_SER_SETTINGS_CHANNELS) ||
        !line.ReadInt(count))
        return 0;
    // Must come before the first ReadChannel, which indexes m_Blocks and m_Items without checks of
    // its own.
    if (!CountFits(recipes, count))
    {
        line.Refuse(TXT_MSG_SER_ITEM_COUNT);
        return 0;
    }
    // Set once the count is known to fit, but before the channels are read, so it stays changed
    // when a later channel is refused.
    recipes.m_BlocksInUse = static_cast<uint32_t>(count);
    for (int i = 0; i < count; ++i)
        if (!ReadChannel(recipes, i, line))
            return 0;
    return line.Finish() ? 1 : 0;
}
