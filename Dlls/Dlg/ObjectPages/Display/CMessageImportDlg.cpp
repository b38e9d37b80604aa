#include "CMessageImportDlg.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "CFileDialog.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessageImportReader.h"
#include "SlotTable.h"

namespace
{
constexpr DWORD kMessageImportHelp = 204571;

struct ImportColumn
{
    int header;
    int width;
};
const ImportColumn kColumns[] = {{TXT_UI_TB_COLUMN_NUMBER, 60},       {TXT_UI_TB_COLUMN_FONT, 80},
                                 {TXT_UI_COLUMN_MESSAGE, 60},     {TXT_UI_MLAMP_COLUMN_COLOUR_3, 60},
                                 {TXT_UI_MLAMP_COLUMN_FONT, 60},      {TXT_UI_MLAMP_FONT_SCRIPT, 60},
                                 {TXT_UI_PICBROWSER_COLUMN_SIZE, 60}, {TXT_UI_MLAMP_FONT_STYLE, 60}};
constexpr int kTextColumn = 2;
// The nine code-page names in index order.
constexpr int kCodePageTexts[] = {TXT_UI_FONT_KIND_1, TXT_UI_FONT_KIND_2, TXT_UI_FONT_KIND_3,
                                  TXT_UI_FONT_KIND_4, TXT_UI_FONT_KIND_5, TXT_UI_FONT_KIND_6,
                                  TXT_UI_FONT_KIND_7, TXT_UI_FONT_KIND_8, TXT_UI_FONT_KIND_UNKNOWN};
// Windows 95, 98 and Me have no UTF-16 file type.
bool OffersUnicode()
{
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
    int32_t rowHeight = 0;
    if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_LIST_ROW_HEIGHT, 0, reinterpret_cast<LPARAM>(&rowHeight)) != 0 &&
        rowHeight > 0)
        m_grid.m_rowHeight = rowHeight;
    m_grid.SetDrawMode(2);
    return TRUE;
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
    const bool unicodeEntry = unicode && filterIndex == 5;
    SetDlgItemText(IDC_IMPORT_PATH, m_filePath);
    if (unicodeEntry)
    {
        unsigned char mark[2] = {0, 0};
        std::ifstream probe(static_cast<LPCSTR>(m_filePath), std::ios::binary);
        probe.read(reinterpret_cast<char*>(mark), 2);
        if (probe.gcount() == 2 && mark[0] == 0xFF && mark[1] == 0xFE)
        {
            AfxShowMessageBox(m_hWnd, "Cannot open file : " + m_filePath, nullptr, MB_OK, 0);
            return;
        }
    }
    ReadFile(m_filePath, unicodeEntry ? ',' : SeparatorOfFilter(filterIndex));
}

void CMessageImportDlg::ReadFile(const CString& path, char separator)
{
    std::ifstream file(static_cast<LPCSTR>(path), std::ios::binary);
    if (!file)
    {
        AfxShowMessageBox(m_hWnd, "Cannot open file : " + path, nullptr, MB_OK, 0);
        return;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<CString> codePages;
    for (int number : kCodePageTexts)
        codePages.push_back(UiText(number));
    const MessageImportReader::Result result = MessageImportReader(separator, codePages).Read(text);
    for (const MessageImportRow& row : result.rows)
    {
        const int item = m_grid.InsertItem(m_grid.GetItemCount(), row.m_Texts[0]);
        for (int column = 1; column < MessageImportRow::kColumnCount; ++column)
            m_grid.SetItemText(item, column, row.m_Texts[static_cast<size_t>(column)]);
        m_grid.SetRowRecordText(item, row.m_Texts[kTextColumn]);
    }
    if (result.formatError)
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_IMPORT_FORMAT_ERROR), nullptr, MB_OK | MB_ICONSTOP, 0);
}

void CMessageImportDlg::OnOK()
{
    if (m_rows != nullptr)
        for (int item = m_grid.GetNextItem(-1, LVNI_SELECTED); item >= 0;
             item = m_grid.GetNextItem(item, LVNI_SELECTED))
        {
            MessageImportRow row;
            for (int column = 0; column < MessageImportRow::kColumnCount; ++column)
                row.m_Texts[static_cast<size_t>(column)] = m_grid.GetItemText(item, column);
            row.m_Texts[kTextColumn] = m_grid.GetRowRecordText(item);
            m_rows->Add(row);
        }
    EndDialog(IDOK);
}
