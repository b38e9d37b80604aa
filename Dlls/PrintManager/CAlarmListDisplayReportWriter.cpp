/*
 * Prints an alarm list display as a fixed sequence of row blocks. Write begins the part, takes the
 * typed record and passes it to the row methods before it ends the table. Source mode 1 has the
 * widest effect: it brings in the alarm groups, allows the trigger address and, together with the
 * extended option flag, adds the value blocks. The line and screen type rows come from
 * AlarmListRows, which prints through this same writer.
 */
#include "CAlarmListDisplayReportWriter.h"

#include "CodeTextTable.h"
#include <algorithm>

#include "AlarmListRows.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

namespace
{
// An entry pairs a code with its text number; codes without an entry take the text given as the
// second argument of MakeCodeTextTable.
constexpr CodeTextEntry kSourceModeEntries[] = {{1, 6808}};
constexpr CodeTextEntry kMode6805Entries[] = {{1, 6806}};
constexpr CodeTextEntry kMode6809Entries[] = {{2, 6811}, {3, 7005}, {4, 7006}};
constexpr CodeTextTable kSourceModes = MakeCodeTextTable(kSourceModeEntries, 6804);
constexpr CodeTextTable kModes6805 = MakeCodeTextTable(kMode6805Entries, 6807);
constexpr CodeTextTable kModes6809 = MakeCodeTextTable(kMode6809Entries, 6810);
constexpr uint32_t kGroupsFromBits = 1;
constexpr int kBitsPerGroup = 16;
constexpr int kValuesPerBlock = 16;

} // namespace

CString CAlarmListDisplayReportWriter::SourceModeText(uint32_t mode)
{
    return PrintText(kSourceModes.TextIdOf(static_cast<int32_t>(mode)));
}

CString CAlarmListDisplayReportWriter::Mode6805Text(uint32_t mode)
{
    return PrintText(kModes6805.TextIdOf(static_cast<int32_t>(mode)));
}

CString CAlarmListDisplayReportWriter::Mode6809Text(uint32_t mode)
{
    return PrintText(kModes6809.TextIdOf(static_cast<int32_t>(mode)));
}

void CAlarmListDisplayReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 6801);
    AlarmListDisplayRecord& list = Record<AlarmListDisplayRecord>();
    PrintModeRows(list);
    if (list.SourceMode() == kGroupsFromBits)
        PrintAlarmGroups(list);
    PrintAppearanceRows(list);
    AlarmListRows::PrintLineRows(*this, list.LineMode(), list.ListHeight(), list.HeightScale());
    // Without the extended option there is no row 3261; with it, the row shows either the number
    // or the text for no, depending on the row's own flag.
    if (list.ExtendedOptionFlag() == 1)
        PrintTextIdValue(
            3261, list.Row3261Flag() == 1 ? FormatNumber(list.Row3261Number()) : PrintText(TEXT_NO), 1);
    AlarmListRows::PrintScreenTypeRows(*this, list.ScreenType(), static_cast<int32_t>(list.ScreenNumber1()),
                                       static_cast<int32_t>(list.ScreenNumber2()));
    if (list.SourceMode() == kGroupsFromBits && list.ExtendedOptionFlag() == 1)
        PrintValueBlocks(list);
    PrintSecurityRow(list.m_FirstUserGroup, 12006);
    PrintCommentRow(list);
    EndTable();
}

void CAlarmListDisplayReportWriter::PrintModeRows(AlarmListDisplayRecord& list)
{
    PrintTextIdValue(1005, list.NameText(), 0);
    PrintTextIdValue(6803, SourceModeText(list.SourceMode()), 0);
    PrintTextIdValue(6805, Mode6805Text(list.Mode6805()), 0);
    if (list.Mode6805() != 0)
        PrintTextIdValue(6809, Mode6809Text(list.Mode6809()), 0);
    // A trigger that is on shows its address only for source mode 1. For other source modes the
    // row is missing altogether, because the second branch asks for a flag of 0.
    if (list.TriggerFlag() == 1 && list.SourceMode() == kGroupsFromBits)
        PrintTextIdValue(6812, AddressText(list.TriggerAddressHandle()), 0);
    else if (list.TriggerFlag() == 0)
        PrintTextIdValue(6812, PrintText(TEXT_NOT_SET), 0);
}

