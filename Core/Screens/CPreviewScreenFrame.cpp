/*
 * Shows a document's screen in a separate captioned window and keeps the main window disabled
 * meanwhile. Open builds the frame through Create, which copies the caption data from the
 * document, makes the window and its view, and disables the owner as its last step. DestroyWindow
 * undoes this in order: owner enabled, view closed, focus handed back, window destroyed. The
 * system draws the caption first on each non-client paint or activation, and PaintCaption then
 * draws over it in a way chosen by the screen's kind.
 */
#include "Screens/CPreviewScreenFrame.h"

#include <algorithm>

#include "CCreateContext.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Module.h"
#include "SlotTable.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CaptionPainter.h"
#include "Screens/CSevaPreviewScreenView.h"
#include "UiText.h"

IMPLEMENT_DYNAMIC(CPreviewScreenFrame, CFrameWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CPreviewScreenFrame, CFrameWnd)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_NCPAINT, OnNcPaint)
    ON_MESSAGE(WM_NCACTIVATE, OnNcActivate)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// These two values are compared with the screen's kind; a screen of another kind keeps the
// system's caption.
constexpr int kPreviewScreenFontCaption = 0;
constexpr int kPreviewPopupCaption = 1;
// Text too long for its rectangle ends in an ellipsis, and DT_NOPREFIX shows an "&" in a screen
// name as it is.
constexpr UINT kPreviewCaptionFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;

HICON LoadPreviewIcon(int size)
{
    LPCSTR name = MAKEINTRESOURCEA(IDI_SEVA_PREVIEW);
    return static_cast<HICON>(::LoadImageA(AfxFindResourceHandle(name, RT_GROUP_ICON), name, IMAGE_ICON, size, size, 0));
}
} // namespace

LPCSTR CPreviewScreenFrame::RegisterWindowClass()
{
    WNDCLASSA windowClass = {};
    // Registering a name twice in one module fails, so a second preview reuses the class that the
    // first one registered.
    if (::GetClassInfoA(::GetModuleHandleA(nullptr), kWindowClass, &windowClass))
        return kWindowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = CWnd::AfxWndProc;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    windowClass.hIcon = ::LoadIconA(nullptr, MAKEINTRESOURCEA(IDI_SEVA_PREVIEW));
    windowClass.lpszClassName = kWindowClass;
    return ::RegisterClassA(&windowClass) != 0 ? kWindowClass : nullptr;
}

CPreviewScreenFrame* CPreviewScreenFrame::Open(CWnd* mainWindow, CScreenDocBase& document, const CString& title)
{
    auto* frame = new CPreviewScreenFrame;
    if (!frame->Create(mainWindow, document, title))
    {
        // Once a window exists, its destruction deletes the object, and a delete here would free
        // it twice. The qualified call passes over this class's DestroyWindow, whose closing steps
        // belong to a preview that was opened fully.
        if (frame->GetSafeHwnd() != nullptr)
            frame->CWnd::DestroyWindow(); // deletes the frame
        else
            delete frame;
        return nullptr;
    }
    return frame;
}

