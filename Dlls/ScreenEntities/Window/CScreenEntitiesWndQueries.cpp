// The service window's small queries by reference and on one listed object: type codes and the apply
// operation for the serializers, the state-font and state-message editors and the queries 19 and 23
// of one selected object, and the loading of a library screen file through the serializer.
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Window/ObjectListWalker.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kLibraryScreenKind = 2;
constexpr WPARAM kLoadWithoutProgress = 7;
constexpr int kButtonTextQuery = 19;
constexpr int kQuery23 = 23;

ScreenObjectRecord* ListRecord(LPARAM lParam)
{
    return reinterpret_cast<ScreenObjectRecord*>(lParam);
}

// Gate for OnQuery19: an object of a kind not listed here makes that handler answer 0 before the
// object is asked anything.
bool TakesQuery19(int32_t type)
{
    switch (type)
    {
    case TYPE_TEXT: case TYPE_BIT_BUTTON: case TYPE_WORD_BUTTON: case TYPE_SCREEN_BUTTON: case TYPE_KEY_BUTTON:
    case TYPE_LAMP: case TYPE_PRINT_BUTTON: case TYPE_MULTI_BUTTON:
        return true;
    default:
        return false;
    }
}
} // namespace

// wParam is a pointer to the reference, whereas OnApplyToObject takes the reference itself in
// wParam. A null pointer is handled like a reference the table does not know.
LRESULT CScreenEntitiesWnd::OnGetObjectType(WPARAM wParam, LPARAM lParam)
{
    auto* reference = reinterpret_cast<const uint32_t*>(wParam);
    auto* type = reinterpret_cast<int32_t*>(lParam);
    CScreenEntity* object = reference != nullptr ? LookupObject(*reference) : nullptr;
    // The type is written on failure too: an unknown reference leaves -1 in it along with the
    // answer 0, so the caller never reads a stale code.
    if (type != nullptr)
        *type = object != nullptr ? object->GetTypeCode() : -1;
    return object != nullptr && type != nullptr ? 1 : 0;
}

// An unknown reference answers 0; otherwise the answer is whatever Apply returns, so 0 can also
// come from the object.
LRESULT CScreenEntitiesWnd::OnApplyToObject(WPARAM wParam, LPARAM lParam)
{
    CScreenEntity* object = LookupObject(static_cast<uint32_t>(wParam));
    return object != nullptr ? object->Apply(reinterpret_cast<void*>(lParam)) : 0;
}

// Looks at the first item and no further. An empty list, or one that opens with a group, gives
// null even when objects follow. Items after the first are ignored, so a caller that needs exactly
// one has to count them itself, as OnQuery19 does.
CScreenEntity* CScreenEntitiesWnd::FirstTopLevelObject(const ScreenObjectRecord& record) const
{
    ObjectListWalker walker(record.m_Objects);
    ListedItem item;
    if (!walker.Next(item) || item.kind != ITEM_OBJECT)
        return nullptr;
    return LookupObject(item.reference);
}

// The two failures answer differently: no record gives 0, while a record without a usable first
// object gives 1, as if the edit had been done. The record that names the object is also handed to
// the editor.
LRESULT CScreenEntitiesWnd::OnEditStateFont(WPARAM wParam, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    CScreenEntity* object = FirstTopLevelObject(*record);
    return object != nullptr ? object->EditStateFont(static_cast<int>(wParam), record) : 1;
}

LRESULT CScreenEntitiesWnd::OnPickStateMessage(WPARAM wParam, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    CScreenEntity* object = FirstTopLevelObject(*record);
    return object != nullptr ? object->PickStateMessage(static_cast<int>(wParam), record) : 1;
}

// A wParam of 0 turns this into a probe: the answer 1 says that the single listed object takes the
// query, and nothing is queried.
LRESULT CScreenEntitiesWnd::OnQuery19(WPARAM wParam, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr || record->m_Objects.GetItemCount() != 1)
        return 0;
    CScreenEntity* object = FirstTopLevelObject(*record);
    if (object == nullptr || !TakesQuery19(object->GetTypeCode()))
        return 0;
    // The query's own result is dropped, so 1 means that the object was asked, not that it gave
    // anything.
    if (wParam != 0)
        object->Query(kButtonTextQuery, reinterpret_cast<void*>(wParam));
    return 1;
}

LRESULT CScreenEntitiesWnd::OnQuery23(WPARAM wParam, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr || record->m_Objects.GetItemCount() != 1)
        return 0;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    walker.Next(item);
    // A single group marker is answered with its item kind. The caller can therefore receive a
    // kind or a query result through the same return value.
    if (item.kind == ITEM_GROUP_BEGIN || item.kind == ITEM_GROUP_END)
        return item.kind;
    CScreenEntity* object = LookupObject(item.reference);
    return object != nullptr ? object->Query(kQuery23, reinterpret_cast<void*>(wParam)) : 0;
}

LRESULT CScreenEntitiesWnd::OnLoadLibraryScreen(WPARAM wParam, LPARAM lParam)
{
    auto* path = reinterpret_cast<const CString*>(wParam);
    ScreenObjectRecord* record = ListRecord(lParam);
    if (path == nullptr || record == nullptr)
        return 0;
    ScreenFileRequest request;
    request.m_ScreenKind = kLibraryScreenKind;
    request.m_FilePath = *path;
    // The load starts from the caller's list and owner key, not from empty ones. Of the two, only
    // the list is handed back afterwards.
    request.m_Objects = record->m_Objects;
    request.m_OwnerKey = record->m_OwnerKey;
    // The batch opened here has to be closed on every path, so the load's answer is kept in a
    // variable and there is no return before the end message.
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_BATCH, 0, 0);
    LRESULT answer = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, kLoadWithoutProgress,
                                reinterpret_cast<LPARAM>(&request));
    // The list changes only when the file was read: a refusal leaves the caller's list as it was.
    if (answer != 0)
        record->m_Objects = request.m_Objects;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_END_BATCH, 0, 0);
    return answer;
}
