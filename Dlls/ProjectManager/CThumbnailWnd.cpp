/*
 * Draws one screen at full size into a memory bitmap and shrinks it to a thumbnail, or cuts one
 * rectangle out of a finished picture into a cell-sized bitmap. RenderScreen is the main path:
 * background, objects drawn through the screen-entities slot, a popup's title bar where flagged,
 * then the stretch. The full-size canvas stays in the object between calls, so its state is saved
 * before and restored after each screen. Bitmaps handed out are not remembered here: the caller
 * owns them and has to delete them.
 */
#include "CThumbnailWnd.h"

#include "CDC.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PopupTitleIcons.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenTitleFont.h"
#include "SlotTable.h"

namespace
{
// The long and the short side of a thumbnail for the zoom levels 0 to 8.
constexpr int32_t kThumbnailSides[9][2] = {{96, 72},   {120, 90},  {144, 108}, {168, 126}, {192, 144},
                                           {240, 180}, {288, 216}, {336, 252}, {384, 288}};

// The colour is first mapped to the nearest one the context can show, so that the brush is solid
// and not dithered on a device with few colours.
void Fill(HDC context, int32_t width, int32_t height, COLORREF colour)
{
    RECT area = {0, 0, width, height};
    HBRUSH brush = ::CreateSolidBrush(::GetNearestColor(context, colour));
    ::FillRect(context, &area, brush);
    ::DeleteObject(brush);
}
// Counted at the screen's full size, so the bar shrinks with the rest: on a screen 640 wide shown
// at 96 it ends up 3 pixels high.
constexpr int32_t kTitleBarHeight = 20;
} // namespace

CThumbnailWnd::CThumbnailWnd(int32_t level, int32_t orientation)
{
    // A level outside 0 to 8 falls back to the smallest size. Level 2 with orientation 1 gives a
    // picture 108 wide and 144 high.
    const int32_t* sides = kThumbnailSides[level >= 0 && level <= 8 ? level : 0];
    bool landscape = orientation == 0 || orientation == 2;
    m_Width = m_CellWidth = landscape ? sides[0] : sides[1];
    m_Height = m_CellHeight = landscape ? sides[1] : sides[0];
}

// Takes the sizes as given, with no orientation applied; RenderScreen answers 0 for a picture size
// of zero or less.
CThumbnailWnd::CThumbnailWnd(int32_t width, int32_t height, int32_t cellWidth, int32_t cellHeight,
                             COLORREF backColor)
    : m_Width(width), m_Height(height), m_CellWidth(cellWidth), m_CellHeight(cellHeight),
      m_BackColor(backColor)
{
}

