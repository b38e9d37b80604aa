// The service window's copy buffer: cut, copy and drag-copy keep copies of the selected objects' records
// (group markers as marker records, in list order) until a paste makes new objects from them under new
// references; and the marking of listed objects with a flag bit and their anchors in their group.
#include <cstdlib>
#include <memory>

#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UserManager/ListNumberExchange.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Window/ObjectListWalker.h"
#include "PartBases/PartFields.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/GroupMarkerRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
constexpr WPARAM kQuietCopy = 39;
constexpr int kFigureSection = 0;
constexpr int kPartSection = 1;
constexpr int kLastFigureKind = 16;
constexpr int kFrameMode = 40;
constexpr int kMarkOperation = 1;
constexpr int kPasteKeepPlace = 106;
// A rebuild paste (design refresh) remakes the same objects: no offset, no new addresses or input
// numbers, designs handed over by the caller.
constexpr int kPasteRebuild = 39;
constexpr int kRefreshPasted = 3;
constexpr int kRefreshRepeated = 159;

// The code a new object takes its copied record with; a rebuild takes it as a repeated copy that
// does not ask for advanced addresses.
int RefreshCodeFor(int pasteMode)
{
    return pasteMode == CREATION_NAMED || pasteMode == kPasteRebuild ? kRefreshRepeated : kRefreshPasted;
}

ScreenObjectRecord* ListRecord(LPARAM lParam)
{
    return reinterpret_cast<ScreenObjectRecord*>(lParam);
}

bool IsMarkerItem(int kind)
{
    return kind == ITEM_GROUP_BEGIN || kind == ITEM_GROUP_END;
}

// Moves a position record by an offset; the size keeps its absolute width and height.
void ShiftKeepingSize(FigureRecord& position, LONG dx, LONG dy)
{
    LONG width = std::labs(position.m_EndPoint.x - position.m_StartPoint.x);
    LONG height = std::labs(position.m_EndPoint.y - position.m_StartPoint.y);
    position.m_StartPoint = CPoint(position.m_StartPoint.x + dx, position.m_StartPoint.y + dy);
    position.m_EndPoint = CPoint(position.m_StartPoint.x + width, position.m_StartPoint.y + height);
}
} // namespace

int CScreenEntitiesWnd::CopyObjectRecord(uint32_t reference, DataRecord** record, uint32_t* section)
{
    CScreenEntity* object = LookupObject(reference);
    if (object == nullptr)
        return 0;
    int32_t typeCode = object->GetTypeCode();
    std::unique_ptr<ScreenObjectRecord> copy = KindRecordFactory::Create(typeCode);
    if (copy == nullptr || object->GetRecord(copy.get()) == 0)
        return 0;
    // The paste makes the object by the record's type code: it is the kind's whatever the object wrote.
    if (auto* figure = dynamic_cast<FigureRecord*>(copy.get()))
        figure->m_TypeCode = typeCode;
    *section = typeCode <= kLastFigureKind ? kFigureSection : kPartSection;
    *record = copy.release();
    return 1;
}

int CScreenEntitiesWnd::ClearCopyBuffer()
{
    for (auto& entry : m_copyBuffer)
        delete entry.first;
    m_copyBuffer.clear();
    return 1;
}

LRESULT CScreenEntitiesWnd::OnCopyObjects(WPARAM wParam, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    ClearCopyBuffer();
    const CObjectGroupList& list = record->m_Objects;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        if (IsMarkerItem(item.kind))
        {
            auto* marker = new GroupMarkerRecord();
            marker->m_TypeCode = TYPE_GROUP_MARKER;
            list.GetAt(item.index, marker->m_MarkerItem);
            m_copyBuffer.emplace_back(marker, list.FindSection(item.index));
            continue;
        }
        DataRecord* copy = nullptr;
        uint32_t section = 0;
        if (CopyObjectRecord(item.reference, &copy, &section) != 0)
            m_copyBuffer.emplace_back(copy, section);
    }
    if (wParam != kQuietCopy)
        SendToSlot(SLOT_REPRESENTATION, WM_REP_SAVE_PART_LAYOUTS, 0, lParam);
    return 0;
}

LRESULT CScreenEntitiesWnd::OnCopyObjectsAt(WPARAM wParam, LPARAM lParam)
{
    auto* origin = reinterpret_cast<const int32_t*>(wParam);
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    if (origin != nullptr)
        m_copyOrigin = POINT{origin[0], origin[1]};
    m_copiedList = record->m_Objects;
    return OnCopyObjects(wParam, lParam);
}

