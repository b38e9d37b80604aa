/*
 * Answers the screen-entities messages of a test process from a map of records keyed by reference.
 * The constructor puts a window into the slot, and that window's script passes each message to
 * Answer, which tells the requests apart by message number. Records enter the map through
 * AddObject, AddRecord or a create message, and the messages copy their fields between the map and
 * the caller's records, so that the map alone owns what it keeps. How much of a record survives a
 * copy depends on its class and on m_keepPartsWhole and m_keepFiguresWhole, which are read at each
 * copy, so a test sets them before the first message that matters.
 */
#include "ScreenEntitiesDouble.h"

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "SlotTable.h"

ScreenEntitiesDouble::ScreenEntitiesDouble(SlotTableProcess& process)
{
    // The script holds this, so the double has to stay at its address for as long as messages can
    // arrive. It is set before the slot is registered, so that the first message sent through the
    // slot already finds it.
    m_window.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                       { return Answer(message, wParam, lParam); });
    process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, m_window.Handle());
}

uint32_t ScreenEntitiesDouble::AddObject(int32_t typeCode, const char* name, int x, int y)
{
    // A plain FigureRecord is made whatever the type code says: an object added with TYPE_LAMP is
    // no LampRecord, so the casts in CopyIfKind fail for it and only its figure fields reach a
    // save.
    auto record = std::make_unique<FigureRecord>();
    record->m_TypeCode = typeCode;
    record->m_ObjectName = name;
    record->m_StartPoint = CPoint(x, y);
    // The counter starts at 0x1000, so the first reference is 0x1001. References stay clear of 0,
    // which Answer and SetRecords take for a group marker.
    const uint32_t reference = ++m_nextReference;
    m_objects[reference] = std::move(record);
    return reference;
}

void ScreenEntitiesDouble::ListObjects(CObjectGroupList& list) const
{
    // The map runs in ascending order of reference and references only grow, which gives creation
    // order. The section rests on the numeric order of the type codes: those up to TYPE_PICTURE go
    // to section 0, the higher ones to section 1.
    for (const auto& [reference, record] : m_objects)
        list.InsertAt(new CObjectGroupItem(reference, 0, CString()),
                      record->m_TypeCode <= TYPE_PICTURE ? 0 : 1, -1);
}

// Takes over the record with its own class, which the later casts to a kind depend on. The record
// must not be null, as ListObjects reads the type code of each entry unchecked.
uint32_t ScreenEntitiesDouble::AddRecord(std::unique_ptr<FigureRecord> record)
{
    const uint32_t reference = ++m_nextReference;
    m_objects[reference] = std::move(record);
    return reference;
}

namespace
{
// The kinds the double keeps whole, so that their own fields travel to a save and back from a load; every
// other kind keeps the figure fields alone.
template <class Kind> bool CopyIfKind(const FigureRecord& source, ScreenObjectRecord& target)
{
    // Both sides have to be of the kind or derived from it. When either cast fails nothing is
    // copied and the caller's fold goes on to its next kind.
    const auto* from = dynamic_cast<const Kind*>(&source);
    auto* into = dynamic_cast<Kind*>(&target);
    if (from == nullptr || into == nullptr)
        return false;
    into->CopyFrom(*from);
    return true;
}

// The clone is built as exactly Kind, so a source of a class derived from Kind would lose its
// further fields. A derived kind therefore has to stand before its base in the lists below.
template <class Kind> std::unique_ptr<FigureRecord> CloneIfKind(const FigureRecord& source)
{
    const auto* from = dynamic_cast<const Kind*>(&source);
    return from != nullptr ? std::make_unique<Kind>(*from) : nullptr;
}

template <class... Kinds> bool CopyAnyKind(const FigureRecord& source, ScreenObjectRecord& target)
{
    // The fold stops at the first kind that copies, so the order of the list decides which level
    // of a record is taken.
    return (CopyIfKind<Kinds>(source, target) || ...);
}

template <class... Kinds> std::unique_ptr<FigureRecord> CloneAnyKind(const FigureRecord& source)
{
    // The fold visits the kinds from left to right. Once one has matched, each later step only
    // moves the clone out and back in, so the first match wins here as it does in CopyAnyKind.
    std::unique_ptr<FigureRecord> clone;
    ((clone = clone != nullptr ? std::move(clone) : CloneIfKind<Kinds>(source)), ...);
    return clone;
}

// The figures with fields of their own, each before its base.
bool CopyFigureKind(const FigureRecord& source, ScreenObjectRecord& target)
{
    return CopyAnyKind<MultiPointFigureRecord, RectangleFigureRecord, ArcFigureRecord, EllipseFigureRecord,
                       PictureFigureRecord, TextFigureRecord, ColouredFigureRecord>(source, target);
}

std::unique_ptr<FigureRecord> CloneFigureKind(const FigureRecord& source)
{
    // This list has to stay in step with the one in CopyFigureKind. A kind found in only one of
    // them would keep its fields in one direction and lose them in the other.
    return CloneAnyKind<MultiPointFigureRecord, RectangleFigureRecord, ArcFigureRecord, EllipseFigureRecord,
                        PictureFigureRecord, TextFigureRecord, ColouredFigureRecord>(source);
}
} // namespace

