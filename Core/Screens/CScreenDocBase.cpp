/*
 * Loads, shares, edits and saves the object list of a screen. A document starts with an empty
 * private list; RegisterOwnList puts that list into the cache, while LoadScreen can swap it for
 * the cached one. Both raise the list's use count, ReleaseScreen and the destructor lower it, and
 * the last release deletes list and objects, so m_ObjectList can become null and is tested before
 * use. SaveScreen and RegisterAddresses work on the cached list under the record's key instead of
 * m_ObjectList. Order edits and EditObject push their undo entry before the change, since it must
 * hold the earlier state.
 */
#include "Screens/CScreenDocBase.h"

#include <optional>
#include <vector>

#include "CWorkspace.h"
#include "Screens/GridFrameSuspension.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Screens/ScreenObjectCache.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Screens/ObjectTextWatch.h"
#include "SlotTable.h"

namespace
{
constexpr WPARAM REBUILD_EDIT = 5;

// Maps the letter of a load request to the slot that answers it: '.' goes to the current owner,
// 'V' to SLOT_SERIALIZER, and every other letter to the current serializer.
int SerializerSlot(char letter)
{
    if (letter == '.')
        return SLOT_CURRENT_OWNER;
    return letter == 'V' ? SLOT_SERIALIZER : SLOT_CURRENT_SERIALIZER;
}

// The active screen view through the hub, the main window and its active child frame.
HWND FindActiveView()
{
    HWND mainWindow = CWorkspace::GetMainWindow();
    if (mainWindow == nullptr)
        return nullptr;
    HWND child = nullptr;
    if (SendMessageA(mainWindow, WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0, reinterpret_cast<LPARAM>(&child)) != 1 ||
        child == nullptr)
        return nullptr;
    HWND view = nullptr;
    if (SendMessageA(child, WM_CORE_FRAME_GET_VIEW_HWND, 0, reinterpret_cast<LPARAM>(&view)) != 1)
        return nullptr;
    return view;
}
} // namespace

CScreenDocBase::CScreenDocBase() : m_ObjectList(new CObjectGroupList)
{
    m_Selection.SetLayout(ListLayout());
    m_ObjectList->SetLayout(ListLayout());
}

// The order matters: the screen's use is given up first. If it was the last one, ReleaseScreen
// deletes the list and sets m_ObjectList to null, and DeleteOwnList has nothing left to do; if
// others remain, DeleteOwnList finds the list cached and only drops the pointer. A list that is
// not cached is deleted there. The class name in the call spells out what C++ does in a destructor
// anyway: no derived override runs.
CScreenDocBase::~CScreenDocBase()
{
    // Only a document whose list is its screen's cached list holds a use of that screen.
    if (m_ObjectList != nullptr && ScreenObjectCache::Instance().Find(GetScreenKey()) == m_ObjectList)
        CScreenDocBase::ReleaseScreen(GetScreenKey());
    m_Selection.RemoveAll();
    DeleteObjectStates();
    DeleteOwnList();
}

// The static is built on the first call and shared by the lists this class lays out, so references
// to it stay valid and the document's, the selection's and the load record's lists agree on their
// sections.
const ObjectGroupLayout& CScreenDocBase::ListLayout()
{
    static const ObjectGroupLayout layout = {2, 0, 100, 1, 100, 99};
    return layout;
}

int CScreenDocBase::RegisterOwnList(const ScreenFileRequest& record)
{
    ScreenObjectCache& cache = ScreenObjectCache::Instance();
    // Add refuses a key that is cached already, and then neither the count nor the screen record
    // changes. Once it succeeds the cache holds the list, so DeleteOwnList will no longer delete
    // it.
    if (m_ObjectList == nullptr || !cache.Add(record.m_OwnerKey, m_ObjectList))
        return 0;
    ScreenObjectCache::CountUp(*m_ObjectList);
    TakeScreenRecord(record);
    return 1;
}

