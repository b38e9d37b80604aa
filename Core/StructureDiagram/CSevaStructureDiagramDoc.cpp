/*
 * Keeps one diagram record, which the project manager fills for a chosen screen and the views read
 * through a borrowed pointer. LoadScreen empties or creates the record, sets the current screen,
 * has the lists filled and then tells the views to rebuild. UpdateScreen changes matching entries
 * in place and sends the views nothing.
 */
#include "StructureDiagram/CSevaStructureDiagramDoc.h"

#include "CView.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Screens/ScreenDocumentMessages.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CSevaStructureDiagramDoc, CDocument)

namespace
{
// The screen levels of an entry take the record; its children and own words stay.
void TakeScreen(ScreenFileRequest& entry, const ScreenFileRequest& record)
{
    // The qualified call runs the ScreenFileRequest copy even for a derived entry, which keeps its
    // own levels.
    entry.ScreenFileRequest::CopyFrom(record);
    entry.m_Objects.RemoveAll();
}

void UpdateNodes(const OwnedPtrArray<StructureDiagramEntry>& nodes, const ScreenFileRequest& record)
{
    for (int i = 0; i < nodes.GetSize(); ++i)
    {
        StructureDiagramEntry* node = nodes[i];
        if (node != nullptr && node->m_OwnerKey == record.m_OwnerKey)
            TakeScreen(*node, record);
    }
}
} // namespace

int CSevaStructureDiagramDoc::LoadScreen(const StructureDiagramEntry& screen)
{
    if (m_diagram)
        m_diagram->EmptyLists();
    else
        m_diagram = std::make_unique<StructureDiagramRecord>();
    delete m_diagram->m_Current;
    m_diagram->m_Current = new StructureDiagramEntry(screen);
    int answer = static_cast<int>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_LINKS, 0,
                                             reinterpret_cast<LPARAM>(m_diagram.get())));
    // Any other answer is passed on and the views are not told to rebuild.
    if (answer != 1)
        return answer;
    UpdateAllViews(nullptr);
    POSITION position = GetFirstViewPosition();
    while (position != nullptr)
    {
        CView* view = GetNextView(position);
        // Sent after the record is complete, because the view rebuilds its controls from it during
        // this call.
        if (view->GetSafeHwnd() != nullptr)
            ::SendMessageA(view->GetSafeHwnd(), WM_CORE_DIAGRAM_REBUILD, 0, 0);
    }
    return 1;
}

void CSevaStructureDiagramDoc::UpdateScreen(const ScreenFileRequest& record)
{
    if (!m_diagram)
        return;
    UpdateNodes(m_diagram->m_Callers, record);
    UpdateNodes(m_diagram->m_Callees, record);
    if (m_diagram->m_Current != nullptr && m_diagram->m_Current->m_OwnerKey == record.m_OwnerKey)
        TakeScreen(*m_diagram->m_Current, record);
    for (int i = 0; i < m_diagram->m_Overlays.GetSize(); ++i)
    {
        auto* overlay = static_cast<ScreenFileRequest*>(m_diagram->m_Overlays.GetAt(i));
        if (overlay == nullptr || overlay->m_OwnerKey != record.m_OwnerKey)
            continue;
        // Copied first, so that the label written below is the one that stays: number 12 with
        // title "Pump" gives "12 Pump".
        TakeScreen(*overlay, record);
        CString label;
        if (record.m_Title.IsEmpty())
            label.Format("%d", record.ScreenNumber());
        else
            label.Format("%d %s", record.ScreenNumber(), (LPCSTR)record.m_Title);
        overlay->ScreenName() = label;
    }
}
