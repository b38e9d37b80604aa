/*
 * Writes the report into a document through the writer library. BeginDocument loads the library,
 * creates the document, takes scale and font from the settings, and writes the page header and
 * footer before it opens the body; EndDocument saves and frees. In between, the label and value
 * methods all end in WriteRow, which builds a two-cell row, while text lines, pictures and breaks
 * go to the writer directly. The document handle is the open state that the output methods test,
 * and m_topOfPage records whether anything has been written since the last page break.
 */
#include "CDocumentOutputDevice.h"

#include <cstring>

#include "CheckedFormat.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageParam.h"
#include "PictureScale.h"
#include "Records/Print/PrintSettings.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

using namespace DocumentWriter;

namespace
{
constexpr int kHeaderFormatText = 15001;
constexpr int kDefaultFontSize = 14;
const char kDefaultFace[] = "Times New Roman";
constexpr LONG kBoldWeight = 700;
constexpr int kDateLength = 300;
constexpr int kHeaderFormat = 0x122;
constexpr int kFooterFormat = 2;
constexpr int kCellFormat = 0x4400;
constexpr int kPictureCentred = 1;
constexpr int kPictureRight = 2;
constexpr int kRowFlags = 1024;
constexpr int kLabelEdge = 2880;
constexpr int kValueEdge = 5760;
constexpr COLORREF kCellBackground = 0xFFFFFF;
constexpr int kTableBorder = 20;
constexpr int kTwipsPerInch = 1440;
constexpr int kFontReserved = 1;
const char kFooterText[] = "Page No :  ";
const char kLineBreak[] = "\r\n";

CString Indented(const CString& text, int indent)
{
    // One tab is added for each indent level, so an indent of 2 puts two tabs before the text;
    // zero or a negative indent leaves it as it is.
    return indent > 0 ? CString('\t', indent) + text : text;
}
} // namespace

// The library name is only stored here; loading waits until BeginDocument, which reports a failure
// by returning 0.
CDocumentOutputDevice::CDocumentOutputDevice(const char* writerLibrary) : m_writerLibrary(writerLibrary) {}

CDocumentOutputDevice::~CDocumentOutputDevice()
{
    // EndDocument clears the handle, so a finished document is not freed a second time here.
    // m_writer is still alive at this point, because members are destroyed after the destructor
    // body.
    if (IsOpen())
        m_writer.Free(m_document);
}

// --- the document ------------------------------------------------------------------------------------

int CDocumentOutputDevice::BeginDocument(PrintSettings* settings)
{
    // Returns 0 when there are no settings, the library does not load or no document is created.
    // Otherwise the result is the project manager's answer, and the document stays open even if
    // that answer is not 1.
    if (settings == nullptr || !m_writer.Load(m_writerLibrary))
        return 0;
    m_documentPath = settings->m_DocumentPath;
    m_topOfPage = 1;
    // This must run before FetchProjectAnswerAndScale, which passes the printable width computed
    // here on to PictureScale.
    ReadScreenResolution();
    m_document = m_writer.Create();
    if (!IsOpen())
        return 0;
    const int answer = FetchProjectAnswerAndScale();
    // The font has to be known before the page header and footer are written, since both select
    // this face and size.
    TakeReportFont(settings->m_ReportFont);
    if (answer == 1)
        BuildHeader();
    m_writer.Prepare(m_document);
    WritePageHeader();
    WritePageFooter();
    m_writer.BeginBody(m_document);
    return answer;
}

int CDocumentOutputDevice::EndDocument()
{
    if (!IsOpen())
        return 0;
    // The document is freed whether or not the save succeeded. Clearing the handle then makes the
    // output methods return early, and a second EndDocument returns 0.
    const int saved = m_writer.Save(m_document, m_documentPath);
    m_writer.Free(m_document);
    m_document = nullptr;
    m_DocumentOpen = 0;
    return saved == 1 ? 1 : 0;
}

void CDocumentOutputDevice::ReadScreenResolution()
{
    HDC screen = GetDC(nullptr);
    m_resolutionX = GetDeviceCaps(screen, LOGPIXELSX);
    m_resolutionY = GetDeviceCaps(screen, LOGPIXELSY);
    // The two margins of 0.8 and 1.2 inch take two inches of pixels off the screen width. At 96
    // pixels per inch and a width of 1920 that is 1920 - 192 = 1728.
    m_PrintableWidth =
        GetDeviceCaps(screen, HORZRES) - static_cast<int>(m_resolutionX * 0.8 + m_resolutionX * 1.2);
    ReleaseDC(nullptr, screen);
}

// The panel size is preset to 0 so that a missing project database gives the printer's rule for a panel
// without a size rather than a division by whatever the stack held.
int CDocumentOutputDevice::FetchProjectAnswerAndScale()
{
    int32_t panel[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(panel));
    ProjectSettings project;
    const int answer =
        static_cast<int>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(project)));
    m_Scale = PictureScale(m_PrintableWidth, project.m_Orientation, panel);
    return answer;
}