// A load that succeeds counts one more use even with keepOwnList set, so each needs its own
// ReleaseScreen. The serializer is asked only while the key is not cached; otherwise the cached
// list is used and the record's objects are left alone.
int CScreenDocBase::LoadScreen(char letter, ScreenFileRequest& record, BOOL keepOwnList)
{
    ScreenObjectCache& cache = ScreenObjectCache::Instance();
    uint32_t key = record.m_OwnerKey;
    if (!cache.IsCached(key))
    {
        record.m_Objects.SetLayout(ListLayout());
        int answer = static_cast<int>(SendToSlot(SerializerSlot(letter), WM_SER_LOAD_SCREEN,
                                                 static_cast<WPARAM>(static_cast<unsigned char>(letter)),
                                                 reinterpret_cast<LPARAM>(&record)));
        if (answer != 1)
            return answer;
        auto* loaded = new CObjectGroupList;
        *loaded = record.m_Objects;
        record.m_Objects.RemoveAll();
        // Items the document holds already join the new list before the swap below gives up the
        // old one: 3 loaded and 2 own items give a cached list of 5.
        if (m_ObjectList != nullptr && m_ObjectList->GetItemCount() > 0)
            loaded->Append(*m_ObjectList);
        cache.Add(key, loaded);
    }
    CObjectGroupList* cached = cache.Find(key);
    if (!keepOwnList && cached != m_ObjectList)
    {
        DeleteOwnList();
        m_ObjectList = cached;
        TakeScreenRecord(record);
    }
    ScreenObjectCache::CountUp(*cached);
    return 1;
}

// Gives up one use. With two holders the first call brings the count to 1 and returns; the second
// brings it to 0 and takes the list down.
int CScreenDocBase::ReleaseScreen(uint32_t screenKey)
{
    ScreenObjectCache& cache = ScreenObjectCache::Instance();
    CObjectGroupList* list = cache.Find(screenKey);
    if (list == nullptr)
        return 0;
    if (ScreenObjectCache::CountDown(*list) > 0)
        return 1;
    // The screen-object library gets the list while it is still filled and cached; emptying it
    // first would leave the library no objects to delete.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(list));
    cache.Remove(screenKey);
    if (list == m_ObjectList)
        m_ObjectList = nullptr;
    list->RemoveAll();
    delete list;
    return 1;
}

int CScreenDocBase::CopyCachedList(uint32_t screenKey, CObjectGroupList& list)
{
    CObjectGroupList* cached = ScreenObjectCache::Instance().Find(screenKey);
    if (cached == nullptr)
        return 0;
    list = *cached;
    return 1;
}

int CScreenDocBase::SaveScreen(ScreenObjectRecord& record, BOOL converted)
{
    CObjectGroupList* cached = ScreenObjectCache::Instance().Find(record.m_OwnerKey);
    if (cached == nullptr)
        return 0;
    // The record carries a copy of the cached list to the serializer and is emptied again before
    // the return, so the caller gets its record back without objects.
    record.m_Objects = *cached;
    const UINT store = converted ? WM_SER_STORE_CONVERTED_SCREEN : WM_SER_SAVE_SCREEN;
    int answer = static_cast<int>(SendToSlot(SLOT_CURRENT_SERIALIZER, store, 0, reinterpret_cast<LPARAM>(&record)));
    CString firstPath;
    CString secondPath;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROTOCOL_NAMES, reinterpret_cast<WPARAM>(&firstPath),
               reinterpret_cast<LPARAM>(&secondPath));
    // Saving under a new project path hands back the list as the serializer renumbered it.
    if (firstPath.CompareNoCase(secondPath) != 0 && !secondPath.IsEmpty())
        *cached = record.m_Objects;
    record.m_Objects.RemoveAll();
    return answer;
}

int CScreenDocBase::RegisterAddresses(const ScreenObjectRecord& record)
{
    int answer = 0;
    CObjectGroupList* cached = ScreenObjectCache::Instance().Find(record.m_OwnerKey);
    if (cached != nullptr)
    {
        // Other holders of the screen keep their objects where they are: no snapping meanwhile.
        std::optional<GridFrameSuspension> suspension;
        // Lowering the count and raising it again shows whether there are other users: a sole
        // holder gives 0, two holders give 1 and switch the suspension on. The optional is
        // declared outside this condition so that the suspension lasts through the request below.
        if (ScreenObjectCache::CountDown(*cached) > 0)
            suspension.emplace();
        ScreenObjectCache::CountUp(*cached);
        ScreenObjectRecord request;
        request.m_OwnerKey = record.m_OwnerKey;
        request.m_Objects = *cached;
        answer = static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_REGISTER_ADDRESSES, 0,
                                             reinterpret_cast<LPARAM>(&request)));
    }
    SetModifiedFlag(FALSE);
    return answer;
}

int CScreenDocBase::GetSelectionState() const
{
    int shape = m_Selection.GetGroupShape();
    return shape < 0 ? 0 : shape;
}

RECT CScreenDocBase::GetScreenRect() const
{
    auto& record = const_cast<ScreenFileRequest&>(m_ScreenRecord);
    return RECT{0, 0, record.ScreenWidth(), record.ScreenHeight()};
}

