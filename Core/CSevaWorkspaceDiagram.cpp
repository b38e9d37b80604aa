// The Seva workspace's structure diagram: at most one window, whose document, first view and frame
// the workspace keeps while it is open.
#include "CSevaWorkspace.h"

#include "MessageParam.h"
#include "Screens/CScreenDocTemplate.h"
#include "StructureDiagram/CSevaStructureDiagramDoc.h"
#include "CView.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"

// Answers 1 only when this call opened a new document. A missing template, a diagram that is
// already open and a failed open each answer 0, so 0 does not by itself mean that no diagram is
// shown.
LRESULT CSevaWorkspace::OnOpenStructureDiagram(WPARAM, LPARAM)
{
    CScreenDocTemplate* diagramTemplate = GetDocTemplate(kStructureDiagramKind);
    if (diagramTemplate == nullptr)
        return 0;
    // The kept frame handle is the test for an open window, and it stays set until
    // OnCloseStructureDiagram clears it; until then a second open only raises that window without
    // moving or resizing it.
    if (m_diagramFrame != nullptr)
    {
        ::SetWindowPos(m_diagramFrame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return 0;
    }
    ScreenFileRequest empty;
    auto* document =
        dynamic_cast<CSevaStructureDiagramDoc*>(diagramTemplate->OpenScreenDocument(nullptr, TRUE, &empty));
    if (document == nullptr)
        return 0;
    POSITION position = document->GetFirstViewPosition();
    CView* view = position != nullptr ? document->GetNextView(position) : nullptr;
    m_diagramDocument = document;
    m_diagramView = view;
    m_diagramFrame = view != nullptr ? ::GetParent(view->GetSafeHwnd()) : nullptr;
    return 1;
}

// Closes no window itself, it only forgets the three pointers. Without this the next open would
// try to raise the old frame, and the requests below would still call into the old document.
LRESULT CSevaWorkspace::OnCloseStructureDiagram(WPARAM, LPARAM)
{
    m_diagramFrame = nullptr;
    m_diagramView = nullptr;
    m_diagramDocument = nullptr;
    return 1;
}

// The handle is written even when it is null, so the caller's variable is overwritten on both
// answers; a zero lParam just asks whether the window is open.
LRESULT CSevaWorkspace::OnGetStructureDiagram(WPARAM, LPARAM lParam)
{
    if (auto* frame = ParamAs<HWND>(lParam))
        *frame = m_diagramFrame;
    return m_diagramFrame != nullptr ? 1 : 0;
}

LRESULT CSevaWorkspace::OnStructureDiagramRequest(WPARAM, LPARAM lParam)
{
    auto* record = ParamAs<ScreenFileRequest>(lParam);
    if (m_diagramDocument == nullptr || record == nullptr)
        return 0;
    StructureDiagramEntry screen;
    // The qualified call copies just the ScreenFileRequest part; the entry's other fields keep
    // what its constructor gave them.
    screen.ScreenFileRequest::CopyFrom(*record);
    return m_diagramDocument->LoadScreen(screen);
}

// Answers 1 even when no diagram is open or the record is null, so the answer does not tell
// whether anything was updated.
LRESULT CSevaWorkspace::OnUpdateDiagramObject(WPARAM, LPARAM lParam)
{
    auto* record = ParamAs<ScreenFileRequest>(lParam);
    if (m_diagramDocument != nullptr && record != nullptr)
        m_diagramDocument->UpdateScreen(*record);
    return 1;
}

// The project's record of the diagram's current screen, found by its number and kind.
LRESULT CSevaWorkspace::OnDiagramScreenToProject(WPARAM, LPARAM lParam)
{
    StructureDiagramRecord* diagram =
        m_diagramDocument != nullptr ? m_diagramDocument->GetDiagram() : nullptr;
    if (diagram == nullptr || diagram->m_Current == nullptr || lParam == 0)
        return 1;
    // Two steps: the project manager's answer to the number and kind becomes the wParam of the
    // second request, which gets the caller's own lParam.
    LRESULT screen = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN,
                                static_cast<WPARAM>(diagram->m_Current->ScreenNumber()),
                                static_cast<LPARAM>(diagram->m_Current->ScreenKind()));
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, static_cast<WPARAM>(screen), lParam);
    return 1;
}
