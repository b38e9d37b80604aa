/*
 * Passes report rows to the current device through PrintContext and gathers the texts that go in
 * them. Codes become text numbers by a CodeTextTable and then texts by the string resource
 * component; names, addresses and fonts are asked of their owners. Such a request typically hands
 * SendToSlot the address of a local variable and reads it after the call, so its starting value is
 * what remains if nobody answers. The row groups at the end combine both halves and ignore the
 * results of the row operations.
 */
#include "CReportWriter.h"

#include <cstring>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontInfo.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "MessageParam.h"
#include "PrintContext.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Values/TextItemRecord.h"
#include "ReportCodeTables.h"
#include "CodeTextTable.h"
#include "SlotTable.h"

namespace
{
// Type code that makes PrintOperationConditionRows add the data type row for condition kinds 1, 2,
// 4 and 5 too.
constexpr int32_t kBarGraphTypeCode = 516;
constexpr int kNoAddressText = 3167;

PrintContext& Context()
{
    return PrintContext::Instance();
}
} // namespace

CReportWriter::~CReportWriter() = default;

// --- row operations ------------------------------------------------------------------------------------

int CReportWriter::PrintTextLine(const CString& text, int indent)
{
    // The context's result goes back unchanged, here and in the other row operations.
    return Context().PrintTextLine(text, indent);
}

int CReportWriter::PrintTextIdLine(int textId, int indent)
{
    return Context().PrintTextIdLine(textId, indent);
}

int CReportWriter::PrintLabelValue(const CString& label, const CString& value, int column)
{
    return Context().PrintLabelValue(label, value, column);
}

int CReportWriter::PrintTextIdValue(int textId, const CString& value, int column)
{
    return Context().PrintTextIdValue(textId, value, column);
}

int CReportWriter::PrintTextIdValueInFace(int textId, const CString& value, const CString& faceName,
                                          int column, int charset)
{
    return Context().PrintTextIdValueInFace(textId, value, faceName, column, charset);
}

int CReportWriter::PrintTextIdValueInFont(int textId, const CString& value, LOGFONTA font, int column)
{
    return Context().PrintTextIdValueInFont(textId, value, font, column);
}

int CReportWriter::DrawBitmap(HBITMAP bitmap, CDC* source, const SIZE* bitmapSize, const SIZE* drawSize,
                              int alignment)
{
    return Context().DrawBitmap(bitmap, source, bitmapSize, drawSize, alignment);
}

int CReportWriter::DrawPicture(HBITMAP bitmap, float zoom, int alignment)
{
    return Context().DrawPicture(bitmap, zoom, alignment);
}

int CReportWriter::DrawRule(int kind)
{
    return Context().DrawRule(kind);
}

int CReportWriter::BeginTable()
{
    return Context().BeginTable();
}

int CReportWriter::EndTable()
{
    return Context().EndTable();
}

int CReportWriter::GetFontHeight()
{
    return Context().GetFontHeight();
}

int CReportWriter::NewLines(int count)
{
    return Context().NewLines(count);
}

int CReportWriter::NewPage()
{
    return Context().NewPage();
}

// --- code texts ----------------------------------------------------------------------------------------

void CReportWriter::LookUp(const CodeTextTable& table, int32_t code, CString& text)
{
    // Row groups reuse one string for several lookups; emptied first, it cannot carry the previous
    // row's text into this one when no text arrives.
    text.Empty();
    // The text number goes in the first parameter and the string to fill in the second. A negative
    // number is sent as it is; TextOfCode is the way that stops it.
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_PRINT_TEXT, static_cast<WPARAM>(table.TextIdOf(code)),
               Ptr(text));
}

void CReportWriter::GetTextAttributeText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kTextAttribute, code, text);
}

void CReportWriter::GetValueWeightText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kValueWeight, code, text);
}

void CReportWriter::GetScaleText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kScale, code, text);
}

void CReportWriter::GetCode7416Text(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kCode7416, code, text);
}

void CReportWriter::GetCode7422Text(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kCode7422, code, text);
}

