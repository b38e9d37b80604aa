// The service window's position and size boxes: the rectangle common to the selection, placing the
// selection at a position and size, moving it to a point with its sizes kept, and the union of
// figure copies' rectangles. A group stands as one frame over its members.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Composites/CGroupFrame.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Window/ObjectListWalker.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
// Reads and sets the rectangle of a selection passed as a FigureRecord whose object list names the
// parts. Reading folds the bounds of objects and group frames into four words, where -1 marks a
// value the selection does not share; in the setting calls a negative word mostly means that the
// present value is kept. Placing and moving read each object's position record, change its points
// and hand it to ApplyPosition. The union of figure copies works on a table given by its caller
// instead of LookupObject.
constexpr int kCommonRectMode = 92;
constexpr int kMarkFlag = 1;
constexpr int kSetFlag = 1;

// Casts to the base record first and then checks the real type, so a null pointer or a record of
// another type gives null, which the callers test for.
FigureRecord* ListRecord(LPARAM lParam)
{
    return dynamic_cast<FigureRecord*>(reinterpret_cast<ScreenObjectRecord*>(lParam));
}

RECT Normalised(RECT rect)
{
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
    return rect;
}

// Folds one object's rectangle into the common-rectangle words: a word that differs becomes -1.
void FoldCommon(RECT& words, const RECT& bounds, bool first, LONG& firstWidth, LONG& firstHeight)
{
    LONG width = bounds.right - bounds.left;
    LONG height = bounds.bottom - bounds.top;
    // The first object sets the words to its edges, with right and bottom one further. From the
    // second on, those two hold the shared width and height. Objects spanning x 10 to 50 and 10 to
    // 70 first give left 10 and right 51, then left 10 and right -1, as widths 40 and 60 differ.
    if (first)
    {
        words = RECT{bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};
        firstWidth = width;
        firstHeight = height;
        return;
    }
    if (bounds.left != words.left)
        words.left = -1;
    if (bounds.top != words.top)
        words.top = -1;
    // Once the word is -1 it stays so, even if a later object has the first one's width again.
    words.right = words.right != -1 && width == firstWidth ? firstWidth : -1;
    words.bottom = words.bottom != -1 && height == firstHeight ? firstHeight : -1;
}

// The cast drops the fraction: origin 100, extent 50 and fraction 0.25 give 12.5, cut to 12, and
// so 112.
LONG Anchored(LONG origin, LONG extent, float fraction)
{
    return origin + static_cast<LONG>(static_cast<float>(extent) * fraction);
}
} // namespace

LRESULT CScreenEntitiesWnd::OnGetCommonRect(WPARAM wParam, LPARAM lParam)
{
    FigureRecord* record = ListRecord(lParam);
    auto* answer = reinterpret_cast<CommonRectAnswer*>(wParam);
    if (record == nullptr)
        return 0;
    const CObjectGroupList& list = record->m_Objects;
    RECT words = {0, 0, 0, 0};
    CommonRectAnswer result;
    LONG firstWidth = 0;
    LONG firstHeight = 0;
    bool first = true;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        RECT bounds = {0, 0, 0, 0};
        if (item.kind == ITEM_GROUP_BEGIN)
        {
            CGroupFrame frame(record->m_OwnerKey);
            // A group counts as one rectangle, that of its frame. A frame that cannot be built or
            // measured fails the whole request.
            if (BuildGroupFrame(list, item.index, frame) == 0 || frame.GetBoundingRect(&bounds, kCommonRectMode) == 0)
                return 0;
            // Moves past the members, which the frame has already covered.
            walker.SkipGroup();
        }
        else if (item.kind == ITEM_OBJECT)
        {
            CScreenEntity* object = LookupObject(item.reference);
            if (object == nullptr || object->GetBoundingRect(&bounds, kCommonRectMode) == 0)
                return 0;
            if (object->GetTypeCode() == TYPE_LINE)
            {
                result.m_LineListed = 1;
                FigureRecord position;
                // A line listed alone answers with its raw end points, so its direction is kept;
                // leaving the loop here skips the normalising and the folding.
                if (list.GetItemCount() == 1 && PositionOf(*object, position) != 0)
                {
                    result.m_OnlyLine = 1;
                    words = RECT{position.m_StartPoint.x, position.m_StartPoint.y, position.m_EndPoint.x,
                                 position.m_EndPoint.y};
                    break;
                }
            }
        }
        else
        {
            continue;
        }
        // Normalised first, so that a rectangle drawn from right to left does not yield a negative
        // width.
        FoldCommon(words, Normalised(bounds), first, firstWidth, firstHeight);
        first = false;
    }
    // The result goes both into the record's points and, if given, into the answer structure.
    record->m_StartPoint = CPoint(words.left, words.top);
    record->m_EndPoint = CPoint(words.right, words.bottom);
    result.m_Rect = words;
    if (answer != nullptr)
        *answer = result;
    return 1;
}

