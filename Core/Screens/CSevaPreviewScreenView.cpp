/*
 * Draws one screen unzoomed into an off-screen bitmap and shows it in a window sized to fit, with
 * an option button and a save button. OnInitialUpdate copies the screen record, places the window
 * and hands the screen-object library the preview's view options, so it must run before the first
 * paint. Each paint rebuilds the bitmap through RenderPicture and DrawScreen, then copies it
 * beside the margin that holds the option button. The bitmap stays in m_picture afterwards, where
 * saving picks it up. OnClose returns the library's earlier options, which m_savedOptions has kept
 * since the start.
 */
#include "Screens/CSevaPreviewScreenView.h"

#include <algorithm>

#include "CDC.h"
#include "CFrameWnd.h"
#include "Frame/CMemoryDC.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageParam.h"
#include "Module.h"
#include "PopupTitleBar.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Screens/CPictureSaveAsDlg.h"
#include "Screens/BitmapCanvas.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/ScreenLayers.h"
#include "SlotTable.h"
#include "UiText.h"

IMPLEMENT_DYNCREATE(CSevaPreviewScreenView, CScrollView)

// clang-format off
BEGIN_MESSAGE_MAP(CSevaPreviewScreenView, CScrollView)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_CLOSE()
    ON_COMMAND(CSevaPreviewScreenView::kOptionButtonId, OnToggleOption)
    ON_COMMAND(CSevaPreviewScreenView::kSaveButtonId, OnSavePicture)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// The resource kinds of the option button's icon while the option word is 0 and 1.
constexpr WPARAM kOptionOffIconKind = 100;
constexpr WPARAM kOptionOnIconKind = 101;
// A screen up to this size, or a display beyond it, puts the preview in the middle of the main window.
constexpr int kSmallScreenWidth = 800;
constexpr int kSmallScreenHeight = 600;
// The save button's left is counted back from the screen's width and its right is counted beyond
// it. A screen 640 wide puts the button from 592 to 667, and from 5 to 27 vertically.
constexpr int kSaveButtonLeft = 48;
constexpr int kSaveButtonRight = 27;
constexpr int kSaveButtonTop = 5;
constexpr int kSaveButtonBottom = 27;
constexpr int kTitledScreenKind = 1;

// The core slot turns the kind into a resource number, and only a reply of 1 counts as an answer.
// Otherwise the result is null, which BM_SETIMAGE takes as "no image".
HICON LoadOptionIcon(WPARAM kind)
{
    int32_t number = 0;
    if (SendToSlot(SLOT_CORE, WM_CORE_GET_HELP_CONTEXT, kind, Ptr(number)) != 1)
        return nullptr;
    LPCSTR name = MAKEINTRESOURCEA(number);
    // Zero sizes without LR_DEFAULTSIZE load the icon at the resource's own size instead of the
    // system icon size.
    return static_cast<HICON>(::LoadImageA(AfxFindResourceHandle(name, RT_GROUP_ICON), name, IMAGE_ICON, 0, 0, 0));
}

} // namespace

// The size is screen plus margin, and the position is half the main window less half that size,
// never below 0. With a 640 x 480 screen, a 33 x 33 margin, a large display and a 1920 x 1040 main
// window, the preview is 673 x 513 at x = 960 - 336 = 624 and y = 520 - 256 = 264.
CRect CSevaPreviewScreenView::Placement(const CSize& screen, const CSize& margin, const CSize& display,
                                        const CSize& mainWindow)
{
    const int width = screen.cx + margin.cx;
    const int height = screen.cy + margin.cy;
    // Both comparisons are strict and need both dimensions: an 800 x 600 screen on an 800 x 600
    // display is not centred and goes to 0, 0.
    const bool centred = (screen.cx < kSmallScreenWidth && screen.cy < kSmallScreenHeight) ||
                         (display.cx > kSmallScreenWidth && display.cy > kSmallScreenHeight);
    const int x = centred ? std::max(static_cast<int>(mainWindow.cx / 2) - width / 2, 0) : 0;
    const int y = centred ? std::max(static_cast<int>(mainWindow.cy / 2) - height / 2, 0) : 0;
    return CRect(x, y, x + width, y + height);
}

