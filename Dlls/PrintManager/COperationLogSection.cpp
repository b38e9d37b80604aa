/*
 * Prints two separate blocks of the system settings. PrintOperationLogBlock prints the operation
 * log's switches, item flags, names and two watched addresses. PrintEntryTableBlock prints a table
 * of entries, each with two condition groups that list their values and targets. Stored switches
 * decide how deep each block goes: a switch that is off prints one row and skips the rows
 * depending on it.
 */
#include "COperationLogSection.h"

#include "Records/Project/LargeOptionsSetting.h"
#include "Records/Project/OptionsSetting.h"

namespace
{
constexpr int kItemCount = 6;
constexpr int kWeekCount = 7;
// The label of item k; items 2 and 3 carry each other's place in the numbering of the texts.
constexpr int kItemLabels[kItemCount] = {20045, 20046, 20048, 20047, 20049, 20050};
// The flag rows in text order, and the name rows, by item.
constexpr int kFlagRowItems[kItemCount] = {0, 1, 3, 2, 4, 5};
// Name rows follow this order, so their labels run 20045, 20048, 20049, 20046, 20047, 20050,
// whereas the flag rows run from 20045 to 20050 in sequence.
constexpr int kNameRowItems[kItemCount] = {0, 2, 4, 1, 3, 5};
// Indexed by day, in step with the stored names and numbers that PrintWeekRows reads.
constexpr int kWeekLabels[kWeekCount] = {20032, 12002, 3066, 20057, 1005, 20080, 20058};
constexpr int kEntryHeadingText = 20063; // of the program's own resources
constexpr int kEntryGroups = 2;
constexpr int kValueRows[3] = {20068, 20069, 20070};

// The stored entries: no more than the table holds.
int StoredEntries(const RecordArraySetting& table)
{
    // The recorded count may exceed the array: a count of 10 over 4 stored entries gives 4. A
    // count that is negative after the cast is returned as it is, and the caller's loop then
    // prints nothing.
    const int stored = table.m_Options.GetSize();
    return static_cast<int>(table.m_field1[0]) < stored ? static_cast<int>(table.m_field1[0]) : stored;
}

// How many of the three values and targets a group shows: the second only with its switch, the third
// only with both.
int ShownValues(OptionsSetting& entry, int half)
{
    // The first switch is tested before the second, so with it off the answer is 1 even if the
    // second is on.
    if (entry.CondFlag1(half) != 1)
        return 1;
    return entry.CondFlag2(half) == 1 ? 3 : 2;
}
} // namespace

// With the log disabled the block holds row 20043 alone; the early return still has to call
// EndBlock to match BeginBlock.
void COperationLogSection::PrintOperationLogBlock(LargeOptionsSetting& log)
{
    BeginBlock(20042);
    if (log.m_OpLogEnabled != 1)
    {
        PrintTextIdValue(20043, PrintText(TEXT_NO), 1);
        EndBlock();
        return;
    }
    PrintTextIdValue(20043, PrintText(TEXT_YES), 0);
    // Mode 0 prints a fixed text and mode 1 the address of a tag; any other mode prints no row.
    if (log.m_OpLogMode == 0)
        PrintTextIdValue(20040, PrintText(20041), 0);
    else if (log.m_OpLogMode == 1)
        PrintTextIdValue(20040, AddressText(log.m_OpLogModeTag), 0);
    PrintItemFlagRows(log);
    PrintTextIdLine(20051, 0);
    PrintWeekRows(log);
    PrintItemNameRows(log);
    // The first watch pairs tag 1 with limit tag 3 and value B, the second pairs tag 2 with limit
    // tag 4 and value A. The letters run against the numbers, so keep the pairs together when
    // editing.
    PrintWatchRows(20054, 20011, 20012, log.m_OpLogTag1Enabled, log.m_OpLogTag1, log.m_OpLogTag3Enabled,
                   log.m_OpLogTag3, log.m_OpLogValueB);
    PrintWatchRows(20055, 20015, 20016, log.m_OpLogTag2Enabled, log.m_OpLogTag2, log.m_OpLogTag4Enabled,
                   log.m_OpLogTag4, log.m_OpLogValueA);
    if (log.m_OpLogGeneralOption == 1)
        PrintTextIdValue(20056, AddressText(log.m_OpLogGeneralTag), 0);
    else
        PrintTextIdValue(20056, PrintText(TEXT_NO), 1);
    EndBlock();
}

// Flags are stored by item while the rows follow label order, so one item index has to pick both
// the label and the flag.
void COperationLogSection::PrintItemFlagRows(LargeOptionsSetting& log)
{
    PrintTextIdLine(20044, 0);
    DrawRule(kRuleThin);
    for (int item : kFlagRowItems)
        PrintTextIdValue(kItemLabels[item], YesNoText(log.m_OutputNameEnabled[static_cast<size_t>(item)]), 1);
}

// One switch chooses between numbers and names for all seven days. It also moves row 20052 to
// column 2 when on and column 1 when off.
void COperationLogSection::PrintWeekRows(LargeOptionsSetting& log)
{
    const ManyTextSetting& texts = log.m_Texts;
    const bool numeric = texts.m_OperationLogNamesNumeric == 1;
    PrintTextIdValue(20052, PrintText(numeric ? TEXT_YES : TEXT_NO), numeric ? 2 : 1);
    for (int day = 0; day < kWeekCount; ++day)
    {
        const auto index = static_cast<size_t>(day);
        // Numbers are narrowed to signed 16 bits, so a stored 65535 is passed on as -1.
        PrintTextIdValue(kWeekLabels[day],
                         numeric ? Decimal(static_cast<int16_t>(texts.m_OperationLogNumbers[index]))
                                 : texts.m_OperationLogNames[index],
                         1);
    }
}

