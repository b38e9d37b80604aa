/*
 * Fills a grid with messages from a text file and hands the selected rows to the caller's row
 * list. OnButtonListFile picks the path: a UTF-16 file first goes through an external converter,
 * which leaves a multi-byte file in the project folder, while other files are read directly. Both
 * paths end in ReadFile, which parses the text and gives each message cell a font. The panel fonts
 * and code-page names loaded in OnInitDialog are shared by the parser, the font choice and the
 * converter's input, so they must be in place before an import.
 */
#include "ObjectPages/Display/CMessageImportDlg.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "CFileDialog.h"
#include "CTableConverter.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessageFontTexts.h"
#include "ObjectPages/Display/MessageImportReader.h"
#include "Records/Fonts/CFontEntryList.h"
#include "SlotTable.h"
#include "WholeFileWriter.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr DWORD kMessageImportHelp = 204571;

// The header is a text number for UiText, the width is the column's starting width.
struct ImportColumn
{
    int header;
    int width;
};
// The order is that of MessageImportRow's texts: ReadFile and OnOK use one index for both the grid
// column and m_Texts.
const ImportColumn kColumns[] = {{TXT_UI_TB_COLUMN_NUMBER, 60},       {TXT_UI_TB_COLUMN_FONT, 80},
                                 {TXT_UI_COLUMN_MESSAGE, 60},     {TXT_UI_MLAMP_COLUMN_COLOUR_3, 60},
                                 {TXT_UI_MLAMP_COLUMN_FONT, 60},      {TXT_UI_MLAMP_FONT_SCRIPT, 60},
                                 {TXT_UI_PICBROWSER_COLUMN_SIZE, 60}, {TXT_UI_MLAMP_FONT_STYLE, 60}};
// The message column, whose text is also kept as the row's record text and read back from there in
// OnOK.
constexpr int kTextColumn = 2;
constexpr int kUnknownCodePage = MessageImportReader::kCodePageCount;
// The extended layout's unknown code page takes this font without a search.
constexpr int kUnknownCodePageFont = 8;
// Both files exist in the project folder just for a conversion: the first is written for the
// converter, the second is its result.
const char kCodePageFileName[] = "CodePageInfo.txt";
const char kConvertedFileName[] = "MBCSData.txt";
// The nine code-page names in index order.
constexpr int kCodePageTexts[] = {TXT_UI_FONT_KIND_1, TXT_UI_FONT_KIND_2, TXT_UI_FONT_KIND_3,
                                  TXT_UI_FONT_KIND_4, TXT_UI_FONT_KIND_5, TXT_UI_FONT_KIND_6,
                                  TXT_UI_FONT_KIND_7, TXT_UI_FONT_KIND_8, TXT_UI_FONT_KIND_UNKNOWN};
// Windows 95, 98 and Me have no UTF-16 file type.
bool OffersUnicode()
{
    // Should the hub leave the value untouched, 0 counts as a system that offers Unicode.
    int32_t version = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    return version != 2 && version != 3 && version != 4;
}
} // namespace

BEGIN_MESSAGE_MAP(CMessageImportDlg, CBaseDlg)
ON_COMMAND(IDC_IMPORT_FILE, OnButtonListFile)
END_MESSAGE_MAP()

CMessageImportDlg::CMessageImportDlg(MessageImportRows* rows, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_MESSAGE_IMPORT, pParentWnd), m_rows(rows)
{
}

CMessageImportDlg::CMessageImportDlg(CWnd* pParentWnd) : CBaseDlg(IDD_SEVA_MESSAGE_IMPORT, pParentWnd) {}

// Filter indexes start at 1 in the order OnButtonListFile builds them: 2 and 4 are the semicolon
// entries for csv and txt. Any other index, such as 5 for all files where Unicode is not offered,
// gives a comma.
char CMessageImportDlg::SeparatorOfFilter(int filterIndex)
{
    return filterIndex == 2 || filterIndex == 4 ? ';' : ',';
}

BOOL CMessageImportDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kMessageImportHelp);
    m_grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_IMPORT_GRID));
    m_grid.PreSubclassWindow();
    for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column)
        m_grid.InsertColumn(column, UiText(kColumns[column].header), LVCFMT_LEFT, kColumns[column].width);
    m_grid.AddRecordColumn(kTextColumn);
    m_grid.SetRowHeight(CListGridCtrl::WorkspaceRowHeight());
    m_grid.SetDrawMode(2);
    CFontEntryList fonts;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&fonts));
    for (int i = 0; i < fonts.GetSize(); ++i)
    {
        const FontEntry& font = *fonts.GetAt(i);
        // A font's position in this list is what ReadFile passes on as the font number; CellFont
        // turns it into the font manager's number.
        m_panelFonts.push_back({font.m_FontNumber, font.m_FontValue, font.m_FontNumber});
    }
    for (int number : kCodePageTexts)
        m_codePageNames.push_back(UiText(number));
    return TRUE;
}

