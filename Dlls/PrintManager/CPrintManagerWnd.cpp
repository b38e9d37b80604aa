#include "CPrintManagerWnd.h"

#include <new>

#include "CPrintJob.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PrintManager/PrintManagerMessages.h"
#include "MessageParam.h"
#include "PrintContext.h"
#include "Records/Print/PrintSettings.h"
#include "SlotTable.h"

namespace
{
constexpr WPARAM kPrintSettingsSheet = 58;
} // namespace

BEGIN_MESSAGE_MAP(CPrintManagerWnd, CComponentWnd)
ON_MESSAGE(WM_PRN_PRINT_PROJECT, OnPrintProject)
END_MESSAGE_MAP()

CPrintManagerWnd::CPrintManagerWnd() = default;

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
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, kPrintSettingsSheet, Ptr(settings)) != IDOK)
        return 0;
    PrintContext& context = PrintContext::Instance();
    if (context.CreateDevice(&settings) != 1)
    {
        context.DiscardDevice();
        return 0;
    }
    CPrintJob(settings).PrintCopies();
    context.FinishDevice();
    printerName = settings.m_PrinterName;
    documentPath = settings.m_DocumentPath;
    SendToSlot(SLOT_HUB, WM_HUB_SET_PATH_PAIR, reinterpret_cast<WPARAM>(&printerName), Ptr(documentPath));
    return 1;
}
