// The structure diagram view's painting: the overlay list under the current screen and the connectors
// from the callers and to the callees, drawn off-screen; the scroll range follows the trees.
#include "CBrush.h"
#include "CListCtrl.h"
#include "CPen.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Frame/CMemoryDC.h"
#include "Frame/CStructureDiagramTreeCtrl.h"
#include "LinkArrows.h"
#include "Module.h"
#include "Records/Screens/StructureDiagramRecord.h"
#include "StructureDiagram/CSevaStructureDiagramView.h"
#include "StructureDiagram/DiagramEntryKinds.h"

using namespace DiagramEntryKinds;

namespace
{
// The pictures of one to five stacked overlay screens.
constexpr UINT kOverlayIcons[] = {IDI_SEVA_DIAGRAM_OVERLAYS_1, IDI_SEVA_DIAGRAM_OVERLAYS_2, IDI_SEVA_DIAGRAM_OVERLAYS_3,
                                     IDI_SEVA_DIAGRAM_OVERLAYS_4, IDI_SEVA_DIAGRAM_OVERLAYS_5};
constexpr int kConnectorDrop = 16;
constexpr int kCallerGap = 4;
constexpr int kMarkerOffset = 10;
constexpr int kMarkerDepth = 14;
constexpr int kMarkerHalf = 4;

// The tree reports the item rectangle in its own client coordinates, so treeTop moves the result
// into the view's coordinates, where the connectors are drawn. For a tree top of 14 and an item
// from 16 to 32 the result is 14 + 32 - 8 = 38.
int ItemMiddle(CStructureDiagramTreeCtrl& tree, HTREEITEM item, int treeTop)
{
    CRect rect;
    tree.GetItemRect(item, &rect, TRUE);
    return treeTop + rect.bottom - rect.Height() / 2;
}

// The marker is a filled red triangle left of x with its tip pointing right at y. For x = 200 and
// y = 100 the corners are (190, 100), (186, 104) and (186, 96). A caller passes the top of a text
// line as y, so the tip meets the boundary between two lines, not the middle of one.
void DrawMarker(CDC& dc, int x, int y)
{
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    CBrush brush;
    brush.CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ previousPen = dc.SelectObject(&pen);
    HGDIOBJ previousBrush = dc.SelectObject(&brush);
    const POINT marker[] = {{x - kMarkerOffset, y}, {x - kMarkerDepth, y + kMarkerHalf}, {x - kMarkerDepth, y - kMarkerHalf}};
    dc.Polygon(marker, 3);
    // The earlier brush and pen go back into the DC before the local ones are destroyed, because
    // GDI does not delete an object that is still selected.
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
}

// Blue for a base-like target or a group of base screens, magenta for the popup-like ones; false
// for an entry that gets no connector.
bool CalleeColourIsBlue(const StructureDiagramEntry& entry, bool& blue)
{
    // The entry's own kind decides first; the screens of a group are looked at just when that kind
    // is neither base-like nor popup-like.
    if (IsBaseLike(entry.ScreenKind()) || IsPopupLike(entry.ScreenKind()))
    {
        blue = IsBaseLike(entry.ScreenKind());
        return true;
    }
    const StructureDiagramEntry* first = IsGroup(entry) ? FirstSubEntry(entry) : nullptr;
    // The first screen of a group stands for the whole group. A group without one, or whose first
    // screen is not an editor screen, gets no connector, and blue is left untouched.
    if (first == nullptr || !IsEditorScreen(first->ScreenKind()))
        return false;
    blue = first->ScreenKind() == kBaseScreen;
    return true;
}

void DrawConnector(CDC& dc, bool blue, int x1, int y1, int x2, int y2)
{
    if (blue)
        DrawLinkArrowBlue(&dc, x1, y1, x2, y2);
    else
        DrawLinkArrow(&dc, x1, y1, x2, y2);
}
} // namespace

void CSevaStructureDiagramView::OnDraw(HDC hDC)
{
    CDC* pDC = CDC::FromHandle(hDC);
    {
        // The inner block ends the life of the off-screen DC before UpdateScrollRange runs, so a
        // change of the scroll sizes cannot fall in the middle of the painting.
        CMemoryDC offscreen(*pDC);
        CBrush background;
        background.CreateSolidBrush(::GetBkColor(pDC->GetSafeHdc()));
        offscreen.FillRect(&offscreen.DrawingRect(), &background);
        // The drawing methods below use the record and both tree pointers without checking them
        // again; this condition is their guard.
        if (GetDocument() != nullptr && m_diagram != nullptr && m_callers != nullptr && m_callees != nullptr)
        {
            DrawOverlayList(offscreen);
            DrawCallerConnectors(offscreen);
            DrawCalleeConnectors(offscreen);
        }
    }
    UpdateScrollRange();
}

