/*
 * Turns a popup screen request into a file and back, and moves its title through the first row of
 * a CSV text table. Saving runs one way: FillHeader copies the request into m_header and m_title,
 * ComputeOffsets fixes where each section starts, and WriteDocument writes the sections in that
 * order. Loading has ReadDocument check the same offsets before ApplyToRequest fills the request.
 * Which fields count depends on m_format, so the same header byte can hold a popup mode or a
 * one-shot mark. The text export and import share one fixed column layout, and a change to either
 * side has to be made in both.
 */
#include "Documents/CPopupScreenArchiveDocument.h"

#include "CCsvFile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace
{
// The mode value that means the same as the one-shot flag; FillHeader converts between the two
// forms.
constexpr uint32_t kOneShotMode = 1;
// The first row of the text table: the screen's cells, an empty one, then three labelled title cells.
constexpr int kTitleRowCells = 11;
// Both bounds are themselves allowed, and 0 is refused. The upper one stays below 32767, the
// highest number the header's 16-bit title message field can hold.
constexpr int32_t kFirstTitleMessage = 1;
constexpr int32_t kLastTitleMessage = 32000;
// Counted with CString::GetLength and inclusive: 3750 passes, 3751 is refused.
constexpr int kLongestTitle = 3750;

// Modes 0, 1 and 2 are known. Any other value is neither stored nor taken over, and the target
// keeps what it had.
bool IsPopupMode(uint32_t mode)
{
    return mode <= 2;
}
} // namespace

// Writes the popup's rows after PrepareTextExport. Without a CSV file only the preparation is done
// and its result returned.
BOOL CPopupScreenArchiveDocument::ExportTexts(ScreenFileRequest* request, int passThrough, CCsvFile* csv,
                                              int format)
{
    const BOOL prepared = PrepareTextExport(request);
    // The preparation's answer is passed on unchanged, since it can be something other than TRUE
    // or FALSE.
    if (prepared != TRUE || csv == nullptr)
        return prepared;
    WriteFirstRowStart(*csv, TXT_UI_SER_TABLE_POPUP_SCREEN);
    if (format == kTextTable)
        WriteTitleCells(*request, *csv);
    csv->WriteLineEnd();
    // The object rows are written only when the column titles were, because && stops at the first
    // failure.
    const BOOL written = WriteColumnTitleRows(*csv, format) && ExportObjectRows(passThrough, *csv, format);
    // Reads as (written or the format does not tell failures) ? prepared : FALSE. Prepared is TRUE
    // here, so a failed row turns into FALSE only in formats that tell it.
    return written || !m_format.TextExportTellsFailedRows() ? prepared : FALSE;
}

// Fills columns 4 to 10: an empty cell, then label and value pairs in 5 and 6 (title source), 7
// and 8 (font), 9 and 10 (message number or title text). ReadTitleCells addresses these columns by
// number, so a cell added here moves every later one.
void CPopupScreenArchiveDocument::WriteTitleCells(const ScreenFileRequest& request, CCsvFile& csv)
{
    const bool messageTitle = request.m_TitleFromText != 0;
    csv.WriteField("");
    // The source state is 1 for a message and 0 for the popup's own text; it decides how columns 8
    // and 10 are read back.
    csv.WriteLabeledText(m_format.PopupTitleSourceLabel(false), GetTwoStateText(messageTitle ? 1 : 0));
    // With a message title the font cell stays empty, and the import refuses any text in it.
    csv.WriteLabeledText(TXT_UI_SER_LABEL_FONT_LIST_READ,
                         messageTitle ? CString()
                                      : GetListedCodeText(static_cast<int>(request.m_Font), m_format.PopupTitleFontTexts()));
    csv.WriteTextIdField(TXT_UI_SER_LABEL_TITLE_MESSAGE);
    if (messageTitle)
    {
        CString number;
        number.Format("%lu", static_cast<unsigned long>(request.m_TitleTextId));
        csv.WriteField(number);
        return;
    }
    // The title is written in the character set of its font.
    int32_t codePage = -1;
    // The code page stays -1 if the font manager fills in nothing.
    Ask(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_CODE_PAGE, request.m_Font, reinterpret_cast<LPARAM>(&codePage));
    csv.SetCodePage(static_cast<int16_t>(codePage));
    csv.WriteField(request.m_Title);
    // The title's code page must not carry over to the object rows that follow.
    csv.UseSystemCodePage();
}

