#include "CLoggingSection.h"

#include "CheckedFormat.h"
#include "CStringArray.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "ReportCodeTables.h"
#include "Records/Project/LogSettingsTable.h"

namespace
{
constexpr CodeTextEntry kSourceKindEntries[] = {{0, 77}, {1, 78}};
constexpr CodeTextEntry kSamplingKindEntries[] = {{0, 86}, {1, 87}, {2, 88}};
const CodeTextTable kSourceKindText = MakeCodeTextTable(kSourceKindEntries, 0);
const CodeTextTable kSamplingKindText = MakeCodeTextTable(kSamplingKindEntries, 0);
// An item's sign and display format as the items page shows them: its data format is one of the
// parts' value kinds, and its sign has texts of its own (the on and off texts name a switch).
constexpr int kItemSignLabel = 29041;
// The copy's items from the first one and its done bit, under texts of their own: the operation log
// prints 20032 as a weekday and 20040 as its own end.
constexpr int kFromTheFirstItemText = 29111;
constexpr int kDoneBitLabel = 29112;
constexpr int kSignedText = 29042;
constexpr int kUnsignedText = 29043;
constexpr int kSubItemHeadingText = 234; // of the program's own resources
constexpr int TEXT_STATE_OFF = 150;
// The memory card page's outputs, their folders and the trigger, as the page names them.
constexpr int kOutputALabel = 29161;
constexpr int kOutputBLabel = 29162;
constexpr int kFolderLabel = 29163;
constexpr int kTriggerAddressLabel = 29164;
constexpr int kOlderTriggerLabel = 29155;
// The trigger texts of the logs, by log number, and the word a log without a trigger keeps there.
constexpr int kTriggerTextList = 2;
constexpr WPARAM kNoTriggerText = TXT_UI_DEVICE_LOG_NO_TRIGGER;

// The trigger the memory card page shows for the log of this number: none for the stored word of no
// trigger.
CString TriggerText(const LogSettingsTable& logging, int number)
{
    const CStringArray& texts = logging.m_TextLists[kTriggerTextList];
    if (number < 1 || number > texts.GetSize())
        return CString();
    CString none;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, kNoTriggerText, Ptr(none));
    return texts[number - 1] == none ? CString() : texts[number - 1];
}

// The stored entries: no more than the table holds.
int StoredEntries(const LogSettingsTable& logging)
{
    const int stored = logging.m_Entries.GetSize();
    return static_cast<int>(logging.m_EntryCount) < stored ? static_cast<int>(logging.m_EntryCount) : stored;
}
} // namespace

void CLoggingSection::PrintLoggingBlock(LogSettingsTable& logging)
{
    BeginBlock(134);
    // The list's address is the channels' shared bit address, with its own enable flag.
    PrintTextIdValue(193, AddressOr(logging.m_ListFlag1, logging.m_ListTag, TEXT_NO), 0);
    const int entries = StoredEntries(logging);
    for (int i = 0; i < entries; ++i)
    {
        PrintEntry(logging.m_Entries[i], i + 1);
        if (logging.m_Entries[i].m_LoggingCode == 0)
            PrintCardOutputRows(logging.m_Entries[i], TriggerText(logging, i + 1));
    }
    EndBlock();
}

