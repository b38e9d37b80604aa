// The editing view's edit operations and the undo bracket around every change it makes: the entry
// is pushed before a change that alters or releases objects and after one that creates them, and
// withdrawn when the screen-object library refuses the change.
#include "Screens/CScrollViewEx.h"

#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/CChildFrame.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CurrentTool.h"
#include "Screens/SelectionTypeCodes.h"
#include "SlotTable.h"

namespace
{
// The main frame's tool states that UpdateSelection honours.
constexpr int kToolPlacesOnce = 1;
constexpr int kToolPlacesRepeatedly = 3;
// The object kind WM_SE_QUERY_OBJECT reports for a composite object.
constexpr int32_t kCompositeKind = 16;
// The paste of the view's own copy buffer, and the copy (of a cut too) that keeps the parts' layouts
// with the representation manager for that paste.
constexpr WPARAM kPlainPaste = 0;
// PlacePartAt tests the tool code against its own constant of the same value, kVideoDisplayType,
// so the two must change together or a paste and a placement would follow different rules.
constexpr DWORD kVideoDisplayKind = 543;
constexpr WPARAM kPlainCopy = 0;

// The slot receives the address of the caller's own variable, so anything the receiver writes is
// there to be read once SendToSlot returns. The variable has to outlive the call.
template <class T> LPARAM EditParam(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// Copies the items from first to before last into target, which has the source's layout.
void CopyItemRange(const CObjectGroupList& source, int first, int last, CObjectGroupList& target)
{
    for (int index = first; index < last; ++index)
    {
        CObjectGroupItem item;
        if (!source.GetAt(index, item))
            continue;
        // The target owns the copy once InsertAt accepts it; after a refusal it still belongs to
        // this function and is deleted here. The section is looked up by the source index, so each
        // item lands in the section it came from.
        auto* copy = new CObjectGroupItem(item);
        if (!target.InsertAt(copy, source.FindSection(index), -1))
            delete copy;
    }
}

// The index of the item after the count-th object; the item count when there are fewer.
int IndexAfterObjects(const CObjectGroupList& list, int count)
{
    // Group markers have reference 0 and do not count. With references 7, 0, 9 and a count of 2
    // the second object is found at index 2 and the answer is 3. A count of 0 never matches, so it
    // gives the item count.
    int seen = 0;
    for (int index = 0; index < list.GetItemCount(); ++index)
    {
        if (list.GetObjectReference(index) != 0 && ++seen == count)
            return index + 1;
    }
    return list.GetItemCount();
}
} // namespace

// Zero means that no entry was made, also when the view has no document. EndMove and EndResize
// rely on this to decide whether there is an entry to withdraw.
int CScrollViewEx::PushUndo(uint32_t operation, ScreenObjectRecord& packet)
{
    CScreenDocBase* document = GetScreenDocument();
    return document != nullptr ? document->PushUndo(operation, packet) : 0;
}

void CScrollViewEx::DropNewestUndo(uint32_t operation)
{
    if (CScreenDocBase* document = GetScreenDocument())
        document->DropUndo(operation);
}

// The selection is copied into a packet, recorded for undo, released in the library and only then
// taken out of the document. Both the user's Delete key and UpdateSelection, discarding a refused
// new object, come through here.
void CScrollViewEx::DeleteSelection(int code)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr || document->GetSelection().GetItemCount() == 0)
        return;
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    // The library works on the packet's list directly and may change it, so the list is written
    // back to the selection before the undo entry is made. Selection, entry and release then all
    // speak of the same objects.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DROP_COMPOSITE_ITEM, 0, reinterpret_cast<LPARAM>(&packet.m_Objects));
    document->GetSelection() = packet.m_Objects;
    // The entry must be made while the objects still exist in the library. A discarded new object
    // has no add entry yet, so its deletion must not leave one either.
    if (code != kDeleteWithoutUndo)
        PushUndo(UNDO_OP_DELETE_OBJECTS, packet);
    // This counts objects where the test at the top counts items, markers included. A list without
    // objects releases nothing and leaves the document unmodified.
    if (packet.m_Objects.GetObjectCount() > 0)
    {
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, static_cast<WPARAM>(code),
                   reinterpret_cast<LPARAM>(&packet));
        CObjectGroupList released = packet.m_Objects;
        document->RemoveObjects(released);
        document->GetSelection().RemoveAll();
        document->SetModifiedFlag(TRUE);
        UpdateAfterEdit(*document);
    }
    packet.m_Objects.RemoveAll();
}

