// The service window's factories and the messages that create and delete objects: new objects placed
// by the user in the current style, objects read or copied by a serializer from their records, and
// the deletion of listed objects.
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/LoadedScreenObjects.h"
#include "Contracts/ScreenEntities/NamedPartDescription.h"
#include "PartBases/LoadedScreenBatch.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Window/ObjectListWalker.h"
#include "Window/PrintDropNotice.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kLastPlainFigure = 12;
constexpr int32_t kTextFigure = 13;
constexpr int32_t kLastFigure = 14;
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
    return figure != nullptr ? figure->m_TypeCode : -1;
}

uint32_t OwnerKeyOf(const ObjectPacket& packet)
{
    ScreenObjectRecord* record = ScreenRecordOf(packet);
    return record != nullptr ? record->m_OwnerKey : 0;
}

// Takes the item out of the list again, wherever the constructor left it.
void RemoveItem(CObjectGroupList& list, CObjectGroupItem* item)
{
    for (int index = 0; index < list.GetItemCount(); ++index)
        if (list.CPtrArray::GetAt(index) == item)
        {
            list.RemoveAt(index);
            return;
        }
}
// The parts that exist only in the series that list them.
constexpr int32_t kSeriesOwnParts[] = {TYPE_VIDEO_DISPLAY};

// Figures and the series' own parts are made only where the series has them; every other part always.
bool SeriesMakes(const ScreenEntitiesSeries& series, int32_t typeCode)
{
    if (typeCode >= 0 && typeCode <= kLastFigure)
        return HasKind(series, typeCode);
    for (int32_t own : kSeriesOwnParts)
        if (own == typeCode)
            return HasOwnPart(series, typeCode);
    return true;
}
} // namespace

CScreenEntity* CScreenEntitiesWnd::CreateByTypeCode(int32_t typeCode)
{
    if (!SeriesMakes(m_series, typeCode))
        return nullptr;
    return m_factory.Create(typeCode);
}

CScreenEntity* CScreenEntitiesWnd::CreateFromRecord(int32_t creationMode, int32_t typeCode,
                                                    ObjectPacket& packet)
{
    bool fromFile = creationMode == CREATION_LOADED || creationMode == CREATION_SERIALIZER_COPY;
    int32_t value = fromFile && packet.m_Item != nullptr ? packet.m_Item->GetValue() : 0;
    return BuildAndEnter(creationMode, typeCode, value, packet);
}

std::unique_ptr<ScreenObjectRecord> CScreenEntitiesWnd::TakeOwnKindRecord(int32_t typeCode, ObjectPacket& packet)
{
    // A part placed or named from a record of another class (the editing view's tracking record)
    // takes the kind's own record with the kind's defaults and the given geometry.
    auto* given = dynamic_cast<FigureRecord*>(packet.m_Record);
    if (given == nullptr || typeCode < TYPE_BIT_BUTTON)
        return nullptr;
    std::unique_ptr<ScreenObjectRecord> kindRecord = KindRecordFactory::Create(typeCode);
    auto* own = dynamic_cast<FigureRecord*>(kindRecord.get());
    if (own == nullptr || typeid(*own) == typeid(*given))
        return nullptr;
    OnGetKindDefaults(static_cast<WPARAM>(typeCode), reinterpret_cast<LPARAM>(own));
    own->FigureRecord::CopyFrom(*given);
    packet.m_Record = own;
    return kindRecord;
}

CScreenEntity* CScreenEntitiesWnd::CreateNamedPart(int32_t typeCode, ObjectPacket& packet)
{
    if (!m_factory.TakesNamedCreation(typeCode))
        return nullptr;
    ObjectPacket build(packet);
    std::unique_ptr<ScreenObjectRecord> kindRecord = TakeOwnKindRecord(typeCode, build);
    CScreenEntity* part = BuildAndEnter(CREATION_NAMED, typeCode, 0, build);
    if (part != nullptr)
        ReportExtent(*part, packet.m_Record);
    return part;
}