// Reads the table in the order ExportTexts writes it and stops at the first check that fails. The
// title is collected in a local Title, so a failure further down leaves the request's title fields
// as they were.
BOOL CPopupScreenArchiveDocument::ImportTexts(ScreenFileRequest* request, int context, CCsvFile* csv,
                                              int format)
{
    const BOOL prepared = PrepareTextExport(request);
    if (prepared != TRUE || csv == nullptr)
        return prepared;
    Title title;
    const bool withTitle = format == kTextTable;
    // The order of these calls matters: the first row is checked up to its last cell before the
    // column titles and the object rows are read. With a title the row must be empty from column
    // 11 on, otherwise from kFirstRowCells on.
    if (!CheckFirstRowStart(*csv, TXT_UI_SER_TABLE_POPUP_SCREEN) ||
        (withTitle && !ReadTitleCells(*csv, title)) ||
        !CheckNothingFrom(*csv, withTitle ? kTitleRowCells : kFirstRowCells) ||
        !CheckColumnTitleRows(*csv, format) || !ImportObjectRows(context, *csv, format))
        return FALSE;
    if (withTitle)
    {
        // Only the fields of the chosen source change. A message title leaves the request's font
        // and text alone, and an own title leaves its message number alone.
        request->m_TitleFromText = title.fromMessage;
        if (title.fromMessage != 0)
            request->m_TitleTextId = title.message;
        else
        {
            request->m_Font = title.font;
            request->m_Title = title.text;
        }
    }
    return TRUE;
}