void CLoggingSection::PrintEntry(const LogSettings& entry, int number)
{
    PrintLabelValue(PrintText(82) + " " + Decimal(number), CString(), 0);
    PrintTextIdValue(20083, TextOfCode(kSourceKindText, static_cast<int32_t>(entry.m_LoggingCode)), 1);
    if (entry.m_LoggingCode != 0)
        return;
    PrintTextIdValue(70, AddressText(entry.m_SourceTag), 1);
    PrintTextIdValue(85, TextOfCode(kSamplingKindText, static_cast<int32_t>(entry.m_SamplingMethod)), 1);
    if (entry.m_SamplingMethod != 0)
        PrintTextIdValue(89, AddressText(entry.m_EventTag), 1);
    else
        PrintTextIdValue(84, Decimal(static_cast<int32_t>(entry.m_SamplingPeriod)), 1);
    PrintTriggerRows(entry);
    PrintTextIdValue(20079, AddressOr(entry.m_GroupBitEnabled, entry.m_GroupBitTag, TEXT_STATE_OFF), 1);
    // A log keeps no state flag and no second or third group address: no page sets them, and the
    // copy's switch, option and done bit print with the copy rows below, so no "State", "Third
    // address" or "Fourth address" row stands here, whatever the list's second-group switch says.
    PrintTextIdValue(232, Decimal(entry.m_LogItems.GetSize()), 1);
    const bool named = entry.m_NumericColumnNames == 1;
    PrintTextIdValue(20039, PrintText(named ? TEXT_SET : TEXT_NOT_SET), 1);
    PrintTextIdValue(20074, named ? Decimal(static_cast<int32_t>(entry.m_TitleNumber)) : entry.m_TitleText,
                     1);
    PrintSubItems(entry);
    if (entry.m_AuxEnabled == 1)
        PrintStorageRows(entry);
    else if (entry.m_AuxEnabled == 0)
        PrintTextIdValue(20019, PrintText(TEXT_NO), 1);
}

// Each trigger prints only for the flags 0 and 1; an enabled one adds its limit rows.
void CLoggingSection::PrintTriggerRows(const LogSettings& entry)
{
    if (entry.m_Control1Enabled <= 1)
        PrintTextIdValue(194, AddressOr(entry.m_Control1Enabled, entry.m_Control1Tag, TEXT_NO), 1);
    if (entry.m_Control1Enabled == 1)
        PrintLimitRows(entry.m_Control3Enabled, entry.m_Control3Value, entry.m_Control3Tag, 20011, 20012);
    if (entry.m_Control2Enabled <= 1)
        PrintTextIdValue(20014, AddressOr(entry.m_Control2Enabled, entry.m_Control2Tag, TEXT_NO), 1);
    if (entry.m_Control2Enabled == 1)
        PrintLimitRows(entry.m_Control4Enabled, entry.m_Control4Value, entry.m_Control4Tag, 20015, 20016);
}

void CLoggingSection::PrintLimitRows(uint32_t limitSwitch, uint32_t number, uint32_t handle, int switchRow,
                                     int numberRow)
{
    if (limitSwitch != 1)
    {
        PrintTextIdValue(switchRow, PrintText(TEXT_NO), 1);
        return;
    }
    PrintTextIdValue(switchRow, PrintText(TEXT_YES), 1);
    PrintTextIdValue(numberRow, Decimal(static_cast<int32_t>(number)), 1);
    PrintTextIdValue(20013, AddressText(handle), 1);
}

void CLoggingSection::PrintSubItems(const LogSettings& entry)
{
    const CString heading = ProgramText(kSubItemHeadingText);
    const bool named = entry.m_NumericColumnNames == 1;
    for (int k = 1; k <= entry.m_LogItems.GetSize(); ++k)
    {
        const LogItemSetting& item = entry.m_LogItems[k - 1];
        PrintTextLine(CheckedFormat::Format(heading, {k}), 1);
        PrintTextIdValue(kItemSignLabel, PrintText(item.m_ItemDisplayFlag == 1 ? kSignedText : kUnsignedText),
                         2);
        PrintTextIdValue(
            3051, TextOfCode(ReportCodeTables::kDataKind, static_cast<int32_t>(item.m_ItemDataType)), 2);
        if (named)
            PrintTextIdValue(6816, Decimal(static_cast<int32_t>(item.m_ItemNumber)), 2);
        else
            PrintTextIdValue(20018, item.m_ItemName, 2);
    }
}