CScreenEntity* CScreenEntitiesWnd::BuildAndEnter(int32_t creationMode, int32_t typeCode, int32_t value,
                                                 ObjectPacket& packet, bool figureCopy)
{
    CScreenEntityMap& table = figureCopy ? m_figureCopies : m_objects;
    ReferenceCounter& counter = figureCopy ? m_figureCopyReferences : m_references;
    uint32_t reference = counter.Issue();
    // A number is never handed out twice; an entry under it came in some other way and stays. The
    // number is dropped, not given back, so that the next creation does not meet the same entry.
    CScreenEntity* existing = nullptr;
    if (table.Lookup(reference, existing) && existing != nullptr)
        return nullptr;

    // The constructor finds its own reference at the end of the record's first section.
    ScreenObjectRecord* record = ScreenRecordOf(packet);
    auto* ownItem = new CObjectGroupItem(reference, value, CString());
    if (record == nullptr || !record->m_Objects.InsertAt(ownItem, 0, -1))
    {
        delete ownItem;
        ownItem = nullptr;
    }
    const bool typeCodeOnly = SeriesMakes(m_series, typeCode) && !MakesFromRecord(m_series, typeCode);
    CScreenEntity* object = !SeriesMakes(m_series, typeCode) || typeCodeOnly
                                ? nullptr
                                : m_factory.CreateFromRecord(typeCode, creationMode, packet.m_Record);
    // The kinds a series makes by type code only are its print parts: a stored or copied one is left
    // out, and the user learns how many, so that a save does not lose them unnoticed.
    if (typeCodeOnly)
        PrintDropNotice::Report(TXT_MSG_PRINT_PARTS_DROPPED);
    if (ownItem != nullptr)
        RemoveItem(record->m_Objects, ownItem);

    if (object == nullptr)
    {
        counter.GiveBack(reference);
        return nullptr;
    }
    if (creationMode == CREATION_PLACED || creationMode == CREATION_NAMED)
        NumberNewInput(*object, OwnerKeyOf(packet));
    table.SetAt(reference, object);
    if (packet.m_Item != nullptr)
    {
        packet.m_Item->SetReference(reference);
        packet.m_Item->SetValue(0);
    }
    return object;
}

void CScreenEntitiesWnd::ReportExtent(CScreenEntity& object, DataRecord* target)
{
    auto* figure = dynamic_cast<FigureRecord*>(target);
    if (figure == nullptr)
        return;
    RECT bounds = {0, 0, 0, 0};
    object.GetBoundingRect(&bounds, kBoundingMode);
    float zoom = ScreenZoom(figure->m_OwnerKey);
    figure->m_StartPoint =
        CPoint(CScreenEntity::ToView(bounds.right, zoom), CScreenEntity::ToView(bounds.bottom, zoom));
}

float CScreenEntitiesWnd::ScreenZoom(uint32_t screenKey)
{
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_ZOOM, screenKey,
               reinterpret_cast<LPARAM>(&m_viewOptions.m_Zoom));
    return m_viewOptions.m_Zoom;
}

LRESULT CScreenEntitiesWnd::OnApplyRecord(WPARAM wParam, LPARAM lParam)
{
    auto* sent = reinterpret_cast<ObjectPacket*>(lParam);
    if (sent == nullptr || sent->m_Record == nullptr)
        return 0;
    return CreatePlacedObject(static_cast<int32_t>(wParam), *sent) != nullptr ? 1 : 0;
}

CScreenEntity* CScreenEntitiesWnd::CreatePlacedObject(int32_t typeCode, ObjectPacket& sent)
{
    ObjectPacket packet(sent);
    uint32_t screenKey = OwnerKeyOf(packet);
    InputOrdersOf(screenKey);
    auto* figure = dynamic_cast<FigureRecord*>(packet.m_Record);
    // The editing view places at the point of the press; records of objects that exist carry their extent.
    const bool atAPoint = figure != nullptr && figure->m_StartPoint == figure->m_EndPoint;
    // New figures take the current style with the geometry and texts they were placed with.
    if (figure != nullptr && typeCode >= 0 && typeCode <= kLastPlainFigure)
    {
        m_figureStyle.FigureRecord::CopyFrom(*figure);
        packet.m_Record = &m_figureStyle;
    }
    else if (figure != nullptr && typeCode == kTextFigure)
    {
        m_textStyle.FigureRecord::CopyFrom(*figure);
        packet.m_Record = &m_textStyle;
    }
    std::unique_ptr<ScreenObjectRecord> kindRecord;
    if (packet.m_Record == sent.m_Record)
        kindRecord = TakeOwnKindRecord(typeCode, packet);
    int32_t mode = 0;
    if (m_creationContext == kNormalContext)
        mode = CREATION_PLACED;
    else if (m_creationContext == kRebuildContext)
        mode = CREATION_PART_REBUILD;
    else
        return nullptr;
    CScreenEntity* object = CreateFromRecord(mode, typeCode, packet);
    if (object == nullptr)
        return nullptr;
    if (mode == CREATION_PLACED && atAPoint)
        GivePlacedSize(*object);
    ReportExtent(*object, sent.m_Record);
    return object;
}