// Reads columns 4 to 10 of the current row into title and returns FALSE at the first cell that
// does not fit. By then title may be partly filled, so the caller may use it only after TRUE.
BOOL CPopupScreenArchiveDocument::ReadTitleCells(CCsvFile& csv, Title& title)
{
    CString cell;
    // Notes the error at the current line and the given column and returns FALSE, so a check can
    // refuse a cell in one statement.
    auto refuse = [&csv](int column, UINT messageId)
    {
        csv.AddError(csv.GetLineIndex(), column, static_cast<int>(messageId));
        return FALSE;
    };
    if (!csv.GetFieldText(4, cell, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    if (!cell.IsEmpty())
        return refuse(4, TXT_MSG_SER_VALUE_NOT_TAKEN);
    if (!csv.CheckFieldTextId(5, m_format.PopupTitleSourceLabel(true), TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL) ||
        !csv.GetFieldText(6, cell, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // A negative state means that the cell holds neither of the two texts.
    const int state = ParseTwoStateText(cell);
    if (state < 0)
        return refuse(6, TXT_MSG_SER_TEXT_SOURCE);
    // From here on the source decides which of the later cells must be empty, a font or a number.
    title.fromMessage = static_cast<uint32_t>(state);
    if (!csv.CheckFieldTextId(7, TXT_UI_SER_LABEL_FONT_LIST_READ, TXT_MSG_SER_UNREADABLE,
                              TXT_MSG_SER_LABEL) ||
        !csv.GetFieldText(8, cell, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // A message title takes no font from the table, so a filled font cell is an error rather than
    // being ignored.
    if (title.fromMessage != 0 && !cell.IsEmpty())
        return refuse(8, TXT_MSG_SER_VALUE_NOT_TAKEN);
    if (title.fromMessage == 0)
    {
        const int font = FindListedCodeText(cell, m_format.PopupTitleFontTexts());
        if (font < 0)
            return refuse(8, TXT_MSG_SER_FONT_LIST);
        title.font = static_cast<uint32_t>(font);
    }
    if (!csv.CheckFieldTextId(9, TXT_UI_SER_LABEL_TITLE_MESSAGE, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL))
        return FALSE;
    if (title.fromMessage != 0)
    {
        int32_t number = 0;
        // A message title needs a number in column 10; an own title takes the same column as text.
        if (!csv.GetFieldInt(10, number, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        if (number < kFirstTitleMessage || number > kLastTitleMessage)
            return refuse(10, TXT_MSG_SER_NUMBER_RANGE);
        title.message = static_cast<uint32_t>(number);
        return TRUE;
    }
    if (!csv.GetFieldText(10, title.text, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    return title.text.GetLength() <= kLongestTitle ? TRUE : refuse(10, TXT_MSG_SER_TEXT_LENGTH);
}

// Walks back from the last percent sign over the digits directly before it. "Size 80%" gives 80,
// "80 %" gives 0 because a space stands before the sign, and "300%" gives 300 - 256 = 44.
uint8_t CPopupScreenArchiveDocument::PercentageOf(const CString& text)
{
    const int sign = text.ReverseFind('%');
    if (sign < 0)
        return 0;
    int start = sign;
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
        --start;
    uint32_t value = 0;
    for (int i = start; i < sign; ++i)
        value = value * 10 + static_cast<uint32_t>(text[i] - '0');
    return static_cast<uint8_t>(value);
}

// Reads from the front of the text, and the percent sign only has to follow somewhere. "80 x 50%"
// gives 80 here, where PercentageOf gives 50.
uint8_t CPopupScreenArchiveDocument::LeadingPercentageOf(const CString& text)
{
    const int sign = text.ReverseFind('%');
    if (sign < 0)
        return 0;
    int at = 0;
    while (at < sign && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    const bool negative = at < sign && text[at] == '-';
    if (at < sign && (text[at] == '-' || text[at] == '+'))
        ++at;
    uint32_t value = 0;
    for (; at < sign && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10 + static_cast<uint32_t>(text[at] - '0');
    // A negative number wraps within 8 bits: "-5%" gives 251.
    return static_cast<uint8_t>(negative ? 0u - value : value);
}

// Writes the popup file. The steps depend on each other: FillHeader supplies the part offset for
// AssignPartOffsets and the address offset for the document size, and m_path must be set before
// the disk check and the write.
BOOL CPopupScreenArchiveDocument::Save(ScreenFileRequest* request)
{
    // Lives until the function returns, so a file made ahead is dropped on every way out.
    const SaveFileScope file(*this, request->m_FilePath);
    const BOOL prepared = PrepareSave(request);
    if (prepared != TRUE)
        return prepared;
    FillHeader();
    AssignPartOffsets(m_header.m_PartOffset);
    m_path = request->m_FilePath;
    m_documentSize = static_cast<int32_t>(m_header.m_AddressOffset + GetUsedAddressesSize());
    if (!CheckDiskSpace())
        return FALSE;
    const BOOL written = WriteReplacing([this](CArchive& ar) { WriteDocument(ar); });
    // Runs before the result is looked at, so the part records are reset after a failed write as
    // well.
    ResetPartObjectNumbers();
    if (!written)
        return FALSE;
    // The request's objects get their new numbers only once the file has been written.
    NumberListEntries();
    return TRUE;
}

// Starts from the default header and takes the title font code from the project's text kind: 1 for
// a setting other than 0, 2 for 0. Without an answer the default code stays.
void CPopupScreenArchiveDocument::NewHeader()
{
    m_header = PopupScreenHeader();
    int32_t setting = 0;
    if (Ask(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&setting)) == 1)
        m_header.m_TitleFontCode = setting != 0 ? 1 : 2;
}

// Fills m_header and m_title from m_request. It also changes the request's popup mode and one-shot
// flag to the form the format stores, and the caller sees that change after the save.
void CPopupScreenArchiveDocument::FillHeader()
{
    ScreenFileRequest& request = *m_request;
    NewHeader();
    m_header.m_ColourCode = ColourToCode(request.m_BackgroundColor);
    m_header.m_ScreenNumber = static_cast<int16_t>(request.m_ScreenNumber);
    m_header.m_Width = static_cast<int16_t>(request.m_Width);
    m_header.m_Height = static_cast<int16_t>(request.m_Height);
    m_header.m_OptionByte = request.ScreenOptionByte();
    m_title = request.ScreenName();
    if (request.TitleFromTextFlag() != 0)
    {
        m_header.m_TitleFromMessage = request.TitleFromTextFlag() == 1 ? 1 : 0;
        m_header.m_TitleMessage = static_cast<int16_t>(request.TitleTextNumber());
        // ComputeOffsets measures m_title, so it must already be empty here for a message title.
        m_title.Empty();
    }
    else
    {
        ScreenRecord font = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, request.ScreenFont(), 0);
        // Only a title of its own asks for its font's type; otherwise, or without an answer, the
        // code from NewHeader stays.
        if (Ask(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_TYPE, 0, reinterpret_cast<LPARAM>(&font)) == 1)
            m_header.m_TitleFontCode = PanelFontRequest::ReadFontType(font);
    }
    if (m_format.StoresPopupMode())
    {
        // A format with a popup mode has no separate one-shot flag, so a set flag becomes mode 1
        // before the mode is stored.
        if (request.PopupOneShotFlag() == 1)
        {
            request.PopupMode() = kOneShotMode;
            request.PopupOneShotFlag() = 0;
        }
        if (IsPopupMode(request.PopupMode()))
            m_header.m_PopupMode = static_cast<uint8_t>(request.PopupMode());
        m_header.m_Percentage = m_format.PercentageFromTextStart() ? LeadingPercentageOf(request.PercentageText())
                                                                   : PercentageOf(request.PercentageText());
    }
    if (m_format.StoresOneShotByte())
    {
        // The reverse step: mode 1 becomes mode 0 with the flag set, and the header's mode byte
        // then holds just 1 or 0.
        if (request.PopupMode() == kOneShotMode)
        {
            request.PopupMode() = 0;
            request.PopupOneShotFlag() = 1;
        }
        m_header.m_PopupMode = request.PopupOneShotFlag() == 1 ? 1 : 0;
    }
    // Must follow the conversions above, because OptionBits looks at the popup mode.
    m_header.m_PopupOptionBits = OptionBits();
    // An input order above the format's highest is left out and the header keeps its default.
    if (request.InputOrder() <= m_format.HighestInputOrder())
        m_header.m_InputOrder = static_cast<int16_t>(request.InputOrder());
    ComputeOffsets();
}

// Packs the request's option flags into one byte at the bit positions of the format's table. A
// flag stored at bit 3, for example, adds 8. Flags the format does not store add nothing.
uint8_t CPopupScreenArchiveDocument::OptionBits()
{
    ScreenFileRequest& request = *m_request;
    const uint8_t* optionBit = m_format.PopupFlagBits();
    uint8_t bits = 0;
    auto keep = [&](int flag)
    {
        if (optionBit[flag] != ScreenDocumentFormat::kUnstoredFlag && request.PopupOptionFlag(flag) == 1)
            bits |= static_cast<uint8_t>(1u << optionBit[flag]);
    };
    for (int flag = 0; flag < 4; ++flag)
        keep(flag);
    // Where the header keeps a popup mode, the fifth flag counts only where the mode leaves it a meaning.
    const uint32_t mode = request.PopupMode();
    // In a format with popup modes, mode 1 leaves the fifth flag out even if it is set.
    if (!m_format.StoresPopupMode() || mode == 0 || mode == 2)
        keep(4);
    return bits;
}

// Each offset is the one before it plus the size of the section between them, so the order here
// must match the one WriteDocument writes. The title and the records must be final before this
// runs.
void CPopupScreenArchiveDocument::ComputeOffsets()
{
    m_header.m_FigureOffset = m_format.HeadLength() + PaddedNameSize(m_title);
    // The 4 bytes are the 0xFFFFFFFF word that WriteDocument puts after the figures.
    m_header.m_PartOffset = m_header.m_FigureOffset + GetFigureSectionSize() + 4;
    m_header.m_ScriptOffset = m_header.m_PartOffset + GetPartSectionSize();
    m_header.m_ValueOffset = m_header.m_ScriptOffset + GetScriptNumbersSize();
    m_header.m_EntryOffset = m_header.m_ValueOffset + sizeof(ScreenValue);
    m_header.m_AddressOffset = m_header.m_EntryOffset + GetObjectEntriesSize() + 4;
}

// The lengths written here must add up to the offsets in the header, since ReadDocument locates
// the sections by them.
void CPopupScreenArchiveDocument::WriteDocument(CArchive& ar)
{
    ar.Write(&m_header, m_format.HeadLength());
    WritePaddedName(ar, m_title);
    WriteFigureRecords(ar);
    ar << uint32_t(0xFFFFFFFF);
    WritePartSections(ar);
    WriteUsedAddresses(ar);
    ar << uint32_t(0);
}

BOOL CPopupScreenArchiveDocument::ReadDocument(CArchive& ar)
{
    // Fields beyond the format's head length are not read and keep these defaults.
    m_header = PopupScreenHeader();
    ar.ReadExact(&m_header, m_format.HeadLength());
    const ScreenHeader& h = m_header;
    if (m_format.StoresScriptList())
    {
        if (h.m_KindMark != ScreenHeader::kPopupScreenMark)
            ThrowDamaged();
        // Offsets out of order are refused before any section is read by them.
        ExpectOrderedOffsets({m_format.HeadLength(), h.m_FigureOffset, h.m_PartOffset, PlacedOffsetOrParts(h.m_ScriptOffset, h.m_PartOffset),
                              PlacedOffsetOrParts(h.m_ValueOffset, h.m_PartOffset), h.m_EntryOffset, h.m_AddressOffset});
    }
    else
        ExpectOrderedOffsets({m_format.HeadLength(), h.m_FigureOffset, h.m_PartOffset, h.m_EntryOffset,
                              h.m_AddressOffset});
    ReadPaddedName(ar, m_title, h.m_FigureOffset);
    if (!ReadTaggedBlocks(h.m_FigureOffset, ar))
        return FALSE;
    ReadSeparator(ar, 0xFFFFFFFF);
    ReadPartSections(ar, h.m_PartOffset, h.m_ScriptOffset, h.m_ValueOffset, h.m_EntryOffset,
                     h.m_AddressOffset);
    if (!ReadUsedAddresses(h.m_AddressOffset, ar))
        return FALSE;
    ReadClosingWord(ar);
    return TRUE;
}

// Copies the header that was read into the request. Values the format does not store, or that are
// out of range, leave the request's own value in place.
void CPopupScreenArchiveDocument::ApplyToRequest()
{
    ScreenFileRequest& request = *m_request;
    const PopupScreenHeader& h = m_header;
    request.m_ScreenKind = 1;
    request.ScreenName() = m_title;
    request.m_BackgroundColor = CodeToColour(h.m_ColourCode);
    request.m_ScreenNumber = h.m_ScreenNumber;
    request.m_Width = h.m_Width;
    request.m_Height = h.m_Height;
    request.ScreenOptionByte() = h.m_OptionByte;
    const uint8_t* optionBit = m_format.PopupFlagBits();
    for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
        if (optionBit[flag] != ScreenDocumentFormat::kUnstoredFlag)
            request.PopupOptionFlag(flag) = (h.m_PopupOptionBits >> optionBit[flag]) & 1u;
    // The mode byte is read as a one-shot mark or as a popup mode, depending on the format, just
    // as FillHeader wrote it.
    if (m_format.StoresOneShotByte())
        request.PopupOneShotFlag() = h.m_PopupMode == 1 ? 1 : 0;
    if (m_format.StoresPopupMode())
    {
        request.PercentageText().Format("%d%%", h.m_Percentage);
        if (IsPopupMode(h.m_PopupMode))
            request.PopupMode() = h.m_PopupMode;
    }
    // The cast makes a negative stored order large, -1 becoming 65535, so that it is compared as
    // an unsigned number.
    if (static_cast<uint16_t>(h.m_InputOrder) <= m_format.HighestInputOrder())
        request.InputOrder() = static_cast<uint32_t>(h.m_InputOrder);
    request.TitleFromTextFlag() = h.m_TitleFromMessage == 1 ? 1 : 0;
    request.TitleTextNumber() = static_cast<uint32_t>(static_cast<int32_t>(h.m_TitleMessage));
    // The message number decides here, not the title flag: with a number the font comes from that
    // message, or is 0 if it is not found. Without one, the stored font type is turned back into a
    // font number.
    if (h.m_TitleMessage != 0)
    {
        TextFontRecord message;
        request.ScreenFont() =
            Ask(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(h.m_TitleMessage),
                reinterpret_cast<LPARAM>(&message)) == 1
                ? static_cast<uint32_t>(message.m_FontNumber)
                : 0;
    }
    else
    {
        int32_t font = 0;
        Ask(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, h.m_TitleFontCode,
            reinterpret_cast<LPARAM>(&font));
        request.ScreenFont() = static_cast<uint32_t>(font);
    }
}
