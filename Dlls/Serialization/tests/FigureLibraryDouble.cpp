/*
 * Answers window messages from a map of figure records keyed by reference, so code that sends
 * requests to the slot's window gets its replies without a real library. A test fills the map
 * through Add or AddOfType; creation messages fill it through the same Add, which also clones the
 * record, so later changes to the caller's record do not reach the stored one. Answer picks the
 * reply by message and writes results through the pointers passed in the message parameters.
 */
#include "FigureLibraryDouble.h"

#include <algorithm>

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "SlotTable.h"

namespace
{
// The cast also accepts classes derived from Record, and the copy then keeps the Record level
// only. Null tells CloneFigure to try the next type.
template <typename Record> std::unique_ptr<FigureRecord> CloneAs(const FigureRecord& source)
{
    const auto* typed = dynamic_cast<const Record*>(&source);
    return typed != nullptr ? std::make_unique<Record>(*typed) : nullptr;
}

// Copies every level of source that target has.
void CopyFigure(const FigureRecord& source, ScreenObjectRecord& target)
{
    // The clone brings the source down to one of the levels CloneFigure knows. Where the target
    // matches a branch but the clone does not, control falls through to the later, more general
    // tests.
    std::unique_ptr<FigureRecord> copy = CloneFigure(source);
    if (auto* points = dynamic_cast<MultiPointFigureRecord*>(&target))
        if (auto* from = dynamic_cast<const MultiPointFigureRecord*>(copy.get()))
            return void(points->CopyFrom(*from));
    if (auto* rectangle = dynamic_cast<RectangleFigureRecord*>(&target))
        if (auto* from = dynamic_cast<const RectangleFigureRecord*>(copy.get()))
            return void(rectangle->CopyFrom(*from));
    if (auto* arc = dynamic_cast<ArcFigureRecord*>(&target))
        if (auto* from = dynamic_cast<const ArcFigureRecord*>(copy.get()))
            return void(arc->CopyFrom(*from));
    if (auto* text = dynamic_cast<TextFigureRecord*>(&target))
        if (auto* from = dynamic_cast<const TextFigureRecord*>(copy.get()))
            return void(text->CopyFrom(*from));
    if (auto* coloured = dynamic_cast<ColouredFigureRecord*>(&target))
        if (auto* from = dynamic_cast<const ColouredFigureRecord*>(copy.get()))
            return void(coloured->CopyFrom(*from));
    // The qualified call copies the FigureRecord level alone, even if the target overrides
    // CopyFrom. A target that is no FigureRecord is left unchanged.
    if (auto* figure = dynamic_cast<FigureRecord*>(&target))
        figure->FigureRecord::CopyFrom(source);
}
} // namespace

// The first matching type wins, so a more derived type must stand before its base or its own
// fields would be cut off. The result is never null: a source matching none is copied as a plain
// FigureRecord.
std::unique_ptr<FigureRecord> CloneFigure(const FigureRecord& source)
{
    for (auto clone : {&CloneAs<MultiPointFigureRecord>, &CloneAs<RectangleFigureRecord>, &CloneAs<ArcFigureRecord>,
                       &CloneAs<TextFigureRecord>, &CloneAs<ColouredFigureRecord>})
        if (std::unique_ptr<FigureRecord> copy = clone(source))
            return copy;
    return std::make_unique<FigureRecord>(source);
}

FigureLibraryDouble::FigureLibraryDouble(SlotTableProcess& process)
{
    // The script captures this, so the object must stay at its address while the window can
    // receive messages. It is set before the slot is registered, so a request arriving through the
    // slot finds it.
    m_window.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                       { return Answer(message, wParam, lParam); });
    process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, m_window.Handle());
}

uint32_t FigureLibraryDouble::Add(const FigureRecord& record)
{
    // Incremented before use: from 0x2000 the first reference given is 0x2001.
    const uint32_t reference = ++m_nextReference;
    m_objects[reference] = CloneFigure(record);
    return reference;
}

uint32_t FigureLibraryDouble::AddOfType(int32_t typeCode)
{
    FigureRecord record;
    record.m_TypeCode = typeCode;
    return Add(record);
}