// Null when there is no document or it is of another type, so callers test the result before using
// it.
CScreenDocBase* CSevaPreviewScreenView::GetScreenDocument() const
{
    return dynamic_cast<CScreenDocBase*>(GetDocument());
}

int CSevaPreviewScreenView::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    return CScrollView::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

// The record must be copied before PlaceWindow and CreateButtons, as both measure from m_screen.
// Without a document m_screen keeps its default state.
void CSevaPreviewScreenView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    CScreenDocBase* document = GetScreenDocument();
    if (document != nullptr)
        m_screen = document->GetScreenRecord();
    PlaceWindow();
    EditorViewOptions main;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VIEW_OPTIONS, 0, Ptr(main));
    // The preview fixes its own zoom and display words, whatever the editor shows. Only the list
    // choice is taken over from the main view options.
    m_viewOptions.m_Zoom = 1.0f;
    m_viewOptions.m_Word3 = 1;
    m_viewOptions.m_ViewKind = 0;
    m_viewOptions.m_ExtraFlag = 1;
    m_viewOptions.m_AllLists = main.m_AllLists;
    m_viewOptions.m_ListFilter = main.m_ListFilter;
    // The saved copy goes in and comes back holding the options the library had.
    m_savedOptions = m_viewOptions;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(m_savedOptions));
    CreateButtons();
    ::SetClassLongPtrA(m_hWnd, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(::GetStockObject(LTGRAY_BRUSH)));
    LPCSTR table = MAKEINTRESOURCEA(IDR_SEVA_SCREEN_VIEW_ACCELERATORS);
    m_accelerators = ::LoadAcceleratorsA(AfxFindResourceHandle(table, RT_ACCELERATOR), table);
}