// A kind kept by its figure fields alone keeps a part's name with them, where the part has it in its
// parts record.
void ScreenEntitiesDouble::CopyPlainRecord(const FigureRecord& source, FigureRecord& target)
{
    // The qualified call runs FigureRecord's own CopyFrom whatever class the target has, so a
    // part's own fields are left as the serializer made them.
    target.FigureRecord::CopyFrom(source);
    if (auto* part = dynamic_cast<PartsRecord*>(&target))
        part->NameText() = source.m_ObjectName;
}

CString ScreenEntitiesDouble::PlainName(const FigureRecord& record)
{
    const auto* part = dynamic_cast<const PartsRecord*>(&record);
    // The counterpart of CopyPlainRecord: a loaded part's m_KindName becomes the m_ObjectName of
    // the plain object made for it, and a later save puts it back into the part's name text.
    return part != nullptr ? part->m_KindName : record.m_ObjectName;
}

CString ScreenEntitiesDouble::Name(uint32_t reference) const
{
    const FigureRecord* object = Object(reference);
    // An unknown reference gives a readable text, so a failed comparison in a test shows what was
    // missing.
    return object != nullptr ? PlainName(*object) : CString("(no object)");
}

bool ScreenEntitiesDouble::CopyWholeRecord(const FigureRecord& source, ScreenObjectRecord& target) const
{
    // The first group is copied whatever the flags are, the part and figure groups only when their
    // flag is set. False means that the target is untouched, and Answer then falls back to
    // CopyPlainRecord.
    return CopyAnyKind<MultiButtonRecord, MultiFunctionCommandRecord, PrintCommandRecord, ScriptCommandRecord,
                       TimerRecord, PotentioMeterRecord, LampRecord, NumInputRecord, ChrInputRecord>(source,
                                                                                                    target) ||
           (m_keepPartsWhole &&
            CopyAnyKind<AlarmListDisplayRecord, AlarmLogRecord, BitButtonRecord, BitCommandRecord, BarGraphRecord,
                        CalendarRecord, NumDisplayRecord, WordButtonRecord, WordCommandRecord, KeyButtonRecord,
                        KeyCommandRecord, ScreenButtonRecord, ScreenCommandRecord, PrintButtonRecord,
                        ScriptButtonRecord, MessageDisplayRecord, MessageSwitchRecord, MultiLampRecord, MeterRecord,
                        PictureDisplayRecord, PieChartRecord, TrendChartRecord, SelectorSwitchRecord>(source, target)) ||
           (m_keepFiguresWhole && CopyFigureKind(source, target));
}

