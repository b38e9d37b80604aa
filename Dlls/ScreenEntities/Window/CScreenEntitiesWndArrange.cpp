// The service window's arrange commands: the six alignments on the selection's common rectangle, even
// spacing along an axis and one common width or height. A top-level object moves through its position
// record; a group moves as one block through a frame over its members, which follow proportionally so
// that the group keeps its inner layout.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "Composites/CGroupFrame.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Window/ObjectListWalker.h"
#include "Records/ScreenObjects/FigureRecord.h"

namespace
{
// Arrange requests arrive as window messages whose LPARAM carries a pointer to a record with the
// selected objects, and each handler passes it to one of three shared routines. These routines
// take the selection's common rectangle first, so the target stays fixed while objects move.
// Alignment then changes units one by one as it walks the list, whereas spacing and sizing first
// collect all units, because their result depends on every size. A group's frame exists only
// during the command: its rectangle before and after the change is the map by which the real
// members are moved. Results are 1 or 0, and a 0 partway through ends the command without undoing
// updates already applied.
constexpr int kListRectMode = 0;
constexpr int kFrameMode = 40;
constexpr WPARAM kSmallestSize = 0x8000;

enum AlignCode
{
    ALIGN_LEFT = 1,
    ALIGN_TOP = 2,
    ALIGN_RIGHT = 3,
    ALIGN_BOTTOM = 4,
    ALIGN_CENTRE = 5,
    ALIGN_MIDDLE = 6,
};

enum Axis
{
    AXIS_HORIZONTAL = 1,
    AXIS_VERTICAL = 2,
};

// Swaps corners so that left <= right and top <= bottom. Figures may be stored with their end
// point before their start point, and extents or low edges taken from such a rectangle would have
// the wrong sign or side.
RECT Normalised(RECT rect)
{
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
    return rect;
}

RECT RectOf(const FigureRecord& position)
{
    return RECT{position.m_StartPoint.x, position.m_StartPoint.y, position.m_EndPoint.x, position.m_EndPoint.y};
}

// Writes only the two corner points, so whatever else the queried record holds goes back unchanged
// with the update.
void SetRect(FigureRecord& position, const RECT& rect)
{
    position.m_StartPoint = CPoint(rect.left, rect.top);
    position.m_EndPoint = CPoint(rect.right, rect.bottom);
}

// Moves the edge on the named side of one coordinate pair onto the common edge; the other edge keeps
// the size. A backwards pair (low > high) moves its high end, the visual low edge.
void AlignPair(LONG& low, LONG& high, LONG commonEdge, bool toLowSide)
{
    // With the pair 10, 30 and common edge 5 on the low side, low moves to 5 and high follows to
    // 25. The backwards pair 30, 10 becomes 25, 5, so the direction survives. An equal pair counts
    // as backwards, which makes no difference because both ends land on the common edge.
    bool forward = low < high;
    LONG& moving = (forward == toLowSide) ? low : high;
    LONG& following = (forward == toLowSide) ? high : low;
    // Must run before the moving edge is overwritten, since the distance is taken from its old
    // value.
    following += commonEdge - moving;
    moving = commonEdge;
}

void CentrePair(LONG& low, LONG& high, LONG commonLow, LONG commonHigh)
{
    // Both ends get the same shift, so size and direction stay as they were. A pair 10, 30 within
    // 0 to 100 shifts by 50 - 20 = 30 to 40, 60. Each midpoint is an integer division, so odd sums
    // lose their half.
    LONG shift = (commonLow + commonHigh) / 2 - (low + high) / 2;
    low += shift;
    high += shift;
}

void AlignRect(RECT& rect, const RECT& common, int alignCode)
{
    switch (alignCode)
    {
    case ALIGN_LEFT: AlignPair(rect.left, rect.right, common.left, true); break;
    case ALIGN_TOP: AlignPair(rect.top, rect.bottom, common.top, true); break;
    case ALIGN_RIGHT: AlignPair(rect.left, rect.right, common.right, false); break;
    case ALIGN_BOTTOM: AlignPair(rect.top, rect.bottom, common.bottom, false); break;
    case ALIGN_CENTRE: CentrePair(rect.left, rect.right, common.left, common.right); break;
    // Takes ALIGN_MIDDLE, and any other code would also be centred vertically.
    default: CentrePair(rect.top, rect.bottom, common.top, common.bottom); break;
    }
}

// A coordinate mapped from one extent onto another; a zero extent counts as one, so that an empty
// group still maps.
LONG Scaled(LONG offset, LONG newExtent, LONG oldExtent)
{
    // The product is formed in 64 bits because two LONG values can overflow 32. The division drops
    // the fraction: offset 30 in an extent of 100 mapped onto 50 gives 15.
    return static_cast<LONG>(static_cast<int64_t>(offset) * newExtent / std::max<LONG>(oldExtent, 1));
}

// One top-level unit of an arrange command: an object, or a group with its frame.
struct ArrangeElement
{
    CScreenEntity* object = nullptr;
    std::unique_ptr<CGroupFrame> frame;
    std::unique_ptr<CObjectGroupList> members;
    RECT bounds = {0, 0, 0, 0}; // normalised, mode 40
};

// Any axis value other than AXIS_HORIZONTAL is treated as vertical, here and in the two edge
// helpers. The result is negative for a rectangle that has not been normalised.
LONG SizeAlong(const RECT& rect, int axis)
{
    return axis == AXIS_HORIZONTAL ? rect.right - rect.left : rect.bottom - rect.top;
}

LONG LowEdge(const RECT& rect, int axis)
{
    return axis == AXIS_HORIZONTAL ? rect.left : rect.top;
}

LONG HighEdge(const RECT& rect, int axis)
{
    return axis == AXIS_HORIZONTAL ? rect.right : rect.bottom;
}

// The message parameter is reinterpreted without conversion, so the sender must keep the record
// alive until the handler returns. Zero becomes a null pointer, which callers test before use.
ScreenObjectRecord* ListRecord(LPARAM lParam)
{
    return reinterpret_cast<ScreenObjectRecord*>(lParam);
}
} // namespace

