/*
 * Lets the user pick a printer or the RTF document entry, the copies, the font and the report's
 * sections, and stores them in the record. OnInitDialog fills the printer list and calls
 * OnPrinterChanged, which each later selection calls again; it sets m_previousText, the name by
 * which the printer is looked up, set up and saved. A section box acts at once on the OK button
 * and on the sheet's pages, while the switches reach the record in OnKillActive and OnApply.
 */
#include "Print/CPrnPrintPPage.h"

#include <winspool.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "CFileDialog.h"
#include "CFontDialog.h"
#include "Print/CPrintSettingPSheet.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaPrintPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "PrinterAccess.h"
#include "Records/Print/PrintSettings.h"
#include "Records/RecordListCopy.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CPrnPrintPPage, CPropertyPage)

namespace
{
using Steps = GeneralPageSteps;

constexpr DWORD kBufferSize = 4200;
constexpr DWORD kLocalPrinters = PRINTER_ENUM_LOCAL;
constexpr DWORD kEveryPrinter = 0x66;
constexpr LPCSTR kDocumentFilter = "Rich Text File (*.rtf)|*.rtf||";
constexpr LPCSTR kDocumentPattern = "*.rtf";
constexpr int kCopiesLength = 3;

// The section boxes in record order, and the section page each one adds (0 for none).
const int kSectionBoxes[PRINT_SECTION_COUNT] = {IDC_PRN_PROJECT_INFO, IDC_PRN_SCREENS,  IDC_PRN_ALL_SCREENS,
                                                IDC_PRN_DEVICES,      IDC_PRN_PICTURES, IDC_PRN_LIBRARY,
                                                IDC_PRN_MESSAGES,     IDC_PRN_SCRIPTS,  IDC_PRN_USER_COMM};
// Both tables are indexed by section, so a new section needs an entry at the same place in each.
// The values are the kinds that ShowSectionPage takes.
const int kSectionPages[PRINT_SECTION_COUNT] = {0, PRINT_PAGE_SCREENS, 0, 0, PRINT_PAGE_PICTURES, PRINT_PAGE_LIBRARY,
                                                0, 0, PRINT_PAGE_USER_COMMUNICATION};

const struct
{
    DWORD status;
    int text;
} kStatusTexts[] = {
    {PRINTER_STATUS_PAUSED, TXT_MSG_PRINTER_PAUSED},
    {PRINTER_STATUS_ERROR, TXT_MSG_PRINTER_ERROR},
    {PRINTER_STATUS_PENDING_DELETION, TXT_MSG_PRINTER_PENDING_DELETION},
    {PRINTER_STATUS_PAPER_JAM, TXT_MSG_PRINTER_PAPER_JAM},
    {PRINTER_STATUS_PAPER_OUT, TXT_MSG_PRINTER_PAPER_OUT},
    {PRINTER_STATUS_MANUAL_FEED, TXT_MSG_PRINTER_MANUAL_FEED},
    {PRINTER_STATUS_PAPER_PROBLEM, TXT_MSG_PRINTER_PAPER_PROBLEM},
    {PRINTER_STATUS_OFFLINE, TXT_MSG_PRINTER_OFFLINE},
    {PRINTER_STATUS_IO_ACTIVE, TXT_MSG_PRINTER_IO_ACTIVE},
    {PRINTER_STATUS_BUSY, TXT_MSG_PRINTER_BUSY},
    {PRINTER_STATUS_PRINTING, TXT_MSG_PRINTER_PRINTING},
    {PRINTER_STATUS_OUTPUT_BIN_FULL, TXT_MSG_PRINTER_OUTPUT_BIN_FULL},
    {PRINTER_STATUS_NOT_AVAILABLE, TXT_MSG_PRINTER_NOT_AVAILABLE},
    {PRINTER_STATUS_WAITING, TXT_MSG_PRINTER_WAITING},
    {PRINTER_STATUS_PROCESSING, TXT_MSG_PRINTER_PROCESSING},
    {PRINTER_STATUS_INITIALIZING, TXT_MSG_PRINTER_INITIALIZING},
    {PRINTER_STATUS_WARMING_UP, TXT_MSG_PRINTER_WARMING_UP},
    {PRINTER_STATUS_TONER_LOW, TXT_MSG_PRINTER_TONER_LOW},
    {PRINTER_STATUS_NO_TONER, TXT_MSG_PRINTER_NO_TONER},
    {PRINTER_STATUS_PAGE_PUNT, TXT_MSG_PRINTER_PAGE_PUNT},
    {PRINTER_STATUS_USER_INTERVENTION, TXT_MSG_PRINTER_USER_INTERVENTION},
    {PRINTER_STATUS_OUT_OF_MEMORY, TXT_MSG_PRINTER_OUT_OF_MEMORY},
    {PRINTER_STATUS_DOOR_OPEN, TXT_MSG_PRINTER_DOOR_OPEN},
};

// The folder comes without its closing backslash, which the callers add: "C:\out\a.rtf" gives
// "C:\out". A path without a backslash gives an empty text.
CString FolderOf(const CString& path)
{
    const int slash = path.ReverseFind('\\');
    return slash < 0 ? CString() : path.Left(slash);
}
} // namespace

