// CSV blocks 16 and 18: a button's two labels, each as its message number or as its text in the
// character set of its font, with its colour and, for the part's own fonts, the font. A part without a
// drawn design has no labels, so the blocks are neither written nor read for it.
#include "CCsvFile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Format470/CsvTextIds.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kPlainDesign = 2;
constexpr uint32_t kTextsFromMessages = 1;

// One label of the button record.
struct LabelFields
{
    UINT labelId;
    CString& text;
    uint32_t& messageNumber;
    uint32_t& colour;
    FontRecord& font;
};

ButtonPartsRecord& AsButton(const ScreenObjectRecord& editorRecord)
{
    return const_cast<ButtonPartsRecord&>(static_cast<const ButtonPartsRecord&>(editorRecord));
}

std::array<LabelFields, 2> LabelsOf(ButtonPartsRecord& button)
{
    return {LabelFields{TXT_UI_SER_LABEL_FIRST_LABEL, button.m_OffStateText, button.FirstStateMessageNumber(),
                        button.m_ButtonColour, button.m_Font},
            LabelFields{TXT_UI_SER_LABEL_SECOND_LABEL, button.m_OnStateText, button.SecondStateMessageNumber(),
                        button.m_OnStateColour, button.m_SecondFont}};
}

// The character set a label's text is written in: its own font's, or the panel font's.
int16_t LabelCodePage(ButtonPartsRecord& button, const FontRecord& font)
{
    if (button.SystemFontFlag() == 1)
        return static_cast<int16_t>(font.m_CodePage);
    int32_t codePage = 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_CODE_PAGE, button.PanelFontNumber(),
               reinterpret_cast<LPARAM>(&codePage));
    return static_cast<int16_t>(codePage);
}
} // namespace

BOOL CPartFileRecord::WriteCsvBlock16(const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    ButtonPartsRecord& button = AsButton(editorRecord);
    if (button.m_AppearanceMode == kPlainDesign)
        return TRUE;
    const bool fromMessages = button.m_TextSource == kTextsFromMessages;
    for (const LabelFields& label : LabelsOf(button))
    {
        BOOL written = TRUE;
        if (fromMessages)
            written = WriteCsvNumber(csv, label.messageNumber, label.labelId);
        else
        {
            written = csv.WriteTextIdField(label.labelId);
            csv.SetCodePage(LabelCodePage(button, label.font));
            written = written && csv.WriteField(label.text);
            csv.UseSystemCodePage();
        }
        if (!written || !csv.WriteField(GetAmbrelText(ColourNumberOf(label.colour))))
            return FALSE;
        if (button.SystemFontFlag() == 1 && !WriteCsvFont(csv, label.font.m_LogFont, FALSE))
            return FALSE;
    }
    return TRUE;
}

// Written only for a part with a design, so read only for one: a plain part's row holds no labels and
// gives the block's column back.
BOOL CPartFileRecord::ReadCsvBlock16(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv)
{
    ButtonPartsRecord& button = AsButton(editorRecord);
    if (button.m_AppearanceMode == kPlainDesign)
    {
        --column;
        return TRUE;
    }
    const bool fromMessages = button.m_TextSource == kTextsFromMessages;
    bool first = true;
    for (const LabelFields& label : LabelsOf(button))
    {
        if (!first)
            ++column;
        first = false;
        if (!CheckCsvLabel(csv, column, label.labelId))
            return FALSE;
        if (fromMessages)
        {
            if (!ReadCsvNumber(csv, label.messageNumber, ++column))
                return FALSE;
        }
        else
        {
            CString text;
            if (!ReadCsvText(csv, text, ++column))
                return FALSE;
            label.text = ExpandLineFeeds(RemoveCarriageReturns(text));
        }
        CString colourText;
        if (!csv.GetFieldText(++column, colourText, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        const int colour = FindAmbrelTextNumber(colourText);
        if (colour == -1)
            return RefuseField(csv, column, TXT_MSG_SER_COLOUR);
        label.colour = ColourValueOf(colour, label.colour);
        if (button.SystemFontFlag() == 1 && !ReadCsvFont(csv, label.font.m_LogFont, ++column, FALSE))
            return FALSE;
    }
    if (button.LabelOptionFlag() != 1 && fromMessages)
        button.SecondStateMessageNumber() = button.FirstStateMessageNumber();
    if (button.LabelOptionFlag() == 0 && !fromMessages)
        button.m_OnStateText = button.m_OffStateText;
    return TRUE;
}

BOOL CPartFileRecord::WriteCsvBlock18(const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    return WriteCsvBlock16(editorRecord, csv);
}

BOOL CPartFileRecord::ReadCsvBlock18(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv)
{
    return ReadCsvBlock16(editorRecord, column, csv);
}