// This only deselects: the objects stay in the document, and no repaint is requested, so a caller
// that wants the trackers gone from the window has to invalidate it.
void CScrollViewEx::ClearSelection()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document != nullptr && document->GetSelection().GetItemCount() > 0)
        document->GetSelection().RemoveAll();
}

// Only the first item of the list is looked at, however many it holds. The removal touches the
// document's list alone: no undo entry, no release in the library and no repaint happen here.
int CScrollViewEx::RemoveObjectOfList(int, CObjectGroupList* list)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr || list == nullptr || list->GetItemCount() == 0)
        return 0;
    const uint32_t reference = list->GetObjectReference(0);
    if (reference == 0)
        return 0; // a group marker names no object
    return document->RemoveObject(reference);
}

void CScrollViewEx::UndoRedo(BOOL undo)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    CObjectGroupList returned;
    const LRESULT outcome = SendToSlot(SLOT_UNDO_REDO, undo ? WM_UNDO_UNDO : WM_UNDO_REDO,
                                       document->GetScreenKey(), EditParam(&returned));
    // With nothing to undo or redo the document keeps its modified state and the window is not
    // repainted.
    if (outcome == UNDO_NOTHING)
        return;
    ApplyUndoOutcome(outcome, returned);
    document->SetModifiedFlag(TRUE);
    Invalidate(TRUE);
    UpdateAfterEdit(*document);
}

// The outcome code says what the returned list means: objects to add, objects to remove, a new
// selection, or the two halves of a replacement. UndoRedo has already checked that there is a
// document, which this method takes for granted.
void CScrollViewEx::ApplyUndoOutcome(LRESULT outcome, CObjectGroupList& returned)
{
    CScreenDocBase* document = GetScreenDocument();
    switch (outcome)
    {
    case UNDO_OBJECTS_RETURNED:
        document->AppendObjects(returned);
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CHECK_LIST_NUMBERS, 0, EditParam(&returned));
        // The selection is assigned after the number check, so it takes the list as the library
        // left it.
        document->GetSelection() = returned;
        break;
    case UNDO_OBJECTS_LEFT: {
        CObjectGroupList leaving(returned);
        document->RemoveObjects(leaving);
        document->GetSelection().RemoveAll();
        break;
    }
    // The document's list already holds these objects, so only the selection follows the restored
    // records.
    case UNDO_RECORDS_RESTORED:
        document->GetSelection() = returned;
        break;
    case UNDO_PENDING:
        TakeClosedSnapshot(returned, TRUE);
        break;
    case UNDO_OBJECTS_REPLACED: {
        // The first half left the screen, the second half came in their places.
        CObjectGroupList before(FALSE);
        CObjectGroupList after(FALSE);
        returned.CopyLayout(before);
        returned.CopyLayout(after);
        // The split is by objects, not by items. Four plain objects 11, 12, 21, 22 give half a
        // count of 2 and the index 2, so 11 and 12 go to before, 21 and 22 to after.
        const int half = IndexAfterObjects(returned, returned.GetObjectCount() / 2);
        CopyItemRange(returned, 0, half, before);
        CopyItemRange(returned, half, returned.GetItemCount(), after);
        document->ReplaceObjects(before, after);
        document->GetSelection() = after;
        // If the manager also holds a closed snapshot, its list overrides the replacement just
        // made; if not, the call returns at once and the replacement stands.
        TakeClosedSnapshot(after, FALSE);
        break;
    }
    case UNDO_PENDING_RENAME:
        TakeClosedSnapshot(returned, FALSE);
        break;
    default:
        break;
    }
}

// The manager's snapshot of the whole screen replaces the document's lists; the objects stay in the
// library, only the lists are exchanged.
void CScrollViewEx::TakeClosedSnapshot(CObjectGroupList& returned, BOOL checkParts)
{
    CScreenDocBase* document = GetScreenDocument();
    ScreenObjectRecord snapshot;
    snapshot.m_OwnerKey = document->GetScreenKey();
    // An answer of 0 means there is no snapshot, and both the list and the selection stay as they
    // are.
    if (SendToSlot(SLOT_UNDO_REDO, WM_UNDO_CLOSE_PENDING, document->GetScreenKey(), EditParam(&snapshot)) == 0)
        return;
    CObjectGroupList* objects = document->GetObjectList();
    if (objects == nullptr)
        return;
    // The old selection is dropped before the list changes under it, and the returned objects
    // become the selection only when the new list is in place.
    document->GetSelection().RemoveAll();
    *objects = snapshot.m_Objects;
    if (checkParts)
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CHECK_LIST_NUMBERS, 0, EditParam(objects));
    document->GetSelection() = returned;
}