void CSevaStructureDiagramView::DrawOverlayList(CDC& dc)
{
    const StructureDiagramEntry* current = m_diagram->m_Current;
    const int count = static_cast<int>(m_diagram->m_Overlays.GetSize());
    if (current == nullptr || current->ScreenKind() == kNoScreen ||
        (m_options.m_ShowOverlays == 0 && m_options.m_ShowAll == 0) || count < 1)
        return;
    // MeasureOverlayWidth measures with the same tree's font, so the text drawn here fits the
    // position computed from that width. A null answer means the system font, and the DC then
    // keeps the font it has.
    auto font = reinterpret_cast<HFONT>(::SendMessageA(m_callers->GetSafeHwnd(), WM_GETFONT, 0, 0));
    HGDIOBJ previousFont = font != nullptr ? dc.SelectObject(font) : nullptr;
    TEXTMETRICA metrics = {};
    dc.GetTextMetrics(&metrics);
    if (count <= 5)
    {
        // There are pictures for one to five overlays, so count - 1 stays inside the table; a
        // longer list is drawn as text alone.
        HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kOverlayIcons[count - 1]));
        if (icon != nullptr)
            ::DrawIcon(dc.GetSafeHdc(), m_overlayIcon.x, m_overlayIcon.y, icon);
    }
    // The index counts from 1: with three overlays and a line height of 13, position 2 puts the
    // marker 13 pixels below the list's top, at the second line. Position 0 puts it 39 pixels
    // below, under the last line, and a negative position or one above the count draws no marker.
    const int position = static_cast<int>(current->m_OwnIndex);
    for (int i = 0; i < count; ++i)
    {
        const auto* overlay = static_cast<const ScreenFileRequest*>(m_diagram->m_Overlays.GetAt(i));
        CString line;
        // A null overlay still takes up its numbered line, so the lines after it keep the numbers
        // that match their positions.
        line.Format("%d: %s", i + 1, overlay != nullptr ? static_cast<LPCSTR>(overlay->m_Title) : "");
        const int y = m_overlayList.y + i * metrics.tmHeight;
        dc.TextOut(m_overlayList.x, y, line, line.GetLength());
        if (position >= 1 && position - 1 == i)
            DrawMarker(dc, m_overlayList.x, y);
    }
    if (position == 0)
        DrawMarker(dc, m_overlayList.x, m_overlayList.y + count * metrics.tmHeight);
    if (previousFont != nullptr)
        dc.SelectObject(previousFont);
}

void CSevaStructureDiagramView::DrawCallerConnectors(CDC& dc)
{
    if ((m_options.m_ShowAll == 0 && m_options.m_ShowCallers == 0) || m_firstCaller == nullptr)
        return;
    // The caller connectors meet at this one point, 4 pixels left of the current screen and 16
    // below its top; with the top at 14 that is y = 30.
    const CPoint end(m_currentRect.left - kCallerGap, m_currentRect.top + kConnectorDrop);
    const int startX = m_callersRect.Width() + m_callersRect.left;
    for (HTREEITEM item = m_firstCaller; item != nullptr; item = m_callers->GetNextSiblingItem(item))
        DrawConnector(dc, TreeEntry(m_callers, item)->ScreenKind() == kBaseScreen, startX,
                      ItemMiddle(*m_callers, item, m_callersRect.top), end.x,
                      end.y);
    // The first connector lies on top at the shared end point.
    if (TreeEntry(m_callers, m_firstCaller)->ScreenKind() == kBaseScreen)
        DrawConnector(dc, true, startX, ItemMiddle(*m_callers, m_firstCaller, m_callersRect.top), end.x, end.y);
}

void CSevaStructureDiagramView::DrawCalleeConnectors(CDC& dc)
{
    if ((m_options.m_ShowAll == 0 && m_options.m_ShowCallees == 0) || m_firstCallee == nullptr)
        return;
    const CPoint start(m_currentRect.right, m_currentRect.top + kConnectorDrop);
    for (HTREEITEM item = m_firstCallee; item != nullptr; item = m_callees->GetNextSiblingItem(item))
    {
        bool blue = false;
        // The loop visits top-level items, so an expanded group gets one connector at its own row
        // and none at its screens. An entry without a colour is passed over.
        if (CalleeColourIsBlue(*TreeEntry(m_callees, item), blue))
            DrawConnector(dc, blue, start.x, start.y, m_calleesRect.left,
                          ItemMiddle(*m_callees, item, m_calleesRect.top));
    }
    // The callee connectors share their start point, where later ones cover earlier ones; a blue
    // first connector is therefore drawn once more on top.
    bool blue = false;
    if (CalleeColourIsBlue(*TreeEntry(m_callees, m_firstCallee), blue) && blue)
        DrawConnector(dc, true, start.x, start.y, m_calleesRect.left,
                      ItemMiddle(*m_callees, m_firstCallee, m_calleesRect.top));
}

void CSevaStructureDiagramView::UpdateScrollRange()
{
    CRect client;
    GetClientRect(&client);
    // The sizes are in pixels, and 100 by 100 remains when both trees fit into the client area.
    // With a client height of 600 and equal tops, callers ending at 700 and callees at 500 give a
    // height of 700.
    CSize total(100, 100);
    if (client.bottom < m_callersRect.bottom || client.bottom < m_calleesRect.bottom)
        total.cy = m_callersRect.Height() > m_calleesRect.Height() ? m_callersRect.bottom : m_calleesRect.bottom;
    if (client.right < m_calleesRect.right)
        total.cx = m_calleesRect.right;
    // This runs at the end of every paint, so the sizes are set just when they differ; setting
    // them can change the scroll bars and call for more painting.
    if (total != GetTotalSize())
        SetScrollSizes(MM_TEXT, total);
}
