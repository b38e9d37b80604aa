// Key-button groups: a display with the key buttons that operate it, or a keypad's keys alone. The
// dialogs and the editor ask whether a selection is such a group (and of which kind), and whether a
// selection can be edited as one group.
#include "ButtonsAndCommands/CKeyButton.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Window/ObjectListWalker.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
constexpr int kClearFlag = 2;
constexpr int32_t kNoKind = -1;

bool IsMarker(int kind) { return kind == ITEM_GROUP_BEGIN || kind == ITEM_GROUP_END; }

bool OpensWithGroup(const CObjectGroupList& list)
{
    ObjectListWalker walker(list);
    ListedItem first;
    return walker.Next(first) && first.kind == ITEM_GROUP_BEGIN;
}

bool IsButton(int32_t typeCode)
{
    return (typeCode >= TYPE_BIT_BUTTON && typeCode <= TYPE_KEY_BUTTON) || typeCode == TYPE_PRINT_BUTTON ||
           typeCode == TYPE_MULTI_BUTTON;
}

int32_t KindClass(int32_t typeCode) { return IsButton(typeCode) ? TYPE_BIT_BUTTON : typeCode; }

uint32_t KeypadDesignOf(CScreenEntity& key)
{
    KeyButtonRecord record;
    return key.GetRecord(&record) != 0 ? KeyButtonFields::KeypadDesignNumber(record) : 0;
}

// A display's entries count the display itself besides its keys, whatever the designs answered.
LRESULT ForwardEntryCount(UINT message, WPARAM request, LPARAM count, int32_t typeCode)
{
    if (count == 0)
        return 0;
    const LRESULT answer = SendToSlot(SLOT_REPRESENTATION, message, request, count);
    if (CScreenEntitiesWnd::IsKeyedDisplay(typeCode))
        ++*reinterpret_cast<int32_t*>(count);
    return answer;
}

// The display kinds in the order a selection is tested after the keypad.
constexpr int32_t kKeyedDisplays[] = {TYPE_ALARM_LOG, TYPE_ALARM_LIST_DISPLAY, TYPE_VIDEO_DISPLAY};
} // namespace

bool CScreenEntitiesWnd::IsKeyedDisplay(int32_t typeCode)
{
    return typeCode == TYPE_ALARM_LOG || typeCode == TYPE_ALARM_LIST_DISPLAY || typeCode == TYPE_VIDEO_DISPLAY;
}

int CScreenEntitiesWnd::IsKeyButtonGroup(const CObjectGroupList& list) const
{
    if (!OpensWithGroup(list))
        return 0;
    ObjectListWalker walker(list);
    ListedItem item;
    CScreenEntity* firstKey = nullptr;
    while (walker.Next(item))
    {
        if (IsMarker(item.kind))
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        if (object == nullptr || object->GetTypeCode() != TYPE_KEY_BUTTON)
            return 0;
        if (firstKey == nullptr)
            firstKey = object;
    }
    // A group still empty of keys is the start of a keypad.
    return firstKey == nullptr || KeypadDesignOf(*firstKey) != 0 ? 1 : 0;
}

int CScreenEntitiesWnd::IsDisplayKeyGroup(const CObjectGroupList& list, int32_t displayType) const
{
    if (!OpensWithGroup(list) || list.GetObjectCount() == 0)
        return 0;
    ObjectListWalker walker(list);
    ListedItem item;
    bool displayFound = false;
    while (walker.Next(item))
    {
        if (IsMarker(item.kind))
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        const int32_t typeCode = object != nullptr ? object->GetTypeCode() : kNoKind;
        if (typeCode == displayType)
            displayFound = true;
        else if (typeCode != TYPE_KEY_BUTTON)
            return 0;
    }
    return displayFound ? 1 : 0;
}

int32_t CScreenEntitiesWnd::KeyGroupKindOf(const CObjectGroupList& list) const
{
    if (IsKeyButtonGroup(list) != 0)
        return TYPE_KEY_BUTTON;
    for (int32_t display : kKeyedDisplays)
        if (IsDisplayKeyGroup(list, display) != 0)
            return display;
    return 0;
}

bool CScreenEntitiesWnd::GetUniformKind(const CObjectGroupList& list, int32_t& kind) const
{
    ObjectListWalker walker(list);
    ListedItem item;
    bool first = true;
    int32_t found = kNoKind;
    while (walker.Next(item))
    {
        if (IsMarker(item.kind))
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        const int32_t own = object != nullptr ? KindClass(object->GetTypeCode()) : kNoKind;
        if (first)
            found = own;
        else if (own != found)
            return false;
        first = false;
    }
    kind = found;
    return true;
}

LRESULT CScreenEntitiesWnd::OnGetKeyGroupKind(WPARAM wParam, LPARAM lParam)
{
    const auto* record = reinterpret_cast<const ScreenObjectRecord*>(lParam);
    if (record == nullptr || record->m_Objects.GetObjectCount() < 2)
        return 0;
    const int32_t kind = KeyGroupKindOf(record->m_Objects);
    if (kind != 0 && wParam != 0)
        *reinterpret_cast<int32_t*>(wParam) = kind;
    return kind != 0 ? 1 : 0;
}

LRESULT CScreenEntitiesWnd::OnIsGroupEditable(WPARAM, LPARAM lParam)
{
    const auto* list = reinterpret_cast<const CObjectGroupList*>(lParam);
    if (list == nullptr)
        return 0;
    if (list->GetObjectCount() < 2 || KeyGroupKindOf(*list) != 0)
        return 1;
    int32_t kind = kNoKind;
    return GetUniformKind(*list, kind) && kind != kNoKind ? 1 : 0;
}

LRESULT CScreenEntitiesWnd::OnRefreshKeypad(WPARAM wParam, LPARAM lParam)
{
    const auto* record = reinterpret_cast<const ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return 0;
    const int cleared = MarkObjects(*record, kClearFlag, static_cast<int>(wParam));
    CObjectGroupItem first;
    int kind = ITEM_GROUP_BEGIN;
    if (record->m_Objects.GetItemCount() <= 1 || !record->m_Objects.GetItemKind(0, first, kind) || IsMarker(kind))
        return cleared;
    CScreenEntity* object = LookupObject(first.GetReference());
    if (object == nullptr)
        return 0;
    KeyButtonRecord key;
    if (object->GetTypeCode() == TYPE_KEY_BUTTON && object->GetRecord(&key) != 0 &&
        KeyButtonFields::FirstKeyWord(key) == 1)
    {
        KeyButtonFields::FirstKeyWord(key) = 0;
        object->SetRecord(&key);
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnForwardDesignQuery(WPARAM wParam, LPARAM lParam)
{
    // The request's second word is its type code.
    const auto* request = reinterpret_cast<const int32_t*>(wParam);
    if (request == nullptr)
        return 0;
    return ForwardEntryCount(WM_REP_GET_DESIGN_ITEM_COUNT, wParam, lParam, request[1]);
}

LRESULT CScreenEntitiesWnd::OnGetDesignLibrary(WPARAM wParam, LPARAM lParam)
{
    return ForwardEntryCount(WM_REP_GET_DEFAULT_ITEM_COUNT, wParam, lParam, static_cast<int32_t>(wParam));
}
