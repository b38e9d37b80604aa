#include "CPrintPreviewWnd.h"

#include <algorithm>

#include "CDC.h"
#include "CPrintInfo.h"
#include "CString.h"
#include "CView.h"
#include "CWinApp.h"
#include "FrameworkResource.h"
#include "Module.h"

BEGIN_MESSAGE_MAP(CPrintPreviewWnd, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_COMMAND(CPrintPreviewWnd::kPrintButton, OnPrintButton)
ON_COMMAND(CPrintPreviewWnd::kCloseButton, OnCloseButton)
END_MESSAGE_MAP()

namespace
{
constexpr int kButtonBarHeight = 34;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 24;
constexpr int kMargin = 12;

bool RegisterPreviewClass()
{
    static const bool registered = []
    {
        WNDCLASSA wc = {};
        wc.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = CWnd::AfxWndProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = ::GetSysColorBrush(COLOR_APPWORKSPACE);
        wc.lpszClassName = CPrintPreviewWnd::kClassName;
        return ::RegisterClassA(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }();
    return registered;
}

CString Text(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}
} // namespace

CPrintPreviewWnd* CPrintPreviewWnd::Open(CView& view, std::unique_ptr<CPrintInfo> info)
{
    if (!RegisterPreviewClass() || info == nullptr || info->m_hDC == nullptr)
        return nullptr;
    auto* preview = new CPrintPreviewWnd;
    preview->m_view = view.GetSafeHwnd();
    preview->RenderFirstPage(view, *info);
    CWnd* main = AfxGetMainWnd();
    HWND owner = main != nullptr ? main->GetSafeHwnd() : nullptr;
    if (!preview->CreateEx(0, kClassName, Text(AFX_IDS_PREVIEW_TITLE), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                           CW_USEDEFAULT, CW_USEDEFAULT, 640, 720, owner, nullptr))
    {
        delete preview;
        return nullptr;
    }
    const RECT start = {0, 0, kButtonWidth, kButtonHeight};
    preview->m_print.CreateEx(0, "BUTTON", Text(AFX_IDS_PREVIEW_PRINT), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                              start, preview, kPrintButton);
    preview->m_close.CreateEx(0, "BUTTON", Text(AFX_IDS_PREVIEW_CLOSE), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                              start, preview, kCloseButton);
    const HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    preview->m_print.SetFont(font);
    preview->m_close.SetFont(font);
    preview->PlaceButtons();
    // Like a dialog, the preview keeps the user away from the window it shows until it closes.
    if (owner != nullptr && ::IsWindowEnabled(owner))
    {
        ::EnableWindow(owner, FALSE);
        preview->m_disabledOwner = owner;
    }
    preview->ShowWindow(SW_SHOW);
    ::UpdateWindow(preview->m_hWnd);
    return preview;
}

CPrintPreviewWnd::~CPrintPreviewWnd()
{
    if (m_page != nullptr)
        ::DeleteEnhMetaFile(m_page);
}

void CPrintPreviewWnd::RenderFirstPage(CView& view, CPrintInfo& info)
{
    const HDC printer = info.m_hDC;
    m_paper = {::GetDeviceCaps(printer, HORZRES), ::GetDeviceCaps(printer, VERTRES)};
    // The picture's frame is in hundredths of a millimetre: the page's printable area.
    const RECT frame = {0, 0, ::GetDeviceCaps(printer, HORZSIZE) * 100, ::GetDeviceCaps(printer, VERTSIZE) * 100};
    HDC picture = ::CreateEnhMetaFileA(printer, nullptr, &frame, nullptr);
    if (picture == nullptr)
        return;
    CDC printerContext;
    printerContext.Attach(printer);
    view.OnBeginPrinting(&printerContext, &info);
    info.m_nCurPage = info.GetMinPage();
    view.PrintPage(picture, info);
    view.OnEndPrinting(&printerContext, &info);
    printerContext.Detach();
    m_page = ::CloseEnhMetaFile(picture);
}

RECT CPrintPreviewWnd::SheetRect() const
{
    RECT client = {0, 0, 0, 0};
    ::GetClientRect(m_hWnd, &client);
    const int width = std::max<int>(0, client.right - 2 * kMargin);
    const int height = std::max<int>(0, client.bottom - kButtonBarHeight - 2 * kMargin);
    if (m_paper.cx <= 0 || m_paper.cy <= 0 || width == 0 || height == 0)
        return RECT{0, 0, 0, 0};
    // The largest sheet of the paper's proportions that fits, centred.
    int sheetWidth = width;
    int sheetHeight = MulDiv(width, m_paper.cy, m_paper.cx);
    if (sheetHeight > height)
    {
        sheetHeight = height;
        sheetWidth = MulDiv(height, m_paper.cx, m_paper.cy);
    }
    const int left = (client.right - sheetWidth) / 2;
    const int top = kButtonBarHeight + kMargin + (height - sheetHeight) / 2;
    return RECT{left, top, left + sheetWidth, top + sheetHeight};
}

void CPrintPreviewWnd::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    const RECT sheet = SheetRect();
    ::FillRect(dc, &sheet, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::FrameRect(dc, &sheet, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    if (m_page != nullptr)
        ::PlayEnhMetaFile(dc, m_page, &sheet);
    ::EndPaint(m_hWnd, &paint);
}

void CPrintPreviewWnd::OnSize(UINT, int, int)
{
    PlaceButtons();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CPrintPreviewWnd::PlaceButtons()
{
    const int top = (kButtonBarHeight - kButtonHeight) / 2;
    if (m_print.GetSafeHwnd() != nullptr)
        m_print.SetWindowPos(nullptr, kMargin, top, kButtonWidth, kButtonHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_close.GetSafeHwnd() != nullptr)
        m_close.SetWindowPos(nullptr, 2 * kMargin + kButtonWidth, top, kButtonWidth, kButtonHeight,
                             SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPrintPreviewWnd::OnPrintButton()
{
    const HWND view = m_view;
    End();
    if (::IsWindow(view))
        ::SendMessageA(view, WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
}

void CPrintPreviewWnd::OnCloseButton()
{
    End();
}

void CPrintPreviewWnd::OnClose()
{
    End();
}

// The owner takes the activation back before the preview goes, so that it does not pass to another
// program.
void CPrintPreviewWnd::End()
{
    if (m_disabledOwner != nullptr)
    {
        ::EnableWindow(m_disabledOwner, TRUE);
        ::SetActiveWindow(m_disabledOwner);
        m_disabledOwner = nullptr;
    }
    DestroyWindow();
}

void CPrintPreviewWnd::PostNcDestroy()
{
    delete this;
}
