#include "Screens/CScrollViewEx.h"

#include "Screens/CScreenDocBase.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CScrollViewEx, CView)

CScreenDocBase* CScrollViewEx::GetScreenDocument() const
{
    return dynamic_cast<CScreenDocBase*>(GetDocument());
}

void CScrollViewEx::DeleteSelection(int code)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr || document->GetSelection().GetItemCount() == 0)
        return;
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DROP_COMPOSITE_ITEM, 0, reinterpret_cast<LPARAM>(&packet));
    document->GetSelection() = packet.m_Objects;
    if (code != kDeleteWithoutUndo)
        document->PushUndo(kUndoDelete, packet);
    if (packet.m_Objects.GetObjectCount() > 0)
    {
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, static_cast<WPARAM>(code),
                   reinterpret_cast<LPARAM>(&packet));
        CObjectGroupList released = packet.m_Objects;
        document->RemoveObjects(released);
        document->GetSelection().RemoveAll();
        document->SetModifiedFlag(TRUE);
        document->UpdateAllViews(this);
    }
    packet.m_Objects.RemoveAll();
}

void CScrollViewEx::ClearSelection()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document != nullptr && document->GetSelection().GetItemCount() > 0)
        document->GetSelection().RemoveAll();
}

int CScrollViewEx::ApplyObjectRecord(CObjectGroupItem* item, FigureRecord* record)
{
    // Creating objects with the current tool belongs to the view's edit operations.
    (void)item;
    (void)record;
    return 0;
}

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

int CScrollViewEx::PushUndoEntry(uint32_t operation, ScreenObjectRecord& record)
{
    CScreenDocBase* document = GetScreenDocument();
    return document != nullptr ? document->PushUndo(operation, record) : 0;
}

SIZE CScrollViewEx::GetScreenExtent(BOOL unscaled) const
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return SIZE{0, 0};
    const RECT screen = document->GetScreenRect();
    const float zoom = unscaled ? 1.0f : document->GetZoom();
    return SIZE{static_cast<LONG>(screen.right * zoom), static_cast<LONG>(screen.bottom * zoom)};
}
