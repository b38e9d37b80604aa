// The buffered paint of the editing view and the layered drawing of a screen with its overlays.
#include "Screens/CScrollViewEx.h"

#include <algorithm>

#include "CDC.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CWinApp.h"
#include "Screens/AveragedShrink.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/BitmapCanvas.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/PaintCanvas.h"
#include "Screens/ScreenLayers.h"
#include "SlotTable.h"

namespace
{
int Truncated(float value)
{
    return static_cast<int>(value);
}

CSize BitmapSize(const CBitmap& bitmap)
{
    BITMAP info = {};
    if (bitmap.GetSafeHandle() == nullptr || bitmap.GetBitmap(&info) == 0)
        return CSize(0, 0);
    return CSize(info.bmWidth, info.bmHeight);
}
} // namespace

HBRUSH CScrollViewEx::ClassBackground() const
{
    auto brush = reinterpret_cast<HBRUSH>(::GetClassLongPtrA(m_hWnd, GCLP_HBRBACKGROUND));
    return brush != nullptr ? brush : static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

void CScrollViewEx::OnPaint()
{
    PAINTSTRUCT paintStruct;
    HDC hDC = ::BeginPaint(m_hWnd, &paintStruct);
    CDC paint;
    paint.Attach(hDC);
    OnPrepareDC(&paint);
    ::SetMapMode(hDC, MM_TEXT);
    PaintBuffered(paint);
    paint.Detach();
    ::EndPaint(m_hWnd, &paintStruct);
}

// The frame is composed in the shared canvas: the background, the content stretched by the zoom, the
// grid over it; then copied to the window. (The composition bitmap of the paint would only be filled
// and then covered whole by the frame: the grid is drawn on the frame instead, the same picture.)
void CScrollViewEx::PaintBuffered(CDC& paint)
{
    CRect client;
    GetClientRect(&client);
    CScreenDocBase* document = GetScreenDocument();
    if (client.Width() <= 0 || client.Height() <= 0 || document == nullptr)
        return;
    CSize unscaled;
    GetScreenExtent(unscaled, TRUE);
    const CPoint scroll = GetScrollPosition();
    const float zoom = GetViewZoom();
    const HBRUSH background = ClassBackground();

    PaintCanvas& canvas = PaintCanvas::Shared();
    CDC* frame = canvas.Prepare(paint, client.Width(), client.Height());
    CDC* source = canvas.Source(paint);
    if (frame == nullptr || source == nullptr)
        return;
    // Without an earlier rendering there is nothing to reuse.
    const bool render = m_redraw || m_content.GetSafeHandle() == nullptr;
    CSize covered(0, 0);
    if (!render || MakeContentBitmap(paint, unscaled, scroll))
    {
        BitmapCanvas content(BitmapCanvas::Kept(), *source, m_content);
        if (render)
            RenderContent(content.Dc(), background);
        covered = StretchContent(*frame, content.Dc(), unscaled, scroll, zoom);
    }
    FillAround(*frame, background, client.Size(), covered);
    POINT origin = {0, 0};
    ::SetWindowOrgEx(frame->GetSafeHdc(), scroll.x, scroll.y, &origin);
    DrawGrid(frame, document->GetScreenRect(), zoom);
    ::SetWindowOrgEx(frame->GetSafeHdc(), origin.x, origin.y, nullptr);
    paint.BitBlt(scroll.x, scroll.y, client.Width(), client.Height(), frame, 0, 0, SRCCOPY);
}

// A bitmap of the size wanted is kept and filled again: making it anew costs more than the drawing.
// FALSE when there is none.
bool CScrollViewEx::MakeContentBitmap(CDC& paint, const CSize& unscaled, const CPoint& scroll)
{
    const CSize wanted(unscaled.cx + scroll.x + 1, unscaled.cy + scroll.y + 1);
    if (BitmapSize(m_content) == wanted)
        return true;
    m_content.DeleteObject();
    return m_content.CreateCompatibleBitmap(&paint, wanted.cx, wanted.cy) != FALSE;
}

void CScrollViewEx::RenderContent(CDC& content, HBRUSH background)
{
    const CSize size = BitmapSize(m_content);
    BitmapCanvas::Fill(content, background, size.cx, size.cy);
    OnDraw(content.GetSafeHdc());
}

// The zoom is applied here and only here. A bitmap rendered at a smaller scroll position than the
// present one gives what it holds; the rest of the frame keeps the background, as the content would.
// Answers the part of the frame the content covers (from the origin).
CSize CScrollViewEx::StretchContent(CDC& frame, CDC& content, const CSize& unscaled, const CPoint& scroll, float zoom)
{
    const CSize held = BitmapSize(m_content);
    const int sourceX = Truncated(scroll.x / zoom);
    const int sourceY = Truncated(scroll.y / zoom);
    int sourceWidth = unscaled.cx + 1;
    int sourceHeight = unscaled.cy + 1;
    int targetWidth = Truncated(unscaled.cx * zoom) + 1;
    int targetHeight = Truncated(unscaled.cy * zoom) + 1;
    if (sourceX + sourceWidth > held.cx)
    {
        sourceWidth = held.cx - sourceX;
        targetWidth = Truncated(sourceWidth * zoom);
    }
    if (sourceY + sourceHeight > held.cy)
    {
        sourceHeight = held.cy - sourceY;
        targetHeight = Truncated(sourceHeight * zoom);
    }
    if (sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 || targetHeight <= 0)
        return CSize(0, 0);
    // An unzoomed copy is a plain one, at a fraction of the stretch's cost.
    if (targetWidth == sourceWidth && targetHeight == sourceHeight)
        frame.BitBlt(0, 0, targetWidth, targetHeight, &content, sourceX, sourceY, SRCCOPY);
    else if (targetWidth > sourceWidth || targetHeight > sourceHeight ||
             !ShrinkByAveraging(frame.GetSafeHdc(), targetWidth, targetHeight, content.GetSafeHdc(), sourceX,
                                sourceY, sourceWidth, sourceHeight))
    {
        // Enlarged, each dot is copied whole. Shrunk, the dots are averaged above, so that the rows and
        // columns a plain stretch drops take no one-dot line or text stroke with them (a thin outline
        // on a dark screen vanished at 50 %); the plain stretch stays for a copy that cannot be made.
        const int previousMode = frame.SetStretchBltMode(COLORONCOLOR);
        frame.StretchBlt(0, 0, targetWidth, targetHeight, &content, sourceX, sourceY, sourceWidth, sourceHeight,
                         SRCCOPY);
        frame.SetStretchBltMode(previousMode);
    }
    return CSize(targetWidth, targetHeight);
}

// The background where the content does not reach: right of it, and below it.
void CScrollViewEx::FillAround(CDC& frame, HBRUSH background, const CSize& client, const CSize& covered)
{
    const int right = std::clamp<int>(covered.cx, 0, client.cx);
    const int bottom = std::clamp<int>(covered.cy, 0, client.cy);
    HGDIOBJ previous = frame.SelectObject(background);
    if (right < client.cx)
        ::PatBlt(frame.GetSafeHdc(), right, 0, client.cx - right, client.cy, PATCOPY);
    if (bottom < client.cy && right > 0)
        ::PatBlt(frame.GetSafeHdc(), 0, bottom, right, client.cy - bottom, PATCOPY);
    frame.SelectObject(previous);
}

void CScrollViewEx::DrawGrid(CDC* dc, const CRect& screen, float zoom)
{
    EditorViewOptions options;
    options.m_Zoom = zoom;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_SWAP_VIEW_OPTIONS, 0, Ptr(options));
    int32_t size[2] = {screen.Width(), screen.Height()};
    int32_t frameValue = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_GRID_FRAME_VALUE, 0, Ptr(frameValue));
    if (frameValue != 0)
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_DRAW_GRID, reinterpret_cast<WPARAM>(dc), Ptr(size));
    else
    {
        int32_t shown = 0;
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_FRAME_SHOWN, 0, Ptr(shown));
        if (shown == 1)
            SendToSlot(SLOT_GRID_FRAME, WM_GRID_DRAW_FRAME, reinterpret_cast<WPARAM>(dc), Ptr(size));
    }
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_SWAP_VIEW_OPTIONS, 0, Ptr(options));
}

