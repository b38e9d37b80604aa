// The alarm list display's general, text and design rows of the screen's object sheets.
#include "CCsvFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Format470/CsvTextIds.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/Alarms/AlarmPartSteps.h"
#include "Records/Alarms/CAlarmListDisplayFileRecord.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/PartBases/RecordColours.h"
#include "FormatProfile.h"
#include "SlotTable.h"

using namespace AlarmListFields;

namespace
{
constexpr int kWordAddressKind = 6;
constexpr int kNotifyAddressKind = 5;
// Also the number of messages an alarm word takes up in the range check of ImportCsvTexts.
constexpr uint32_t kBitsPerWord = 16;

AlarmListDisplayRecord& AsList(ScreenObjectRecord& editorRecord)
{
    return static_cast<AlarmListDisplayRecord&>(editorRecord);
}

// A new alarm word i takes its flags from row i of the project's alarm-log bit table: a bit whose
// first flag is clear is watched, one whose second flag is set takes the second state.
FlagTable NewAlarmWord(const CellTableSetting& channels, uint32_t index, uint32_t handle)
{
    FlagTable table;
    table.WordAddressHandle() = handle;
    // The check counts sixteen cells per row, so row 2 needs (2 + 1) x 16 = 48 of them. With a
    // shorter table the new word keeps its address and the default flags.
    if (static_cast<uint32_t>(channels.m_Cells.GetSize()) < (index + 1) * kBitsPerWord)
        return table;
    for (uint32_t k = 0; k < kBitsPerWord; ++k)
    {
        // The const is cast away only to call the flag accessors; the cell is read, not changed.
        // BitFlagA is taken inverted, BitFlagB as it is.
        auto& cell = const_cast<DeviceAddressRef&>(channels.Cell(index, k));
        table.UsedFlags()[k] = cell.BitFlagA() == 0 ? 1 : 0;
        table.SecondFlags()[k] = cell.BitFlagB() != 0 ? 1 : 0;
    }
    return table;
}
} // namespace

BOOL CAlarmListDisplayFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                   int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    AlarmListDisplayRecord& list = AsList(*editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(list, csv))
        return FALSE;
    // Optional columns are left out rather than written empty, so ImportCsvGeneral has to test the
    // same switches in the same order to stay in step.
    if (AddressEnabled(list) == 1 && !WriteCsvBlock6(csv, Address(list), TXT_UI_SER_LABEL_NOTIFY_ADDRESS))
        return FALSE;
    if (ListEnabled(list) != 0)
    {
        // The count comes from the tables and not from EntryCount, so it matches the number of
        // address columns that follow. Three words give the count label, 3, the second label and
        // three addresses.
        const int count = list.m_FlagTables.GetSize();
        if (!csv.WriteLabeledULong(TXT_UI_SER_LABEL_ALARM_WORD_COUNT, static_cast<uint32_t>(count)) ||
            !csv.WriteTextIdField(TXT_UI_SER_LABEL_ALARM_WORDS))
            return FALSE;
        for (int i = 0; i < count; ++i)
            if (!csv.WriteField(GetAddressText(list.m_FlagTables[i].WordAddressHandle())))
                return FALSE;
    }
    return EndCsvRow(csv);
}

