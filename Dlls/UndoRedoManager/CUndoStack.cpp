/*
 * Records editing steps of a screen and plays them back in both directions. Push files an entry on
 * the undo side and empties the redo side; Undo and Redo share Step, which builds the reverse
 * entry, applies the newest one and removes it. Where the caller needs a whole object list, the
 * entry stays on its side with m_pending set until ClosePending copies its snapshot out. During
 * that wait a grouping entry shares its records with its reverse entry, so Push, Step, DropNewest
 * and ClearAll begin with DropSharedPendingEntry.
 */
#include "CUndoStack.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "SlotTable.h"
#include "UndoOperations.h"
#include "UndoRecordCopies.h"

namespace
{
void FetchMessageText(uint32_t number, CString& text)
{
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, number, reinterpret_cast<LPARAM>(&text));
}

bool KeepsSnapshotOnly(uint32_t code)
{
    // For these codes Push keeps the screen's object list as the single record and takes no
    // records of the objects themselves.
    return code == UNDO_OP_GROUP || code == UNDO_OP_UNGROUP || code == UNDO_OP_ORDER ||
           code == UNDO_OP_RENAME_GROUP;
}

bool KeepsRecordsAndSnapshot(uint32_t code)
{
    // For these codes the objects' records come first and the snapshot last, which is where
    // LastRecord looks for it.
    return code == UNDO_OP_DELETE_OBJECTS || code == UNDO_OP_KEYPAD_PROPERTIES ||
           code == UNDO_OP_COMPOSITE_PROPERTIES || code == UNDO_OP_COMPOSITE_PROPERTIES_2;
}

// Copies the items of source from first to before last into target (which has source's layout).
void CopyItems(const CObjectGroupList& source, int first, int last, CObjectGroupList& target)
{
    for (int index = first; index < last; ++index)
    {
        // The item alone: its kind would walk every item before it.
        CObjectGroupItem item;
        if (!source.GetAt(index, item))
            continue;
        // The target takes over the copy only when InsertAt succeeds; a refused copy must be
        // deleted here.
        auto* copy = new CObjectGroupItem(item);
        if (!target.InsertAt(copy, source.FindSection(index), -1))
            delete copy;
    }
}
} // namespace

CUndoStack::~CUndoStack()
{
    ClearAll();
}

void CUndoStack::GetCaption(bool undoSide, CString& caption) const
{
    const CUndoSide& side = undoSide ? m_undo : m_redo;
    // Fetched before the empty check, so that a side without entries still shows its bare menu
    // text.
    FetchMessageText(undoSide ? TXT_MSG_UNDO : TXT_MSG_REDO, caption);
    if (side.IsEmpty())
        return;
    CString name;
    FetchMessageText(UndoOperations::MenuTextOf(side.Newest()->m_Code), name);
    caption += name;
    // In a Windows menu the tab sets the shortcut apart in its own column.
    caption += undoSide ? "\tCtrl+Z" : "\tCtrl+Y";
}

void CUndoStack::RefreshCaptions() const
{
    CString caption;
    GetCaption(true, caption);
    // The 1 selects the Undo item; the 0 below selects Redo.
    SendToSlot(SLOT_CORE, WM_CORE_SET_MENU_TEXT, 1, reinterpret_cast<LPARAM>(&caption));
    GetCaption(false, caption);
    SendToSlot(SLOT_CORE, WM_CORE_SET_MENU_TEXT, 0, reinterpret_cast<LPARAM>(&caption));
}