void CScrollViewEx::DrawSelection(CDC* dc)
{
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CScreenDocBase* document = GetScreenDocument();
    if (main == nullptr || document == nullptr || main->MDIGetActive() != GetParentFrame())
        return;
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    packet.m_OwnerKey = document->GetScreenKey();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_TRACKERS, reinterpret_cast<WPARAM>(dc), Ptr(packet));
}

void CScrollViewEx::DrawLayers(CDC* dc, ScreenFileRequest* screen, BOOL allLayers, EditorViewOptions* options)
{
    CScreenDocBase* document = GetScreenDocument();
    if (dc == nullptr || screen == nullptr || options == nullptr || document == nullptr)
        return;
    CRect area = document->GetScreenRect();
    ::SetRect(&area, std::min(area.left, area.right), std::min(area.top, area.bottom),
              std::max(area.left, area.right) + 1, std::max(area.top, area.bottom) + 1);
    auto drawOwn = [this, document](CDC* target)
    {
        ScreenObjectRecord packet;
        document->CopyObjectsTo(packet.m_Objects);
        packet.m_OwnerKey = document->GetScreenKey();
        int32_t autoResize = 0;
        SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_TEXT_AUTO_RESIZE, Ptr(autoResize));
        if (autoResize != 0)
        {
            ScreenObjectRecord selection;
            selection.m_Objects = document->GetSelection();
            selection.m_OwnerKey = packet.m_OwnerKey;
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS_TO, reinterpret_cast<WPARAM>(target),
                       Ptr(selection));
        }
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(target), Ptr(packet));
        DrawSelection(target);
    };
    auto shown = [this, allLayers](int index)
    { return allLayers || (index < m_layerFlags.GetSize() && m_layerFlags[index] != 0); };
    ScreenLayers::Draw(dc, *screen, area, options, drawOwn, shown);
}

void CScrollViewEx::DrawOverlay(CDC* dc, const ScreenFileRequest& screen, int index, const RECT& area,
                                bool& painted, EditorViewOptions* options)
{
    ScreenLayers::DrawOverlay(dc, screen, index, area, painted, options);
}
