/*
 * Carries object records between the screen-object service and undo entries. TakeInto has
 * TakeRecords fill a temporary request, then hands the records to the entry; RestoreRecords sends
 * them back, part layouts last. Records match the items of the list by index, so an item without a
 * record kind keeps its place as a null.
 */
#include "UndoRecordCopies.h"

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "SlotTable.h"
#include "UndoRecordKinds.h"

namespace
{
ScreenObjectRecord* RecordAt(const CPtrArray& records, int index)
{
    return static_cast<ScreenObjectRecord*>(records.GetAt(index));
}

// The layout-state member of a record whose type code field names a selector switch or potentiometer.
CPartLayout* LayoutOf(ScreenObjectRecord* record)
{
    // A dynamic_cast of null yields null, so null records drop out here.
    auto* figure = dynamic_cast<FigureRecord*>(record);
    if (figure == nullptr || !UndoRecordKinds::HasLayoutState(figure->m_TypeCode))
        return nullptr;
    return UndoRecordKinds::LayoutStateOf(record);
}

void ExchangeLayouts(const CPtrArray& records, UINT message)
{
    for (int index = 0; index < records.GetSize(); ++index)
        if (CPartLayout* layout = LayoutOf(RecordAt(records, index)))
            SendToSlot(SLOT_REPRESENTATION, message, reinterpret_cast<WPARAM>(layout),
                       reinterpret_cast<LPARAM>(RecordAt(records, index)));
}

} // namespace

BOOL UndoRecordCopies::TakeRecords(SelectionListRecord& request)
{
    int count = request.m_Objects.GetItemCount();
    // An empty list counts as failure, which makes Push refuse codes that keep only records.
    if (count == 0)
        return FALSE;
    request.m_Values.SetSize(count);
    for (int index = 0; index < count; ++index)
        request.m_Values[index] = 0;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_TYPE_CODES, 0, reinterpret_cast<LPARAM>(&request)) != 1)
        return FALSE;
    // The type code decides which class is created, so the codes must be fetched before the
    // records can be filled.
    for (int index = 0; index < count; ++index)
        request.m_Records.Add(TakeOwnership(UndoRecordKinds::CreateRecord(static_cast<int32_t>(request.m_Values[index]))));
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD_OF_ITEM, 0, reinterpret_cast<LPARAM>(&request)) !=
        1)
    {
        // Half-filled records are discarded, so a caller gets all of them or none.
        request.m_Records.DeleteAll();
        return FALSE;
    }
    // Comes after the records exist, because LayoutOf reads the type code from each one.
    ExchangeLayouts(request.m_Records.Pointers(), WM_REP_GET_PART_LAYOUT);
    return TRUE;
}

BOOL UndoRecordCopies::TakeInto(const CObjectGroupList& list, CPtrArray& records)
{
    SelectionListRecord request;
    request.m_Objects = list;
    if (!TakeRecords(request))
        return FALSE;
    // The records now belong to the entry.
    for (int index = 0; index < request.m_Records.GetSize(); ++index)
        records.Add(request.m_Records.ReleaseAt(index).release());
    return TRUE;
}

// The records go back one by one; no screen changes its size meanwhile, so the library asks for each
// screen's size once for all of them.
void UndoRecordCopies::RestoreRecords(const CPtrArray& records)
{
    // The hold must be ended by the matching 0 below, so nothing may return between the two.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_HOLD_SCREEN_SIZES, 1, 0);
    for (int index = 0; index < records.GetSize(); ++index)
        if (ScreenObjectRecord* record = RecordAt(records, index))
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, 0, reinterpret_cast<LPARAM>(record));
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_HOLD_SCREEN_SIZES, 0, 0);
    ExchangeLayouts(records, WM_REP_SET_PART_LAYOUT);
}