LRESULT CUndoStack::Push(uint32_t code, const ScreenObjectRecord& record)
{
    // Must come before the redo side is emptied: an unclosed undo of a grouping leaves both sides
    // holding the same records.
    DropSharedPendingEntry();
    auto* entry = new UndoEntry;
    entry->m_Code = code;
    // Only an ungroup stores a name, which ApplyGrouping needs to form the named group again.
    if (KeepsSnapshotOnly(code))
        entry->m_Records.Add(TakeSnapshot(code == UNDO_OP_UNGROUP ? record.m_Text : CString()));
    else if (KeepsRecordsAndSnapshot(code))
    {
        // An empty list is accepted here and leaves the entry with its snapshot alone.
        if (record.m_Objects.GetItemCount() > 0)
            UndoRecordCopies::TakeInto(record.m_Objects, entry->m_Records);
        entry->m_Records.Add(TakeSnapshot(CString()));
    }
    else if (!UndoRecordCopies::TakeInto(record.m_Objects, entry->m_Records))
    {
        // TakeInto adds nothing when it fails and the list is not made yet, so deleting the bare
        // entry is enough. The redo side is not emptied.
        delete entry;
        m_pending = FALSE;
        return 0;
    }
    entry->m_List = new CObjectGroupList(record.m_Objects);
    m_undo.Append(entry);
    // The redo entries describe a screen that the new step has just replaced.
    m_redo.Empty();
    Trim();
    RefreshCaptions();
    m_pending = FALSE;
    return 1;
}

LRESULT CUndoStack::Undo(CObjectGroupList* objects)
{
    return Step(m_undo, m_redo, true, objects);
}

LRESULT CUndoStack::Redo(CObjectGroupList* objects)
{
    return Step(m_redo, m_undo, false, objects);
}

LRESULT CUndoStack::Step(CUndoSide& source, CUndoSide& destination, bool undoing, CObjectGroupList* objects)
{
    DropSharedPendingEntry();
    if (source.IsEmpty())
        return UNDO_NOTHING;
    int newest = source.GetCount() - 1;
    UndoEntry& entry = *source.EntryAt(newest);
    // An addition hands its objects back through the caller's list: without one nothing may move.
    if (entry.m_Code == UNDO_OP_ADD_OBJECTS && objects == nullptr)
        return UNDO_NOTHING;
    // Must precede Apply, which changes the state that the reverse entry has to record. It appends
    // to the other side only, so entry and newest stay valid.
    BuildOpposite(entry, destination);
    // Moved records now belong to the reverse entry, so only the shell of the old entry may be
    // deleted.
    bool deleteContents = !UndoOperations::MovesRecords(entry.m_Code);
    LRESULT outcome = Apply(entry, &source == &m_undo, undoing, objects);
    // A pending entry stays because ClosePending still has to read its snapshot.
    if (!m_pending)
        source.RemoveAt(newest, deleteContents);
    if (outcome != UNDO_NOTHING)
    {
        Trim();
        RefreshCaptions();
    }
    return outcome;
}

void CUndoStack::BuildOpposite(UndoEntry& entry, CUndoSide& destination)
{
    auto* opposite = new UndoEntry;
    opposite->m_Code = entry.m_Code;
    switch (entry.m_Code)
    {
    case UNDO_OP_ADD_OBJECTS:
    case UNDO_OP_GROUP:
    case UNDO_OP_UNGROUP:
        // Only pointers are copied: both entries hold the same records and list until the old one
        // is removed without its contents.
        opposite->m_Records.Append(entry.m_Records);
        opposite->m_List = entry.m_List;
        destination.Append(opposite);
        return;
    case UNDO_OP_ORDER:
    case UNDO_OP_RENAME_GROUP:
        opposite->m_Records.Add(TakeSnapshot(CString()));
        break;
    case UNDO_OP_DELETE_OBJECTS:
    case UNDO_OP_KEYPAD_PROPERTIES:
        UndoRecordCopies::TakeInto(*entry.m_List, opposite->m_Records);
        // Added after the objects' records, because the snapshot must stay last.
        opposite->m_Records.Add(TakeSnapshot(CString()));
        break;
    case UNDO_OP_COMPOSITE_PROPERTIES:
    case UNDO_OP_COMPOSITE_PROPERTIES_2:
    {
        // The composite is named by its second item; its whole outermost group is taken again.
        ScreenObjectRecord* snapshot = TakeSnapshot(CString());
        CObjectGroupList members(FALSE);
        snapshot->m_Objects.CopyLayout(members);
        snapshot->m_Objects.GetEnclosingGroup(entry.m_List->GetObjectReference(1), members, 0);
        UndoRecordCopies::TakeInto(members, opposite->m_Records);
        opposite->m_Records.Add(snapshot);
        break;
    }
    default:
        UndoRecordCopies::TakeInto(*entry.m_List, opposite->m_Records);
        break;
    }
    opposite->m_List = new CObjectGroupList(*entry.m_List);
    destination.Append(opposite);
}

