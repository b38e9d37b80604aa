// The service window's factories and the messages that create and delete objects: new objects placed
// by the user in the current style, objects read or copied by a serializer from their records, and
// the deletion of listed objects.
#include "CScreenEntitiesWnd.h"
#include "CScreenEntity.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "SlotTable.h"

namespace
{
// The limits decide which record a new figure is built from in OnApplyRecord: codes 0 to 12 use
// m_figureStyle, 13 uses m_textStyle, and 14 is still a figure but keeps the record it was sent
// with.
constexpr int32_t kLastPlainFigure = 12;
constexpr int32_t kTextFigure = 13;
constexpr int32_t kLastFigure = 14;
constexpr int32_t kNumInput = 507;
constexpr int32_t kChrInput = 508;
constexpr int32_t kNormalContext = 77;
constexpr int32_t kRebuildContext = 76;
constexpr int kBoundingMode = 40;

ScreenObjectRecord* ScreenRecordOf(const ObjectPacket& packet)
{
    return dynamic_cast<ScreenObjectRecord*>(packet.m_Record);
}

int32_t TypeCodeOf(const ObjectPacket& packet)
{
    auto* figure = dynamic_cast<FigureRecord*>(packet.m_Record);
    // -1 lies outside the figure range, so CreateFromRecord skips the series check for it and
    // leaves the decision to the factory.
    return figure != nullptr ? figure->m_TypeCode : -1;
}

uint32_t OwnerKeyOf(const ObjectPacket& packet)
{
    ScreenObjectRecord* record = ScreenRecordOf(packet);
    // A missing record, or one that is no screen object record, files its input orders under key
    // 0.
    return record != nullptr ? record->m_OwnerKey : 0;
}

// Takes the item out of the list again, wherever the constructor left it.
void RemoveItem(CObjectGroupList& list, CObjectGroupItem* item)
{
    // The item is matched by address, so another item that carries the same reference stays in the
    // list.
    for (int index = 0; index < list.GetItemCount(); ++index)
        if (list.CPtrArray::GetAt(index) == item)
        {
            list.RemoveAt(index);
            return;
        }
}
} // namespace

CScreenEntity* CScreenEntitiesWnd::CreateByTypeCode(int32_t typeCode)
{
    bool figure = typeCode >= 0 && typeCode <= kLastFigure;
    if (figure && !HasKind(m_series, typeCode))
        return nullptr;
    return m_factory.Create(typeCode);
}

CScreenEntity* CScreenEntitiesWnd::CreateFromRecord(int32_t creationMode, int32_t typeCode, ObjectPacket& packet)
{
    uint32_t reference = m_references.Issue();
    bool fromFile = creationMode == CREATION_LOADED || creationMode == CREATION_SERIALIZER_COPY;
    // The value is read now because the packet's item is reset to 0 once the object exists. In the
    // other modes the constructor sees 0.
    int32_t value = fromFile && packet.m_Item != nullptr ? packet.m_Item->GetValue() : 0;

    // The constructor finds its own reference at the end of the record's first section.
    ScreenObjectRecord* record = ScreenRecordOf(packet);
    auto* ownItem = new CObjectGroupItem(reference, value, CString());
    // Without a list to take it, the item is deleted here and set to null, which makes the removal
    // below skip it.
    if (record == nullptr || !record->m_Objects.InsertAt(ownItem, 0, -1))
    {
        delete ownItem;
        ownItem = nullptr;
    }
    // Only codes 0 to 14 depend on the series; a code such as 507 goes straight to the factory.
    bool figure = typeCode >= 0 && typeCode <= kLastFigure;
    CScreenEntity* object = figure && !HasKind(m_series, typeCode)
                                ? nullptr
                                : m_factory.CreateFromRecord(typeCode, creationMode, packet.m_Record);
    // The item is there only for the constructor. It must go before the null check, or a failed
    // creation would leave an unused reference in the record's list.
    if (ownItem != nullptr)
        RemoveItem(record->m_Objects, ownItem);

    if (object == nullptr)
    {
        m_references.GiveBack(reference);
        return nullptr;
    }
    // Only placed objects receive a new input order here; loaded ones are counted in
    // CreateFromRecordMessage.
    if (creationMode == CREATION_PLACED)
        NumberInputOrder(*object, OwnerKeyOf(packet));
    EnterObject(reference, object);
    if (packet.m_Item != nullptr)
    {
        packet.m_Item->SetReference(reference);
        packet.m_Item->SetValue(0);
    }
    return object;
}

