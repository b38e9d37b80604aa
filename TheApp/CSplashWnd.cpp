#include "CSplashWnd.h"

#include "CWinApp.h"
#include "Module.h"

namespace
{
const UINT kSplashBitmapId = 190;
const char kSplashClassName[] = "VQSplashWindow";
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()
// clang-format on

CSplashWnd::~CSplashWnd()
{
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
    if (m_picture != nullptr)
        DeleteObject(m_picture);
}

CSplashWnd* CSplashWnd::ShowAtStart()
{
    auto* splash = new CSplashWnd;
    if (!splash->Create())
    {
        delete splash;
        return nullptr;
    }
    // The start-up goes on without a message loop: the picture must be on the screen now.
    splash->UpdateWindow();
    return splash;
}

BOOL CSplashWnd::Create(CWnd* pParentWnd)
{
    if (!LoadPicture())
        return FALSE;
    HWND parent = pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr;
    return CreateEx(WS_EX_TOPMOST, RegisterSplashClass(), nullptr, WS_POPUP | WS_VISIBLE, 0, 0, m_size.cx,
                    m_size.cy, parent, nullptr);
}

BOOL CSplashWnd::LoadPicture()
{
    if (m_picture == nullptr)
    {
        HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(kSplashBitmapId), RT_BITMAP);
        m_picture = LoadBitmapA(module, MAKEINTRESOURCEA(kSplashBitmapId));
    }
    if (m_picture == nullptr)
        return FALSE;
    BITMAP info = {};
    GetObjectA(m_picture, sizeof(info), &info);
    m_size.cx = info.bmWidth;
    m_size.cy = info.bmHeight;
    return TRUE;
}

// No class styles, the arrow cursor, no background brush (the picture covers the window), no icon.
LPCSTR CSplashWnd::RegisterSplashClass()
{
    WNDCLASSA existing = {};
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!GetClassInfoA(instance, kSplashClassName, &existing))
    {
        WNDCLASSA splashClass = {};
        splashClass.lpfnWndProc = AfxWndProc;
        splashClass.hInstance = instance;
        splashClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        splashClass.lpszClassName = kSplashClassName;
        RegisterClassA(&splashClass);
    }
    return kSplashClassName;
}

int CSplashWnd::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CenterOverMainWindow();
    return 0;
}

void CSplashWnd::CenterOverMainWindow()
{
    RECT over = {};
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr && main->GetSafeHwnd() != m_hWnd)
        ::GetWindowRect(main->GetSafeHwnd(), &over);
    else
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &over, 0);
    int x = over.left + ((over.right - over.left) - m_size.cx) / 2;
    int y = over.top + ((over.bottom - over.top) - m_size.cy) / 2;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSplashWnd::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    HDC memory = CreateCompatibleDC(dc);
    if (memory != nullptr)
    {
        HGDIOBJ previous = SelectObject(memory, m_picture);
        BitBlt(dc, 0, 0, m_size.cx, m_size.cy, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    EndPaint(m_hWnd, &paint);
}