void CDocumentOutputDevice::TakeReportFont(const LOGFONTA& font)
{
    m_fontSize = font.lfHeight != 0 ? font.lfHeight : kDefaultFontSize;
    // Bold is taken only from a weight of exactly 700; a weight of 600 or 900 sets no bold flag.
    m_styleFlags =
        (font.lfItalic != 0 ? RCG_STYLE_ITALIC : 0) | (font.lfWeight == kBoldWeight ? RCG_STYLE_BOLD : 0);
    char face[LF_FACESIZE + 1] = ""; // a face of all 32 bytes still ends
    memcpy(face, font.lfFaceName, LF_FACESIZE);
    // The copy fits: at most 32 characters and a terminator go into the 128 bytes of m_faceName.
    // An empty face falls back to the default one.
    strcpy(m_faceName, face[0] != 0 ? face : kDefaultFace);
}

void CDocumentOutputDevice::BuildHeader()
{
    CString projectName;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, Ptr(projectName));
    m_HeaderText = CheckedFormat::Format(PrintText(kHeaderFormatText), {projectName});
    // The buffer is zeroed and one byte longer than the length passed on, so the text is
    // terminated in any case.
    char date[kDateLength + 1] = "";
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, kDateLength);
    m_HeaderText += kLineBreak;
    m_HeaderText += date;
    m_HeaderText += kLineBreak;
    // This flag is set only when the project manager answered 1, so it is not the same as IsOpen,
    // which follows the document handle.
    m_DocumentOpen = 1;
}

void CDocumentOutputDevice::WritePageHeader()
{
    m_writer.BeginSection(m_document, RCG_SECTION_PAGE_HEADER);
    m_writer.ResetParagraph(m_document);
    // Header and footer are bold whatever the report font's style is; m_styleFlags applies to the
    // body only.
    m_writer.SelectFont(m_document, m_faceName, m_fontSize, RCG_STYLE_BOLD, kFontReserved);
    m_writer.FormatParagraph(m_document, kHeaderFormat);
    m_writer.AppendText(m_document, m_HeaderText);
    m_writer.ResetParagraph(m_document);
    m_writer.EndSection(m_document);
}

void CDocumentOutputDevice::WritePageFooter()
{
    m_writer.BeginSection(m_document, RCG_SECTION_PAGE_FOOTER);
    m_writer.ResetParagraph(m_document);
    m_writer.SelectFont(m_document, m_faceName, m_fontSize, RCG_STYLE_BOLD, kFontReserved);
    m_writer.FormatParagraph(m_document, kFooterFormat);
    m_writer.AppendText(m_document, kFooterText);
    // The number is a field placed after the fixed text, so the writer fills it in for each page
    // and the device keeps no page count.
    m_writer.InsertField(m_document, RCG_FIELD_PAGE_NUMBER);
    m_writer.AppendText(m_document, kLineBreak);
    m_writer.ResetParagraph(m_document);
    m_writer.EndSection(m_document);
}

void CDocumentOutputDevice::SelectDeviceFont(const char* faceName)
{
    m_writer.SelectFont(m_document, faceName, m_fontSize, m_styleFlags, kFontReserved);
}

// --- rows and lines ----------------------------------------------------------------------------------

void CDocumentOutputDevice::WriteRow(const CString& label, const CString& value, const CString& valueFace,
                                     int charset, int indent)
{
    if (!IsOpen())
        return;
    const CString indented = Indented(label, indent);
    m_topOfPage = 0;
    // Outside table mode the text is still laid out as a two-cell row, only with border width 0,
    // so labels and values keep the same columns.
    const int border = m_TableOpen == 1 ? kTableBorder : 0;
    m_writer.BeginRow(m_document, 0, 0, kRowFlags, 0, 0);
    // Both cells are defined before either is filled, and the two WriteCell calls below must match
    // them in number and order. The edges lie at 2880 and 5760 twips, which at 1440 twips per inch
    // makes each cell two inches wide.
    for (int edge : {kLabelEdge, kValueEdge})
        m_writer.DefineCell(m_document, edge, 0, 0, kCellBackground, border, border, border, border, 0);
    WriteCell(indented, m_faceName, CHARSET_UNSET);
    WriteCell(value, valueFace, charset);
    m_writer.EndRow(m_document);
}

void CDocumentOutputDevice::WriteCell(const CString& text, const char* faceName, int charset)
{
    m_writer.BeginCell(m_document);
    m_writer.BeginCellParagraph(m_document);
    // CHARSET_UNSET selects the face without naming a character set; any other value is handed to
    // the writer with the face. Size and style are the report's in both cases.
    if (charset == CHARSET_UNSET)
        SelectDeviceFont(faceName);
    else
        m_writer.SelectFontCharset(m_document, faceName, m_fontSize, m_styleFlags, kFontReserved, charset);
    m_writer.FormatParagraph(m_document, kCellFormat);
    m_writer.AppendText(m_document, text);
    m_writer.EndCell(m_document);
}

