/*
 * Serves the print request of the service window from the settings sheet to the finished report.
 * OnPrintProject owns the settings for the length of one job, and RunJob takes them through the
 * sheet, the device and the sections in that order. The hub supplies the printer name and document
 * path beforehand and gets them back only after the device has finished well.
 */
#include "CPrintManagerWnd.h"

#include <new>

#include "CPrintJob.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PrintManager/PrintManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "PrintContext.h"
#include "Records/Print/PrintSettings.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
} // namespace

BEGIN_MESSAGE_MAP(CPrintManagerWnd, CComponentWnd)
ON_MESSAGE(WM_PRN_PRINT_PROJECT, OnPrintProject)
END_MESSAGE_MAP()

CPrintManagerWnd::CPrintManagerWnd(const PrintManagerSeries& series) : m_series(series) {}

// Defined here because the header only declares PrintSettings, and unique_ptr needs the complete
// type to delete it.
CPrintManagerWnd::~CPrintManagerWnd() = default;

int CPrintManagerWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return 0;
    return Create(SLOT_PRINT_MANAGER);
}

LRESULT CPrintManagerWnd::OnPrintProject(WPARAM, LPARAM)
{
    m_settings.reset(new (std::nothrow) PrintSettings);
    if (!m_settings)
        return 0;
    const LRESULT result = RunJob(*m_settings);
    // Runs after a cancelled or failed job too, and has to come before the reset, while the record
    // still exists.
    m_settings->FreePrinterSettings();
    m_settings.reset();
    return result;
}

LRESULT CPrintManagerWnd::RunJob(PrintSettings& settings)
{
    CString printerName;
    CString documentPath;
    SendToSlot(SLOT_HUB, WM_HUB_GET_PATH_PAIR, reinterpret_cast<WPARAM>(&printerName), Ptr(documentPath));
    settings.m_PrinterName = printerName;
    settings.m_DocumentPath = documentPath;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PRINT_SETTING_PSHEET, Ptr(settings)) != IDOK)
        return 0;
    PrintContext& context = PrintContext::Instance();
    if (context.CreateDevice(&settings) != 1)
        return 0;
    // The job is a temporary, so its kept screen entries are gone before the device is finished.
    CPrintJob(settings, m_series).PrintCopies();
    if (context.FinishDevice() != 1)
    {
        ReportNotSaved();
        return 0;
    }
    // The sheet works on the settings, so its values are copied back into the strings whose
    // addresses the hub receives.
    printerName = settings.m_PrinterName;
    documentPath = settings.m_DocumentPath;
    SendToSlot(SLOT_HUB, WM_HUB_SET_PATH_PAIR, reinterpret_cast<WPARAM>(&printerName), Ptr(documentPath));
    return 1;
}

// A report that printed but could not be saved is no success: the user hears it once, and the hub keeps
// the document path it had.
void CPrintManagerWnd::ReportNotSaved()
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, TXT_MSG_REPORT_NOT_SAVED, Ptr(text));
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}