void CReportWriter::GetPatternText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kPattern, code, text);
}

void CReportWriter::GetDataKindText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kDataKind, code, text);
}

void CReportWriter::GetSwitchText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kSwitch, code, text);
}

void CReportWriter::Code3232Text(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kCode3232, code, text);
}

void CReportWriter::KeypadKindText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kKeypadKind, code, text);
}

void CReportWriter::ScreenTypeText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kScreenType, code, text);
}

void CReportWriter::FrameStyleText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kFrameStyle, code, text);
}

void CReportWriter::ConditionKindText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kConditionKind, code, text);
}

void CReportWriter::DataFormatText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kDataFormat, code, text);
}

void CReportWriter::ScreenOperationText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kScreenOperation, code, text);
}

void CReportWriter::DesignKindText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kDesignKind, code, text);
}

void CReportWriter::OperationKindText(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kOperationKind, code, text);
}

void CReportWriter::Code6604Text(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kCode6604, code, text);
}

void CReportWriter::Code3198Text(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kCode3198, code, text);
}

void CReportWriter::Code7421Text(int32_t code, CString& text)
{
    LookUp(ReportCodeTables::kCode7421, code, text);
}

CString CReportWriter::CharsetText(int32_t charset)
{
    CString text;
    LookUp(ReportCodeTables::kCharset, charset, text);
    return text;
}

// --- values of other components ------------------------------------------------------------------------

CString CReportWriter::PrintText(int textId)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_PRINT_TEXT, static_cast<WPARAM>(textId), Ptr(text));
    return text;
}

CString CReportWriter::YesNoText(uint32_t flag)
{
    return PrintText(flag == 1 ? TEXT_YES : TEXT_NO);
}

// The parts' colour words hold colour values, as their pages' colour buttons set them: the row names
// the colour as the button does, by the project database's entry for that value.
CString CReportWriter::ColourName(uint32_t colour)
{
    TextItemRecord entry;
    // Answer 0 drops whatever the entry holds, so a colour without a name gives an empty value.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_COLOUR_NAME, static_cast<WPARAM>(colour), Ptr(entry)) == 0)
        return CString();
    return entry.m_Text;
}

// Callers need the return value to tell a missing address from a text, for instance to print text
// 3167 in its place.
bool CReportWriter::AddressText(uint32_t handle, CString& text)
{
    text.Empty();
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, static_cast<WPARAM>(handle), Ptr(text)) != 0)
        return true;
    // Discards any text written before a failed answer.
    text.Empty();
    return false;
}

// For rows where a missing address may simply stay blank; the true or false of the other overload
// is dropped.
CString CReportWriter::AddressText(uint32_t handle)
{
    CString text;
    AddressText(handle, text);
    return text;
}

bool CReportWriter::IsSecurityActive()
{
    // Starts at 0, so with no answer security counts as off and PrintSecurityRow prints nothing.
    int32_t active = 0;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, Ptr(active));
    return active != 0;
}

CString CReportWriter::SecurityName(uint32_t securityNumber)
{
    CString name;
    SendToSlot(SLOT_USER_MANAGER, WM_UM_GET_LIST_TEXT, static_cast<WPARAM>(securityNumber), Ptr(name));
    return name.IsEmpty() ? CString("None") : name;
}

CString CReportWriter::DesignTitle(PartsRecord& record)
{
    CString title;
    // The record itself goes by address in the first parameter, unlike DesignName, which sends a
    // plain number.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_TITLE, reinterpret_cast<WPARAM>(&record), Ptr(title));
    return title;
}

CString CReportWriter::DesignName(uint32_t designNumber)
{
    CString name;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_NAME, static_cast<WPARAM>(designNumber), Ptr(name));
    return name;
}

CString CReportWriter::PictureName(uint32_t pictureNumber)
{
    CString name;
    // This request takes the address of the number, not the number, so a signed local copy has to
    // exist for the length of the call.
    int32_t number = static_cast<int32_t>(pictureNumber);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_NAME, reinterpret_cast<WPARAM>(&number), Ptr(name));
    return name;
}