// Words that exist take the addresses read in order, new ones their flags from the project's bit
// table; words beyond the count read go.
BOOL CAlarmListDisplayFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                   int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    AlarmListDisplayRecord& list = AsList(*editorRecord);
    // All reading goes into a copy, which replaces the editor's record only after the end of the
    // row has been checked. A row refused halfway leaves the record as it was.
    AlarmListDisplayRecord read(list);
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv))
        return FALSE;
    // No column is read here for the switch itself; the value in the record decides whether the
    // address columns are expected.
    if (AddressEnabled(read) == 1 &&
        !ReadCsvBlock6(Address(read), csv, ++column, kNotifyAddressKind, TXT_UI_SER_LABEL_NOTIFY_ADDRESS))
        return FALSE;
    if (ListEnabled(read) != 0)
    {
        uint32_t count = 0;
        if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_ALARM_WORD_COUNT) ||
            !csv.GetFieldULong(++column, count, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        // Checked before the loop, so 65 words are refused at the count's column and the cast to
        // uint8_t below cannot lose anything.
        if (count > kMostEntries)
        {
            csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_ALARM_WORD_COUNT);
            return FALSE;
        }
        if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_ALARM_WORDS))
            return FALSE;
        // The format's table has as many rows as its projects keep alarm groups (FormatProfile.h).
        CellTableSetting channels(Profile().recordFields.alarmTableRows, kBitsPerWord);
        // Asked for once, ahead of the loop, and used only for words the part does not have yet.
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_DEVICE_RECORD, 0, reinterpret_cast<LPARAM>(&channels));
        for (uint32_t i = 0; i < count; ++i)
        {
            CString text;
            if (!csv.GetFieldText(++column, text, TXT_MSG_SER_UNREADABLE))
                return FALSE;
            const uint32_t handle = RegisterTagName(text, kWordAddressKind);
            if (handle == 0)
            {
                csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_ADDRESS);
                return FALSE;
            }
            // With two words in the part and three in the row, words 0 and 1 keep their flags and
            // get new addresses, and word 2 is appended with the flags of row 2. As i rises by
            // one, Add puts the new word at index i.
            if (static_cast<int>(i) < read.m_FlagTables.GetSize())
                read.m_FlagTables[static_cast<int>(i)].WordAddressHandle() = handle;
            else
                read.m_FlagTables.Add(NewAlarmWord(channels, i, handle));
        }
        // Five tables with a count of 3 lose the last two. EntryCount has to follow, because
        // EntriesFromEditor takes the number of stored words from it and not from the table size.
        read.m_FlagTables.SetSize(static_cast<int>(count));
        EntryCount(read) = static_cast<uint8_t>(count);
    }
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    list = read;
    return TRUE;
}

BOOL CAlarmListDisplayFileRecord::ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                 int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    AlarmListDisplayRecord& list = AsList(*editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(list, csv))
        return FALSE;
    if (ListEnabled(list) == 1 && !csv.WriteLabeledInt(TXT_UI_SER_LABEL_FIRST_MESSAGE, FirstNumber(list)))
        return FALSE;
    return EndCsvRow(csv);
}

// The first message number leaves room for sixteen messages of every alarm word up to 32000.
BOOL CAlarmListDisplayFileRecord::ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                 int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    AlarmListDisplayRecord& list = AsList(*editorRecord);
    AlarmListDisplayRecord read(list);
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv))
        return FALSE;
    if (ListEnabled(read) == 1)
    {
        uint32_t first = 0;
        if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_FIRST_MESSAGE) ||
            !csv.GetFieldULong(++column, first, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        const uint32_t words = static_cast<uint32_t>(read.m_FlagTables.GetSize());
        // With two words and a maximum of 32000 the first number may be at most 32001 - 32 =
        // 31969, whose last message is 31969 + 31 = 32000; 31970 is refused. The words counted are
        // the tables the part holds, not anything read from this row.
        if (first < 1 || first + kBitsPerWord * words > kCsvNumberMaximum + 1)
        {
            csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_NUMBER_RANGE);
            return FALSE;
        }
        FirstNumber(read) = static_cast<uint16_t>(first);
    }
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    list = read;
    return TRUE;
}

BOOL CAlarmListDisplayFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                  int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    AlarmListDisplayRecord& list = AsList(*editorRecord);
    return AlarmPartSteps::WriteDesignRow(*this, list, Colour2(list), csv, row);
}

BOOL CAlarmListDisplayFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                  int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    AlarmListDisplayRecord& list = AsList(*editorRecord);
    // ReadDesignRow holds back only the colours of a bad row, so the copy keeps the place, size
    // and design in the editor's record unchanged until the row is accepted.
    AlarmListDisplayRecord read(list);
    if (!AlarmPartSteps::ReadDesignRow(*this, read, Colour2(read), csv, row))
        return FALSE;
    list = read;
    return TRUE;
}