CPrnPrintPPage::CPrnPrintPPage(PrintSettings* record) : CPropertyPage(IDD_SEVA_PRN_PRINT), m_record(record)
{
    // The screen list is requested into the record as soon as the page is built, before it has a
    // window.
    if (m_record != nullptr)
        SendToProjectManager(WM_PM_LIST_ALL_SCREENS, 0, reinterpret_cast<LPARAM>(&m_record->m_ScreenChoice));
}

// A status of 0 matches no row and gets the ready text.
int CPrnPrintPPage::StatusTextNumber(DWORD status)
{
    for (const auto& row : kStatusTexts)
        if (row.status == status)
            return row.text;
    return TXT_MSG_PRINTER_READY;
}

CPrintSettingPSheet* CPrnPrintPPage::Sheet() const
{
    CPropertySheet* sheet = GetSheet();
    // The class is tested before the cast; in another kind of sheet the answer is null, and
    // OnSection then leaves the pages alone.
    return sheet != nullptr && sheet->IsKindOf(RUNTIME_CLASS(CPrintSettingPSheet)) ? static_cast<CPrintSettingPSheet*>(sheet)
                                                                                    : nullptr;
}

void CPrnPrintPPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PRN_STATUS, m_status);
    DDX_Text(pDX, IDC_PRN_DRIVER, m_driver);
    DDX_Text(pDX, IDC_PRN_PORT, m_port);
    DDX_Text(pDX, IDC_PRN_COMMENT, m_comment);
    // The copies are exchanged as text, so no number check happens here; OnApply checks the range.
    DDX_Text(pDX, IDC_PRN_COPIES, m_copies);
}