int CDocumentOutputDevice::PrintTextIdValueInFont(int textId, const CString& value, LOGFONTA font, int column)
{
    // Only the face of the given font is used; its height, weight and character set are ignored.
    // The extra byte terminates a face that fills all 32 bytes.
    char face[LF_FACESIZE + 1] = "";
    memcpy(face, font.lfFaceName, LF_FACESIZE);
    WriteRow(PrintText(textId), value, face, CHARSET_UNSET, column);
    return 0;
}

int CDocumentOutputDevice::PrintTextIdValueInFace(int textId, const CString& value, const CString& faceName,
                                                  int column, int charset)
{
    return PrintLabelValueInFace(PrintText(textId), value, faceName, column, charset);
}

int CDocumentOutputDevice::PrintLabelValueInFace(const CString& label, const CString& value,
                                                 const CString& faceName, int column, int charset)
{
    WriteRow(label, value, faceName, charset, column);
    return 0;
}

int CDocumentOutputDevice::PrintTextIdValue(int textId, const CString& value, int column)
{
    return PrintLabelValueInFace(PrintText(textId), value, m_faceName, column, CHARSET_UNSET);
}

int CDocumentOutputDevice::PrintLabelValue(const CString& label, const CString& value, int column)
{
    return PrintLabelValueInFace(label, value, CString(), column, CHARSET_UNSET);
}

int CDocumentOutputDevice::PrintTextIdLine(int textId, int indent)
{
    return PrintTextLine(PrintText(textId), indent);
}

int CDocumentOutputDevice::PrintTextLine(const CString& text, int indent)
{
    if (!IsOpen())
        return 0;
    // In table mode a line becomes a row with an empty value cell. The indent is applied here and
    // 0 is passed on, because WriteRow would otherwise add the tabs a second time.
    if (m_TableOpen == 1)
        return PrintLabelValueInFace(Indented(text, indent), CString(), m_faceName, 0, CHARSET_UNSET);
    m_topOfPage = 0;
    // The break goes before the text, so the line starts fresh but is left open at its end; the
    // next call of this kind closes it.
    m_writer.AppendText(m_document, kLineBreak);
    SelectDeviceFont(m_faceName);
    m_writer.AppendText(m_document, Indented(text, indent));
    return 0;
}

// --- pictures ----------------------------------------------------------------------------------------

// The writer copies the bitmap's pixels itself: the user's clipboard is neither emptied nor handed a
// bitmap the caller goes on to select and delete.
int CDocumentOutputDevice::DrawBitmap(HBITMAP bitmap, CDC*, const SIZE*, const SIZE* drawSize, int alignment)
{
    if (!IsOpen() || bitmap == nullptr || drawSize == nullptr)
        return 0;
    // The scaled size is still in pixels, with fractions cut off. A width of 200 at scale 0.5
    // becomes 100 pixels, and at 96 pixels per inch MulDiv below turns that into 100 * 1440 / 96 =
    // 1500 twips.
    const int width = static_cast<int>(static_cast<float>(drawSize->cx) * m_Scale);
    const int height = static_cast<int>(static_cast<float>(drawSize->cy) * m_Scale);
    m_writer.ResetParagraph(m_document);
    // Other alignments add no format of their own and keep what ResetParagraph left.
    if (alignment == ALIGN_CENTRE)
        m_writer.FormatParagraph(m_document, kPictureCentred);
    else if (alignment == ALIGN_RIGHT)
        m_writer.FormatParagraph(m_document, kPictureRight);
    m_writer.InsertPicture(m_document, RCG_PICTURE_BITMAP, bitmap,
                           MulDiv(width, kTwipsPerInch, m_resolutionX),
                           MulDiv(height, kTwipsPerInch, m_resolutionY));
    m_topOfPage = 0;
    NewLines(1);
    return 1;
}

int CDocumentOutputDevice::DrawRule(int)
{
    // Rules are not drawn in a document; the call is accepted and has no effect.
    return 0;
}

int CDocumentOutputDevice::BeginTable()
{
    // Nothing is written yet. The flag gives later rows their borders and turns text lines into
    // rows until EndTable clears it.
    m_TableOpen = 1;
    return 0;
}

int CDocumentOutputDevice::EndTable()
{
    m_TableOpen = 0;
    return 0;
}

// --- line and page breaks ----------------------------------------------------------------------------

int CDocumentOutputDevice::NewLines(int count)
{
    if (!IsOpen())
        return 0;
    CString breaks;
    for (int i = 0; i < count; ++i)
        breaks += kLineBreak;
    // Even a count of 0 marks the page as used, so a following NewPage does write a break.
    m_topOfPage = 0;
    m_writer.AppendText(m_document, breaks);
    return 0;
}

int CDocumentOutputDevice::NewPage()
{
    // At the top of a page the break is skipped and the nonzero state is returned, as if it had
    // succeeded. This test comes before the open check, so a device that has not written anything
    // answers 1 even without a document.
    if (m_topOfPage != 0)
        return m_topOfPage;
    if (!IsOpen())
        return 0;
    const int result = m_writer.Break(m_document, RCG_BREAK_PAGE);
    // Only a break the writer confirms with 1 counts as a new page; after any other result the
    // next NewPage tries again.
    if (result == 1)
        m_topOfPage = 1;
    return result;
}