void CScreenEntitiesWnd::EnterObject(uint32_t reference, CScreenEntity* object)
{
    // A number is never handed out twice, so an entry under it would be a stray one: it goes.
    CScreenEntity* previous = LookupObject(reference);
    // The second test keeps an object alive when it is entered again under its own number.
    if (previous != nullptr && previous != object)
        delete previous;
    m_objects.SetAt(reference, object);
}

float CScreenEntitiesWnd::ScreenZoom(uint32_t screenKey)
{
    // The answer arrives in m_viewOptions, which is a shared member, so each call replaces the
    // options of the screen asked for before.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_ATTRIBUTE, screenKey, reinterpret_cast<LPARAM>(&m_viewOptions));
    return m_viewOptions.m_Zoom;
}

std::pair<int32_t, int32_t>& CScreenEntitiesWnd::InputOrdersOf(uint32_t screenKey)
{
    std::pair<int32_t, int32_t> existing;
    // The entry must start at -1 because the counters are incremented before use: the first input
    // of a screen gets 0, the second 1. The returned reference points into the map, so changes
    // made through it are kept.
    if (!m_inputOrders.Lookup(screenKey, existing))
        m_inputOrders.SetAt(screenKey, std::make_pair(-1, -1));
    return m_inputOrders[screenKey];
}

void CScreenEntitiesWnd::NumberInputOrder(CScreenEntity& object, uint32_t screenKey)
{
    std::pair<int32_t, int32_t>& orders = InputOrdersOf(screenKey);
    int32_t typeCode = object.GetTypeCode();
    int32_t* counter = typeCode == kNumInput ? &orders.first : (typeCode == kChrInput ? &orders.second : nullptr);
    m_numInputOrder = orders.first;
    m_chrInputOrder = orders.second;
    if (counter == nullptr)
        return;
    // The counter in the map is raised first and the two members are then copied again, so that
    // they show the number just given. Objects of other types leave earlier, with the members set
    // to the screen's unchanged counters.
    object.SetInputOrder(++*counter);
    m_numInputOrder = orders.first;
    m_chrInputOrder = orders.second;
    SendToSlot(SLOT_CORE, WM_CORE_CLEAR_VIEW_FLAG, 0, 0);
}

void CScreenEntitiesWnd::CountLoadedInput(int32_t typeCode, uint32_t screenKey)
{
    // Loading raises the counter without setting an order on the object. After three loaded
    // objects of type 507 the first counter has gone from -1 to 2, so the next one placed gets 3.
    std::pair<int32_t, int32_t>& orders = InputOrdersOf(screenKey);
    if (typeCode == kNumInput)
        ++orders.first;
    else if (typeCode == kChrInput)
        ++orders.second;
    m_numInputOrder = orders.first;
    m_chrInputOrder = orders.second;
}

