/*
 * Holds one rectangle in a figure record and answers the figure interface from it. SetFrameRect or
 * ExtendFrameRect has to supply the rectangle first; until then GetBoundingRect reports 0. Hit
 * tests, handles, moves and resizes hand m_record to shared record helpers, while the overrides
 * with nothing to do for a frame return 1.
 */
#include "Composites/CGroupFrame.h"

#include <algorithm>

namespace
{
constexpr int kGroupFrameType = 15;
} // namespace

CGroupFrame::CGroupFrame(uint32_t ownerKey)
{
    m_record.m_OwnerKey = ownerKey;
}

void CGroupFrame::SetFrameRect(const RECT& rect)
{
    // The corners are stored as they come, without sorting; GetBoundingRect normalizes on the way
    // out.
    m_record.m_StartPoint = CPoint(rect.left, rect.top);
    m_record.m_EndPoint = CPoint(rect.right, rect.bottom);
    m_rectValid = 1;
}

int CGroupFrame::ExtendFrameRect(const RECT& rect)
{
    // The first rectangle has to replace the record, or the record's initial corners would count
    // in the union.
    if (m_rectValid == 0)
    {
        SetFrameRect(rect);
        return 1;
    }
    // Union by edges, which needs left <= right and top <= bottom on both sides. A frame
    // (10,10)-(50,40) extended by (30,5)-(80,20) becomes (10,5)-(80,40).
    m_record.m_StartPoint = CPoint(std::min<LONG>(m_record.m_StartPoint.x, rect.left),
                                   std::min<LONG>(m_record.m_StartPoint.y, rect.top));
    m_record.m_EndPoint = CPoint(std::max<LONG>(m_record.m_EndPoint.x, rect.right),
                                 std::max<LONG>(m_record.m_EndPoint.y, rect.bottom));
    return 1;
}

int CGroupFrame::Query(int code, void* data)
{
    return QueryFigureRecord(m_record, code, data, m_PlacementState, m_OutsideFlag);
}

int CGroupFrame::GetRecord(DataRecord* out)
{
    // The cast gives null both for a null pointer and for a record that is no figure, so the one
    // test covers both.
    auto* figure = dynamic_cast<FigureRecord*>(out);
    if (figure == nullptr)
        return 0;
    // The qualified call runs FigureRecord's own copy even when out points to a derived record.
    figure->FigureRecord::CopyFrom(m_record);
    return 1;
}

int CGroupFrame::UpdateFromRecord(int code, void* data)
{
    return UpdateFigureRecord(m_record, code, data, GetMinimumSize());
}

int CGroupFrame::SetRecord(DataRecord* record)
{
    auto* figure = dynamic_cast<FigureRecord*>(record);
    if (figure == nullptr)
        return 0;
    m_record.FigureRecord::CopyFrom(*figure);
    return 1;
}

int CGroupFrame::Draw(CDC*, EditorViewOptions*) { return 1; }

int CGroupFrame::DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount)
{
    return DrawSelectionHandles(dc, m_record, *options, handleCount);
}

int CGroupFrame::HitTest(POINT* point, int, EditorViewOptions*)
{
    return point != nullptr ? HitTestRect(*point, m_record) : 0;
}

int CGroupFrame::HitTestHandle(POINT* point, int handleCount)
{
    return point != nullptr ? HitTestHandles(*point, m_record, handleCount) : 0;
}

// The service window flips and rotates the members about the frame's centre instead.
int CGroupFrame::Flip(int, RECT*) { return 1; }
int CGroupFrame::Rotate(int, RECT*) { return 1; }
int CGroupFrame::DrawOutline(CDC*, EditorViewOptions*, FigureRecord*) { return 1; }
int CGroupFrame::DrawPreview(CDC*, EditorViewOptions*, FigureRecord*, int) { return 1; }

int CGroupFrame::Move(FigureRecord* drag)
{
    return drag != nullptr ? MoveRecordRect(m_record, *drag) : 0;
}

int CGroupFrame::Resize(FigureRecord* target, int handle)
{
    return target != nullptr ? ResizeRecordRect(m_record, *target, handle) : 0;
}

int CGroupFrame::GetBoundingRect(RECT* out, int)
{
    // The result tells whether a rectangle was ever set, even with a null out. The target is
    // written only when there is one, so check the result before reading it.
    if (m_rectValid == 1 && out != nullptr)
        GetNormalizedRect(m_record, out);
    return m_rectValid;
}

int CGroupFrame::GetTypeCode() { return kGroupFrameType; }
int CGroupFrame::RefreshFromRecord(int, DataRecord*) { return 1; }
int CGroupFrame::SaveState() { return 1; }
int CGroupFrame::RestoreState() { return 1; }
int CGroupFrame::RegisterReferences() { return 1; }
int CGroupFrame::ReleaseReferences() { return 1; }
int CGroupFrame::EditProperties() { return 1; }
int CGroupFrame::Notify(int, void*) { return 1; }

int CGroupFrame::SetFlagAndAnchor(int* operation, int* bitNumber, RECT* area)
{
    if (operation == nullptr || bitNumber == nullptr)
        return 0;
    return SetRecordFlagAndAnchor(m_record, *operation, *bitNumber, area);
}

// Any order given is dropped, and the getter answers -1.
void CGroupFrame::SetInputOrder(int) {}
int CGroupFrame::GetInputOrder() { return -1; }