// Both enumerations feed one table, a printer once; a failed enumeration lists nothing at all.
void CPrnPrintPPage::FillPrinterList()
{
    m_printers.clear();
    // The local printers come first, so a printer found by both passes keeps the data and the
    // place from the first.
    for (DWORD flags : {kLocalPrinters, kEveryPrinter})
    {
        std::vector<BYTE> buffer(kBufferSize);
        DWORD needed = 0, returned = 0;
        BOOL listed = AfxGetPrinterAccess().enumerate(flags, buffer.data(), kBufferSize, &needed, &returned);
        // If the first buffer is too small, the call reports the size it needs and is repeated
        // once with that: with 6000 bytes needed, the 4200 give way to 6000. Any other failure, or
        // a second one, ends in the message below.
        if (!listed && ::GetLastError() == ERROR_INSUFFICIENT_BUFFER && needed > 0)
        {
            buffer.assign(needed, 0);
            listed = AfxGetPrinterAccess().enumerate(flags, buffer.data(), needed, &needed, &returned);
        }
        if (!listed)
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_PRINTERS_NOT_LISTED), nullptr, MB_OK, 0);
            m_printers.clear();
            return;
        }
        // The texts of these entries lie in the buffer too, so they are copied into a Printer
        // before the buffer goes at the end of the pass.
        const auto* infos = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
        // The limit counts the printers of both passes together.
        for (DWORD i = 0; i < returned && m_printers.size() < static_cast<size_t>(kMostPrinters); ++i)
        {
            const PRINTER_INFO_2A& info = infos[i];
            // Nameless entries are skipped, as the name is the key for every later lookup.
            if (info.pPrinterName == nullptr || FindPrinter(info.pPrinterName) != nullptr)
                continue;
            Printer printer;
            printer.name = info.pPrinterName;
            printer.port = info.pPortName != nullptr ? info.pPortName : "";
            printer.driver = info.pDriverName != nullptr ? info.pDriverName : "";
            printer.comment = info.pComment != nullptr ? info.pComment : "";
            printer.attributes = info.Attributes;
            printer.priority = info.Priority;
            printer.defaultPriority = info.DefaultPriority;
            printer.startTime = info.StartTime;
            printer.untilTime = info.UntilTime;
            printer.status = info.Status;
            printer.jobs = info.cJobs;
            printer.pagesPerMinute = info.AveragePPM;
            m_printers.push_back(printer);
        }
    }
    // The document entry has to follow the printers, because IsDocumentEntry knows it by its
    // position. After a failed enumeration this point is not reached, and the box gets no entry
    // from here.
    for (const Printer& printer : m_printers)
        ::SendDlgItemMessageA(m_hWnd, IDC_PRN_PRINTER, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(printer.name)));
    ::SendDlgItemMessageA(m_hWnd, IDC_PRN_PRINTER, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(LPCSTR(UiText(TXT_UI_PRINT_DOCUMENT_ENTRY))));
}

// The pointer leads into m_printers and holds only until that list is changed.
const CPrnPrintPPage::Printer* CPrnPrintPPage::FindPrinter(const CString& name) const
{
    for (const Printer& printer : m_printers)
        if (printer.name == name)
            return &printer;
    return nullptr;
}

bool CPrnPrintPPage::IsDocumentEntry(int index) const
{
    const int count = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_PRN_PRINTER, CB_GETCOUNT, 0, 0));
    // The entry is the last row, provided the box holds exactly one row more than there are
    // printers: with 3 printers the count is 4 and index 3 is the document. An empty box or an
    // index of -1 gives false.
    return index >= 0 && index == count - 1 && static_cast<size_t>(count) == m_printers.size() + 1;
}

BOOL CPrnPrintPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    ::SendDlgItemMessageA(m_hWnd, IDC_PRN_COPIES, EM_LIMITTEXT, kCopiesLength, 0);
    Steps::SetSpinRange(*this, IDC_PRN_COPIES_SPIN, 1, kMostCopies);
    FillPrinterList();
    if (m_record != nullptr)
    {
        LRESULT found = ::SendDlgItemMessageA(m_hWnd, IDC_PRN_PRINTER, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(LPCSTR(m_record->m_PrinterName)));
        // An unknown or empty printer name falls back to the Windows default printer.
        if (found == CB_ERR || m_record->m_PrinterName.IsEmpty())
        {
            char device[512] = {};
            ::GetProfileStringA("windows", "device", ",,,", device, sizeof device);
            // The profile text has the form printer,driver,port, so the name is what stands before
            // the first comma. Without a device setting the text is ",,," and the name comes out
            // empty.
            CString defaultPrinter = device;
            const int comma = defaultPrinter.Find(',');
            if (comma >= 0)
                defaultPrinter = defaultPrinter.Left(comma);
            // If the default printer is not listed either, the first row is selected.
            found = ::SendDlgItemMessageA(m_hWnd, IDC_PRN_PRINTER, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                          reinterpret_cast<LPARAM>(LPCSTR(defaultPrinter)));
        }
        ::SendDlgItemMessageA(m_hWnd, IDC_PRN_PRINTER, CB_SETCURSEL, found == CB_ERR ? 0 : found, 0);
    }
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the fields for the first selection have to be filled
    // by this call.
    OnPrinterChanged();
    if (m_selected < 0 || !IsDocumentEntry(m_selected))
        ::SetDlgItemTextA(m_hWnd, IDC_PRN_PROPERTIES, UiText(TXT_UI_PRINT_PROPERTIES));
    UpdateOkButton();
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_REPORT_FONT, reinterpret_cast<WPARAM>(&m_font), 0);
    return TRUE;
}

