#include "Screens/CSevaPreviewFrame.h"

#include "CCreateContext.h"
#include "CDocument.h"
#include "Screens/CSevaPreviewScreenView.h"
#include "CView.h"
#include "Module.h"

// clang-format off
BEGIN_MESSAGE_MAP(CSevaPreviewFrame, CFrameWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr char kWindowClass[] = "SevaPreviewFrame";

HICON LoadPreviewIcon(int size)
{
    LPCSTR name = MAKEINTRESOURCEA(CSevaPreviewFrame::kIconId);
    return static_cast<HICON>(
        ::LoadImageA(AfxFindResourceHandle(name, RT_GROUP_ICON), name, IMAGE_ICON, size, size, 0));
}
} // namespace

LPCSTR CSevaPreviewFrame::RegisterWindowClass()
{
    WNDCLASSA windowClass = {};
    if (::GetClassInfoA(::GetModuleHandleA(nullptr), kWindowClass, &windowClass))
        return kWindowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = CWnd::AfxWndProc;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    windowClass.hIcon = LoadPreviewIcon(32);
    windowClass.lpszClassName = kWindowClass;
    return ::RegisterClassA(&windowClass) != 0 ? kWindowClass : nullptr;
}

CSevaPreviewFrame* CSevaPreviewFrame::Open(CWnd* mainWindow, CDocument& document, const CString& title,
                                           int width, int height)
{
    auto* frame = new CSevaPreviewFrame;
    if (!frame->Create(mainWindow, document, title, width, height))
    {
        if (frame->GetSafeHwnd() != nullptr)
            frame->DestroyWindow(); // deletes the frame
        else
            delete frame;
        return nullptr;
    }
    return frame;
}

BOOL CSevaPreviewFrame::Create(CWnd* mainWindow, CDocument& document, const CString& title, int width,
                               int height)
{
    LPCSTR windowClass = RegisterWindowClass();
    HWND owner = mainWindow != nullptr ? mainWindow->GetSafeHwnd() : nullptr;
    RECT rect = {0, 0, 10, 10};
    if (windowClass == nullptr || !CreateFrame(0, windowClass, title, WS_VISIBLE | WS_CAPTION | WS_SYSMENU,
                                               &rect, owner, nullptr, nullptr))
        return FALSE;
    RECT client = {0, 0, width, height};
    ::AdjustWindowRectEx(&client, WS_CAPTION | WS_SYSMENU, FALSE, 0);
    ::SetWindowPos(GetSafeHwnd(), nullptr, 0, 0, client.right - client.left, client.bottom - client.top,
                   SWP_NOMOVE | SWP_NOZORDER);
    SetIcon(LoadPreviewIcon(32), TRUE);
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CSevaPreviewScreenView);
    context.m_pCurrentDoc = &document;
    context.m_pCurrentFrame = this;
    CView* view = CreateView(&context, AFX_IDW_PANE_FIRST);
    if (view == nullptr)
        return FALSE;
    SetActiveView(view, FALSE);
    view->OnInitialUpdate();
    view->ShowWindow(SW_SHOW);
    ShowWindow(SW_SHOW);
    m_owner = owner;
    if (m_owner != nullptr)
        ::EnableWindow(m_owner, FALSE);
    return TRUE;
}

// The main window was disabled for as long as the preview is open; it must come back with it.
void CSevaPreviewFrame::OnDestroy()
{
    if (m_owner != nullptr)
        ::EnableWindow(m_owner, TRUE);
    CFrameWnd::OnDestroy();
}
