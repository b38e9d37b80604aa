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
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DROP_COMPOSITE_ITEM, 0, reinterpret_cast<LPARAM>(&packet.m_Objects));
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