bool CReportWriter::DesignHasColours(PartsRecord& record)
{
    // An unanswered request leaves 0, and PrintDesignColourBlock then prints the colours it was
    // given.
    int32_t hasColours = 0;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_HAS_FLANGE, reinterpret_cast<WPARAM>(&record), Ptr(hasColours));
    return hasColours != 0;
}

CString CReportWriter::FormatNumber(int32_t value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

CString CReportWriter::FaceName(const LOGFONTA& font)
{
    // A name that fills all 32 bytes has no ending zero; the bounded length stops at the field's
    // end, while "Arial" gives 5.
    return CString(font.lfFaceName, static_cast<int>(strnlen(font.lfFaceName, LF_FACESIZE)));
}

CString CReportWriter::TextOfCode(const CodeTextTable& table, int32_t code)
{
    // A negative number marks a code without a text; the test below avoids asking for it.
    const int textId = table.TextIdOf(code);
    return textId < 0 ? CString() : PrintText(textId);
}

CString CReportWriter::PanelFontName(uint32_t fontNumber, uint32_t kind)
{
    // The request must be a named variable because its address is sent; the name comes back in a
    // separate string.
    ScreenRecord request = PanelFontRequest::Make(kind, static_cast<int32_t>(fontNumber), 0);
    CString name;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_NAME, reinterpret_cast<WPARAM>(&request), Ptr(name));
    return name;
}

LOGFONTA CReportWriter::PanelFont(uint32_t fontNumber)
{
    ScreenRecord request =
        PanelFontRequest::Make(PanelFontRequest::kOwnTexts, static_cast<int32_t>(fontNumber), 0);
    // Here the request goes in the second parameter and serves both ways: ReadLogFont takes the
    // font out of the same record that carried the number.
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, Ptr(request));
    return PanelFontRequest::ReadLogFont(request);
}

CString CReportWriter::FontSizeText(uint32_t sizeNumber)
{
    PanelFontInfo font;
    // The size number goes in and both sizes come back in one structure, so it must be set before
    // the call. Sizes 8 and 16 print as 8, the separator and 16.
    font.m_SizeNumber = static_cast<int32_t>(sizeNumber);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_SIZE, 0, Ptr(font));
    return FormatNumber(font.m_FirstSize) + PrintText(TEXT_PAIR_SEPARATOR) + FormatNumber(font.m_SecondSize);
}

// --- row groups ----------------------------------------------------------------------------------------

void CReportWriter::PrintPositionRows(PartsRecord& record)
{
    const CRect rect = record.PartRect();
    CString position;
    position.Format("%d,%d", static_cast<int>(rect.left), static_cast<int>(rect.top));
    PrintTextIdValue(3195, position, 0);
    // The right and bottom edges belong to the part, hence the 1: left 10 and right 109 give width
    // 100.
    PrintTextIdValue(3196, FormatNumber(rect.right - rect.left + 1), 0);
    PrintTextIdValue(3197, FormatNumber(rect.bottom - rect.top + 1), 0);
}