LRESULT CUndoStack::Apply(UndoEntry& entry, bool onUndoSide, bool undoing, CObjectGroupList* objects)
{
    m_pendingOnUndoSide = onUndoSide;
    m_pending = FALSE;
    LRESULT outcome = UNDO_RECORDS_RESTORED;
    switch (entry.m_Code)
    {
    case UNDO_OP_ADD_OBJECTS:
        SendObjects(undoing ? WM_SE_RELEASE_OBJECTS : WM_SE_REGISTER_OBJECTS, *entry.m_List);
        outcome = undoing ? UNDO_OBJECTS_LEFT : UNDO_OBJECTS_RETURNED;
        break;
    case UNDO_OP_DELETE_OBJECTS:
        SendObjects(undoing ? WM_SE_REGISTER_OBJECTS : WM_SE_RELEASE_OBJECTS, *entry.m_List);
        m_pending = TRUE;
        outcome = UNDO_PENDING;
        break;
    case UNDO_OP_GROUP:
    case UNDO_OP_UNGROUP:
        // Undoing an ungroup (true == true) and redoing a group (false == false) form the group
        // again; undoing a group and redoing an ungroup give false and break it up.
        outcome = ApplyGrouping(entry, (entry.m_Code == UNDO_OP_UNGROUP) == undoing);
        break;
    case UNDO_OP_ORDER:
        m_pending = TRUE;
        outcome = UNDO_PENDING;
        break;
    case UNDO_OP_KEYPAD_PROPERTIES:
    case UNDO_OP_COMPOSITE_PROPERTIES:
    case UNDO_OP_COMPOSITE_PROPERTIES_2:
        UndoRecordCopies::RestoreRecords(entry.m_Records);
        m_pending = TRUE;
        outcome = UNDO_PENDING;
        break;
    case UNDO_OP_REPLACE_OBJECTS:
        outcome = ApplyReplacement(entry, undoing);
        break;
    case UNDO_OP_RENAME_GROUP:
        m_pending = TRUE;
        outcome = UNDO_PENDING_RENAME;
        break;
    default:
        // This is a numeric range: a code numbered between these two is restored from its records
        // unless it has a case above.
        if (entry.m_Code >= UNDO_OP_PROPERTIES && entry.m_Code <= UNDO_OP_EDIT_POINTS)
            UndoRecordCopies::RestoreRecords(entry.m_Records);
        break;
    }
    // A redone deletion leaves the caller's list as it was.
    bool leavesList = entry.m_Code == UNDO_OP_DELETE_OBJECTS && !undoing;
    // Copied after the switch, since ApplyReplacement rewrites the entry's list.
    if (objects != nullptr && !leavesList)
        *objects = *entry.m_List;
    return outcome;
}

LRESULT CUndoStack::ApplyGrouping(UndoEntry& entry, bool reform)
{
    int32_t viewState = reform ? 1 : 0;
    if (ScreenObjectRecord* snapshot = entry.LastRecord())
    {
        // The snapshot is changed in place. The reverse entry holds the same snapshot, so the next
        // step in the other direction starts from this result.
        if (!reform)
            snapshot->m_Objects.Ungroup(*entry.m_List);
        else if (entry.m_List->GetObjectCountInSection(0) == 0)
            snapshot->m_Objects.GroupNamed(*entry.m_List, snapshot->m_Text);
        else
            snapshot->m_Objects.Group(*entry.m_List);
    }
    SendToSlot(SLOT_CORE, WM_CORE_SET_ACTIVE_VIEW_STATE, 0, reinterpret_cast<LPARAM>(&viewState));
    m_pending = TRUE;
    return UNDO_PENDING;
}

