// The registry of the objects that use each script, and the names of those objects.
#include "CScriptManagerWnd.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/ScriptManager/ShownScreens.h"
#include "MessageParam.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "Contracts/ScriptManager/ScriptUse.h"
#include "SlotTable.h"

namespace
{
// The owner of the project scripts of the project settings.
constexpr int32_t PROJECT_SCRIPTS_OWNER = 1;

// Only an answer of exactly 1 makes the owner a library screen; with any other answer its uses are
// registered and saved like those of other owners.
bool IsLibraryScreen(int32_t owner)
{
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_LIBRARY_SCREEN, static_cast<WPARAM>(owner), 0) == 1;
}

// The caller's string is written only when the query succeeds. After a failure it keeps what it
// held, which is why the callers pass a fresh, empty string.
bool QueryObjectName(uint32_t reference, CString& name)
{
    ObjectTextRecord texts;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_OBJECT, reference, reinterpret_cast<LPARAM>(&texts)) ==
        0)
        return false;
    name = texts.m_Name;
    return true;
}

// The answer serves as the owner number under which a screen's uses are looked up; the one caller
// here passes kind 0 for the base screen and 1 for popups.
int32_t FindScreen(uint16_t number, int32_t kind)
{
    return static_cast<int32_t>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, number, kind));
}
} // namespace

// Answers 1 for a library screen without recording anything, 0 when the script is not in the
// table, and otherwise whatever m_Uses.Add answers. The number is changed in place when an import
// has mapped it to another one.
int CScriptManagerWnd::Register(uint32_t& number, int32_t owner, const CObjectGroupItem& item)
{
    if (IsLibraryScreen(owner))
        return 1;
    // TakeOver needs the number as the sender gave it, so it runs before the mapping below
    // replaces it.
    TakeOver(number);
    // The object keeps the number its import mapped it to; its use must name that script too.
    number = RenumberedOrSame(number);
    if (m_Scripts.Find(number) == nullptr)
        return 0;
    const int answer = m_Uses.Add(number, owner, item);
    if (answer == 1)
        SetModified(1);
    return answer;
}

// The mapping counts only while m_ImportLock is above 0. A number without an entry comes back as
// it is, because mapped starts out as the number itself.
uint32_t CScriptManagerWnd::RenumberedOrSame(uint32_t number) const
{
    uint32_t mapped = number;
    if (m_ImportLock > 0)
        m_Renumbering.Lookup(number, mapped);
    return mapped;
}

// A missing script ends the test before m_Uses is touched, and the scripts are marked modified
// only when a use was really removed. The number is taken as it stands, without the mapping that
// Register applies.
int CScriptManagerWnd::RemoveUse(uint32_t number, int32_t owner, uint32_t reference)
{
    if (m_Scripts.Find(number) == nullptr || !m_Uses.Remove(number, owner, reference))
        return 0;
    SetModified(1);
    return 1;
}

LRESULT CScriptManagerWnd::OnRegisterUse(WPARAM wParam, LPARAM lParam)
{
    const auto* use = ParamAs<const ScriptUse>(lParam);
    if (use == nullptr)
        return 0;
    const auto owner = static_cast<int32_t>(use->m_Owner);
    // Register may change this local copy; the sender of this message is not told the mapped
    // number.
    uint32_t number = static_cast<uint32_t>(wParam);
    return Register(number, owner, CObjectGroupItem(use->m_ObjectReference, owner & 0xFFFF, CString()));
}

LRESULT CScriptManagerWnd::OnRemoveUse(WPARAM wParam, LPARAM lParam)
{
    const auto* use = ParamAs<const ScriptUse>(lParam);
    if (use == nullptr)
        return 0;
    return RemoveUse(static_cast<uint32_t>(wParam), static_cast<int32_t>(use->m_Owner), use->m_ObjectReference);
}

// Registers only the first object of the record; a record without one answers 0.
LRESULT CScriptManagerWnd::OnRegisterObject(WPARAM wParam, LPARAM lParam)
{
    auto* part = ParamAs<ScreenObjectRecord>(lParam);
    CObjectGroupItem item;
    if (part == nullptr || !part->m_Objects.GetAt(0, item))
        return 0;
    uint32_t number = static_cast<uint32_t>(wParam);
    const int answer = Register(number, static_cast<int32_t>(part->m_OwnerKey), item);
    // Mapped from wParam again and not from number, which Register may already have mapped: with 5
    // to 7 and 7 to 9 in the table, a second mapping would give 9 instead of 7. It is set whatever
    // Register answered.
    part->m_ReturnedScriptNumber = static_cast<int32_t>(RenumberedOrSame(static_cast<uint32_t>(wParam)));
    return answer;
}

// wParam is used unmapped, so after an import the sender has to pass the number it got back in
// m_ReturnedScriptNumber.
LRESULT CScriptManagerWnd::OnUnregisterObject(WPARAM wParam, LPARAM lParam)
{
    const auto* part = ParamAs<const ScreenObjectRecord>(lParam);
    if (part == nullptr)
        return 0;
    return RemoveUse(static_cast<uint32_t>(wParam), static_cast<int32_t>(part->m_OwnerKey),
                     part->m_Objects.GetObjectReference(0));
}