// Settings chosen for one printer do not carry over to another.
void CPrnPrintPPage::OnPrinterChanged()
{
    if (m_record == nullptr)
        return;
    // The fields are read first, because UpdateData(FALSE) further down writes them all back and
    // would otherwise undo copies the user has just typed.
    UpdateData(TRUE);
    // m_previousIndex still holds the row being left; leaving the document entry turns the output
    // back to the printer.
    if (m_previousIndex >= 0 && IsDocumentEntry(m_previousIndex))
    {
        m_record->m_OutputKind = PRINT_OUTPUT_PRINTER;
        ::SetDlgItemTextA(m_hWnd, IDC_PRN_PROPERTIES, UiText(TXT_UI_PRINT_PROPERTIES));
    }
    m_selected = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_PRN_PRINTER, CB_GETCURSEL, 0, 0));
    m_previousIndex = m_selected;
    m_previousText = Steps::TextOf(*this, IDC_PRN_PRINTER);
    const bool document = IsDocumentEntry(m_selected);
    if (document)
    {
        m_record->m_OutputKind = PRINT_OUTPUT_DOCUMENT;
        ::SetDlgItemTextA(m_hWnd, IDC_PRN_PROPERTIES, UiText(TXT_UI_PRINT_DOCUMENT_FILE_BUTTON));
    }
    // The document entry, or an empty selection, normally matches no printer and takes the other
    // branch, which clears the printer's details.
    if (const Printer* printer = FindPrinter(m_previousText))
    {
        m_driver = printer->driver;
        m_status = MessageText(StatusTextNumber(printer->status));
        m_port = printer->port;
        m_comment = printer->comment;
    }
    else
    {
        m_driver.Empty();
        m_status.Empty();
        m_comment = document ? UiText(TXT_UI_PRINT_DOCUMENT_ENTRY) : CString();
        m_port.Empty();
        // The folder of the last document is shown with the pattern in place of a file name, such
        // as "C:\out\*.rtf"; OnApply takes that pattern as a sign that no file has been chosen
        // yet.
        if (document && !m_record->m_DocumentPath.IsEmpty())
            m_port = FolderOf(m_record->m_DocumentPath) + "\\" + kDocumentPattern;
    }
    UpdateData(FALSE);
    m_settings.clear();
}

void CPrnPrintPPage::UpdateOkButton()
{
    // OK needs at least one section, since a report without any would have nothing to print.
    bool any = false;
    for (int box : kSectionBoxes)
        any = any || Steps::IsChecked(*this, box);
    if (CPropertySheet* sheet = GetSheet())
        ::EnableWindow(::GetDlgItem(sheet->GetSafeHwnd(), IDOK), any);
}