// The copy log data page's settings: the copy address, the target, the count, the option, the items
// copied and the done bit.
void CLoggingSection::PrintStorageRows(const LogSettings& entry)
{
    PrintTextIdValue(20019, PrintText(TEXT_YES), 1);
    PrintTextIdValue(20020, AddressText(entry.m_AuxTag), 1);
    if (entry.m_AuxMode == 0 || entry.m_AuxMode == 1)
        PrintTextIdValue(20021, PrintText(entry.m_AuxMode == 0 ? 20022 : 20023), 1);
    else if (entry.m_AuxMode == 2)
        PrintTextIdValue(20021, AddressText(entry.m_AuxModeTag), 1);
    if (entry.m_AuxValue1Tagged == 0)
        PrintTextIdValue(20025, Decimal(static_cast<int32_t>(entry.m_AuxValue1)), 1);
    else if (entry.m_AuxValue1Tagged == 1)
        PrintTextIdValue(20025, AddressText(entry.m_AuxValue1Tag), 1);
    if (entry.m_AuxOff <= 1)
        PrintTextIdValue(20027, PrintText(entry.m_AuxOff == 0 ? 20028 : 20029), 1);
    PrintNameRows(entry);
    if (entry.m_AuxLimitEnabled == 0)
        PrintTextIdValue(kDoneBitLabel, PrintText(20041), 1);
    else if (entry.m_AuxLimitEnabled == 1)
        PrintTextIdValue(kDoneBitLabel, AddressText(entry.m_AuxLimitTag), 1);
}

// The items copied: from the first item, a range of them by numbers or by addresses, or both (from
// the first to the range's end).
void CLoggingSection::PrintNameRows(const LogSettings& entry)
{
    const bool nameSwitch = entry.m_AuxFlag1 == 1;
    const bool nameAddressSwitch = entry.m_AuxFlag2 == 1;
    const uint32_t nameKind = entry.m_AuxValuesTagged;
    if (nameSwitch && nameAddressSwitch)
    {
        PrintTextIdValue(20030, PrintText(20031), 1);
        if (nameKind > 1)
            return;
        PrintTextIdValue(20034, PrintText(20035), 1);
        PrintTextIdValue(20038,
                         nameKind == 0 ? Decimal(static_cast<int32_t>(entry.m_AuxValue3))
                                       : AddressText(entry.m_AuxValue3Tag),
                         1);
    }
    else if (nameSwitch)
    {
        PrintTextIdValue(20030, PrintText(kFromTheFirstItemText), 1);
        PrintTextIdValue(20034, CString(), 0);
        PrintTextIdValue(20038, CString(), 0);
    }
    else if (nameAddressSwitch)
    {
        PrintTextIdValue(20030, PrintText(20033), 1);
        if (nameKind == 0)
        {
            PrintTextIdValue(20034, Decimal(static_cast<int32_t>(entry.m_AuxValue2)), 1);
            PrintTextIdValue(20038, Decimal(static_cast<int32_t>(entry.m_AuxValue3)), 1);
        }
        else if (nameKind == 1)
        {
            PrintTextIdValue(20034, AddressText(entry.m_AuxValue2Tag), 1);
            PrintTextIdValue(20038, AddressText(entry.m_AuxValue3Tag), 1);
        }
    }
}

// The memory card page's two outputs: each output's switch, and while it is on, its folder where the
// series' page names one; the triggered output's trigger.
void CLoggingSection::PrintCardOutputRows(const LogSettings& entry, const CString& trigger)
{
    PrintTextIdValue(kOutputALabel, YesNoText(entry.m_FileName1Enabled), 1);
    if (entry.m_FileName1Enabled == 1)
    {
        if (m_cardFolders)
            PrintTextIdValue(kFolderLabel, entry.m_FileName1, 2);
        PrintTextIdValue(m_cardFolders ? kTriggerAddressLabel : kOlderTriggerLabel,
                         trigger.IsEmpty() ? PrintText(TEXT_NOT_SET) : trigger, 2);
    }
    PrintTextIdValue(kOutputBLabel, YesNoText(entry.m_FileName2Enabled), 1);
    if (entry.m_FileName2Enabled == 1 && m_cardFolders)
        PrintTextIdValue(kFolderLabel, entry.m_FileName2, 2);
}
