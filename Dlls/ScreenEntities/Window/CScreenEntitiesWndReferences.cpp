// The service window's reference messages: objects leaving a screen give back their references and
// input-order numbers, objects coming back take them again, inputs are numbered by their places,
// and the vertex editing of point-list figures is passed to the listed figures.
#include <algorithm>
#include <vector>

#include "PartBases/CPartsObject.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Window/ObjectListWalker.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ObjectNameRectList.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kRenumberRowsFirst = 1;
constexpr int32_t kRenumberNone = 2;

bool IsObjectItem(int kind)
{
    return kind == ITEM_OBJECT || kind == ITEM_GROUPED_OBJECT;
}

ScreenObjectRecord* ListRecord(LPARAM lParam)
{
    return reinterpret_cast<ScreenObjectRecord*>(lParam);
}

// The listed inputs of one kind: the last listed number, every listed number and their count.
struct ListedInputs
{
    int32_t last = -1;
    std::vector<int32_t> numbers;
};

// Moves the numbers of the screen's other inputs of one kind past the listed ones (leaving: down to
// close the gap; returning: up to make room).
void ShiftOthers(const std::vector<CScreenEntity*>& others, const ListedInputs& listed, int mode)
{
    auto count = static_cast<int32_t>(listed.numbers.size());
    if (count == 0)
        return;
    for (CScreenEntity* input : others)
    {
        int32_t number = input->GetInputOrder();
        bool wasListed = std::find(listed.numbers.begin(), listed.numbers.end(), number) != listed.numbers.end();
        if (mode == 1 && number > listed.last)
            input->SetInputOrder(number - count);
        else if (mode == 0 && (number >= listed.last || wasListed))
            input->SetInputOrder(number + count);
    }
}
} // namespace

void CScreenEntitiesWnd::AdjustInputOrder(const ScreenObjectRecord& record, int mode)
{
    m_pickedReferences.RemoveAll();
    m_pickCount = 0;
    std::pair<int32_t, int32_t>& orders = InputOrdersOf(record.m_OwnerKey);
    ListedInputs numeric;
    ListedInputs character;
    int32_t step = mode == 1 ? -1 : 1;
    ObjectListWalker walker(record.m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* object = IsObjectItem(item.kind) ? LookupObject(item.reference) : nullptr;
        if (object == nullptr)
            continue;
        int32_t type = object->GetTypeCode();
        int32_t* counter = type == TYPE_NUM_INPUT ? &orders.first : type == TYPE_CHR_INPUT ? &orders.second : nullptr;
        if (counter == nullptr || *counter == -1)
            continue;
        ListedInputs& listed = type == TYPE_NUM_INPUT ? numeric : character;
        listed.last = object->GetInputOrder();
        listed.numbers.push_back(listed.last);
        m_pickedReferences.Add(item.reference);
        *counter += step;
    }
    ScreenObjectRecord screen;
    screen.m_OwnerKey = record.m_OwnerKey;
    SendToSlot(SLOT_CORE, WM_CORE_GET_SCREEN_OBJECTS, 0, reinterpret_cast<LPARAM>(&screen));
    std::vector<CScreenEntity*> otherNumeric;
    std::vector<CScreenEntity*> otherCharacter;
    ObjectListWalker screenWalker(screen.m_Objects);
    while (screenWalker.Next(item))
    {
        CScreenEntity* object = IsObjectItem(item.kind) ? LookupObject(item.reference) : nullptr;
        if (object == nullptr || WasClicked(item.reference))
            continue;
        if (object->GetTypeCode() == TYPE_NUM_INPUT)
            otherNumeric.push_back(object);
        else if (object->GetTypeCode() == TYPE_CHR_INPUT)
            otherCharacter.push_back(object);
    }
    ShiftOthers(otherNumeric, numeric, mode);
    ShiftOthers(otherCharacter, character, mode);
    m_numInputOrder = orders.first;
    m_chrInputOrder = orders.second;
    m_pickedReferences.RemoveAll();
}