LRESULT CUndoStack::ApplyReplacement(UndoEntry& entry, bool undoing)
{
    // The list holds the objects that left followed by as many that came instead.
    CObjectGroupList& all = *entry.m_List;
    // With items A B C D, half is 2. An undo releases C D, registers A B and leaves the list as C
    // D A B; the reverse entry copied A B C D beforehand, so a redo splits it correctly again.
    int half = all.GetObjectCount() / 2;
    CObjectGroupList first(FALSE), second(FALSE), rebuilt(FALSE);
    all.CopyLayout(first);
    all.CopyLayout(second);
    all.CopyLayout(rebuilt);
    CopyItems(all, 0, half, first);
    CopyItems(all, half, all.GetItemCount(), second);
    SendObjects(WM_SE_RELEASE_OBJECTS, undoing ? second : first);
    SendObjects(WM_SE_REGISTER_OBJECTS, undoing ? first : second);
    rebuilt.Append(undoing ? second : first);
    rebuilt.Append(undoing ? first : second);
    all = rebuilt;
    return UNDO_OBJECTS_REPLACED;
}

LRESULT CUndoStack::ClosePending(ScreenObjectRecord* snapshot)
{
    if (!m_pending)
        return 0;
    // A null record ends the wait all the same and the entry stays on its side, unless its records
    // went over to the other side: two entries must never hold the same records.
    if (snapshot == nullptr)
    {
        DropSharedPendingEntry();
        m_pending = FALSE;
        return 0;
    }
    m_pending = FALSE;
    // The waiting entry is the newest on the side that Apply noted, not on the side that received
    // the reverse entry.
    CUndoSide& side = PendingSide();
    if (side.IsEmpty())
        return 0;
    UndoEntry& entry = *side.Newest();
    if (!KeepsSnapshotOnly(entry.m_Code) && !KeepsRecordsAndSnapshot(entry.m_Code))
        return 0;
    // Copied out before RemoveAt, which may delete the kept snapshot.
    if (ScreenObjectRecord* kept = entry.LastRecord())
        snapshot->CopyFrom(*kept);
    if (side.RemoveAt(side.GetCount() - 1, !UndoOperations::MovesRecords(entry.m_Code)))
    {
        Trim();
        RefreshCaptions();
    }
    return 1;
}

LRESULT CUndoStack::DropNewest()
{
    DropSharedPendingEntry();
    // On an empty side the index is -1, which RemoveAt refuses, so the answer is 0.
    if (!m_undo.RemoveAt(m_undo.GetCount() - 1, true))
        return 0;
    RefreshCaptions();
    return 1;
}

void CUndoStack::ClearAll()
{
    // Without this, emptying both sides would delete shared records twice.
    DropSharedPendingEntry();
    m_undo.Empty();
    m_redo.Empty();
}

void CUndoStack::DropSharedPendingEntry()
{
    CUndoSide& side = PendingSide();
    // Waiting entries of other codes own their records and are left in place.
    if (!m_pending || side.IsEmpty() || !UndoOperations::MovesRecords(side.Newest()->m_Code))
        return;
    m_pending = FALSE;
    side.RemoveAt(side.GetCount() - 1, false);
}

// The caller owns the returned record; for snapshots kept in an entry, DeleteContents frees it.
ScreenObjectRecord* CUndoStack::TakeSnapshot(const CString& name) const
{
    auto* snapshot = new ScreenObjectRecord;
    snapshot->m_OwnerKey = m_key;
    snapshot->m_Text = name;
    SendToSlot(SLOT_CORE, WM_CORE_GET_SCREEN_OBJECTS, 0, reinterpret_cast<LPARAM>(snapshot));
    return snapshot;
}

void CUndoStack::SendObjects(UINT message, const CObjectGroupList& objects) const
{
    ScreenObjectRecord request;
    request.m_Objects = objects;
    request.m_OwnerKey = m_key;
    SendToSlot(SLOT_SCREEN_ENTITIES, message, 1, reinterpret_cast<LPARAM>(&request));
}

void CUndoStack::Trim()
{
    m_undo.TrimTo(m_depth);
    m_redo.TrimTo(m_depth);
}
