// The service window's plain requests on listed objects: the lock count, the context value, type codes
// and records in bulk for the serializers, one operation of the screen-object interface passed to each
// listed object, and a few questions about the selection. Markers never name a table entry, so their
// lookups find nothing and are passed over.
#include "Window/CScreenEntitiesWnd.h"
#include "Figures/HeldScreenSizes.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Window/GridSnapToggled.h"
#include "Window/ObjectListWalker.h"
#include "Records/DataRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Entities/RepresentationPaintPass.h"
#include "SlotTable.h"

namespace
{
constexpr WPARAM kLockSelector = 2;

ScreenObjectRecord* ListRecord(LPARAM lParam)
{
    return reinterpret_cast<ScreenObjectRecord*>(lParam);
}

bool IsObjectItem(int kind)
{
    return kind == ITEM_OBJECT || kind == ITEM_GROUPED_OBJECT;
}

bool IsMarkerItem(int kind)
{
    return kind == ITEM_GROUP_BEGIN || kind == ITEM_GROUP_END;
}

bool IsButtonOrLamp(int32_t type)
{
    switch (type)
    {
    case TYPE_BIT_BUTTON: case TYPE_WORD_BUTTON: case TYPE_SCREEN_BUTTON: case TYPE_KEY_BUTTON:
    case TYPE_LAMP: case TYPE_PRINT_BUTTON: case TYPE_MULTI_BUTTON:
        return true;
    default:
        return false;
    }
}

bool IsValuePart(int32_t type)
{
    switch (type)
    {
    case TYPE_NUM_INPUT: case TYPE_CHR_INPUT: case TYPE_PICTURE_DISPLAY: case TYPE_MESSAGE_SWITCH:
    case TYPE_MULTI_LAMP:
        return true;
    default:
        return false;
    }
}

bool InCategory(int32_t type, uint32_t category)
{
    switch (category)
    {
    case 0: case 1: return IsButtonOrLamp(type);
    case 2: return IsValuePart(type);
    case 3: return true;
    default: return false;
    }
}

} // namespace

LRESULT CScreenEntitiesWnd::OnLock(WPARAM wParam, LPARAM)
{
    if (wParam != kLockSelector)
        return 0;
    ++m_lockCount;
    return 1;
}

LRESULT CScreenEntitiesWnd::OnUnlock(WPARAM wParam, LPARAM)
{
    if (wParam != kLockSelector)
        return 0;
    // An unlock without a lock leaves the count at 0, so the next lock counts again.
    if (m_lockCount > 0)
        --m_lockCount;
    return 1;
}

LRESULT CScreenEntitiesWnd::OnGetLockCount(WPARAM wParam, LPARAM lParam)
{
    auto* count = reinterpret_cast<int32_t*>(lParam);
    if (wParam == kLockSelector && count != nullptr)
        *count = m_lockCount;
    return 0;
}

LRESULT CScreenEntitiesWnd::OnSetContextValue(WPARAM, LPARAM lParam)
{
    m_contextValue = static_cast<int32_t>(lParam);
    return 1;
}

LRESULT CScreenEntitiesWnd::OnTakeContextValue(WPARAM, LPARAM lParam)
{
    m_pickCount = 0;
    m_pickedReferences.RemoveAll();
    auto* value = reinterpret_cast<int32_t*>(lParam);
    if (value != nullptr)
        *value = m_contextValue;
    // The figures' size rules read the value from the answer.
    return m_contextValue;
}

