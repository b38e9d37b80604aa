// The multi lamp's rows of a screen's text tables: the general row with the monitored address, and
// the text row with the number of states and each state's text (or text number) and text colour. A
// row is read into a copy the editor's record takes only once the row is whole; a row for another
// number of states than the part has is refused.
#include <algorithm>

#include "CCsvFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/CMultiLampFileRecord.h"
#include "Records/RecordColours.h"
#include "Records/RecordTexts.h"
#include "Records/MultiLampEditorFields.h"
#include "Records/ScreenObjects/MultiLampRecord.h"

using namespace MultiLampEditorFields;

namespace
{
constexpr int kMonitorAddressKind = 6;
// The TextSource value at which a state's column holds a text number; with other values it holds
// the text itself.
constexpr uint32_t kTextsFromMessages = 1;
} // namespace

BOOL CMultiLampFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiLampRecord& lamp = AsMultiLamp(*editorRecord);
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(lamp, csv) &&
           WriteCsvBlock13(csv, MonitorAddressHandle(lamp)) && EndCsvRow(csv);
}

BOOL CMultiLampFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiLampRecord& lamp = AsMultiLamp(*editorRecord);
    uint32_t handle = MonitorAddressHandle(lamp);
    // Column 1 is the first field behind the row number. A block reader leaves column on the last
    // field it read, so ++column starts the next block and column + 1 is where the row must end.
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(lamp, column, csv) ||
        !ReadCsvBlock13(handle, csv, ++column, kMonitorAddressKind) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // The handle was read into a local that began as the lamp's own, and it is stored only now
    // that the end of the row has been checked.
    MonitorAddressHandle(lamp) = handle;
    return TRUE;
}

BOOL CMultiLampFileRecord::ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiLampRecord& lamp = AsMultiLamp(*editorRecord);
    // The smaller of the two counts keeps the index inside m_StateTexts: 4 states with 3 stored
    // texts write a count of 3 and three groups of fields.
    const int count = std::min(lamp.StateCount(), lamp.m_StateTexts.GetSize());
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(lamp, csv) || !WriteCsvBlock15(lamp, csv) ||
        !csv.WriteLabeledInt(TXT_UI_SER_LABEL_STATE_COUNT, count) ||
        !csv.WriteTextIdField(TXT_UI_SER_LABEL_STATE_TEXTS))
        return FALSE;
    for (int i = 0; i < count; ++i)
    {
        LampStateRecord& state = lamp.m_StateTexts[i];
        const BOOL written = TextSource(lamp) == kTextsFromMessages
                                 ? csv.WriteInt(static_cast<int32_t>(StateTextNumber(state)))
                                 : csv.WriteField(RemoveCarriageReturns(state.m_StateText));
        // A state takes four fields: number or text, the colour's name, and two empty ones.
        // ImportCsvTexts steps through the same four, so both loops must change together.
        if (!written || !csv.WriteField(GetAmbrelText(ColourNumberOf(StateTextColour(state)))) ||
            !csv.WriteTwoFields("", ""))
            return FALSE;
    }
    return EndCsvRow(csv);
}

BOOL CMultiLampFileRecord::ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiLampRecord& lamp = AsMultiLamp(*editorRecord);
    MultiLampRecord read(lamp);
    int column = 1;
    int32_t count = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvBlock15(read, ++column, csv) || !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_STATE_COUNT) ||
        !csv.GetFieldInt(++column, count, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // The row's states are the part's own, one by one: another number is refused, never taken.
    if (count != read.StateCount() || count > read.m_StateTexts.GetSize())
    {
        // column still stands on the count field, so the error points at it. The test against
        // GetSize() also keeps the loop below inside m_StateTexts.
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_STATE_COUNT);
        return FALSE;
    }
    if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_STATE_TEXTS))
        return FALSE;
    for (int i = 0; i < count; ++i)
    {
        LampStateRecord& state = read.m_StateTexts[i];
        // The source is asked of the copy, after ReadCsvBlock15 has read into it, and not of lamp.
        if (TextSource(read) == kTextsFromMessages)
        {
            int32_t number = 0;
            if (!csv.GetFieldInt(++column, number, TXT_MSG_SER_UNREADABLE))
                return FALSE;
            StateTextNumber(state) = static_cast<uint32_t>(number);
        }
        else
        {
            CString text;
            if (!csv.GetFieldText(++column, text, TXT_MSG_SER_UNREADABLE))
                return FALSE;
            // Carriage returns go first so that ExpandLineFeeds meets bare line feeds, the form in
            // which ExportCsvTexts writes the text.
            state.m_StateText = ExpandLineFeeds(RemoveCarriageReturns(text));
        }
        CString colourText;
        if (!csv.GetFieldText(++column, colourText, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        // The export writes the colour as a name, so it is looked up by name here; -1 means the
        // name is unknown, while 0 is a valid number.
        const int colour = FindAmbrelTextNumber(colourText);
        if (colour == -1)
        {
            csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_COLOUR);
            return FALSE;
        }
        StateTextColour(state) = ColourValueOf(colour, StateTextColour(state));
        // Starts from the colour's column and has to end on the second empty field, because the
        // next state begins with ++column.
        if (!ReadCsvEmptyFields(csv, column, 2))
            return FALSE;
    }
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    lamp = read;
    return TRUE;
}