BOOL CPreviewScreenFrame::Create(CWnd* mainWindow, CScreenDocBase& document, const CString& title)
{
    ScreenFileRequest& screen = document.GetScreenRecord();
    // The caption fields are set before the window exists because a visible frame can receive its
    // first non-client paint while CreateFrame is still running.
    m_caption = title;
    m_captionFont = static_cast<int>(screen.ScreenFont());
    m_screenKey = static_cast<int>(document.GetScreenKey());
    m_captionStyle = screen.ScreenKind();
    LPCSTR windowClass = RegisterWindowClass();
    HWND owner = mainWindow != nullptr ? mainWindow->GetSafeHwnd() : nullptr;
    RECT rect = {0, 0, 10, 10};
    if (windowClass == nullptr || !CreateFrame(0, windowClass, title, WS_VISIBLE | WS_CAPTION | WS_SYSMENU,
                                               &rect, owner, nullptr, nullptr))
        return FALSE;
    SetIcon(LoadPreviewIcon(32), TRUE);
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CSevaPreviewScreenView);
    // The view joins the existing document; no document template takes part in opening the
    // preview.
    context.m_pCurrentDoc = &document;
    context.m_pCurrentFrame = this;
    CView* view = CreateView(&context, AFX_IDW_PANE_FIRST);
    if (view == nullptr)
        return FALSE;
    // Called by hand, since it is normally a document template that triggers the initial update of
    // a new frame's views.
    view->OnInitialUpdate();
    view->ShowWindow(SW_SHOW);
    ShowWindow(SW_SHOW);
    SetActiveView(view, FALSE);
    // Stored and disabled only after every step that can fail, so a failed Create leaves the main
    // window enabled. Without a main window m_owner stays null and DestroyWindow skips the steps
    // for it.
    m_owner = owner;
    if (m_owner != nullptr)
        ::EnableWindow(m_owner, FALSE);
    return TRUE;
}

void CPreviewScreenFrame::OnClose()
{
    // Goes straight to the override below instead of the MFC frame's close handling, which would
    // first ask the document whether the frame may close.
    DestroyWindow();
}

// The main window was disabled for as long as the preview is open; it comes back, and the active screen
// window takes the focus again.
BOOL CPreviewScreenFrame::DestroyWindow()
{
    // Must come before the window goes: if the owner were still disabled then, Windows would
    // activate some other window, possibly another application's.
    if (m_owner != nullptr)
        ::EnableWindow(m_owner, TRUE);
    if (CView* view = GetActiveView())
        view->SendMessage(WM_CLOSE);
    // Stays null when the main window names no screen window, and the focus is then not set here.
    HWND active = nullptr;
    if (m_owner != nullptr)
        ::SendMessageA(m_owner, WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0, reinterpret_cast<LPARAM>(&active));
    if (active != nullptr)
        ::SetFocus(active);
    // The frame object is deleted along with its window, so no member may be used after this call.
    return CWnd::DestroyWindow();
}

LRESULT CPreviewScreenFrame::OnNcPaint(WPARAM, LPARAM)
{
    // Default handles the current message with its original parameters, which is why the handler's
    // own are unnamed. It has to run first, or the system's caption would cover the text painted
    // here.
    const LRESULT result = Default();
    PaintCaption();
    return result;
}

LRESULT CPreviewScreenFrame::OnNcActivate(WPARAM, LPARAM)
{
    // A change of activation makes the system redraw the caption, so the text must be painted
    // again. The result is passed on because it tells Windows whether the change may go ahead.
    const LRESULT result = Default();
    PaintCaption();
    return result;
}

void CPreviewScreenFrame::PaintCaption()
{
    if (m_caption.IsEmpty() || (m_captionStyle != kPreviewScreenFontCaption && m_captionStyle != kPreviewPopupCaption))
        return;
    CaptionPainter painter;
    painter.target = m_hWnd;
    // This device context covers the whole window with its origin at the top-left corner, so the
    // caption rectangles are in window coordinates and only the window's width is needed.
    painter.dc = ::GetWindowDC(m_hWnd);
    if (painter.dc == nullptr)
        return;
    RECT window = {};
    ::GetWindowRect(m_hWnd, &window);
    // Transparent mode keeps the caption background that the system has just drawn visible behind
    // the letters.
    const int previousMode = ::SetBkMode(painter.dc, TRANSPARENT);
    const COLORREF previousColour = ::SetTextColor(painter.dc, ::GetSysColor(COLOR_CAPTIONTEXT));
    if (m_captionStyle == kPreviewScreenFontCaption)
        PaintScreenFontCaption(painter, window.right - window.left);
    else
        PaintPopupCaption(painter, window.right - window.left);
    ::SetTextColor(painter.dc, previousColour);
    ::SetBkMode(painter.dc, previousMode);
}