LRESULT CScreenEntitiesWnd::OnDropCompositeItem(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<CObjectGroupList*>(lParam);
    if (list == nullptr)
        return 1;
    ObjectListWalker walker(*list);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind != ITEM_OBJECT)
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        if (object != nullptr && object->GetTypeCode() == TYPE_POPUP_MARKER)
        {
            list->RemoveObject(item.reference);
            break;
        }
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnGetTypeCodes(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<SelectionListRecord*>(lParam);
    if (record == nullptr)
        return 1;
    const CObjectGroupList& list = record->m_Objects;
    record->m_Values.SetSize(list.GetItemCount());
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* object = LookupObject(item.reference);
        int32_t type = IsMarkerItem(item.kind) ? TYPE_GROUP_MARKER : object != nullptr ? object->GetTypeCode() : -1;
        record->m_Values.SetAt(item.index, static_cast<DWORD>(type));
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnGetRecordOfItem(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<SelectionListRecord*>(lParam);
    if (record == nullptr)
        return 0;
    LRESULT result = 1;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (result != 0 && walker.Next(item))
    {
        CScreenEntity* object = IsMarkerItem(item.kind) ? nullptr : LookupObject(item.reference);
        if (object != nullptr && item.index < record->m_Records.GetSize())
            result = object->GetRecord(static_cast<DataRecord*>(record->m_Records.GetAt(item.index)));
    }
    return result;
}

LRESULT CScreenEntitiesWnd::OnSetRecords(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<SelectionListRecord*>(lParam);
    if (record == nullptr)
        return 0;
    GridSnapToggled grid;
    const HeldScreenSizes::Run sizes;
    LRESULT result = 1;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (result != 0 && walker.Next(item))
    {
        CScreenEntity* object = IsMarkerItem(item.kind) ? nullptr : LookupObject(item.reference);
        if (object != nullptr && item.index < record->m_Records.GetSize())
            result = object->SetRecord(static_cast<DataRecord*>(record->m_Records.GetAt(item.index)));
    }
    return result;
}

LRESULT CScreenEntitiesWnd::OnNotifyObject(WPARAM wParam, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(static_cast<LPARAM>(wParam));
    if (record == nullptr || lParam == 0)
        return 1;
    LRESULT result = 1;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        if (!IsObjectItem(item.kind))
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        if (object == nullptr)
            return 0;
        result = object->Notify(static_cast<int>(record->m_Operation), reinterpret_cast<void*>(lParam));
    }
    return result;
}

// The category is the request's operation, the word after its mode: the buttons and lamps are shown
// off or on (0, 1), the value parts in a state of a number (2), every object in its first state (3).
LRESULT CScreenEntitiesWnd::OnListByKind(WPARAM wParam, LPARAM lParam)
{
    auto* request = reinterpret_cast<const ValueTargetRequest*>(wParam);
    ScreenObjectRecord* record = ListRecord(lParam);
    if (request == nullptr || record == nullptr)
        return 0;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* object = LookupObject(item.reference);
        if (object != nullptr &&
            InCategory(object->GetTypeCode(), static_cast<uint32_t>(request->m_Operation)))
            return 1;
    }
    return 0;
}

// Every listed object takes the value: the value edit applies to the whole selection and the reset to
// the whole screen. The enable word is cleared once the list is done, so the request is applied once.
LRESULT CScreenEntitiesWnd::OnSetValueAndTarget(WPARAM wParam, LPARAM lParam)
{
    auto* request = reinterpret_cast<ValueTargetRequest*>(wParam);
    ScreenObjectRecord* record = ListRecord(lParam);
    if (request == nullptr || record == nullptr || request->m_Mode == 0)
        return 1;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
        if (CScreenEntity* object = LookupObject(item.reference))
            object->SetValueAndTarget(request->m_Operation, request->m_Value);
    request->m_Mode = 0;
    return 1;
}

LRESULT CScreenEntitiesWnd::OnRecalculate(WPARAM, LPARAM lParam)
{
    return ForEachListed(lParam, [](CScreenEntity& object) { object.Recalculate(0, 0); });
}

LRESULT CScreenEntitiesWnd::OnPrepareObjects(WPARAM, LPARAM lParam)
{
    return ForEachListed(lParam, [](CScreenEntity& object) { object.Prepare(0, 0); });
}

LRESULT CScreenEntitiesWnd::OnValidateObjects(WPARAM, LPARAM lParam)
{
    return ForEachListed(lParam, [](CScreenEntity& object) { object.Validate(0, 0); });
}

LRESULT CScreenEntitiesWnd::ForEachListed(LPARAM lParam, const std::function<void(CScreenEntity&)>& call)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 1;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
        if (CScreenEntity* object = LookupObject(item.reference))
            call(*object);
    return 1;
}

LRESULT CScreenEntitiesWnd::OnDrawObjectsTo(WPARAM wParam, LPARAM lParam)
{
    auto* dc = reinterpret_cast<CDC*>(wParam);
    ScreenObjectRecord* record = ListRecord(lParam);
    if (dc == nullptr || record == nullptr)
        return 1;
    m_viewOptions.m_DrawingMode = m_platformDrawingMode;
    RepresentationPaintPass pass;
    const CObjectGroupList& list = record->m_Objects;
    LRESULT result = 1;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind != ITEM_OBJECT || list.FindSection(item.index) == 0)
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        if (object == nullptr)
            return 0;
        result = object->Draw(dc, &m_viewOptions);
    }
    return result;
}