CThumbnailWnd::~CThumbnailWnd()
{
    ReleaseScreenCanvas();
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

HDC CThumbnailWnd::ScreenCanvas(HDC window, int32_t width, int32_t height)
{
    // Only an exact match of both sides reuses the canvas; its old contents are still there, so
    // the caller must fill it.
    if (m_canvas != nullptr && m_canvasSize.cx == width && m_canvasSize.cy == height)
        return m_canvas;
    ReleaseScreenCanvas();
    m_canvas = ::CreateCompatibleDC(window);
    m_canvasBitmap = ::CreateCompatibleBitmap(window, width, height);
    // The context's own first bitmap is remembered because a bitmap cannot be deleted while it is
    // selected; the release puts this one back first.
    m_canvasPrevious = ::SelectObject(m_canvas, m_canvasBitmap);
    m_canvasSize = {width, height};
    return m_canvas;
}

void CThumbnailWnd::ReleaseScreenCanvas()
{
    // The context handle also tells whether a canvas exists, so a second release does nothing.
    if (m_canvas == nullptr)
        return;
    ::SelectObject(m_canvas, m_canvasPrevious);
    ::DeleteObject(m_canvasBitmap);
    ::DeleteDC(m_canvas);
    // Without this reset a later request for the same size would be given the deleted context.
    m_canvas = nullptr;
    m_canvasBitmap = nullptr;
    m_canvasPrevious = nullptr;
    m_canvasSize = {0, 0};
}

int CThumbnailWnd::Initialize()
{
    const RECT noArea = {0, 0, 0, 0};
    return CWnd::Create(nullptr, "", WS_CHILD, noArea, CWnd::GetDesktopWindow(), 1, nullptr) ? 1 : 0;
}

// The bitmap is made whatever the objects' drawing answers, so callers test the bitmap and the
// result separately.
LRESULT CThumbnailWnd::RenderScreen(const ScreenFileRequest& record, HBITMAP& bitmap)
{
    // Cleared before the size check, so a refused screen leaves null and not an old handle.
    bitmap = nullptr;
    int32_t sw = record.m_Width;
    int32_t sh = record.m_Height;
    if (sw <= 0 || sh <= 0 || m_Width <= 0 || m_Height <= 0)
        return 0;
    // The tighter side decides the scale. A 480 by 640 screen in a 96 by 72 picture keeps dh at 72
    // and gets dw = 480 * 72 / 640 = 54, which leaves 21 pixels of margin on each side.
    int32_t dw = m_Width;
    int32_t dh = m_Height;
    if (static_cast<double>(m_Width) / m_Height > static_cast<double>(sw) / sh)
        dw = static_cast<int32_t>(static_cast<double>(sw) * m_Height / sh);
    else
        dh = static_cast<int32_t>(static_cast<double>(sh) * m_Width / sw);

    HDC window = ::GetDC(GetSafeHwnd());
    HDC screen = ScreenCanvas(window, sw, sh);
    // Whatever the last screen's drawing left selected or set goes with its state.
    const int fresh = ::SaveDC(screen);
    // Without an owner key the colour already held in m_BackColor is used. The same field is the
    // fill colour of CropPicture.
    if (record.m_OwnerKey != 0)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_BACKGROUND, record.m_OwnerKey,
                   reinterpret_cast<LPARAM>(&m_BackColor));
    Fill(screen, sw, sh, m_BackColor);
    // The screen-object library draws into a device-context object, not a bare handle.
    LRESULT drawn =
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS_UNSCALED,
                   reinterpret_cast<WPARAM>(CDC::FromHandle(screen)), reinterpret_cast<LPARAM>(&record));
    // Comes after the objects, so the bar covers whatever they drew in the top rows.
    if (record.m_ScreenKind == 1 && record.TitleBarFlag() == 1)
        DrawPopupTitle(record, screen);

    HDC picture = ::CreateCompatibleDC(window);
    // Made from the window's context, not from the new memory context: that one still holds a
    // monochrome bitmap and would yield another.
    bitmap = ::CreateCompatibleBitmap(window, m_Width, m_Height);
    HGDIOBJ previousPicture = ::SelectObject(picture, bitmap);
    // Fills the margins too. The stretch mode set next drops surplus rows and columns; the default
    // mode would combine them with AND and darken the picture.
    Fill(picture, m_Width, m_Height, RGB(255, 255, 255));
    ::SetStretchBltMode(picture, COLORONCOLOR);
    ::StretchBlt(picture, (m_Width - dw) / 2, (m_Height - dh) / 2, dw, dh, screen, 0, 0, sw, sh, SRCCOPY);

    ::SelectObject(picture, previousPicture);
    ::DeleteDC(picture);
    ::RestoreDC(screen, fresh);
    ::ReleaseDC(GetSafeHwnd(), window);
    return drawn;
}