int CScreenDocBase::GetOverlayCount() const
{
    return m_ScreenRecord.m_Flags.GetSize();
}

int CScreenDocBase::GetOverlayScreenNumber(int index) const
{
    if (index < 0 || index >= m_ScreenRecord.m_Flags.GetSize())
        return -1;
    const auto* entry = static_cast<const SmallFlagsRecord*>(m_ScreenRecord.m_Flags[index]);
    // The number is read as signed 16 bits, so 0xFFFF comes out as -1, the same answer as for a
    // null entry or an index outside the list.
    return entry != nullptr ? static_cast<int16_t>(entry->m_field2[0]) : -1;
}

int CScreenDocBase::StoreObjectState(uint32_t reference, const ObjectStateRecord& record)
{
    ObjectStateRecord* stored = nullptr;
    // A record that exists is overwritten in place, so a pointer handed out by FindObjectState
    // stays valid and sees the new contents. It ends with RemoveObjectState or DeleteObjectStates.
    if (m_ObjectStates.Lookup(reference, stored) && stored != nullptr)
        *stored = record;
    else
        m_ObjectStates.SetAt(reference, new ObjectStateRecord(record));
    return 1;
}

int CScreenDocBase::RemoveObjectState(uint32_t reference)
{
    ObjectStateRecord* stored = nullptr;
    if (!m_ObjectStates.Lookup(reference, stored))
        return 0;
    // The map holds bare pointers, and removing the key would not free the record.
    delete stored;
    m_ObjectStates.RemoveKey(reference);
    return 1;
}

const ObjectStateRecord* CScreenDocBase::FindObjectState(uint32_t reference) const
{
    ObjectStateRecord* stored = nullptr;
    return m_ObjectStates.Lookup(reference, stored) ? stored : nullptr;
}

void CScreenDocBase::DeleteObjectStates()
{
    POSITION position = m_ObjectStates.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t reference = 0;
        ObjectStateRecord* stored = nullptr;
        m_ObjectStates.GetNextAssoc(position, reference, stored);
        delete stored;
    }
    m_ObjectStates.RemoveAll();
}

void CScreenDocBase::ReleaseAll(BOOL keepObjects)
{
    if (m_ObjectList == nullptr)
        return;
    if (!keepObjects && m_ObjectList->GetItemCount() > 0)
    {
        ScreenObjectRecord request;
        request.m_OwnerKey = GetScreenKey();
        request.m_Objects = *m_ObjectList;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, SE_RELEASE_MODE,
                   reinterpret_cast<LPARAM>(&request));
    }
    // Only the contents go: the list object and its use count stay, so other users of a cached
    // list find it empty too.
    m_ObjectList->RemoveAll();
    m_Selection.RemoveAll();
}

void CScreenDocBase::CopyObjectsTo(CObjectGroupList& list) const
{
    if (m_ObjectList != nullptr)
        list = *m_ObjectList;
}

BOOL CScreenDocBase::InsertObjectCopy(const CObjectGroupItem& item, uint32_t layer)
{
    if (m_ObjectList == nullptr)
        return FALSE;
    auto* copy = new CObjectGroupItem(item);
    // InsertAt takes over the copy only when it succeeds; a refused copy still belongs to this
    // method and is deleted.
    if (m_ObjectList->InsertAt(copy, layer, -1))
        return TRUE;
    delete copy;
    return FALSE;
}

void CScreenDocBase::AppendObjects(const CObjectGroupList& source)
{
    if (m_ObjectList != nullptr)
        m_ObjectList->Append(source);
}

int CScreenDocBase::RemoveObjects(CObjectGroupList& list)
{
    return m_ObjectList != nullptr ? m_ObjectList->RemoveObjects(list) : 0;
}

int CScreenDocBase::RemoveObject(uint32_t reference)
{
    return m_ObjectList != nullptr ? m_ObjectList->RemoveObject(reference) : 0;
}

int CScreenDocBase::GroupObjects(CObjectGroupList& list)
{
    return m_ObjectList != nullptr ? m_ObjectList->Group(list) : 0;
}

int CScreenDocBase::MergeObjects(CObjectGroupList& list, BOOL withoutGroup)
{
    if (m_ObjectList == nullptr)
        return 0;
    // The items must be in the object list before Group can work on them there. A failed append
    // answers 0 and skips the grouping.
    int answer = m_ObjectList->Append(list);
    return answer != 0 && !withoutGroup ? m_ObjectList->Group(list) : answer;
}