LRESULT CScreenEntitiesWnd::OnCutObjects(WPARAM wParam, LPARAM lParam)
{
    OnCopyObjects(wParam, lParam);
    return SendMessage(WM_SE_RELEASE_OBJECTS, wParam, lParam);
}

LRESULT CScreenEntitiesWnd::OnGetCopiedCount(WPARAM, LPARAM lParam)
{
    auto* count = reinterpret_cast<int32_t*>(lParam);
    if (count != nullptr)
        *count = static_cast<int32_t>(m_copyBuffer.size());
    return 1;
}

CObjectGroupItem* CScreenEntitiesWnd::PasteRecord(ScreenObjectRecord& record, uint32_t screenKey, int pasteMode)
{
    auto* figure = dynamic_cast<FigureRecord*>(&record);
    if (figure == nullptr)
        return nullptr;
    uint32_t sourceScreen = record.m_OwnerKey;
    uint32_t sourceReference = record.m_Objects.GetObjectReference(0);
    CObjectGroupList ownList(record.m_Objects);
    std::unique_ptr<CScreenEntity> object(CreateByTypeCode(figure->m_TypeCode));
    if (object == nullptr)
        return nullptr;
    uint32_t reference = m_references.Issue();
    if (LookupObject(reference) != nullptr)
        return nullptr; // never hand a live number out twice: the number is dropped
    auto* item = new CObjectGroupItem(reference, static_cast<int32_t>(screenKey & 0xFFFF), CString());
    record.m_Objects.RemoveAll();
    record.m_Objects.InsertAt(new CObjectGroupItem(*item), 0, -1);
    auto* part = dynamic_cast<PartsRecord*>(&record);
    const int32_t ownNumbers[2] = {part != nullptr ? PartFields::ListNumber1(*part) : 0,
                                   part != nullptr ? PartFields::ListNumber2(*part) : 0};
    const bool exchanged = part != nullptr && screenKey != sourceScreen && ExchangeListNumbers(*part, screenKey);
    record.m_OwnerKey = screenKey;
    const uint32_t ownOperation = record.m_Operation;
    const bool rebuild = pasteMode == kPasteRebuild;
    if (rebuild)
        record.m_Operation = 0;
    int accepted = object->RefreshFromRecord(RefreshCodeFor(pasteMode), &record);
    record.m_Objects = ownList;
    record.m_OwnerKey = sourceScreen;
    record.m_Operation = ownOperation;
    if (exchanged)
    {
        PartFields::ListNumber1(*part) = ownNumbers[0];
        PartFields::ListNumber2(*part) = ownNumbers[1];
    }
    if (accepted == 0)
    {
        delete item;
        m_references.GiveBack(reference);
        return nullptr;
    }
    // A pasted input joins the input order of the screen it lands on, so that no two inputs there
    // share a number.
    if (!rebuild)
        NumberNewInput(*object, screenKey);
    CScreenEntity* placed = object.release();
    m_objects.SetAt(reference, placed);
    if (rebuild)
        return item;
    PlacePasted(*placed, pasteMode, screenKey == sourceScreen);
    if (figure->m_TypeCode > kLastFigureKind)
        SendToSlot(SLOT_REPRESENTATION, WM_REP_RESTORE_PART_LAYOUT, sourceReference, reference);
    return item;
}

bool CScreenEntitiesWnd::ExchangeListNumbers(PartsRecord& part, uint32_t targetScreen)
{
    const uint32_t sourceScreen = part.m_OwnerKey;
    const bool fromLibrary = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_LIBRARY_SCREEN, sourceScreen, 0) != 0;
    const bool toLibrary = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_LIBRARY_SCREEN, targetScreen, 0) != 0;
    if (!fromLibrary && !toLibrary)
        return false;
    ObjectTextRecord exchange;
    ListNumberExchange::ListNumber1(exchange) = PartFields::ListNumber1(part);
    ListNumberExchange::ListNumber2(exchange) = PartFields::ListNumber2(part);
    ListNumberExchange::PasteFlag(exchange) = m_pasteFlag;
    const auto record = reinterpret_cast<LPARAM>(&exchange);
    if (toLibrary)
    {
        ListNumberExchange::ScreenKey(exchange) = fromLibrary ? sourceScreen : targetScreen;
        SendToSlot(SLOT_USER_MANAGER, WM_UM_BEGIN_LIBRARY_SCREEN, 1, 0);
        SendToSlot(SLOT_USER_MANAGER, WM_UM_EXCHANGE_LIST_NUMBERS, fromLibrary ? targetScreen : 0, record);
        SendToSlot(SLOT_USER_MANAGER, WM_UM_END_LIBRARY_SCREEN, 1, 0);
    }
    else
    {
        ListNumberExchange::ScreenKey(exchange) = sourceScreen;
        SendToSlot(SLOT_USER_MANAGER, WM_UM_EXCHANGE_LIST_NUMBERS, 0, record);
    }
    PartFields::ListNumber1(part) = ListNumberExchange::ListNumber1(exchange);
    PartFields::ListNumber2(part) = ListNumberExchange::ListNumber2(exchange);
    m_pasteFlag = ListNumberExchange::PasteFlag(exchange);
    return true;
}