// Objects of a screen got new numbers: their uses take the new values, and their names are kept.
LRESULT CScriptManagerWnd::OnUpdateObjectUses(WPARAM, LPARAM lParam)
{
    const auto* screen = ParamAs<const ScreenObjectRecord>(lParam);
    if (screen == nullptr)
        return 1;
    const auto owner = static_cast<int32_t>(screen->m_OwnerKey);
    for (int i = 0; i < screen->m_Objects.GetItemCount(); ++i)
    {
        CObjectGroupItem item;
        screen->m_Objects.GetAt(i, item);
        const auto value = static_cast<uint32_t>(item.GetValue());
        // The value holds the object number in its upper half and the owner in its lower one:
        // object 3 of owner 20 is 3 * 65536 + 20 = 196628. A value up to 0xFFFF therefore has
        // object number 0 and is skipped.
        if (value <= 0xFFFF || !m_Uses.Rebind(owner, item.GetReference(), item.GetValue()))
            continue;
        m_Modified = 1;
        CString name;
        // When the query fails, the empty name is stored for the object.
        QueryObjectName(item.GetReference(), name);
        m_ObjectNames.Set(owner, value >> 16, name);
    }
    return 1;
}

// Answers the count of the first owner that has uses and does not add owners up: with none on the
// base screen, 2 on a popup and 5 in the project scripts the answer is 2.
LRESULT CScriptManagerWnd::OnCountScreenUses(WPARAM wParam, LPARAM lParam)
{
    const auto* shown = ParamAs<const ShownScreens>(lParam);
    const uint32_t number = static_cast<uint32_t>(wParam);
    if (shown == nullptr || m_Uses.Owners(number) == nullptr)
        return 0;
    std::vector<int32_t> owners = {FindScreen(shown->m_BaseScreen, 0)};
    for (uint16_t popup : shown->m_PopupScreens)
        if (popup != 0)
            owners.push_back(FindScreen(popup, 1));
    // Comes last, so the project scripts count only when no shown screen uses the script.
    owners.push_back(PROJECT_SCRIPTS_OWNER);
    for (int32_t owner : owners)
    {
        const CObjectGroupList* list = m_Uses.List(number, owner);
        if (list != nullptr && list->GetItemCount() > 0)
            return list->GetItemCount();
    }
    return 0;
}

// Drops the uses only; the kept object names and the modified mark are not touched here.
LRESULT CScriptManagerWnd::OnClearUses(WPARAM, LPARAM)
{
    m_Uses.RemoveAll();
    return 1;
}

// A script without any owner gets an empty list in place of what the sender had in it. The answer
// is the number of scripts in the list, not the number of uses.
LRESULT CScriptManagerWnd::OnGetUses(WPARAM, LPARAM lParam)
{
    auto* list = ParamAs<ScriptItemList>(lParam);
    if (list == nullptr)
        return 0;
    for (int i = 0; i < list->GetCount(); ++i)
    {
        ScriptItemRecord& script = list->At(i);
        if (m_Uses.Owners(script.m_ScriptNumber) != nullptr)
            FillUses(script, false);
        else
            script.m_Uses = ScriptUseList();
    }
    return list->GetCount();
}

// Adds one entry for each object under each owner. For saving, library screens are left out and
// names come only from m_ObjectNames, without asking the screen entities.
void CScriptManagerWnd::FillUses(ScriptItemRecord& script, bool forSaving) const
{
    const OwnerUseMap* owners = m_Uses.Owners(script.m_ScriptNumber);
    for (POSITION at = owners != nullptr ? owners->GetStartPosition() : nullptr; at != nullptr;)
    {
        int32_t owner = 0;
        CObjectGroupList* objects = nullptr;
        owners->GetNextAssoc(at, owner, objects);
        if (forSaving && IsLibraryScreen(owner))
            continue;
        uint32_t screenNumber = 0;
        // Kind -1 with number 0 stays in place for an owner that is no screen, or one the project
        // manager does not know.
        int32_t screenKind = -1;
        const bool onScreen = owner >= FIRST_SCREEN_OWNER;
        uint32_t packed = 0;
        if (onScreen && SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_NUMBER_AND_KIND,
                                   static_cast<WPARAM>(owner), reinterpret_cast<LPARAM>(&packed)) != 0)
        {
            // The screen number is in the upper half and the kind in the lower: 0x00050001 is
            // screen 5 of kind 1.
            screenNumber = packed >> 16;
            screenKind = static_cast<int32_t>(packed & 0xFFFF);
        }
        for (int i = 0; i < objects->GetItemCount(); ++i)
        {
            CObjectGroupItem item;
            objects->GetAt(i, item);
            CString name;
            // Outside screens the reference itself is reported as the object; for a screen it is
            // replaced by the object number from the value.
            uint32_t object = item.GetReference();
            if (onScreen)
            {
                object = static_cast<uint32_t>(item.GetValue()) >> 16;
                // The current name wins over the kept one, which fills in when the object can no
                // longer be queried.
                if (forSaving || !QueryObjectName(item.GetReference(), name))
                    name = m_ObjectNames.Get(owner, object);
            }
            script.AddUse(screenKind, screenNumber, object, name);
        }
    }
}