namespace
{
// The indices of the list's objects, markers passed over.
std::vector<int> ObjectIndices(const CObjectGroupList& list)
{
    std::vector<int> indices;
    for (int index = 0; index < list.GetItemCount(); ++index)
        if (list.GetObjectReference(index) != 0)
            indices.push_back(index);
    return indices;
}
} // namespace

// Pairs the n-th objects of both lists; with 3 old and 2 new objects the third old one stays. An
// old object that is not in the document is passed over together with its partner.
int CScreenDocBase::ReplaceObjects(const CObjectGroupList& oldObjects, const CObjectGroupList& newObjects)
{
    if (m_ObjectList == nullptr)
        return 0;
    const std::vector<int> olds = ObjectIndices(oldObjects);
    const std::vector<int> news = ObjectIndices(newObjects);
    int answer = 0;
    for (size_t n = 0; n < olds.size() && n < news.size(); ++n)
    {
        int index = 0;
        uint32_t section = 0;
        if (m_ObjectList->Find(oldObjects.GetObjectReference(olds[n]), index, section) != 1)
            continue;
        CObjectGroupItem replacement;
        newObjects.GetAt(news[n], replacement);
        const uint32_t newSection = newObjects.FindSection(news[n]);
        m_ObjectList->RemoveAt(index);
        const int position = index - m_ObjectList->GetSectionStart(section);
        // Measured after the removal: in a section starting at index 10 with 5 entries, removing
        // index 12 gives position 2 of the remaining 4, so the replacement goes back there.
        // Removing index 14 gives position 4, which is past the last entry, and -1 appends the
        // replacement to the same effect. A replacement from another section is appended to that
        // section.
        const bool inPlace = newSection == section && position < m_ObjectList->GetSectionSize(section);
        auto* item = new CObjectGroupItem(replacement);
        if (!m_ObjectList->InsertAt(item, newSection, inPlace ? position : -1))
        {
            delete item;
            continue;
        }
        answer = 1;
    }
    if (answer != 0)
        SetModifiedFlag(TRUE);
    return answer;
}

int CScreenDocBase::UngroupObjects(CObjectGroupList& list)
{
    return m_ObjectList != nullptr ? m_ObjectList->Ungroup(list) : 0;
}

CString CScreenDocBase::GetGroupName(int index) const
{
    return m_ObjectList != nullptr ? m_ObjectList->GetItemName(index) : CString();
}

BOOL CScreenDocBase::SetGroupName(int beginIndex, int endIndex, const CString& name)
{
    BOOL named = FALSE;
    int selected = m_Selection.GetItemCount();
    if (selected > 0)
    {
        m_Selection.SetItemName(0, name);
        m_Selection.SetItemName(selected - 1, name);
        named = TRUE;
    }
    if (m_ObjectList != nullptr)
    {
        named |= m_ObjectList->SetItemName(beginIndex, name);
        named |= m_ObjectList->SetItemName(endIndex, name);
    }
    return named;
}

int CScreenDocBase::RenewGroupNumbers(CObjectGroupList& list)
{
    CObjectGroupList* cached = ScreenObjectCache::Instance().Find(GetScreenKey());
    return cached != nullptr ? cached->RenumberGroupIds(list) : 0;
}

int CScreenDocBase::BringObjectsToFront(const CObjectGroupList& items)
{
    return ApplyOrderEdit(items, &CObjectGroupList::ApplyOrder);
}

int CScreenDocBase::SendObjectsToBack(const CObjectGroupList& items)
{
    return ApplyOrderEdit(items, &CObjectGroupList::ApplyOrderAtStart);
}

int CScreenDocBase::MoveObjectsBackward(const CObjectGroupList& items, int steps)
{
    CDWordArray indices;
    if (m_ObjectList == nullptr || !m_ObjectList->GetTopLevelIndices(items, indices))
        return 0;
    return MoveEdit(indices, steps, false);
}

int CScreenDocBase::MoveObjectsForward(const CObjectGroupList& items, int steps)
{
    CDWordArray indices;
    if (m_ObjectList == nullptr || !m_ObjectList->GetTopLevelIndices(items, indices))
        return 0;
    return MoveEdit(indices, steps, true);
}

int CScreenDocBase::MoveEntriesBackward(CDWordArray& indices, int steps)
{
    return MoveEdit(indices, steps, false);
}

int CScreenDocBase::MoveEntriesForward(CDWordArray& indices, int steps)
{
    return MoveEdit(indices, steps, true);
}