void CScreenEntitiesWnd::PlacePasted(CScreenEntity& object, int pasteMode, bool sameScreen)
{
    FigureRecord position;
    if (pasteMode == CREATION_NAMED)
    {
        if (PositionOf(object, position) == 0)
            return;
        ShiftKeepingSize(position, m_pasteOrigin.x - m_copyOrigin.x, m_pasteOrigin.y - m_copyOrigin.y);
        ApplyPosition(object, position);
    }
    else if (sameScreen && pasteMode != kPasteKeepPlace)
    {
        int32_t offset[2] = {0, 0};
        if (PositionOf(object, position) == 0)
            return;
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_GET_UNIT_SIZE, 0, reinterpret_cast<LPARAM>(offset));
        ShiftKeepingSize(position, offset[0], offset[1]);
        ApplyPosition(object, position);
    }
}

LRESULT CScreenEntitiesWnd::PasteCopyBuffer(int pasteMode, ScreenObjectRecord& target)
{
    CObjectGroupList& list = target.m_Objects;
    for (size_t index = 0; index < m_copyBuffer.size(); ++index)
    {
        auto* record = dynamic_cast<ScreenObjectRecord*>(m_copyBuffer[index].first);
        if (record == nullptr)
            continue;
        record->m_OperationValue = target.m_OperationValue;
        auto* marker = dynamic_cast<GroupMarkerRecord*>(record);
        CObjectGroupItem* item = nullptr;
        uint32_t section = m_copyBuffer[index].second;
        if (marker != nullptr)
        {
            item = new CObjectGroupItem(marker->m_MarkerItem);
            // A begin marker goes with the entry after it, an end marker with the one before it.
            bool begin = marker->m_MarkerItem.GetReference() == list.m_GroupBeginRef;
            if (begin && index + 1 < m_copyBuffer.size())
                section = m_copyBuffer[index + 1].second;
            else if (!begin && index > 0)
                section = m_copyBuffer[index - 1].second;
        }
        else
        {
            item = PasteRecord(*record, target.m_OwnerKey, pasteMode);
            if (item == nullptr)
                continue; // an object that cannot be made is left out
        }
        if (!list.InsertAt(item, section, -1))
        {
            delete item;
            return 0;
        }
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnPasteObjects(WPARAM wParam, LPARAM lParam)
{
    m_pasteFlag = 1;
    ScreenObjectRecord* target = ListRecord(lParam);
    if (target == nullptr)
        return 0;
    return PasteCopyBuffer(static_cast<int>(wParam), *target);
}

LRESULT CScreenEntitiesWnd::OnPasteObjectsAt(WPARAM wParam, LPARAM lParam)
{
    auto* origin = reinterpret_cast<const int32_t*>(wParam);
    if (origin != nullptr)
        m_pasteOrigin = POINT{origin[0], origin[1]};
    return OnPasteObjects(CREATION_NAMED, lParam);
}

LRESULT CScreenEntitiesWnd::OnMarkObjects(WPARAM wParam, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    return MarkObjects(*record, kMarkOperation, static_cast<int>(wParam));
}

int CScreenEntitiesWnd::MarkObjects(const ScreenObjectRecord& record, int operation, int bitNumber)
{
    RECT area = {0, 0, 0, 0};
    bool anyMember = false;
    ObjectListWalker members(record.m_Objects);
    ListedItem item;
    while (members.Next(item))
    {
        if (item.kind != ITEM_GROUPED_OBJECT)
            continue;
        CScreenEntity* member = LookupObject(item.reference);
        RECT bounds = {0, 0, 0, 0};
        if (member == nullptr || member->GetBoundingRect(&bounds, kFrameMode) == 0)
            return 0;
        if (anyMember)
            UnionRect(&area, &area, &bounds);
        else
            area = bounds;
        anyMember = true;
    }
    ObjectListWalker walker(record.m_Objects);
    while (walker.Next(item))
    {
        if (item.kind != ITEM_OBJECT && item.kind != ITEM_GROUPED_OBJECT)
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        int op = operation;
        int bit = bitNumber;
        if (object == nullptr || object->SetFlagAndAnchor(&op, &bit, &area) == 0)
            return 0;
    }
    return 1;
}
