// The message display's general and text rows of the screen's object sheets.
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"
#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"

namespace
{
constexpr int kEmbeddedValueKind = 6;
constexpr int kFirstControlKind = 6;
constexpr int kSecondControlKind = 5;
} // namespace

BOOL CMessageDisplayFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& display = *static_cast<MessageDisplayRecord*>(editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(display, csv) || !WriteCsvBlock8(display, csv) ||
        !csv.WriteTextIdField(TXT_UI_SER_LABEL_EMBEDDED_VALUES))
        return FALSE;
    for (int i = 0; i < display.m_Variables.GetSize(); ++i)
        if (!csv.WriteField(GetAddressText(display.m_Variables[i].AddressHandle())))
            return FALSE;
    if (display.FirstAddressFlag() == 1 &&
        !WriteCsvBlock6(csv, display.FirstAddressHandle(), TXT_UI_SER_LABEL_CONTROL_ADDRESS_1))
        return FALSE;
    if (display.SecondAddressFlag() == 1 &&
        !WriteCsvBlock6(csv, display.SecondAddressHandle(), TXT_UI_SER_LABEL_CONTROL_ADDRESS_2))
        return FALSE;
    return EndCsvRow(csv);
}

// As many addresses as an export writes, up to the sixteen a display holds, replace those of the
// values in order, keeping their word counts; new values take one word, and values beyond the
// addresses read go. A text that is no address ends the list and is left for the next field.
BOOL CMessageDisplayFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& display = *static_cast<MessageDisplayRecord*>(editorRecord);
    MessageDisplayRecord read(display);
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) || !ReadCsvBlock8(read, ++column, csv) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_EMBEDDED_VALUES))
        return FALSE;
    int values = 0;
    CString text;
    while (values < static_cast<int>(kMostEmbeddedValues) && csv.GetFieldText(column + 1, text, 0))
    {
        const uint32_t handle = text.IsEmpty() ? 0 : RegisterTagName(text, kEmbeddedValueKind);
        if (handle == 0)
            break;
        ++column;
        if (values < read.m_Variables.GetSize())
            read.m_Variables[values].AddressHandle() = handle;
        else
        {
            MessageItem item;
            item.AddressHandle() = handle;
            item.Number() = 1;
            read.m_Variables.Add(item);
        }
        ++values;
    }
    read.m_Variables.SetSize(values);
    if (read.FirstAddressFlag() == 1 &&
        !ReadCsvBlock6(read.FirstAddressHandle(), csv, ++column, kFirstControlKind, TXT_UI_SER_LABEL_CONTROL_ADDRESS_1))
        return FALSE;
    if (read.SecondAddressFlag() == 1 &&
        !ReadCsvBlock6(read.SecondAddressHandle(), csv, ++column, kSecondControlKind, TXT_UI_SER_LABEL_CONTROL_ADDRESS_2))
        return FALSE;
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    display = read;
    return TRUE;
}

BOOL CMessageDisplayFileRecord::ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& display = *static_cast<MessageDisplayRecord*>(editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(display, csv) || !WriteCsvBlock15(display, csv))
        return FALSE;
    if (display.MessageTextFlag() == 1)
    {
        if (!WriteCsvNumber(csv, display.MessageNumber(), TXT_UI_SER_LABEL_MESSAGE))
            return FALSE;
    }
    else
    {
        if (!csv.WriteTextIdField(TXT_UI_SER_LABEL_MESSAGE))
            return FALSE;
        // The text is written in its font's character set, or the file's own when the font has none.
        const int16_t codePage = static_cast<int16_t>(MessagePartSteps::FontCodePage(NumericEditorFields::Font1(display)));
        if (codePage > 0)
            csv.SetCodePage(codePage);
        const BOOL written = csv.WriteField(display.DisplayText());
        csv.UseSystemCodePage();
        if (!written)
            return FALSE;
    }
    return WriteCsvColour20136(csv, ColourNumberOf(NumericEditorFields::TextColour(display))) && EndCsvRow(csv);
}

BOOL CMessageDisplayFileRecord::ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& display = *static_cast<MessageDisplayRecord*>(editorRecord);
    MessageDisplayRecord read(display);
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) || !ReadCsvBlock15(read, ++column, csv) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_MESSAGE))
        return FALSE;
    if (read.MessageTextFlag() == 1)
    {
        if (!ReadCsvNumber(csv, read.MessageNumber(), ++column))
            return FALSE;
    }
    else
    {
        CString text;
        if (!ReadCsvText(csv, text, ++column))
            return FALSE;
        read.DisplayText() = ExpandLineFeeds(RemoveCarriageReturns(text));
    }
    int colour = 0;
    if (!ReadCsvColour20136(csv, colour, ++column) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    NumericEditorFields::TextColour(read) = ColourValueOf(colour, NumericEditorFields::TextColour(read));
    display = read;
    return TRUE;
}