void CSevaPreviewScreenView::PlaceWindow()
{
    // The margin is also the picture's offset inside the view. With a 1-pixel border and 32-pixel
    // icons it is 33, which leaves room for the 32 x 32 option button at the top left.
    m_margin = CSize(::GetSystemMetrics(SM_CXBORDER) + ::GetSystemMetrics(SM_CXICON),
                     ::GetSystemMetrics(SM_CYBORDER) + ::GetSystemMetrics(SM_CYICON));
    // Without a main window the rectangle stays empty, and Placement then clamps the position to
    // 0, 0.
    CRect main(0, 0, 0, 0);
    if (CWnd* mainWindow = AfxGetMainWnd())
        mainWindow->GetWindowRect(&main);
    const CSize display(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    const CRect place = Placement(CSize(m_screen.ScreenWidth(), m_screen.ScreenHeight()), m_margin, display,
                                  CSize(main.Width(), main.Height()));
    SetScrollSizes(MM_TEXT, place.Size());
    // The frame fits the view exactly: its client area is the preview's size.
    CWnd* frame = GetParent();
    if (frame == nullptr)
        return;
    RECT outer = place;
    ::AdjustWindowRectEx(&outer, static_cast<DWORD>(::GetWindowLongA(frame->GetSafeHwnd(), GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongA(frame->GetSafeHwnd(), GWL_EXSTYLE)));
    ::SetWindowPos(frame->GetSafeHwnd(), nullptr, place.left, place.top, outer.right - outer.left,
                   outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The view's own edge and any scroll bar still showing take their share: the frame grows by what
    // the client area lacks, twice at most, as the bars go once the area is large enough.
    for (int pass = 0; pass < 2; ++pass)
    {
        RECT client = {};
        GetClientRect(&client);
        // The client rectangle starts at 0, so its right and bottom are its size. If 673 is wanted
        // and 669 is there, the frame grows by 4; a negative difference shrinks it.
        const int missingWidth = place.Width() - client.right;
        const int missingHeight = place.Height() - client.bottom;
        if (missingWidth == 0 && missingHeight == 0)
            break;
        RECT current = {};
        frame->GetWindowRect(&current);
        ::SetWindowPos(frame->GetSafeHwnd(), nullptr, 0, 0, current.right - current.left + missingWidth,
                       current.bottom - current.top + missingHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }
}

void CSevaPreviewScreenView::CreateButtons()
{
    m_optionButton.Create("", WS_CHILD | WS_VISIBLE | BS_ICON, CRect(0, 0, 32, 32), this, kOptionButtonId);
    ShowOptionIcon(m_viewOptions.m_Word3);
    CString caption;
    FetchUiText(TXT_UI_PREVIEW_SAVE_BUTTON, caption);
    const int width = m_screen.ScreenWidth();
    m_saveButton.Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_NOTIFY,
                        CRect(width - kSaveButtonLeft, kSaveButtonTop, width + kSaveButtonRight, kSaveButtonBottom),
                        this, kSaveButtonId);
    m_saveButton.SetFont(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
}

// Only 1 selects the "on" icon; any other word shows the "off" icon.
void CSevaPreviewScreenView::ShowOptionIcon(int optionWord)
{
    HICON icon = LoadOptionIcon(optionWord == 1 ? kOptionOnIconKind : kOptionOffIconKind);
    ::SendMessageA(m_optionButton.GetSafeHwnd(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
}

// The view's accelerators go first: a key that matches becomes a WM_COMMAND to this window and is
// not passed on to the base.
BOOL CSevaPreviewScreenView::PreTranslateMessage(MSG* pMsg)
{
    if (m_accelerators != nullptr && ::TranslateAcceleratorA(m_hWnd, m_accelerators, pMsg))
        return TRUE;
    return CScrollView::PreTranslateMessage(pMsg);
}

// Claims the erasing without doing it, because OnDraw fills the whole preview area itself; a
// separate erase would flicker before each paint.
BOOL CSevaPreviewScreenView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// Reads the brush that OnInitialUpdate put on the window class, with the same stock brush as
// fallback. The frame and the picture both start from it, so they match. Neither brush belongs to
// the caller, who must not delete it.
HBRUSH CSevaPreviewScreenView::ClassBackground() const
{
    auto brush = reinterpret_cast<HBRUSH>(::GetClassLongPtrA(m_hWnd, GCLP_HBRBACKGROUND));
    return brush != nullptr ? brush : static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH));
}

void CSevaPreviewScreenView::OnDraw(HDC hDC)
{
    CDC target;
    target.Attach(hDC);
    const int width = m_screen.ScreenWidth() + m_margin.cx;
    const int height = m_screen.ScreenHeight() + m_margin.cy;
    if (width > 0 && height > 0)
    {
        RenderPicture(target);
        // The memory context lives in this inner scope, so it is gone before target lets go of the
        // device context it was built on.
        CMemoryDC frame(target, CRect(0, 0, width, height));
        BitmapCanvas::Fill(frame, ClassBackground(), width, height);
        if (m_picture != nullptr)
        {
            BitmapCanvas picture(target, static_cast<HBITMAP>(m_picture->GetSafeHandle()));
            frame.BitBlt(m_margin.cx, m_margin.cy, m_screen.ScreenWidth(), m_screen.ScreenHeight(), &picture.Dc(),
                         0, 0, SRCCOPY);
        }
    }
    // The context belongs to the caller. Without the detach, the CDC destructor would delete it.
    target.Detach();
}

// The picture is kept out of every context between paints, so the picture manager can read it.
void CSevaPreviewScreenView::RenderPicture(CDC& like)
{
    const int width = m_screen.ScreenWidth();
    const int height = m_screen.ScreenHeight();
    // The old picture goes first, so a failure below leaves null and not an outdated image. OnDraw
    // then shows just the background, and OnSavePicture opens no dialog.
    m_picture.reset();
    auto picture = std::make_unique<CBitmap>();
    if (width <= 0 || height <= 0 || !picture->CreateCompatibleBitmap(&like, width, height))
        return;
    {
        BitmapCanvas canvas(like, static_cast<HBITMAP>(picture->GetSafeHandle()));
        BitmapCanvas::Fill(canvas.Dc(), ClassBackground(), width, height);
        ScreenLayers::FillBackground(&canvas.Dc(), CRect(0, 0, width + m_margin.cx, height + m_margin.cy),
                                     m_screen.BackgroundColour());
        // This exchange and the one after the drawing are a pair: the second swaps back what the
        // first swapped, so m_viewOptions ends as it began. A return between them would break
        // that.
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(m_viewOptions));
        DrawScreen(canvas.Dc());
        int32_t gridShown = 0;
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_FRAME_SHOWN, 0, Ptr(gridShown));
        if (gridShown == 1)
        {
            int32_t size[2] = {width, height};
            SendToSlot(SLOT_GRID_FRAME, WM_GRID_DRAW_FRAME, reinterpret_cast<WPARAM>(&canvas.Dc()), Ptr(size));
        }
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(m_viewOptions));
    }
    m_picture = std::move(picture);
}

void CSevaPreviewScreenView::DrawScreen(CDC& dc)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    // Each call builds a new packet with the document's objects and its screen key, then has the
    // library draw them on the context it is given.
    auto drawOwn = [document](CDC* target)
    {
        ScreenObjectRecord packet;
        document->CopyObjectsTo(packet.m_Objects);
        packet.m_OwnerKey = document->GetScreenKey();
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(target), Ptr(packet));
    };
    const CRect area(0, 0, m_screen.ScreenWidth(), m_screen.ScreenHeight());
    ScreenLayers::Draw(&dc, m_screen, area, &m_viewOptions, drawOwn, [](int) { return true; });
    // The title bar is drawn after the layers and so lies on top of them. Only a screen of kind 1
    // with its flag set gets one.
    if (m_screen.ScreenKind() != kTitledScreenKind || m_screen.TitleBarFlag() != 1)
        return;
    const CString title = PopupTitleBar::Draw(dc, m_screen, AfxGetResourceHandle());
    if (m_screen.TitleFromTextFlag() == 1)
        TitleDocumentAfterMessage(*document, title);
}

