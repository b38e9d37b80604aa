// Recreating parts: every listed part is replaced by a new object of the asked kind that takes the
// old part's record, and the screen's document swaps the old objects for the new ones with one undo
// entry holding both. A refusal leaves the screen and the table as they were.
#include <algorithm>
#include <memory>
#include <vector>

#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Window/ObjectListWalker.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
constexpr int kPartSection = 1;
constexpr WPARAM kReleaseForSwap = 1;
constexpr WPARAM kUndoRecreated = 17;
// Tested against the old part's kind. The asked kind is not looked up here; RecreatePart refuses
// it if the factory makes no figure record for it.
constexpr int32_t kRecreatableKinds[] = {
    TYPE_BIT_BUTTON,    TYPE_WORD_BUTTON,    TYPE_SCREEN_BUTTON, TYPE_KEY_BUTTON,     TYPE_NUM_INPUT,
    TYPE_NUM_DISPLAY,   TYPE_BIT_COMMAND,    TYPE_WORD_COMMAND,  TYPE_SCREEN_COMMAND, TYPE_PRINT_BUTTON,
    TYPE_PRINT_COMMAND, TYPE_SCRIPT_COMMAND, TYPE_MULTI_BUTTON};

bool IsRecreatable(int32_t typeCode)
{
    return std::find(std::begin(kRecreatableKinds), std::end(kRecreatableKinds), typeCode) !=
           std::end(kRecreatableKinds);
}
// The item belongs to the list once InsertAt accepts it; on a refusal it is still ours and has to
// be deleted here.
void InsertPart(CObjectGroupList& list, uint32_t reference)
{
    auto* item = new CObjectGroupItem(reference, 0, CString());
    if (!list.InsertAt(item, kPartSection, -1))
        delete item;
}
} // namespace

// Null refuses the whole request in OnRecreateParts. The cast to FigureRecord is tested here
// because RecreatePart later casts the same record without a check.
std::unique_ptr<ScreenObjectRecord> CScreenEntitiesWnd::RecreatableRecord(uint32_t reference)
{
    CScreenEntity* object = LookupObject(reference);
    if (object == nullptr || !IsRecreatable(object->GetTypeCode()))
        return nullptr;
    std::unique_ptr<ScreenObjectRecord> record = KindRecordFactory::Create(object->GetTypeCode());
    if (record == nullptr || object->GetRecord(record.get()) == 0 ||
        dynamic_cast<FigureRecord*>(record.get()) == nullptr)
        return nullptr;
    return record;
}

// Returns the new object's reference, or 0 on refusal. The old record cannot create the new object
// directly, since its kind may differ, so the object is made from a fresh record and then given
// the old one.
uint32_t CScreenEntitiesWnd::RecreatePart(int32_t typeCode, ScreenObjectRecord& old)
{
    const auto& source = static_cast<const FigureRecord&>(old);
    // The part classes are made from a record of their own kind: a fresh one carries the place.
    std::unique_ptr<ScreenObjectRecord> fresh = KindRecordFactory::Create(typeCode);
    auto* place = dynamic_cast<FigureRecord*>(fresh.get());
    if (place == nullptr)
        return 0;
    // Only the owner key and the two points are set in the fresh record; what else the new part
    // takes over comes through BuildRecord below.
    place->m_OwnerKey = source.m_OwnerKey;
    place->m_StartPoint = source.m_StartPoint;
    place->m_EndPoint = source.m_EndPoint;
    CObjectGroupItem made;
    // The packet carries the record in and the new item out: the reference is read from made after
    // the call.
    ObjectPacket packet(place, &made);
    if (OnApplyRecord(static_cast<WPARAM>(typeCode), reinterpret_cast<LPARAM>(&packet)) == 0)
        return 0;
    CScreenEntity* object = LookupObject(made.GetReference());
    if (object == nullptr)
        return 0;
    // The object already exists at this point, so a refusal has to remove it and return its
    // reference before answering 0.
    if (object->BuildRecord(&old) == 0)
    {
        DropRecreated({made.GetReference()});
        return 0;
    }
    return made.GetReference();
}

