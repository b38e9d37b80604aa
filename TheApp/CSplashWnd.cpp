#include "CSplashWnd.h"

#include "CWinApp.h"
#include "Module.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"

namespace
{
const UINT kSplashBitmapId = 190;
const char kSplashClassName[] = "VQSplashWindow";
const SIZE kPlainSize = {420, 240};

CString ApplicationTitle()
{
    CString title;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_APP_TITLE, 0, reinterpret_cast<LPARAM>(&title));
    if (title.IsEmpty() && AfxGetApp() != nullptr)
        title = AfxGetApp()->m_pszAppName;
    return title;
}

// "Version a.b.c" from the program's version resource, empty without one.
CString VersionText()
{
    HMODULE program = GetModuleHandleA(nullptr);
    HRSRC resource = FindResourceA(program, MAKEINTRESOURCEA(VS_VERSION_INFO), RT_VERSION);
    const BYTE* data = resource != nullptr
                           ? static_cast<const BYTE*>(LockResource(LoadResource(program, resource)))
                           : nullptr;
    DWORD bytes = resource != nullptr ? SizeofResource(program, resource) : 0;
    CString text;
    for (DWORD offset = 0; data != nullptr && offset + sizeof(VS_FIXEDFILEINFO) <= bytes; offset += 4)
    {
        auto* info = reinterpret_cast<const VS_FIXEDFILEINFO*>(data + offset);
        if (info->dwSignature == 0xFEEF04BD)
        {
            text.Format("Version %lu.%lu.%lu", static_cast<unsigned long>(HIWORD(info->dwFileVersionMS)),
                        static_cast<unsigned long>(LOWORD(info->dwFileVersionMS)),
                        static_cast<unsigned long>(HIWORD(info->dwFileVersionLS)));
            break;
        }
    }
    return text;
}

void DrawCentred(HDC dc, const CString& text, RECT area, int height, int weight)
{
    HFONT font =
        CreateFontA(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    HGDIOBJ previous = SelectObject(dc, font);
    DrawTextA(dc, text, text.GetLength(), &area, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, previous);
    DeleteObject(font);
}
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
        m_picture = DrawPlainPicture(kPlainSize);
    if (m_picture == nullptr)
        return FALSE;
    BITMAP info = {};
    GetObjectA(m_picture, sizeof(info), &info);
    m_size.cx = info.bmWidth;
    m_size.cy = info.bmHeight;
    return TRUE;
}

// A light face with a thin frame, the title large in the middle and the version under it.
HBITMAP CSplashWnd::DrawPlainPicture(SIZE size)
{
    HDC screen = ::GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, size.cx, size.cy);
    ::ReleaseDC(nullptr, screen);
    if (dc == nullptr || picture == nullptr)
    {
        if (dc != nullptr)
            DeleteDC(dc);
        if (picture != nullptr)
            DeleteObject(picture);
        return nullptr;
    }
    HGDIOBJ previous = SelectObject(dc, picture);
    RECT area = {0, 0, size.cx, size.cy};
    HBRUSH face = CreateSolidBrush(RGB(245, 247, 250));
    FillRect(dc, &area, face);
    DeleteObject(face);
    HBRUSH frame = CreateSolidBrush(RGB(40, 80, 140));
    FrameRect(dc, &area, frame);
    RECT band = {0, 0, size.cx, 8};
    FillRect(dc, &band, frame);
    DeleteObject(frame);

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(40, 80, 140));
    RECT titleArea = {16, size.cy / 2 - 40, size.cx - 16, size.cy / 2 + 10};
    DrawCentred(dc, ApplicationTitle(), titleArea, 28, FW_BOLD);
    SetTextColor(dc, RGB(90, 90, 90));
    RECT versionArea = {16, size.cy / 2 + 16, size.cx - 16, size.cy / 2 + 40};
    DrawCentred(dc, VersionText(), versionArea, 14, FW_NORMAL);

    SelectObject(dc, previous);
    DeleteDC(dc);
    return picture;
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
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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
