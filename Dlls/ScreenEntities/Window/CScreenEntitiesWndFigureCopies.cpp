// The service window's figure-copy table: figures that other components hold only as records are
// created there one by one, temporary copies of listed figures are made, read, drawn stretched to a
// device context's clip box and deleted there. Its references come from its own counter, never from
// the object table's.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Window/GridSnapToggled.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Window/ObjectListWalker.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
constexpr WPARAM kFromFigureCopies = 1;

// Copies are made of figures only: the record classes of codes 0 to 13.
std::unique_ptr<ScreenObjectRecord> NewFigureRecord(int32_t typeCode)
{
    return typeCode >= TYPE_LINE && typeCode <= TYPE_TEXT ? KindRecordFactory::Create(typeCode) : nullptr;
}

bool BuildsFromRecord(int32_t typeCode)
{
    return (typeCode >= TYPE_LINE && typeCode <= TYPE_TEXT) || typeCode == TYPE_POPUP_MARKER;
}

bool IsObjectItem(int kind)
{
    return kind == ITEM_OBJECT || kind == ITEM_GROUPED_OBJECT;
}
} // namespace

LRESULT CScreenEntitiesWnd::OnCreateFigureFromRecord(WPARAM wParam, LPARAM lParam)
{
    auto* packet = reinterpret_cast<ObjectPacket*>(wParam);
    if (packet == nullptr)
        return 0;
    auto* figure = dynamic_cast<FigureRecord*>(packet->m_Record);
    if (figure == nullptr || !BuildsFromRecord(figure->m_TypeCode))
        return 0;
    if (figure->m_TypeCode == TYPE_TEXT)
        figure->m_RecordCopyFlag = 1;
    ObjectPacket own(*packet);
    uint32_t issued = m_figureCopyReferences.Next();
    if (BuildAndEnter(CREATION_LOADED, figure->m_TypeCode, 0, own, true) == nullptr)
        return 0;
    auto* reference = reinterpret_cast<int32_t*>(lParam);
    if (reference != nullptr)
        *reference = static_cast<int32_t>(issued);
    return 1;
}

uint32_t CScreenEntitiesWnd::CopyIntoFigureCopies(CScreenEntity& source)
{
    int32_t typeCode = source.GetTypeCode();
    std::unique_ptr<ScreenObjectRecord> record = NewFigureRecord(typeCode);
    if (record == nullptr || source.GetRecord(record.get()) == 0)
        return 0;
    record->m_RecordCopyFlag = 1;
    std::unique_ptr<CScreenEntity> copy(CreateByTypeCode(typeCode));
    if (copy == nullptr || copy->SetRecord(record.get()) == 0)
        return 0;
    return AddFigureCopy(copy.release());
}