void CAlarmListDisplayReportWriter::PrintAlarmGroups(AlarmListDisplayRecord& list)
{
    PrintTextIdLine(6806, 0);
    // The number runs on through all groups, and only used bits take one: starting from 10, with
    // bits 0 and 3 used in the first group and bit 0 in the second, they get 10, 11 and 12.
    int32_t messageNumber = list.FirstMessageNumber();
    const CString groupText = PrintText(6813);
    const CString bitSeparator = PrintText(3166);
    for (int i = 0; i < list.m_FlagTables.GetSize(); ++i)
    {
        FlagTable& group = list.m_FlagTables[i];
        CString line;
        line.Format("%s %d", static_cast<LPCSTR>(groupText), i + 1);
        PrintTextLine(line, 0);
        PrintLabelValue(PrintText(3128), AddressText(group.WordAddressHandle()), 1);
        for (int bit = 0; bit < kBitsPerGroup; ++bit)
        {
            // Groups are shown from 1 but bits from 0, so the fourth bit of the second group is
            // labelled with 2, the separator text and 3.
            const CString label = FormatNumber(i + 1) + bitSeparator + FormatNumber(bit);
            // An unused bit still gets its row, but it must leave the loop body before the
            // increment below, or it would use up a message number.
            if (group.UsedFlags()[bit] != 1)
            {
                PrintLabelValue(label, PrintText(6821), 1);
                continue;
            }
            PrintLabelValue(label, PrintText(6820), 1);
            PrintLabelValue(PrintText(4812), PrintText(group.SecondFlags()[bit] != 0 ? 75 : 74), 2);
            PrintLabelValue(PrintText(6816), FormatNumber(messageNumber), 2);
            ++messageNumber;
        }
    }
}

void CAlarmListDisplayReportWriter::PrintAppearanceRows(AlarmListDisplayRecord& list)
{
    PrintDesignRow(list);
    PrintTextIdLine(20077, 0);
    PrintColourRow(3105, list.PartColour(), 1);
    PrintOptionalColourRow(list.OptionalColourFlag(), list.OptionalColour(), 1);
    PrintDesignColourBlock(list, list.FirstFillForeground(), list.FirstFillBackground(),
                           list.FirstFillPattern());
    PrintFrameBlock(list.SecondFillForeground(), list.SecondFillBackground(), list.SecondFillPattern());
    PrintPositionRows(list);
    PrintTextIdLine(3104, 0);
    CString text;
    GetValueWeightText(static_cast<int32_t>(list.TextAttribute()), text);
    PrintTextIdValue(3028, text, 0);
    PrintScaleRow(list);
    // A flag other than 0 and 1 prints no row 6819.
    if (list.TextColourFlag() == 1)
        PrintColourRow(6819, list.TextColour(), 0);
    else if (list.TextColourFlag() == 0)
        PrintTextIdValue(6819, PrintText(TEXT_NOT_SET), 0);
}

// The blocks the count names, as far as the table holds them.
void CAlarmListDisplayReportWriter::PrintValueBlocks(AlarmListDisplayRecord& list)
{
    // The division drops an incomplete last block, which keeps the index below inside the table: a
    // count of 4 with 40 stored values gives min(4, 2), so two blocks are printed.
    const int blocks = std::min(static_cast<int>(list.ValueBlockCount()),
                                static_cast<int>(list.m_Values.GetSize() / kValuesPerBlock));
    const CString blockText = PrintText(6822);
    const CString separator = PrintText(3166);
    for (int block = 0; block < blocks; ++block)
        for (int k = 0; k < kValuesPerBlock; ++k)
        {
            // The blocks lie one after another in a flat table: block 1 with k 2 reads index 18
            // and is labelled as block 2, value 3. A zero prints nothing but keeps its position,
            // so later values in the block do not move up.
            const uint32_t value = list.m_Values[block * kValuesPerBlock + k];
            if (value == 0)
                continue;
            CString line;
            line.Format("%s  %d%s%d", static_cast<LPCSTR>(blockText), block + 1,
                        static_cast<LPCSTR>(separator), k + 1);
            PrintTextLine(line, 0);
            PrintLabelValue(PrintText(1006), FormatNumber(static_cast<int32_t>(value)), 1);
        }
}
