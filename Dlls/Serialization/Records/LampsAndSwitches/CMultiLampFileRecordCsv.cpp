// The multi lamp's rows of a screen's text tables: the general row with the monitored address, the
// text row with the number of states and each state's text (or text number) and text colour, and the
// design row with each state's design or picture name, colours and pattern. A
// row is read into a copy the editor's record takes only once the row is whole; a row for another
// number of states than the part has is refused.
#include <algorithm>

#include "CCsvFile.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "SlotTable.h"
#include "UiText.h"

using namespace MultiLampEditorFields;

namespace
{
constexpr int kMonitorAddressKind = 6;
// With this text source a state's field holds a text number; with any other value it holds the
// text itself.
constexpr uint32_t kTextsFromMessages = 1;
// Values of m_AppearanceMode. They decide whether a state's design number is looked up as a
// library design or as a picture, on export and import alike.
constexpr int32_t kDesignFromLibrary = 0, kDesignFromPictures = 1;

// A part of the multi lamp's kind carrying a state's design as both its design numbers, as the
// representation manager names and finds designs.
PartsRecord DesignCarrier(uint32_t design)
{
    PartsRecord part;
    part.m_TypeCode = CMultiLampFileRecord::kKindCode;
    part.FirstDesignNumber() = design;
    part.SecondDesignNumber() = design;
    return part;
}

// Library designs are named by the representation manager, which gets the carrier part and writes
// the title through the second pointer. Design number 0 is not asked for and gives an empty name,
// which ReadStateDesign turns back into 0. A mode other than these two also gives an empty name.
CString StateDesignName(int32_t designType, LampStateRecord& state)
{
    if (designType == kDesignFromPictures)
        return CPartFileRecord::PictureNameOf(state.DesignNumber());
    CString name;
    if (designType == kDesignFromLibrary && state.DesignNumber() != 0)
    {
        PartsRecord part = DesignCarrier(state.DesignNumber());
        SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_TITLE, reinterpret_cast<WPARAM>(&part),
                   reinterpret_cast<LPARAM>(&name));
    }
    return name;
}
} // namespace

BOOL CMultiLampFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiLampRecord& lamp = AsMultiLamp(*editorRecord);
    // The chain stops at the first write that fails, and its order is the one ImportCsvGeneral
    // reads back.
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(lamp, csv) &&
           WriteCsvBlock13(csv, MonitorAddressHandle(lamp)) && EndCsvRow(csv);
}

BOOL CMultiLampFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiLampRecord& lamp = AsMultiLamp(*editorRecord);
    // The handle alone waits in a local here, starting from the present address, and is put into
    // the lamp once the row's end has been checked.
    uint32_t handle = MonitorAddressHandle(lamp);
    int column = 1;
    // From here on column stands on the last field taken: each further read steps on with
    // ++column, and the end check looks at column + 1.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(lamp, column, csv) ||
        !ReadCsvBlock13(handle, csv, ++column, kMonitorAddressKind) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    MonitorAddressHandle(lamp) = handle;
    return TRUE;
}

BOOL CMultiLampFileRecord::ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiLampRecord& lamp = AsMultiLamp(*editorRecord);
    // The smaller number keeps the loop inside the list: a lamp with 8 states but only 6 list
    // entries writes 6, and 6 is also the count put in the row.
    const int count = std::min(lamp.StateCount(), lamp.m_StateTexts.GetSize());
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(lamp, csv) || !WriteCsvBlock15(lamp, csv) ||
        !csv.WriteLabeledInt(TXT_UI_SER_LABEL_STATE_COUNT, count) ||
        !csv.WriteTextIdField(TXT_UI_SER_LABEL_STATE_TEXTS))
        return FALSE;
    for (int i = 0; i < count; ++i)
    {
        LampStateRecord& state = lamp.m_StateTexts[i];
        // Carriage returns are left out of the field; ImportCsvTexts puts the line breaks back in
        // the editor's form.
        const BOOL written = TextSource(lamp) == kTextsFromMessages
                                 ? csv.WriteInt(static_cast<int32_t>(StateTextNumber(state)))
                                 : csv.WriteField(RemoveCarriageReturns(StateText(state)));
        // The colour goes out as the text of its colour number. With the two empty fields each
        // state takes four fields, so 3 states take 12, and the import must step over the same
        // number.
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
    // Everything is read into this copy, so a return from any check below leaves the editor's
    // record as it was, even when some states have already been read.
    MultiLampRecord read(lamp);
    int column = 1;
    int count = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvBlock15(read, ++column, csv) ||
        !ReadStateCount(read, TXT_UI_SER_LABEL_STATE_TEXTS, column, csv, count))
        return FALSE;
    for (int i = 0; i < count; ++i)
    {
        LampStateRecord& state = read.m_StateTexts[i];
        // Asked of the copy, after ReadCsvBlock15 has worked on it, not of the editor's record.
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
            // Carriage returns are removed before the line feeds are expanded, so a field with CR
            // LF breaks and one with bare LF breaks give the same text.
            StateText(state) = ExpandLineFeeds(RemoveCarriageReturns(text));
        }
        if (!ReadColourField(StateTextColour(state), column, csv))
            return FALSE;
        // Takes the two empty fields the export writes after each colour; without this the next
        // state's text would be read from the wrong column.
        if (!ReadCsvEmptyFields(csv, column, 2))
            return FALSE;
    }
    // Fields left over after the last state are caught here, before the copy is taken over.
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    lamp = read;
    return TRUE;
}