LRESULT CScreenEntitiesWnd::OnApplyRecord(WPARAM wParam, LPARAM lParam)
{
    auto* sent = reinterpret_cast<ObjectPacket*>(lParam);
    if (sent == nullptr || sent->m_Record == nullptr)
        return 0;
    // Working on a copy lets m_Record be redirected to a style record below, while the sender's
    // packet still points to its own record.
    ObjectPacket packet(*sent);
    uint32_t screenKey = OwnerKeyOf(packet);
    // Called only to make sure that the screen has its counters, even if no object is created.
    InputOrdersOf(screenKey);
    auto typeCode = static_cast<int32_t>(wParam);
    auto* figure = dynamic_cast<FigureRecord*>(packet.m_Record);
    // New figures take the current style with the geometry and texts they were placed with.
    if (figure != nullptr && typeCode >= 0 && typeCode <= kLastPlainFigure)
    {
        // The qualified call copies just the FigureRecord part, so the fields that the style class
        // adds keep the current style.
        m_figureStyle.FigureRecord::CopyFrom(*figure);
        packet.m_Record = &m_figureStyle;
    }
    else if (figure != nullptr && typeCode == kTextFigure)
    {
        m_textStyle.FigureRecord::CopyFrom(*figure);
        packet.m_Record = &m_textStyle;
    }
    // Context 77 places a new object and 76 rebuilds a part; with any other value nothing is
    // created.
    int32_t mode = 0;
    if (m_creationContext == kNormalContext)
        mode = CREATION_PLACED;
    else if (m_creationContext == kRebuildContext)
        mode = CREATION_PART_REBUILD;
    else
        return 0;
    CScreenEntity* object = CreateFromRecord(mode, typeCode, packet);
    if (object == nullptr)
        return 0;
    RECT bounds = {0, 0, 0, 0};
    object->GetBoundingRect(&bounds, kBoundingMode);
    float zoom = ScreenZoom(screenKey);
    // The extent goes into the sender's record, not into packet.m_Record, which may be the shared
    // style record by now.
    if (auto* target = dynamic_cast<FigureRecord*>(sent->m_Record))
        target->m_StartPoint = CPoint(CScreenEntity::ToView(bounds.right, zoom), CScreenEntity::ToView(bounds.bottom, zoom));
    return 1;
}

LRESULT CScreenEntitiesWnd::CreateFromRecordMessage(int32_t creationMode, WPARAM wParam, LPARAM lParam)
{
    auto* packet = reinterpret_cast<ObjectPacket*>(wParam);
    if (packet == nullptr)
        return 0;
    int32_t typeCode = TypeCodeOf(*packet);
    CScreenEntity* object = CreateFromRecord(creationMode, typeCode, *packet);
    auto* reference = reinterpret_cast<uint32_t*>(lParam);
    // Read after the creation, since CreateFromRecord is what puts the new reference into the
    // item.
    if (reference != nullptr && packet->m_Item != nullptr)
        *reference = packet->m_Item->GetReference();
    // Serializer copies leave the screen's input counters as they are.
    if (creationMode == CREATION_LOADED)
        CountLoadedInput(typeCode, OwnerKeyOf(*packet));
    return object != nullptr ? 1 : 0;
}

LRESULT CScreenEntitiesWnd::OnCreateFromRecord(WPARAM wParam, LPARAM lParam)
{
    return CreateFromRecordMessage(CREATION_LOADED, wParam, lParam);
}

LRESULT CScreenEntitiesWnd::OnCreateFromRecord7(WPARAM wParam, LPARAM lParam)
{
    return CreateFromRecordMessage(CREATION_SERIALIZER_COPY, wParam, lParam);
}

LRESULT CScreenEntitiesWnd::OnDeleteObjects(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<CObjectGroupList*>(lParam);
    if (list == nullptr)
        return 0;
    BOOL found = FALSE;
    for (int index = 0; index < list->GetItemCount(); ++index)
    {
        CObjectGroupItem item;
        int kind = 0;
        if (!list->GetItemKind(index, item, kind) || (kind != ITEM_OBJECT && kind != ITEM_GROUPED_OBJECT))
            continue;
        // DeleteObject has to stand on the left of the operator: with found first, the deletion
        // would be skipped for every item after the first success. The answer is true when at
        // least one object was deleted, and unknown references do not stop the loop.
        found = DeleteObject(item.GetReference()) || found;
    }
    return found;
}