// A part placed at the point of a press that its creation gave no size of its own would be a few dots
// the user can neither see nor grab: it takes its kind's size from that point, and a drag sizes it on.
void CScreenEntitiesWnd::GivePlacedSize(CScreenEntity& object)
{
    const SIZE size = m_kindDefaults.PlacedSizeOf(object.GetTypeCode());
    FigureRecord position;
    if ((size.cx <= 0 && size.cy <= 0) || PositionOf(object, position) == 0)
        return;
    const RECT rect = RectOfRecord(position);
    const LONG left = std::min(rect.left, rect.right);
    const LONG top = std::min(rect.top, rect.bottom);
    const LONG width = std::abs(rect.right - rect.left);
    const LONG height = std::abs(rect.bottom - rect.top);
    if (width >= size.cx && height >= size.cy)
        return;
    position.m_StartPoint = CPoint(left, top);
    position.m_EndPoint = CPoint(left + std::max(width, size.cx), top + std::max(height, size.cy));
    ApplyPosition(object, position);
}

LRESULT CScreenEntitiesWnd::OnApplyNamedRecord(WPARAM wParam, LPARAM lParam)
{
    auto* description = reinterpret_cast<const NamedPartDescription*>(wParam);
    auto* sent = reinterpret_cast<ObjectPacket*>(lParam);
    ScreenObjectRecord* record = sent != nullptr ? ScreenRecordOf(*sent) : nullptr;
    if (description == nullptr || record == nullptr)
        return 0;
    ObjectPacket packet(*sent);
    record->m_NumberField = description->m_Number;
    record->m_ObjectName = description->m_Name;
    record->m_ObjectComment = description->m_Comment;
    record->m_NamedRecordWord = description->m_Word;
    // The part's constructor reads the same description as its design pictures: a number of 1 says
    // that the two texts name the picture files to import, the word is the import variant.
    record->m_PictureImportFlag = description->m_Number;
    record->m_DesignPictureFiles = {description->m_Name, description->m_Comment};
    InputOrdersOf(record->m_OwnerKey);
    if (m_creationContext != kNormalContext && m_creationContext != kRebuildContext)
        return 0;
    // A figure of a palette is made as one the user drew, at the record's points in the current style.
    if (description->m_TypeCode >= 0 && description->m_TypeCode <= kLastFigure)
        return CreatePlacedObject(description->m_TypeCode, *sent) != nullptr ? 1 : 0;
    return CreateNamedPart(description->m_TypeCode, packet) != nullptr ? 1 : 0;
}

LRESULT CScreenEntitiesWnd::CreateFromRecordMessage(int32_t creationMode, WPARAM wParam, LPARAM lParam)
{
    auto* packet = reinterpret_cast<ObjectPacket*>(wParam);
    if (packet == nullptr)
        return 0;
    const bool made = CreateLoadedObject(creationMode, *packet);
    auto* reference = reinterpret_cast<uint32_t*>(lParam);
    if (reference != nullptr && packet->m_Item != nullptr)
        *reference = packet->m_Item->GetReference();
    return made ? 1 : 0;
}

bool CScreenEntitiesWnd::CreateLoadedObject(int32_t creationMode, ObjectPacket& packet)
{
    int32_t typeCode = TypeCodeOf(packet);
    CScreenEntity* object = CreateFromRecord(creationMode, typeCode, packet);
    if (creationMode == CREATION_LOADED)
        CountLoadedInput(typeCode, OwnerKeyOf(packet));
    return object != nullptr;
}

LRESULT CScreenEntitiesWnd::OnCreateFromRecord(WPARAM wParam, LPARAM lParam)
{
    return CreateFromRecordMessage(CREATION_LOADED, wParam, lParam);
}

LRESULT CScreenEntitiesWnd::OnCreateFromRecord7(WPARAM wParam, LPARAM lParam)
{
    return CreateFromRecordMessage(CREATION_SERIALIZER_COPY, wParam, lParam);
}

// The objects are made one after the other as their single requests would make them; only the
// registration of their address uses is gathered into one request to the device manager.
LRESULT CScreenEntitiesWnd::OnCreateFromRecords(WPARAM wParam, LPARAM lParam)
{
    auto* screen = reinterpret_cast<LoadedScreenObjects*>(lParam);
    if (screen == nullptr)
        return 0;
    const int32_t mode = wParam != 0 ? CREATION_SERIALIZER_COPY : CREATION_LOADED;
    screen->m_References.assign(screen->m_Packets.size(), 0);
    LoadedScreenBatch batch;
    for (size_t i = 0; i < screen->m_Packets.size(); ++i)
    {
        ObjectPacket& packet = screen->m_Packets[i];
        const bool made = CreateLoadedObject(mode, packet);
        screen->m_References[i] = made && packet.m_Item != nullptr ? packet.m_Item->GetReference() : 0;
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnDeleteObjects(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<CObjectGroupList*>(lParam);
    if (list == nullptr)
        return 0;
    // One walk tells every item's kind: asking the list per index would count the nesting again
    // for each item.
    BOOL found = FALSE;
    ObjectListWalker walker(*list);
    ListedItem item;
    while (walker.Next(item))
        if (item.kind == ITEM_OBJECT || item.kind == ITEM_GROUPED_OBJECT)
            found = DeleteObject(item.reference) || found;
    return found;
}
