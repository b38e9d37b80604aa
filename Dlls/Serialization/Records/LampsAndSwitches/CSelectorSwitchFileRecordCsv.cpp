// The selector switch's general, texts and design rows of the screen's object sheets. The third
// position takes part only for the modes with a middle position.
#include <algorithm>

#include "CCsvFile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/LampsAndSwitches/CSelectorSwitchFileRecord.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kAnyAddressKind = 0;
constexpr uint32_t kTextsByNumber = 1;
// No 32-bit mode is greater than this value, so a form that uses it never drops the middle
// position from the texts row.
constexpr uint32_t kAnyMode = 0xFFFFFFFFu;
constexpr int kOuterPositions = 2;
const CSelectorSwitchFileRecord::CsvForm kCurrentForm = {kAnyAddressKind, kAnyMode};
const UINT kAddressLabels[CSelectorSwitchFileRecord::kPositions] = {TXT_UI_SER_LABEL_POSITION_ADDRESS_1,
                                                                    TXT_UI_SER_LABEL_POSITION_ADDRESS_2,
                                                                    TXT_UI_SER_LABEL_POSITION_ADDRESS_3};
const UINT kTextLabels[CSelectorSwitchFileRecord::kPositions] = {
    TXT_UI_SER_LABEL_POSITION_TEXT_1, TXT_UI_SER_LABEL_POSITION_TEXT_2, TXT_UI_SER_LABEL_POSITION_TEXT_3};

// The cast is unchecked: the caller must hand over a selector switch's record, since nothing here
// tests the type.
SelectorSwitchRecord& AsSelector(ScreenObjectRecord& editorRecord)
{
    return static_cast<SelectorSwitchRecord&>(editorRecord);
}

// The positions of the editor's mode that its list holds.
int PositionsInUse(SelectorSwitchRecord& selector)
{
    // Taking the smaller count keeps every index inside the list. A three-position mode whose list
    // holds two entries gives 2, so the third entry is never touched.
    return std::min<int>(selector.GetPositionCount(), selector.m_Positions.GetSize());
}

// The positions the texts row carries: a mode above the form's highest leaves the middle one out.
int TextPositions(SelectorSwitchRecord& selector, const CSelectorSwitchFileRecord::CsvForm& form)
{
    // With a highest mode of 3, a switch in mode 4 with three positions gives min(3, 2) = 2, while
    // mode 3 still gives 3. Export and import both size their loop with this function, so the two
    // agree on the columns of a row.
    const int positions = PositionsInUse(selector);
    return selector.m_PositionMode > form.highestMiddleTextMode ? std::min(positions, kOuterPositions) : positions;
}

int16_t FontCodePage(SelectorSwitchRecord& selector)
{
    // The system's ANSI code page is set beforehand and the message's answer is not looked at, so
    // this value stands whenever the font manager writes nothing back.
    int32_t codePage = static_cast<int32_t>(GetACP());
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_CODE_PAGE, static_cast<WPARAM>(selector.PanelFontNumber()),
               reinterpret_cast<LPARAM>(&codePage));
    return static_cast<int16_t>(codePage);
}
} // namespace

// Being virtual, this lets a derived record narrow the address kind or the middle text without
// rewriting the rows. An override must return an object that outlives the call, because callers
// receive a reference.
const CSelectorSwitchFileRecord::CsvForm& CSelectorSwitchFileRecord::GetCsvForm() const
{
    return kCurrentForm;
}

BOOL CSelectorSwitchFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                 int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    SelectorSwitchRecord& selector = AsSelector(*editorRecord);
    const int positions = PositionsInUse(selector);
    // A position missing from the list yields address 0 instead of being skipped, so its column is
    // still written and the columns after it keep their places.
    const auto address = [&](int index)
    { return index < positions ? selector.m_Positions[index].m_Address : 0u; };
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(selector, csv) ||
        !WriteCsvBlock6(csv, address(0), kAddressLabels[0]) || !WriteCsvBlock8(selector, csv) ||
        !WriteCsvBlock6(csv, address(1), kAddressLabels[1]))
        return FALSE;
    // The mode's count decides here, not the list's size: a three-position switch with two entries
    // still writes a third address, as 0. The import tests the same count and so expects the same
    // number of columns.
    if (selector.GetPositionCount() == kPositions && !WriteCsvBlock6(csv, address(2), kAddressLabels[2]))
        return FALSE;
    return EndCsvRow(csv);
}

BOOL CSelectorSwitchFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                 int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    SelectorSwitchRecord& selector = AsSelector(*editorRecord);
    // All reading goes into a copy, which replaces the editor's record only after the end of the
    // row has been checked. A row that fails at any column leaves the record as it was. The texts
    // and design imports work the same way.
    SelectorSwitchRecord read(selector);
    const int addressKind = GetCsvForm().addressKind;
    // The readers share this running column. Each ++column steps from the last column taken to the
    // next one, so the reads must stay in the order in which the export writes its blocks.
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvBlock6(read.m_Positions[0].m_Address, csv, ++column, addressKind, kAddressLabels[0]) ||
        !ReadCsvBlock8(read, ++column, csv) ||
        !ReadCsvBlock6(read.m_Positions[1].m_Address, csv, ++column, addressKind, kAddressLabels[1]))
        return FALSE;
    // The count is asked of the copy, after the first block has been read into it, and decides
    // whether a third address is expected before the row's end.
    if (read.GetPositionCount() == kPositions &&
        !ReadCsvBlock6(read.m_Positions[2].m_Address, csv, ++column, addressKind, kAddressLabels[2]))
        return FALSE;
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    selector = read;
    return TRUE;
}