// Undoes the making in reverse order. Deleting the object and giving its reference back are
// separate steps, and both are needed.
void CScreenEntitiesWnd::DropRecreated(const std::vector<uint32_t>& made)
{
    for (auto reference = made.rbegin(); reference != made.rend(); ++reference)
    {
        DeleteObject(*reference);
        m_references.GiveBack(*reference);
    }
}

// Runs in three stages: read every old record, make every new part, then swap. The first two can
// still be abandoned without touching the old parts. The answer is that of the final registration.
LRESULT CScreenEntitiesWnd::OnRecreateParts(WPARAM wParam, LPARAM lParam)
{
    auto* listed = reinterpret_cast<CObjectGroupList*>(lParam);
    if (listed == nullptr)
        return 0;
    // Every part is checked before anything is made, so that a refusal builds nothing.
    std::vector<std::unique_ptr<ScreenObjectRecord>> records;
    ObjectListWalker walker(*listed);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind != ITEM_OBJECT && item.kind != ITEM_GROUPED_OBJECT)
            continue;
        records.push_back(RecreatableRecord(item.reference));
        if (records.back() == nullptr)
            return 0;
    }
    if (records.empty())
        return 0;

    // Two lists grow side by side: newParts holds the new parts alone for the swap, bothHalves
    // starts with the old ones and adds the new for the undo entry. Two listed parts end as two
    // items in one and four in the other.
    FigureRecord newParts;
    ResetGroupList(newParts.m_Objects);
    FigureRecord bothHalves;
    bothHalves.m_Objects = *listed;
    std::vector<uint32_t> made;
    for (auto& record : records)
    {
        const uint32_t reference = RecreatePart(static_cast<int32_t>(wParam), *record);
        if (reference == 0)
        {
            // One failure cancels all: if the third part fails, the two made before it are
            // dropped.
            DropRecreated(made);
            return 0;
        }
        made.push_back(reference);
        InsertPart(newParts.m_Objects, reference);
        InsertPart(bothHalves.m_Objects, reference);
    }
    // The first part's owner key stands for the whole list, so the listed parts are expected to
    // share one screen.
    const uint32_t screenKey = records.front()->m_OwnerKey;
    newParts.m_OwnerKey = screenKey;
    bothHalves.m_OwnerKey = screenKey;
    HWND screen = nullptr;
    // The last step that can refuse. It must stay ahead of the release below, because
    // DropRecreated removes new parts but cannot bring released ones back.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_WINDOW, screenKey,
                   reinterpret_cast<LPARAM>(&screen)) != 1)
    {
        DropRecreated(made);
        return 0;
    }
    FigureRecord oldParts;
    oldParts.m_OwnerKey = screenKey;
    oldParts.m_Objects = *listed;
    // The sends are synchronous and their order matters: the old parts are released, the screen
    // swaps the lists, the new parts are registered, and then the undo request goes out.
    SendMessage(WM_SE_RELEASE_OBJECTS, kReleaseForSwap, reinterpret_cast<LPARAM>(&oldParts));
    ::SendMessage(screen, WM_CORE_FRAME_UPDATE_OBJECTS, reinterpret_cast<WPARAM>(listed),
                  reinterpret_cast<LPARAM>(&newParts.m_Objects));
    // The result is kept rather than returned at once, so the undo request is sent whatever the
    // registration answers.
    const LRESULT registered = SendMessage(WM_SE_REGISTER_OBJECTS, 0, reinterpret_cast<LPARAM>(&newParts));
    ::SendMessage(screen, WM_CORE_FRAME_VIEW_REQUEST_6097, kUndoRecreated,
                  reinterpret_cast<LPARAM>(&bothHalves));
    return registered;
}