// The same query serves single objects and group frames, which lets spacing and sizing read both
// through one call.
int CScreenEntitiesWnd::PositionOf(CScreenEntity& object, FigureRecord& position)
{
    return object.Query(8, &position);
}

int CScreenEntitiesWnd::ApplyPosition(CScreenEntity& object, FigureRecord& position, int code)
{
    return object.UpdateFromRecord(code, &position);
}

// The layout is copied before the members are fetched, so the receiving list is set up like the
// source list when it is filled.
void CScreenEntitiesWnd::MembersOf(const CObjectGroupList& list, int beginIndex, CObjectGroupList& members)
{
    list.CopyLayout(members);
    list.GetGroupMembers(beginIndex, members);
}

// Expects both rectangles normalised, because Scaled treats a negative old extent as one. When the
// two have equal extents, the scaling cancels out and the members are purely shifted.
int CScreenEntitiesWnd::MapMembers(const CObjectGroupList& members, const RECT& from, const RECT& to)
{
    LONG oldWidth = from.right - from.left;
    LONG oldHeight = from.bottom - from.top;
    LONG newWidth = to.right - to.left;
    LONG newHeight = to.bottom - to.top;
    ObjectListWalker walker(members);
    ListedItem item;
    while (walker.Next(item))
    {
        // Other kinds of item have no position of their own to map.
        if (item.kind != ITEM_OBJECT && item.kind != ITEM_GROUPED_OBJECT)
            continue;
        CScreenEntity* member = LookupObject(item.reference);
        FigureRecord position;
        if (member == nullptr || PositionOf(*member, position) == 0)
            return 0;
        RECT rect = RectOf(position);
        RECT mapped;
        // The offset from the old frame is scaled and then added to the new origin. With a frame
        // going from 100..200 to 150..200, a member at 120..160 gets 20 * 50 / 100 + 150 = 160 as
        // its left edge.
        mapped.left = Scaled(rect.left - from.left, newWidth, oldWidth) + to.left;
        mapped.top = Scaled(rect.top - from.top, newHeight, oldHeight) + to.top;
        // The size is scaled by itself instead of mapping the right edge, so members of equal
        // width stay equal whatever their offsets round to. The member above gets 160 + 20 = 180.
        // A backwards member has a negative width here and stays backwards.
        mapped.right = mapped.left + Scaled(rect.right - rect.left, newWidth, oldWidth);
        mapped.bottom = mapped.top + Scaled(rect.bottom - rect.top, newHeight, oldHeight);
        SetRect(position, mapped);
        if (ApplyPosition(*member, position) == 0)
            return 0;
    }
    return 1;
}

// The callback changes only the temporary frame. Its position is read on both sides of that call,
// and the difference between the two readings is then carried over to the members.
int CScreenEntitiesWnd::MoveGroupBy(const CObjectGroupList& list, int beginIndex, uint32_t screenKey,
                                    const std::function<int(CGroupFrame&)>& change)
{
    CObjectGroupList members;
    MembersOf(list, beginIndex, members);
    CGroupFrame frame(screenKey);
    FigureRecord before;
    FigureRecord after;
    if (BuildGroupFrame(list, beginIndex, frame) == 0 || frame.Query(8, &before) == 0)
        return 0;
    if (change(frame) == 0 || frame.Query(8, &after) == 0)
        return 0;
    return MapMembers(members, Normalised(RectOf(before)), Normalised(RectOf(after)));
}

