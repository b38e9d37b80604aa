// The buffered paint of the editing view and the layered drawing of a screen with its overlays.
#include "Screens/CScrollViewEx.h"

#include <algorithm>

#include "CDC.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CWinApp.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/CScreenDocBase.h"
#include "SlotTable.h"

namespace
{
int Truncated(float value)
{
    return static_cast<int>(value);
}

// A memory context compatible with another, with a bitmap selected until it goes.
class MemoryCanvas
{
public:
    MemoryCanvas(CDC& like, HBITMAP bitmap)
    {
        m_dc.CreateCompatibleDC(&like);
        m_previous = ::SelectObject(m_dc.GetSafeHdc(), bitmap);
    }
    ~MemoryCanvas() { ::SelectObject(m_dc.GetSafeHdc(), m_previous); }
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;
    CDC& Dc() { return m_dc; }

private:
    CDC m_dc;
    HGDIOBJ m_previous = nullptr;
};

void FillWith(CDC& dc, HBRUSH brush, int width, int height)
{
    HGDIOBJ previous = ::SelectObject(dc.GetSafeHdc(), brush);
    ::PatBlt(dc.GetSafeHdc(), 0, 0, width, height, PATCOPY);
    ::SelectObject(dc.GetSafeHdc(), previous);
}

void FillRectWith(CDC* dc, const RECT& area, COLORREF colour)
{
    HBRUSH brush = ::CreateSolidBrush(dc->GetNearestColor(colour));
    ::FillRect(dc->GetSafeHdc(), &area, brush);
    ::DeleteObject(brush);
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

    CBitmap frameBitmap;
    frameBitmap.CreateCompatibleBitmap(&paint, client.Width(), client.Height());
    MemoryCanvas frame(paint, frameBitmap);
    FillWith(frame.Dc(), background, client.Width(), client.Height());
    // Without an earlier rendering there is nothing to reuse.
    if (m_redraw || m_content.GetSafeHandle() == nullptr)
        RenderContent(paint, unscaled, scroll, background);
    StretchContent(frame.Dc(), unscaled, scroll, zoom);

    CBitmap compositionBitmap;
    compositionBitmap.CreateCompatibleBitmap(&paint, client.Width(), client.Height());
    MemoryCanvas composition(paint, compositionBitmap);
    FillWith(composition.Dc(), background, client.Width(), client.Height());
    composition.Dc().BitBlt(0, 0, client.Width(), client.Height(), &frame.Dc(), 0, 0, SRCCOPY);
    POINT origin = {0, 0};
    ::SetWindowOrgEx(composition.Dc().GetSafeHdc(), scroll.x, scroll.y, &origin);
    DrawGrid(&composition.Dc(), document->GetScreenRect(), zoom);
    ::SetWindowOrgEx(composition.Dc().GetSafeHdc(), origin.x, origin.y, nullptr);
    paint.BitBlt(scroll.x, scroll.y, client.Width(), client.Height(), &composition.Dc(), 0, 0, SRCCOPY);
}

void CScrollViewEx::RenderContent(CDC& paint, const CSize& unscaled, const CPoint& scroll, HBRUSH background)
{
    m_content.DeleteObject();
    const int width = unscaled.cx + scroll.x + 1;
    const int height = unscaled.cy + scroll.y + 1;
    if (!m_content.CreateCompatibleBitmap(&paint, width, height))
        return;
    MemoryCanvas content(paint, m_content);
    FillWith(content.Dc(), background, width, height);
    OnDraw(content.Dc().GetSafeHdc());
}

// The zoom is applied here and only here. A bitmap rendered at a smaller scroll position than the
// present one gives what it holds; the rest of the frame keeps the background, as the content would.
void CScrollViewEx::StretchContent(CDC& frame, const CSize& unscaled, const CPoint& scroll, float zoom)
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
    if (sourceWidth <= 0 || sourceHeight <= 0)
        return;
    MemoryCanvas content(frame, m_content);
    frame.StretchBlt(0, 0, targetWidth, targetHeight, &content.Dc(), sourceX, sourceY, sourceWidth,
                     sourceHeight, SRCCOPY);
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
    const int overlays = screen->LinkedScreens().GetSize();
    const int own = static_cast<int>(screen->OwnIndex());
    bool painted = false;
    for (int i = 0; i <= overlays; ++i)
    {
        if (!painted && (i == own - 1 || i == own))
        {
            FillRectWith(dc, area, screen->BackgroundColour());
            painted = true;
        }
        if (i == own)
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
                SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS_TO, reinterpret_cast<WPARAM>(dc),
                           Ptr(selection));
            }
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(dc), Ptr(packet));
            DrawSelection(dc);
        }
        const bool visible = i < m_layerFlags.GetSize() && m_layerFlags[i] != 0;
        if (i < overlays && (allLayers || visible))
            DrawOverlay(dc, *screen, i, area, painted, options);
    }
}

void CScrollViewEx::DrawOverlay(CDC* dc, const ScreenFileRequest& screen, int index, const RECT& area,
                                bool& painted, EditorViewOptions* options)
{
    auto* entry = static_cast<SmallFlagsRecord*>(screen.m_Flags.GetAt(index));
    ScreenObjectRecord packet;
    if (entry == nullptr || !CScreenDocBase::CopyCachedList(entry->m_ScreenKey, packet.m_Objects))
        return;
    if (!painted)
    {
        uint32_t colour = 0;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_BACKGROUND, entry->m_ScreenKey, Ptr(colour));
        FillRectWith(dc, area, colour);
        painted = true;
    }
    if (packet.m_Objects.GetItemCount() == 0)
        return;
    packet.m_OwnerKey = entry->m_ScreenKey;
    const CPoint origin = dc->SetViewportOrg(entry->X(), entry->Y());
    const EditorViewOptions saved = *options;
    const bool exchanged = options->m_ShowInputOrder != 0;
    if (exchanged)
    {
        options->m_ShowInputOrder = 0;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(*options));
    }
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(dc), Ptr(packet));
    if (exchanged)
    {
        options->m_ShowInputOrder = 1;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(*options));
    }
    *options = saved;
    dc->SetViewportOrg(origin.x, origin.y);
}
