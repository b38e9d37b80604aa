/*
 * Prints the section of device addresses from a monitor list, or a single line of text when the
 * list is empty. PrintEntries fetches the project's settings and the repeated texts once into a
 * Texts value, decides when a connection heading is due and passes each entry to PrintEntry, which
 * prints the address rows and leaves the usage groups to PrintUsageRows. Headings depend only on
 * the entries that came before, so the order of the list shapes the grouping.
 */
#include "CAddressListReportWriter.h"

#include <algorithm>

#include "HubTextSplit.h"
#include "CStringArray.h"
#include "COutputDevice.h"
#include "CheckedFormat.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "MessageParam.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Project/NamedValueSetting.h"
#include "ReportCodeTables.h"
#include "SlotTable.h"

namespace
{
// A bit number of 255 marks an address without a suffix.
constexpr int16_t kNoSuffix = 255;

// Together with IsExternalDevice this covers every device number but 0, which belongs to neither
// range and so brings no heading.
bool IsInternalDevice(uint8_t device)
{
    return (device >= 112 && device <= 127) || device >= 240;
}

bool IsExternalDevice(uint8_t device)
{
    return (device >= 1 && device <= 111) || (device >= 128 && device <= 239);
}
} // namespace

void CAddressListReportWriter::Write(MonitorListRecord& list)
{
    NewPage();
    DrawRule(RULE_DOUBLE_ABOVE);
    PrintTextIdLine(1001, 0);
    DrawRule(RULE_DOUBLE_BELOW);
    NewLines(1);
    if (list.m_Items.GetSize() == 0)
        PrintTextIdLine(1007, 0);
    else
        PrintEntries(list);
    DrawRule(RULE_SINGLE);
}

void CAddressListReportWriter::PrintEntries(MonitorListRecord& list)
{
    Texts texts;
    texts.unused = PrintText(1008);
    texts.usageLabel = PrintText(1006) + "," + PrintText(1005);
    int32_t stationFlag = 0;
    int32_t radix = 0;
    // The answers arrive through the pointers passed in; where the zeros stay in place, there is
    // neither grouping by connection nor addressing by name.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_LINK_FLAG_AND_BASE, reinterpret_cast<WPARAM>(&stationFlag),
               Ptr(radix));
    int32_t names = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_A, 0, Ptr(names));
    texts.groupByConnection = stationFlag == 1;
    texts.addressByName = names == 1;

    const CString connectionFormat = PrintText(1009);
    bool internalGroupPrinted = false;
    bool anyExternal = false;
    uint8_t lastConnection = 0;
    for (int i = 0; i < list.m_Items.GetSize(); ++i)
    {
        auto* entry = static_cast<BrowserAddressEntry*>(list.m_Items[i]);
        if (entry == nullptr)
            continue;
        DrawRule(RULE_SINGLE);
        const uint8_t device = entry->m_Address.m_DeviceNumber;
        const uint8_t connection = entry->m_Address.m_StationNumber;
        // The internal heading appears once for the whole list, an external one at the first
        // external entry and at each change of connection: connections 1, 1, 2, 1 give three
        // headings.
        if (texts.groupByConnection && IsInternalDevice(device) && !internalGroupPrinted)
        {
            PrintTextIdLine(1010, 0);
            internalGroupPrinted = true;
        }
        else if (texts.groupByConnection && IsExternalDevice(device) &&
                 (!anyExternal || connection != lastConnection))
            PrintTextLine(CheckedFormat::Format(connectionFormat, {int32_t{connection}}), 0);
        // Internal entries leave lastConnection alone, so one standing between two entries of the
        // same connection does not bring the heading back. The separate anyExternal flag is needed
        // because 0, the starting value, could also be the first entry's connection.
        if (IsExternalDevice(device))
        {
            anyExternal = true;
            lastConnection = connection;
        }
        PrintEntry(*entry, texts);
    }
}

void CAddressListReportWriter::PrintEntry(BrowserAddressEntry& entry, const Texts& texts)
{
    DrawRule(RULE_SINGLE);
    PrintTextLine(entry.m_DisplayText, 0);
    BeginTable();
    CString address = AddressText(entry, texts.addressByName);
    const int32_t kind = entry.m_Unit;
    const int16_t suffix = entry.m_Address.m_BitNumber;
    // Units 1 to 3 show the bit number after the address: 1F with bit 5 prints as 1F-5.
    if (kind >= 1 && kind <= 3 && suffix != kNoSuffix)
    {
        CString withSuffix;
        withSuffix.Format("%s-%d", static_cast<LPCSTR>(address), suffix);
        address = withSuffix;
    }
    PrintTextIdValue(1002, address, 0);
    PrintTextIdValue(1003, TextOfCode(ReportCodeTables::kAddressKind, kind), 2);
    PrintTextIdValue(1004, entry.m_Comment, 2);
    PrintUsageRows(entry, texts);
    EndTable();
    DrawRule(RULE_SINGLE);
}

// Each usage group runs from its start to the next start; starts outside the texts or backwards give no
// group, and a group is cut at the last text.
void CAddressListReportWriter::PrintUsageRows(BrowserAddressEntry& entry, const Texts& texts)
{
    const CStringArray& usages = entry.m_ReferenceTexts;
    const CDWordArray& starts = entry.m_SectionStarts;
    const int textCount = usages.GetSize();
    // The last start only closes a group, so starts 0, 3, 5 give two groups, texts 0 to 2 and
    // texts 3 to 4.
    for (int g = 0; g + 1 < starts.GetSize(); ++g)
    {
        const int first = static_cast<int>(starts[g]);
        const int end = std::min(static_cast<int>(starts[g + 1]), textCount);
        if (first < 0 || first >= end)
            continue;
        const CString& name = usages[first];
        if (name == texts.unused)
        {
            PrintLabelValue(texts.usageLabel, texts.unused, 2);
            continue;
        }
        // The group's first text is its name and the others follow it, so " A", "1", "2" become
        // "A,1,2". A name with nothing after it keeps its comma.
        CString value = name;
        value.TrimLeft();
        value += ",";
        for (int i = first + 1; i < end; ++i)
            value += (i > first + 1 ? "," : "") + usages[i];
        PrintLabelValue(texts.usageLabel, value, 2);
    }
}

CString CAddressListReportWriter::AddressText(BrowserAddressEntry& entry, bool byName)
{
    // By name, the address is cut out of the entry's address text with delimiters that depend on
    // the unit; otherwise the number is shown in upper-case hexadecimal, 31 as 1F.
    if (byName)
        return SecondPiece(entry.m_AddressText, entry.m_Unit == 0 ? " " : " -");
    CString text;
    text.Format("%lX", static_cast<unsigned long>(entry.m_Address.m_AddressNumber));
    return text;
}

CString CAddressListReportWriter::SecondPiece(const CString& text, const char* delimiters)
{
    CStringArray pieces;
    HubTextSplit::Split(text, delimiters, true, pieces);
    // Fewer than two pieces give an empty text, which keeps the access to index 1 below within the
    // array.
    if (pieces.GetSize() < 2)
        return CString();
    CString piece = pieces[1];
    piece.TrimLeft();
    piece.TrimRight();
    return piece;
}