LRESULT CScreenEntitiesWnd::AlignList(LPARAM lParam, int alignCode)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    RECT common;
    if (record == nullptr || BoundsUnion(m_objects, record->m_Objects, kListRectMode, common) == 0)
        return 0;
    const CObjectGroupList& list = record->m_Objects;
    ObjectListWalker walker(list);
    ListedItem item;
    // Walks top-level units only, each one aligned against the rectangle measured before the loop.
    while (walker.Next(item))
    {
        if (item.kind == ITEM_OBJECT)
        {
            CScreenEntity* object = LookupObject(item.reference);
            FigureRecord position;
            if (object == nullptr || PositionOf(*object, position) == 0)
                return 0;
            // Left as stored and not normalised, since the align helpers cope with backwards pairs
            // and a mirrored object must keep its direction.
            RECT rect = RectOf(position);
            AlignRect(rect, common, alignCode);
            SetRect(position, rect);
            if (ApplyPosition(*object, position) == 0)
                return 0;
        }
        else if (item.kind == ITEM_GROUP_BEGIN)
        {
            auto align = [&](CGroupFrame& frame) {
                FigureRecord position;
                frame.Query(8, &position);
                // A frame can be normalised freely: its corners serve only as a map for the
                // members, whose own directions are kept in MapMembers.
                RECT rect = Normalised(RectOf(position));
                AlignRect(rect, common, alignCode);
                SetRect(position, rect);
                return frame.SetRecord(&position);
            };
            if (MoveGroupBy(list, item.index, record->m_OwnerKey, align) == 0)
                return 0;
            // The group's contents have already moved with the frame, so the walk resumes behind
            // them.
            walker.SkipGroup();
        }
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnAlignLeft(WPARAM, LPARAM lParam) { return AlignList(lParam, ALIGN_LEFT); }
LRESULT CScreenEntitiesWnd::OnAlignCenter(WPARAM, LPARAM lParam) { return AlignList(lParam, ALIGN_CENTRE); }
LRESULT CScreenEntitiesWnd::OnAlignRight(WPARAM, LPARAM lParam) { return AlignList(lParam, ALIGN_RIGHT); }
LRESULT CScreenEntitiesWnd::OnAlignTop(WPARAM, LPARAM lParam) { return AlignList(lParam, ALIGN_TOP); }
LRESULT CScreenEntitiesWnd::OnAlignMiddle(WPARAM, LPARAM lParam) { return AlignList(lParam, ALIGN_MIDDLE); }
LRESULT CScreenEntitiesWnd::OnAlignBottom(WPARAM, LPARAM lParam) { return AlignList(lParam, ALIGN_BOTTOM); }

namespace
{
// The top-level units of a list in list order; false when an object is missing or answers 0.
bool CollectElements(CScreenEntitiesWnd& window, const ScreenObjectRecord& record,
                     std::vector<ArrangeElement>& elements)
{
    ObjectListWalker walker(record.m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        ArrangeElement element;
        if (item.kind == ITEM_OBJECT)
        {
            element.object = window.LookupObject(item.reference);
            if (element.object == nullptr || element.object->GetBoundingRect(&element.bounds, kFrameMode) == 0)
                return false;
        }
        else if (item.kind == ITEM_GROUP_BEGIN)
        {
            element.frame = std::make_unique<CGroupFrame>(record.m_OwnerKey);
            element.members = std::make_unique<CObjectGroupList>(FALSE);
            record.m_Objects.CopyLayout(*element.members);
            record.m_Objects.GetGroupMembers(item.index, *element.members);
            if (window.BuildGroupFrame(record.m_Objects, item.index, *element.frame) == 0 ||
                element.frame->GetBoundingRect(&element.bounds, kFrameMode) == 0)
                return false;
            walker.SkipGroup();
        }
        else
        {
            continue;
        }
        // Sizes and low edges are read from these bounds later, so they must be in ascending order
        // whatever direction the object has.
        element.bounds = Normalised(element.bounds);
        elements.push_back(std::move(element));
    }
    return true;
}
} // namespace

LRESULT CScreenEntitiesWnd::DistributeList(LPARAM lParam, int axis)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    RECT common;
    if (record == nullptr || record->m_Objects.GetItemCount() <= 2 || BoundsUnion(m_objects, record->m_Objects, kListRectMode, common) == 0)
        return 0;
    std::vector<ArrangeElement> elements;
    // A long enough list may still hold a single unit, such as one group with many members. At
    // least two are needed, as the gap is divided by the number of units less one.
    if (!CollectElements(*this, *record, elements) || elements.size() < 2)
        return 0;
    int64_t sizes = 0;
    LONG smallest = LONG_MAX;
    for (const ArrangeElement& element : elements)
    {
        sizes += SizeAlong(element.bounds, axis);
        smallest = std::min(smallest, SizeAlong(element.bounds, axis));
    }
    // Free space shared between neighbours. Widths 40, 60 and 50 in a common width of 200 leave
    // 50, so each of the two gaps is 25 and the units lie at 0..40, 65..125 and 150..200. If the
    // sizes exceed the common extent, the gap is negative and the units overlap evenly.
    auto gap = static_cast<float>(SizeAlong(common, axis) - sizes) / static_cast<float>(elements.size() - 1);
    // An overlap larger than the smallest unit would place the unit after it before its own low
    // edge and so reverse the order. Three units of 40 in a width of 100 overlap by 10 and are
    // accepted.
    if (gap < 0.0f && -gap > static_cast<float>(smallest))
        return 0;
    // Units are placed in screen order, not list order; those with the same low edge keep their
    // list order.
    std::stable_sort(elements.begin(), elements.end(), [axis](const ArrangeElement& a, const ArrangeElement& b) {
        return LowEdge(a.bounds, axis) < LowEdge(b.bounds, axis);
    });
    LONG start = LowEdge(elements.front().bounds, axis);
    for (ArrangeElement& element : elements)
    {
        CScreenEntity& moving = element.object != nullptr ? *element.object : *element.frame;
        FigureRecord position;
        if (PositionOf(moving, position) == 0)
            return 0;
        RECT before = RectOf(position);
        RECT after = before;
        // The distance is measured from the visual low edge but added to the stored corners, so a
        // backwards object moves without being turned round.
        LONG shift = start - LowEdge(Normalised(before), axis);
        if (axis == AXIS_HORIZONTAL)
            after.left += shift, after.right += shift;
        else
            after.top += shift, after.bottom += shift;
        // The next unit starts one gap after this one's new high edge. The conversion drops the
        // fraction: an edge at 40 with a gap of 12.5 gives 52.
        start = static_cast<LONG>(static_cast<float>(HighEdge(Normalised(after), axis)) + gap);
        SetRect(position, after);
        int result = element.object != nullptr ? ApplyPosition(moving, position)
                                               : MapMembers(*element.members, Normalised(before), Normalised(after));
        if (result == 0)
            return 0;
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnDistributeHorizontally(WPARAM, LPARAM lParam)
{
    return DistributeList(lParam, AXIS_HORIZONTAL);
}

LRESULT CScreenEntitiesWnd::OnDistributeVertically(WPARAM, LPARAM lParam)
{
    return DistributeList(lParam, AXIS_VERTICAL);
}

LRESULT CScreenEntitiesWnd::SameSizeList(WPARAM wParam, LPARAM lParam, int axis)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    RECT common;
    if (record == nullptr || BoundsUnion(m_objects, record->m_Objects, kListRectMode, common) == 0)
        return 0;
    std::vector<ArrangeElement> elements;
    if (!CollectElements(*this, *record, elements))
        return 0;
    // One bit of WPARAM picks the smallest size as the target; without it the largest wins. Widths
    // 30, 50 and 80 become 30 with the bit and 80 without. The starting values are chosen so that
    // the first unit replaces them.
    bool smallestWanted = (wParam & kSmallestSize) != 0;
    LONG target = smallestWanted ? LONG_MAX : 0;
    for (const ArrangeElement& element : elements)
    {
        LONG size = SizeAlong(element.bounds, axis);
        target = smallestWanted ? std::min(target, size) : std::max(target, size);
    }
    for (ArrangeElement& element : elements)
    {
        CScreenEntity& resized = element.object != nullptr ? *element.object : *element.frame;
        FigureRecord position;
        if (PositionOf(resized, position) == 0)
            return 0;
        RECT before = RectOf(position);
        // An object keeps its stored start point and a group its visual low edge; only the
        // opposite end moves to reach the target.
        RECT after = element.object != nullptr ? before : Normalised(before);
        if (axis == AXIS_HORIZONTAL)
            after.right = after.left + target;
        else
            after.bottom = after.top + target;
        SetRect(position, after);
        // A group's members are scaled along with it: a group 100 wide with a target of 50 has its
        // members' offsets and widths halved, while the other axis keeps its extent.
        int result = element.object != nullptr ? ApplyPosition(resized, position)
                                               : MapMembers(*element.members, Normalised(before), Normalised(after));
        if (result == 0)
            return 0;
    }
    return 1;
}

// WPARAM is passed on because it holds the choice between smallest and largest, unlike in the
// align and distribute handlers, which ignore it.
LRESULT CScreenEntitiesWnd::OnSameWidth(WPARAM wParam, LPARAM lParam)
{
    return SameSizeList(wParam, lParam, AXIS_HORIZONTAL);
}

LRESULT CScreenEntitiesWnd::OnSameHeight(WPARAM wParam, LPARAM lParam)
{
    return SameSizeList(wParam, lParam, AXIS_VERTICAL);
}