BOOL CMultiLampFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiLampRecord& lamp = AsMultiLamp(*editorRecord);
    const int32_t designType = lamp.m_AppearanceMode;
    const int count = std::min(lamp.StateCount(), lamp.m_StateTexts.GetSize());
    // Position, design type, state count and list label stand in the order ImportCsvDesign checks
    // them; a change here needs the same change there.
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(lamp, csv) || !WriteCsvPosition(lamp, csv) ||
        !csv.WriteLabeledText(TXT_UI_SER_LABEL_DESIGN, DesignTypeText(designType)) ||
        !csv.WriteLabeledInt(TXT_UI_SER_LABEL_STATE_COUNT, count) ||
        !csv.WriteTextIdField(TXT_UI_SER_LABEL_STATE_DESIGNS))
        return FALSE;
    for (int i = 0; i < count; ++i)
    {
        LampStateRecord& state = lamp.m_StateTexts[i];
        // Four fields a state, with no empty ones between: name, foreground, background and
        // pattern. Two states take eight.
        if (!csv.WriteField(StateDesignName(designType, state)) ||
            !csv.WriteField(GetAmbrelText(ColourNumberOf(state.Foreground()))) ||
            !csv.WriteField(GetAmbrelText(ColourNumberOf(state.Background()))) ||
            !csv.WriteField(GetPatternText(static_cast<int>(state.Pattern()))))
            return FALSE;
    }
    return EndCsvRow(csv);
}

BOOL CMultiLampFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiLampRecord& lamp = AsMultiLamp(*editorRecord);
    MultiLampRecord read(lamp);
    int column = 1;
    CString typeText;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvPosition(read, ++column, csv) || !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_DESIGN) ||
        !csv.GetFieldText(++column, typeText, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // The type is recognised by the same DesignTypeText the export writes. It must be settled
    // before the states are read, since it selects how their names are looked up.
    if (typeText == DesignTypeText(kDesignFromLibrary))
        read.m_AppearanceMode = kDesignFromLibrary;
    else if (typeText == DesignTypeText(kDesignFromPictures))
        read.m_AppearanceMode = kDesignFromPictures;
    else
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_DESIGN_TYPE);
        return FALSE;
    }
    int count = 0;
    if (!ReadStateCount(read, TXT_UI_SER_LABEL_STATE_DESIGNS, column, csv, count))
        return FALSE;
    // The first state that fails ends the import; those already changed belong to the copy and go
    // with it.
    for (int i = 0; i < count; ++i)
        if (!ReadStateDesign(read.m_AppearanceMode, read.m_StateTexts[i], column, csv))
            return FALSE;
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    lamp = read;
    return TRUE;
}

// Turns one state's four fields back into numbers, leaving column on the pattern field for the
// next state. It changes the state field by field and may fail halfway, so the caller must pass a
// state it can throw away.
BOOL CMultiLampFileRecord::ReadStateDesign(int32_t designType, LampStateRecord& state, int& column,
                                           CCsvFile& csv)
{
    CString name;
    if (!csv.GetFieldText(++column, name, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // An empty name is looked up like any other in picture mode; only the library branch below
    // takes it as no design.
    if (designType == kDesignFromPictures)
    {
        uint32_t picture = 0;
        if (!FindPictureByName(name, picture))
        {
            csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_PICTURE_NAME);
            return FALSE;
        }
        state.DesignNumber() = picture;
    }
    else if (!name.IsEmpty())
    {
        // The carrier starts with design 0 and is filled in by the answer. Only a result of 1
        // counts as found, and the number is then taken from the second design field.
        PartsRecord part = DesignCarrier(0);
        if (SendToSlot(SLOT_REPRESENTATION, WM_REP_RESOLVE_DESIGN_NAME, reinterpret_cast<WPARAM>(&part),
                       reinterpret_cast<LPARAM>(&name)) != 1)
        {
            csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_DESIGN_NAME);
            return FALSE;
        }
        state.DesignNumber() = part.SecondDesignNumber();
    }
    else
        state.DesignNumber() = 0;
    if (!ReadColourField(state.Foreground(), column, csv) ||
        !ReadColourField(state.Background(), column, csv))
        return FALSE;
    CString patternText;
    if (!csv.GetFieldText(++column, patternText, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // A negative code means the text names no pattern, so it is refused before the cast to
    // unsigned could turn it into a huge value.
    const int pattern = FindPatternCode(patternText);
    if (pattern < 0)
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_PATTERN);
        return FALSE;
    }
    state.Pattern() = static_cast<uint32_t>(pattern);
    return TRUE;
}

// Reads the count's label, the count and the list's label. On success column stands on the list's
// label, so the caller's next ++column reaches the first state; count is set only once the number
// is accepted.
BOOL CMultiLampFileRecord::ReadStateCount(const MultiLampRecord& lamp, UINT listLabel, int& column,
                                          CCsvFile& csv, int& count)
{
    int32_t read = 0;
    if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_STATE_COUNT) ||
        !csv.GetFieldInt(++column, read, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // The row's states are the part's own, one by one: another number is refused, never taken.
    if (read != lamp.StateCount() || read > lamp.m_StateTexts.GetSize())
    {
        // For a lamp with 4 states a row saying 3 or 5 ends here, with the error placed on the
        // count's own column. The list's size is tested too, because the callers index
        // m_StateTexts up to this count.
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_STATE_COUNT);
        return FALSE;
    }
    count = read;
    return CheckCsvLabel(csv, ++column, listLabel);
}

// Replaces the colour only when the text is known; on failure it keeps its old value and the error
// points to the field just read.
BOOL CMultiLampFileRecord::ReadColourField(uint32_t& colour, int& column, CCsvFile& csv)
{
    CString text;
    if (!csv.GetFieldText(++column, text, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    const int number = FindAmbrelTextNumber(text);
    if (number == -1)
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_COLOUR);
        return FALSE;
    }
    // The present colour is passed along with the number, so the result may depend on both.
    colour = ColourValueOf(number, colour);
    return TRUE;
}