LRESULT CScreenEntitiesWnd::OnGetCommonRect2(WPARAM wParam, LPARAM lParam)
{
    // Takes the same two parameters in swapped order and answers 1 whatever the inner call
    // returns.
    OnGetCommonRect(static_cast<WPARAM>(lParam), static_cast<LPARAM>(wParam));
    return 1;
}

LRESULT CScreenEntitiesWnd::OnSetPosition(WPARAM wParam, LPARAM lParam)
{
    auto* words = reinterpret_cast<const int32_t*>(wParam);
    FigureRecord* record = ListRecord(lParam);
    if (words == nullptr || record == nullptr)
        return 0;
    const CObjectGroupList& list = record->m_Objects;
    if (list.GetItemCount() == 1)
    {
        CScreenEntity* object = LookupObject(list.GetObjectReference(0));
        FigureRecord position;
        if (object == nullptr || PositionOf(*object, position) == 0)
            return 0;
        LONG left = position.m_StartPoint.x;
        LONG top = position.m_StartPoint.y;
        // Sizes are taken as absolute values, so an object stored with its end before its start
        // keeps its extent.
        LONG width = std::labs(position.m_EndPoint.x - left);
        LONG height = std::labs(position.m_EndPoint.y - top);
        LONG x = words[0] < 0 ? left : words[0];
        LONG y = words[1] < 0 ? top : words[1];
        position.m_StartPoint = CPoint(x, y);
        // For a line, words 2 and 3 are the coordinates of its end point; for other kinds they are
        // width and height. A box from x 10 to 50 given x 100 and width -1 ends up from 100 to
        // 140.
        if (object->GetTypeCode() == TYPE_LINE)
        {
            if (words[2] >= 0)
                position.m_EndPoint.x = words[2];
            if (words[3] >= 0)
                position.m_EndPoint.y = words[3];
        }
        else
        {
            position.m_EndPoint = CPoint(x + (words[2] < 0 ? width : words[2]), y + (words[3] < 0 ? height : words[3]));
        }
        return ApplyPosition(*object, position);
    }
    int shape = list.GetGroupShape();
    if (shape != 1 && shape != 2)
        return 0;
    // With several items the words are the four edges of the target area, not a position and size,
    // and negative values are used as they stand.
    RECT area = {words[0], words[1], words[2], words[3]};
    record->m_StartPoint = CPoint(area.left, area.top);
    record->m_EndPoint = CPoint(area.right, area.bottom);
    LONG width = area.right - area.left;
    LONG height = area.bottom - area.top;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* object = LookupObject(item.reference);
        FigureRecord position;
        if (object == nullptr || PositionOf(*object, position) == 0)
            continue;
        // The fractions are in the order left, top, right, bottom. In an area with left 100 and
        // width 200, fractions 0.25 and 0.75 put the edges at 150 and 250.
        const auto& fractions = position.m_AnchorFractions;
        position.m_StartPoint =
            CPoint(Anchored(area.left, width, fractions[0]), Anchored(area.top, height, fractions[1]));
        position.m_EndPoint =
            CPoint(Anchored(area.left, width, fractions[2]), Anchored(area.top, height, fractions[3]));
        // A failed placing ends the walk with 0, and objects placed before it stay where they were
        // put. An item without an object or position is merely skipped.
        if (ApplyPosition(*object, position) == 0)
            return 0;
        int operation = kSetFlag;
        int bit = kMarkFlag;
        // Called after the object has been placed, with the same area that its new position was
        // worked out from.
        object->SetFlagAndAnchor(&operation, &bit, &area);
    }
    return shape;
}