// Works like PrintWeekRows for the six items, but walks them in kNameRowItems order; label, number
// and name all use the same item index.
void COperationLogSection::PrintItemNameRows(LargeOptionsSetting& log)
{
    const ManyTextSetting& texts = log.m_Texts;
    const bool numeric = texts.m_OutputNamesNumeric == 1;
    PrintTextIdValue(20053, PrintText(numeric ? TEXT_YES : TEXT_NO), 1);
    for (int item : kNameRowItems)
    {
        const auto index = static_cast<size_t>(item);
        PrintTextIdValue(kItemLabels[item],
                         numeric ? Decimal(static_cast<int16_t>(texts.m_OutputNumbers[index]))
                                 : texts.m_OutputNames[index],
                         1);
    }
}

// Each switch guards what follows: with enable off only a no row is printed, and with limitSwitch
// off the number and limit address are left out. Row 20013 is fixed, so both watches share its
// label.
void COperationLogSection::PrintWatchRows(int enableRow, int switchRow, int numberRow, uint32_t enable,
                                          uint32_t handle, uint32_t limitSwitch, uint32_t limitHandle,
                                          uint32_t limitNumber)
{
    if (enable != 1)
    {
        PrintTextIdValue(enableRow, PrintText(TEXT_NO), 0);
        return;
    }
    // An enabled watch shows its address here in place of a yes text.
    PrintTextIdValue(enableRow, AddressText(handle), 0);
    if (limitSwitch != 1)
    {
        PrintTextIdValue(switchRow, PrintText(TEXT_NO), 1);
        return;
    }
    PrintTextIdValue(switchRow, PrintText(TEXT_YES), 1);
    PrintTextIdValue(numberRow, Decimal(static_cast<int32_t>(limitNumber)), 1);
    PrintTextIdValue(20013, AddressText(limitHandle), 1);
}

// The frame's second rule follows BeginTable here.
void COperationLogSection::PrintEntryTableBlock(RecordArraySetting& table)
{
    DrawRule(kRuleThin);
    PrintTextIdLine(20061, 0);
    BeginTable();
    DrawRule(kRuleThin);
    // This is the count as recorded, so it can be higher than the number of entries printed below.
    PrintTextIdValue(20062, Decimal(static_cast<int32_t>(table.m_field1[0])), 0);
    DrawRule(kRuleThin);
    const int entries = StoredEntries(table);
    // Entries are stored from 0 and numbered from 1 in the report.
    for (int i = 0; i < entries; ++i)
        PrintEntry(table.m_Options[i], i + 1);
    EndTable();
}

void COperationLogSection::PrintEntry(OptionsSetting& entry, int number)
{
    DrawRule(kRuleThin);
    // The heading comes from the program's own resources, so it goes through PrintLabelValue as a
    // finished label and not as a report text number.
    PrintLabelValue(ProgramText(kEntryHeadingText), Decimal(number), 0);
    DrawRule(kRuleThin);
    PrintTextIdValue(20064, AddressText(entry.EntryTag()), 1);
    DrawRule(kRuleThin);
    for (int half = 0; half < kEntryGroups; ++half)
        PrintConditionGroup(entry, half);
}

// Prints group 0 under rows 20065 and 20066, or group 1 under 20072 and 20073. A disabled group
// prints one row, and a group without CondFlag0 stops after its address and data type.
void COperationLogSection::PrintConditionGroup(OptionsSetting& entry, int half)
{
    const bool first = half == 0;
    const int enableRow = first ? 20065 : 20072;
    if (entry.CondEnabled(half) != 1)
    {
        DrawRule(kRuleThin);
        PrintTextIdValue(enableRow, PrintText(TEXT_NOT_SET), 1);
        DrawRule(kRuleThin);
        return;
    }
    DrawRule(kRuleThin);
    PrintTextIdValue(enableRow, PrintText(TEXT_SET), 1);
    DrawRule(kRuleThin);
    // Tag slot 1 is the group's own address; slots 2 to 4 hold the targets and 5 to 7 the value
    // addresses.
    PrintTextIdValue(first ? 20066 : 20073, AddressText(entry.CondTag(half, 1)), 1);
    PrintTextIdValue(3051, PrintText(entry.CondDataType(half) != 0 ? 3059 : 3056), 1);
    if (entry.CondFlag0(half) != 1)
        return;
    // Only the first group rules off its value and target headings.
    if (first)
        DrawRule(kRuleThin);
    PrintTextIdLine(20067, 1);
    if (first)
        DrawRule(kRuleThin);
    PrintValueRows(entry, half);
    if (first)
        DrawRule(kRuleThin);
    PrintTextIdLine(20071, 1);
    if (first)
        DrawRule(kRuleThin);
    PrintTargetRows(entry, half);
}

// CondTagged applies to the whole group: its values are either all addresses or all constants, and
// both kinds are read from slots 5 to 7.
void COperationLogSection::PrintValueRows(OptionsSetting& entry, int half)
{
    const bool addressed = entry.CondTagged(half) != 0;
    for (int v = 0; v < ShownValues(entry, half); ++v)
        PrintTextIdValue(
            kValueRows[v],
            addressed ? AddressText(entry.CondTag(half, 5 + v)) : Unsigned(entry.CondValue(half, 5 + v)), 2);
}

// With CondFlag1 on and CondFlag2 off, two targets are printed, from slots 2 and 3 under labels
// 20068 and 20069.
void COperationLogSection::PrintTargetRows(OptionsSetting& entry, int half)
{
    for (int v = 0; v < ShownValues(entry, half); ++v)
        PrintTextIdValue(kValueRows[v], AddressText(entry.CondTag(half, 2 + v)), 2);
}