// Callers have checked the document. The group numbers are renewed on the selection before it is
// appended, and the renumbered list is copied back into the packet, so that the undo entry carries
// the same numbers as the document rather than those the library delivered.
void CScrollViewEx::TakeCreatedObjects(ScreenObjectRecord& packet)
{
    CScreenDocBase* document = GetScreenDocument();
    document->GetSelection() = packet.m_Objects;
    document->RenewGroupNumbers(document->GetSelection());
    document->AppendObjects(document->GetSelection());
    packet.m_Objects = document->GetSelection();
    PushUndo(UNDO_OP_ADD_OBJECTS, packet);
}

void CScrollViewEx::CutSelection()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    // Going idle may end vertex editing, and EndPointEdit sends the current selection to the
    // library. It therefore has to happen while the selection still holds the edited object.
    SetMouseMode(kModeIdle);
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    // The entry is recorded before the library cuts the objects, since undo needs them as they
    // were.
    PushUndo(UNDO_OP_DELETE_OBJECTS, packet);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CUT_OBJECTS, kPlainCopy, EditParam(&packet));
    CObjectGroupList leaving(document->GetSelection());
    document->RemoveObjects(leaving);
    document->GetSelection().RemoveAll();
    document->SetModifiedFlag(TRUE);
    UpdateAfterEdit(*document);
}

// Nothing on the screen changes, so there is neither an undo entry nor a modified flag. The owner
// key tells the library which screen the objects come from.
void CScrollViewEx::CopySelection()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    SetMouseMode(kModeIdle);
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    packet.m_OwnerKey = document->GetScreenKey();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_COPY_OBJECTS, kPlainCopy, EditParam(&packet));
}

void CScrollViewEx::PasteObjects()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    SetMouseMode(kModeIdle);
    ScreenObjectRecord packet;
    // Only the layout of the selection is taken, to give the library a list of the right form to
    // fill with the pasted objects.
    document->GetSelection().CopyLayout(packet.m_Objects);
    packet.m_OwnerKey = document->GetScreenKey();
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_PASTE_OBJECTS, kPlainPaste, EditParam(&packet)) != 0)
    {
        // The check comes before TakeCreatedObjects, while the pasted objects are known to the
        // library only. A refusal therefore has nothing to take back from the document or the undo
        // manager.
        if (RefusedPastedVideoDisplay(packet))
            return;
        TakeCreatedObjects(packet);
    }
    document->SetModifiedFlag(TRUE);
    UpdateAfterEdit(*document);
}

// A video display copied from a project of another model would be dropped by this project's save.
bool CScrollViewEx::RefusedPastedVideoDisplay(ScreenObjectRecord& pasted)
{
    CDWordArray codes;
    GetSelectionTypeCodes(pasted.m_Objects, codes);
    bool video = false;
    for (INT_PTR index = 0; index < codes.GetSize(); ++index)
        video = video || codes.GetAt(index) == kVideoDisplayKind;
    // A paste without a video display never asks for the screen record and never shows the refusal
    // message.
    if (!video)
        return false;
    ScreenFileRequest screen;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, pasted.m_OwnerKey, EditParam(&screen));
    if (!RefusedVideoDisplay(screen))
        return false;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, static_cast<WPARAM>(kDeleteWithoutUndo),
               EditParam(&pasted));
    return true;
}

// The library answers with new objects in the packet, and TakeCreatedObjects makes them the
// selection. OnLButtonUp depends on that: after a Ctrl drag the EndMove that follows moves the
// duplicates and leaves the originals in place.
void CScrollViewEx::RebuildSelection(int code)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    SetMouseMode(kModeIdle);
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    packet.m_OwnerKey = document->GetScreenKey();
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_REFRESH_DESIGNS, static_cast<WPARAM>(code), EditParam(&packet)) != 0)
        TakeCreatedObjects(packet);
    document->SetModifiedFlag(TRUE);
    UpdateAfterEdit(*document);
}