LRESULT CScreenEntitiesWnd::OnMoveTo(WPARAM wParam, LPARAM lParam)
{
    auto* words = reinterpret_cast<const int32_t*>(wParam);
    FigureRecord* record = ListRecord(lParam);
    if (words == nullptr || record == nullptr)
        return 0;
    CObjectGroupList& list = record->m_Objects;
    bool soleItem = list.GetItemCount() == 1;
    LRESULT result = 1;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind == ITEM_OBJECT)
        {
            CScreenEntity* object = LookupObject(item.reference);
            FigureRecord position;
            if (object == nullptr || PositionOf(*object, position) == 0)
                continue;
            CPoint start = position.m_StartPoint;
            CPoint moved(words[0] < 0 ? start.x : words[0], words[1] < 0 ? start.y : words[1]);
            position.m_StartPoint = moved;
            // A line that is the sole item keeps its end point, so just its start moves. Other
            // objects carry their size along: from 10 to 50 moved to 30 becomes 30 to 70.
            if (!(soleItem && object->GetTypeCode() == TYPE_LINE))
                position.m_EndPoint = CPoint(moved.x + std::labs(position.m_EndPoint.x - start.x),
                                             moved.y + std::labs(position.m_EndPoint.y - start.y));
            ApplyPosition(*object, position);
        }
        else if (item.kind == ITEM_GROUP_BEGIN)
        {
            // The group's top-left corner goes to the point and its size stays.
            auto moveFrame = [words](CGroupFrame& frame) {
                FigureRecord position;
                frame.Query(8, &position);
                // Normalising makes left and top the true upper-left corner, whichever way round
                // the frame's points are stored.
                CRect rect(position.m_StartPoint, position.m_EndPoint);
                rect.NormalizeRect();
                LONG x = words[0] < 0 ? rect.left : words[0];
                LONG y = words[1] < 0 ? rect.top : words[1];
                position.m_StartPoint = CPoint(x, y);
                position.m_EndPoint = CPoint(x + rect.Width(), y + rect.Height());
                return frame.SetRecord(&position);
            };
            // The group's outcome becomes the result; for objects outside groups the result is
            // left as it is.
            result = MoveGroupBy(list, item.index, record->m_OwnerKey, moveFrame);
            walker.SkipGroup();
        }
    }
    // The caller's list is emptied once the walk is over, so it cannot be used again after this
    // call.
    list.RemoveAll();
    return result;
}

int CScreenEntitiesWnd::BoundsUnion(const CScreenEntityMap& table, const CObjectGroupList& list, int mode,
                                    RECT& common)
{
    // Maxima start at the smallest value, so that objects lying wholly at negative coordinates keep
    // their own right and bottom edges; a list without objects answers right and bottom 0.
    common = RECT{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    bool anyObject = false;
    int result = 1;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        // Group marks are passed over and members are measured one by one, so no frame is needed
        // here.
        if (item.kind != ITEM_OBJECT && item.kind != ITEM_GROUPED_OBJECT)
            continue;
        CScreenEntity* object = nullptr;
        RECT bounds = {0, 0, 0, 0};
        // An object missing from the table or without bounds ends the walk with 0, and the
        // rectangle then covers just those before it.
        if (!table.Lookup(item.reference, object) || object == nullptr || object->GetBoundingRect(&bounds, mode) == 0)
        {
            result = 0;
            break;
        }
        bounds = Normalised(bounds);
        common = RECT{std::min(common.left, bounds.left), std::min(common.top, bounds.top),
                      std::max(common.right, bounds.right), std::max(common.bottom, bounds.bottom)};
        anyObject = true;
    }
    if (!anyObject)
        common.right = common.bottom = 0;
    common = Normalised(common);
    return result;
}

LRESULT CScreenEntitiesWnd::OnGetObjectRect(WPARAM wParam, LPARAM lParam)
{
    FigureRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    RECT common;
    // Measures the figure copies, not the objects found by LookupObject; wParam is the mode handed
    // to their bounding calls. The record's points are written even when the result is 0.
    LRESULT result = BoundsUnion(m_figureCopies, record->m_Objects, static_cast<int>(wParam), common);
    record->m_StartPoint = CPoint(common.left, common.top);
    record->m_EndPoint = CPoint(common.right, common.bottom);
    return result;
}