LRESULT CScreenEntitiesWnd::OnCopyFigures(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return 1;
    GridSnapToggled grid;
    CObjectGroupList& list = record->m_Objects;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        if (!IsObjectItem(item.kind))
            continue;
        CScreenEntity* source = wParam == kFromFigureCopies ? LookupFigureCopy(item.reference) : LookupObject(item.reference);
        if (source == nullptr)
            continue;
        // An item that could not be copied names nothing, so that a later delete of the copies cannot
        // meet a figure copy that happens to carry the original's number.
        list.SetItemReference(item.index, CopyIntoFigureCopies(*source));
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnGetTypeCode(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return 1;
    record->m_ListTypeCodes.SetSize(record->m_Objects.GetItemCount());
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* figure = IsObjectItem(item.kind) ? LookupFigureCopy(item.reference) : nullptr;
        int32_t type = !IsObjectItem(item.kind) ? TYPE_GROUP_MARKER : figure != nullptr ? figure->GetTypeCode() : -1;
        record->m_ListTypeCodes.SetAt(item.index, static_cast<DWORD>(type));
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnGetRecords(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return 0;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* figure = IsObjectItem(item.kind) ? LookupFigureCopy(item.reference) : nullptr;
        if (figure == nullptr || item.index >= record->m_ListRecords.GetSize())
            continue;
        if (figure->GetRecord(static_cast<DataRecord*>(record->m_ListRecords.GetAt(item.index))) == 0)
            return 0;
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnDeleteListed(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return 1;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* figure = IsObjectItem(item.kind) ? LookupFigureCopy(item.reference) : nullptr;
        if (figure == nullptr)
            continue;
        int released = figure->ReleaseReferences();
        if (released == 0)
            return 0;
        m_figureCopies.RemoveKey(item.reference);
        delete figure;
        // Only the last issued number goes back: a live copy never shares its number with the next.
        m_figureCopyReferences.GiveBack(item.reference);
    }
    return 1;
}

namespace
{
// The linear map of one rectangle into the clip box: W and H the box's extent, each source extent
// counting at least 1; a backwards rectangle stays backwards.
RECT FittedRect(const RECT& rect, LONG width, LONG height)
{
    LONG w = std::max<LONG>(std::labs(rect.right - rect.left), 1);
    LONG h = std::max<LONG>(std::labs(rect.bottom - rect.top), 1);
    RECT fitted;
    fitted.left = static_cast<LONG>(static_cast<int64_t>(width) * rect.left / w);
    fitted.top = static_cast<LONG>(static_cast<int64_t>(rect.top) * height / h);
    fitted.right = rect.right < rect.left ? fitted.left - width : fitted.left + width;
    fitted.bottom = rect.bottom < rect.top ? fitted.top - height : fitted.top + height;
    return fitted;
}

RECT RectOf(const FigureRecord& position)
{
    return RECT{position.m_StartPoint.x, position.m_StartPoint.y, position.m_EndPoint.x, position.m_EndPoint.y};
}

void SetRectOf(FigureRecord& position, const RECT& rect)
{
    position.m_StartPoint = CPoint(rect.left, rect.top);
    position.m_EndPoint = CPoint(rect.right, rect.bottom);
}
} // namespace

int CScreenEntitiesWnd::DrawFittedFigure(CDC& dc, CScreenEntity& figure, const RECT& clip)
{
    FigureRecord remembered;
    if (PositionOf(figure, remembered) == 0)
        return 0;
    RECT rect = RectOf(remembered);
    RECT fitted = FittedRect(rect, clip.right - clip.left, clip.bottom - clip.top);
    if (figure.GetTypeCode() == TYPE_LINE)
    {
        // A straight line stays straight; a backwards one is offset from its smaller ends.
        if (rect.left == rect.right)
            fitted.right = fitted.left;
        if (rect.top == rect.bottom)
            fitted.bottom = fitted.top;
    }
    POINT offset = {clip.left - std::min(fitted.left, fitted.right), clip.top - std::min(fitted.top, fitted.bottom)};
    if (figure.GetTypeCode() != TYPE_LINE)
        offset = POINT{clip.left - fitted.left, clip.top - fitted.top};
    FigureRecord position(remembered);
    SetRectOf(position, fitted);
    ApplyPosition(figure, position);
    figure.SetDrawOffset(&offset, &fitted, 0);
    int drawn = figure.DrawAtOffset(&dc, &m_viewOptions);
    ApplyPosition(figure, remembered);
    return drawn;
}

int CScreenEntitiesWnd::DrawFittedGroup(CDC& dc, const CObjectGroupList& list, int beginIndex, const RECT& clip)
{
    CObjectGroupList members;
    MembersOf(list, beginIndex, members);
    RECT group = {0, 0, 0, 0};
    bool any = false;
    ObjectListWalker walker(members);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* member = LookupFigureCopy(item.reference);
        RECT bounds;
        if (member == nullptr || member->GetBoundingRect(&bounds, 40) == 0)
            continue;
        if (any)
            UnionRect(&group, &group, &bounds);
        else
            group = bounds;
        any = true;
    }
    if (!any)
        return 0;
    LONG width = std::max<LONG>(group.right - group.left, 1);
    LONG height = std::max<LONG>(group.bottom - group.top, 1);
    LONG clipWidth = clip.right - clip.left;
    LONG clipHeight = clip.bottom - clip.top;
    POINT offset = {clip.left - group.left, clip.top - group.top};
    int result = 1;
    ObjectListWalker members2(members);
    while (members2.Next(item))
    {
        CScreenEntity* member = LookupFigureCopy(item.reference);
        FigureRecord remembered;
        if (member == nullptr || PositionOf(*member, remembered) == 0)
            continue;
        RECT rect = RectOf(remembered);
        auto mapX = [&](LONG x) { return group.left + static_cast<LONG>(static_cast<int64_t>(x - group.left) * clipWidth / width); };
        auto mapY = [&](LONG y) { return group.top + static_cast<LONG>(static_cast<int64_t>(y - group.top) * clipHeight / height); };
        RECT mapped = {mapX(rect.left), mapY(rect.top), mapX(rect.right), mapY(rect.bottom)};
        FigureRecord position(remembered);
        SetRectOf(position, mapped);
        ApplyPosition(*member, position);
        member->SetDrawOffset(&offset, &mapped, 1);
        if (member->DrawAtOffset(&dc, &m_viewOptions) == 0)
            result = 0;
        ApplyPosition(*member, remembered);
    }
    return result;
}

LRESULT CScreenEntitiesWnd::OnDrawFitted(WPARAM wParam, LPARAM lParam)
{
    auto* dc = reinterpret_cast<CDC*>(wParam);
    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
    if (dc == nullptr || record == nullptr)
        return 1;
    ScreenObjectRecord copies;
    copies.m_OwnerKey = record->m_OwnerKey;
    copies.m_Objects = record->m_Objects;
    OnCopyFigures(kFromFigureCopies, reinterpret_cast<LPARAM>(&copies));
    GridSnapToggled grid;
    RECT box = {0, 0, 0, 0};
    ::GetClipBox(dc->GetSafeHdc(), &box);
    RECT clip = {box.left, box.top, box.left + (box.right - box.left) - 1, box.top + (box.bottom - box.top) - 1};
    ::SelectClipRgn(dc->GetSafeHdc(), nullptr);
    float zoom = m_viewOptions.m_Zoom;
    m_viewOptions.m_Zoom = 1.0f;
    LRESULT result = 1;
    ObjectListWalker walker(copies.m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind == ITEM_OBJECT)
        {
            if (CScreenEntity* figure = LookupFigureCopy(item.reference))
                DrawFittedFigure(*dc, *figure, clip);
        }
        else if (item.kind == ITEM_GROUP_BEGIN)
        {
            if (DrawFittedGroup(*dc, copies.m_Objects, item.index, clip) == 0)
            {
                result = 0;
                break;
            }
            walker.SkipGroup();
        }
    }
    m_viewOptions.m_Zoom = zoom;
    OnDeleteListed(0, reinterpret_cast<LPARAM>(&copies));
    return result;
}