// Prints the kind, then by kind a data type and a condition text or address, and last the comment.
// Kinds outside 1 to 7 get the kind and comment rows only.
void CReportWriter::PrintOperationConditionRows(PartsRecord& record)
{
    CString text;
    const uint32_t kind = record.ConditionKind();
    ConditionKindText(static_cast<int32_t>(kind), text);
    PrintTextIdValue(3050, text, 1);
    // The kind is unsigned, so a code stored as -1 becomes a huge number and fails the upper
    // bound.
    if (kind >= 1 && kind <= 7)
    {
        // Kinds 3 and 6 have a data type on any part. A bar graph adds it for 1, 2, 4 and 5, but
        // never for 7: kind 2 on type 516 prints row 3051, on another type it does not.
        const bool withValueKind =
            kind == 3 || kind == 6 || (kind != 7 && record.TypeCode() == kBarGraphTypeCode);
        if (withValueKind)
        {
            GetDataKindText(record.ConditionValueKind(), text);
            PrintTextIdValue(3051, text, 1);
        }
        FigureTextRecord condition;
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_CONDITION,
                   static_cast<WPARAM>(record.TriggerConditionNumber()), Ptr(condition));
        if (kind == 3 || kind == 6)
            PrintTextIdValue(3052, condition.m_FirstConditionText, 1);
        else if (kind == 7)
            PrintTextIdValue(187, condition.m_FirstConditionText, 1);
        else
        {
            CString address;
            // The size test must come first, as element 0 is read only in a non-empty list. The
            // second of its values is the address handle.
            const bool known =
                condition.m_FirstTexts.GetSize() > 0 &&
                AddressText(static_cast<uint32_t>(condition.m_FirstTexts[0].m_Values[1]), address);
            PrintTextIdValue(89, known ? address : PrintText(kNoAddressText), 1);
        }
    }
    // Outside the kind test, so the comment row appears for every kind, also when the comment is
    // empty.
    PrintTextIdValue(3065, record.ConditionComment(), 1);
}

// --- common property rows ------------------------------------------------------------------------------

void CReportWriter::PrintDesignRow(PartsRecord& record)
{
    PrintTextIdLine(3009, 0);
    PrintTextIdValue(3010, DesignTitle(record), 0);
}

void CReportWriter::PrintColourRow(int textId, uint32_t colour, int column)
{
    PrintTextIdValue(textId, ColourName(colour), column);
}

void CReportWriter::PrintOptionalColourRow(uint32_t flag, uint32_t colour, int column)
{
    if (flag == 1)
        PrintColourRow(6817, colour, column);
    else if (flag == 0)
        PrintTextIdValue(6817, PrintText(TEXT_NOT_SET), column);
}

void CReportWriter::PrintDesignColourBlock(PartsRecord& record, uint32_t foreground, uint32_t background,
                                           uint32_t pattern)
{
    // The heading is skipped together with the rows, so no empty block is left.
    if (DesignHasColours(record))
        return;
    PrintTextIdLine(3101, 0);
    PrintFillRows(foreground, background, pattern);
}

void CReportWriter::PrintFrameBlock(uint32_t foreground, uint32_t background, uint32_t pattern)
{
    PrintTextIdLine(6818, 0);
    PrintFillRows(foreground, background, pattern);
}

// Shared by the design colour and frame blocks, which print their heading first; column 1 sets
// these rows apart from the heading at 0.
void CReportWriter::PrintFillRows(uint32_t foreground, uint32_t background, uint32_t pattern)
{
    PrintColourRow(3015, foreground, 1);
    PrintColourRow(3016, background, 1);
    CString text;
    GetPatternText(static_cast<int32_t>(pattern), text);
    PrintTextIdValue(3017, text, 1);
}

void CReportWriter::PrintTextBlock(PartsRecord& record)
{
    PrintTextIdLine(3104, 0);
    CString text;
    // The attribute code is looked up in the value weight table, not in the text attribute table.
    GetValueWeightText(static_cast<int32_t>(record.TextAttribute()), text);
    PrintTextIdValue(3028, text, 0);
    PrintScaleRow(record);
}

void CReportWriter::PrintScaleRow(PartsRecord& record)
{
    CString width;
    CString height;
    GetScaleText(static_cast<int32_t>(record.WidthScale()), width);
    GetScaleText(static_cast<int32_t>(record.HeightScale()), height);
    // Both scales are codes turned into texts, joined with the same separator as font sizes, width
    // first.
    PrintTextIdValue(3031, width + PrintText(TEXT_PAIR_SEPARATOR) + height, 0);
}

void CReportWriter::PrintSecurityRow(uint32_t securityNumber, int textId)
{
    if (IsSecurityActive())
        PrintTextIdValue(textId, SecurityName(securityNumber), 1);
}

void CReportWriter::PrintCommentRow(PartsRecord& record)
{
    PrintTextIdValue(3243, record.m_Comment, 0);
}