int CScreenDocBase::CanMoveEntriesBackward(CDWordArray& indices, int steps) const
{
    return m_ObjectList != nullptr && m_ObjectList->CanMoveBackward(indices, steps) ? 1 : 0;
}

int CScreenDocBase::CanMoveEntriesForward(CDWordArray& indices, int steps) const
{
    return m_ObjectList != nullptr && m_ObjectList->CanMoveForward(indices, steps) ? 1 : 0;
}

int CScreenDocBase::EditObject(int position)
{
    HWND view = FindActiveView();
    if (view == nullptr)
        return 0;
    // Redrawing stays off during the edit, and every path after this point must reach the call
    // that turns it on again.
    SendMessageA(view, WM_CORE_VIEW_SET_REDRAW, 0, 0);
    int answer = 0;
    CObjectGroupItem item;
    if (m_ObjectList != nullptr && m_ObjectList->GetObjectReference(position) != 0 &&
        m_ObjectList->GetAt(position, item))
    {
        ScreenObjectRecord record;
        record.m_Objects.SetLayout(ListLayout());
        record.m_Objects.InsertAt(new CObjectGroupItem(item), m_ObjectList->FindSection(position), -1);
        // The push comes first for two reasons: the entry has to hold the object as it was, and
        // the call writes the screen key into record, which the edit request then carries as well.
        PushUndo(UNDO_OP_PROPERTIES, record);
        const ObjectTextWatch texts(item.GetReference());
        answer = static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EDIT_SELECTION, REBUILD_EDIT,
                                             reinterpret_cast<LPARAM>(&record)));
        if (answer == 1)
            texts.SignalIfRenamed();
        else
            DropUndo(UNDO_OP_PROPERTIES);
        record.m_Objects.RemoveAll();
    }
    SendMessageA(view, WM_CORE_VIEW_SET_REDRAW, 1, 0);
    return answer == 1 ? 1 : 0;
}

int CScreenDocBase::PushUndo(uint32_t operation, ScreenObjectRecord& record)
{
    record.m_OwnerKey = GetScreenKey();
    return static_cast<int>(
        SendToSlot(SLOT_UNDO_REDO, WM_UNDO_PUSH, operation, reinterpret_cast<LPARAM>(&record)));
}

void CScreenDocBase::DropUndo(uint32_t operation)
{
    SendToSlot(SLOT_UNDO_REDO, WM_UNDO_DROP_NEWEST, GetScreenKey(), operation);
}

void CScreenDocBase::PushSelectionUndo()
{
    ScreenObjectRecord record;
    record.m_Objects = m_Selection;
    PushUndo(UNDO_OP_ORDER, record);
}

// The order parameter is the list method that does the edit, which lets front and back share the
// undo handling. An empty items list ends before anything is pushed.
int CScreenDocBase::ApplyOrderEdit(const CObjectGroupList& items,
                                   int (CObjectGroupList::*order)(const CObjectGroupList&))
{
    if (m_ObjectList == nullptr || items.GetItemCount() == 0)
        return 0;
    PushSelectionUndo();
    if ((m_ObjectList->*order)(items) != 0)
        return 1;
    // The list refused the order and is unchanged: no step to undo.
    DropUndo(UNDO_OP_ORDER);
    return 0;
}

int CScreenDocBase::MoveEdit(CDWordArray& indices, int steps, bool forward)
{
    if (m_ObjectList == nullptr)
        return 0;
    // A move that cannot be made leaves no undo step behind.
    CDWordArray checked;
    // The check normalises the indices it is given, so it runs on a copy and the caller's array
    // reaches the move as it was passed.
    checked.Copy(indices);
    if (!(forward ? m_ObjectList->CanMoveForward(checked, steps)
                  : m_ObjectList->CanMoveBackward(checked, steps)))
        return 0;
    PushSelectionUndo();
    BOOL moved =
        forward ? m_ObjectList->MoveForward(indices, steps) : m_ObjectList->MoveBackward(indices, steps);
    return moved ? 1 : 0;
}

void CScreenDocBase::TakeScreenRecord(const ScreenFileRequest& record)
{
    m_ScreenRecord.CopyFrom(record);
    m_ScreenRecord.m_Objects.RemoveAll(); // the objects live in the cached list
}

void CScreenDocBase::DeleteOwnList()
{
    if (m_ObjectList == nullptr)
        return;
    // A list the cache still holds belongs to the screen's other users.
    if (!ScreenObjectCache::Instance().Holds(m_ObjectList))
    {
        m_ObjectList->RemoveAll();
        delete m_ObjectList;
    }
    m_ObjectList = nullptr;
}