// The whole caption in the system caption font with the face and character set of the screen's panel
// font.
void CPreviewScreenFrame::PaintScreenFontCaption(CaptionPainter& painter, int windowWidth)
{
    LOGFONTA font = CaptionPainter::SystemCaptionLogFont();
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, m_captionFont, 0);
    // An answer of 0 leaves the system caption font as it is. Otherwise only face and character
    // set are taken over, so the height still suits the caption bar.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, reinterpret_cast<LPARAM>(&request)) != 0)
    {
        const LOGFONTA panel = PanelFontRequest::ReadLogFont(request);
        lstrcpynA(font.lfFaceName, panel.lfFaceName, LF_FACESIZE);
        font.lfCharSet = panel.lfCharSet;
    }
    painter.titleFont = ::CreateFontIndirectA(&font);
    const int button = ::GetSystemMetrics(SM_CXSIZE);
    // Leaves room for one button width on the left and three on the right, plus 6 pixels each.
    // With 36-pixel buttons and a window 800 wide, the text runs from 42 to 686.
    const RECT rect = {button + 6, 1, windowWidth - (3 * button + 6), ::GetSystemMetrics(SM_CYCAPTION) + 5};
    painter.Draw(painter.titleFont, m_caption, rect, kPreviewCaptionFormat);
}

// The preview's own words in the system caption font, the screen's name in the screen's title font, the
// kind word again in the system font.
void CPreviewScreenFrame::PaintPopupCaption(CaptionPainter& painter, int windowWidth)
{
    CString previewWord;
    CString kindWord;
    FetchUiText(TXT_UI_PREVIEW_TITLE, previewWord);
    FetchUiText(TXT_UI_KIND_POPUP_SCREEN, kindWord);
    CString name = m_caption;
    // The title may already contain the words that are drawn separately below, so they are taken
    // out to leave the bare name. Replace removes every occurrence, also one inside the screen's
    // name.
    if (!kindWord.IsEmpty())
        name.Replace(kindWord, "");
    if (!previewWord.IsEmpty())
        name.Replace(previewWord, "");
    name.Trim();
    name = " " + name;
    // Filled with the system font beforehand, so it is still a usable font when the project
    // manager does not answer.
    LOGFONTA screenFont = CaptionPainter::SystemCaptionLogFont();
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_TITLE_FONT, static_cast<WPARAM>(m_screenKey),
               reinterpret_cast<LPARAM>(&screenFont));
    painter.captionFont = CaptionPainter::SystemCaptionFont();
    painter.titleFont = ::CreateFontIndirectA(&screenFont);
    const int limit = windowWidth - 3 * ::GetSystemMetrics(SM_CXSIZE) - 6;
    const int top = 1;
    const int bottom = ::GetSystemMetrics(SM_CYCAPTION) + 5;
    const int start = ::GetSystemMetrics(SM_CXFRAME);
    const CString opening = previewWord + " ";
    const int nameStart = start + painter.TextWidth(painter.captionFont, opening);
    painter.Draw(painter.captionFont, opening, RECT{start, top, nameStart, bottom}, kPreviewCaptionFormat);
    // Each piece starts where the measured width of the one before it ends, and the name may not
    // pass the limit before the buttons. With nameStart 64 and limit 286, a name 100 wide ends at
    // 164 and leaves 122 for the kind word; one 250 wide is cut at 286 and leaves it nothing.
    const int nameEnd = std::min(nameStart + painter.TextWidth(painter.titleFont, name), limit);
    painter.Draw(painter.titleFont, name, RECT{nameStart, top, nameEnd, bottom}, kPreviewCaptionFormat);
    painter.Draw(painter.captionFont, kindWord, RECT{nameEnd, top, limit, bottom}, kPreviewCaptionFormat);
}