// This finishes the placing of a new object. The placing methods push no undo entry; the add entry
// is made here, once the library has accepted the object, and a refused object is deleted without
// a trace.
void CScrollViewEx::UpdateSelection(int code)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame());
    const int toolState = frame != nullptr ? frame->GetCurrentTool() : 0;
    // A single placement returns the tool to idle, a repeated one arms it for the next press, and
    // every other state leaves the mouse mode alone. This runs before the test for an empty
    // selection, so the tool is reset even when nothing was placed.
    if (toolState == kToolPlacesOnce)
        SetMouseModeAndNotify(kModeIdle);
    else if (toolState == kToolPlacesRepeatedly)
        SetMouseMode(kModeToolArmed);
    if (document->GetSelection().GetItemCount() == 0)
        return;
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    packet.m_OwnerKey = document->GetScreenKey();
    // Only the answer 1 keeps the objects; any other value leads to their deletion.
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EDIT_NEW_OBJECTS, static_cast<WPARAM>(code), EditParam(&packet)) == 1)
    {
        PushUndo(UNDO_OP_ADD_OBJECTS, packet);
        UpdateAfterEdit(*document);
    }
    else
        DeleteSelection(kDeleteWithoutUndo);
    packet.m_Objects.RemoveAll();
}

// The view passes itself as the sender, which UpdateAllViews leaves out. A caller that needs its
// own window repainted must invalidate it as well, as UndoRedo does.
void CScrollViewEx::UpdateAfterEdit(CScreenDocBase& document)
{
    document.UpdateAllViews(this);
    UpdateScrollSizes();
}

// Only an answer of 1 from the document counts as a changed order; otherwise there is no repaint
// and the modified flag stays as it was.
void CScrollViewEx::BringToFront()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr || document->BringObjectsToFront(document->GetSelection()) != 1)
        return;
    document->SetModifiedFlag(TRUE);
    document->UpdateAllViews(this);
    Invalidate(TRUE);
}

void CScrollViewEx::SendToBack()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr || document->SendObjectsToBack(document->GetSelection()) != 1)
        return;
    document->SetModifiedFlag(TRUE);
    document->UpdateAllViews(this);
    Invalidate(TRUE);
}

// A result of 1 means only that the arguments were usable, not that an object was created. Callers
// can tell success by item, which is written only when the library delivers an object with a
// nonzero reference.
int CScrollViewEx::ApplyObjectRecord(CObjectGroupItem* item, FigureRecord* record)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr || item == nullptr || record == nullptr)
        return 0;
    record->m_Objects.RemoveAll();
    record->m_OwnerKey = document->GetScreenKey();
    // The record's type stands in as the current tool for the length of the request. Every path
    // after this point must reach the two restoring calls at the end, or the user's tool would
    // stay changed.
    const int32_t savedCode = CurrentToolCode();
    const int32_t savedSection = CurrentToolSection();
    SetCurrentToolCode(record->m_TypeCode);
    SetCurrentToolSection(0);
    CObjectGroupItem created;
    ObjectPacket request(record, &created);
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, static_cast<WPARAM>(record->m_TypeCode),
                   EditParam(&request)) != 0 &&
        created.GetReference() != 0)
    {
        *item = created;
        document->InsertObjectCopy(created, 0);
        document->SetModifiedFlag(TRUE);
        document->UpdateAllViews(this);
    }
    SetCurrentToolCode(savedCode);
    SetCurrentToolSection(savedSection);
    return 1;
}

// The main frame gets the address of a local copy. SendMessage returns only after the handler has
// run, so the copy lives long enough, but the receiver must not keep the pointer.
int CScrollViewEx::NotifySelectionChanged()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr || document->GetSelection().GetItemCount() == 0)
        return 1;
    CObjectGroupList copy(document->GetSelection());
    auto* frame = dynamic_cast<CMDIChildWnd*>(GetParentFrame());
    CMDIFrameWnd* main = frame != nullptr ? frame->GetMDIFrame() : nullptr;
    if (main != nullptr)
        main->SendMessage(WM_CORE_MAIN_OBJECTS_CHANGED, reinterpret_cast<WPARAM>(&copy), 0);
    return 1;
}

// The composites are collected first and removed in a second pass, because removing items during
// the indexed walk would shift those behind them and skip some. Markers and objects the library
// does not answer for stay in the list.
void CScrollViewEx::RemoveComposites(CObjectGroupList& list)
{
    CObjectGroupList composites(FALSE);
    list.CopyLayout(composites);
    for (int index = 0; index < list.GetItemCount(); ++index)
    {
        const uint32_t reference = list.GetObjectReference(index);
        ObjectTextRecord answer;
        if (reference == 0 || SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_OBJECT, reference, EditParam(&answer)) == 0)
            continue;
        if (answer.m_TypeCode == kCompositeKind)
            composites.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
    }
    for (int index = 0; index < composites.GetItemCount(); ++index)
        list.RemoveObject(composites.GetObjectReference(index));
}