// A title taken from a registered message names the document as the screen list does: its number,
// the message's first line and the kind's word.
void CSevaPreviewScreenView::TitleDocumentAfterMessage(CScreenDocBase& document, const CString& message)
{
    CString kindWord;
    SendToSlot(SLOT_HUB, WM_HUB_GET_COMMON_TEXT, static_cast<WPARAM>(m_screen.ScreenKind()), Ptr(kindWord));
    CString title;
    // The format brings its own spaces: number 12, message "Pump" and kind word "Window" give " 12
    // Pump Window".
    title.Format(" %d ", m_screen.ScreenNumber());
    document.SetTitle(title + message + " " + kindWord);
}

// A word of 1 becomes 0 and anything else becomes 1. The library is not told here: the repaint
// passes the new options on through RenderPicture. m_ViewKind starts at 0 and stays 1 from the
// first toggle on.
void CSevaPreviewScreenView::OnToggleOption()
{
    m_viewOptions.m_ViewKind = 1;
    m_viewOptions.m_Word3 = m_viewOptions.m_Word3 == 1 ? 0 : 1;
    ShowOptionIcon(m_viewOptions.m_Word3);
    Invalidate();
}

// Normally saves the picture of the last paint. If there is none, it renders one with the window's
// own context, which is detached so that ReleaseDC and not the CDC destructor disposes of it.
void CSevaPreviewScreenView::OnSavePicture()
{
    if (m_picture == nullptr)
    {
        CDC screen;
        screen.Attach(::GetDC(m_hWnd));
        RenderPicture(screen);
        ::ReleaseDC(m_hWnd, screen.Detach());
    }
    // The dialog belongs to the preview, as the main window waits disabled behind it.
    if (m_picture != nullptr)
        CPictureSaveAsDlg::SavePicture(*m_picture, GetParentFrame());
}

void CSevaPreviewScreenView::OnClose()
{
    // The library gets its former options back before the window goes; otherwise it would keep
    // drawing with the preview's options.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(m_savedOptions));
    if (m_accelerators != nullptr)
        ::DestroyAcceleratorTable(m_accelerators);
    m_accelerators = nullptr;
    DestroyWindow();
}