// Null for an unknown reference. The map owns the record and entries are never removed, so the
// pointer holds as long as this object lives.
const FigureRecord* FigureLibraryDouble::Object(uint32_t reference) const
{
    auto found = m_objects.find(reference);
    return found != m_objects.end() ? found->second.get() : nullptr;
}

std::vector<const FigureRecord*> FigureLibraryDouble::Created() const
{
    std::vector<const FigureRecord*> created;
    for (uint32_t reference : m_created)
        created.push_back(Object(reference));
    return created;
}

LRESULT FigureLibraryDouble::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SE_GET_TYPE_CODES:
    case WM_SE_GET_TYPE_CODE:
    case WM_SE_GET_RECORD_OF_ITEM:
    case WM_SE_GET_RECORDS:
    {
        auto& query = *reinterpret_cast<SelectionListRecord*>(lParam);
        const bool types = message == WM_SE_GET_TYPE_CODES || message == WM_SE_GET_TYPE_CODE;
        for (int i = 0; i < query.m_Objects.GetItemCount(); ++i)
        {
            CObjectGroupItem item;
            int kind = ITEM_OBJECT;
            query.m_Objects.GetItemKind(i, item, kind);
            const FigureRecord* object = Object(item.GetReference());
            // The marker test comes first, so a group marker gets its code whatever its reference
            // finds.
            if (types)
                query.m_Values.SetAt(i, kind == ITEM_GROUP_BEGIN || kind == ITEM_GROUP_END ? TYPE_GROUP_MARKER
                                        : object != nullptr                               ? object->m_TypeCode
                                                                                          : -1);
            else if (object != nullptr && i < query.m_Records.GetSize() && query.m_Records.GetAt(i) != nullptr)
                CopyFigure(*object, *static_cast<ScreenObjectRecord*>(query.m_Records.GetAt(i)));
        }
        // m_typeAnswer changes the result only; the values are filled in either way.
        return types ? m_typeAnswer : 1;
    }
    case WM_SE_GET_LIST_RECT:
    case WM_SE_GET_OBJECT_RECT:
        m_rectModes.push_back(wParam);
        EnclosingRect(*reinterpret_cast<FigureRecord*>(lParam));
        return 1;
    case WM_SE_CREATE_FROM_RECORD:
    case WM_SE_CREATE_FIGURE_FROM_RECORD:
        return Create(wParam, lParam);
    default:
        return 0;
    }
}

LRESULT FigureLibraryDouble::Create(WPARAM wParam, LPARAM lParam)
{
    auto& packet = *reinterpret_cast<ObjectPacket*>(wParam);
    const auto* record = dynamic_cast<const FigureRecord*>(packet.m_Record);
    // The count rises only when the record and item are both present, since the tests stop at the
    // first that holds. With m_refusedCreations holding 1, the first such request creates, the
    // second answers 0 and the third creates again.
    if (record == nullptr || packet.m_Item == nullptr || m_refusedCreations.count(m_creationRequests++) != 0)
        return 0;
    const uint32_t reference = Add(*record);
    m_created.push_back(reference);
    packet.m_Item->SetReference(reference);
    *reinterpret_cast<uint32_t*>(lParam) = reference;
    return 1;
}

void FigureLibraryDouble::EnclosingRect(FigureRecord& packet) const
{
    // The first point found overwrites whatever the packet held. One figure from (10, 40) to (30,
    // 20) gives start (10, 20) and end (30, 40). With no known figure the packet keeps its points.
    bool first = true;
    for (int i = 0; i < packet.m_Objects.GetItemCount(); ++i)
    {
        const FigureRecord* object = Object(packet.m_Objects.GetObjectReference(i));
        if (object == nullptr)
            continue;
        for (const CPoint& at : {object->m_StartPoint, object->m_EndPoint})
        {
            packet.m_StartPoint.x = first ? at.x : std::min<LONG>(packet.m_StartPoint.x, at.x);
            packet.m_StartPoint.y = first ? at.y : std::min<LONG>(packet.m_StartPoint.y, at.y);
            packet.m_EndPoint.x = first ? at.x : std::max<LONG>(packet.m_EndPoint.x, at.x);
            packet.m_EndPoint.y = first ? at.y : std::max<LONG>(packet.m_EndPoint.y, at.y);
            first = false;
        }
    }
}
