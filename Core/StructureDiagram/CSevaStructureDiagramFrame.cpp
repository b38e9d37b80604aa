#include "StructureDiagram/CSevaStructureDiagramFrame.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CSevaStructureDiagramFrame, CMDIChildWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CSevaStructureDiagramFrame, CMDIChildWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()
// clang-format on

// However the window goes (closed by the user or with the project), the workspace must not keep it.
void CSevaStructureDiagramFrame::OnDestroy()
{
    SendToSlot(SLOT_CORE, WM_CORE_CLOSE_STRUCTURE_DIAGRAM, 0, 0);
    CMDIChildWnd::OnDestroy();
}