LRESULT CScreenEntitiesWnd::OnReleaseObjects(WPARAM, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 1;
    SendToSlot(SLOT_CORE, WM_CORE_CLEAR_VIEW_FLAG, 0, 0);
    AdjustInputOrder(*record, 1);
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* object = IsObjectItem(item.kind) ? LookupObject(item.reference) : nullptr;
        if (object == nullptr)
            continue;
        if (object->GetTypeCode() == TYPE_POPUP_MARKER || object->ReleaseReferences() == 0)
            return 0;
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnRegisterObjects(WPARAM, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 1;
    AdjustInputOrder(*record, 0);
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        if (!IsObjectItem(item.kind))
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        if (object == nullptr || object->RegisterReferences() == 0)
            return 0;
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::ForEachTopLevel(LPARAM lParam, const std::function<int(CScreenEntity&)>& call)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind != ITEM_OBJECT)
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        if (object == nullptr || call(*object) == 0)
            return 0;
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnBeginPointEdit(WPARAM, LPARAM lParam)
{
    return ForEachTopLevel(lParam, [](CScreenEntity& object) { return object.BeginPointEdit(); });
}

LRESULT CScreenEntitiesWnd::OnEndPointEdit(WPARAM, LPARAM lParam)
{
    return ForEachTopLevel(lParam, [](CScreenEntity& object) { return object.EndPointEdit(); });
}

LRESULT CScreenEntitiesWnd::OnEditPoint(WPARAM wParam, LPARAM lParam)
{
    auto operation = static_cast<int>(wParam);
    return ForEachTopLevel(lParam, [operation, lParam](CScreenEntity& object) {
        return object.EditPoint(operation, reinterpret_cast<void*>(lParam));
    });
}

LRESULT CScreenEntitiesWnd::OnRenumberInputs(WPARAM wParam, LPARAM lParam)
{
    m_renumberMode = static_cast<int32_t>(wParam);
    auto* list = reinterpret_cast<const CObjectGroupList*>(lParam);
    if (m_renumberMode == kRenumberNone || list == nullptr)
        return m_renumberMode == kRenumberNone ? 0 : 1;
    struct Placed
    {
        CScreenEntity* input;
        POINT corner;
    };
    std::vector<Placed> inputs;
    ObjectListWalker walker(*list);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* object = IsObjectItem(item.kind) ? LookupObject(item.reference) : nullptr;
        FigureRecord position;
        if (object == nullptr || (object->GetTypeCode() != TYPE_NUM_INPUT && object->GetTypeCode() != TYPE_CHR_INPUT) ||
            PositionOf(*object, position) == 0)
            continue;
        inputs.push_back({object, POINT{position.m_StartPoint.x, position.m_StartPoint.y}});
    }
    bool rowsFirst = m_renumberMode == kRenumberRowsFirst;
    std::stable_sort(inputs.begin(), inputs.end(), [rowsFirst](const Placed& a, const Placed& b) {
        return rowsFirst ? std::make_pair(a.corner.y, a.corner.x) < std::make_pair(b.corner.y, b.corner.x)
                         : std::make_pair(a.corner.x, a.corner.y) < std::make_pair(b.corner.x, b.corner.y);
    });
    int32_t numeric = 0;
    int32_t character = 0;
    for (const Placed& placed : inputs)
        placed.input->SetInputOrder(placed.input->GetTypeCode() == TYPE_NUM_INPUT ? numeric++ : character++);
    return 1;
}

namespace
{
constexpr int kBoundingMode = 40;
constexpr uint32_t kPartsSection = 1;
} // namespace

LRESULT CScreenEntitiesWnd::OnRegisterAddresses(WPARAM, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    std::vector<CScreenEntity*> objects;
    bool checked = true;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item) && checked)
    {
        if (!IsObjectItem(item.kind))
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        checked = object != nullptr && object->CheckReferences() != 0;
        objects.push_back(object);
    }
    LRESULT restored = 0;
    if (checked)
        for (CScreenEntity* object : objects)
            restored = object != nullptr ? object->RestoreState() : 0;
    NumberListItems(*record);
    if (restored != 1)
        return 0;
    return SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SET_OBJECT_NUMBERS, 0, lParam);
}

void CScreenEntitiesWnd::NumberListItems(ScreenObjectRecord& record)
{
    // The value word carries the running number of an object over the screen key's low 16 bits.
    const uint32_t screen = record.m_OwnerKey & 0xFFFF;
    uint32_t running = 0;
    ObjectListWalker walker(record.m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        const uint32_t number = IsObjectItem(item.kind) ? ++running : 0;
        auto* listed = static_cast<CObjectGroupItem*>(record.m_Objects.CPtrArray::GetAt(item.index));
        if (listed != nullptr)
            listed->SetValue(static_cast<int32_t>(number * 65536 + screen));
    }
}

LRESULT CScreenEntitiesWnd::OnCollectReferences(WPARAM wParam, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    auto* handles = reinterpret_cast<AddressHandleMap*>(wParam);
    if (record == nullptr)
        return 0;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        if (!IsObjectItem(item.kind) || record->m_Objects.FindSection(item.index) != kPartsSection)
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        if (object == nullptr)
            return 0;
        if (auto* part = dynamic_cast<CPartsObject*>(object))
            part->CollectReferences(handles);
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnGetRectAndName(WPARAM wParam, LPARAM lParam)
{
    auto* entries = reinterpret_cast<ObjectNameRectList*>(wParam);
    ScreenObjectRecord* record = ListRecord(lParam);
    if (entries == nullptr || record == nullptr)
        return 1;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* object = IsObjectItem(item.kind) ? LookupObject(item.reference) : nullptr;
        if (object == nullptr)
            continue;
        ObjectNameRect entry;
        object->GetBoundingRect(&entry.m_Rect, kBoundingMode);
        object->GetName(&entry.m_Name);
        entries->m_Entries.push_back(entry);
    }
    return 1;
}
