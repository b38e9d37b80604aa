/*
 * Keeps a group object on the owner's screen in step with a popup screen's place and size. Fill
 * computes the record, Rebuild has the editor make the object from it, and Update rewrites the
 * existing object through the service window. The single item in m_record.m_Objects carries the
 * object's reference; Exists, Update and Delete all depend on it.
 */
#include "Composites/CPopupOutline.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "SlotTable.h"

constexpr int32_t TYPE_GROUP_OBJECT = 16;
constexpr LPARAM FIND_POPUP_SCREENS = 1;

// The outline has the popup screen's size at the place; an unknown screen gives an empty one.
void CPopupOutline::Fill(ChildObjectRecord& child, const PopupPlace& place, const PartsRecord& owner,
                         uint32_t ownerReference)
{
    const LRESULT screenKey = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, place.screenNumber, FIND_POPUP_SCREENS);
    int32_t extent[2] = {0, 0};
    if (screenKey != 0)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_DIMENSIONS, static_cast<WPARAM>(screenKey),
                   reinterpret_cast<LPARAM>(extent));
    child.m_TypeCode = TYPE_GROUP_OBJECT;
    child.m_StartPoint = CPoint(place.left, place.top);
    // A popup of 320 by 240 placed at (100,50) ends at (420,290).
    child.m_EndPoint = CPoint(place.left + extent[0], place.top + extent[1]);
    child.m_PopupScreenNumber = static_cast<int16_t>(place.screenNumber);
    child.m_PopupScreenName = owner.m_KindName;
    child.m_OwnerReference = static_cast<int32_t>(ownerReference);
    child.m_OwnerTypeCode = owner.m_TypeCode;
    child.m_OwnerKey = owner.m_OwnerKey;
}

void CPopupOutline::Update(const PopupPlace& place, const PartsRecord& owner, uint32_t ownerReference)
{
    if (!Exists())
        return;
    // Read before m_record is overwritten below, since its list is where the reference is kept.
    const WPARAM reference = m_record.m_Objects.GetObjectReference(0);
    // Starting from the object's current record keeps the fields that Fill does not set. If the
    // read fails, the kept record stays unchanged.
    ChildObjectRecord child;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&child)) != 1)
        return;
    Fill(child, place, owner, ownerReference);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, reference, reinterpret_cast<LPARAM>(&child));
    // The kept record goes on naming the object, whatever list the object's own record holds.
    m_record = child;
    m_record.m_Objects.RemoveAll();
    m_record.m_Objects.InsertAt(new CObjectGroupItem(static_cast<uint32_t>(reference), 0, CString()), 0, -1);
}

void CPopupOutline::Rebuild(HWND editor, const PopupPlace& place, const PartsRecord& owner, uint32_t ownerReference)
{
    // The old object goes first, because the assignment below discards the list that names it.
    Delete(editor);
    ChildObjectRecord child;
    Fill(child, place, owner, ownerReference);
    m_record = child;
    m_record.m_Objects.RemoveAll();
    // The editor answers through the item: a nonzero reference names the new object, zero means
    // none was made. The item belongs to this method until it is inserted, so the failure path
    // deletes it and Exists stays false.
    auto* item = new CObjectGroupItem();
    ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6074, reinterpret_cast<WPARAM>(item),
                  reinterpret_cast<LPARAM>(&m_record));
    if (item->GetReference() == 0)
    {
        delete item;
        return;
    }
    m_record.m_Objects.InsertAt(item, 0, -1);
}

void CPopupOutline::Delete(HWND editor)
{
    if (!Exists())
        return;
    ::SendMessage(editor, WM_CORE_FRAME_OBJECTS_REQUEST_6075, 0, reinterpret_cast<LPARAM>(&m_record.m_Objects));
    // Emptied only after the message, which passes this very list to the editor.
    m_record.m_Objects.RemoveAll();
}

int CPopupOutline::DrawTrackers(CDC* dc)
{
    // The cast to the base comes first because the message carries a bare address, and the
    // receiver must find a ScreenObjectRecord there.
    return static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_TRACKERS, reinterpret_cast<WPARAM>(dc),
                                       reinterpret_cast<LPARAM>(static_cast<ScreenObjectRecord*>(&m_record))));
}
