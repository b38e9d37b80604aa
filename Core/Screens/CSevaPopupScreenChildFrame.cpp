#include "Screens/CSevaPopupScreenChildFrame.h"

#include <algorithm>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CaptionPainter.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "UiText.h"

IMPLEMENT_DYNCREATE(CSevaPopupScreenChildFrame, CSevaChildFrame)

// clang-format off
BEGIN_MESSAGE_MAP(CSevaPopupScreenChildFrame, CSevaChildFrame)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_CORE_FRAME_PAINT_CAPTION, OnPaintCaption)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr UINT kKindTextNumber = 2;
constexpr UINT kCaptionFlags = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
} // namespace

int CSevaPopupScreenChildFrame::OnCreate(LPCREATESTRUCTA createStruct)
{
    return CreateScreenFrame(createStruct, CoreSeries().views.popupScreenIcon);
}

void CSevaPopupScreenChildFrame::OnSize(UINT type, int cx, int cy)
{
    SizeScreenFrame(type, cx, cy);
}

LRESULT CSevaPopupScreenChildFrame::OnSetText(WPARAM wParam, LPARAM lParam)
{
    Default();
    m_CaptionText = lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "";
    (void)wParam;
    return 1;
}

LRESULT CSevaPopupScreenChildFrame::OnPaintCaption(WPARAM, LPARAM)
{
    CaptionPainter painter;
    const bool maximized = ::IsZoomed(m_hWnd) != FALSE;
    painter.target = m_hWnd;
    if (maximized)
        SendToSlot(SLOT_HUB, WM_HUB_GET_MAIN_WINDOW, 0, reinterpret_cast<LPARAM>(&painter.target));
    if (painter.target == nullptr)
        return 1;
    painter.dc = ::GetWindowDC(painter.target);
    if (painter.dc == nullptr)
        return 1;
    const int frameWidth = ::GetSystemMetrics(SM_CXFRAME);
    const int buttonWidth = ::GetSystemMetrics(SM_CXSIZE);
    RECT window = {};
    ::GetWindowRect(painter.target, &window);
    const int textEnd = (window.right - window.left) - 3 * buttonWidth - 6;

    painter.captionFont = CaptionPainter::SystemCaptionFont();
    LOGFONTA title = {};
    auto* document = dynamic_cast<CScreenDocBase*>(GetActiveDocument());
    if (document != nullptr)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_TITLE_FONT, document->GetScreenKey(),
                   reinterpret_cast<LPARAM>(&title));
    painter.titleFont = ::CreateFontIndirectA(&title);

    CString kindText;
    FetchUiText(kKindTextNumber, kindText);
    CString screenText = m_CaptionText;
    if (!kindText.IsEmpty())
        screenText.Replace(kindText, "");
    screenText.Trim();
    screenText += " ";

    const int previousMode = ::SetBkMode(painter.dc, TRANSPARENT);
    const COLORREF previousColour = ::SetTextColor(painter.dc, ::GetSysColor(COLOR_CAPTIONTEXT));
    const int captionHeight = ::GetSystemMetrics(SM_CYCAPTION);
    int start = buttonWidth + painter.AverageCharWidth(painter.titleFont);
    if (maximized)
    {
        char mainText[260] = {};
        ::GetWindowTextA(painter.target, mainText, sizeof mainText);
        const CString opener = " - [";
        start = buttonWidth + painter.AverageCharWidth(painter.captionFont) + 1 +
                painter.TextWidth(painter.captionFont, mainText);
        const int openerWidth = painter.TextWidth(painter.captionFont, opener);
        painter.Draw(painter.captionFont, opener,
                     RECT{start, frameWidth + 1, start + openerWidth, frameWidth + 1 + captionHeight},
                     kCaptionFlags);
        start += openerWidth;
    }
    const int screenEnd = std::min(start + 1 + painter.TextWidth(painter.titleFont, screenText), textEnd);
    painter.Draw(painter.titleFont, screenText,
                 RECT{start + 1, frameWidth - 1, screenEnd, frameWidth + captionHeight - 1},
                 kCaptionFlags | DT_END_ELLIPSIS);
    const CString closing = maximized ? kindText + "]" : kindText;
    painter.Draw(painter.captionFont, closing,
                 RECT{screenEnd, frameWidth - 1, textEnd, frameWidth + captionHeight - 1}, kCaptionFlags);
    ::SetTextColor(painter.dc, previousColour);
    ::SetBkMode(painter.dc, previousMode);
    return 1;
}
