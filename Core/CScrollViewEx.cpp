/*
 * Deletes or clears the selection of the screen document behind a view. A deletion sends a copy of
 * the selection to the screen-object library, records undo, has the objects released and takes
 * them out of the document's list. The order matters: the undo entry is pushed before the release,
 * and the list is filtered by the same packet that was sent for release.
 */
#include "CScrollViewEx.h"

#include "CScreenDocBase.h"
#include "ScreenServiceMessages.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CScrollViewEx, CView)

namespace
{
bool ListsReference(const CObjectGroupList& list, uint32_t reference)
{
    CObjectGroupItem item;
    for (int i = 0; list.GetAt(i, item); ++i)
        if (item.GetReference() == reference)
            return true;
    return false;
}

// Object items only: the list's group markers do not count as objects.
bool HoldsObjects(const CObjectGroupList& list)
{
    CObjectGroupItem item;
    for (int i = 0; list.GetAt(i, item); ++i)
        if (item.GetReference() != list.m_GroupBeginRef && item.GetReference() != list.m_GroupEndRef)
            return true;
    return false;
}

// The items of list whose references removed does not name, each in its own section.
void RemoveListed(CObjectGroupList& list, const CObjectGroupList& removed)
{
    // Filtered from a copy, because the list is emptied and refilled: sections {5, 6} and {7} with
    // 6 removed become {5} and {7}.
    CObjectGroupList kept = list;
    list.RemoveAll();
    for (uint32_t section = 0; section < kept.GetSectionCount(); ++section)
    {
        int start = kept.GetSectionStart(section);
        for (int i = 0; i < kept.GetSectionSize(section); ++i)
        {
            CObjectGroupItem item;
            if (kept.GetAt(start + i, item) && !ListsReference(removed, item.GetReference()))
                list.InsertAt(new CObjectGroupItem(item), section, -1);
        }
    }
}
} // namespace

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
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_REMOVE_COMPOSITE, 0, reinterpret_cast<LPARAM>(&packet));
    // The packet's list after the request, changed or not, becomes the selection.
    document->GetSelection() = packet.m_Objects;
    if (code != kDeleteWithoutUndo)
        document->PushUndo(kUndoDelete, packet);
    // With only group markers or nothing left, the release, the list update and the modified flag
    // are skipped.
    if (HoldsObjects(packet.m_Objects))
    {
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, static_cast<WPARAM>(code),
                   reinterpret_cast<LPARAM>(&packet));
        if (CObjectGroupList* objects = document->GetObjectList())
            RemoveListed(*objects, packet.m_Objects);
        document->GetSelection().RemoveAll();
        document->SetModifiedFlag(TRUE);
        // MFC leaves out the view passed as sender, so this view gets no OnUpdate from here.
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