// Accepts the little-endian byte order mark FF FE, or a non-zero byte followed by zero, as Latin
// text has without a mark. A file starting with "1," begins 31 00 in UTF-16 and passes, but 31 2C
// in a single-byte code page and does not. A file that cannot be opened or is shorter than two
// bytes gives false.
bool CMessageImportDlg::IsUtf16File(const CString& path)
{
    unsigned char start[2] = {0, 0};
    std::ifstream probe(static_cast<LPCSTR>(path), std::ios::binary);
    probe.read(reinterpret_cast<char*>(start), 2);
    if (probe.gcount() != 2)
        return false;
    return (start[0] == 0xFF && start[1] == 0xFE) || (start[0] != 0 && start[1] == 0);
}

CString CMessageImportDlg::CodePageName(int index) const
{
    // The separator plays no part in a name lookup; going through the reader keeps the names the
    // same as those used in parsing.
    return MessageImportReader(',', m_codePageNames).CodePageName(index);
}

// Writes one "name=code page" line per usable panel font, so a font with Windows code page 1252
// ends in "=1252". False means the file could not be written, and the import stops there.
bool CMessageImportDlg::WriteCodePageInfo() const
{
    CString text;
    for (const PanelFont& font : m_panelFonts)
    {
        // An index outside 1..9 names no code page: the converter would have no name to look it up by.
        const CString name = CodePageName(font.codePageIndex);
        if (!name.IsEmpty())
            text.AppendFormat("%s=%d\r\n", static_cast<LPCSTR>(name), static_cast<int>(font.windowsCodePage));
    }
    return WholeFileWriter::Write(m_codePageFile, static_cast<LPCSTR>(text), static_cast<uint32_t>(text.GetLength()));
}

void CMessageImportDlg::ImportUtf16()
{
    CString folder;
    SendToProjectManager(WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    if (folder.IsEmpty())
        return;
    // A trailing backslash is cut off so that the paths joined below do not get two; "C:\Work\"
    // becomes "C:\Work".
    m_projectFolder = folder.Right(1) == "\\" ? folder.Left(folder.GetLength() - 1) : folder;
    m_codePageFile = m_projectFolder + "\\" + kCodePageFileName;
    if (!WriteCodePageInfo())
        return;
    const CTableConverter converter;
    // The code-page file has served its purpose once Launch returns and is deleted whatever the
    // outcome.
    const CTableConverter::Outcome outcome =
        converter.Launch(converter.MessageImportCommandLine(m_hWnd, m_filePath, m_projectFolder));
    ::DeleteFileA(m_codePageFile);
    const CString converted = m_projectFolder + "\\" + kConvertedFileName;
    if (outcome == CTableConverter::Outcome::NOT_STARTED)
        return;
    // After a timeout the result may be incomplete, so it is removed and not read.
    if (outcome == CTableConverter::Outcome::TIMED_OUT)
    {
        ::DeleteFileA(converted);
        AfxShowMessageBox(m_hWnd, "Cannot open file : " + converted, nullptr, MB_OK, 0);
        return;
    }
    // The converted file is read with a comma whatever filter was chosen. It is deleted only after
    // it could be opened; otherwise ReadFile has already shown the message.
    if (ReadFile(converted, ','))
        ::DeleteFileA(converted);
}

LOGFONTA CMessageImportDlg::CellFont(int fontNumber, const MessageImportRow& row, bool extended) const
{
    LOGFONTA font;
    MessageFontTexts::ResetLogFont(font);
    // A number inside the list is a position, one outside it goes to the font manager as it is.
    // With five panel fonts, 2 gives the manager number of the third font, while 8, the unknown
    // code page's font, is sent as 8.
    const int managerNumber = fontNumber >= 0 && fontNumber < static_cast<int>(m_panelFonts.size())
                                  ? m_panelFonts[static_cast<size_t>(fontNumber)].managerNumber
                                  : fontNumber;
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, managerNumber, 0);
    // A reply of 0 keeps the reset font, so the cell still gets a defined one.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, reinterpret_cast<LPARAM>(&request)) != 0)
        font = PanelFontRequest::ReadLogFont(request);
    LOGFONTA reset;
    MessageFontTexts::ResetLogFont(reset);
    // These fields come from the reset font even when the manager answered, so its own precision,
    // quality, pitch and weight do not reach the cell.
    font.lfOutPrecision = reset.lfOutPrecision;
    font.lfClipPrecision = reset.lfClipPrecision;
    font.lfQuality = reset.lfQuality;
    font.lfPitchAndFamily = reset.lfPitchAndFamily;
    font.lfWeight = 0;
    // In the extended layout a row with a Windows code page brings its own character set, face and
    // height; other rows keep the panel font's. A height text that is no number gives 0, which GDI
    // takes as the default height.
    if (extended && MessageImportReader::IsWindowsCodePage(row.m_Texts[MessageImportReader::CODE_PAGE]))
    {
        font.lfCharSet = MessageFontTexts::CharSetFromText(row.m_Texts[MessageImportReader::CHARSET_NAME]);
        MessageImportReader::CopyFaceName(font, row.m_Texts[MessageImportReader::FACE_NAME]);
        font.lfHeight = std::atoi(row.m_Texts[MessageImportReader::FONT_HEIGHT]);
    }
    return font;
}