// A text of its own is written in the code page of the part's font.
BOOL CSelectorSwitchFileRecord::ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    SelectorSwitchRecord& selector = AsSelector(*editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(selector, csv) || !WriteCsvBlock15(selector, csv))
        return FALSE;
    // The flag picks one form for the whole row: with 1 every position carries a text number, with
    // any other value a text of its own.
    const bool byNumber = selector.MessageTextFlag() == kTextsByNumber;
    for (int index = 0; index < TextPositions(selector, GetCsvForm()); ++index)
    {
        const StateTextRecord& position = selector.m_Positions[index];
        BOOL written = TRUE;
        if (byNumber)
            written = WriteCsvNumber(csv, position.m_MessageNumber, kTextLabels[index]);
        else
        {
            // The label goes out before the code page is switched, so only the text itself is
            // written in the font's code page. The system code page is restored even when a write
            // failed, because the result is tested only afterwards; otherwise the fields that
            // follow would be written in the font's code page.
            written = csv.WriteTextIdField(kTextLabels[index]);
            csv.SetCodePage(FontCodePage(selector));
            written = written && csv.WriteField(position.m_Text);
            csv.UseSystemCodePage();
        }
        // The colour is written as its name, not its number; the import looks the same name up
        // again.
        if (!written || !csv.WriteField(GetAmbrelText(ColourNumberOf(position.m_Colour))))
            return FALSE;
    }
    return EndCsvRow(csv);
}

BOOL CSelectorSwitchFileRecord::ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    SelectorSwitchRecord& selector = AsSelector(*editorRecord);
    SelectorSwitchRecord read(selector);
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvBlock15(read, ++column, csv))
        return FALSE;
    // Both the flag and the loop's limit come from the copy as the row has filled it so far, so
    // the blocks before the texts must be read first.
    const bool byNumber = read.MessageTextFlag() == kTextsByNumber;
    for (int index = 0; index < TextPositions(read, GetCsvForm()); ++index)
    {
        StateTextRecord& position = read.m_Positions[index];
        // Each position takes three columns: label, text or number, colour. If the blocks before
        // end at column 7, the first position uses 8 to 10 and the second 11 to 13, and the row
        // must then end at 14 for a two-position switch.
        if (!CheckCsvLabel(csv, ++column, kTextLabels[index]))
            return FALSE;
        ++column;
        CString text;
        if (byNumber ? !ReadCsvNumber(csv, position.m_MessageNumber, column) : !ReadCsvText(csv, text, column))
            return FALSE;
        // Carriage returns are removed before the line feeds are expanded, so the expansion never
        // meets a carriage return from the file.
        if (!byNumber)
            position.m_Text = ExpandLineFeeds(RemoveCarriageReturns(text));
        CString colourText;
        if (!csv.GetFieldText(++column, colourText, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        const int colour = FindAmbrelTextNumber(colourText);
        // An unknown colour name is reported with its line and column and refuses the whole row;
        // texts already taken over went only into the copy.
        if (colour == -1)
        {
            csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_COLOUR);
            return FALSE;
        }
        position.m_Colour = ColourValueOf(colour, position.m_Colour);
    }
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    selector = read;
    return TRUE;
}

BOOL CSelectorSwitchFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    SelectorSwitchRecord& selector = AsSelector(*editorRecord);
    // The && chain fixes the column order and stops at the first failed write, in which case the
    // row is not ended. The switch colour stands last, where the import expects it.
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(selector, csv) && WriteCsvPosition(selector, csv) &&
           WriteCsvBlock3(selector, csv) && WriteCsvBlock4(selector, csv) &&
           WriteCsvColour(csv, ColourNumberOf(selector.SecondPartColour()), TXT_UI_SER_LABEL_SWITCH_COLOUR) &&
           EndCsvRow(csv);
}

BOOL CSelectorSwitchFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    SelectorSwitchRecord& selector = AsSelector(*editorRecord);
    SelectorSwitchRecord read(selector);
    int column = 1;
    int colour = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvPosition(read, ++column, csv) || !ReadCsvBlock3(read, ++column, csv) ||
        !ReadCsvBlock4(read, ++column, csv) ||
        !ReadCsvColour(csv, colour, ++column, TXT_UI_SER_LABEL_SWITCH_COLOUR) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // The colour is converted only once the whole row has been accepted; the copy's present colour
    // goes in as the second argument.
    read.SecondPartColour() = ColourValueOf(colour, read.SecondPartColour());
    selector = read;
    return TRUE;
}