std::unique_ptr<FigureRecord> ScreenEntitiesDouble::CloneWholeRecord(const FigureRecord& source) const
{
    // Tries the same three groups in the same order as CopyWholeRecord. A null result means that
    // the kind is not kept whole under the present flags: a create message then adds a plain
    // object, while SetRecords leaves the object as it is.
    std::unique_ptr<FigureRecord> clone =
        CloneAnyKind<MultiButtonRecord, MultiFunctionCommandRecord, PrintCommandRecord, ScriptCommandRecord,
                     TimerRecord, PotentioMeterRecord, LampRecord, NumInputRecord, ChrInputRecord>(source);
    if (clone == nullptr && m_keepPartsWhole)
        clone = CloneAnyKind<AlarmListDisplayRecord, AlarmLogRecord, BitButtonRecord, BitCommandRecord, BarGraphRecord,
                             CalendarRecord, NumDisplayRecord, WordButtonRecord, WordCommandRecord, KeyButtonRecord,
                             KeyCommandRecord, ScreenButtonRecord, ScreenCommandRecord, PrintButtonRecord,
                             ScriptButtonRecord, MessageDisplayRecord, MessageSwitchRecord, MultiLampRecord, MeterRecord,
                        PictureDisplayRecord, PieChartRecord, TrendChartRecord, SelectorSwitchRecord>(source);
    if (clone == nullptr && m_keepFiguresWhole)
        clone = CloneFigureKind(source);
    return clone;
}

const FigureRecord* ScreenEntitiesDouble::Object(uint32_t reference) const
{
    auto found = m_objects.find(reference);
    // The map still owns the record, so the pointer holds only until SetRecords replaces that
    // entry or the double goes. Looking up with find adds no entry for an unknown reference, which
    // would raise ObjectCount.
    return found != m_objects.end() ? found->second.get() : nullptr;
}

LRESULT ScreenEntitiesDouble::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Both requests walk the same list and write their result at the item's own index, type codes
    // into m_Values and record fields into the records already standing in m_Records.
    if (message == WM_SE_GET_TYPE_CODES || message == WM_SE_GET_RECORD_OF_ITEM)
    {
        auto& list = *reinterpret_cast<SelectionListRecord*>(lParam);
        for (int i = 0; i < list.m_Objects.GetItemCount(); ++i)
        {
            // A group marker has no object reference; the list's kind of an item would walk every item
            // before it, which long screens cannot afford.
            const uint32_t reference = list.m_Objects.GetObjectReference(i);
            const FigureRecord* object = reference == 0 ? nullptr : Object(reference);
            if (message == WM_SE_GET_TYPE_CODES)
            {
                const bool marker = reference == 0;
                // Three outcomes: reference 0 is a marker, a known reference gives the object's
                // type code, and a reference missing from the map gives -1.
                list.m_Values.SetAt(i, marker              ? TYPE_GROUP_MARKER
                                       : object != nullptr ? object->m_TypeCode
                                                           : -1);
            }
            else if (object != nullptr && list.m_Records.GetAt(i) != nullptr)
            {
                // The cast is unchecked, so the records in the list have to be figure records.
                // Items without a record, and references without an object, have been passed over
                // by now.
                auto* target = static_cast<FigureRecord*>(list.m_Records.GetAt(i));
                if (!CopyWholeRecord(*object, *target))
                    CopyPlainRecord(*object, *target);
            }
        }
        return 1;
    }
    if (message == WM_SE_CREATE_FROM_RECORD || message == WM_SE_CREATE_FROM_RECORD_7)
    {
        auto& packet = *reinterpret_cast<ObjectPacket*>(wParam);
        // The cast gives null for a missing record as well as for one that is no figure record, so
        // both are answered with 0 before anything is stored or counted.
        auto* record = dynamic_cast<FigureRecord*>(packet.m_Record);
        if (record == nullptr || packet.m_Item == nullptr)
            return 0;
        std::unique_ptr<FigureRecord> whole = CloneWholeRecord(*record);
        // The loaded record stays the caller's: the map gets either a clone of its full class or a
        // plain object with the type code, name and anchor.
        const uint32_t reference = whole != nullptr
                                       ? AddRecord(std::move(whole))
                                       : AddObject(record->m_TypeCode, PlainName(*record),
                                                   record->m_StartPoint.x, record->m_StartPoint.y);
        // AddObject takes no flags, so without this line a plainly kept object would lose them.
        m_objects[reference]->m_Flags = record->m_Flags;
        // The number is read from the loaded record, since a plainly kept object has no
        // m_InputOrder, and the type code is what vouches for the cast. Other kinds add nothing,
        // so this list can be shorter than m_createdReferences.
        if (record->m_TypeCode == TYPE_NUM_INPUT)
            m_createdInputNumbers.push_back(static_cast<NumInputRecord*>(record)->m_InputOrder);
        else if (record->m_TypeCode == TYPE_CHR_INPUT)
            m_createdInputNumbers.push_back(static_cast<ChrInputRecord*>(record)->m_InputOrder);
        m_createdReferences.push_back(reference);
        // The new reference goes back by two ways, into the packet's item and through lParam,
        // which has to point to a uint32_t.
        packet.m_Item->SetReference(reference);
        *reinterpret_cast<uint32_t*>(lParam) = reference;
        ++m_created;
        m_lastCreateMessage = message;
        return 1;
    }
    if (message == WM_SE_GET_LIST_RECT)
        return ListRect(*reinterpret_cast<FigureRecord*>(lParam));
    if (message == WM_SE_SET_RECORDS)
        return SetRecords(*reinterpret_cast<SelectionListRecord*>(lParam));
    // both numbers mark a list's members, as the screen-object library takes them
    if (message == WM_SE_MARK_OBJECTS_2 || message == WM_SE_MARK_OBJECTS)
    {
        const auto& members = reinterpret_cast<ScreenObjectRecord*>(lParam)->m_Objects;
        m_markedGroups.push_back(members.GetObjectCount());
        return 1;
    }
    // Saving the state is acknowledged without doing anything, and a message not handled above
    // gets 0.
    return message == WM_SE_SAVE_STATE ? 1 : 0;
}