void CMessageImportDlg::OnButtonListFile()
{
    m_grid.DeleteAllItems();
    m_grid.DeleteRowRecords();
    CString filter = UiText(TXT_UI_TEXT_TABLE_COMMA_TYPE) + "|*.csv|" +
                     UiText(TXT_UI_TEXT_TABLE_SEMICOLON_TYPE) + "|*.csv|" +
                     UiText(TXT_UI_TB_FILTER_TEXT_COMMA) + "|*.txt|" +
                     UiText(TXT_UI_TB_FILTER_TEXT_SEMICOLON) + "|*.txt|";
    const bool unicode = OffersUnicode();
    if (unicode)
        filter += UiText(TXT_UI_TB_FILTER_UNICODE_TAB) + "|*.txt|";
    filter += UiText(TXT_UI_TB_FILTER_ALL) + "|*.*||";
    CFileDialog dialog(TRUE, "csv", nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY, filter,
                       nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    m_filePath = dialog.GetPathName();
    const int filterIndex = static_cast<int>(dialog.m_ofn.nFilterIndex);
    // Entry 5 is the Unicode one only where it was added; without it the same index means all
    // files.
    const bool unicodeEntry = unicode && filterIndex == 5;
    SetDlgItemText(IDC_IMPORT_PATH, m_filePath);
    // A file picked under the Unicode entry that does not look like UTF-16 is read directly, with
    // a comma as separator.
    if (unicodeEntry && IsUtf16File(m_filePath))
    {
        ImportUtf16();
        return;
    }
    ReadFile(m_filePath, unicodeEntry ? ',' : SeparatorOfFilter(filterIndex));
}

// Returns FALSE only when the file cannot be opened. A format error still gives TRUE, and the rows
// the reader returned stay listed.
BOOL CMessageImportDlg::ReadFile(const CString& path, char separator)
{
    std::string text;
    {
        // Binary mode hands line ends and multi-byte characters to the reader unchanged.
        std::ifstream file(static_cast<LPCSTR>(path), std::ios::binary);
        if (!file)
        {
            AfxShowMessageBox(m_hWnd, "Cannot open file : " + path, nullptr, MB_OK, 0);
            return FALSE;
        }
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    const MessageImportReader reader(separator, m_codePageNames);
    const MessageImportReader::Result result = reader.Read(text);
    int fontNumber = 0; // the previous row's, while a row's code page has no panel font
    for (const MessageImportRow& row : result.rows)
    {
        const int item = m_grid.InsertItem(m_grid.GetItemCount(), row.m_Texts[0]);
        for (int column = 1; column < MessageImportRow::kColumnCount; ++column)
            m_grid.SetItemText(item, column, row.m_Texts[static_cast<size_t>(column)]);
        // OnOK takes the message from this record text, not from the cell.
        m_grid.SetRowRecordText(item, row.m_Texts[kTextColumn]);
        const int codePage = reader.CodePageIndex(row.m_Texts[MessageImportReader::CODE_PAGE]);
        if (result.extended && codePage == kUnknownCodePage)
            fontNumber = kUnknownCodePageFont;
        else
            for (size_t position = 0; position < m_panelFonts.size(); ++position)
                if (m_panelFonts[position].codePageIndex == codePage)
                {
                    fontNumber = static_cast<int>(position);
                    break;
                }
        m_grid.SetCellFont(CellFont(fontNumber, row, result.extended), kTextColumn, item);
    }
    if (result.formatError)
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_IMPORT_FORMAT_ERROR), nullptr, MB_OK | MB_ICONSTOP, 0);
    return TRUE;
}

// An empty grid passes the test below and closes the dialog with IDOK, adding nothing.
void CMessageImportDlg::OnOK()
{
    // Listed rows of which none is chosen would import nothing without a word.
    if (m_grid.GetItemCount() > 0 && m_grid.GetNextItem(-1, LVNI_SELECTED) < 0)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_IMPORT_NO_ROW_CHOSEN), nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
        ::SetFocus(m_grid.GetSafeHwnd());
        return;
    }
    // Without a row list the dialog closes and copies nothing. Starting at -1 finds the first
    // selected row, and each further search starts behind the last hit, so rows are added in grid
    // order.
    if (m_rows != nullptr)
        for (int item = m_grid.GetNextItem(-1, LVNI_SELECTED); item >= 0;
             item = m_grid.GetNextItem(item, LVNI_SELECTED))
        {
            MessageImportRow row;
            for (int column = 0; column < MessageImportRow::kColumnCount; ++column)
                row.m_Texts[static_cast<size_t>(column)] = m_grid.GetItemText(item, column);
            // Replaces the cell text copied by the loop with the message kept by ReadFile.
            row.m_Texts[kTextColumn] = m_grid.GetRowRecordText(item);
            m_rows->Add(row);
        }
    EndDialog(IDOK);
}