// The caption bar across the top of a popup, its title in white 20 pixels in from the left, and the
// title icons the popup shows at either end.
void CThumbnailWnd::DrawPopupTitle(const ScreenFileRequest& record, HDC context) const
{
    RECT bar = {0, 0, record.m_Width, kTitleBarHeight};
    ::FillRect(context, &bar, ::GetSysColorBrush(COLOR_ACTIVECAPTION));
    ScreenTitleFont title(record);
    HFONT font = ::CreateFontIndirectA(&title.m_Font);
    // Restoring this state also deselects the font, which has to happen before the font is
    // deleted.
    int saved = ::SaveDC(context);
    ::SelectObject(context, font);
    ::SetTextColor(context, RGB(255, 255, 255));
    ::SetBkColor(context, ::GetSysColor(COLOR_ACTIVECAPTION));
    RECT text = {kTitleBarHeight, 0, record.m_Width, kTitleBarHeight};
    ::DrawTextA(context, title.m_Text, title.m_Text.GetLength(), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    ::RestoreDC(context, saved);
    ::DeleteObject(font);
    // The icons follow the text, so the right one covers the end of a long title.
    if (record.LeftIconFlag() == 1)
        PopupTitleIcons::Draw(context, PopupTitleIcons::kLeftIconResource, 0, 0);
    if (record.RightIconFlag() == 1)
        PopupTitleIcons::Draw(context, PopupTitleIcons::kRightIconResource,
                              record.m_Width - PopupTitleIcons::kSize, 0);
}

// The objects' rectangle scaled as the picture was: the screen's longer side fills the window.
// A screen too large for the integer steps keeps its rectangle unscaled.
void CThumbnailWnd::FitRect(const ScreenFileRequest& record, RECT& rect) const
{
    int32_t sw = record.m_Width;
    int32_t sh = record.m_Height;
    if (sw <= 0 || sh <= 0)
        return;
    int32_t cw = sw;
    int32_t ch = sh;
    if (sh < sw)
    {
        // Whole percent of the picture's width per screen pixel. For 640 by 480 in 96 by 72, step
        // is 15 and ch is 7200 / 15 = 480, so both scales are 0.15 and an edge at 320 moves to 48.
        int32_t step = m_Width * 100 / sw;
        if (step == 0)
            return;
        ch = m_Height * 100 / step;
    }
    else
    {
        // Square screens come here too. For 480 by 640 in 96 by 72, step is 11 (from 11.25) and cw
        // is 872, so the scale is about 0.110 across and 0.1125 down.
        int32_t step = m_Height * 100 / sh;
        if (step == 0)
            return;
        cw = m_Width * 100 / step;
    }
    // A picture side that is tiny against the step truncates to 0 here, and the divisions below
    // need both values positive.
    if (cw <= 0 || ch <= 0)
        return;
    double xScale = static_cast<double>(m_Width) / cw;
    double yScale = static_cast<double>(m_Height) / ch;
    rect.left = static_cast<LONG>(rect.left * xScale);
    rect.right = static_cast<LONG>(rect.right * xScale);
    rect.top = static_cast<LONG>(rect.top * yScale);
    rect.bottom = static_cast<LONG>(rect.bottom * yScale);
}

LRESULT CThumbnailWnd::CropPicture(const ScreenFileRequest& record, RECT rect, HBITMAP source,
                                   HBITMAP& target, BOOL fit) const
{
    // The rectangle was passed by value, so the caller's copy stays unscaled.
    if (fit)
        FitRect(record, rect);
    // Half of the space left over on each axis: a rectangle 40 wide in a cell 96 wide starts at
    // 28.
    int32_t x = static_cast<int32_t>((m_CellWidth - (rect.right - rect.left)) / 2.0);
    int32_t y = static_cast<int32_t>((m_CellHeight - (rect.bottom - rect.top)) / 2.0);
    HDC window = ::GetDC(GetSafeHwnd());
    HDC from = ::CreateCompatibleDC(window);
    HDC to = ::CreateCompatibleDC(window);
    target = ::CreateCompatibleBitmap(window, m_CellWidth, m_CellHeight);
    // GDI lets a bitmap be selected into one context at a time, so the source must not be selected
    // elsewhere during this call.
    HGDIOBJ previousFrom = ::SelectObject(from, source);
    HGDIOBJ previousTo = ::SelectObject(to, target);
    Fill(to, m_CellWidth, m_CellHeight, m_BackColor);
    ::BitBlt(to, x, y, m_CellWidth, m_CellHeight, from, rect.left, rect.top, SRCCOPY);
    ::SelectObject(to, previousTo);
    ::SelectObject(from, previousFrom);
    ::DeleteDC(to);
    ::DeleteDC(from);
    ::ReleaseDC(GetSafeHwnd(), window);
    return 1;
}
