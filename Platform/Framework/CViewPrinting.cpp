// The view's print path: the print, direct-print and preview commands, the printer's context, and
// the run over the pages.
#include "CView.h"

#include <winspool.h>

#include <memory>

#include "CDC.h"
#include "CDocument.h"
#include "CPrintInfo.h"
#include "CPrintPreviewWnd.h"
#include "CWinApp.h"
#include "FrameworkResource.h"
#include "MessageBox.h"

namespace
{
// A context on the printer that the application's print-setup choice names; null when it cannot be
// opened.
HDC ChosenPrinterContext(const CWinApp& app)
{
    auto* names = static_cast<const DEVNAMES*>(::GlobalLock(app.m_hDevNames));
    if (names == nullptr)
        return nullptr;
    const auto* base = reinterpret_cast<const char*>(names);
    // Opening the printer tells whether it is still there, and lets the spooler make its printers
    // known to the system before the context is made.
    HANDLE printer = nullptr;
    if (!::OpenPrinterA(const_cast<LPSTR>(base + names->wDeviceOffset), &printer, nullptr))
    {
        ::GlobalUnlock(app.m_hDevNames);
        return nullptr;
    }
    ::ClosePrinter(printer);
    auto* mode = app.m_hDevMode != nullptr ? static_cast<DEVMODEA*>(::GlobalLock(app.m_hDevMode)) : nullptr;
    // The system finds a printer's driver by the printer's name: the block's driver name is not needed.
    HDC dc = ::CreateDCA(nullptr, base + names->wDeviceOffset, nullptr, mode);
    if (mode != nullptr)
        ::GlobalUnlock(app.m_hDevMode);
    ::GlobalUnlock(app.m_hDevNames);
    return dc;
}

// A context on the system's default printer; null when there is none.
HDC DefaultPrinterContext()
{
    PRINTDLGA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    if (!::PrintDlgA(&dialog))
        return nullptr;
    // The blocks the system made for its default are not the application's choice.
    if (dialog.hDevMode != nullptr)
        ::GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames != nullptr)
        ::GlobalFree(dialog.hDevNames);
    return dialog.hDC;
}

// A pixel of the screen becomes as many printer dots as cover the same length on paper.
void ScaleToScreen(HDC dc)
{
    HDC screen = ::GetDC(nullptr);
    const int screenX = ::GetDeviceCaps(screen, LOGPIXELSX);
    const int screenY = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    ::SetMapMode(dc, MM_ANISOTROPIC);
    ::SetWindowExtEx(dc, screenX, screenY, nullptr);
    ::SetViewportExtEx(dc, ::GetDeviceCaps(dc, LOGPIXELSX), ::GetDeviceCaps(dc, LOGPIXELSY), nullptr);
}
} // namespace

BOOL CView::OnPreparePrinting(CPrintInfo*)
{
    return FALSE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC->GetSafeHdc());
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CWinApp* app = AfxGetApp();
    if (pInfo == nullptr || app == nullptr)
        return FALSE;
    if (pInfo->m_bDirect || pInfo->m_bPreview)
    {
        // A chosen printer that is gone is not replaced by another one behind the user's back.
        pInfo->m_hDC = app->m_hDevNames != nullptr ? ChosenPrinterContext(*app) : DefaultPrinterContext();
        if (pInfo->m_hDC == nullptr)
            AfxMessageBox(AFX_IDP_NO_PRINTER, MB_ICONEXCLAMATION);
        return pInfo->m_hDC != nullptr;
    }
    PRINTDLGA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = AfxGetSafeOwnerWindow();
    dialog.hDevMode = app->m_hDevMode;
    dialog.hDevNames = app->m_hDevNames;
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    dialog.nMinPage = static_cast<WORD>(pInfo->GetMinPage());
    dialog.nMaxPage = static_cast<WORD>(pInfo->GetMaxPage());
    dialog.nFromPage = dialog.nMinPage;
    dialog.nToPage = dialog.nMaxPage;
    if (pInfo->GetMinPage() == pInfo->GetMaxPage())
        dialog.Flags |= PD_NOPAGENUMS;
    if (app->DoPrintDialog(dialog) != IDOK)
        return FALSE;
    app->KeepPrinterChoice(dialog);
    if ((dialog.Flags & PD_PAGENUMS) != 0)
    {
        pInfo->SetMinPage(dialog.nFromPage);
        pInfo->SetMaxPage(dialog.nToPage);
    }
    // A dialog that names its printer without a context leaves the context to be made here.
    pInfo->m_hDC = dialog.hDC != nullptr ? dialog.hDC : ChosenPrinterContext(*app);
    return pInfo->m_hDC != nullptr;
}

void CView::PrintPage(HDC hDC, CPrintInfo& info)
{
    const int saved = ::SaveDC(hDC);
    ScaleToScreen(hDC);
    POINT corners[2] = {{0, 0}, {::GetDeviceCaps(hDC, HORZRES), ::GetDeviceCaps(hDC, VERTRES)}};
    ::DPtoLP(hDC, corners, 2);
    info.m_rectDraw.SetRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    CDC dc;
    dc.Attach(hDC);
    OnPrint(&dc, &info);
    dc.Detach();
    ::RestoreDC(hDC, saved);
}

void CView::OnFilePrint()
{
    RunPrint(FALSE);
}

void CView::OnFilePrintDirect()
{
    RunPrint(TRUE);
}

void CView::RunPrint(BOOL bDirect)
{
    CPrintInfo info;
    info.m_bDirect = bDirect;
    if (!OnPreparePrinting(&info) || info.m_hDC == nullptr)
        return;
    const CString title = m_pDocument != nullptr ? m_pDocument->GetTitle() : CString();
    DOCINFOA document = {};
    document.cbSize = sizeof document;
    document.lpszDocName = title;
    CDC dc;
    dc.Attach(info.m_hDC);
    bool printed = ::StartDocA(info.m_hDC, &document) > 0;
    if (printed)
    {
        OnBeginPrinting(&dc, &info);
        for (info.m_nCurPage = info.GetMinPage(); printed && info.m_bContinuePrinting &&
                                                  info.m_nCurPage <= info.GetMaxPage();
             ++info.m_nCurPage)
        {
            printed = ::StartPage(info.m_hDC) > 0;
            if (printed)
            {
                PrintPage(info.m_hDC, info);
                printed = ::EndPage(info.m_hDC) > 0;
            }
        }
        if (printed)
            ::EndDoc(info.m_hDC);
        else
            ::AbortDoc(info.m_hDC);
        OnEndPrinting(&dc, &info);
    }
    dc.Detach();
    if (!printed)
        AfxMessageBox(AFX_IDP_FAILED_TO_PRINT, MB_ICONEXCLAMATION);
}

void CView::OnFilePrintPreview()
{
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    if (!OnPreparePrinting(info.get()) || info->m_hDC == nullptr)
        return;
    CPrintPreviewWnd::Open(*this, std::move(info));
}
