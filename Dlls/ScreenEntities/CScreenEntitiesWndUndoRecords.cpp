// The records of listed objects as the undo/redo manager takes and restores them: their type codes
// and a copy of each object's record.
#include "CScreenEntitiesWnd.h"
#include "CScreenEntity.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"

namespace
{
bool IsMarker(const CObjectGroupList& objects, int index)
{
    CObjectGroupItem item;
    int kind = ITEM_OBJECT;
    objects.GetItemKind(index, item, kind);
    return kind == ITEM_GROUP_BEGIN || kind == ITEM_GROUP_END;
}
} // namespace

LRESULT CScreenEntitiesWnd::OnGetTypeCodes(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<SelectionListRecord*>(lParam);
    if (request == nullptr)
        return 1;
    const CObjectGroupList& objects = request->m_Objects;
    request->m_Values.SetSize(objects.GetItemCount());
    for (int i = 0; i < objects.GetItemCount(); ++i)
    {
        CScreenEntity* object = IsMarker(objects, i) ? nullptr : LookupObject(objects.GetObjectReference(i));
        const int32_t code = IsMarker(objects, i) ? TYPE_GROUP_MARKER
                             : object != nullptr  ? object->GetTypeCode()
                                                  : -1;
        request->m_Values[i] = static_cast<DWORD>(code);
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnGetRecordOfItem(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<SelectionListRecord*>(lParam);
    if (request == nullptr)
        return 0;
    const CObjectGroupList& objects = request->m_Objects;
    for (int i = 0; i < objects.GetItemCount() && i < request->m_Records.GetSize(); ++i)
    {
        if (IsMarker(objects, i))
            continue;
        CScreenEntity* object = LookupObject(objects.GetObjectReference(i));
        auto* record = static_cast<DataRecord*>(request->m_Records[i]);
        if (object == nullptr || record == nullptr || object->GetRecord(record) == 0)
            return 0;
    }
    return 1;
}
