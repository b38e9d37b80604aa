#include "StructureDiagram/CSevaStructureDiagramView.h"

#include "Screens/ScreenDocumentMessages.h"

IMPLEMENT_DYNCREATE(CSevaStructureDiagramView, CView)

// clang-format off
BEGIN_MESSAGE_MAP(CSevaStructureDiagramView, CView)
    ON_MESSAGE(WM_CORE_DIAGRAM_REBUILD, OnRebuild)
END_MESSAGE_MAP()
// clang-format on

LRESULT CSevaStructureDiagramView::OnRebuild(WPARAM, LPARAM)
{
    ++m_rebuildCount;
    Invalidate(TRUE);
    return 1;
}