// A section switched off loses what its page chose.
void CPrnPrintPPage::OnSection(int id)
{
    UpdateOkButton();
    for (int section = 0; section < PRINT_SECTION_COUNT; ++section)
    {
        // A section without a page of its own affects only the OK button, which has been updated
        // already.
        if (kSectionBoxes[section] != id || kSectionPages[section] == 0)
            continue;
        const bool on = Steps::IsChecked(*this, id);
        if (CPrintSettingPSheet* sheet = Sheet())
            sheet->ShowSectionPage(kSectionPages[section], on ? 1 : 0);
        // What follows empties the record and applies only to a section just switched off.
        if (on || m_record == nullptr)
            continue;
        if (section == PRINT_PICTURES)
        {
            m_record->m_PictureNames.RemoveAll();
            m_record->m_PictureNumbers.RemoveAll();
        }
        else if (section == PRINT_LIBRARY_SCREENS)
            m_record->m_LibraryScreenChoice.m_ChosenScreens.RemoveAll();
        else if (section == PRINT_USER_COMMUNICATION)
            m_record->m_UserProtocols.DeleteAll();
    }
}

// The record must not be null; both callers test it first. The result is the full path, or an
// empty text after a cancel.
CString CPrnPrintPPage::ChooseDocumentFile()
{
    CString project;
    SendToProjectManager(WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&project));
    CFileDialog dialog(FALSE, "rtf", project + ".rtf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                       kDocumentFilter, this);
    // A first report goes beside the project file, as the user's other files of the project do.
    CString folder = FolderOf(m_record->m_DocumentPath);
    // Without an earlier document the folder is still empty here and the project manager is asked
    // for one.
    if (m_record->m_DocumentPath.IsEmpty())
        SendToProjectManager(WM_PM_GET_PROJECT_FILE_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    // The dialog gets a pointer to the text of folder, so folder must stay alive and unchanged
    // until DoModal returns.
    if (!folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
    {
        // A cancel also forgets the earlier document, so OnApply does not go on with an old path.
        m_record->m_DocumentPath.Empty();
        return CString();
    }
    return dialog.GetPathName();
}

void CPrnPrintPPage::OnPropertiesOrFile()
{
    if (m_record == nullptr)
        return;
    if (IsDocumentEntry(m_selected))
    {
        // For the document entry the button chooses the file; its full path goes to the port
        // field, where OnApply finds a real file name and does not ask again.
        m_record->m_DocumentPath = ChooseDocumentFile();
        m_port = m_record->m_DocumentPath;
        ::SetDlgItemTextA(m_hWnd, IDC_PRN_PORT, m_port);
        return;
    }
    std::vector<BYTE> chosen;
    // The settings chosen so far are passed in as the starting point and are replaced only on OK
    // with a result that is not empty.
    if (AfxGetPrinterAccess().properties(m_hWnd, m_previousText, m_settings, chosen) == IDOK && !chosen.empty())
        m_settings = chosen;
}

void CPrnPrintPPage::ChooseFont()
{
    CFontDialog dialog(&m_font, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, this);
    if (dialog.DoModal() != IDOK)
        return;
    dialog.GetCurrentFont(&m_font);
    // The dialog gives the size in tenths of a point, 120 for 12 points; OnApply divides it again.
    m_pointTenths = dialog.m_cf.iPointSize;
}

BOOL CPrnPrintPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_PRN_PRINTER && code == CBN_SELCHANGE)
        OnPrinterChanged();
    else if (id == IDC_PRN_PROPERTIES && code == BN_CLICKED)
        OnPropertiesOrFile();
    else if (id == IDC_PRN_FONT && code == BN_CLICKED)
        ChooseFont();
    else if (code == BN_CLICKED && std::find(std::begin(kSectionBoxes), std::end(kSectionBoxes), id) != std::end(kSectionBoxes))
        OnSection(id);
    else
        return CPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CPrnPrintPPage::OnKillActive()
{
    // Without a record the page can be left in any case; with one, the base class has the say and
    // its refusal gives FALSE.
    if (!CPropertyPage::OnKillActive() || m_record == nullptr)
        return m_record == nullptr;
    // The switches of the four sections with pages are stored on leaving, because CPrnChoicePPage
    // reads them in OnSetActive to enable its controls, long before OK is pressed.
    for (int section : {PRINT_SCREENS, PRINT_PICTURES, PRINT_LIBRARY_SCREENS, PRINT_USER_COMMUNICATION})
        m_record->m_SectionSwitches[section] = Steps::IsChecked(*this, kSectionBoxes[section]) ? 1 : 0;
    return TRUE;
}

// A document needs its file: a cancelled choice keeps the sheet open on the page.
BOOL CPrnPrintPPage::OnApply()
{
    if (m_record == nullptr || m_hWnd == nullptr)
        return TRUE;
    BOOL translated = FALSE;
    const int copies = static_cast<int>(::GetDlgItemInt(m_hWnd, IDC_PRN_COPIES, &translated, TRUE));
    // The number is checked before anything is stored, so a refused value leaves the record
    // untouched and puts the focus on the field.
    if (!translated || copies < 1 || copies > kMostCopies)
    {
        CString text;
        text.Format(MessageText(TXT_MSG_PRINT_VALUE_RANGE), 1, kMostCopies);
        AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
        Steps::FocusAndSelect(*this, IDC_PRN_COPIES);
        return FALSE;
    }
    if (IsDocumentEntry(m_selected))
    {
        const CString port = Steps::TextOf(*this, IDC_PRN_PORT);
        // The part after the last backslash is the file name: "C:\out\*.rtf" gives the pattern and
        // asks for a file, "C:\out\a.rtf" does not. Without a backslash ReverseFind gives -1 and
        // Mid(0) takes the whole text.
        const CString file = port.Mid(port.ReverseFind('\\') + 1);
        if (file == kDocumentPattern || file.IsEmpty())
        {
            m_record->m_DocumentPath = ChooseDocumentFile();
            if (m_record->m_DocumentPath.IsEmpty())
                return FALSE;
            ::SetDlgItemTextA(m_hWnd, IDC_PRN_PORT, FolderOf(m_record->m_DocumentPath) + "\\");
        }
    }
    // This comes after the file choice, which may have changed the port field, so that the members
    // match what the page shows.
    if (!UpdateData(TRUE))
        return FALSE;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_REPORT_FONT, reinterpret_cast<WPARAM>(&m_font), 0);
    for (int section = 0; section < PRINT_SECTION_COUNT; ++section)
        m_record->m_SectionSwitches[section] = Steps::IsChecked(*this, kSectionBoxes[section]) ? 1 : 0;
    m_record->m_Copies = std::atoi(m_copies);
    m_record->m_ReportFont = m_font;
    // The record's font carries its height in whole points, 120 tenths becoming 12 and 105
    // becoming 10, while m_font keeps its own height.
    m_record->m_ReportFont.lfHeight = m_pointTenths / 10;
    // The earlier printer settings go first; if none were chosen for this printer, the record ends
    // up without any.
    m_record->FreePrinterSettings();
    if (!m_settings.empty())
    {
        const LONG size = AfxGetPrinterAccess().settingsSize(m_previousText);
        if (size > 0)
        {
            // The block has the size the printer asks for and starts zeroed: with 200 bytes chosen
            // and a size of 220 the last 20 stay 0, and a longer setting is cut at the size. It
            // comes from calloc, so it must be released with free. If there is no memory, the
            // record simply has no settings and OK still succeeds.
            auto* block = static_cast<BYTE*>(std::calloc(static_cast<size_t>(size), 1));
            if (block != nullptr)
            {
                std::memcpy(block, m_settings.data(), std::min(m_settings.size(), static_cast<size_t>(size)));
                m_record->m_PrinterSettings = reinterpret_cast<DEVMODEA*>(block);
                m_record->m_PrinterSettingsSize = static_cast<uint32_t>(size);
            }
        }
    }
    m_record->m_DriverName = m_driver;
    // For a document this is the text of the document entry, not a printer's name.
    m_record->m_PrinterName = m_previousText;
    m_record->m_PortName = Steps::TextOf(*this, IDC_PRN_PORT);
    return TRUE;
}

CPropertyPage* __cdecl CreatePrnPrintPPage(void* record)
{
    return new CPrnPrintPPage(static_cast<PrintSettings*>(record));
}