LRESULT ScreenEntitiesDouble::SetRecords(SelectionListRecord& list)
{
    for (int i = 0; i < list.m_Objects.GetItemCount(); ++i)
    {
        const uint32_t reference = list.m_Objects.GetObjectReference(i);
        const auto* record = static_cast<const FigureRecord*>(list.m_Records.GetAt(i));
        // Markers, items without a record and unknown references are passed over, so an import can
        // change objects but not add any.
        if (reference == 0 || record == nullptr || Object(reference) == nullptr)
            continue;
        // The replaced record is freed here, so a pointer taken earlier from Object or EditObject
        // is no longer valid.
        if (std::unique_ptr<FigureRecord> whole = CloneWholeRecord(*record))
            m_objects[reference] = std::move(whole);
    }
    return 1;
}

LRESULT ScreenEntitiesDouble::ListRect(FigureRecord& packet) const
{
    if (m_failListRect)
        return 0;
    // The first object found sets all four edges, so whatever the packet held before does not
    // count. Anchors (10, 50) and (30, 20) give a start of (10, 20) and an end of (30, 50). Only
    // anchors are measured, not the objects' extents. If no listed object is known, the packet
    // keeps its points and the answer is still 1.
    bool first = true;
    for (int i = 0; i < packet.m_Objects.GetItemCount(); ++i)
    {
        const FigureRecord* object = Object(packet.m_Objects.GetObjectReference(i));
        if (object == nullptr)
            continue;
        const CPoint& at = object->m_StartPoint;
        if (first || at.x < packet.m_StartPoint.x)
            packet.m_StartPoint.x = at.x;
        if (first || at.y < packet.m_StartPoint.y)
            packet.m_StartPoint.y = at.y;
        if (first || at.x > packet.m_EndPoint.x)
            packet.m_EndPoint.x = at.x;
        if (first || at.y > packet.m_EndPoint.y)
            packet.m_EndPoint.y = at.y;
        first = false;
    }
    return 1;
}
